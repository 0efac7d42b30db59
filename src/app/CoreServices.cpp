#include "app/CoreServices.h"

#include "chain/LotRecalc.h"
#include "factors/ItemNameMappers.h"
#include "lots/Opt13Stations.h"
#include "settings/AppraiserCleanup.h"
#include "settings/SettingsLoader.h"

namespace doza {

void InstallCoreServices() {
    InstallCheckChain();
    InstallFactorSetDefaults();
    InstallSettingsReload();
    InstallAppraiserCleanup();
    InstallOpt13StationSync();
}

} // namespace doza
