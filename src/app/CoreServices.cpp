#include "app/CoreServices.h"

#include "approach/DirectCaseSync.h"
#include "cases/direct/DirectMaster.h"
#include "chain/IncomeRecalc.h"
#include "chain/LotRecalc.h"
#include "factors/ItemNameMappers.h"
#include "lots/Opt13Stations.h"
#include "settings/AppraiserCleanup.h"
#include "settings/SettingsLoader.h"
#include "settings/unifiedcodes/CodeTemplates.h"
#include "cases/points/PointEntryCommands.h"
#include "approach/FactorRows.h"
#include "cases/calc/TransactionCalc.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapRowsCommon.h"
#include "storage/PriceSummaryDb.h"
#include "storage/KihonTemplates.h"
#include "reports/lists/IncomeCheckRanges.h"
#include "common/Context.h"

namespace doza {

void InstallCoreServices() {
    InstallCheckChain();
    InstallFactorSetDefaults();
    InstallSettingsReload();
    InstallAppraiserCleanup();
    InstallOpt13StationSync();
    // The income check's initial ranges come with the template tree.
    SetKihonIniTemplateWriter(WriteInitialCheckRanges);
    // New installations look codes up in filled lists.
    SetKihonCodeFiller([](const QString &path) { FillUnifiedCodeTemplate(path); });
    // The direct-method master reaches the income approach of its lots through these.
    SetPointDistanceKindLookup(Get_KyoriShubetsu);
    SetDirectApproachHooks({[](const QString &label, const LotKey &lot) { Sync_S01_FromRegister(nullptr, label, lot); },
                            [](const QString &label, const LotKey &lot) { LotRecalc_SI_06(nullptr, label, lot); }});
    // The map's transaction-case rows show the contract date as the case cards read it.
    SetMapContractDateReader([](Database &db, const QString &kanri1, double kanri2) {
        return Get_KeiyakuBi_Text(QStringLiteral("取引宅地"), db, kanri1, kanri2, 2);
    });
    // The target-lot rows make a missing price summary as the work file's other screens do.
    SetMapPriceSummaryCreator([](const QString &path) {
        Database db;
        CreateDb_SI_00(workFile().glFileNo, path, db);
    });
}

} // namespace doza
