/*
 * Sorts the quick table and keeps the chosen sort in the work folder's settings file. The simple
 * sort builds its keys from the choice passed in, while the advanced sort reads its keys from the
 * file, so they must be stored before it is applied. Both finish by showing or hiding the Kubun
 * column to suit the order.
 */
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
    // An unknown item gives no keys: the rows stay as they are, but the Kubun column is still
    // hidden.
    const std::vector<GridSortKey> keys = sort.SimpleKeys({OrderKey, SortNo, NumberKey, UseNo, Standard});
    if (!keys.empty() && grid.MaxRows() > 0)
        grid.Sort(GridBlock(1, 1, grid.MaxCols(), grid.MaxRows()), kSortByRow, keys);
    return showKubun(grid, sort.item == u"親子順");
}

bool ApplyAdvancedSort(GridModel &grid) {
    const std::vector<SortKeyName> keys = ReadSortKeys(QuickTableSortFile(), kForm);
    SortListRowsByKeyNames(grid, keys, true);
    // Row 0 holds the captions, so any stored key named "親子", first or not, shows the Kubun
    // column.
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
