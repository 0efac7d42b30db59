#include "app/CoreServices.h"

#include "approach/DirectCaseSync.h"
#include "cases/direct/DirectMaster.h"
#include "chain/IncomeRecalc.h"
#include "chain/LotRecalc.h"
#include "factors/ItemNameMappers.h"
#include "lots/Opt13Stations.h"
#include "settings/AppraiserCleanup.h"
#include "settings/SettingsLoader.h"
#include "cases/points/PointEntryCommands.h"
#include "approach/FactorRows.h"

namespace doza {

void InstallCoreServices() {
    InstallCheckChain();
    InstallFactorSetDefaults();
    InstallSettingsReload();
    InstallAppraiserCleanup();
    InstallOpt13StationSync();
    // The direct-method master reaches the income approach of its lots through these.
    SetPointDistanceKindLookup(Get_KyoriShubetsu);
    SetDirectApproachHooks({[](const QString &label, const LotKey &lot) { Sync_S01_FromRegister(nullptr, label, lot); },
                            [](const QString &label, const LotKey &lot) { LotRecalc_SI_06(nullptr, label, lot); }});
}

} // namespace doza
