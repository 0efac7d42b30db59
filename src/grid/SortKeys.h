#pragma once
// Sort keys that a list screen keeps by name: the column captions chosen in the sort dialog, each ascending
// or descending, stored in "QvSystem.ini" of a folder the screen chooses under "Sort(<screen>)" as the
// pairs "項目n" / "ソート順n" (n = 1 to 100), and applied to the screen's grid by caption.
#include <QString>
#include <functional>
#include <vector>

namespace doza {

class GridModel;
struct GridSortKey;

struct SortKeyName {
    QString name;
    bool ascending = true;
    bool operator==(const SortKeyName &) const = default;
};

inline constexpr int kStoredSortKeys = 100;

// The sort choice of a list screen kept in "QvSystem.ini" beside its stored keys, the screen's name as the key:
// "並べ替え区分" (mode 0 the simple sort, 1 the advanced sort by the stored keys), "簡易並べ替え項目" (the simple
// sort's item) and "簡易並べ替え順" ("昇順" or "降順").
struct SimpleSortChoice {
    int mode = 0;
    QString item = QStringLiteral("親子順");
    QString order = QStringLiteral("昇順");

    // How a stored mode reads as the advanced sort: only the text "1", or any text whose numeric value is 1.
    enum class ModeText { Exact, Numeric };
    // An empty item or order reads as "親子順" / "昇順"; a stored text that is no choice is kept as read.
    static SimpleSortChoice Load(const QString &iniFile, const QString &screenName, ModeText modeText);
    void Save(const QString &iniFile, const QString &screenName) const;

    // The columns the simple sort orders by.
    struct Columns {
        int orderKey;  // parent/child order key
        int sortNo;    // 整理番号
        int numberKey; // lot-number order key
        int useNo;     // 用途番号
        int price;     // the standard price
    };
    // The grid keys of the simple sort: "親子順" by the order key, "宅地番号順" by 整理番号 then the lot number,
    // "用途別標準価格" by the use (always ascending) then the price; none for another item.
    std::vector<GridSortKey> SimpleKeys(const Columns &cols) const;
};

// The stored keys in order; empty names are skipped (they do not end the list), and any direction other
// than "降順" is ascending.
std::vector<SortKeyName> ReadSortKeys(const QString &iniFile, const QString &screenName);
// Writes all 100 pairs: the keys ("昇順" or "降順"), then empty texts; keys beyond 100 are not kept.
void WriteSortKeys(const QString &iniFile, const QString &screenName, const std::vector<SortKeyName> &keys);

// The text with its half-width and full-width blanks removed.
QString StripBlanks(QString text);

// The first column whose caption (row 0) equals the title, 0 when none does. With ignoreBlanks the
// captions are compared with their half-width and full-width blanks removed.
int FindColumnByTitle(const GridModel &grid, const QString &title, bool ignoreBlanks = false);

// Sorts rows firstRow to lastRow over every column by the keys' columns in priority order; keys whose
// caption is no column are skipped. Text compares in the Japanese collation, number cells as numbers.
// Returns the number of keys applied.
int SortRowsByKeyNames(GridModel &grid, int firstRow, int lastRow, const std::vector<SortKeyName> &keys,
                       bool ignoreBlanks = false);
// Sorts rows 1 to the last by the keys as above; a closing row whose title cell (column 0) reads "*" stays last.
void SortListRowsByKeyNames(GridModel &grid, const std::vector<SortKeyName> &keys, bool ignoreBlanks);
// As above, with the screen's own way of finding a key's column (0 for none), for screens whose captions
// are shared by several columns.
int SortRowsByKeyNames(GridModel &grid, int firstRow, int lastRow, const std::vector<SortKeyName> &keys,
                       const std::function<int(const QString &)> &findColumn);

} // namespace doza
