/*
 * Fills the dialog's result grid with the cases of one of two kinds by running the shared search
 * engine on the dialog's own tables, columns and options. Each kind has one constant record with
 * its tables, join, special condition rows, hidden columns and row filler, and the layout and
 * search entry points only pick a record. A search turns the record and the condition grid into a
 * plan, adds the option rows and hands it to the engine together with the filler. Fillers address
 * columns by fixed numbers, so column lists, hidden sets, cell tables and fillers have to change
 * together.
 */
#include "cases/select/SelectSearch.h"

#include <vector>

#include "cases/calc/TransactionCalc.h"
#include "cases/search/CaseDates.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/CaseSearchKind.h"
#include "cases/search/RentalSearch.h"
#include "cases/search/TransactionSearch.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The station restriction of the map's search: a condition row of its own, beyond every grid's rows.
constexpr int kStationRow = 1000;

// The columns after the slot mark that both result lists begin with.
constexpr std::array<ListColumn, 9> kSelectLeading{{
    {u"採用", ListCell::Text, 2, 2, nullptr, nullptr, 0, false, false, true},
    kListKanri,
    kListNumber,
    {u"事例区分", ListCell::Text, 4, 20},
    kListCase,
    kListNumber,
    kListAppraiser,
    kListCity,
    kListLocation,
}};
// Shared by both lists but at different places: latitude is column 42 for 取引宅地 and 39 for 賃貸, so
// each filler passes its own number.
constexpr ListColumn kSelectLatitude{u"緯度", ListCell::Text, 15, 60, nullptr, nullptr, 0, false, true};
constexpr ListColumn kSelectLongitude{u"経度", ListCell::Text, 15, 60, nullptr, nullptr, 0, false, true};
constexpr ListColumn kSelectPrefName{u"県名", ListCell::Text, 10, 60};
constexpr ListColumn kSelectCityName{u"市区町村名", ListCell::Text, 10, 60};
constexpr ListColumn kSelectGeoAddress{u"GEO住所", ListCell::Text, 30, 100};

// Positions count from 1 and are what the filler and the hidden set use: the mark is 1,
// kSelectLeading covers 2 to 10, 推定価格 is 11 and the sort tail 59 to 62. A column put in the middle
// shifts all later numbers.
constexpr auto kTransactionColumns = ListColumns(
    std::to_array<ListColumn>({{u"印", ListCell::Text, 3, 4, nullptr, nullptr, 0, false, false, true}}), kSelectLeading,
    std::to_array<ListColumn>({
        PriceColumn(u"推定価格"),
        PriceColumn(u"取引価格"),
        PriceColumn(u"補正後価格"),
        {u"相続税路線価格１", ListCell::Number, 0, 0, "999999999", "-999999999", 0, true},
        PriceColumn(u"相続税路線価格"),
        PriceColumn(u"比準価格水準"),
        RateColumn(u"価格比"),
        {u"土地総額", ListCell::Number, 12, 0, "999999999999", "-999999999999", 0, true},
        {u"取引総額", ListCell::Number, 12, 0, "999999999999", "-999999999999", 0, true},
        PriceColumn(u"建物価格"),
        kListSurveyDate,
        DateColumn(u"取引時点"),
    }),
    kListTimeCorrections,
    std::to_array<ListColumn>({
        PercentColumn(u"建付減価"),
        PercentColumn(u"標準化補正"),
    }),
    kListTransactionLand,
    std::to_array<ListColumn>({
        {u"道路の種類", ListCell::Text, 8, 16},
        {u"地積", ListCell::Number, 6, 0, "99999999.99", "-99999999.99", 2, true},
    }),
    kListNearest,
    std::to_array<ListColumn>({
        {u"所在地番(カタカナ)", ListCell::Text, 8, 60},
        {u"確定", ListCell::Check, 3, 0, nullptr, nullptr, 0, false, false, true},
        kSelectLatitude,
        kSelectLongitude,
        kSelectPrefName,
        kSelectCityName,
        {u"住居表示", ListCell::Text, 30, 60},
        kSelectGeoAddress,
        {u"売主区分", ListCell::Text, 10, 10},
        {u"売主名", ListCell::Text, 20, 40},
        {u"買主区分", ListCell::Text, 10, 10},
        {u"買主名", ListCell::Text, 20, 40},
        {u"接面状況", ListCell::Text, 8, 16},
        {u"指定容積率", ListCell::Number, 8, 0, "9999", "-9999", 0, true},
        {u"基準容積率", ListCell::Number, 8, 0, "9999", "-9999", 0, true},
        {u"防火地域", ListCell::Text, 4, 6},
        {u"間口", ListCell::Number, 6, 0, "999.9", "-999.9", 2},
        {u"奥行", ListCell::Number, 6, 0, "999.9", "-999.9", 2},
        {u"管理番号", ListCell::Text, 20, 60},
    }),
    kListSortTail);
// Stops the build when a column is added or dropped, since the fixed numbers would no longer fit;
// two swapped columns still pass.
static_assert(std::size(kTransactionColumns) == 62);

// The first ten columns match the other list, then the numbering is its own: 住居表示 is 11, the
// floors are 28, 建築時期 is 37 and the sort tail 44 to 47.
constexpr auto kRentalColumns = ListColumns(
    std::to_array<ListColumn>({{u"印", ListCell::Text, 3, 4}}), kSelectLeading,
    std::to_array<ListColumn>({
        {u"住居表示", ListCell::Text, 20, 60},
        {u"ﾋﾞﾙ・ｱﾊﾟｰﾄ名", ListCell::Text, 16, 60},
        kListSurveyDate,
        DateColumn(u"賃貸時点", 8),
        PriceColumn(u"実質賃料(円/㎡)"),
        PriceColumn(u"支払賃料(円/㎡)"),
        PriceColumn(u"補正後実質賃料"),
        PriceColumn(u"補正後(支払賃料)"),
    }),
    kListTimeCorrections, std::to_array<ListColumn>({PercentColumn(u"標準化補正")}), kListRentalBuilding,
    std::to_array<ListColumn>({{u"契約内容の階数", ListCell::Text, 14, 20}}), kListRentalTerms, kListNearest,
    std::to_array<ListColumn>({
        DateColumn(u"建築時期"),
        {u"所在地番カタカナ", ListCell::Text, 20, 60},
        kSelectLatitude,
        kSelectLongitude,
        kSelectPrefName,
        kSelectCityName,
        kSelectGeoAddress,
    }),
    kListSortTail);
static_assert(std::size(kRentalColumns) == 47);

constexpr int kOnlyFirstMunicipalityRow[] = {2};

// ---- Shared by both kinds ----

// Latitude or longitude of a result row, when the case has it.
void WriteDegrees(CaseListRow &w, CaseReader &c, int col, int page, int n) {
    // A case without the value leaves the cell untouched; 35.5 is written with seven decimals as
    // 35.5000000.
    if (const auto v = c.V(page, n))
        w.set(col, VbFormat(*v, QStringLiteral("#0.0000000")));
}

// 県名 and 市区町村名: a missing master or code leaves the cell empty. A master that cannot be read leaves it empty
// too, and is told once for the listing (whose first row starts it), not once for each of its rows.
void WriteNames(CaseListRow &w, int row, int prefCol, int cityCol, double pref, double city) {
    // Static, since each row is a separate call and the told state has to last until the listing
    // ends.
    static ToldOnce prefTold, cityTold;
    if (row == 1)
        prefTold = cityTold = ToldOnce();
    prefTold.run([&] { w.set(prefCol, Mst002_Text(pref)); }, PrefectureMasterPath());
    // Run apart from the prefecture lookup, so a failure there still lets this name be written;
    // which file is read depends on the prefecture.
    cityTold.run([&] { w.set(cityCol, Mst003_Text(pref, city, QStringLiteral("印刷内容"))); },
                 MunicipalityMasterPath(pref));
}

// The engine's condition groups in the dialog's order: the station restriction after the group of row
// `stationAfter`, and the group of row `lastRow` (0: none) moved to the end.
std::vector<SearchConditionGroup> DialogGroups(std::span<const SearchConditionGroup> engine, int stationAfter,
                                               int lastRow) {
    std::vector<SearchConditionGroup> groups;
    // With group rows 7, 25, 40 and 41, stationAfter 40 and lastRow 7, this loop gives 25, 40,
    // 1000, 41 and the second loop appends 7.
    for (const SearchConditionGroup &g : engine) {
        if (g.row != lastRow)
            groups.push_back(g);
        if (g.row == stationAfter)
            groups.push_back({kStationRow, u"最寄り駅"});
    }
    for (const SearchConditionGroup &g : engine) {
        if (g.row == lastRow)
            groups.push_back(g);
    }
    return groups;
}

// The input's condition grid, or an empty one for the map's search.
const GridModel &ConditionsOf(const SelectSearchInput &in, GridModel &empty) {
    // The result refers to one of the two grids, so the caller's empty one has to outlive its use.
    return in.conditions ? *in.conditions : empty;
}

// The fixed rows of the dialog's options: the target lot's station (map search only) and 事情補正 100.
void ApplyOptions(CaseSearchPlan &plan, const SelectSearchInput &in, int circumstanceRow) {
    plan.municipalityRows = kOnlyFirstMunicipalityRow;
    // A search without mapFlag ignores the station option, and selectedOnMap overrides it.
    if (in.mapFlag && !in.selectedOnMap && in.sameStation) {
        // An empty station (no register file, lot not found, read error or nothing stored) adds no
        // row, so the search then runs without the restriction instead of looking for a blank
        // name.
        const QString station = JireiSelect_TargetStation(in.targetLot, in.targetLot1, in.targetLot2);
        if (!station.isEmpty())
            plan.fixedRows.insert(kStationRow, {station});
    }
    // The three texts follow the layout of a range row: FROM 100, the unit word left empty, TO
    // 100. Only a correction of exactly 100, which changes nothing, lies in that range.
    if (in.withoutCircumstance)
        plan.fixedRows.insert(circumstanceRow, {QStringLiteral("100"), QString(), QStringLiteral("100")});
}

// One row per kind of the dialog: the engine's kind on the dialog's own tables and join, where its groups
// take the station restriction and which group moves to the end, the 事情補正 row, and the result list.
struct SelectSearchKind {
    // A reference in a constexpr record, so the engine's kind has to be a static object. Both
    // records below fill the fields by position; a new field has to be added at the same place in
    // each.
    const CaseSearchKind &kind;
    const char16_t *header, *values, *codes;
    SearchJoin join;
    int stationAfter, lastRow, circumstanceRow;
    std::span<const ListColumn> columns;
    int frozen;
    // Column numbers counted from 1. All seven have to be given: a left-out one would be 0 and
    // still go to SetColHidden.
    std::array<int, 7> hidden;
    void (*fillRow)(GridModel &, CaseReader &, int);
};

// The station restriction follows the group of row 40, the group of row 7 goes last and row 25
// holds 事情補正. Hidden are the sort tail 59 to 62, 市区町村名 (45), 採用 (2) and GEO住所 (47); the frozen
// part ends with the text of the management number.
constexpr SelectSearchKind kSelectTransaction{kSearchKindT01,
                                              u"取引宅地１",
                                              u"取引宅地２",
                                              u"取引宅地３",
                                              SearchJoin::HeaderLeftValues,
                                              40,
                                              7,
                                              25,
                                              kTransactionColumns,
                                              3,
                                              {62, 61, 60, 59, 45, 2, 47},
                                              Jirei_Data_Disp_T01};
// No group is moved to the end here, and the join names the two tables in the opposite order.
// Hidden are the sort tail 44 to 47, column 25, GEO住所 (43) and 採用 (2); numbers cannot be carried
// over from the other record, where 44 is 県名.
constexpr SelectSearchKind kSelectRental{kSearchKindS05,
                                         u"賃貸事例１",
                                         u"賃貸事例２",
                                         u"賃貸事例３",
                                         SearchJoin::ValuesLeftHeader,
                                         25,
                                         0,
                                         16,
                                         kRentalColumns,
                                         4,
                                         {47, 46, 45, 44, 25, 43, 2},
                                         Jirei_Data_Disp_S05};

// The layout steps of every case list, then the dialog's own hidden and frozen columns.
void SelectLayout(GridModel &grid, const SelectSearchKind &k, bool showMarks) {
    ApplyCaseListLayout(grid, k.columns, 0);
    grid.SetColsFrozen(k.frozen);
    for (const int c : k.hidden)
        grid.SetColHidden(c, true);
    // Set both ways, so laying out again with showMarks true brings the mark column back; the loop
    // above only hides.
    grid.SetColHidden(1, !showMarks);
}

int RunSelectSearch(const SelectSearchKind &k, GridModel &result, const SelectSearchInput &in) {
    // Used when the input has no condition grid; declared here so that it lives until
    // RunCaseSearch returns.
    GridModel none;
    const GridModel &conditions = ConditionsOf(in, none);
    CaseSearchPlan tables;
    tables.headerTable = QString::fromUtf16(k.header);
    tables.valueTable = QString::fromUtf16(k.values);
    tables.codeTable = QString::fromUtf16(k.codes);
    // This call returns a whole plan, so the join, groups, options and filler have to be set after
    // it. The condition grid goes both into the plan and to the search itself.
    CaseSearchPlan plan = KindSearchPlan(k.kind, std::move(tables), &conditions);
    plan.join = k.join;
    // Built from the plan's own groups before it replaces them; the local vector stays alive
    // through RunCaseSearch.
    const std::vector<SearchConditionGroup> groups = DialogGroups(plan.groups, k.stationAfter, k.lastRow);
    plan.groups = groups;
    ApplyOptions(plan, in, k.circumstanceRow);
    plan.fillRow = k.fillRow;
    return RunCaseSearch(in.dbPath, conditions, result, plan);
}

} // namespace

void JireiSelect_Layout_T01(GridModel &result, bool showMarks) {
    SelectLayout(result, kSelectTransaction, showMarks);
}

void JireiSelect_Layout_S05(GridModel &result, bool showMarks) {
    SelectLayout(result, kSelectRental, showMarks);
}

int Jirei_Kensaku_T01(GridModel &result, const SelectSearchInput &in) {
    return RunSelectSearch(kSelectTransaction, result, in);
}

int Jirei_Kensaku_S05(GridModel &result, const SelectSearchInput &in) {
    return RunSelectSearch(kSelectRental, result, in);
}

// The plain cells of a T01 result row; the filler computes the rest.
constexpr ListCellSource kTransactionCells[] = {
    FieldCell(6, u"事例番号"),
    ItemCell(7, 1, 4),
    FieldCell(8, u"評価員"),
    ItemCell(9, 1, 3),
    ItemCell(18, 1, 11),
    ItemCell(19, 1, 17),
    ItemCell(20, 1, 15),
    FieldCell(28, u"土地の種別"),
    FieldCell(29, u"類型"),
    FieldCell(30, u"現況地目"),
    FieldCell(31, u"区域区分"),
    FieldCell(32, u"主たる用途地域"),
    ItemCell(33, 2, 0),
    FieldCell(34, u"街路種類"),
    FieldCell(36, u"最寄り駅"),
    ItemCell(37, 2, 2),
    FieldCell(38, u"最寄りバス停"),
    ItemCell(39, 2, 4),
    FieldCell(40, u"所在地番カナ"),
    ItemCell(14, 1, 42),
    FieldCell(48, u"属性売主"),
    FieldCell(49, u"所有者前"),
    FieldCell(50, u"属性買主"),
    FieldCell(51, u"所有者後"),
    FieldCell(52, u"接面状況"),
    ItemCell(53, 3, 20),
    ItemCell(54, 3, 21),
    FieldCell(55, u"防火地域"),
    ItemCell(56, 3, 3),
    ItemCell(57, 3, 4),
    CodeCell(62, 1, 3),
};

// Cells that need a rule are set one by one, the others at the end through kTransactionCells. The
// two cover different columns, so a column that moves from one to the other has to be taken out of
// the first.
void Jirei_Data_Disp_T01(GridModel &result, CaseReader &c, int row) {
    CaseListRow w(result, c, row);
    // Columns 3 and 4, the management number's text and number, are set neither below nor by the
    // cell table; key gets the first of them.
    w.key(3);
    if (w.hasHeader())
        w.set(5, c.number(QStringLiteral("事例区分公開")) == 9 ? QStringLiteral("秘") : QString());
    const double pref = c.V0(1, 2), city = c.V0(1, 3);

    if (w.hasHeader())
        w.set(41, CStr(c.number(QStringLiteral("確定フラグ"))));
    WriteDegrees(w, c, 42, 3, 25);
    WriteDegrees(w, c, 43, 3, 24);
    WriteNames(w, row, 44, 45, pref, city);

    if (w.hasHeader())
        w.set(46, RTrimBlanks(c.text(QStringLiteral("住居表示"))));
    // Unlike the engine's list, 地番 is appended as stored.
    const QString location =
        Mst_PrintText(true, pref, city, c.text(QStringLiteral("所在地番")) + c.text(QStringLiteral("地番")));
    w.set(10, location);

    w.set(21, TransactionSurveyDateText(c));
    w.set(22, CaseContractDate(c, QStringLiteral("取引宅地")));

    // The columns go by position, not in ascending order: 推定価格, 取引価格 and 補正後価格 (11 to 13), the
    // corrections (23 to 27), then 相続税路線価格, 比準価格水準 and 価格比 (15 to 17). Column 14 is missing
    // because the cell table fills it.
    WriteTransactionPrices(w, c, {11, 12, 13, 23, 24, 25, 26, 27, 15, 16, 17});

    w.set(35, CStr(TransactionLandArea(c)));
    // Reads columns 44, 45, 46 and 10 of this row back from the grid, so it has to come after
    // WriteNames and both address cells.
    w.set(47, JireiSelect_GeoAddress(result, row));

    // Joins both parts of the management number into one text: "A" and 12 give "A－12".
    if (w.hasHeader())
        w.set(58, c.text(QStringLiteral("管理１")) + QStringLiteral("－") + CStr(c.number(QStringLiteral("管理２"))));
    // The sort tail starts at 59; its last column, 62, comes from the cell table with item 3 of
    // page 1, the number read as city above.
    WriteCaseSortKeys(result, row, 59, c, location);
    w.cells(kTransactionCells);
}

// The plain cells of a S05 result row; the filler computes the rest.
constexpr ListCellSource kRentalCells[] = {
    FieldCell(6, u"事例番号"),
    ItemCell(7, 1, 4),
    FieldCell(8, u"評価員"),
    ItemCell(9, 1, 3),
    FieldCell(11, u"住居表示"),
    FieldCell(12, u"ビルアパート名"),
    ItemCell(15, 3, 0),
    ItemCell(16, 3, 1),
    ItemCell(19, 3, 2),
    ItemCell(20, 3, 3),
    ItemCell(21, 3, 4),
    ItemCell(22, 3, 5),
    FieldCell(23, u"土地の種別"),
    FieldCell(24, u"構造"),
    ItemCell(25, 2, 8),
    ItemCell(26, 2, 2),
    ItemCell(27, 1, 10),
    FieldCell(29, u"方位"),
    FieldCell(30, u"間取り"),
    FieldCell(32, u"契約賃貸"),
    FieldCell(33, u"最寄り駅"),
    ItemCell(34, 2, 9),
    FieldCell(35, u"最寄りバス停"),
    ItemCell(36, 2, 10),
    FieldCell(38, u"所在地番カナ"),
    CodeCell(47, 1, 3),
};

void Jirei_Data_Disp_S05(GridModel &result, CaseReader &c, int row) {
    CaseListRow w(result, c, row);
    w.key(3);
    if (w.hasHeader()) {
        // 1 gets a mark of its own here, unlike in the 取引宅地 list; a number other than 1 and 9
        // empties the cell.
        const double shown = c.number(QStringLiteral("事例区分公開"));
        w.set(5, shown == 1 ? QStringLiteral("Ｑ") : shown == 9 ? QStringLiteral("秘") : QString());
    }
    const double pref = c.V0(1, 2), city = c.V0(1, 3);
    WriteDegrees(w, c, 39, 1, 31);
    WriteDegrees(w, c, 40, 1, 32);
    WriteNames(w, row, 41, 42, pref, city);
    const QString location = ListLocationText(c, false);
    w.set(10, location);
    w.set(13, CaseDateText(c, kRentalSurveyDate));
    w.set(14, CaseDateText(c, kRentalDate));
    // One set of corrections serves both rents: item 0 of page 3 gives column 17 and item 1 gives
    // column 18. Item 3, shown in column 20, takes no part in either.
    const double circumstance = c.V0(3, 2), time = c.V0(3, 4), standard = c.V0(3, 5);
    w.set(17, CStr(AdjustedPrice(c.V0(3, 0), circumstance, time, standard)));
    w.set(18, CStr(AdjustedPrice(c.V0(3, 1), circumstance, time, standard)));

    // Floors: a missing number leaves the text alone; a blank lower side reads 0階 before an upper one.
    const auto floor = [&](const char16_t *field, int n) {
        const QString text = c.text(QString::fromUtf16(field));
        const auto number = c.V(1, n);
        if (!number)
            return text;
        // A 0 without text counts as no floor at all, while a 0 with text is kept: "B" and 0 give
        // "B0階", "B" and 1 give "B1階".
        if (*number == 0 && Trim(text).isEmpty())
            return QString();
        return text + CStr(*number) + QStringLiteral("階");
    };
    // Lower "1階" and upper "3階" give "1階～3階", a blank lower side gives "0階～3階", and a lower side
    // alone stays "1階" without the wave.
    const QString lower = floor(u"階層1", 8), upper = floor(u"階層2", 9);
    if (Trim(lower).isEmpty() && Trim(upper).isEmpty())
        w.set(28, QString());
    else if (Trim(upper).isEmpty())
        w.set(28, lower);
    else
        w.set(28, (Trim(lower).isEmpty() ? QStringLiteral("0階") : lower) + QStringLiteral("～") + upper);

    if (w.hasHeader()) {
        const QString use = c.text(QStringLiteral("契約用途"));
        // The second field is a fallback for an empty text only; a use made of blanks counts as
        // filled and is shown.
        w.set(31, use.isEmpty() ? c.text(QStringLiteral("契約用途他")) : use);
    }
    w.set(37, CaseDateText(c, kRentalBuiltDate));
    // The sort tail starts at 44 in this list, where the other one has 県名.
    WriteCaseSortKeys(result, row, 44, c, location);
    w.cells(kRentalCells);
}

QString JireiSelect_TargetStation(const QString &lotNo, double lotNo1, double lotNo2) {
    // The caller gives only the lot numbers; municipality number and name come from titleInfo(),
    // and the key's shikuNo then picks the register file.
    const LotKey lot = LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName, lotNo, lotNo1, lotNo2);
    const QString path = RegisterDbPath(lot.shikuNo);
    // A missing register is no error here: no message appears and the caller goes on without a
    // station.
    if (!FileExists(path))
        return QString();
    Database db;
    QString station;
    try {
        if (DB_OpenReadOnly(db, path)) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, lot))
                station = StationNameOnly(Nz_Str(rs.Value(QStringLiteral("最寄駅"))));
            rs.Close();
        }
    } catch (const DbError &e) {
        ShowErrorBox(e);
        // An error can still come after the station was read, for example from Close; clearing it
        // keeps a failed read from restricting the search.
        station.clear();
    }
    DB_Close(db);
    return station;
}

QString StationNameOnly(const QString &text) {
    const QString line = QStringLiteral("線");
    // Only a text with exactly one 線 is split: "Ａ線Ｂ駅" gives "Ｂ". With none or several the text
    // comes back whole, so "Ｂ駅" keeps its 駅, and "Ａ線" alone gives an empty name.
    if (text.count(line) != 1)
        return text;
    QString name = Trim(text.mid(text.indexOf(line) + 1));
    if (name.endsWith(QStringLiteral("駅")))
        name.chop(1);
    return name;
}

QString JireiSelect_GeoAddress(const GridModel &result, int row) {
    // The numbers are those of the 取引宅地 list (県名, 市区町村名, 住居表示); in the 賃貸 list the same columns
    // belong to the sort tail, so its rows cannot be passed here.
    const QString area = result.GetText(44, row) + result.GetText(45, row);
    const QString address = result.GetText(46, row);
    if (!address.isEmpty())
        return area + address;
    // 所在地番 in column 10 is used only when 住居表示 is empty. With both empty the result is empty too,
    // even if the area is known, so a bare municipality is never given as an address.
    const QString location = result.GetText(10, row);
    return location.isEmpty() ? QString() : area + location;
}

} // namespace doza
