/*
 * Prepares the price-list grid, sorts it by the chosen or stored keys and finds the lot a tab
 * leads to. The functions keep no state: the rows live in the grid passed in, the choices in one
 * ini file. The captions in row 0 serve as sort key names too, so SetUpPriceListGrid must run
 * before the sorting and candidate functions.
 */
#include "appraisal/pricelist/PriceListView.h"

#include "common/Context.h"
#include "grid/GridModel.h"
#include "grid/ListColumns.h"
#include "grid/SortKeys.h"
#include "lots/PriceList.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using namespace price_list;

// Names this screen's entries in the ini file. SI_13 writes its sort keys under the same text, and
// SortPriceList reads them back by it.
const QString kForm = QStringLiteral("SI_13");

// Columns 1 to 27 as the screen shows them.
const ListColumn kColumns[] = {
    {u"", 3, -1},
    {u"区分", 5, -1},
    {u"標準宅地", 8, -1},
    {u"", 4, -1},
    {u"", 4, -1},
    {u"用途区分", 10, -1},
    {u"標準価格", 10, 0},
    {u"メモ標準", 10, 0},
    {u"１㎡価格", 10, 0},
    {u"メモ１㎡", 10, 0},
    {u"比準価格", 10, 0},
    {u"収益価格", 10, 0},
    {u"(直)基準階：月額実質賃料", 12, 0},
    {u"(直)基準階：月額支払賃料", 12, 0},
    {u"積算価格", 10, 0},
    {u"規準価格", 10, 0},
    {u"(比)準価格", 10, 0},
    {u"個性率", 7, 1},
    {u"(子)地域格差", 8, 1},
    {u"相続税路線価÷0.8", 10, 0},
    {u"総　額", 14, 0},
    {u"所在地番", 20, -1},
    {u"地積", 9, 2},
    {u"親子", 8, -1},
    {u"用途番号", 6, 0, false},
    {u"標準宅地番号", 14, -1},
    {u"整理番号", 6, 0, false},
};

} // namespace

QString PriceListIniFile() {
    return LotFilePath(QStringLiteral("QvSystem.ini"));
}

void SetUpPriceListGrid(GridModel &grid) {
    SetUpListColumns(grid, kColumns, Count, kPriceListTickCol);
    for (int c : {int(OrderKey), int(UseNo), int(NumberKey), int(SortNo)})
        grid.SetColHidden(c, true);
    // One caption over the three parts of the lot number; the tick column has none, and no column shows a
    // letter.
    grid.AddCellSpan(LotNo, 0, 3, 1);
    grid.SetColHeaderDisplay(0);
    grid.SetProtect(true);
}

PriceListSort LoadPriceListSort() {
    return PriceListSort::Load(PriceListIniFile(), kForm, PriceListSort::ModeText::Exact);
}

void SavePriceListSort(const PriceListSort &sort) {
    sort.Save(PriceListIniFile(), kForm);
}

bool SortPriceList(GridModel &grid, const PriceListSort &sort) {
    const int rows = grid.MaxRows();
    bool showKubun = false;
    if (sort.mode == 1) {
        const std::vector<SortKeyName> keys = ReadSortKeys(PriceListIniFile(), kForm);
        SortListRowsByKeyNames(grid, keys, false);
        // The advanced sort shows 区分 when one of its keys bears the OrderKey caption, wherever
        // that key stands in the list.
        for (const SortKeyName &k : keys)
            showKubun = showKubun || k.name == grid.GetText(OrderKey, 0);
    } else {
        const std::vector<GridSortKey> keys = sort.SimpleKeys({OrderKey, SortNo, NumberKey, UseNo, StandardPrice});
        // An empty grid is not sorted, yet the 区分 column is still shown or hidden by the chosen
        // item.
        if (!keys.empty() && rows > 0)
            grid.Sort(GridBlock(1, 1, Count, rows), kSortByRow, keys);
        showKubun = sort.item == u"親子順";
    }
    grid.SetColHidden(Kubun, !showKubun);
    if (showKubun)
        grid.SetColWidth(Kubun, 5);
    return showKubun;
}

QStringList PriceListSortCandidates(const GridModel &grid) {
    QStringList out;
    for (int c : {int(OrderKey), int(NumberKey), int(SortNo), int(UseNo)})
        out << grid.GetText(c, 0);
    for (int c = UseKind; c <= Area; ++c)
        out << grid.GetText(c, 0);
    return out;
}

LotKey PriceListTabLot(const GridModel &grid, int row, int tab, const LotKey &municipality) {
    // With 主 in row 4 and its children in rows 5 and 6, tab 5 from row 6 steps back to row 4.
    // Without a 主 above, the walk ends at row 1.
    if (tab == 5)
        while (row > 1 && grid.GetText(Kubun, row) != u"主")
            --row;
    return LotKey{municipality.shikuNo, municipality.shiku, grid.GetText(LotNo, row), Val(grid.GetText(LotNo1, row)),
                  Val(grid.GetText(LotNo2, row))};
}

} // namespace doza
