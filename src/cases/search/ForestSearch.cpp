// Search, list layout and row filler of the kind "取引林地".
#include "cases/calc/TransactionCalc.h"
#include "cases/search/CaseDates.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/CaseSearchKind.h"
#include "cases/search/KindSearches.h"
#include "cases/search/TransactionSearch.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

// 規模区分 has no column of its own; it is read to choose which item holds the area.
constexpr const char16_t *kSelected[] = {u"事例番号",     u"評価員",       u"所在地番",     u"最寄り駅",
                                         u"最寄りバス停", u"行政区域区分", u"行政用途地域", u"土地の種別",
                                         u"林地地域区分", u"規模区分"};

// The groups, the municipality rows and kRanges together use rows 2 to 20 of the condition grid,
// each once. A condition added to one table must not take a row of another.
constexpr SearchConditionGroup kGroups[] = {
    {4, u"評価員"},        {5, u"所在地番", TermForm::Contains},
    {12, u"土地の種別"},   {13, u"類型"},
    {14, u"林地地域区分"}, {15, u"行政区域区分"},
    {16, u"行政用途地域"}, {19, u"最寄り駅"},
    {20, u"最寄りバス停"},
};

constexpr int kMunicipalityRows[] = {2, 3};

enum Special { SurveyDate = 1, ContractDate, Area };

// The two date rows carry `true` and yield texts, while the Area row carries `false` and yields a
// number; the flag has to agree with what Jirei_Search_T02_Value returns. Rows 8 and 9 test items
// (1, 12) and (1, 13), which no column of the list shows.
constexpr RangeRow kRanges[] = {
    {6, 0, 0, true, SurveyDate},
    {7, 0, 0, true, ContractDate},
    {8, 1, 12},
    {9, 1, 13},
    {10, 4, 6},
    {11, 4, 2},
    {17, 2, 0},
    {18, 0, 0, false, Area},
};

// The shared groups in front take 16 columns, eight in kListLeading, five in kListTradePrices and
// three in kListTimeCorrections, so 標準化補正 is column 17 and 地籍 is column 24. kListNearest and
// kListSortTail follow from 25 and 29.
constexpr auto kColumns = ListColumns(kListLeading, kListTradePrices, kListTimeCorrections,
                                      std::to_array<ListColumn>({
                                          PercentColumn(u"標準化補正"),
                                          kListLandType,
                                          {u"類型", ListCell::Text, 8, 12},
                                          {u"林地の地域区分", ListCell::Text, 8, 16},
                                          kListAreaClass,
                                          kListZone,
                                          kListRoadWidth,
                                          {u"地籍", ListCell::Number, 6, 0, "99999999.99", "-99999999.99", 2, true},
                                      }),
                                      kListNearest, kListSortTail);
// 16 shared columns, eight of this kind and eight at the end. A shared group that grows shifts the
// later cells here, and this check stops the build.
static_assert(std::size(kColumns) == 32);

// The area of the case by its 規模区分 (1, 2, 3: V(1,8), V(1,9), V(1,10)); 0 otherwise.
double ForestArea(CaseReader &c) {
    // Used both for the range test of row 18 and for column 24, so the list shows the area that
    // was tested. With 規模区分 2 the area is item (1, 9), even if (1, 8) and (1, 10) hold values as
    // well.
    const double kibo = c.number(QStringLiteral("規模区分"));
    return kibo == 1 ? c.V0(1, 8) : kibo == 2 ? c.V0(1, 9) : kibo == 3 ? c.V0(1, 10) : 0;
}

// Jirei_Search_T02's computed rows: the survey and contract dates as texts and the area.
QVariant Jirei_Search_T02_Value(CaseReader &c, const RangeRow &r) {
    // `default` stands for Area. A new Special needs its own case, or its row would be compared
    // with the area.
    switch (r.special) {
    case SurveyDate:
        return TransactionSurveyDateKey(c);
    case ContractDate:
        return CaseContractDate(c, QStringLiteral("取引林地"));
    default:
        return ForestArea(c);
    }
}

// Columns 8, 12, 13, 24 and 29 to 31 are left to the computed cells. The item numbers do not
// follow the column order: column 9 shows item (4, 6), columns 10 and 11 show (4, 0) and (4, 1),
// and (4, 2) comes only in column 14.
constexpr ListCellSource kCells[] = {
    ItemCell(9, 4, 6),
    ItemCell(10, 4, 0),
    ItemCell(11, 4, 1),
    ItemCell(14, 4, 2),
    ItemCell(15, 4, 3),
    ItemCell(16, 4, 4),
    ItemCell(17, 4, 5),
    FieldCell(18, u"土地の種別"),
    FieldCell(19, u"類型"),
    FieldCell(20, u"林地地域区分"),
    FieldCell(21, u"行政区域区分"),
    FieldCell(22, u"行政用途地域"),
    ItemCell(23, 2, 0),
    FieldCell(25, u"最寄り駅"),
    ItemCell(26, 2, 1),
    FieldCell(27, u"最寄りバス停"),
    ItemCell(28, 2, 3),
    CodeCell(32, 1, 3),
};

// Jirei_FillRow_T02's computed cells: the location, the dates, the area and the sort keys. The search joins the
// header to the values, so a case may come without its header row: the cells read from it are then passed over.
void Jirei_FillRow_T02_Computed(CaseListRow &r, CaseReader &c, GridModel &list, int row) {
    // Built before the header test because both the cell and the sort keys below use it.
    const QString location = ListLocationText(c, true);
    if (r.hasHeader())
        r.set(8, location);
    r.set(12, TransactionSurveyDateText(c));
    // Column 13 is the readable form of the contract date; the range test of row 7 uses the text
    // from CaseContractDate instead. A change to how the date is stored concerns both.
    r.set(13, CaseDateText(c, {u"取引和暦", 12, 17, 18, 19}));
    r.set(24, CStr(ForestArea(c)));
    // WriteCaseSortKeys writes to the list directly and not through `r`, so the header test has to
    // be made here.
    if (r.hasHeader())
        WriteCaseSortKeys(list, row, 29, c, location);
}

} // namespace

// With `findText` set, the management-number text of the find dialog narrows this search in
// addition to the condition grid. The join starts from the values, which is why the computed cells
// test for a header row.
constexpr CaseSearchKind kSearchKindT02{.kind = &kCaseKindT02,
                                        .selectedFields = kSelected,
                                        .groups = kGroups,
                                        .municipalityRows = kMunicipalityRows,
                                        .ranges = kRanges,
                                        .computed = Jirei_Search_T02_Value,
                                        .join = SearchJoin::ValuesLeftHeader,
                                        .findText = true,
                                        .columns = kColumns,
                                        .fillRow = Jirei_FillRow_T02,
                                        .cells = kCells,
                                        .computedCells = Jirei_FillRow_T02_Computed};

void Jirei_Search_T02(const GridModel &conditions, GridModel &list) {
    RunKindSearch(kSearchKindT02, conditions, list);
}

void Jirei_Layout_T02(GridModel &grid) {
    LayoutKindList(kSearchKindT02, grid);
}

void Jirei_FillRow_T02(GridModel &list, CaseReader &c, int row) {
    FillKindRow(kSearchKindT02, list, c, row);
}

} // namespace doza
