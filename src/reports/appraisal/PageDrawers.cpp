/*
 * Keeps the drawers by name and the current site's key in function-local statics. They are created
 * at first use, so drawers can be installed during static initialisation whatever order the
 * modules start in.
 */
#include "reports/appraisal/PageDrawers.h"

#include <map>
#include <utility>

#include "reports/appraisal/NamedDrawers.h"

namespace doza {

namespace {

std::map<QString, PageDrawer> &drawers() {
    static std::map<QString, PageDrawer> d;
    return d;
}

} // namespace

ReportKey &reportKey() {
    static ReportKey k;
    return k;
}

PageDrawer SetPageDrawer(const QString &drawerName, PageDrawer drawer) {
    return ReplaceNamedDrawer(drawers(), drawerName, std::move(drawer));
}

void ResetPageDrawers() {
    drawers().clear();
}

PageDrawer PageDrawerOf(const QString &drawerName) {
    return NamedDrawerOf(drawers(), drawerName);
}

} // namespace doza
