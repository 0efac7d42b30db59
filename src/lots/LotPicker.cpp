/*
 * Builds the picker's rows by walking the lot tree and looking each lot up in the income, register
 * and price summary databases, then reorders those rows inside the grid. SetupPickerGrid has to
 * run first, because loading relies on its columns and the advanced sort reads a heading it wrote.
 * After loading, the sorts work from hidden-purpose columns such as the tree key and the padded
 * lot key, without going back to the databases. The heading table also supplies the names under
 * which sort keys are chosen, so the headings, the sort dialog and the stored keys depend on each
 * other.
 */
#include "lots/LotPicker.h"

#include <QHash>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/LotOrder.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// The sort keys are stored under this name, while the three picker options use it as the key
// inside a section named after the option.
const char *const kFormName = "SI_02_Select";

struct Heading {
    int col;
    const char *text;
    double width;
};
// These texts double as sort key names once their blanks are removed: "収益価格 ④" is offered as
// "収益価格④". Rewording a heading leaves keys stored under the old name without a matching column.
constexpr Heading kHeadings[] = {
    {kPickMark, "", 4},
    {kPickParent, "区分", 5},
    {kPickLotNo, "標準宅地", 10},
    {kPickLotNo1, "", 5},
    {kPickLotNo2, "", 5},
    {kPickUse, "用途区分", 12},
    {kPickLocation, "所在及び地番", 24},
    {kPickPrice, "標準価格", 10},
    {kPickIncomeWay, "収益区分", 10},
    {kPickIncome, "収益価格 ④", 10},
    {kPickArea, "地積(㎡)", 10},
    {kPickOrder, "親子", 8},
    {kPickUseNo, "用途番号", 6},
    {kPickLotKey, "標準宅地番号", 16},
    {kPickSeiri, "整理番号", 8},
};

QString numberOrEmpty(double value) {
    return value == 0 ? QString() : CStr(value);
}

// A lot without an income row arrives here as 0 and gets an empty text through the default branch.
// Method 1 has no text because LoadPickerList skips those lots.
QString incomeWay(double method) {
    switch (int(method)) {
    case 2:
        return U("間接法");
    case 3:
        return U("算定不可能");
    case 4:
        return U("斜線印刷");
    default:
        return {};
    }
}

// A heading without half- and full-width blanks.
QString withoutBlanks(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    return text;
}

QString qvSystemIni() {
    return LotFilePath(QStringLiteral("QvSystem.ini"));
}

// Showing the column also sets its width again, to the same 5 as in the heading table; change both
// together.
void showParentColumn(GridModel &grid, bool shown) {
    grid.SetColHidden(kPickParent, !shown);
    if (shown)
        grid.SetColWidth(kPickParent, 5);
}

// The last row a sort covers: a trailing new-entry row ("*") stays where it is.
int lastSortRow(const GridModel &grid) {
    const int last = grid.MaxRows();
    // With ten rows of which the last is "*", the result is 9. A grid holding just the "*" row
    // gives 0, which both sorts treat as nothing to sort.
    return last > 0 && grid.RowHeaderText(last) == QStringLiteral("*") ? last - 1 : last;
}

void sortRows(GridModel &grid, const std::vector<GridSortKey> &keys) {
    const int last = lastSortRow(grid);
    if (last < 1 || keys.empty())
        return;
    // The block spans all columns so that a row moves as a whole and its check mark stays with its
    // lot.
    grid.Sort(GridBlock(1, 1, grid.MaxCols(), last), kSortByRow, keys);
}

// One table-type recordset of a per-lot database seeking lots by IDX1; a file that cannot be opened reads as
// having no rows.
class LotSeeker {
public:
    // If the open fails, m_open stays false and seek answers false before it touches the
    // recordset.
    explicit LotSeeker(const QString &path) {
        if (!DB_Open(m_db, path))
            return;
        m_rs = m_db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        m_open = true;
    }
    ~LotSeeker() {
        m_rs.Close();
        DB_Close(m_db);
    }
    // The row's fields, or null values when the lot has no row.
    bool seek(const LotKey &key) { return m_open && SeekLot(m_rs, key); }
    QVariant value(const char *field) const { return m_rs.Value(U(field)); }

private:
    // Declared before m_rs, so the recordset member is destroyed before the database it was opened
    // from.
    Database m_db;
    Recordset m_rs;
    bool m_open = false;
};

} // namespace

void SetupPickerGrid(GridModel &grid) {
    grid.SetMaxCols(kPickerCols);
    grid.SetMaxRows(0);
    // The mark and the two number columns carry no heading: no column shows a letter.
    grid.SetColHeaderDisplay(0);
    for (const Heading &h : kHeadings) {
        grid.SetText(h.col, 0, U(h.text));
        grid.SetColWidth(h.col, h.width);
    }
    grid.SetCellType(GridBlock(kPickMark, kGridAll), kCellTypeCheckBox);
    for (const int col : {kPickPrice, kPickIncome, kPickArea, kPickUseNo, kPickSeiri}) {
        grid.SetCellType(GridBlock(col, kGridAll), kCellTypeNumber);
        grid.SetTypeFloatDecimalPlaces(GridBlock(col, kGridAll), col == kPickArea ? 2 : 0);
        grid.SetTypeFloatMax(GridBlock(col, kGridAll), 99999999999.0);
        grid.SetTypeFloatMin(GridBlock(col, kGridAll), -99999999999.0);
    }
    // The lock starts at the second column, which leaves the check mark as the one column not
    // locked here.
    grid.SetLock(GridBlock(kPickParent, kGridAll, kPickerCols, kGridAll), true);
}

// The grid is emptied before any check, so a false return leaves no rows from an earlier load.
bool LoadPickerList(GridModel &grid) {
    HourglassCursor hourglass;
    grid.SetMaxRows(0);
    const double shikuNo = titleInfo().gdShikuNo;
    const QString shiku = titleInfo().gszCityName;
    const QString treePath = LotTreeDbPath();
    const QString registerPath = RegisterDbPath(shikuNo);
    const QString summaryPath = LotFilePath(QStringLiteral("SI_00.MDB"));
    const struct {
        const QString &path;
        const char *message;
    } needed[] = {{treePath, "親子設定のファィルが存在しません！"},
                  {registerPath, "標準宅地調書のファィルが存在しません！"},
                  {summaryPath, "価格のファィルが存在しません！"}};
    // Stops at the first missing file, so one message appears even when several are absent.
    for (const auto &n : needed) {
        if (!FileExists(n.path)) {
            MsgBox(U(n.message), vbExclamation);
            return false;
        }
    }
    const QString incomePath = LotFilePath(QStringLiteral("SI_06.MDB"));
    Database created;
    // Unlike the three files above, a missing income database does not end the load; it is created
    // here.
    if (!FileExists(incomePath))
        CreateDb_SI_06(workFile().glFileNo, incomePath, created);
    const QString casePath = LotFilePath(QStringLiteral("SI_S01.MDB"));
    if (!FileExists(casePath))
        Create_ShuekiDB(QStringLiteral("SI_S01"), casePath, created);

    std::vector<LotTreeRow> tree;
    if (!WithOpenDatabase(treePath, [&](Database &db) { tree = ReadLotTree(db); }))
        return false;
    // 位置 of each order row by its stored key; lookups use the work file's municipality.
    QHash<QString, double> positions;
    // Filled completely before any key is built, since a child may be read before its parent. If
    // two rows share a key, the later one's position replaces the earlier one's.
    for (const LotTreeRow &r : tree)
        positions.insert(LotKeyText(r.key), r.position);
    const auto orderKey = [&](const LotTreeRow &t) {
        QString key;
        if (t.parent) {
            key = TreeSortKey(t.position);
        } else {
            const LotKey parent{shikuNo, shiku, t.parentKey.lotNo, t.parentKey.lotNo1, t.parentKey.lotNo2};
            if (const auto it = positions.constFind(LotKeyText(parent)); it != positions.constEnd())
                key = TreeSortKey(*it, t.position);
        }
        // A parent at position 0 gives "000" and so an empty key, as does a child whose parent is
        // not found. A child at 2 under a parent at 0 keeps "000002", because its value is 2.
        return Val(key) == 0 ? QString() : key;
    };

    const bool zeroSecond = gtSettings().LotNumberZeroFill == 1;
    const char *areaField = gtSettings().ValuationAreaChoice == 1 ? "対象規模" : "地積";
    LotSeeker income(incomePath);
    LotSeeker reg(registerPath);
    LotSeeker summary(summaryPath);
    // Drawing stays off until the loop ends; an early return added in between would have to turn
    // it on again.
    grid.SetReDraw(false);
    int row = 0;
    for (const LotTreeRow &t : tree) {
        // The municipality comes from the title information and not from the tree row, so all
        // three lookups use the work file's own.
        const LotKey key{shikuNo, shiku, t.key.lotNo, t.key.lotNo1, t.key.lotNo2};
        // A lot with no income row counts as method 0 and is therefore listed.
        const double method = income.seek(key) ? Nz_Num(income.value("算定方法")) : 0;
        if (method == 1)
            continue; // already a direct-method lot
        grid.SetMaxRows(++row);
        grid.SetText(kPickMark, row, QStringLiteral("0"));
        grid.SetText(kPickParent, row, t.parent ? U("主") : QString());
        grid.SetText(kPickLotNo, row, key.lotNo);
        grid.SetText(kPickLotNo1, row, numberOrEmpty(key.lotNo1));
        // With the zero setting at 1, a second number of 0 shows as "0"; otherwise the cell is
        // empty. The first number is left empty at 0 in both cases.
        grid.SetText(kPickLotNo2, row, key.lotNo2 == 0 && zeroSecond ? QStringLiteral("0") : numberOrEmpty(key.lotNo2));
        if (reg.seek(key)) {
            grid.SetText(kPickUse, row, Nz_Str(reg.value("用途区分")));
            grid.SetText(kPickLocation, row, Nz_Str(reg.value("所在地番")));
            // Found records show their numbers, 0 included; a missing record leaves the cells empty.
            grid.SetText(kPickArea, row, CStr(Nz_Num(reg.value(areaField))));
            grid.SetText(kPickUseNo, row, CStr(Nz_Num(reg.value("用途区分№"))));
            grid.SetText(kPickSeiri, row, CStr(Nz_Num(reg.value("整理番号"))));
        }
        if (summary.seek(key)) {
            grid.SetText(kPickPrice, row, CStr(Nz_Num(summary.value("標準価格"))));
            grid.SetText(kPickIncome, row, CStr(Nz_Num(summary.value("収益価格"))));
        }
        grid.SetText(kPickIncomeWay, row, incomeWay(method));
        grid.SetText(kPickOrder, row, orderKey(t));
        // Padding lines the digits up for text comparison: lot "5" with numbers 2 and 10 becomes
        // "5000002000010", and number 2 comes before number 10. The leading lotNo is not padded.
        grid.SetText(kPickLotKey, row,
                     key.lotNo + VbFormat(key.lotNo1, QStringLiteral("000000")) +
                         VbFormat(key.lotNo2, QStringLiteral("000000")));
    }
    grid.SetReDraw(true);
    return true;
}

void SimplePickerSort(GridModel &grid, const QString &item, const QString &order) {
    // Any order text other than "降順", an empty one included, sorts ascending.
    const int direction = order == U("降順") ? kSortDescending : kSortAscending;
    std::vector<GridSortKey> keys;
    // An unknown or empty item falls through to the tree order. For "用途別標準価格" the direction
    // applies to the price alone; the use numbers stay ascending.
    if (item == U("宅地番号順"))
        keys = {{kPickSeiri, direction}, {kPickLotKey, direction}};
    else if (item == U("用途別標準価格"))
        keys = {{kPickUseNo, kSortAscending}, {kPickPrice, direction}};
    else
        keys = {{kPickOrder, direction}};
    sortRows(grid, keys);
    // Repeats the choice made by the branches above, so an item added there must be added here
    // too.
    showParentColumn(grid, item != U("宅地番号順") && item != U("用途別標準価格"));
}

QString PickerSortFile() {
    return qvSystemIni();
}

std::vector<SortKeyName> ReadPickerSortKeys() {
    return ReadSortKeys(qvSystemIni(), QString::fromUtf8(kFormName));
}

void WritePickerSortKeys(const std::vector<SortKeyName> &keys) {
    WriteSortKeys(qvSystemIni(), QString::fromUtf8(kFormName), keys);
}

void AdvancedPickerSort(GridModel &grid, const std::vector<SortKeyName> &keys) {
    const int last = lastSortRow(grid);
    if (last >= 1)
        SortRowsByKeyNames(grid, 1, last, keys, true);
    // The heading is stripped of blanks in the same way as the names PickerSortCandidates offers,
    // so the two can be compared.
    const QString order = withoutBlanks(grid.GetText(kPickOrder, 0));
    // The column appears if the tree order is anywhere among the keys, not just first. With no
    // keys it is hidden.
    showParentColumn(grid,
                     std::any_of(keys.begin(), keys.end(), [&](const SortKeyName &k) { return k.name == order; }));
}

QStringList PickerSortCandidates() {
    QStringList out;
    // This list sets the dialog's order, independent of the heading table. It leaves out the mark,
    // 区分 and the three lot number columns; the lot key column stands in for the latter.
    for (const int col : {kPickOrder, kPickLotKey, kPickSeiri, kPickUseNo, kPickUse, kPickLocation, kPickPrice,
                          kPickIncomeWay, kPickIncome, kPickArea})
        for (const Heading &h : kHeadings)
            if (h.col == col)
                out << withoutBlanks(U(h.text));
    return out;
}

PickerOptions ReadPickerOptions() {
    const QString key = QString::fromUtf8(kFormName);
    // The values fill PickerOptions by position, so their order must follow its fields: mode,
    // item, order.
    return {ReadIni(U("並べ替え区分"), key, qvSystemIni()), ReadIni(U("簡易並べ替え項目"), key, qvSystemIni()),
            ReadIni(U("簡易並べ替え順"), key, qvSystemIni())};
}

void WritePickerOptions(const PickerOptions &options) {
    const QString key = QString::fromUtf8(kFormName);
    WriteIni(U("並べ替え区分"), key, qvSystemIni(), options.mode);
    WriteIni(U("簡易並べ替え項目"), key, qvSystemIni(), options.item);
    WriteIni(U("簡易並べ替え順"), key, qvSystemIni(), options.order);
}

} // namespace doza
