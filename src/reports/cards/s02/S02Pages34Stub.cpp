/*
 * Empty bodies for pages 3 and 4: calls return without drawing.
 */
#include "reports/cards/s02/S02Pages34.h"
namespace doza {
void S02_PRN_01_3(const S02PageCall &) {}
void S02_PRN_01_4(const S02PageCall &) {}
} // namespace doza
