/*
 * Keeps one process-wide picker callback, empty until SetYieldPicker stores one, and lets
 * PickYieldRow forward each request to it.
 */
#include "cases/rental/YieldTable.h"

namespace doza {

namespace {
YieldPicker &picker() {
    static YieldPicker p;
    return p;
}
} // namespace

void SetYieldPicker(YieldPicker p) {
    picker() = std::move(p);
}

std::optional<YieldRow> PickYieldRow(QWidget *owner, bool rentalCaller) {
    if (!picker())
        return std::nullopt;
    return picker()(owner, rentalCaller);
}

} // namespace doza
