// Filled in as its sources land: until then the columns keep their cleared values.
#include "handover/association/AssocFill.h"

namespace doza {

void PRN_SI_02_1(ClsKyokaiFmt &, const AssocLot &) {}

} // namespace doza
