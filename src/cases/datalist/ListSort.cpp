// The display orders of the data list's sheets: each order text of a kind names up to four key columns.
#include <array>

#include "cases/datalist/ListSheets.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"

namespace doza::datalist {

namespace {

// Turns a display-order text into sort keys and sorts a list sheet by them. A table row matches on
// the order text and on a bit for the kind; its columns, some counted from the end of the layout,
// become real column numbers once the kind's width is known. The keys are kept in the sheet's own
// SortKeys, which the sort then reads. A card's list with other columns is ordered indirectly: its
// cases are loaded into a temporary list sheet, sorted there, and the card's rows are rearranged
// to match.
constexpr int kKeySlots = 4;

// Kinds whose list offers an order.
enum Kinds : unsigned {
    // One bit per kind, so a table row can serve several: S01 | S02 is 6, and a kind is offered
    // the order when its bit is in that mask.
    T01 = 1,
    S01 = 2,
    S02 = 4,
    S05 = 8,
    Z01 = 16,
    Points = 32,
    Cases = T01 | S01 | S02 | S05 | Z01,
};

// A key column counted from the start, or from the end of the layout (End(3) = the column count − 3).
constexpr int End(int back) {
    // The result is negative for any back from 0 up, so it can't be mistaken for a real column or
    // for 0, the unset key. End(0) is -1 and End(3) is -4.
    return -1 - back;
}
constexpr int kSortKanri = End(3), kSortJirei = End(2), kSortPlace = End(1), kAppraiserCode = End(0);

struct Key {
    int col = 0; // 0: not set
    bool desc = false;
};
// The same text may appear in several rows as long as their kinds don't overlap, since the first
// row matching both text and kind is taken. Slots left out of the initializer have col 0.
struct Order {
    const char16_t *text;
    unsigned kinds;
    std::array<Key, kKeySlots> keys;
};

constexpr bool A = false, D = true;

constexpr Order kOrders[] = {
    {u"管理番号（整理番号）順", Cases, {{{kSortKanri, A}}}},
    {u"管理番号（整理番号）降順", Cases, {{{kSortKanri, D}}}},
    {u"公基準地番号順", Points, {{{18, A}}}},
    {u"公基準地番号降順", Points, {{{18, D}}}},
    {u"事例番号順", T01 | S02 | S05 | Z01, {{{kSortJirei, A}}}},
    {u"宅地番号順", S01, {{{kSortJirei, A}}}},
    {u"評価員番号順", Cases, {{{kAppraiserCode, A}, {kSortKanri, A}}}},
    {u"管理番号（整理番号）の番号のみ順", T01 | S02 | S05 | Z01, {{{3, A}, {7, A}}}},
    {u"事例番号の番号のみ順", T01 | S02 | S05 | Z01, {{{6, A}, {7, A}}}},
    {u"調査年月日の昇順", T01, {{{23, A}, {kSortKanri, A}}}},
    {u"調査年月日の降順", T01, {{{23, D}, {kSortKanri, A}}}},
    {u"調査年月日の昇順", S02, {{{9, A}, {kSortKanri, A}}}},
    {u"調査年月日の降順", S02, {{{9, D}, {kSortKanri, A}}}},
    {u"調査年月日の昇順", S05, {{{12, A}, {kSortKanri, A}}}},
    {u"調査年月日の降順", S05, {{{12, D}, {kSortKanri, A}}}},
    {u"調査年月日の昇順", Z01, {{{11, A}, {kSortKanri, A}}}},
    {u"調査年月日の降順", Z01, {{{11, D}, {kSortKanri, A}}}},
    {u"取引時点の昇順", T01, {{{24, A}, {kSortKanri, A}}}},
    {u"取引時点の降順", T01, {{{24, D}, {kSortKanri, A}}}},
    {u"所在及び地番順", T01 | S05, {{{kSortPlace, A}}}},
    {u"所在地番(カタカナ)", T01, {{{11, A}, {44, A}, {12, A}, {kSortKanri, A}}}},
    {u"所在地番(カタカナ)", S05, {{{8, A}, {37, A}, {9, A}, {kSortKanri, A}}}},
    {u"住居表示順", T01, {{{11, A}, {50, A}, {kSortKanri, A}}}},
    {u"住居表示順", S05, {{{8, A}, {10, A}, {kSortKanri, A}}}},
    {u"推定価格の昇順", T01, {{{13, A}, {kSortKanri, A}}}},
    {u"推定価格の降順", T01, {{{13, D}, {kSortKanri, A}}}},
    {u"取引価格の昇順", T01, {{{14, A}, {kSortKanri, A}}}},
    {u"取引価格の降順", T01, {{{14, D}, {kSortKanri, A}}}},
    {u"路線価の昇順", T01, {{{16, A}, {kSortKanri, A}}}},
    {u"路線価の降順", T01, {{{16, D}, {kSortKanri, A}}}},
    {u"幅員の昇順", T01, {{{36, A}, {kSortKanri, A}}}},
    {u"幅員の降順", T01, {{{36, D}, {kSortKanri, A}}}},
    {u"地積の昇順", T01, {{{38, A}, {kSortKanri, A}}}},
    {u"地積の降順", T01, {{{38, D}, {kSortKanri, A}}}},
    {u"事情補正の昇順", T01, {{{25, A}, {kSortKanri, A}}}},
    {u"事情補正の降順", T01, {{{25, D}, {kSortKanri, A}}}},
    {u"事情補正の昇順", S02, {{{15, A}, {kSortKanri, A}}}},
    {u"事情補正の降順", S02, {{{15, D}, {kSortKanri, A}}}},
    {u"事情補正の昇順", S05, {{{18, A}, {kSortKanri, A}}}},
    {u"事情補正の降順", S05, {{{18, D}, {kSortKanri, A}}}},
    // In these five the tie-break follows the direction of the first key.
    {u"土地総額の昇順", T01, {{{20, A}, {kSortKanri, A}}}},
    {u"土地総額の降順", T01, {{{20, D}, {kSortKanri, D}}}},
    {u"取引総額の昇順", T01, {{{21, A}, {kSortKanri, A}}}},
    {u"取引総額の降順", T01, {{{21, D}, {kSortKanri, D}}}},
    {u"比準相続税路線価格の昇順", T01, {{{17, A}, {kSortKanri, A}}}},
    {u"比準相続税路線価格の降順", T01, {{{17, D}, {kSortKanri, D}}}},
    {u"比準価格水準の昇順", T01, {{{18, A}, {kSortKanri, A}}}},
    {u"比準価格水準の降順", T01, {{{18, D}, {kSortKanri, D}}}},
    {u"価格比の昇順", T01, {{{19, A}, {kSortKanri, A}}}},
    {u"価格比の降順", T01, {{{19, D}, {kSortKanri, D}}}},
    {u"収益価格の昇順", S01 | S02, {{{11, A}, {kSortKanri, A}}}},
    {u"収益価格の降順", S01 | S02, {{{11, D}, {kSortKanri, A}}}},
    {u"実質賃料の昇順", S05, {{{14, A}, {kSortKanri, A}}}},
    {u"実質賃料の降順", S05, {{{14, D}, {kSortKanri, A}}}},
    {u"支払賃料の昇順", S05, {{{15, A}, {kSortKanri, A}}}},
    {u"支払賃料の降順", S05, {{{15, D}, {kSortKanri, A}}}},
    {u"補正後実質賃料の昇順", S05, {{{16, A}, {kSortKanri, A}}}},
    {u"補正後実質賃料の降順", S05, {{{16, D}, {kSortKanri, A}}}},
    {u"補正後(支払賃料)の昇順", S05, {{{17, A}, {kSortKanri, A}}}},
    {u"補正後(支払賃料)の降順", S05, {{{17, D}, {kSortKanri, A}}}},
    {u"延床面積の昇順", S05, {{{25, A}, {kSortKanri, A}}}},
    {u"延床面積の降順", S05, {{{25, D}, {kSortKanri, A}}}},
    {u"契約面積の昇順", S05, {{{26, A}, {kSortKanri, A}}}},
    {u"契約面積の降順", S05, {{{26, D}, {kSortKanri, A}}}},
    {u"賃貸時点の昇順", S05, {{{13, A}, {kSortKanri, A}}}},
    {u"賃貸時点の降順", S05, {{{13, D}, {kSortKanri, A}}}},
    {u"素地の取得価格の昇順", Z01, {{{12, A}, {kSortKanri, A}}}},
    {u"素地の取得価格の降順", Z01, {{{12, D}, {kSortKanri, A}}}},
    {u"価格時点の昇順", Points, {{{6, A}, {18, A}}}},
    {u"価格時点の降順", Points, {{{6, D}, {18, A}}}},
    {u"価格の昇順", Points, {{{7, A}, {18, A}}}},
    {u"価格の降順", Points, {{{7, D}, {18, A}}}},
};

// The width here must equal the column count of the kind's layout, because the keys counted from
// the end are resolved against it. Both point kinds share one bit.
struct KindCols {
    const char16_t *name;
    unsigned kind;
    int columns;
};
constexpr KindCols kKindCols[] = {{u"取引宅地", T01, 67}, {u"直接法", S01, 31}, {u"間接法", S02, 32},
                                  {u"賃貸", S05, 47},     {u"造成", Z01, 32},   {u"公示地", Points, 20},
                                  {u"基準地", Points, 20}};

} // namespace

// The order text is trimmed and must then match exactly; the kind name is compared as given. With
// an unknown kind or order no slot is written, and the sort runs on whatever keys the sheet
// already holds.
void ZpfSpdSort(GridModel &sheet, const QString &order, const QString &kindName) {
    // Only grows the list; the added slots have index 0 and no direction, which the filter below
    // drops.
    if (sheet.SortKeys.size() < size_t(kKeySlots))
        sheet.SortKeys.resize(kKeySlots, GridSortKey{0, kSortNone});
    const KindCols *kind = nullptr;
    for (const KindCols &k : kKindCols)
        if (kindName == QStringView(k.name))
            kind = &k;
    const QString text = order.trimmed();
    for (const Order &o : kOrders) {
        if (!kind || !(o.kinds & kind->kind) || text != QStringView(o.text))
            continue;
        for (int i = 0; i < kKeySlots; ++i) {
            const Key &k = o.keys[size_t(i)];
            // Negative columns resolve from the kind's width: for 取引宅地 with 67 columns, kSortKanri
            // (-4) gives 67 + 1 - 4 = 64. The sheet's MaxCols isn't used, so a column appended
            // past the layout doesn't shift the keys. A slot the order leaves unset keeps its
            // earlier value.
            if (k.col != 0)
                sheet.SortKeys[size_t(i)] = {k.col > 0 ? k.col : kind->columns + 1 + k.col,
                                             k.desc ? kSortDescending : kSortAscending};
        }
        break;
    }
    std::vector<GridSortKey> keys;
    for (const GridSortKey &k : sheet.SortKeys)
        if (k.index > 0 && k.order != kSortNone)
            keys.push_back(k);
    const int rows = sheet.MaxRows();
    if (keys.empty() || rows < 1)
        return;
    // Texts in the database's order, so that the key orders list the cases as the file does.
    sheet.Sort(GridBlock(1, 1, sheet.MaxCols(), rows), kSortByRow, keys, kTextOrderJapanese);
}

// Nothing is written to the card's list until the sort is done, so each early return leaves it as
// it was.
void SortCaseListByListOrder(GridModel &list, const QString &path, const QString &kindName, const QString &order) {
    const int rows = list.MaxRows();
    if (order.trimmed().isEmpty() || rows < 2)
        return;
    DataListState state;
    state.pu_ReDisp_Ini(path, kindName);
    // Only case kinds go on: the keys built below have just a text and one number, while a point's
    // key takes more columns.
    if (!state.kind || state.kind->point)
        return;
    GridModel sheet;
    ZpfSetupSpd(state, sheet);
    const int from = sheet.MaxCols() + 1; // where each row says which row of the card's list it is
    sheet.SetMaxCols(from);
    sheet.SetMaxRows(rows);
    std::vector<ListRowKey> keys;
    for (int r = 1; r <= rows; ++r) {
        keys.push_back({list.GetText(2, r), Nz_Num(list.GetText(3, r))});
        // The tag travels with its row because the sort block spans all columns of the sheet. It
        // is written before the rows are filled, so the filler must leave this column alone.
        sheet.SetText(from, r, QString::number(r));
    }
    if (!WithOpenDatabase(path, [&](Database &db) { Jirei_Data_Disp(state, db, sheet, 1, keys); }))
        return;
    ZpfSpdSort(sheet, order, kindName);
    // All texts are copied before any is written back, since a row may be overwritten before its
    // text is needed. With tags 3, 1, 2, row 1 takes old row 3, and row 2 then needs old row 1.
    std::vector<QStringList> texts(static_cast<size_t>(rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= list.MaxCols(); ++c)
            texts[size_t(r - 1)] << list.GetText(c, r);
    for (int r = 1; r <= rows; ++r) {
        // Tags count from 1 and the copy from 0, so tag 3 reads texts[2]. Only cell texts move;
        // anything else the card's sheet keeps per row stays at its position.
        const QStringList &row = texts[size_t(sheet.GetText(from, r).toInt() - 1)];
        for (int c = 1; c <= list.MaxCols(); ++c)
            list.SetText(c, r, row[c - 1]);
    }
}

} // namespace doza::datalist
