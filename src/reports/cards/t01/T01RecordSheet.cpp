#include "reports/cards/t01/T01Drawers.h"

namespace doza {

void PRN_01_1(const T01CardCall &) {}
void PRN_01_4(const T01CardCall &) {}

} // namespace doza
