// Filled in as its sources land: until then the columns keep their cleared values.
#include "handover/association/AssocFill.h"

namespace doza {

void PRN_COMMON(ClsKyokaiFmt &, const AssocLot &) {}
void PRN_SI_00(ClsKyokaiFmt &, const AssocLot &) {}
void PRN_SI_01(ClsKyokaiFmt &, const AssocLot &) {}
void PRN_SI_02(ClsKyokaiFmt &, const AssocLot &) {}
void PRN_SI_03_3(ClsKyokaiFmt &, const AssocLot &) {}
void PRN_SI_10(ClsKyokaiFmt &, const AssocLot &) {}

} // namespace doza
