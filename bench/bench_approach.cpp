// The filled work file of 3,000 lots (BenchWorkFile.h), its lots' results settled by the check chain, beside the SQLite
// C API on the same rows: (1) loading one lot into the sales-comparison screen (the lot's check chain, its record, its
// adopted cases and the grid cells of all four approaches) against raw reads of those rows; (2) saving it with new
// values (the record, the child lots' copies, the grid cells of all four approaches and the price summary); (3) the
// check chain over every lot in one save against raw reads of every row it reads; (4) the determination step over every
// lot. Wherever the program writes, the raw side writes exactly the rows it wrote (BenchReplay.h).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawChain.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <utility>
#include <vector>

#include "app/CoreServices.h"
#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "approach/SalesSlots.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "chain/LotChecks.h"
#include "lots/LotKey.h"
#include "chain/LotRecalc.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SettingsDb.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu; // benchmark name -> real and CPU ms per iteration
std::map<std::string, int> g_rows;           // raw benchmark -> rows it touched in its last iteration
SaveReplay *g_replay = nullptr;

// The parents among the lots with grid cells, in turn.
int nextLot(int &n) {
    const int parents = (kGridLots + kChildren) / (kChildren + 1);
    return (n++ % parents) * (kChildren + 1);
}

// ---- the measured side ----

ApproachScreen &salesScreen() {
    static ApproachScreen screen(QStringLiteral("SI_05"));
    return screen;
}

void putLot(ApproachScreen &screen, int i) {
    screen.screenKey = lotKey(i);
    screen.SetKeyBoxes(lotKey(i));
}

void BM_LoadSales(benchmark::State &state) {
    ApproachScreen &screen = salesScreen();
    int n = 0;
    for (auto _ : state) {
        putLot(screen, nextLot(n));
        g_replay->record(state, [&] {
            if (!Load_SI_05(screen))
                state.SkipWithError("the load failed");
        });
    }
}

// Each save changes what it saves: the reason, the target and comparison prices and a condition text and a rate
// of the factor grid, all new to the lot.
void BM_SaveSales(benchmark::State &state) {
    ApproachScreen &screen = salesScreen();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        putLot(screen, nextLot(n));
        g_replay->recordUntimed([&] { Load_SI_05(screen); });
        screen.setText(kReasonText, QStringLiteral("採用事例を重視した（%1）。").arg(n));
        screen.controls.setNumber(QStringLiteral("ImNumber2"), kTargetPrice, 149000 + n);
        screen.setNumber(kComparisonPrice, 148000 + n);
        GridModel &factor = CurrentCorrection().factor;
        factor.SetText(3, 1 + n % CorrectionScreen::kRows, QStringLiteral("条件変更%1").arg(n));
        factor.SetText(5, 1 + n % CorrectionScreen::kRows, QString::number(n % 9 - 4.5));
        state.ResumeTiming();
        g_replay->record(state, [&] { Save_SI_05(screen); });
    }
}

void BM_ChainAll(benchmark::State &state) {
    for (auto _ : state)
        g_replay->record(state, [&] {
            LotTransaction save;
            for (int i = 0; i < kLots; ++i)
                LotRecalcAll(nullptr, lotKey(i), 0);
            if (!save.Commit())
                state.SkipWithError("the chain's save failed");
        });
}

// The determination step of the chain alone over every lot: the total from the unit value and the area,
// stored with the summary's prices.
void BM_DecisionAll(benchmark::State &state) {
    for (auto _ : state)
        g_replay->record(state, [&] {
            LotTransaction save;
            for (int i = 0; i < kLots; ++i)
                LotRecalc_SI_09(nullptr, QString(), lotKey(i));
            if (!save.Commit())
                state.SkipWithError("the determination's save failed");
        });
}

// ---- the raw side: reads of the rows, then the rows the program's step wrote ----

void BM_RawLoad(benchmark::State &state) {
    int n = 0;
    for (auto _ : state) {
        g_touched = 0;
        const int i = nextLot(n);
        {
            Files fs;
            fs.begin();
            benchmark::DoNotOptimize(rawLoadLot(fs, i));
            fs.commit();
        }
        g_touched += g_replay->replayNext(state);
    }
    g_rows["load"] = g_touched;
}

void BM_RawChain(benchmark::State &state) {
    for (auto _ : state) {
        g_touched = 0;
        {
            Files fs;
            fs.begin();
            double sum = 0;
            for (int i = 0; i < kLots; ++i)
                sum += rawChainLot(fs, i);
            benchmark::DoNotOptimize(sum);
            fs.commit();
        }
        g_touched += g_replay->replayNext(state);
    }
    g_rows["chain"] = g_touched;
}

// The rows the determination step reads: its record, the register's row and the summary row of each lot.
void BM_RawDecision(benchmark::State &state) {
    const char *main = "主テーブル";
    for (auto _ : state) {
        g_touched = 0;
        {
            Raw decision{work("SI_09.MDB")}, reg{RegisterDbPath(kShikuNo)}, summary{work("SI_00.MDB")};
            double sum = 0;
            for (int i = 0; i < kLots; ++i)
                sum += lotRow(decision, main, i) + lotRow(reg, main, i) + lotRow(summary, main, i);
            benchmark::DoNotOptimize(sum);
        }
        g_touched += g_replay->replayNext(state);
    }
    g_rows["decision"] = g_touched;
}

void BM_RawSave(benchmark::State &state) {
    for (auto _ : state)
        g_rows["save"] = g_replay->replayNext(state);
}

// The work file as an appraiser's saves leave it: every save runs the lot's check chain, so the results stored
// are the chain's own. The filled file holds values of its own there, which the first load of each lot would
// rewrite, and commit durably, instead of only reading them: the load measured that commit, not the load.
QTemporaryDir *SettledWorkFile() {
    QTemporaryDir *dir = MakeFilledWorkFile();
    LotTransaction save;
    for (int i = 0; i < kLots; ++i)
        LotRecalcAll(nullptr, lotKey(i), 0);
    if (!save.Commit())
        std::abort();
    return dir;
}

} // namespace

// Fixed counts: each raw side replays as many steps as the program made before it.
BENCHMARK(BM_LoadSales)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_RawLoad)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_SaveSales)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ChainAll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawChain)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DecisionAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawDecision)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    WriteLog::get().install();
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    ReplayedWorkFile made(SettledWorkFile());
    SaveReplay &replay = made.replay;
    g_replay = &replay;

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [](const std::string &what, const char *measured, const char *raw, const char *rows,
                          const char *goal) {
        PrintRatio(what + " / raw C API on its " + std::to_string(g_rows[rows]) + " rows", g_real, g_cpu, measured, raw,
                   goal);
    };
    ratio("load of one lot into the sales-comparison screen", "BM_LoadSales", "BM_RawLoad", "load", "<= 3");
    ratio("save of one sales-comparison record", "BM_SaveSales", "BM_RawSave", "save", "<= 3");
    ratio("check chain over " + std::to_string(kLots) + " lots", "BM_ChainAll", "BM_RawChain", "chain", "<= 3");
    ratio("determination of " + std::to_string(kLots) + " lots", "BM_DecisionAll", "BM_RawDecision", "decision",
          "<= 3");
    for (int k : {0, replay.saves() - 1})
        if (k >= 0)
            std::printf("recorded step %d wrote %s\n", k + 1, replay.describe(k).c_str());
    benchmark::Shutdown();
    return 0;
}
