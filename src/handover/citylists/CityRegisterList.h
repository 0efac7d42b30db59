#pragma once
// The city register list "標準宅地調書": the register items of every lot of the lot setting in family order.
#include "handover/citylists/CityListDefs.h"

namespace doza {

CityListDef HyotakuChoushoDef(const CityListSession &s);
// False when it refused for a missing database.
bool Hyotaku_Chousho(CityListSession &s);

} // namespace doza
