/*
 * Yields an empty span, so a loop over it does nothing.
 */
#include "exchange/PubFmt2027Layouts.h"

namespace doza {

std::span<const PubFmtColumnDef> PubFmtLayout1() {
    return {};
}

} // namespace doza
