// Search, list layout and row filler of the kind "間接法".
#include "cases/search/CaseDates.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/CaseSearchKind.h"
#include "cases/search/KindSearches.h"
#include "grid/GridModel.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

constexpr const char16_t *kSelected[] = {u"事例番号", u"評価員",         u"所在地番",   u"最寄り駅", u"最寄りバス停",
                                         u"区域区分", u"主たる用途地域", u"土地の種別", u"構造"};

// Rows 2 to 17 of the condition grid are all in use, each by one of kGroups, kMunicipalityRows and
// kRanges, so a further condition needs a new row after them.
constexpr SearchConditionGroup kGroups[] = {
    {4, u"評価員"},      {5, u"所在地番", TermForm::Contains},
    {10, u"土地の種別"}, {11, u"構造"},
    {12, u"区域区分"},   {13, u"主たる用途地域"},
    {16, u"最寄り駅"},   {17, u"最寄りバス停"},
};

constexpr int kMunicipalityRows[] = {2, 3};

// The construction date has no day: "yyyy/mm".
constexpr CaseDateItems kBuildDate{u"建築和暦", 11, 8, 9};

// Numbered from 1; the plain rows of kRanges name no special value.
enum Special { SurveyDate = 1, BuildDate };

// Rows 6 and 7 are computed from dates and carry no item. The others test items that the list
// shows: row 8 is column 11, row 9 is column 15 (the first time correction), row 14 is column 23
// and row 15 is column 24.
constexpr RangeRow kRanges[] = {
    {6, 0, 0, true, SurveyDate}, {7, 0, 0, true, BuildDate}, {8, 7, 10}, {9, 8, 3}, {14, 2, 0}, {15, 1, 11},
};

// kListLeading takes columns 1 to 8 and the first block 9 to 14. The time corrections take 15 to
// 17, the second block 18 to 24, kListNearest 25 to 28 and the sort tail 29 to 32. kCells and the
// computed cells rely on these positions.
constexpr auto kColumns =
    ListColumns(kListLeading,
                std::to_array<ListColumn>({
                    kListSurveyDate,
                    {u"建築時期", ListCell::Text, 7, 10, nullptr, nullptr, 0, false, true},
                    {u"収益価格(円/㎡)", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
                    {u"土地に帰属する純収益", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
                    {u"α", ListCell::Number, 5, 0, "9999.9999", "-9999.9999", 4, true},
                    {u"未収入期間修正後の純収益", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
                }),
                kListTimeCorrections,
                std::to_array<ListColumn>({
                    PercentColumn(u"標準化補正"),
                    kListLandType,
                    {u"構造", ListCell::Text, 8, 12},
                    kListAreaClass,
                    kListZone,
                    kListRoadWidth,
                    {u"延床面積", ListCell::Number, 10, 0, "99999999.99", "-99999999.99", 2, true},
                }),
                kListNearest, kListSortTail);
// 8 + 6 + 3 + 7 + 4 + 4 columns. The check catches a changed count but not two columns swapped, so
// a reordering needs kCells adjusted by hand.
static_assert(std::size(kColumns) == 32);

// Jirei_Search_S02's computed rows: the survey and construction dates as texts.
QVariant Jirei_Search_S02_Value(CaseReader &c, const RangeRow &r) {
    // Any special other than SurveyDate is taken as the construction date, so a third computed row
    // needs its own branch. The date descriptions are the ones the row filler uses, so the tested
    // and the shown date come from the same fields.
    return CaseDateKey(c, r.special == SurveyDate ? kSurveyDate : kBuildDate);
}

// Columns 26 and 28, beside the station and the bus stop, read items (2, 2) and (2, 4). The forest
// and development lists read (2, 1) and (2, 3) there, so these entries cannot be copied from one
// kind to another.
constexpr ListCellSource kCells[] = {
    ItemCell(11, 7, 10),
    ItemCell(12, 8, 0),
    ItemCell(13, 8, 1),
    ItemCell(14, 8, 2),
    ItemCell(15, 8, 3),
    ItemCell(16, 8, 4),
    ItemCell(17, 8, 5),
    ItemCell(18, 8, 6),
    FieldCell(19, u"土地の種別"),
    FieldCell(20, u"構造"),
    FieldCell(21, u"区域区分"),
    FieldCell(22, u"主たる用途地域"),
    ItemCell(23, 2, 0),
    ItemCell(24, 1, 11),
    FieldCell(25, u"最寄り駅"),
    ItemCell(26, 2, 2),
    FieldCell(27, u"最寄りバス停"),
    ItemCell(28, 2, 4),
    CodeCell(32, 1, 3),
};

// Jirei_FillRow_S02's computed cells: the location, the dates and the sort keys. Without its header row a case
// shows its values only: the header cells, dates and sort keys stay empty.
void Jirei_FillRow_S02_Computed(CaseListRow &r, CaseReader &c, GridModel &list, int row) {
    // Made from items (1, 2) and (1, 3) and the header's 所在地番. It serves twice: as the text of
    // column 8 and as a part of the sort keys.
    const QString location = Mst_PrintText(true, c.V0(1, 2), c.V0(1, 3), c.text(QStringLiteral("所在地番")));
    // All four writes depend on the header row, so one test covers them. The value cells of kCells
    // are not affected by it.
    if (r.hasHeader()) {
        r.set(8, location);
        r.set(9, CaseDateText(c, kSurveyDate));
        r.set(10, CaseDateText(c, kBuildDate));
        // The keys start at column 29, the first of the sort tail. Column 32, the last one, is
        // filled by the CodeCell of kCells.
        WriteCaseSortKeys(list, row, 29, c, location);
    }
}

} // namespace

// A value row whose case lost its header row is still found when no header field is asked for.
constexpr CaseSearchKind kSearchKindS02{.kind = &kCaseKindS02,
                                        .selectedFields = kSelected,
                                        .groups = kGroups,
                                        .municipalityRows = kMunicipalityRows,
                                        .ranges = kRanges,
                                        .computed = Jirei_Search_S02_Value,
                                        .join = SearchJoin::ValuesLeftHeader,
                                        .findText = true,
                                        .columns = kColumns,
                                        .fillRow = Jirei_FillRow_S02,
                                        .cells = kCells,
                                        .computedCells = Jirei_FillRow_S02_Computed};

void Jirei_Search_S02(const GridModel &conditions, GridModel &list) {
    // The kind carries all that differs from the other searches, so changed conditions or columns
    // belong in the tables above and not here.
    RunKindSearch(kSearchKindS02, conditions, list);
}

void Jirei_Layout_S02(GridModel &grid) {
    LayoutKindList(kSearchKindS02, grid);
}

void Jirei_FillRow_S02(GridModel &list, CaseReader &c, int row) {
    // Also the `fillRow` of the kind, so a row written by the search and one written by a direct
    // call come out the same.
    FillKindRow(kSearchKindS02, list, c, row);
}

} // namespace doza
