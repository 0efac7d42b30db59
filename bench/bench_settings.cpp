// A full load of the settings record, which screens and recomputations repeat, against opening and closing
// the same settings database once.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "storage/SettingsDb.h"

using namespace doza;

namespace {

std::map<std::string, double> g_perOp, g_cpu;

void BM_LoadSettings(benchmark::State &state) {
    for (auto _ : state)
        LoadSettings();
}

void BM_OpenAndCloseSettingsDb(benchmark::State &state) {
    const QString path = SettingsDbPath();
    for (auto _ : state) {
        Database db;
        DB_Open(db, path);
        DB_Close(db);
    }
}

} // namespace

BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndCloseSettingsDb)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    folders().gszDataPath = dir.path() + QStringLiteral("/DATA");
    workFile().glFileNo = 1;
    EnsureSettingsDb();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("full settings load / one open and close", g_perOp, g_cpu, "BM_LoadSettings",
                      "BM_OpenAndCloseSettingsDb", "-");
    benchmark::Shutdown();
    return 0;
}
