#include "reports/cards/t01/T01Drawers.h"

namespace doza {

void PRN_01_2(const T01CardCall &) {}

} // namespace doza
