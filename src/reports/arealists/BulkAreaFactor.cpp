/*
 * Keeps a list of transaction cases with three user-set title values per case, and a grid where
 * the area factors of one case are edited beside the case's own. Opening restores the settings,
 * fills the case list from the case database and lays the stored titles over it. Entering the
 * input tab copies the list and loads the first case, and choosing another case saves the shown
 * one first. The array key names the case on display, so a save must run before key or the factor
 * grid changes. Titles and area factors are both stored under the case's number.
 */
#include "reports/arealists/BulkAreaFactor.h"

#include <set>

#include "approach/CaseColumns.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "approach/FactorRows.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TextLimit.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorLookups.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "storage/FactorDifferenceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Section of the lot's ini file that RestoreSettings reads and WriteSettings writes.
const QString kSection = QStringLiteral("SI_OPT_008");
// The colour values hold red in the lowest byte: 0xC0E0FF is red 0xFF, green 0xE0, blue 0xC0, and
// 0xFF0000 is therefore blue, not red.
constexpr long kWhite = 0xFFFFFF;
constexpr long kLightOrange = 0xC0E0FF; // RGB(255, 224, 192)
constexpr long kBlack = 0x000000;
constexpr long kBlue = 0xFF0000; // RGB(0, 0, 255)

// Entry c - 1 heads column c in both lists, the input list taking as many from the front as it has
// columns. The order must stay in step with the column constants and with key, which is read from
// columns 2 to 6.
const char *const kCaseHeaders[] = {"印",       "用途区域",       "比準表名",     "管　理", "番",
                                    "号",       "用途区分",       "所在及び地番", "評価員", "状類番号",
                                    "県コード", "市区町村コード", "所在",         "地番"};

constexpr int kTitleTextChars = 255; // 内容 of the title rows

// 要因 of the title row each editable column of the case list keeps.
QString TitleItem(int col) {
    // An empty result marks a column that is not stored; DATA_YOUTO_SAVE relies on it to pass over
    // the other columns of a block.
    switch (col) {
    case BulkAreaFactorInput::kUseDistrict:
        return U("用途区分");
    case BulkAreaFactorInput::kTableName:
        return U("比準表名");
    case BulkAreaFactorInput::kClass:
        return U("状類番号");
    default:
        return QString();
    }
}

// Free item rows of the correction grid and the rows whose header shows "★".
bool StarRow(int r) {
    // Row numbers of the shared factor layout, so a change of that layout has to be followed here.
    // For example row 22 gets the mark and row 23 does not.
    return (r >= 8 && r <= 18) || r == 22 || r == 24 || (r >= 26 && r <= 35) || (r >= 42 && r <= 54) ||
           (r >= 62 && r <= 72) || (r >= 74 && r <= 83);
}

// The use-district choices of the lot master, tab-separated.
QString UseDistrictChoices() {
    QStringList items;
    WithOpenDatabase(ResolvePath(AddBackslash(folders().gszLotMasterPath) + QStringLiteral("simt_002.MDB")),
                     [&](Database &db) {
                         Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
                         rs.SetIndex(QStringLiteral("IDX1"));
                         double last = 0;
                         if (rs.RecordCount() > 0) {
                             rs.MoveLast();
                             last = Nz_Num(rs.Value(U("行番号")));
                         }
                         for (int n = 1; n <= int(last); ++n) {
                             rs.Seek(QStringLiteral("="), double(n));
                             if (rs.NoMatch())
                                 continue;
                             const QString item = Trim(Nz_Str(rs.Value(U("項目"))));
                             if (!item.isEmpty())
                                 items << item;
                         }
                         rs.Close();
                     });
    return items.join(u'\t');
}

// The distinct table names, tab-separated for the combo cells. Trim only tests for blank names; a
// name that is kept goes in exactly as stored.
QString TableNameChoices() {
    QStringList items;
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT DISTINCT 比準表名 FROM 主テーブル ORDER BY 比準表名"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString name = Nz_Str(rs.Value(0));
            if (!Trim(name).isEmpty())
                items << name;
        }
        rs.Close();
    });
    return items.join(u'\t');
}

} // namespace

// Opens the store inside the caller's transaction, so nothing is final until the caller commits
// the scope. The function passed along builds the database under the work file's number. Callers
// have to check the result for null.
Database *OpenAreaFactorStore(LotTransaction &scope) {
    return scope.Open(LotFilePath(QStringLiteral("SI_HOSEI.MDB")), [](const QString &path) {
        Database created;
        CreateDb_SI_HOSEI(workFile().glFileNo, path, created);
    });
}

// Updates the row with this six-part key or adds it when there is none, so storing twice leaves
// one row. The recordset must be a table with its index already set, and the Seek arguments must
// follow the order of the index fields.
void PutAreaFactorRow(Recordset &rs, const AreaFactorRow &row) {
    rs.Seek(QStringLiteral("="), row.kind, row.kanri, row.no1, row.no2, row.condition, row.item);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(U("種類"), row.kind);
    rs.SetValue(U("管理番号"), row.kanri);
    rs.SetValue(U("番号１"), row.no1);
    rs.SetValue(U("番号２"), row.no2);
    rs.SetValue(U("条件"), row.condition);
    rs.SetValue(U("要因"), row.item);
    rs.SetValue(U("内容"), row.content);
    rs.Update();
}

// The factor grid and both lists are ready before any data is read; the lists start with no rows.
BulkAreaFactorInput::BulkAreaFactorInput() {
    layOutCaseList();
    layOutInputList();
    layOutFactor();
}

QString BulkAreaFactorInput::kindTransaction() {
    return U("取引事例");
}

QStringList BulkAreaFactorInput::SortOrders() {
    return {U("管理番号順"), U("用途区分順"), U("所在及び地番順"), U("状類番号順")};
}

// Settings made for a whole column here also serve the rows DATA_JIREI_LOAD adds later. Only the
// choice lists of the combo cells are filled in row by row.
void BulkAreaFactorInput::layOutCaseList() {
    caseList.SetMaxCols(kCaseListCols);
    caseList.SetMaxRows(0);
    for (int c = 1; c <= kCaseListCols; ++c)
        caseList.SetText(c, 0, U(kCaseHeaders[c - 1]));
    caseList.SetCellType(GridBlock(kTick, kGridAll), kCellTypeCheckBox);
    // Only the tick and the three title values are the user's; the rest names the case.
    caseList.SetLock(GridBlock(kGridAll, kGridAll), true);
    // Must follow the lock over the whole grid, which would otherwise close these columns again.
    for (int c : {int(kTick), int(kUseDistrict), int(kTableName), int(kClass)})
        caseList.SetLock(GridBlock(c, kGridAll), false);
    for (int c : {int(kUseDistrict), int(kTableName)}) {
        caseList.SetCellType(GridBlock(c, kGridAll), kCellTypeComboBox);
        // Editable combos accept text outside their choices, so a value can be longer than the
        // stored field; DATA_YOUTO_SAVE checks the length for that reason.
        caseList.SetTypeComboBoxEditable(GridBlock(c, kGridAll), true);
    }
    for (int c : {int(kKanri2), int(kPrefCode), int(kCityCode)}) {
        caseList.SetCellType(GridBlock(c, kGridAll), kCellTypeFloat);
        caseList.SetTypeFloatDecimalPlaces(GridBlock(c, kGridAll), 0);
        caseList.SetTypeFloatMax(GridBlock(c, kGridAll), 1e12);
        caseList.SetTypeFloatMin(GridBlock(c, kGridAll), -1e12);
    }
}

// A read-only copy of the leading case list columns, used to pick the case to edit. Being locked
// and in single-select mode, it never feeds values back into the case list.
void BulkAreaFactorInput::layOutInputList() {
    inputList.SetMaxCols(kInputListCols);
    inputList.SetMaxRows(0);
    for (int c = 1; c <= kInputListCols; ++c)
        inputList.SetText(c, 0, U(kCaseHeaders[c - 1]));
    inputList.SetOperationMode(kOpSingleSelect);
    inputList.SetLock(GridBlock(kGridAll, kGridAll), true);
    inputList.SetCellType(GridBlock(kKanri2, kGridAll), kCellTypeFloat);
    inputList.SetTypeFloatDecimalPlaces(GridBlock(kKanri2, kGridAll), 0);
    inputList.SetTypeFloatMax(GridBlock(kKanri2, kGridAll), 1e12);
    inputList.SetTypeFloatMin(GridBlock(kKanri2, kGridAll), -1e12);
}

void BulkAreaFactorInput::layOutFactor() {
    // The shared layout comes first because the lines after it override parts of it: the column
    // count, the headings, the two hidden columns and the first row.
    LayOutFactorGrid(factor);
    factor.SetMaxCols(kAreaCol);
    factor.SetText(2, 0, QString());
    factor.SetText(3, 0, QString());
    factor.SetText(kCaseCol, 0, U("事　例　地"));
    factor.SetText(kAreaCol, 0, U("地域要因"));
    factor.SetColHidden(2, true);
    factor.SetColHidden(3, true);
    factor.SetCellType(GridBlock(2, 1, kCaseCol, 1), kCellTypeStaticText);
    factor.ClearText(GridBlock(2, 1, kCaseCol, 1));
    // Row 1 holds the copy button, not a factor, which is why the loops over the factor rows start
    // at 2.
    factor.SetCellType(GridBlock(kAreaCol, 1), kCellTypeButton);
    factor.SetTypeButtonText(GridBlock(kAreaCol, 1), U("事例地複写"));
    for (int r = 2; r <= factor.MaxRows(); ++r) {
        // Static cells are fixed parts of the layout. The same test keeps them out of the reset in
        // DATA_HOSEI_LOAD and out of CopyCaseToArea.
        if (factor.CellType(kAreaCol, r) == kCellTypeStaticText)
            continue;
        const GridBlock cell(kAreaCol, r);
        factor.SetCellType(cell, kCellTypeEdit);
        factor.SetTypeMaxEditLen(cell, kCondMaxLen);
        if (StarRow(r))
            factor.SetText(0, r, U("★"));
    }
}

// ---- Settings

QString BulkAreaFactorInput::IniFile() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

// Reads back the keys WriteSettings writes, so the key names in the two methods must stay the
// same.
void BulkAreaFactorInput::RestoreSettings() {
    const QString ini = IniFile();
    appraiserName = ReadIni(kSection, QStringLiteral("ImText1_00"), ini);
    appraiserCode = Nz_Num(ReadIni(kSection, QStringLiteral("ImNumber1_00"), ini));
    // The position in this array is the last digit of the key: Combo1_00 is the case kind,
    // Combo1_01 the class, Combo1_02 the sort order. An empty entry leaves the present value
    // alone.
    QString *combos[3] = {&caseKind, &classChoice, &sortOrder};
    for (int i = 0; i < 3; ++i) {
        const QString v = ReadIni(kSection, QStringLiteral("Combo1_0%1").arg(i), ini);
        if (!v.isEmpty())
            *combos[i] = v;
    }
    const QString opt = ReadIni(kSection, QStringLiteral("Option1"), ini);
    // 1 lists the cases of every appraiser and 0 only those of the named one. Stored text other
    // than 1 becomes 0, while a missing entry keeps the present option.
    if (!opt.isEmpty())
        option = int(Nz_Num(opt)) == 1 ? 1 : 0;
    if (caseKind.isEmpty())
        caseKind = kindTransaction();
    sortOrder = SortOrders().first();
}

void BulkAreaFactorInput::WriteSettings() const {
    const QString ini = IniFile();
    WriteIni(kSection, QStringLiteral("ImText1_00"), ini, appraiserName);
    WriteIni(kSection, QStringLiteral("ImNumber1_00"), ini, CStr(appraiserCode));
    WriteIni(kSection, QStringLiteral("Combo1_00"), ini, caseKind);
    WriteIni(kSection, QStringLiteral("Combo1_01"), ini, classChoice);
    WriteIni(kSection, QStringLiteral("Combo1_02"), ini, sortOrder);
    WriteIni(kSection, QStringLiteral("Option1"), ini, QString::number(option));
}

// The order matters. The restored appraiser code decides whether the title record's appraiser is
// taken, and the resulting name then filters the cases when the option is 0.
void BulkAreaFactorInput::Open() {
    RestoreSettings();
    TakeTitleAppraiser();
    LabelCommercialRow();
    DATA_JIREI_LOAD();
}

void BulkAreaFactorInput::LabelCommercialRow() {
    factor.SetText(1, 42, Get_ChiikiShubetsuName());
}

void BulkAreaFactorInput::TakeTitleAppraiser() {
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0);
        // The title record only fills a gap: a code restored from the settings wins, and when
        // record 1 is missing both fields stay as they are.
        if (!rs.NoMatch() && appraiserCode == 0) {
            appraiserCode = Nz_Num(rs.Value(U("氏名№")));
            appraiserName = RTrimBlanks(Nz_Str(rs.Value(U("氏名"))));
        }
        rs.Close();
    });
}

// The file name carries the prefecture code padded to two digits: 7 gives sicd_407.MDB and 13
// gives sicd_413.MDB.
QString BulkAreaFactorInput::AppraiserMaster() const {
    return ResolvePath(AddBackslash(folders().gszLotCodePath) +
                       QStringLiteral("sicd_4%1.MDB").arg(int(defaultInfo().gaSetteiPrefCode[0]), 2, 10, QChar(u'0')));
}

QString BulkAreaFactorInput::AppraiserNameOf(double code) const {
    return LotCode_Lookup(AppraiserMaster(), code, QStringLiteral("IDX2"));
}

// ---- The case list

void BulkAreaFactorInput::fillCaseRow(int row, const Recordset &cases, Recordset *values) {
    const QString kanri1 = Nz_Str(cases.Value(U("管理１")));
    const double kanri2 = Nz_Num(cases.Value(U("管理２")));
    const QString location = Nz_Str(cases.Value(U("所在地番")));
    // Trimmed so that no blanks fall between the location and the lot number in the joined text.
    // The two parts are also kept in columns of their own, because the sort by location needs them
    // separately.
    const QString lotNo = Trim(Nz_Str(cases.Value(U("地番"))));
    caseList.SetText(kKanri1, row, kanri1);
    caseList.SetText(kKanri2, row, CStr(kanri2));
    caseList.SetText(kZoning, row, Nz_Str(cases.Value(U("主たる用途地域"))));
    caseList.SetText(kPlace, row, location + lotNo);
    caseList.SetText(kAppraiser, row, Nz_Str(cases.Value(U("評価員"))));
    caseList.SetText(kLocation, row, location);
    caseList.SetText(kLotNo, row, lotNo);
    caseList.SetTypeComboBoxList(GridBlock(kUseDistrict, row), useDistrictList);
    caseList.SetTypeComboBoxList(GridBlock(kTableName, row), tableNameList);
    // Null when the second case table could not be opened; the row is then complete except for its
    // prefecture and city codes.
    if (!values)
        return;
    // The codes are rows of the second table, found under the case number, a fixed 1 and the item
    // number: item 2 is the prefecture and item 3 the city. A missing row leaves the cell blank.
    for (const auto &[col, item] : {std::pair{int(kPrefCode), 2}, std::pair{int(kCityCode), 3}}) {
        values->Seek(QStringLiteral("="), kanri1, kanri2, 1.0, double(item));
        if (!values->NoMatch())
            caseList.SetText(col, row, CStr(Nz_Num(values->Value(U("値")))));
    }
}

void BulkAreaFactorInput::DATA_JIREI_LOAD() {
    // Both choice lists are read before the rows, because fillCaseRow puts them into the combo
    // cells of each new row.
    useDistrictList = UseDistrictChoices();
    tableNameList = TableNameChoices();
    caseList.SetMaxRows(0);
    inputList.SetMaxRows(0);
    if (caseKind == kindTransaction()) {
        const QString path = LotFilePath(QStringLiteral("SI_T01.MDB"));
        if (!FileExists(path)) {
            MsgBox(U("取引事例マスタが存在しません!"), vbExclamation);
            // Leaves the whole method, so with no case file neither the titles nor the sort run,
            // and both lists stay empty.
            return;
        }
        WithOpenDatabase(path, [&](Database &db) {
            const bool byAppraiser = option == 0;
            const QString name = Trim(appraiserName);
            Recordset cases =
                byAppraiser ? db.OpenRecordset(U("SELECT * FROM 取引宅地１ WHERE 評価員 = ? ORDER BY 管理１, 管理２"),
                                               RecordsetType::Dynaset, {name})
                            : db.OpenRecordset(U("SELECT * FROM 取引宅地１ ORDER BY 管理１, 管理２"));
            if (cases.IsEOF()) {
                Beep();
                MsgBox(byAppraiser ? U("評価員名 『 ") + appraiserName + U(" 』 のデータが存在しません！")
                                   : U("対象データが存在しません！"),
                       vbExclamation);
                cases.Close();
                // Leaves only the database step. The title load and the sort after it still run,
                // and find no rows to work on.
                return;
            }
            Recordset values;
            // Failing to open the second table is not fatal: the cases are still listed, without
            // their codes.
            bool haveValues = true;
            try {
                values = db.OpenRecordset(U("取引宅地２"), RecordsetType::Table);
                values.SetIndex(QStringLiteral("IDX1"));
            } catch (const DbError &) {
                haveValues = false;
            }
            caseList.SetReDraw(false);
            int row = 0;
            for (; !cases.IsEOF(); cases.MoveNext()) {
                caseList.SetMaxRows(++row);
                fillCaseRow(row, cases, haveValues ? &values : nullptr);
            }
            caseList.SetMaxRows(caseList.DataRowCnt());
            for (int col : {kPlace, kLocation}) // the locations are read whole
                caseList.WidenColToText(col);
            caseList.SetReDraw(true);
            if (haveValues)
                values.Close();
            cases.Close();
            if (caseList.MaxRows() == 0) {
                Beep();
                MsgBox(U("対象データが存在しません！"), vbExclamation);
            }
        });
    }
    // The titles have to be in before the sort, since the order by class number sorts on a column
    // that only this load fills.
    DATA_YOUTO_LOAD();
    SortList(sortOrder);
}

// SI_HOSEI.MDB made when missing and opened for the step; only transaction cases have title rows.
void BulkAreaFactorInput::withTitleTable(const std::function<void(Recordset &)> &use) const {
    LotTransaction scope;
    // Without a store there is nothing to do, and the method ends without a commit. The commit
    // below is reached only when the callback returns normally, so an exception from it leaves the
    // step uncommitted.
    Database *db = OpenAreaFactorStore(scope);
    if (!db)
        return;
    if (caseKind == kindTransaction()) {
        Recordset rs = db->OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        use(rs);
        rs.Close();
    }
    scope.Commit();
}

void BulkAreaFactorInput::DATA_YOUTO_LOAD() {
    if (caseKind.isEmpty())
        return;
    withTitleTable([&](Recordset &rs) {
        for (int row = 1; row <= caseList.MaxRows(); ++row) {
            const QString kanri1 = caseList.GetText(kKanri1, row);
            const double kanri2 = Nz_Num(caseList.GetText(kKanri2, row));
            for (int col : {int(kUseDistrict), int(kTableName), int(kClass)}) {
                // Titles are stored under the case number with a second number of 0 and a fixed
                // condition name, which separates them from the area factors of the same case. A
                // title with no stored row leaves its cell unchanged.
                rs.Seek(QStringLiteral("="), U("取引"), kanri1, kanri2, 0.0, U("タイトル"), TitleItem(col));
                if (!rs.NoMatch())
                    caseList.SetText(col, row, Nz_Str(rs.Value(U("内容"))));
            }
        }
    });
}

// Safe to call for a column or row outside the titles, as storeTitleBlock does for whole blocks:
// such calls return before the store is opened.
void BulkAreaFactorInput::DATA_YOUTO_SAVE(int col, int row) {
    if (row < 1 || row > caseList.MaxRows())
        return;
    const QString item = TitleItem(col);
    if (item.isEmpty())
        return;
    const QString kanri1 = caseList.GetText(kKanri1, row);
    const double kanri2 = Nz_Num(caseList.GetText(kKanri2, row));
    if (kanri1.isEmpty() && kanri2 == 0)
        return;
    // The list's title cells take any length; one its field cannot hold is named, not failed on.
    const QString text = RTrimBlanks(caseList.GetText(col, row));
    if (!TextFitsLimit(text, kTitleTextChars, U(kCaseHeaders[col - 1])))
        return;
    withTitleTable([&](Recordset &rs) { PutAreaFactorRow(rs, {U("取引"), kanri1, kanri2, 0, U("タイトル"), item, text}); });
}

// Rows may move freely because titles are stored by case number, not by row. An unknown order name
// leaves the list as it is.
void BulkAreaFactorInput::SortList(const QString &order) {
    if (caseList.MaxRows() < 1)
        return;
    std::vector<int> cols;
    if (order == U("管理番号順"))
        cols = {kKanri1, kBan, kKanri2};
    else if (order == U("用途区分順"))
        cols = {kZoning, kKanri1, kBan, kKanri2};
    else if (order == U("所在及び地番順"))
        cols = {kPrefCode, kCityCode, kLocation, kLotNo};
    else if (order == U("状類番号順"))
        cols = {kClass, kKanri1, kBan, kKanri2};
    else
        return;
    HourglassCursor wait;
    // Keys are applied in the order given: by class number, cases of the same class follow in the
    // order of their case number columns.
    std::vector<GridSortKey> keys;
    for (int c : cols)
        keys.push_back({c, kSortAscending});
    caseList.Sort(GridBlock(1, 1, caseList.MaxCols(), caseList.MaxRows()), kSortByRow, keys);
}

// The columns from the case number through the appraiser identify the case, so a paste may not
// start there.
bool BulkAreaFactorInput::PasteColumn(int col) {
    return col < kKanri1 || col > kAppraiser;
}

// Only the tick and the title columns are written; the key columns name the case a title belongs to.
void BulkAreaFactorInput::storeTitleBlock(const GridBlock &block) {
    for (int c = block.col; c <= block.col2; ++c)
        for (int r = block.row; r <= block.row2; ++r)
            DATA_YOUTO_SAVE(c, r);
}

// The selection with whole rows and columns spelled out, inside the list.
GridBlock BulkAreaFactorInput::listBlock(const GridBlock &selection) const {
    // A selection without definite rows or columns becomes the full range, and one reaching too
    // far is cut: rows 18 to 25 of a 20-row list become 18 to 20. For an empty list the last row
    // comes out below the first, which callers see as nothing selected.
    GridBlock b = selection;
    if (b.col < 1 || b.col2 == kGridAll) {
        b.col = 1;
        b.col2 = caseList.MaxCols();
    }
    if (b.row < 1 || b.row2 == kGridAll) {
        b.row = 1;
        b.row2 = caseList.MaxRows();
    }
    b.row2 = std::min(b.row2, caseList.MaxRows());
    b.col2 = std::min(b.col2, caseList.MaxCols());
    return b;
}

void BulkAreaFactorInput::PasteIntoList(const GridBlock &selection, const QString &text) {
    const GridBlock b = listBlock(selection);
    if (b.row2 < b.row || !PasteColumn(b.col))
        return;
    QString body = text;
    // Text copied from a grid often ends in a line break. Without the trim, a single value
    // followed by a break would count as several lines and take the other branch.
    while (body.endsWith(u'\n') || body.endsWith(u'\r'))
        body.chop(1);
    const bool lines = body.contains(u'\n') || body.contains(u'\r');
    int lastCol = b.col2, lastRow = b.row2;
    if (b.row == b.row2) {
        if (!lines) {
            caseList.PasteTextAsUser(b, body);
        } else {
            caseList.PasteTextAsUser(GridBlock(b.col, b.row), text);
            // How far a paste of several lines reaches is not worked out here, so the title cells
            // from the start cell to the end of the list are stored again. Cells that did not
            // change are simply rewritten with the same text.
            lastCol = caseList.MaxCols();
            lastRow = caseList.MaxRows();
        }
    } else {
        // A selection of several rows takes the same text into each of them: one value pasted over
        // rows 3 to 5 is written three times.
        for (int r = b.row; r <= b.row2; ++r)
            caseList.PasteTextAsUser(GridBlock(b.col, r, b.col2, r), body);
    }
    storeTitleBlock(GridBlock(b.col, b.row, lastCol, lastRow));
}

void BulkAreaFactorInput::ClearListBlock(const GridBlock &selection) {
    const GridBlock b = listBlock(selection);
    // Locked cells keep their text, so clearing a whole row leaves the case's identity intact. A
    // tick is cleared to 0, and emptied titles are then stored as empty text, their rows not being
    // deleted.
    for (int c = b.col; c <= b.col2; ++c)
        for (int r = b.row; r <= b.row2; ++r)
            if (!caseList.Lock(c, r))
                caseList.SetText(c, r, c == kTick ? QStringLiteral("0") : QString());
    storeTitleBlock(b);
}

void BulkAreaFactorInput::TickAll(bool on) {
    if (caseList.MaxRows() > 0)
        caseList.SetText(GridBlock(kTick, 1, kTick, caseList.MaxRows()),
                         on ? QStringLiteral("1") : QStringLiteral("0"));
}

int BulkAreaFactorInput::TickedCount() const {
    int n = 0;
    for (int r = 1; r <= caseList.MaxRows(); ++r)
        n += caseList.GetText(kTick, r) == u"1";
    return n;
}

// ---- The input tab

void BulkAreaFactorInput::SwitchTab(int tab) {
    if (hidePickList)
        hidePickList();
    // Saved while inputTab still holds the old state, since SaveDisplayed does nothing once it is
    // false.
    if (inputTab)
        SaveDisplayed();
    inputTab = tab == 1;
    if (!inputTab) {
        // With no case on display the key is emptied, so a later save has nothing to store under,
        // and the next case with a use district or table name counts as changed and gets its grid
        // rebuilt.
        key.fill(QString());
        return;
    }
    EnterInputTab();
}

// The whole list is set to white first, which also removes the previous highlight. A current row
// of 0 leaves no row highlighted.
void BulkAreaFactorInput::paintInputRows(int current) {
    if (inputList.MaxRows() < 1)
        return;
    inputList.SetBackColor(GridBlock(kGridAll, kGridAll), kWhite);
    if (current >= 1 && current <= inputList.MaxRows())
        inputList.SetBackColor(GridBlock(kGridAll, current), kLightOrange);
}

void BulkAreaFactorInput::EnterInputTab() {
    const int rows = caseList.MaxRows();
    inputList.SetMaxRows(rows);
    inputList.SetReDraw(false);
    for (int r = 1; r <= rows; ++r)
        for (int c = 2; c <= kInputListCols; ++c)
            inputList.SetText(c, r, caseList.GetText(c, r));
    inputList.SetReDraw(true);
    // 0 stands for no case; DATA_HOSEI_LOAD then only empties the key and the factor columns.
    currentInputRow = rows > 0 ? 1 : 0;
    if (rows > 0)
        inputList.SetActiveCell(1, 1);
    paintInputRows(currentInputRow);
    DATA_HOSEI_LOAD(currentInputRow);
}

// Distinct class numbers in list order, so 3, 1, 3 gives 3, 1. Cases without a class add an empty
// entry, which ClassCopy refuses as a choice.
QStringList BulkAreaFactorInput::ClassList() const {
    QStringList out;
    for (int r = 1; r <= caseList.MaxRows(); ++r) {
        const QString c = caseList.GetText(kClass, r);
        if (!out.contains(c))
            out << c;
    }
    return out;
}

bool BulkAreaFactorInput::RoadWidthMode() {
    return RoadWidthRuleInForce();
}

// Gives 0 when the case is not found or its table lacks the field; the caller then falls back to
// the width shown in the case column.
double BulkAreaFactorInput::roadWidthOfCase(const QString &kanri1, double kanri2) const {
    double width = 0;
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_T01.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("取引宅地１"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), kanri1, kanri2);
        if (!rs.NoMatch() && rs.FieldIndex(U("標準的画地街路幅員")) >= 0)
            width = Nz_Num(rs.Value(U("標準的画地街路幅員")));
        rs.Close();
    });
    return width;
}

void BulkAreaFactorInput::DATA_HOSEI_LOAD(int row) {
    HourglassCursor wait;
    // The former use district and table name are kept before key is overwritten. Item names and
    // pick lists depend on just these two, so they are rebuilt only when one differs.
    const QString oldUse = key[0];
    const QString oldTable = key[1];
    for (int i = 0; i < 5; ++i)
        key[size_t(i)] = row >= 1 && row <= inputList.MaxRows() ? inputList.GetText(2 + i, row) : QString();
    const int last = factor.MaxRows();
    factor.SetReDraw(false);
    factor.ClearText(GridBlock(kCaseCol, 2, kAreaCol, last));
    if (row < 1) {
        // Painting was switched off above, so every way out of this method has to switch it on
        // again.
        factor.SetReDraw(true);
        return;
    }
    const bool changed = key[0] != oldUse || key[1] != oldTable;
    // Cells go back to plain unlocked black edit cells before the new item names and pick lists
    // are set, so nothing of the former table's combos or locks stays behind.
    if (changed) {
        for (int r = 2; r <= last; ++r) {
            for (int c = kCaseCol; c <= kAreaCol; ++c) {
                if (factor.CellType(c, r) == kCellTypeStaticText)
                    continue;
                const GridBlock cell(c, r);
                factor.SetCellType(cell, kCellTypeEdit);
                factor.SetTypeMaxEditLen(cell, kCondMaxLen);
                factor.SetLock(cell, false);
                factor.SetForeColor(cell, kBlack);
            }
            if (factor.CellType(1, r) != kCellTypeStaticText)
                factor.ClearText(GridBlock(1, r));
        }
    }
    const QString kanri1 = key[2];
    const double kanri2 = Nz_Num(key[4]);
    if (kanri1.isEmpty() && Nz_Num(key[3]) == 0 && kanri2 == 0) {
        factor.SetReDraw(true);
        return;
    }
    if (changed) {
        ignoringErrors(QStringLiteral("Set_Hosei_Komoku"), [&] { Set_Hosei_Komoku(key[0], key[1], factor); });
        PickListHooks hooks;
        hooks.hide = hidePickList;
        ignoringErrors(QStringLiteral("Set_Hosei_KakutiComboList"),
                       [&] { Set_Hosei_KakutiComboList(factor, key[0], FactorGridForm::BulkInput, hooks); });
    }
    const StraightFlags flags = Get_ChokusenFlags(LotKey{});
    ignoringErrors(QStringLiteral("LoadHosei_T01"), [&] { LoadHosei_T01(factor, kanri1, kanri2, 1, flags, 0); });
    // Column 5 of rows 2 on is the user's again, then the stored area factors come in.
    for (int r = 2; r <= last; ++r) {
        factor.SetLock(GridBlock(kAreaCol, r), false);
        factor.SetForeColor(GridBlock(kAreaCol, r), kBlack);
    }
    LoadConditionColumn(factor, kAreaCol, ConditionKey{U("取引"), kanri1, kanri2, 0}, false);
    if (RoadWidthMode()) {
        // The road width of the area is the card's standard lot's, never a stored value.
        double width = roadWidthOfCase(kanri1, kanri2);
        // Runs after the case column and the stored factors are loaded, because it replaces the
        // stored width and may need the case column. A card width of 6 shows as 6; a width of 0
        // takes the case column's text. The lock also has to follow the unlocking loop above.
        QString text = width != 0 ? CStr(width) : factor.GetText(kCaseCol, kRoadWidthRow);
        const GridBlock cell(kAreaCol, kRoadWidthRow);
        factor.SetText(cell, text);
        factor.SetLock(cell, true);
        factor.SetForeColor(cell, kBlue);
    }
    factor.SetReDraw(true);
}

void BulkAreaFactorInput::ChooseCase(int newRow) {
    if (newRow < 1 || newRow > inputList.MaxRows())
        return;
    const int old = currentInputRow;
    // The save comes first because the load replaces both key and the grid. Choosing the current
    // row again saves and reloads it, and only the repainting is left out.
    SaveDisplayed();
    DATA_HOSEI_LOAD(newRow);
    currentInputRow = newRow;
    if (old != newRow)
        paintInputRows(newRow);
}

// Writes whatever the area column shows now under the given case, which need not be the one on
// display; ClassCopy uses this to spread one set of factors over many cases.
void BulkAreaFactorInput::storeFactorUnder(const QString &kanri1, double kanri2) {
    SaveConditionColumn(factor, kAreaCol, ConditionKey{U("取引"), kanri1, kanri2, 0});
}

// Takes the case from key, not from the selected row, and does nothing unless the input tab is
// showing a transaction case.
void BulkAreaFactorInput::SaveDisplayed() {
    if (!visible || !inputTab || caseKind != kindTransaction())
        return;
    const QString kanri1 = key[2];
    const double kanri2 = Nz_Num(key[4]);
    if (kanri1.isEmpty() && kanri2 == 0)
        return;
    storeFactorUnder(kanri1, kanri2);
}

bool BulkAreaFactorInput::CopyCaseToArea() {
    const bool road = RoadWidthMode();
    const QString ask = road ? U("事例地の内容（道路幅員は除く）を地域格差の内容に複写しても良いですか？")
                             : U("事例地の内容を地域格差の内容に複写しても良いですか？");
    if (MsgBox(ask, vbYesNo | vbQuestion) != vbYes)
        return false;
    // Changes the grid only; the values reach the store with the next SaveDisplayed. Empty case
    // cells are copied too and blank out what the area column held. The road width is left out
    // when it is fixed by the case card.
    for (int r = 2; r <= factor.MaxRows(); ++r) {
        if (road && r == kRoadWidthRow)
            continue;
        if (factor.CellType(kAreaCol, r) == kCellTypeStaticText)
            continue;
        factor.SetText(kAreaCol, r, factor.GetText(kCaseCol, r));
    }
    return true;
}

int BulkAreaFactorInput::ClassCopy() {
    // The loop below uses key as its working copy, so the displayed case is remembered here.
    // Returns -1 when nothing was started, otherwise the number of cases written.
    const std::array<QString, 5> kept = key;
    if (kept[2].isEmpty() && kept[3].isEmpty() && kept[4].isEmpty()) {
        MsgBox(U("データが読み込まれていません。"), vbExclamation);
        return -1;
    }
    const QString cls = classChoice;
    if (cls.isEmpty()) {
        MsgBox(U("状類番号を指定してください。"), vbExclamation);
        return -1;
    }
    if (MsgBox(U("表示中の事例の地域格差の内容を状類[") + cls + U("]へコピーします。") + QStringLiteral("\r\n") +
                   U("よろしいですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return -1;
    // The loop passes over the displayed case, so its edits are stored here.
    SaveDisplayed();
    int count = 0;
    for (int r = 1; r <= caseList.MaxRows(); ++r) {
        if (caseList.GetText(kClass, r) != cls)
            continue;
        bool differs = false;
        for (int i = 0; i < 5; ++i) {
            key[size_t(i)] = caseList.GetText(2 + i, r);
            differs = differs || key[size_t(i)] != kept[size_t(i)];
        }
        // Equal in all five fields means the displayed case itself. With three cases in the class,
        // one of them on display, two are written and the count is 2.
        if (!differs)
            continue;
        const QString kanri1 = key[2];
        const double kanri2 = Nz_Num(key[4]);
        if (kanri1.isEmpty() && kanri2 == 0)
            continue;
        storeFactorUnder(kanri1, kanri2);
        ++count;
    }
    // Has to be put back, or the next SaveDisplayed would store later edits under the last case
    // the loop visited.
    key = kept;
    MsgBox(QString::number(count) + U("件のデータをコピーしました。"), vbInformation);
    return count;
}

} // namespace doza
