#pragma once
// One comparison table of SI_HJN.MDB: its key, its options, its headings and its difference matrix, as the
// file holds them and as the editor shows them (HijunTable, the editor's working record). Every reader and
// writer of the file's layout goes through here.
#include <QString>
#include <QVariantList>
#include <climits>
#include <functional>
#include <optional>
#include <vector>

#include "common/PickList.h"
#include "grid/GridModel.h"

namespace doza {

class Database;

// The condition on a table's key in SQL, bound with HijunKeyValues.
inline constexpr const char *kHijunKeyWhere = "用途区域 = ? AND 比準表名 = ? AND 条件 = ? AND 項目名 = ?";
// The key's texts in the order of IDX1 (用途区域, 比準表名, 条件, 項目名); the numbers travel beside them.
QVariantList HijunKeyValues(const HijunTableKey &key);
// All four texts are non-empty after trimming.
bool HijunKeyComplete(const HijunTableKey &key);

// The 主テーブル row of a table.
struct HijunTableHeader {
    double youtoKuikiNo = 0; // 用途区域番号
    double jokenNo = 0;      // 条件番号
    int category = 0;        // カテゴリー: 1 文字, 2 数値(未満); 0 none chosen
    int digits = 0;          // 表示桁数: 1 整数, 2 小数１位, 3 小数２位
    int rounding = 0;        // 端数処理: 1 to 6
    int headingRows = 0;     // 見出最大行数
    int cellRows = 0;        // 格差最大行数
    int lastColumn = 0;      // 格差最大列数
};

struct HijunHeading {
    int row = 0;   // 行番号
    QString title; // 行タイトル
    double kakusa = 0;
};

struct HijunCell {
    int row = 0;
    int col = 0; // 列番号: 3 is the first subject heading
    double rate = 0;
};

// The table of the key (its four texts), or nothing when the file has none.
std::optional<HijunTableHeader> ReadHijunHeader(Database &db, const HijunTableKey &key);
// The headings of rows 1 to lastRow (all by default) in row order; rows missing from the file are left out.
std::vector<HijunHeading> ReadHijunHeadings(Database &db, const HijunTableKey &key, int lastRow = INT_MAX);
// The cells of rows 1 to lastRow and columns 3 to lastCol, row by row.
std::vector<HijunCell> ReadHijunCells(Database &db, const HijunTableKey &key, int lastRow, int lastCol);

// A value rounded as the table's 表示桁数 and 端数処理 say.
double HijunRound(double value, int digits, int rounding);

// "SI_HJN.MDB" of the work folder.
QString ComparisonTablePath();

// Whether SI_HJN.MDB of the current folder holds a table of the use district, table set and item under any
// condition group; false for an empty argument or a missing file.
bool HjnTableExists(const QString &youtoKuiki, const QString &hijunName, const QString &komokuName);

// The editor's working record. Key inputs ImText1(0..3) and ImNumber1(0..1), the option groups Option2
// (category), Option3 (digits) and Option4 (rounding) as the index of the selected option (0 none), and the
// grid SS1(1): 100 heading rows, column 1 the titles, column 2 the differences, columns 3 to 102 the matrix,
// row 0 the column headings.
class HijunTable {
public:
    static constexpr int kRows = 100;
    static constexpr int kCols = 102;
    static constexpr int kFirstCellCol = 3;

    HijunTable();
    HijunTable(const HijunTable &) = delete;
    HijunTable &operator=(const HijunTable &) = delete;

    QString ImText1[4];
    double ImNumber1[2] = {0, 0};

    // The editor's option groups, by their control names.
    enum Group { Option2, Option3, Option4 };
    static int OptionCount(Group group);
    int Option(Group group) const { return m_options[group]; }
    // Selects an option (out of range: none) and runs the editor's click handling.
    void SelectOption(Group group, int index);
    std::function<void(Group group, int index)> optionSelected;

    GridModel &SS1() { return m_grid; }
    const GridModel &SS1() const { return m_grid; }

    // The key the inputs name, and the inputs set from a key.
    HijunTableKey InputKey() const;
    void SetInputKey(const HijunTableKey &key);

private:
    int m_options[3] = {1, 1, 1};
    GridModel m_grid;
};

// Writes the record as the table of the key into the open file: the 主テーブル row, then headings 1 to N
// (N the grid's last row holding data), then the cells of rows 1 to N and columns 3 to the grid's last column
// holding data. Every other row the file held for the key is removed, so that it holds exactly those. The
// caller runs it inside a transaction.
void WriteHijunTable(Database &db, const HijunTableKey &key, const HijunTable &table);
// Puts a stored table into the record: options, headings, the column headings and the cells. The record is
// expected to be cleared.
void ReadHijunTable(Database &db, const HijunTableKey &key, const HijunTableHeader &header, HijunTable &table);

} // namespace doza
