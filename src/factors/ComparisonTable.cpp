/*
 * Reads and writes one comparison table, spread over three database tables: a header row, the
 * headings, and the cells of the difference matrix. All three are found by the same four key
 * texts, bound in the order HijunKeyValues gives. HijunTable holds the table in memory as inputs,
 * option groups and a grid, where heading row r also captions matrix column r + 2. WriteHijunTable
 * replaces the stored rows with the grid's contents. ReadHijunTable fills the grid from a header
 * that the caller has already fetched with ReadHijunHeader.
 */
#include "factors/ComparisonTable.h"

#include <cmath>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Starts with a space so that it can be appended straight to a table name. Its four placeholders
// come first in each statement that uses it, so further parameters are bound after the key.
const QString kKeyWhere = QStringLiteral(" WHERE ") + QString::fromUtf8(kHijunKeyWhere);

// The key inputs of the editor and the key parts they carry.
struct KeyText {
    int input; // ImText1(input)
    QString HijunTableKey::*part;
};
// Input order is not SQL order: input 3 holds 比準表名, which HijunKeyValues puts second. InputKey and
// SetInputKey both use this table, so the two directions stay in step.
constexpr KeyText kKeyTexts[] = {
    {0, &HijunTableKey::gszHjnYoutoKuiki},
    {1, &HijunTableKey::gszHjnJoken},
    {2, &HijunTableKey::gszHjnKomokuName},
    {3, &HijunTableKey::gszHjnHijunName},
};
struct KeyNumber {
    int input; // ImNumber1(input)
    double HijunTableKey::*part;
};
constexpr KeyNumber kKeyNumbers[] = {
    {0, &HijunTableKey::gdHjnYoutoKuikiNo},
    {1, &HijunTableKey::gdHjnYoutoNo},
};

// Indexed by HijunTable::Group, so the entries must follow the enum order: Option2 has 2 choices,
// Option3 has 3 and Option4 has 6.
constexpr int kOptionCounts[] = {2, 3, 6};

// Turns a stored row or column number into an int, or 0 when it is fractional or its size is a
// million or more: 12.0 gives 12, 3.5 gives 0. The limit keeps the cast within the range of int,
// and callers drop whatever lies below their first valid row or column.
int WholeRow(double stored) {
    return stored == std::floor(stored) && std::abs(stored) < 1e6 ? int(stored) : 0;
}

// The text of a number as the grid's cells take it.
QString NumberText(double value) {
    return CStr(value);
}

} // namespace

// The order must match the placeholders of kHijunKeyWhere and the first four columns of the INSERT
// statements, which are filled from this same list.
QVariantList HijunKeyValues(const HijunTableKey &key) {
    return {key.gszHjnYoutoKuiki, key.gszHjnHijunName, key.gszHjnJoken, key.gszHjnKomokuName};
}

// Trimming serves the test only; the key keeps its spaces. The two key numbers are not looked at.
bool HijunKeyComplete(const HijunTableKey &key) {
    for (const KeyText &k : kKeyTexts)
        if ((key.*k.part).trimmed().isEmpty())
            return false;
    return true;
}

std::optional<HijunTableHeader> ReadHijunHeader(Database &db, const HijunTableKey &key) {
    Recordset rs =
        db.OpenRecordset(U("SELECT * FROM 主テーブル") + kKeyWhere, RecordsetType::Snapshot, HijunKeyValues(key));
    if (rs.IsEOF())
        return std::nullopt;
    HijunTableHeader h;
    h.youtoKuikiNo = Nz_Num(rs.Value(U("用途区域番号")));
    h.jokenNo = Nz_Num(rs.Value(U("条件番号")));
    h.category = int(Nz_Num(rs.Value(U("カテゴリー"))));
    h.digits = int(Nz_Num(rs.Value(U("表示桁数"))));
    h.rounding = int(Nz_Num(rs.Value(U("端数処理"))));
    h.headingRows = int(Nz_Num(rs.Value(U("見出最大行数"))));
    h.cellRows = int(Nz_Num(rs.Value(U("格差最大行数"))));
    h.lastColumn = int(Nz_Num(rs.Value(U("格差最大列数"))));
    return h;
}

std::vector<HijunHeading> ReadHijunHeadings(Database &db, const HijunTableKey &key, int lastRow) {
    std::vector<HijunHeading> out;
    QVariantList params = HijunKeyValues(key);
    params << double(lastRow);
    Recordset rs = db.OpenRecordset(U("SELECT 行番号, 行タイトル, 格差 FROM 見出しテーブル") + kKeyWhere +
                                        U(" AND 行番号 >= 1 AND 行番号 <= ? ORDER BY 行番号"),
                                    RecordsetType::Snapshot, params);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A row number such as 1.5 passes the range test in the SQL, but WholeRow makes it 0 and
        // the record is skipped.
        const int row = WholeRow(Nz_Num(rs.Value(0)));
        if (row >= 1)
            out.push_back({row, Nz_Str(rs.Value(1)), Nz_Num(rs.Value(2))});
    }
    return out;
}

std::vector<HijunCell> ReadHijunCells(Database &db, const HijunTableKey &key, int lastRow, int lastCol) {
    std::vector<HijunCell> out;
    QVariantList params = HijunKeyValues(key);
    params << double(lastRow) << double(lastCol);
    Recordset rs = db.OpenRecordset(U("SELECT 行番号, 列番号, 格差率 FROM 格差テーブル") + kKeyWhere +
                                        U(" AND 行番号 >= 1 AND 行番号 <= ? AND 列番号 >= 3 AND 列番号 <= ? "
                                          "ORDER BY 行番号, 列番号"),
                                    RecordsetType::Snapshot, params);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int row = WholeRow(Nz_Num(rs.Value(0)));
        const int col = WholeRow(Nz_Num(rs.Value(1)));
        if (row >= 1 && col >= HijunTable::kFirstCellCol)
            out.push_back({row, col, Nz_Num(rs.Value(2))});
    }
    return out;
}

// Shifts the one-based option indexes to the arguments of RoundByMode. Digits 1, 2 and 3 become
// places 0, -1 and -2, for whole numbers, one decimal and two decimals; rounding 1 to 6 becomes
// mode 0 to 5.
double HijunRound(double value, int digits, int rounding) {
    return RoundByMode(value, 1 - digits, rounding - 1);
}

QString ComparisonTablePath() {
    return ResolvePath(AddBackslash(workFile().gszWorkPath) + QStringLiteral("SI_HJN.MDB"));
}

bool HjnTableExists(const QString &youtoKuiki, const QString &hijunName, const QString &komokuName) {
    if (youtoKuiki.trimmed().isEmpty() || hijunName.trimmed().isEmpty() || komokuName.trimmed().isEmpty())
        return false;
    // Stays false if the file cannot be opened and the lambda does not run.
    bool exists = false;
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT Count(項目名) AS F_COUNT FROM 主テーブル "
                                          "WHERE 用途区域 = ? AND 比準表名 = ? AND 項目名 = ?"),
                                        RecordsetType::Snapshot, {youtoKuiki, hijunName, komokuName});
        // A Count query returns a row even when nothing matches, so the number itself has to be
        // tested and not just the end of the recordset.
        exists = !rs.IsEOF() && Val(Nz_Str(rs.Value(U("F_COUNT")))) > 0;
    });
    return exists;
}

// ---- The working record

HijunTable::HijunTable() {
    m_grid.SetMaxCols(kCols);
    m_grid.SetMaxRows(kRows);
    m_grid.SetText(2, 0, U("格差"));
    // The title column and the matrix columns of headings without a title have no caption: blank, not letters.
    m_grid.SetColHeaderDisplay(0);
}

int HijunTable::OptionCount(Group group) {
    return kOptionCounts[group];
}

void HijunTable::SelectOption(Group group, int index) {
    // An index outside the group clears the selection: 4 for Option3, which has three choices,
    // stores 0. The handler runs after the new value is stored, is not called for 0, and is called
    // again when the same option is selected twice.
    m_options[group] = index >= 1 && index <= OptionCount(group) ? index : 0;
    if (optionSelected && m_options[group] != 0)
        optionSelected(group, m_options[group]);
}

HijunTableKey HijunTable::InputKey() const {
    HijunTableKey key;
    for (const KeyText &k : kKeyTexts)
        key.*k.part = ImText1[k.input];
    for (const KeyNumber &k : kKeyNumbers)
        key.*k.part = ImNumber1[k.input];
    return key;
}

void HijunTable::SetInputKey(const HijunTableKey &key) {
    for (const KeyText &k : kKeyTexts)
        ImText1[k.input] = key.*k.part;
    for (const KeyNumber &k : kKeyNumbers)
        ImNumber1[k.input] = key.*k.part;
}

void WriteHijunTable(Database &db, const HijunTableKey &key, const HijunTable &table) {
    const GridModel &grid = table.SS1();
    // Both counts come from the grid's data, so blank rows and columns before the last filled one
    // are written as well.
    const int rows = grid.DataRowCnt();
    const int lastCol = grid.DataColCnt();
    const QVariantList keys = HijunKeyValues(key);

    // The old rows are deleted by key before each insert, so nothing remains of a larger earlier
    // table. A failure midway would leave the stored table incomplete, which is why the caller's
    // transaction is needed.
    db.Execute(U("DELETE FROM 主テーブル") + kKeyWhere, keys);
    QVariantList main = keys;
    // The values follow the column list of the INSERT below. gdHjnYoutoNo goes into 条件番号, and the
    // row count is given twice, once for the headings and once for the cells.
    main << key.gdHjnYoutoKuikiNo << key.gdHjnYoutoNo << double(table.Option(HijunTable::Option2))
         << double(table.Option(HijunTable::Option3)) << double(table.Option(HijunTable::Option4)) << double(rows)
         << double(rows) << double(lastCol);
    db.Execute(
        U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, 用途区域番号, 条件番号, カテゴリー, "
          "表示桁数, 端数処理, 見出最大行数, 格差最大行数, 格差最大列数) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        main);

    // One compiled insert per table, the key bound once: a table of 100 headings writes 10,000 cells.
    auto bindKey = [&keys](PreparedStatement &st) {
        // Parameters are numbered from 1, so the key takes 1 to 4. They stay bound from one Run to
        // the next, and the loops set only parameters 5 and up.
        for (int i = 0; i < keys.size(); ++i)
            st.Bind(i + 1, keys[i]);
    };
    db.Execute(U("DELETE FROM 見出しテーブル") + kKeyWhere, keys);
    PreparedStatement heading(db, U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, "
                                    "格差) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    bindKey(heading);
    for (int r = 1; r <= rows; ++r) {
        heading.Bind(5, double(r));
        heading.Bind(6, grid.GetText(1, r));
        heading.Bind(7, Nz_Num(grid.GetText(2, r)));
        heading.Run();
    }

    db.Execute(U("DELETE FROM 格差テーブル") + kKeyWhere, keys);
    PreparedStatement cell(db,
                           U("INSERT INTO 格差テーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 列番号, 行タイトル, "
                             "列タイトル, 格差率) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    bindKey(cell);
    QStringList columnTitles;
    // Column captions are the same for each row, so they are read once from grid row 0. Column 3
    // is entry 0 of the list; when the last column is below 3 the list stays empty and no cell is
    // written.
    for (int c = HijunTable::kFirstCellCol; c <= lastCol; ++c)
        columnTitles << grid.GetText(c, 0);
    for (int r = 1; r <= rows; ++r) {
        // Row number and row title are bound once per row; the inner loop changes only the column
        // number, its title and the rate.
        cell.Bind(5, double(r));
        cell.Bind(7, grid.GetText(1, r));
        for (int c = HijunTable::kFirstCellCol; c <= lastCol; ++c) {
            cell.Bind(6, double(c));
            cell.Bind(8, columnTitles[c - HijunTable::kFirstCellCol]);
            cell.Bind(9, Nz_Num(grid.GetText(c, r)));
            cell.Run();
        }
    }
}

void ReadHijunTable(Database &db, const HijunTableKey &key, const HijunTableHeader &header, HijunTable &table) {
    // The options are set before the grid is filled, so a handler in optionSelected runs while the
    // stored headings and cells are not yet there.
    table.SelectOption(HijunTable::Option2, header.category);
    table.SelectOption(HijunTable::Option3, header.digits);
    table.SelectOption(HijunTable::Option4, header.rounding);
    GridModel &grid = table.SS1();
    // Limiting the rows to kRows also keeps the captions inside the grid: heading 1 names column
    // 3, and heading 100 names column 102, the last one.
    for (const HijunHeading &h : ReadHijunHeadings(db, key, std::min(header.headingRows, HijunTable::kRows))) {
        grid.SetText(1, h.row, h.title);
        grid.SetText(h.row + 2, 0, h.title);
        grid.SetText(2, h.row, NumberText(h.kakusa));
    }
    // The stored extents are capped at the grid's size, so a header with larger numbers does not
    // bring in cells beyond row 100 or column 102.
    for (const HijunCell &c : ReadHijunCells(db, key, std::min(header.cellRows, HijunTable::kRows),
                                             std::min(header.lastColumn, HijunTable::kCols)))
        grid.SetText(c.col, c.row, NumberText(c.rate));
}

} // namespace doza
