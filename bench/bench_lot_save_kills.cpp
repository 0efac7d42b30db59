// The lot-save kill test at length: a process saving lots across five files is killed at random moments many
// times; after every kill each file must pass the integrity check and every lot must be wholly old or wholly new.
// Reports the time per kill-and-check and how many kills fell inside a save and past a commit point.
// Arguments beyond the benchmark's own: none; DOZA_KILLS sets the number of kills (default 1000).
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include "BenchCollect.h"
#include "app/CoreServices.h"
#include "tools/LotSaveKillHarness.h"

using namespace doza;

namespace {

std::map<std::string, double> g_perOp;
bool g_failed = false;

void BM_LotSaveKills(benchmark::State &state) {
    const char *env = std::getenv("DOZA_KILLS");
    const int kills = env ? std::atoi(env) : 1000;
    for (auto _ : state) {
        QTemporaryDir dir;
        killtest::MakeFiles(dir.path());
        const killtest::KillRun run = killtest::RunKills(QStringLiteral(DOZA_LOT_SAVE_CHILD), dir.path(), kills, 7);
        state.counters["kills"] = run.kills;
        state.counters["inSave"] = run.inSave;
        state.counters["pastCommitPoint"] = run.pastCommitPoint;
        state.counters["rounds"] = double(run.lastRound);
        if (!run.failure.isEmpty()) {
            g_failed = true;
            state.SkipWithError(run.failure.toUtf8().constData());
        }
    }
}

} // namespace

BENCHMARK(BM_LotSaveKills)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_failed)
        std::puts("FAILED: a kill left a file damaged or a lot half-saved");
    return g_failed ? 1 : 0;
}
