/*
 * Keeps one program-wide set of print hooks, empty until installed; setting new ones hands back
 * the old.
 */
#include "maps/ui/MapPrint.h"

namespace doza {

namespace {

MapPrintHooks &hooks() {
    static MapPrintHooks h;
    return h;
}

} // namespace

MapPrintHooks SetMapPrintHooks(MapPrintHooks h) {
    MapPrintHooks old = std::move(hooks());
    hooks() = std::move(h);
    return old;
}

const MapPrintHooks &mapPrintHooks() {
    return hooks();
}

} // namespace doza
