// Search, list layout and row filler of the kind "造成".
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

// The names cover the fields that the FieldCell entries of kCells show. 事例区分公開 is tested by row 8
// of kGroups but shown in no column, and it is not listed here.
constexpr const char16_t *kSelected[] = {u"事例番号",     u"評価員",   u"所在地番",       u"団体名",    u"最寄り駅",
                                         u"最寄りバス停", u"区域区分", u"主たる用途地域", u"土地の種別"};

// The first number is the row of the condition grid. kGroups, kMunicipalityRows and kRanges share
// one grid and claim separate rows: 2 to 12, 14 to 18, 20, 22, 23 and 25 to 27. A new condition
// needs a row that none of the three tables uses.
constexpr SearchConditionGroup kGroups[] = {
    {4, u"評価員"},
    {5, u"所在地番", TermForm::Contains},
    {6, u"団体名", TermForm::Contains},
    {9, u"土地の種別"},
    {25, u"区域区分"},
    {26, u"主たる用途地域"},
    {22, u"最寄り駅"},
    {23, u"最寄りバス停"},
    {8, u"事例区分公開", TermForm::PublicFlag},
    {27, u"防火地域", TermForm::BeginsWith},
};

constexpr int kMunicipalityRows[] = {2, 3};

enum Special { SurveyDate = 1 };

// A plain row gives the grid row, then the page and item it tests, and kCells shows the same
// items: row 14 tests (5, 0), which is column 11, and row 10 tests (1, 8), which is column 20. Row
// 7 has no item of its own; its value comes from Jirei_Search_Z01_Value.
constexpr RangeRow kRanges[] = {
    {7, 0, 0, true, SurveyDate},
    {10, 1, 8},
    {11, 1, 9},
    {12, 1, 12},
    {14, 5, 0},
    {15, 5, 4},
    {16, 5, 9},
    {17, 5, 14},
    {18, 5, 16},
    {20, 2, 0},
};

// The order here fixes the column numbers, counted from 1, that kCells and
// Jirei_FillRow_Z01_Computed use: 所在及び地番 is 8, 団体名 is 9 and 素地の取得価格 is 11. Inserting a column
// moves each number after it in both places.
constexpr auto kColumns = ListColumns(
    std::to_array<ListColumn>({
        kListMark,
        kListKanri,
        kListNumber,
        {u"事　例", ListCell::Text, 14, 20},
        kListNumber,
        kListAppraiser,
        kListCity,
        {u"所在及び地番", ListCell::Text, 16, 60},
        {u"団体名", ListCell::Text, 10, 60},
        kListSurveyDate,
        {u"素地の取得価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
        {u"素地の補修正価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
        {u"造成後の補修正価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
        {u"付帯費用後の補修正価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
        {u"有効宅地化率で除した価格(円/㎡)", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
        kListLandType,
        kListAreaClass,
        kListZone,
        kListRoadWidth,
        {u"造成全面積", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
        {u"分譲可能面積", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
        {u"区画数", ListCell::Number, 4, 0, "99999999", "-99999999", 0, true},
        {u"１画地平均面積", ListCell::Number, 10, 0, "999999999999", "-999999999999", 0, true},
    }),
    kListNearest, kListSortTail);
// The 23 columns above and the eight of kListNearest and kListSortTail. If a shared group changes
// size this stops the build, before cells land in the wrong columns.
static_assert(std::size(kColumns) == 31);

// Jirei_Search_Z01's computed row: the survey date as a text.
QVariant Jirei_Search_Z01_Value(CaseReader &c, const RangeRow &) {
    // The range row is ignored because row 7 is the only computed one; a second special row would
    // get the survey date too unless it were told apart here.
    return TransactionSurveyDateKey(c);
}

// The first argument is the list column. Columns 8, 10 and 28 to 30 are missing because the
// computed cells write them.
constexpr ListCellSource kCells[] = {
    FieldCell(9, u"団体名"),
    ItemCell(11, 5, 0),
    ItemCell(12, 5, 4),
    ItemCell(13, 5, 9),
    ItemCell(14, 5, 14),
    ItemCell(15, 5, 16),
    FieldCell(16, u"土地の種別"),
    FieldCell(17, u"区域区分"),
    FieldCell(18, u"主たる用途地域"),
    ItemCell(19, 2, 0),
    ItemCell(20, 1, 8),
    ItemCell(21, 1, 9),
    ItemCell(22, 1, 10),
    ItemCell(23, 1, 12),
    FieldCell(24, u"最寄り駅"),
    ItemCell(25, 2, 1),
    FieldCell(26, u"最寄りバス停"),
    ItemCell(27, 2, 3),
    CodeCell(31, 1, 3),
};

// Jirei_FillRow_Z01's computed cells: the location, the survey date and the sort keys. Callers hand only keys of
// 造成１; without the header row nothing is written, not a row of stray items.
void Jirei_FillRow_Z01_Computed(CaseListRow &r, CaseReader &c, GridModel &list, int row) {
    // Kept in a variable because the sort keys are built from the same text that column 8 shows.
    const QString location = ListLocationText(c, false);
    r.set(8, location);
    r.set(10, TransactionSurveyDateText(c));
    // The keys go straight into the list from column 28 on, not through `r`, so `row` has to be
    // the row that `r` stands for.
    WriteCaseSortKeys(list, row, 28, c, location);
}

} // namespace

// The kind names Jirei_FillRow_Z01 as its filler, and that function hands this same object to
// FillKindRow. The declaration in KindSearches.h makes the name usable before its definition
// below.
constexpr CaseSearchKind kSearchKindZ01{.kind = &kCaseKindZ01,
                                        .selectedFields = kSelected,
                                        .groups = kGroups,
                                        .municipalityRows = kMunicipalityRows,
                                        .ranges = kRanges,
                                        .computed = Jirei_Search_Z01_Value,
                                        .columns = kColumns,
                                        .fillRow = Jirei_FillRow_Z01,
                                        .cells = kCells,
                                        .computedCells = Jirei_FillRow_Z01_Computed,
                                        .headerRequired = true};

CaseSearchPlan DevelopmentSearchPlan(CaseSearchPlan plan) {
    // No condition grid is passed along, as this kind has no conditionTests that would read one.
    return KindSearchPlan(kSearchKindZ01, std::move(plan));
}

void Jirei_Search_Z01(const GridModel &conditions, GridModel &list) {
    RunKindSearch(kSearchKindZ01, conditions, list);
}

void Jirei_Layout_Z01(GridModel &grid) {
    LayoutKindList(kSearchKindZ01, grid);
}

void Jirei_FillRow_Z01(GridModel &list, CaseReader &c, int row) {
    FillKindRow(kSearchKindZ01, list, c, row);
}

} // namespace doza
