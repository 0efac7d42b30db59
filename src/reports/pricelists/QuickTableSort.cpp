#include "reports/pricelists/QuickTableSort.h"

#include <algorithm>

#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "grid/GridModel.h"
#include "grid/SortKeys.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"
#include "reports/pricelists/QuickTable.h"

namespace doza {

namespace {

using namespace quick_table;

const QString kForm = QString::fromLatin1(kQuickTableForm);

bool showKubun(GridModel &grid, bool shown) {
    grid.SetColHidden(Kubun, !shown);
    if (shown)
        grid.SetColWidth(Kubun, 5);
    return shown;
}

} // namespace

QString QuickTableSortFile() {
    return LotFilePath(QStringLiteral("QvSystem.ini"));
}

QuickTableSort LoadQuickTableSort() {
    QuickTableSort s;
    // An unreadable file leaves the defaults.
    ignoringErrors(QStringLiteral("LoadSortSettings"),
                   [&s] { s = QuickTableSort::Load(QuickTableSortFile(), kForm, QuickTableSort::ModeText::Numeric); });
    return s;
}

void SaveQuickTableSort(const QuickTableSort &sort) {
    sort.Save(QuickTableSortFile(), kForm);
}

bool ApplyQuickTableSort(GridModel &grid, const QuickTableSort &sort) {
    if (sort.mode == 1)
        return ApplyAdvancedSort(grid);
    const int order = sort.order == u"降順" ? kSortDescending : kSortAscending;
    std::vector<GridSortKey> keys;
    if (sort.item == u"親子順")
        keys = {{OrderKey, order}};
    else if (sort.item == u"宅地番号順")
        keys = {{SortNo, order}, {NumberKey, order}};
    else if (sort.item == u"用途別標準価格")
        keys = {{UseNo, kSortAscending}, {Standard, order}}; // the use groups stay ascending
    if (!keys.empty() && grid.MaxRows() > 0)
        grid.Sort(GridBlock(1, 1, grid.MaxCols(), grid.MaxRows()), kSortByRow, keys);
    return showKubun(grid, sort.item == u"親子順");
}

bool ApplyAdvancedSort(GridModel &grid) {
    const std::vector<SortKeyName> keys = ReadSortKeys(QuickTableSortFile(), kForm);
    const int rows = grid.MaxRows();
    const int last = rows > 0 && grid.GetText(0, rows) == u"*" ? rows - 1 : rows;
    if (last > 0)
        SortRowsByKeyNames(grid, 1, last, keys, true);
    const QString parentChild = grid.GetText(OrderKey, 0);
    return showKubun(
        grid, std::any_of(keys.begin(), keys.end(), [&](const SortKeyName &k) { return k.name == parentChild; }));
}

QStringList QuickTableSortItems(const GridModel &grid) {
    QStringList out;
    for (int c : {int(OrderKey), int(NumberKey), int(SortNo), int(UseNo)})
        out << grid.GetText(c, 0);
    for (int c = UseKind; c <= Area; ++c)
        out << StripBlanks(grid.GetText(c, 0));
    return out;
}

} // namespace doza
