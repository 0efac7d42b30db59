#include "reports/cards/t01/T01Drawers.h"

namespace doza {

void PRN_01_5(const T01CardCall &) {}
void PRN_01_5_M(const T01CardCall &) {}

} // namespace doza
