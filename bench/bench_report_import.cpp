// The report import's store loop (StoreCheckedReports) over the 3,000 lots of the filled work file
// (BenchWorkFile.h): the records are those the export fills for its lots, held in the import grid one row per lot,
// all ticked; before every run the values of the records are moved (numbers and texts alike, the key, era names,
// slot letters and empty cells left as they are), so every run writes values the work file does not hold yet.
// Every store of the build runs, one unit per lot. Against it, the C API writing the rows each lot wrote
// (BenchReplay.h), one transaction per file per lot. Goal: within 3×. Then, in a fresh process, the peak resident
// memory of one such run (the grid filled, every lot stored) per 1,000 rows.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>

#include "BenchCollect.h"
#include "BenchMemory.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include "app/CoreServices.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/ReportTextGrid.h"
#include "handover/report_text/ExportRun.h"
#include "handover/report_text/ImportRun.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbNumeric.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr int kTick = 2;

std::map<std::string, double> g_real, g_cpu;
std::set<QString> g_messages;
SaveReplay *g_replay = nullptr;
ClsTVovovFmt2024 *g_rec = nullptr;
GridModel *g_source = nullptr; // the records as the export filled them
std::set<int> g_fixed;         // columns never moved
constexpr int kRuns = 3;
int g_run = 0;
int g_failed = 0;
int g_lots = kLots; // the lots in the grid
std::string g_firstLot;

// The record's values moved for run `run`: a number by 1 or 2 (a text holding a number likewise), a text's last
// character swapped; what is fixed, empty or a single character stays.
void moveValues(ClsTVovovFmt2024 &rec, int run) {
    const int by = run % 2 == 1 ? 1 : 2;
    for (int c = 1; c <= rec.DataCnt(); ++c) {
        if (g_fixed.count(c))
            continue;
        const QVariant v = rec.COLDATA(c);
        if (!rec.Column(c).isText()) {
            rec.SetCOLDATA(c, v.toDouble() + by);
            continue;
        }
        QString t = v.toString();
        if (t.size() <= 1)
            continue;
        if (const std::optional<double> n = CDblText(t)) {
            rec.SetCOLDATA(c, QString::number(*n + by));
            continue;
        }
        t.chop(1);
        rec.SetCOLDATA(c, t + (by == 1 ? QStringLiteral("甲") : QStringLiteral("乙")));
    }
}

// The import grid as the file's lines fill it, the values moved for run `run`, every row ticked.
void fillImportGrid(ClaSpread &spread, int run) {
    ClaSpread source;
    source.StartObject(g_source);
    InitSpread(*g_rec, spread, true);
    for (int row = 1; row <= g_source->MaxRows(); ++row) {
        SpreadToObj(*g_rec, source, row);
        moveValues(*g_rec, run);
        ObjToSpread(*g_rec, spread);
    }
    Grid_CheckColumn(*spread.Spd, 1, kTick);
    source.EndObject();
}

void BM_ReportImport(benchmark::State &state) {
    GridModel grid;
    ClaSpread spread;
    spread.StartObject(&grid);
    ImportProgress progress;
    // The loop announces each lot before storing it: the rows of the lot before are read back there.
    progress.step = [&](int done, const QString &) {
        if (done == 1)
            return;
        state.PauseTiming();
        g_replay->end();
        g_replay->begin();
        state.ResumeTiming();
    };
    for (auto _ : state) {
        state.PauseTiming();
        ++g_run;
        fillImportGrid(spread, g_run);
        g_replay->begin();
        state.ResumeTiming();
        const ImportRunResult r = StoreCheckedReports(*g_rec, spread, progress);
        state.PauseTiming();
        g_replay->end();
        if (g_firstLot.empty())
            g_firstLot = g_replay->describe(0);
        g_failed += r.failed;
        if (r.stored + r.failed != g_lots)
            state.SkipWithError("the loop did not take every lot");
        state.ResumeTiming();
    }
    spread.EndObject();
}

void BM_RawSqlWrites(benchmark::State &state) {
    for (auto _ : state) {
        for (int i = 0; i < g_lots; ++i)
            g_replay->replayNext(state);
        state.PauseTiming();
        g_replay->forgetReplayed();
        state.ResumeTiming();
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    WriteLog::get().install();
    QTemporaryDir home;
    UseOwnHome(home);
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        g_messages.insert(call.prompt);
        return vbOK;
    });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    std::unique_ptr<QTemporaryDir> dir(MakeFilledWorkFile());
    ClsTVovovFmt2024 rec;
    rec.InitClass(QString(), 3);
    g_rec = &rec;
    for (const char *key : {"市区町村コード", "市区町村名", "標準地番号1", "標準地番号2", "標準地番号3"})
        g_fixed.insert(rec.PositionOf(QString::fromUtf8(key)));
    for (int c = 1; c <= rec.DataCnt(); ++c) {
        const QString name = rec.Column(c).ColName;
        if (name.contains(QStringLiteral("和暦")) && !name.contains(QStringLiteral("年")))
            g_fixed.insert(c);
    }
    std::fprintf(stderr, "filling the records of the lots...\n");
    GridModel source;
    {
        ClaSpread s;
        s.StartObject(&source);
        InitSpread(rec, s, true);
        // DOZA_BENCH_LOTS: fewer lots, for a look at a profile.
        g_lots = std::clamp(qEnvironmentVariableIntValue("DOZA_BENCH_LOTS"), 0, kLots);
        if (g_lots == 0)
            g_lots = kLots;
        for (int i = 0; i < g_lots; ++i) {
            FillExportRecord(rec, lotKey(i));
            ObjToSpread(rec, s);
        }
        s.EndObject();
    }
    g_source = &source;
    if (IsMemoryChild()) {
        GridModel grid;
        ClaSpread spread;
        spread.StartObject(&grid);
        PeakAbove peak;
        fillImportGrid(spread, 1);
        const ImportRunResult r = StoreCheckedReports(*g_rec, spread);
        if (r.stored != g_lots)
            return 1;
        peak.report(g_lots);
        spread.EndObject();
        SetMsgBoxHandler({});
        return 0;
    }
    SaveReplay replay(dir->path());
    replay.snapshot();
    g_replay = &replay;
    // The two sides by turns, each raw run writing what the import run before it wrote (which is then dropped:
    // the rows of 3,000 lots are kept for one run only).
    for (int run = 1; run <= kRuns; ++run) {
        benchmark::RegisterBenchmark(("BM_ReportImport/run:" + std::to_string(run)).c_str(), BM_ReportImport)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_RawSqlWrites/run:" + std::to_string(run)).c_str(), BM_RawSqlWrites)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!g_firstLot.empty())
        std::printf("the first lot wrote %s\n", g_firstLot.c_str());
    if (g_failed > 0)
        std::printf("lots that failed: %d\n", g_failed);
    std::vector<double> wall[2], cpu[2];
    for (int run = 1; run <= kRuns; ++run)
        for (int side = 0; side < 2; ++side) {
            const std::string name =
                std::string(side == 0 ? "BM_ReportImport" : "BM_RawSqlWrites") + "/run:" + std::to_string(run);
            if (g_real.count(name)) {
                wall[side].push_back(g_real[name]);
                cpu[side].push_back(g_cpu[name]);
            }
        }
    if (wall[0].size() == size_t(kRuns) && wall[1].size() == size_t(kRuns) && median(wall[1]) > 0)
        PrintRatio("import of " + std::to_string(g_lots) +
                       " lots into a filled work file, one unit per lot / raw C API writes of the rows each lot "
                       "wrote (medians of " +
                       std::to_string(kRuns) + " runs)",
                   median(wall[0]) / median(wall[1]), median(cpu[1]) > 0 ? median(cpu[0]) / median(cpu[1]) : -1,
                   "<= 3");
    for (const QString &m : g_messages)
        std::printf("message met: %s\n", qPrintable(QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    const bool measured = MeasureInChild("the report import (grid filled, every lot stored)", "-");
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return measured ? 0 : 1;
}
