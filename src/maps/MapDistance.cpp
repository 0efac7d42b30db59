/*
 * Connects the target lot on the map with the cases and points ticked in the session's list. The
 * calling screen decides which layers take part, the first ticked target row gives the starting
 * marker, and each matching row becomes one DrawLine call to the page.
 */
#include "maps/MapDistance.h"

#include "maps/MapErrors.h"
#include "maps/MapJs.h"
#include "maps/MapSession.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

bool ticked(const MapSession &s, int row) {
    return Val(GetGridText(s.list, row, MapCol::kShown)) == 1;
}

// The layers the calling screen connects to its target lot.
QStringList connectedKinds(const MapSession &s) {
    // SI_08 takes part only with flag 3. An empty list means that the screen draws no lines.
    if (s.caller == u"SI_05" || s.caller == u"KAN_JireiSelect")
        return {kLayerTransaction, kLayerRental, kLayerOfficial, kLayerBenchmark};
    if (s.caller == u"SI_08" && s.flag == 3)
        return {kLayerTransaction, kLayerOfficial, kLayerBenchmark};
    if (s.caller == u"SI_S01")
        return {kLayerRental};
    return {};
}

} // namespace

bool Distance_DrawLines(MapSession &s) {
    return MapGuarded([&] {
        int start = 0;
        // Row 0 stands for "none found", and the loop stops at the first hit: with targets ticked
        // in rows 2 and 5, all lines start from row 2.
        for (int r = 1; r <= s.list.MaxRows() && start == 0; ++r)
            if (GetGridText(s.list, r, MapCol::kLayer) == kLayerTarget && ticked(s, r))
                start = r;
        if (start == 0)
            return true;
        const QStringList kinds = connectedKinds(s);
        if (kinds.isEmpty())
            return true;
        const QString startId = RowMarkerId(s.list, start);
        for (int r = 1; r <= s.list.MaxRows(); ++r) {
            const QString layer = GetGridText(s.list, r, MapCol::kLayer);
            if (!ticked(s, r) || !kinds.contains(layer))
                continue;
            // MapJs_DrawLine has already shown the error box when it gives false. Stopping here
            // avoids a box for each further row; lines drawn before stay.
            if (!MapJs_DrawLine(s.page, kLayerDistance, kLayerTarget, startId, layer, RowMarkerId(s.list, r)))
                return false;
        }
        return true;
    });
}

} // namespace doza
