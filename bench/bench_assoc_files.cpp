// "HYOUTAKU_20.TXT" of the filled work file of 3,000 lots (BenchWorkFile.h), every lot marked, through its writer
// and fillers (each filler opening its files for every lot, as the writer calls it), beside the SQLite C API
// reading each lot's rows of the files the file's fillers read (register, price summary, sales comparison,
// income and cost), each file opened once, and writing the same bytes. Goal: within 3×.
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
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocWriter.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
std::vector<AssocGridRow> g_rows;
QByteArray g_written; // the bytes the program's last run wrote

QString outPath() {
    return work("HYOUTAKU_20.TXT");
}

// Every lot of the work file, marked, with the register cells the written lots need.
void makeRows() {
    for (int i = 0; i < kLots; ++i) {
        const LotKey key = lotKey(i);
        AssocGridRow r;
        r.marked = true;
        r.lotNo = key.lotNo;
        r.lotNo1 = key.lotNo1;
        r.lotNo2 = key.lotNo2;
        r.cityCode = kShikuNo;
        r.appraiserNo = 1 + i % 40;
        r.appraiserName = U("鑑定") + QString::number(i % 40);
        r.taxUse = U("住宅");
        g_rows.push_back(std::move(r));
    }
}

AssocRunOptions options() {
    AssocRunOptions o;
    o.workFolder = LotWorkFolder();
    o.shikuNo = kShikuNo;
    o.shiku = kShiku;
    return o;
}

void BM_Hyoutaku20(benchmark::State &state) {
    for (auto _ : state) {
        ClsKyokaiFmt rec;
        AssocRun run{g_rows, options(), {}, 0, kLots, {}};
        if (!HYOUTAKU_20(rec, run))
            state.SkipWithError("the file was not written");
        state.PauseTiming();
        QFile f(outPath());
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("the file is missing");
        g_written = f.readAll();
        if (g_written.count("\r\n") != kLots)
            state.SkipWithError("the file holds another number of lines");
        state.ResumeTiming();
    }
    std::fprintf(stderr, "  HYOUTAKU_20.TXT: %lld lines of %lld bytes\n", qint64(g_written.count("\r\n")),
                 qint64(g_written.size()));
}

// The floor: each lot's rows of the files the fillers read, on prepared statements, and the same bytes written
// one line at a time.
void BM_RawReadsAndBytes(benchmark::State &state) {
    const char *const files[] = {"SI_00.MDB", "SI_05.MDB", "SI_06.MDB", "SI_07.MDB"};
    const QList<QByteArray> lines = g_written.split('\n');
    for (auto _ : state) {
        double sum = 0;
        {
            std::vector<std::unique_ptr<Raw>> raws;
            raws.push_back(std::make_unique<Raw>(RegisterDbPath(kShikuNo)));
            for (const char *file : files)
                raws.push_back(std::make_unique<Raw>(work(file)));
            const QString sql = QStringLiteral("SELECT * FROM ") + N("主テーブル") + keyWhere();
            for (int i = 0; i < kLots; ++i) {
                for (const std::unique_ptr<Raw> &raw : raws) {
                    sqlite3_stmt *st = raw->st(sql);
                    bindKey(st, i);
                    sum += readAll(st);
                }
            }
        }
        std::FILE *out = std::fopen(QFile::encodeName(work("HYOUTAKU_20.floor")).constData(), "wb");
        if (!out)
            state.SkipWithError("the floor's file was not written");
        for (const QByteArray &line : lines) {
            if (!out || line.isEmpty())
                continue;
            std::fwrite(line.constData(), 1, size_t(line.size()), out);
            std::fputc('\n', out);
        }
        if (out)
            std::fclose(out);
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_Hyoutaku20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawReadsAndBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbOK;
    });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    std::unique_ptr<QTemporaryDir> made(MakeFilledWorkFile());
    makeRows();
    // The work file is open: its databases stay open between uses.
    KeepDatabasesOpenIn(LotWorkFolder());
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("HYOUTAKU_20.TXT / C API reads + the same bytes (" + std::to_string(kLots) + " lots)", g_real, g_cpu,
               "BM_Hyoutaku20", "BM_RawReadsAndBytes", "<= 3");
    KeepDatabasesOpenIn(QString());
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
