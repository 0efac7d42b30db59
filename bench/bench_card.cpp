// The transaction case card on a work folder of 10,000 cases: (a) saving one card as the card screen does
// (its recalculation, the case's four tables in one transaction and its allocation sheet, each save changing the
// values) against the C API writing the rows that save wrote (BenchReplay.h); (b) a batch run over every
// case (load, recalculate) against the same batch loading the cases alone.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCaseRows.h"
#include "BenchCollect.h"
#include "BenchReplay.h"
#include "BenchTransactionCases.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <vector>

#include "app/CoreServices.h"
#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/FolderSettings.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// DOZA_BENCH_CASES gives another count (for profiling).
const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;
// Cases saved through the card; the others copy their rows.
constexpr int kTemplates = 40;
std::map<std::string, double> g_perOp, g_cpu;
QString g_casePath;
QString g_sheetPath;

SaveReplay *g_replay = nullptr;

void BM_SaveCard(benchmark::State &state) {
    CaseCardSession &s = transactionCardSession();
    workFile().gvBatchMode = 0;
    s.cardState = 0;
    static int n = 0; // over the repetitions: every save gives its case values it does not hold yet
    for (auto _ : state) {
        state.PauseTiming();
        const int i = (1 + n * 7) % kCases;
        fillCard(s.card, i, ++n);
        s.current = keyOf(i);
        state.ResumeTiming();
        g_replay->record(state, [&] {
            if (s.Save(s.card) != CaseSaveResult::Saved)
                state.SkipWithError("save failed");
        });
    }
}

// The rows each save above wrote, written on the C API into the folder as it stood before the saves.
void BM_RawSqlWrites(benchmark::State &state) {
    for (auto _ : state)
        g_replay->replayNext(state);
}

// Every case loaded in batch mode, as a batch run drives the card; with `recalc` the card recomputes after
// each load (the session's own recalculation) and once more in full, as before a save.
void batch(benchmark::State &state, bool recalc) {
    CaseCardSession &s = transactionCardSession();
    workFile().gvBatchMode = 1;
    s.mdbPath = g_casePath;
    s.recalcAfterLoad = recalc;
    const CardBatchRun run;
    for (auto _ : state) {
        for (int i = 0; i < kCases; ++i) {
            s.current = keyOf(i);
            s.Load(s.card);
            if (recalc)
                s.recalc(s.card, true);
        }
        benchmark::DoNotOptimize(s.card.number(QStringLiteral("ImN_T01_4"), 7));
    }
    s.recalcAfterLoad = true;
    workFile().gvBatchMode = 0;
}

void BM_BatchLoad(benchmark::State &state) {
    batch(state, false);
}

void BM_BatchRecalc(benchmark::State &state) {
    batch(state, true);
}

} // namespace

// Fixed counts: the raw side replays as many saves as the program made.
BENCHMARK(BM_SaveCard)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqlWrites)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchRecalc)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QTemporaryDir dir;
    UseOwnHome(dir);
    WriteLog::get().install();
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making %d cases...\n", kCases);
    makeCaseWorkFolder(dir.path(), kCases, kTemplates, g_casePath, g_sheetPath);
    // As while the work file is open in the program: its databases stay open between the card's loads and saves.
    KeepDatabasesOpenIn(WorkFolderPath());

    SaveReplay replay(dir.path());
    replay.snapshot();
    g_replay = &replay;

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (replay.saves() > 0)
        std::printf("the first save wrote %s\n", replay.describe(0).c_str());
    PrintRatio("save of one transaction card among " + std::to_string(kCases) +
                   " / raw C API writes of the rows it wrote",
               g_perOp, g_cpu, "BM_SaveCard", "BM_RawSqlWrites", "<= 3");
    PrintRatio("batch recalculation of " + std::to_string(kCases) + " cards / loading them alone", g_perOp, g_cpu,
               "BM_BatchRecalc", "BM_BatchLoad", "<= 2");
    benchmark::Shutdown();
    return 0;
}
