// Search, list layout and row filler of the kind "賃貸".
#include "cases/search/RentalSearch.h"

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

constexpr const char16_t *kSelected[] = {
    u"事例番号", u"評価員",     u"所在地番", u"ビルアパート名", u"土地の種別",   u"構造",  u"方位",  u"間取り",
    u"契約用途", u"契約用途他", u"契約賃貸", u"最寄り駅",       u"最寄りバス停", u"階層1", u"階層2",
};

// Code 0 is a real choice here, 協会公開, so 0 must not be read as "nothing chosen" for this field.
constexpr ChoiceCode kPublicWords[] = {{u"協会公開", 0}, {u"ネット公開", 1}, {u"非公開", 9}};

// With kMunicipalityRows, kRanges and kFloorRows the groups take rows 2 to 28 of the condition
// grid except 9 and 23, each row once. Row 21 looks in two fields: a use counts when it is found
// in 契約用途 or in 契約用途他.
constexpr SearchConditionGroup kGroups[] = {
    {4, u"評価員"},
    {5, u"所在地番", TermForm::Contains},
    {6, u"ビルアパート名", TermForm::Contains},
    {17, u"土地の種別"},
    {24, u"構造"},
    {19, u"方位"},
    {20, u"間取り"},
    {21, u"契約用途", TermForm::MatchesOrContains, u"契約用途他"},
    {22, u"契約賃貸"},
    {25, u"最寄り駅"},
    {26, u"最寄りバス停"},
    {8, u"事例区分公開", TermForm::Choice, nullptr, kPublicWords},
};

constexpr int kMunicipalityRows[] = {2, 3};

enum Special { SurveyDate = 1, RentalDate, BuiltDate };

// The three rows with a special value are dates and compare as texts. The plain ones test shown
// items: rows 14, 15 and 16 are columns 12, 13 and 14, row 18 is column 22 and row 28 is column
// 20.
constexpr RangeRow kRanges[] = {
    {7, 0, 0, true, SurveyDate},
    {13, 0, 0, true, RentalDate},
    {14, 3, 0},
    {15, 3, 1},
    {16, 3, 2},
    {18, 1, 10},
    {27, 0, 0, true, BuiltDate},
    {28, 2, 8},
};

// Floor rows: lower floor in columns 2 and 3, upper floor in 5 and 6.
constexpr int kFloorRows[] = {10, 11, 12};

// After kListLeading (1 to 8) come the five columns 9 to 13, the time corrections 14 to 16 and
// 標準化補正 at 17. kListRentalBuilding and kListRentalTerms together cover 18 to 26, so kListNearest
// starts at 27 and the sort tail at 31.
constexpr auto kColumns = ListColumns(kListLeading,
                                      std::to_array<ListColumn>({
                                          {u"ﾋﾞﾙ・ｱﾊﾟｰﾄ名", ListCell::Text, 16, 60},
                                          kListSurveyDate,
                                          DateColumn(u"賃貸時点", 8),
                                          PriceColumn(u"実質賃料(円/㎡)"),
                                          PriceColumn(u"支払賃料(円/㎡)"),
                                      }),
                                      kListTimeCorrections,
                                      std::to_array<ListColumn>({
                                          PercentColumn(u"標準化補正"),
                                      }),
                                      kListRentalBuilding, kListRentalTerms, kListNearest, kListSortTail);
// More than half of the columns come from shared groups; this notices when one of them changes
// size, before the numbers used below go wrong.
static_assert(std::size(kColumns) == 34);

// One floor row in use, each side already joined by RentalFloorText. An empty side is still
// compared: it matches only a case whose own floor text on that side is empty.
struct WantedFloors {
    QString lower, upper;
};

} // namespace

QString RentalFloorText(const QString &text, double number) {
    // Both the conditions and the cases go through here, so equal floors give equal texts. "B"
    // with 2 gives "B2", "B" with 0 stays "B", and no text with 0 gives an empty text, which the
    // floor test takes as not filled in.
    return number == 0 ? text : text + VbFormat(number, QStringLiteral("0"));
}

namespace {

// Jirei_Search_S05's computed rows: the survey, rental and construction dates as texts.
QVariant Jirei_Search_S05_Value(CaseReader &c, const RangeRow &r) {
    // `default` stands for BuiltDate, so a further Special needs a case of its own.
    switch (r.special) {
    case SurveyDate:
        return CaseDateKey(c, kRentalSurveyDate);
    case RentalDate:
        return CaseDateKey(c, kRentalDate);
    default:
        // Makes the key as long as a full date. 2005/04 becomes 2005/04/00, which in text order
        // comes after 2005/03/31 and before 2005/04/01.
        return CaseDateKey(c, kRentalBuiltDate) + QStringLiteral("/00"); // the day part is always 00
    }
}

// Jirei_Search_S05's floor test: the floor rows in use, read once; a case passes when none is in use or one
// names both its floors.
void Jirei_Search_S05_Floors(CaseSearchPlan &plan, const GridModel &conditions) {
    QList<WantedFloors> floors;
    for (const int r : kFloorRows) {
        // A condition grid with fewer rows counts as having no floor conditions there, and no cell
        // outside it is read.
        if (r > conditions.MaxRows())
            continue;
        // Reads a text column and the number column to its right, so side(2) covers columns 2 and
        // 3 and side(5) covers 5 and 6.
        const auto side = [&](int textCol) {
            return RentalFloorText(Trim(conditions.GetText(textCol, r)),
                                   LeadingNumber(conditions.GetText(textCol + 1, r)));
        };
        WantedFloors w{side(2), side(5)};
        // One filled side is enough to put the row in use; only a row blank on both sides is
        // dropped.
        if (!w.lower.isEmpty() || !w.upper.isEmpty())
            floors << w;
    }
    // Without a floor row in use `accept` stays as it was. An empty list in the test below would
    // turn down every case.
    if (!floors.isEmpty()) {
        // The list is captured by value, since the test runs for each case after this function has
        // ended and the condition grid is not read again.
        plan.accept = [floors](CaseReader &c) {
            const QString lower = RentalFloorText(c.text(QStringLiteral("階層1")), c.V0(1, 8));
            const QString upper = RentalFloorText(c.text(QStringLiteral("階層2")), c.V0(1, 9));
            for (const WantedFloors &w : floors) {
                // The rows are alternatives, while both floors within a row must agree. With rows
                // 1 to 2 and 3 to 3, a case from 1 to 3 fails: its lower floor matches the first
                // row and its upper floor the second, but neither row matches both.
                if (w.lower == lower && w.upper == upper)
                    return true;
            }
            return false;
        };
    }
}

// Columns 8, 10, 11, 25 and 31 to 33 are left to the computed cells. The items beside station and
// bus stop are (2, 9) and (2, 10) in this kind, unlike those of the other lists.
constexpr ListCellSource kCells[] = {
    FieldCell(9, u"ビルアパート名"),
    ItemCell(12, 3, 0),
    ItemCell(13, 3, 1),
    ItemCell(14, 3, 2),
    ItemCell(15, 3, 3),
    ItemCell(16, 3, 4),
    ItemCell(17, 3, 5),
    FieldCell(18, u"土地の種別"),
    FieldCell(19, u"構造"),
    ItemCell(20, 2, 8),
    ItemCell(21, 2, 2),
    ItemCell(22, 1, 10),
    FieldCell(23, u"方位"),
    FieldCell(24, u"間取り"),
    FieldCell(26, u"契約賃貸"),
    FieldCell(27, u"最寄り駅"),
    ItemCell(28, 2, 9),
    FieldCell(29, u"最寄りバス停"),
    ItemCell(30, 2, 10),
    CodeCell(34, 1, 3),
};

// Jirei_FillRow_S05's computed cells: the location, the dates, the use and the sort keys.
void Jirei_FillRow_S05_Computed(CaseListRow &r, CaseReader &c, GridModel &list, int row) {
    // The form of the location is the one the indirect-method list uses, with items (1, 2) and (1,
    // 3) in front of 所在地番.
    const QString location = Mst_PrintText(true, c.V0(1, 2), c.V0(1, 3), c.text(QStringLiteral("所在地番")));
    r.set(8, location);
    r.set(10, CaseDateText(c, kRentalSurveyDate));
    r.set(11, CaseDateText(c, kRentalDate));
    const QString use = c.text(QStringLiteral("契約用途"));
    // 契約用途 wins when both fields are filled; 契約用途他 appears only when it is empty.
    r.set(25, use.isEmpty() ? c.text(QStringLiteral("契約用途他")) : use);
    // The keys begin at column 31, and column 34 after them comes from the CodeCell of kCells. A
    // change in the number of columns before the tail has to be carried over to this number.
    WriteCaseSortKeys(list, row, 31, c, location);
}

} // namespace

// Floors cannot be expressed as a group or a range, since text and number have to be joined first,
// so they enter through `conditionTests`.
constexpr CaseSearchKind kSearchKindS05{.kind = &kCaseKindS05,
                                        .selectedFields = kSelected,
                                        .groups = kGroups,
                                        .municipalityRows = kMunicipalityRows,
                                        .ranges = kRanges,
                                        .computed = Jirei_Search_S05_Value,
                                        .conditionTests = Jirei_Search_S05_Floors,
                                        .columns = kColumns,
                                        .fillRow = Jirei_FillRow_S05,
                                        .cells = kCells,
                                        .computedCells = Jirei_FillRow_S05_Computed};

CaseSearchPlan RentalSearchPlan(CaseSearchPlan plan, const GridModel &conditions) {
    // The grid is needed while the plan is built, for the floor rows; afterwards the plan holds
    // its own copy of them.
    return KindSearchPlan(kSearchKindS05, std::move(plan), &conditions);
}

void Jirei_Search_S05(const GridModel &conditions, GridModel &list) {
    RunKindSearch(kSearchKindS05, conditions, list);
}

void Jirei_Layout_S05(GridModel &grid) {
    LayoutKindList(kSearchKindS05, grid);
}

void Jirei_FillRow_S05(GridModel &list, CaseReader &c, int row) {
    // The search reaches this function through `fillRow` of the kind, so kSearchKindS05 and this
    // definition refer to each other.
    FillKindRow(kSearchKindS05, list, c, row);
}

} // namespace doza
