// Search, list layout and row filler of the kind "取引宅地".
#include "cases/search/TransactionSearch.h"

#include "cases/TransactionCard.h"
#include "cases/calc/TransactionCalc.h"
#include "cases/search/CaseDates.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/CaseSearchKind.h"
#include "cases/search/KindSearches.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

constexpr const char16_t *kSelected[] = {u"事例番号", u"評価員",         u"所在地番",    u"最寄り駅", u"最寄りバス停",
                                         u"区域区分", u"主たる用途地域", u"土地の種別",  u"現況地目", u"規模区分",
                                         u"属性売主", u"属性買主",       u"事例区分公開"};

// The leading number is the row of the condition grid. The rows are not in ascending order, but no
// row number occurs twice across kGroups, kMunicipalityRows and kRanges; keep it so when adding
// one.
constexpr SearchConditionGroup kGroups[] = {
    {4, u"評価員"},
    {5, u"所在地番", TermForm::Contains},
    {9, u"土地の種別"},
    {36, u"街路方位", TermForm::Equals},
    {38, u"街路種類", TermForm::BeginsWith},
    {10, u"類型"},
    {11, u"現況地目"},
    {45, u"区域区分"},
    {46, u"主たる用途地域"},
    {40, u"最寄り駅"},
    {43, u"最寄りバス停"},
    {13, u"配分法の適用区分"},
    {14, u"属性売主", TermForm::EitherBegins, u"属性買主"},
    {7, u"事例区分公開", TermForm::PublicFlag},
    {51, u"接面状況"},
    {15, u"属性売主", TermForm::SelectorBegins},
    {16, u"属性買主", TermForm::SelectorBegins},
    {49, u"防火地域"},
};

constexpr int kMunicipalityRows[] = {2, 3};

// Tags for the computed rows 6, 8 and 12 of kRanges. Jirei_Search_T01_Value handles LandArea in
// its default branch, so a new tag without a case of its own there would be compared as a land
// area.
enum Special { SurveyDate = 1, ContractDate, LandArea };

// A tagged row carries 0, 0 because its value is computed; the others name a page and an item, as
// row 47 does with page 3, item 20, which the list shows in column 38.
constexpr RangeRow kRanges[] = {
    {6, 0, 0, true, SurveyDate},
    {8, 0, 0, true, ContractDate},
    {12, 0, 0, false, LandArea},
    {18, 1, 12},
    {19, 1, 13},
    {20, 4, 7},
    {21, 5, 6},
    {22, 1, 11},
    {23, 1, 17},
    {25, 4, 2},
    {26, 4, 5},
    {27, 4, 6},
    {28, 5, 5},
    {29, 4, 17},
    {30, 4, 21},
    {31, 4, 22},
    {32, 5, 17},
    {33, 5, 21},
    {34, 5, 22},
    {37, 2, 0},
    {41, 2, 3},
    {42, 2, 2},
    {47, 3, 20},
    {48, 3, 21},
    {52, 3, 3},
    {53, 3, 4},
};

// A column's number is its position in this joined list, and the fillers below rely on it: 地籍 is
// column 25, and the twelve entries before the sort tail are columns 30 to 41.
constexpr auto kColumns = ListColumns(kListLeading, kListTradePrices, kListTimeCorrections,
                                      std::to_array<ListColumn>({
                                          PercentColumn(u"建付減価"),
                                          PercentColumn(u"標準化補正"),
                                      }),
                                      kListTransactionLand,
                                      std::to_array<ListColumn>({
                                          {u"地籍", ListCell::Number, 6, 0, "99999999.99", "-99999999.99", 2, true},
                                      }),
                                      kListNearest,
                                      std::to_array<ListColumn>({
                                          PriceColumn(u"相続税路線価格"),
                                          PriceColumn(u"比準価格水準"),
                                          RateColumn(u"価格比"),
                                          {u"所在地番カタカナ", ListCell::Text, 20, 60},
                                          {u"売主区分", ListCell::Text, 10, 10},
                                          {u"売主名", ListCell::Text, 20, 40},
                                          {u"買主区分", ListCell::Text, 10, 10},
                                          {u"買主名", ListCell::Text, 20, 40},
                                          {u"指定容積率", ListCell::Number, 8, 0, "9999", "-9999", 0, true},
                                          {u"基準容積率", ListCell::Number, 8, 0, "9999", "-9999", 0, true},
                                          {u"間口", ListCell::Number, 6, 0, "999.9", "-999.9", 2},
                                          {u"奥行", ListCell::Number, 6, 0, "999.9", "-999.9", 2},
                                      }),
                                      kListSortTail);
// Stops the build when this list or one of the shared blocks gains or loses a column, since the
// fillers address columns by fixed numbers up to 45. It does not notice two columns changing
// places.
static_assert(std::size(kColumns) == 45);

} // namespace

// Used for both the range test of row 12 and list column 25. With 規模区分 1, V(1,8) = 250 and V(1,10)
// = 30 the result is 220; with a 規模区分 other than 1 or 2 it is 0 - 30 = -30.
double TransactionLandArea(CaseReader &c) {
    const double kibo = c.number(QStringLiteral("規模区分"));
    const double a = kibo == 1 ? c.V0(1, 8) : kibo == 2 ? c.V0(1, 9) : 0;
    return a - c.V0(1, 10);
}

// Reads the same kSurveyDate items as the listed text, but keeps a comparable form for an
// incomplete date, where the listed text is empty.
QString TransactionSurveyDateKey(CaseReader &c) {
    return CaseDateKey(c, kSurveyDate);
}

QString TransactionSurveyDateText(CaseReader &c) {
    return CaseDateText(c, kSurveyDate);
}

namespace {

// Jirei_Search_T01's computed rows: the survey and contract dates as texts and the land area.
QVariant Jirei_Search_T01_Value(CaseReader &c, const RangeRow &r) {
    switch (r.special) {
    case SurveyDate:
        return TransactionSurveyDateKey(c);
    // The search compares the same text that column 13 shows, unlike the survey date, which has a
    // separate key.
    case ContractDate:
        return CaseContractDate(c, QStringLiteral("取引宅地"));
    default:
        return TransactionLandArea(c);
    }
}

// The first number is the list column. Columns 25 and 30 to 32 are left out because
// Jirei_FillRow_T01_Computed writes them.
constexpr ListCellSource kCells[] = {
    FieldCell(19, u"土地の種別"),
    FieldCell(20, u"類型"),
    FieldCell(21, u"現況地目"),
    FieldCell(22, u"区域区分"),
    FieldCell(23, u"主たる用途地域"),
    ItemCell(24, 2, 0),
    FieldCell(26, u"最寄り駅"),
    ItemCell(27, 2, 2),
    FieldCell(28, u"最寄りバス停"),
    ItemCell(29, 2, 4),
    FieldCell(33, u"所在地番カナ"),
    FieldCell(34, u"属性売主"),
    FieldCell(35, u"所有者前"),
    FieldCell(36, u"属性買主"),
    FieldCell(37, u"所有者後"),
    ItemCell(38, 3, 20),
    ItemCell(39, 3, 21),
    ItemCell(40, 3, 3),
    ItemCell(41, 3, 4),
    CodeCell(45, 1, 3),
};

// Jirei_FillRow_T01's computed cells: the location, the dates, the prices of the correction page, the land area
// and the sort keys.
void Jirei_FillRow_T01_Computed(CaseListRow &r, CaseReader &c, GridModel &list, int row) {
    // Built once and used twice, for column 8 and for the sort keys, so the list sorts by the
    // location it shows.
    const QString location = ListLocationText(c, true);
    r.set(8, location);
    r.set(12, TransactionSurveyDateText(c));
    r.set(13, CaseContractDate(c, QStringLiteral("取引宅地")));
    // The numbers fill TransactionPriceCols in member order: estimated 9, price 10, corrected 11,
    // the corrections 14 to 18, then road price, level and ratio 30 to 32. Reordering the struct's
    // members would silently move values to other columns.
    if (r.hasHeader())
        WriteTransactionPrices(r, c, {9, 10, 11, 14, 15, 16, 17, 18, 30, 31, 32});
    r.set(25, CStr(TransactionLandArea(c)));
    WriteCaseSortKeys(list, row, 42, c, location);
}

} // namespace

// The one description that search, layout and row filling share, so a change here reaches all
// three entry points at the end. Its filler Jirei_FillRow_T01 in turn hands this record to
// FillKindRow.
constexpr CaseSearchKind kSearchKindT01{.kind = &kCaseKindT01,
                                        .selectedFields = kSelected,
                                        .groups = kGroups,
                                        .municipalityRows = kMunicipalityRows,
                                        .ranges = kRanges,
                                        .computed = Jirei_Search_T01_Value,
                                        .columns = kColumns,
                                        .fillRow = Jirei_FillRow_T01,
                                        .cells = kCells,
                                        .computedCells = Jirei_FillRow_T01_Computed};

CaseSearchPlan TransactionSearchPlan(const QString &header, const QString &values, const QString &codes) {
    CaseSearchPlan plan;
    plan.headerTable = header;
    plan.valueTable = values;
    plan.codeTable = codes;
    return KindSearchPlan(kSearchKindT01, std::move(plan));
}

// Pages 4 and 5 agree on items 0 to 4, 17, 21 and 22. Page 4 has the built-on correction at item
// 5, so its standardization is item 6 and its estimated price item 7; on page 5 these are items 5
// and 6.
void WriteTransactionPrices(CaseListRow &row, CaseReader &c, const TransactionPriceCols &cols) {
    const bool prospective = IsProspectiveLandType(c.text(QStringLiteral("土地の種別")));
    const int p = prospective ? 5 : 4;
    row.item(cols.estimated, p, prospective ? 6 : 7);
    row.item(cols.price, p, 0);
    row.item(cols.corrected, p, 1);
    row.item(cols.circumstance, p, 2);
    row.item(cols.monthlyRate, p, 3);
    row.item(cols.timeRate, p, 4);
    // Item 5 of page 5 is the standardization, so reading it here would show that value as the
    // built-on correction.
    if (prospective)
        row.set(cols.builtOn, QString());
    else
        row.item(cols.builtOn, 4, 5);
    row.item(cols.standardization, p, prospective ? 5 : 6);
    row.item(cols.roadPrice, p, 17);
    row.item(cols.level, p, 21);
    row.item(cols.ratio, p, 22);
}

void Jirei_Search_T01(const GridModel &conditions, GridModel &list) {
    RunKindSearch(kSearchKindT01, conditions, list);
}

void Jirei_Layout_T01(GridModel &grid) {
    LayoutKindList(kSearchKindT01, grid);
}

void Jirei_FillRow_T01(GridModel &list, CaseReader &c, int row) {
    FillKindRow(kSearchKindT01, list, c, row);
}

} // namespace doza
