/*
 * Sets the status text of a print run, repainting if a callback is bound, and rebuilds a site's
 * key from the cell texts of a list row.
 */
#include "reports/appraisal/SitePrintProgress.h"

#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

void SetSitePrintStatus(SitePrintProgress &progress, const QString &text) {
    progress.status = text;
    if (progress.repaint)
        progress.repaint();
}

LotKey SiteListRowKey(const GridModel &list, const SiteListColumns &columns, int row) {
    // Val turns a blank number cell into 0.
    return LotKey{Val(list.GetText(columns.cityNo, row)), list.GetText(columns.city, row),
                  list.GetText(columns.lotNo, row), Val(list.GetText(columns.no1, row)),
                  Val(list.GetText(columns.no2, row))};
}

} // namespace doza
