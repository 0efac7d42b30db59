// The disc import of a 50,000-record appraiser list (Hyoukain.TXT read into grid rows and saved into the case
// appraiser master), against the same 50,000 rows inserted on the SQLite C API with one prepared statement in
// one transaction. Both sides start from the same new, empty master file and open it themselves.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include "app/CoreServices.h"
#include "common/Context.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/text/Cp932.h"
#include "settings/CaseCodeMasters.h"
#include "settings/discimport/DiscCodeReaders.h"
#include "storage/MasterDbs.h"

using namespace doza;

namespace {

// Times reading a generated appraiser text and saving it through the master's own save routine,
// next to direct SQLite inserts of the rows the same reader yields. main builds the text once in
// g_text before any benchmark runs. The two benchmarks that write recreate the master file with
// the clock paused, so each pass fills an empty table. The reporter puts the measured times into
// g_perOp and g_cpu, and main prints the ratio from them after the last run.
constexpr int kRecords = 50000;
constexpr int kPref = 13;

std::map<std::string, double> g_perOp, g_cpu;
QByteArray g_text;

QString masterPath() {
    return CaseMasterPath(kCaseAppraiserMaster, kPref);
}

// A new, empty appraiser master, made as the program makes it.
void freshMaster() {
    // Released before the file is removed, so that no database kept open on the old file outlives
    // it and gets in the way of the new one.
    ReleaseKeptDatabase(masterPath());
    QFile::remove(masterPath());
    kan_mst1_init(kCaseAppraiserMaster, kPref);
}

QByteArray appraiserText() {
    QString text;
    // The first arg fills every %1 with i, the second fills %2 with a number from 1 to 9: record 1
    // gets 2, record 8 gets 9 and record 9 gets 1.
    for (int i = 1; i <= kRecords; ++i)
        text += QStringLiteral("%1,13,%2,\"ヤマダタロウ\",\"山田太郎%1\",\"\",\"03-1234-%1\",\"03-9876-%1\","
                               "\"東京都千代田区%1\",\"東京都港区%1\",\"\",\"\",\"\",\"\"\r\n")
                    .arg(i)
                    .arg(i % 9 + 1);
    return ToCp932(text);
}

void BM_DiscImportAppraisers(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        freshMaster();
        state.ResumeTiming();
        // Parsing is timed together with the save here, while BM_RawInsertAppraisers parses before
        // its loop, so the printed ratio carries the reading on this side only.
        DiscReadResult read = ReadDiscCodes(4, g_text, kPref, QStringLiteral("東京都"));
        CaseMasterGrid grid;
        grid.no = kCaseAppraiserMaster;
        grid.prefCode = kPref;
        grid.rows = std::move(read.rows);
        kan_mst1_put(grid);
        // Done while the clock runs, so that letting go of the file counts in the pass; on the raw
        // side the local raw object also goes out of scope in timed code.
        ReleaseKeptDatabase(masterPath());
    }
}

// The reading alone, to tell it from the save.
void BM_ReadAppraiserText(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDiscCodes(4, g_text, kPref, QStringLiteral("東京都")).rows.size());
}

void BM_RawInsertAppraisers(benchmark::State &state) {
    // The same rows, parsed beforehand.
    const CodeGridRows rows = ReadDiscCodes(4, g_text, kPref, QStringLiteral("東京都")).rows;
    for (auto _ : state) {
        state.PauseTiming();
        freshMaster();
        state.ResumeTiming();
        bench::Raw raw(masterPath());
        // Without this transaction each of the 50,000 inserts would commit on its own, and the
        // commits would swamp the measurement.
        raw.exec("BEGIN");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                .arg(QString::fromUtf8(bench::quoted(QStringLiteral("マスタ"))))
                                .arg(QString::fromUtf8(bench::quoted(QStringLiteral("コード"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("評価員"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("TEL"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("住所"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("自宅住所"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("鑑定士名カナ"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("都道府県コード"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("分科会コード"))),
                                     QString::fromUtf8(bench::quoted(QStringLiteral("FAX"))));
        for (const QStringList &r : rows) {
            sqlite3_stmt *st = raw.st(sql);
            // The nine values follow the column order of the INSERT. Entries 0, 6 and 7 (the code,
            // prefecture code and subcommittee code columns) are bound as numbers and the rest as
            // text.
            bench::bindAll(st, {r[0].toDouble(), r[1], r[2], r[3], r[4], r[5], r[6].toDouble(), r[7].toDouble(), r[8]});
            bench::mustStep(raw, st);
        }
        raw.exec("COMMIT");
    }
}

} // namespace

BENCHMARK(BM_DiscImportAppraisers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAppraiserText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInsertAppraisers)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    folders().gszCaseMasterPath = dir.path() + QStringLiteral("/MST");
    // Has to come before the runs, since both the import and the raw side parse g_text.
    g_text = appraiserText();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("50,000-record appraiser disc import / raw inserts", g_perOp, g_cpu, "BM_DiscImportAppraisers",
                      "BM_RawInsertAppraisers", "<= 2");
    benchmark::Shutdown();
    return 0;
}
