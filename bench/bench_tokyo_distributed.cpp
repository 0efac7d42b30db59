// The distributed-point import (ImportTickedRows) of a generated Tokyo common file of 3,000 points over the 23
// wards (790 columns; seven in ten appraisal points, the rest official and benchmark points), every row ticked,
// into a work file that already holds them from a first import: each run's file moves the values of the
// distributed columns (numbers and texts), so every run writes values the work file does not hold yet. One unit
// per point: the point file and, for an appraisal point, the ward's register, its memo prices, the appraiser
// number and (once a run) the title. Against it, the C API writing the rows each point wrote (BenchReplay.h), one
// transaction per file per point. Goal: within 2×. Then, in a fresh process, the peak resident memory of the
// first import of a file of 10,000 points (checked, shown, imported) per 1,000 rows: goal 10 MB.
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
#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/tokyo/distributed/DistributedImport.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "lots/LotKey.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsFormStore.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr int kPoints = 3000;
constexpr int kRuns = 3;
// The file of the memory goal, which is set per 10,000 rows: the databases' own caches, bounded by the 23 wards'
// files, are then a small part of it.
constexpr int kMemoryPoints = 10000;

std::map<std::string, double> g_real, g_cpu;
std::set<QString> g_messages;
SaveReplay *g_replay = nullptr;
QString g_file;
int g_run = 0;
int g_points = kPoints;
int g_failed = 0;
std::string g_firstPoint;

const char *const kWards[] = {"千代田", "中央", "港",   "新宿",   "文京", "台東", "墨田",  "江東",
                              "品川",   "目黒", "大田", "世田谷", "渋谷", "中野", "杉並",  "豊島",
                              "北",     "荒川", "板橋", "練馬",   "足立", "葛飾", "江戸川"};

// The file of run `run`: the same points, the values of their distributed columns moved by the run.
void writeFile(int run) {
    ClsTokyoFmt2027 rec;
    rec.InitClass(QString(), 3);
    if (!rec.FileWriteOpenText(g_file, true))
        std::abort();
    for (int i = 0; i < g_points; ++i) {
        rec.ClearData();
        const int ward = i % 23;
        const int kind = i % 10 == 0 ? 1 : i % 10 == 5 ? 2 : i % 10 == 7 ? 3 : 4;
        const QString r = QString::number(run);
        rec.SetCOLDATA(1, QString::fromUtf8(kWards[ward]));
        rec.SetCOLDATA(2, QString::number(ward + 1));
        rec.SetCOLDATA(3, QStringLiteral("%1").arg((i / 23) % 20 + 1, 2, 10, QChar(u'0')));
        rec.SetCOLDATA(4, QStringLiteral("%1").arg(i / (23 * 20) + 1, 3, 10, QChar(u'0')));
        rec.SetCOLDATA(5, QStringLiteral("1"));
        // The title's year and the appraiser number move too, so a run's first appraisal point writes five files.
        rec.SetCOLDATA(6, 2027 + run % 3);
        rec.SetCOLDATA(7, QStringLiteral("%1").arg(40 + run, 4, 10, QChar(u'0')));
        rec.SetCOLDATA(8, kind);
        rec.SetCOLDATA(10, kind == 1 ? QStringLiteral("%1").arg(i % 1000, 4, 10, QChar(u'0')) : QString());
        rec.SetCOLDATA(11, kind == 2 ? QStringLiteral("%1").arg(i % 1000, 4, 10, QChar(u'0')) : QString());
        rec.SetCOLDATA(25, QStringLiteral("町%1丁目%2番%3").arg(i % 7 + 1).arg(i % 40 + 1).arg(r));
        rec.SetCOLDATA(26, QStringLiteral("町") + r);
        rec.SetCOLDATA(27, QString::number(i % 7 + 1));
        rec.SetCOLDATA(28, QString::number(i % 40 + 1));
        rec.SetCOLDATA(29, r);
        rec.SetCOLDATA(30, QStringLiteral("町%1-%2-%3").arg(i % 7 + 1).arg(i % 40 + 1).arg(r));
        for (int c = 31; c <= 34; ++c)
            rec.SetCOLDATA(c, QStringLiteral("住") + r);
        rec.SetCOLDATA(35, 1 + run % 3);
        rec.SetCOLDATA(36, 100.5 + i % 300 + run);
        rec.SetCOLDATA(40, 300000 + i * 10 + run);
        rec.SetCOLDATA(41, 310000 + i * 10 + run);
        rec.SetCOLDATA(42, kind == 2 ? 320000 + run : 0);
        rec.SetCOLDATA(48, 250000 + i + run);
        rec.SetCOLDATA(49, 502920000 + i * 10 + run);
        rec.SetCOLDATA(50, 128000000 + i * 10 + run);
        for (int c = 51; c <= 54; ++c)
            rec.SetCOLDATA(c, run % 2 == 0 ? QStringLiteral("○") : QString());
        rec.SetCOLDATA(195, QStringLiteral("占有者%1, \"%2\"@cl@様").arg(i).arg(r));
        rec.SetCOLDATA(197, 4.0 + (i + run) % 20);
        rec.SetCOLDATA(199, run % 2 == 0 ? QStringLiteral("区道") : QStringLiteral("都道"));
        rec.SetCOLDATA(204, QStringLiteral("線") + r);
        rec.SetCOLDATA(205, QStringLiteral("駅%1").arg(i % 50));
        rec.SetCOLDATA(206, 100 + (i + run) % 2000);
        rec.SetCOLDATA(213, QStringLiteral("中心") + r);
        rec.SetCOLDATA(214, 200 + (i + run) % 3000);
        rec.SetCOLDATA(228, run % 2 == 0 ? QStringLiteral("商業") : QStringLiteral("一住"));
        rec.SetCOLDATA(230, 200 + 100 * ((i + run) % 6));
        rec.SetCOLDATA(231, 160 + 80 * ((i + run) % 6));
        rec.SetCOLDATA(232, 0);
        rec.SetCOLDATA(249, run % 2);
        if (rec.FileWrite_JireiH27(true))
            std::abort();
    }
    if (!rec.FileCloseText())
        std::abort();
}

// The grid as "表示" leaves it, every row ticked.
void loadGrid(ClsTokyoFmt2027 &format, ClaSpread &spread) {
    format.InitClass(g_file, 3);
    if (!format.InitSpread(spread, true) || !format.FileSpreadToKyo(spread, g_file, true))
        std::abort();
    for (int row = 1; row <= spread.Spd->MaxRows(); ++row)
        spread.CellValue(2, row, QStringLiteral("1"));
}

void BM_DistributedImport(benchmark::State &state) {
    GridModel grid;
    ClaSpread spread;
    spread.StartObject(&grid);
    ClsTokyoFmt2027 format;
    // The run announces each point before storing it: the rows of the point before are read back there.
    const DistributedProgress progress = [&](int done, int, int) {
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
        writeFile(g_run);
        loadGrid(format, spread);
        g_replay->begin();
        state.ResumeTiming();
        const DistributedRunResult r = ImportTickedRows(spread, true, progress);
        state.PauseTiming();
        g_replay->end();
        if (g_firstPoint.empty() && g_replay->saves() > 1)
            g_firstPoint =
                "an official point " + g_replay->describe(0) + ", an appraisal point " + g_replay->describe(1);
        g_failed += int(r.failures.size());
        if (r.stored != g_points)
            state.SkipWithError("the run did not store every point");
        state.ResumeTiming();
    }
    spread.EndObject();
}

void BM_RawSqlWrites(benchmark::State &state) {
    for (auto _ : state) {
        for (int i = 0; i < g_points; ++i)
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
        return vbYes;
    });
    // DOZA_BENCH_POINTS: fewer points, for a look at a profile.
    g_points = std::clamp(qEnvironmentVariableIntValue("DOZA_BENCH_POINTS"), 0, kPoints);
    if (g_points == 0)
        g_points = kPoints;
    QTemporaryDir dir;
    SetAppPath(dir.path());
    folders().gszDataPath = dir.path();
    workFile().glFileNo = 1;
    QDir().mkpath(LotWorkFolder());
    WriteSettingsPreset(2);
    KeepDatabasesOpenIn(LotWorkFolder()); // as opening the work file does
    QTemporaryDir files;
    g_file = files.filePath(QStringLiteral("TKH_distributed.txt"));
    if (IsMemoryChild()) {
        // DOZA_BENCH_POINTS sets the file of the child too, for a look at a profile.
        if (!qEnvironmentVariableIsSet("DOZA_BENCH_POINTS"))
            g_points = kMemoryPoints;
        writeFile(0);
        GridModel grid;
        ClaSpread spread;
        spread.StartObject(&grid);
        ClsTokyoFmt2027 format;
        PeakAbove peak;
        // As the screen reads a file: its width checked, then every line into the grid.
        format.InitClass(g_file, 3);
        if (!CheckDistributedFileWidth(format, g_file).isEmpty())
            std::abort();
        loadGrid(format, spread);
        std::fprintf(stderr, "shown: %lld kB resident\n", StatusKb("VmRSS"));
        if (ImportTickedRows(spread, true).stored != g_points)
            std::abort();
        peak.report(g_points);
        spread.EndObject();
        SetMsgBoxHandler({});
        KeepDatabasesOpenIn(QString());
        return 0;
    }
    std::fprintf(stderr, "importing %d points once to make the work file...\n", g_points);
    {
        writeFile(0);
        GridModel grid;
        ClaSpread spread;
        spread.StartObject(&grid);
        ClsTokyoFmt2027 format;
        loadGrid(format, spread);
        if (ImportTickedRows(spread, true).stored != g_points)
            std::abort();
        spread.EndObject();
    }
    SaveReplay replay(LotWorkFolder());
    replay.snapshot();
    g_replay = &replay;
    // The two sides by turns, each raw run writing what the import run before it wrote.
    for (int run = 1; run <= kRuns; ++run) {
        benchmark::RegisterBenchmark(("BM_DistributedImport/run:" + std::to_string(run)).c_str(), BM_DistributedImport)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_RawSqlWrites/run:" + std::to_string(run)).c_str(), BM_RawSqlWrites)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!g_firstPoint.empty())
        std::printf("the first run's first points wrote: %s\n", g_firstPoint.c_str());
    if (g_failed > 0)
        std::printf("points that failed: %d\n", g_failed);
    std::vector<double> wall[2], cpu[2];
    for (int run = 1; run <= kRuns; ++run)
        for (int side = 0; side < 2; ++side) {
            const std::string name =
                std::string(side == 0 ? "BM_DistributedImport" : "BM_RawSqlWrites") + "/run:" + std::to_string(run);
            if (g_real.count(name)) {
                wall[side].push_back(g_real[name]);
                cpu[side].push_back(g_cpu[name]);
            }
        }
    if (wall[0].size() == size_t(kRuns) && wall[1].size() == size_t(kRuns) && median(wall[1]) > 0)
        PrintRatio("distributed-point import of " + std::to_string(g_points) +
                       " points, one unit per point / raw C API writes of the rows each point wrote (medians of " +
                       std::to_string(kRuns) + " runs)",
                   median(wall[0]) / median(wall[1]), median(cpu[1]) > 0 ? median(cpu[0]) / median(cpu[1]) : -1,
                   "<= 2");
    for (const QString &m : g_messages)
        std::printf("message met: %s\n", qPrintable(QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    const bool measured = MeasureInChild("the distributed-point import (file checked, shown, imported)", "<= 10");
    SetMsgBoxHandler({});
    KeepDatabasesOpenIn(QString());
    benchmark::Shutdown();
    return measured ? 0 : 1;
}
