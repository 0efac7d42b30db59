// Opening the determination screen's record on a lot of the filled work file of 3,000 lots (BenchWorkFile.h; the
// lot recomputed, its summary, decision record, individuality breakdown and price line; LoadDecision) beside
// loading the records it shows alone on the SQLite C API: the lot's rows of the lot tree, register, memo prices,
// price summary, decision file and individuality file (with its breakdown rows), each file opened, read and
// closed as the loader does, then exactly the rows the opening wrote (BenchReplay.h). Goal: within 2×.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <memory>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/DecisionRecord.h"
#include "lots/LotKey.h"
#include "chain/LotRecalc.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
SaveReplay *g_replay = nullptr;

// The lot of the n-th opening, the same sequence in every benchmark.
int lotOf(int n) {
    return (n * 37) % kLots;
}

void BM_OpenDecision(benchmark::State &state) {
    DecisionEntry &e = decisionEntry();
    int n = 0;
    for (auto _ : state) {
        const int i = lotOf(n++);
        e.text[0] = kLotNo;
        e.number[0] = i + 1;
        e.number[1] = 0;
        g_replay->record(state, [&] { LoadDecision(e); });
        if (e.number[2] == 0)
            state.SkipWithError("the lot was not loaded");
    }
}

// The part of the opening that is the lot's recomputation (the check chain the load runs first).
void BM_RecomputeOnly(benchmark::State &state) {
    int n = 0;
    for (auto _ : state) {
        LotKey key = lotKey(lotOf(n++));
        LotRecalcAll(nullptr, key, 1);
    }
}

// The rows the screen shows, each file opened, read and closed as the loader does.
void BM_RecordsAlone(benchmark::State &state) {
    double sum = 0;
    int n = 0;
    for (auto _ : state) {
        const int i = lotOf(n++);
        for (const QString &file :
             {QStringLiteral("SI_04.MDB"), QFileInfo(RegisterDbPath(kShikuNo)).fileName(), memoFileName(),
              QStringLiteral("SI_00.MDB"), QStringLiteral("SI_09.MDB"), QStringLiteral("SI_12.MDB")}) {
            RawFile f(work(file));
            sqlite3_stmt *st = nullptr;
            const QString row = QStringLiteral("SELECT * FROM ") + N("主テーブル") + keyWhere();
            sqlite3_prepare16_v2(f.handle(), row.utf16(), -1, &st, nullptr);
            bindKey(st, i);
            stepAll(st, sum);
            sqlite3_finalize(st);
            if (file == u"SI_12.MDB") {
                const QString breakdown =
                    QStringLiteral("SELECT %1 FROM %2").arg(N("対象格差率１"), N("サブテーブル１")) + keyWhere() +
                    QStringLiteral(" AND %1 = ?6").arg(N("行番号"));
                sqlite3_prepare16_v2(f.handle(), breakdown.utf16(), -1, &st, nullptr);
                bindKey(st, i);
                for (int r = 5; r < 5 + kBreakdownRows; ++r) {
                    sqlite3_reset(st);
                    sqlite3_bind_double(st, 6, r);
                    stepAll(st, sum);
                }
                sqlite3_finalize(st);
            }
        }
        g_replay->replayNext(state);
    }
    benchmark::DoNotOptimize(sum);
}

} // namespace

// Fixed counts: the raw side replays as many openings as the program made; the recomputation alone comes last, as
// nothing replays its writes.
BENCHMARK(BM_OpenDecision)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RecordsAlone)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RecomputeOnly)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char **argv) {
    WriteLog::get().install();
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbOK;
    });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    ReplayedWorkFile made(MakeFilledWorkFile());
    SaveReplay &replay = made.replay;
    g_replay = &replay;
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("opening the decision of a lot / loading its records alone (" + std::to_string(kLots) + " lots)", g_real,
               g_cpu, "BM_OpenDecision", "BM_RecordsAlone", "<= 2");
    if (g_real.count("BM_RecomputeOnly") && g_real["BM_RecordsAlone"] > 0)
        std::printf("  without the lot's recomputation: %.2f wall\n",
                    (g_real["BM_OpenDecision"] - g_real["BM_RecomputeOnly"]) / g_real["BM_RecordsAlone"]);
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
