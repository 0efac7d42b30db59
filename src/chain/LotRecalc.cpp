#include "chain/LotRecalc.h"

#include "chain/CostRecalc.h"
#include "chain/IncomeRecalc.h"
#include "chain/LotChainStamp.h"
#include "chain/LotChecks.h"
#include "chain/PointRecalc.h"
#include "chain/SalesRecalc.h"
#include "common/Paths.h"
#include "lots/CheckChainSupport.h"
#include "lots/LotRecompute.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "settings/SettingsLoader.h"
#include "storage/SettingsDb.h"

namespace doza {

void RunLotChainSteps(const CheckSink *sink, const QString &label, const LotKey &key) {
    LotCheck_SI_02(sink, label, key);
    LotRecalc_SI_05(sink, label, key);
    LotRecalc_SI_06(sink, label, key);
    LotRecalc_SI_07(sink, label, key);
    LotRecalc_SI_08(sink, label, key);
    LotRecalc_SI_09(sink, label, key);
    LotCheck_SI_10(sink, label, key);
}

bool LotRecalcAll(const CheckSink *sink, const LotKey &key, int titleCheck) {
    // The empty key asks for nothing, not even the title check: no message comes of it.
    if (key.IsEmpty())
        return true;
    LotTransaction save;
    // A caller running the chain over many lots has the settings loaded already; reloading them per lot would
    // make the price list read the settings file thousands of times.
    // Without a settings file there is nothing stored to reload: the record in memory stays.
    if (save.IsOutermost() && FileExists(SettingsDbPath()))
        LoadSettings();
    // A run of its own with no one to tell: a lot whose inputs are unchanged since its last run would write
    // nothing. (Inside a caller's save the run is only settled by the caller's commit, so it always runs.)
    const bool own = save.IsOutermost();
    if (own && !sink && LotChainUpToDate(key))
        return true;
    if (titleCheck != 0)
        LotCheck_SI_01(sink);
    const QString label;
    const ChainLotRun run(key);
    RunLotChainSteps(sink, label, key);
    // An evaluated lot always has its summary row: a lot no record step wrote gets its key there (the
    // register's name writes nothing else).
    if (!chainLotMemo().summaryRow) {
        LotKey summaryKey = LotKeyOfOwnMunicipality(key);
        Recordset *summary = ChainTable(save, ChainOpenFile(save, QStringLiteral("SI_00.MDB")));
        if (!summary || !SeekLot(*summary, summaryKey))
            UpdateLotSummary(QStringLiteral("SI_02"), summaryKey, 0);
    }
    if (!save.Commit())
        return false;
    if (own)
        NoteLotChainRun(key);
    return true;
}

void InstallCheckChain() {
    SetLotRecompute([](const LotKey &key, int titleCheck) { return LotRecalcAll(nullptr, key, titleCheck); });
}

} // namespace doza
