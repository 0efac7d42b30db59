#include "app/CoreServices.h"

#include "chain/LotRecalc.h"
#include "factors/ItemNameMappers.h"

namespace doza {

void InstallCoreServices() {
    InstallCheckChain();
    InstallFactorSetDefaults();
}

} // namespace doza
