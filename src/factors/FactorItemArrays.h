#pragma once
// The row arrays of the current factor-item set ("SI_YOU_4.MDB"): one entry per row number of the set.
#include <QString>
#include <vector>

namespace doza {

struct FactorItemArrays {
    // Rows 0 to 83 of the current layout; a set with higher row numbers widens them.
    static constexpr int kRows = 84;

    std::vector<QString> gaszYouJoken;         // condition group
    std::vector<QString> gaszYouHikakuKomoku;  // 比準項目
    std::vector<QString> gaszFactorItemNames;  // 項目名
    std::vector<QString> gaszYouHikakuHouhou;  // 比準方法
    std::vector<QString> gaszYouHyotakuField;  // 標宅項目
    std::vector<QString> gaszYouTorihikiField; // 取引項目
    std::vector<QString> gaszYouKansetsuField; // 間接項目
    std::vector<QString> gaszYouZouseiField;   // 造成項目
    std::vector<QString> gaszYouKoukiField;    // 公基項目
    std::vector<int> gaFactorItemCategory;     // カテゴリー of the row's comparison table, 0 without one

    FactorItemArrays() { Clear(); }
    // Every array back to kRows empty texts.
    void Clear();
    // Makes room for a row number.
    void Reserve(int row);
    // The text of an array at a row; empty outside the array.
    static QString At(const std::vector<QString> &array, int row);
};

FactorItemArrays &factorItems();
void ResetFactorItems();

// Empties the arrays and fills them by row number from the サブテーブル1 rows of (用途区域, 書式名) in
// the folder's "SI_YOU_4.MDB" (empty folder: the open work folder). A missing file leaves them empty.
// The categories of the rows' comparison tables come from the folder's "SI_HJN.MDB" (0 when it is missing).
void LoadAry_YOU_4(const QString &youtoKuiki, const QString &shoshikiName, const QString &folder);

// What a load of the arrays found: the set's row count (0 without a set or its file), the row numbers read,
// and whether the comparison-table file was there to give the categories.
struct FactorItemLoad {
    int count = 0;
    std::vector<int> rows;
    bool categoriesRead = false;
};
FactorItemLoad LoadFactorItemSet(const QString &youtoKuiki, const QString &shoshikiName, const QString &folder);

} // namespace doza
