// Search, list layout and row filler of the kind "直接法".
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/CaseSearchKind.h"
#include "cases/search/KindSearches.h"
#include "grid/GridModel.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

constexpr const char16_t *kSelected[] = {u"宅地番号", u"評価員", u"宅地区分", u"宅地番号",
                                         u"用途１",   u"用途２", u"区域区分", u"用途地域"};

// Used in both directions: the search turns the chosen word of row 5 into its code, and the row
// filler turns a case's code back into the word for column 4.
constexpr ChoiceCode kLandClasses[] = {{u"標準地", 1}, {u"基準地", 2}, {u"一般", 3}};

// Row 6 does two jobs: its first value column holds the 宅地番号 pattern, while the second and fourth
// hold numbers that Jirei_Search_S01_Numbers reads. The pattern test must therefore not take the
// whole row as patterns.
constexpr SearchConditionGroup kGroups[] = {
    {4, u"評価員"},
    {5, u"宅地区分", TermForm::Choice, nullptr, kLandClasses},
    {6, u"宅地番号", TermForm::Matches, nullptr, {}, 1},
    {8, u"用途２"},
    {9, u"区域区分"},
    {10, u"用途地域"},
};

constexpr int kMunicipalityRows[] = {2, 3};

// Each row tests a stored item and none is computed, so the kind below sets no `computed`
// function. The items are also shown: row 14 tests (6, 10), which is column 10, and row 11 tests
// (1, 20), which is column 17.
constexpr RangeRow kRanges[] = {{11, 1, 20}, {12, 1, 17}, {14, 6, 10}, {15, 2, 42}, {16, 2, 43}};

// Row 6 holds the case number's two number parts beside the 宅地番号 pattern.
constexpr int kCaseNumberRow = 6;

// Written out in full because columns 4 to 7 split the case's identity into 区分, 宅地, 番号1 and 番号2,
// where the other kinds start with kListLeading or the like. Column numbers count from 1, so 収益価格
// is 10 and the three sort keys are 27 to 29.
constexpr ListColumn kColumns[] = {
    kListMark,
    kListKanri,
    kListNumber,
    {u"区分", ListCell::Text, 5, 6},
    {u"宅地", ListCell::Text, 10, 20},
    {u"番号1", ListCell::Number, 5, 0, "9999", "-9999"},
    {u"番号2", ListCell::Number, 5, 0, "99999", "-99999"},
    kListAppraiser,
    kListCity,
    {u"収益価格(円/㎡)", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
    {u"基準階実質賃料(円/㎡)", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
    {u"基準階支払賃料(円/㎡)", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
    {u"用途(現実)", ListCell::Text, 10, 24},
    {u"用途(最有効)", ListCell::Text, 10, 24},
    kListAreaClass,
    kListZone,
    kListRoadWidth,
    {u"地籍", ListCell::Number, 6, 0, "99999999999", "-99999999999", 0, true},
    PriceColumn(u"総収益"),
    PriceColumn(u"総費用"),
    {u"純収益", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
    {u"建物等に帰属する純収益", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
    {u"土地に帰属する純収益", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
    PriceColumn(u"純収益単価"),
    {u"α", ListCell::Number, 6, 0, "9999.9999", "-9999.9999", 4, true},
    {u"土地の収益価格", ListCell::Number, 10, 0, "999999999", "-999999999", 0, true},
    kListSortKanri,
    kListSortJirei,
    {u"", ListCell::Text, 10, 128},
    kListAppraiserCode,
};
// A changed count means that the column numbers in kCells and in the computed cells have to be
// gone through again.
static_assert(std::size(kColumns) == 30);

// Jirei_Search_S01's test of 番号1 and 番号2: the second and fourth value columns; 0 tests nothing.
void Jirei_Search_S01_Numbers(CaseSearchPlan &plan, const GridModel &conditions) {
    // The first value column of the condition grid. With condColFirst at 1, `first` is 2, so 番号1
    // is read from column 3 and 番号2 from column 5.
    const int first = plan.condColFirst + 1;
    const double number1 = LeadingNumber(conditions.GetText(first + 1, kCaseNumberRow));
    const double number2 = LeadingNumber(conditions.GetText(first + 3, kCaseNumberRow));
    // With both numbers 0 the plan keeps whatever `accept` it came with; otherwise the test below
    // replaces it.
    if (number1 != 0 || number2 != 0) {
        // The numbers are captured by value because the plan runs after this function has
        // returned. With 番号1 as 12 and 番号2 as 0, a case passes when its item (1, 4) is 12,
        // whatever (1, 5) holds.
        plan.accept = [number1, number2](CaseReader &c) {
            return (number1 == 0 || c.V0(1, 4) == number1) && (number2 == 0 || c.V0(1, 5) == number2);
        };
    }
}

// Items (1, 4) and (1, 5) in columns 6 and 7 are the ones the number test compares, so the list
// shows the values a case was found by.
constexpr ListCellSource kCells[] = {
    FieldCell(5, u"宅地番号"), ItemCell(6, 1, 4),        ItemCell(7, 1, 5),          FieldCell(8, u"評価員"),
    ItemCell(9, 1, 3),         ItemCell(10, 6, 10),      ItemCell(11, 2, 42),        ItemCell(12, 2, 43),
    FieldCell(13, u"用途１"),  FieldCell(14, u"用途２"), FieldCell(15, u"区域区分"), FieldCell(16, u"用途地域"),
    ItemCell(17, 1, 20),       ItemCell(18, 1, 17),      ItemCell(19, 6, 0),         ItemCell(20, 6, 1),
    ItemCell(21, 6, 2),        ItemCell(22, 6, 3),       ItemCell(23, 6, 4),         ItemCell(24, 6, 5),
    ItemCell(25, 6, 6),        ItemCell(26, 6, 7),       CodeCell(30, 1, 3),
};

// Jirei_FillRow_S01's computed cells: the key, the land class by its code and the sort keys. A case without its
// header row (only a caller outside the search can ask for one) shows its values.
void Jirei_FillRow_S01_Computed(CaseListRow &r, CaseReader &c, GridModel &, int) {
    r.key(2);
    // Blanked first, so a case whose code is not in kLandClasses shows an empty 区分 and not what
    // the cell held before.
    r.set(4, QString());
    const double landClass = c.number(QStringLiteral("宅地区分"));
    for (const ChoiceCode &choice : kLandClasses) {
        // The codes differ from one another, so at most one word is written and the loop needs no
        // early exit.
        if (landClass == choice.code)
            r.set(4, QString::fromUtf16(choice.text));
    }
    // The keys are built from header fields; without the header row they would be made of padding,
    // so columns 27 to 29 are left alone.
    if (r.hasHeader()) {
        // Fixed widths make the joined texts sort part by part: 管理２ as 7 becomes 000007 and stands
        // before 000012, while unpadded 12 would come before 7.
        const QString kanri1 = PadText(c.text(QStringLiteral("管理１")), 40);
        const QString kanri2 = ZeroPadded(c.number(QStringLiteral("管理２")), 6);
        const QString city = ZeroPadded(c.V0(1, 3), 3);
        // Column 27 orders by 管理１, 管理２ and then the municipality.
        r.set(27, kanri1 + kanri2 + city);
        // Column 28 orders by municipality, then 宅地番号, then 番号1 and 番号2 as numbers.
        r.set(28, city + PadText(c.text(QStringLiteral("宅地番号")), 20) + ZeroPadded(c.V0(1, 4), 6) +
                      ZeroPadded(c.V0(1, 5), 6));
        // Column 29 has the parts of column 27 with the municipality moved to the front, so cases
        // of one municipality stay together.
        r.set(29, city + kanri1 + kanri2);
    }
}

} // namespace

// `leading` is false because this list does not have the usual first columns; kCells and the
// computed cells fill columns 4 to 9 themselves.
constexpr CaseSearchKind kSearchKindS01{.kind = &kCaseKindS01,
                                        .selectedFields = kSelected,
                                        .groups = kGroups,
                                        .municipalityRows = kMunicipalityRows,
                                        .ranges = kRanges,
                                        .conditionTests = Jirei_Search_S01_Numbers,
                                        .columns = kColumns,
                                        .fillRow = Jirei_FillRow_S01,
                                        .cells = kCells,
                                        .computedCells = Jirei_FillRow_S01_Computed,
                                        .leading = false};

CaseSearchPlan DirectSearchPlan(CaseSearchPlan plan, const GridModel &conditions) {
    // The grid goes along because the 番号1 and 番号2 test reads its numbers while the plan is being
    // built.
    return KindSearchPlan(kSearchKindS01, std::move(plan), &conditions);
}

void Jirei_Search_S01(const GridModel &conditions, GridModel &list) {
    RunKindSearch(kSearchKindS01, conditions, list);
}

void Jirei_Layout_S01(GridModel &grid) {
    LayoutKindList(kSearchKindS01, grid);
}

void Jirei_FillRow_S01(GridModel &list, CaseReader &c, int row) {
    FillKindRow(kSearchKindS01, list, c, row);
}

} // namespace doza
