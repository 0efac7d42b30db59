#include "exchange/PubFmt2027Layouts.h"

namespace doza {

std::span<const PubFmtColumnDef> PubFmtLayout2() {
    return {};
}

} // namespace doza
