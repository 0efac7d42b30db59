/*
 * Keeps the sort orders of a result list as tables, applies them to the grid, and marks and
 * colours the rows of cases held in slots. An order name leads to at most three column keys, which
 * are written into the grid's own SortKeys and stay there for the next sort. Marking finds each
 * slot's case, writes its letter into column 1 and passes the letters on to the colouring, which
 * finds its rows by those letters, so the marks must be in place first. Row searches start at 1,
 * which leaves 0 free to mean "not found".
 */
#include "cases/select/SelectSort.h"

#include <array>

#include "cases/search/CaseSearch.h"
#include "grid/GridModel.h"

namespace doza {

namespace {

constexpr int kKeySlots = 3;

struct Key {
    int col = 0; // 0: the slot is not set by this order
    bool desc = false;
};

struct SortOrder {
    const char16_t *name;
    std::array<Key, kKeySlots> keys;
};

// Values for Key::desc. A key left out of a table row has column 0 and so leaves its slot alone.
constexpr bool A = false, D = true;

// 取引宅地: K = 59 "ｿｰﾄ管理番号".
constexpr SortOrder kTransactionOrders[] = {
    {u"管理番号（整理番号）順", {{{59, A}}}},
    {u"管理番号（整理番号）降順", {{{59, D}}}},
    {u"事例番号順", {{{60, A}}}},
    {u"評価員番号順", {{{62, A}, {59, A}}}},
    {u"管理番号（整理番号）の番号のみ順", {{{4, A}, {3, A}}}},
    {u"事例番号の番号のみ順", {{{7, A}, {6, A}}}},
    {u"所在及び地番順", {{{9, A}, {61, A}, {59, A}}}},
    {u"所在地番(カタカナ)", {{{40, A}, {61, A}, {59, A}}}},
    {u"住居表示順", {{{9, A}, {46, A}, {59, A}}}},
    {u"調査年月日の昇順", {{{21, A}, {59, A}}}},
    {u"調査年月日の降順", {{{21, D}, {59, A}}}},
    {u"取引時点の昇順", {{{22, A}, {59, A}}}},
    {u"取引時点の降順", {{{22, D}, {59, A}}}},
    {u"推定価格の昇順", {{{11, A}, {59, A}}}},
    {u"推定価格の降順", {{{11, D}, {59, A}}}},
    {u"取引価格の昇順", {{{12, A}, {59, A}}}},
    {u"取引価格の降順", {{{12, D}, {59, A}}}},
    {u"路線価の昇順", {{{14, A}, {59, A}}}},
    {u"路線価の降順", {{{14, D}, {59, A}}}},
    {u"幅員の昇順", {{{33, A}, {59, A}}}},
    {u"幅員の降順", {{{33, D}, {59, A}}}},
    {u"地積の昇順", {{{35, A}, {59, A}}}},
    {u"地積の降順", {{{35, D}, {59, A}}}},
    {u"事情補正の昇順", {{{23, A}, {59, A}}}},
    {u"事情補正の降順", {{{23, D}, {59, A}}}},
    // In these five the tie-break follows the direction of the first key.
    {u"土地総額の昇順", {{{18, A}, {59, A}}}},
    {u"土地総額の降順", {{{18, D}, {59, D}}}},
    {u"取引総額の昇順", {{{19, A}, {59, A}}}},
    {u"取引総額の降順", {{{19, D}, {59, D}}}},
    {u"比準相続税路線価格の昇順", {{{15, A}, {59, A}}}},
    {u"比準相続税路線価格の降順", {{{15, D}, {59, D}}}},
    {u"比準価格水準の昇順", {{{16, A}, {59, A}}}},
    {u"比準価格水準の降順", {{{16, D}, {59, D}}}},
    {u"価格比の昇順", {{{17, A}, {59, A}}}},
    {u"価格比の降順", {{{17, D}, {59, D}}}},
};

// 賃貸: K = 44 "ｿｰﾄ管理番号".
constexpr SortOrder kRentalOrders[] = {
    {u"管理番号（整理番号）順", {{{44, A}}}},
    {u"管理番号（整理番号）降順", {{{44, D}}}},
    {u"事例番号順", {{{45, A}}}},
    {u"評価員番号順", {{{47, A}, {44, A}}}},
    {u"管理番号（整理番号）の番号のみ順", {{{4, A}, {3, A}}}},
    {u"事例番号の番号のみ順", {}}, // sets no slot: the rows follow the slots an earlier order left
    {u"所在及び地番順", {{{9, A}, {46, A}, {44, A}}}},
    {u"住居表示順", {{{9, A}, {11, A}, {44, A}}}},
    {u"調査年月日の昇順", {{{13, A}, {44, A}}}},
    {u"調査年月日の降順", {{{13, D}, {44, A}}}},
    {u"実質賃料の昇順", {{{15, A}, {44, A}}}},
    {u"実質賃料の降順", {{{15, D}, {44, A}}}},
    {u"支払賃料の昇順", {{{16, A}, {44, A}}}},
    {u"支払賃料の降順", {{{16, D}, {44, A}}}},
    {u"補正後実質賃料の昇順", {{{17, A}, {44, A}}}},
    {u"補正後実質賃料の降順", {{{17, D}, {44, A}}}},
    {u"補正後(支払賃料)の昇順", {{{18, A}, {44, A}}}},
    {u"補正後(支払賃料)の降順", {{{18, D}, {44, A}}}},
    {u"事情補正の昇順", {{{19, A}, {44, A}}}},
    {u"事情補正の降順", {{{19, D}, {44, A}}}},
    {u"延床面積の昇順", {{{26, A}, {44, A}}}},
    {u"延床面積の降順", {{{26, D}, {44, A}}}},
    {u"契約面積の昇順", {{{27, A}, {44, A}}}},
    {u"契約面積の降順", {{{27, D}, {44, A}}}},
};

// Another kind gives an empty span, so the loops over it run zero times: no names for the sort box
// and no new keys for a sort.
std::span<const SortOrder> ordersOf(const QString &kind) {
    if (kind == u"取引宅地")
        return kTransactionOrders;
    if (kind == u"賃貸")
        return kRentalOrders;
    return {};
}

} // namespace

QStringList SelectSortOrders(const QString &kind) {
    QStringList names;
    for (const SortOrder &o : ordersOf(kind))
        names << QString::fromUtf16(o.name);
    return names;
}

void ZpfSpdSort(GridModel &grid, const QString &order, const QString &kind) {
    const QString name = order.trimmed();
    if (grid.SortKeys.size() < kKeySlots)
        grid.SortKeys.resize(kKeySlots, GridSortKey{0, kSortNone});
    for (const SortOrder &o : ordersOf(kind)) {
        if (name != QString::fromUtf16(o.name))
            continue;
        // Only the named slots are overwritten. After 所在及び地番順 the transaction slots hold 9, 61,
        // 59; choosing 管理番号（整理番号）降順 then replaces slot 0 alone, and the sort runs by 59
        // descending, 61, 59.
        for (int i = 0; i < kKeySlots; ++i)
            if (o.keys[i].col > 0)
                grid.SortKeys[i] = {o.keys[i].col, o.keys[i].desc ? kSortDescending : kSortAscending};
        break;
    }
    // Slots without a column are dropped here, so an order that fills one slot on a fresh grid
    // sorts by a single key.
    std::vector<GridSortKey> keys;
    for (const GridSortKey &k : grid.SortKeys)
        if (k.index > 0 && k.order != kSortNone)
            keys.push_back(k);
    if (keys.empty() || grid.MaxRows() < 1)
        return;
    // The block spans all columns, so whole rows move together and each case keeps its cells; it
    // starts at row 1, which leaves the header row in place.
    grid.Sort(GridBlock(1, 1, grid.MaxCols(), grid.MaxRows()), kSortByRow, keys);
}

// The comparison is exact, with no trimming. An empty text matches the first row whose cell is
// empty, so callers that look for a mark need a letter.
int FindRowByText(const GridModel &grid, int col, const QString &text) {
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (grid.GetText(col, r) == text)
            return r;
    return 0;
}

// Column 4 is compared as a number, so the way the cell writes that number does not matter, while
// column 3 must match as text.
int FindRowByKey(const GridModel &grid, const QString &kanri1, double kanri2) {
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (grid.GetText(3, r) == kanri1 && LeadingNumber(grid.GetText(4, r)) == kanri2)
            return r;
    return 0;
}

void SetRowTextColor(GridModel &grid, int row, long color) {
    grid.SetForeColor(GridBlock(1, row, grid.MaxCols(), row), color);
}

void Jirei_SelectMark(GridModel &grid, std::span<const SlotMark> slots) {
    const int rows = grid.MaxRows();
    if (rows < 1)
        return;
    grid.ClearText(GridBlock(1, 1, 1, rows));
    QStringList letters;
    for (const SlotMark &s : slots) {
        letters << s.letter;
        // A slot counts as empty only when both key parts are missing; a number without text is
        // still looked up.
        if (s.kanri1.trimmed().isEmpty() && s.kanri2 == 0)
            continue;
        // When two slots hold the same case, the later letter replaces the earlier one in column
        // 1. The row still turns red through the later letter.
        if (const int r = FindRowByKey(grid, s.kanri1, s.kanri2))
            grid.SetText(1, r, s.letter);
    }
    Jirei_SelectColor(grid, letters);
}

void Jirei_SelectColor(GridModel &grid, std::span<const QString> letters) {
    const int rows = grid.MaxRows();
    if (rows < 1)
        return;
    // Blackening comes first so that rows of slots since cleared or changed lose their red. A
    // letter that stands in no row is skipped.
    grid.SetForeColor(GridBlock(1, 1, grid.MaxCols(), rows), kSelectBlack);
    for (const QString &letter : letters)
        if (const int r = FindRowByText(grid, 1, letter))
            SetRowTextColor(grid, r, kSelectRed);
}

} // namespace doza
