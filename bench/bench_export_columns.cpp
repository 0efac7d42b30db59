// The report-text export of the filled work file of 3,000 lots (BenchWorkFile.h): each lot recomputed through the
// check chain, its record cleared, filled by the seven column groups and written as one line, beside the check
// chain over the same lots alone. Goal: the export within 3× the chain.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "chain/LotRecalc.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ExportColumns.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_out = nullptr;

void BM_ChainOnly(benchmark::State &state) {
    for (auto _ : state)
        for (int i = 0; i < kLots; ++i)
            LotRecalcAll(nullptr, lotKey(i), 1);
}

void BM_Export(benchmark::State &state) {
    ClsTVovovFmt2024 rec;
    for (auto _ : state) {
        if (!rec.FileWriteOpenText(g_out->filePath(QStringLiteral("export.txt")), true))
            state.SkipWithError("no file");
        for (int i = 0; i < kLots; ++i) {
            const LotKey key = lotKey(i);
            rec.ClearData();
            LotRecalcAll(nullptr, key, 1);
            for (auto fill : {FillTitleCoverColumns, FillRegisterColumns, FillSalesComparisonColumns, FillCostColumns,
                              FillPublishedPointColumns, FillDecisionColumns, FillIncomeColumns})
                fill(rec, key);
            if (rec.FileWrite(true) != 0)
                state.SkipWithError("a line was not written");
        }
        rec.FileCloseText();
    }
}

// The seven groups alone, for the share of the export that is theirs.
void BM_GroupsOnly(benchmark::State &state) {
    ClsTVovovFmt2024 rec;
    for (auto _ : state)
        for (int i = 0; i < kLots; ++i) {
            rec.ClearData();
            for (auto fill : {FillTitleCoverColumns, FillRegisterColumns, FillSalesComparisonColumns, FillCostColumns,
                              FillPublishedPointColumns, FillDecisionColumns, FillIncomeColumns})
                fill(rec, lotKey(i));
        }
}

BENCHMARK(BM_ChainOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GroupsOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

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
    QTemporaryDir out;
    g_out = &out;
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("report-text export / check chain alone (" + std::to_string(kLots) + " lots)", g_real, g_cpu,
               "BM_Export", "BM_ChainOnly", "<= 3");
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
