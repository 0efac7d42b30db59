// The card text backup of 10,000 ticked transaction cases (each loaded as the copy loads it, written as one
// record, the set packed into the password archive and copied onto the target) against the C API reading the
// same rows of the case tables and writing the same bytes (the text file and the archive, in the staging
// folder and on the target).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCaseRows.h"
#include "BenchCollect.h"
#include "BenchRawSql.h"
#include "BenchReplay.h"
#include <cstdio>
#include <map>
#include <vector>

#include "app/CoreServices.h"
#include "backup/copy/MasterCopy.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/MasterCopySource.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Times the card text backup over a generated case file against plain SQL reads of the same cases
// plus writes of the same bytes. makeWorkFolder builds the case file and the ticked list, then
// registers that list as the copy's source. BM_MasterCopy leaves its text file and archive in
// g_text and g_archive, which BM_RawSql writes out again, so the copy has to run first.
// DOZA_BENCH_CASES sets the number of cases for the setup and both sides; without it there are
// 10,000.
const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;
constexpr int kTemplates = 40; // cases saved through the card; the others copy their rows
std::map<std::string, double> g_perOp, g_cpu;
QString g_casePath, g_target;
GridModel g_list;
QByteArray g_text, g_archive; // what the program's copy left, for the raw side to write

QString U(const char *s) {
    return QString::fromUtf8(s);
}

// Fifty cases share each first key and are told apart by a second key from 1 to 50. Case 123
// becomes T00002 with 24, since 123 / 50 is 2 and 123 % 50 + 1 is 24. The setup, the list and the
// raw reads all derive their keys here, so they name the same cases.
CaseKey keyOf(int i) {
    return {QStringLiteral("T%1").arg(i / 50, 5, 10, QLatin1Char('0')), double(i % 50 + 1)};
}

// A case with texts and numbers on every page and rows in both correction grids.
void fillCard(CardBuffer &card, int i) {
    // The session's one card buffer is reused for every template, so values of the previous case
    // are cleared first.
    ClearTransactionCard(card);
    const CaseKey key = keyOf(i);
    const QString t1 = QStringLiteral("ImT_T01_1"), n1 = QStringLiteral("ImN_T01_1");
    card.setText(t1, 0, key.kanri1);
    card.setNumber(n1, 0, key.kanri2);
    card.setText(t1, 2, QStringLiteral("J%1").arg(i));
    card.setNumber(n1, 4, i);
    card.setText(t1, 3, QStringLiteral("鑑定%1").arg(i % 40));
    card.setText(t1, 6, QStringLiteral("東町%1丁目%2番").arg(i % 9 + 1).arg(i % 40 + 1));
    card.setText(t1, 11, U("宅地"));
    card.setText(t1, 12, i % 3 == 0 ? U("建付地") : U("更地"));
    card.setText(t1, 19, U("住宅"));
    card.setText(t1, 32, U("法人"));
    // Ten values 40 apart, shifted by the case: for case 12, field 3 holds 50 + 120 + 12 = 182.
    for (int d = 0; d <= 9; ++d)
        card.setNumber(QStringLiteral("ImN_T01_2"), d, 50 + 40 * d + i % 30);
    card.setText(QStringLiteral("ImT_T01_2"), 9, U("東駅"));
    card.setNumber(QStringLiteral("ImN_T01_3"), 3, 10 + i % 5);
    card.setNumber(QStringLiteral("ImN_T01_3"), 18, 60);
    // Both correction pages get the same numbers and grid rows; they differ in the page number
    // within the control names.
    for (int page : {4, 5}) {
        const QString n = QStringLiteral("ImN_T01_%1").arg(page);
        const QString grid = QStringLiteral("vaSpread_T01_%1").arg(page);
        card.setNumber(n, 3, 0.1 + (i % 5) * 0.05);
        card.setNumber(n, 17, 100000 + (i % 50) * 1000);
        for (int r = 1; r <= 6; ++r) {
            card.setCell(grid, 1, r, U("街路"));
            card.setCell(grid, 2, r, QStringLiteral("1"));
            card.setCell(grid, 3, r, QStringLiteral("条件%1").arg(r));
            // Rows 1 to 6 hold -2 to 3, so negative, zero and positive corrections all occur.
            card.setCell(grid, 5, r, QString::number(r - 3));
        }
    }
}

// Used both to copy the template rows and to read them on the raw side, so a table added here is
// filled and read alike.
const char *const kCaseTables[] = {"取引宅地１", "取引宅地補正", "取引宅地２", "取引宅地３"};

void makeWorkFolder(const QString &root) {
    SetAppPath(root);
    folders().gszDataPath = root + QStringLiteral("/DATA");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    // The paths and file number above must be in place before the folder is made, and the folder
    // before the case file is created in it.
    QDir().mkpath(WorkFolderPath());
    workFile().gszWorkPath = WorkFolderPath();
    CaseCardSession &s = transactionCardSession();
    g_casePath = s.OwnPath();
    Database db;
    Create_TorihikiDB(QStringLiteral("SI_T01"), g_casePath, db);
    // Closed here because SaveCaseCard is given the file's path, not this connection.
    DB_Close(db);
    workFile().gvBatchMode = 0;
    // The smaller of the two counts, so a run with 10 cases saves ten cards and the copying loop
    // below does nothing.
    for (int t = 0; t < std::min(kTemplates, kCases); ++t) {
        fillCard(s.card, t);
        if (SaveCaseCard(g_casePath, TransactionCardKind(), keyOf(t), s.card) != CaseSaveResult::Saved)
            std::abort();
    }
    if (!DB_Open(db, g_casePath))
        std::abort();
    // One transaction around all the copies, 4 tables for each of 9,960 cases by default, spares a
    // commit for each copy.
    db.BeginTrans();
    // Each remaining case takes the rows of the template with the same remainder: case 123 gets
    // those of case 3 under its own key. Its texts and numbers therefore repeat the template's.
    for (int i = kTemplates; i < kCases; ++i)
        for (const char *table : kCaseTables)
            copyCase(db, U(table), QString(), U("管理１"), U("管理２"), keyOf(i % kTemplates), keyOf(i));
    db.CommitTrans();
    DB_Close(db);

    // The case data list with every case ticked.
    g_list.SetMaxCols(3);
    g_list.SetMaxRows(kCases);
    for (int i = 0; i < kCases; ++i) {
        // Column 1 holds the tick, columns 2 and 3 the two keys. Grid rows start at 1, so case 0
        // is in row 1.
        g_list.SetText(1, i + 1, QStringLiteral("1"));
        g_list.SetText(2, i + 1, keyOf(i).kanri1);
        g_list.SetText(3, i + 1, QString::number(keyOf(i).kanri2));
    }
    MasterCopySource source;
    // The source keeps a pointer to the list, which is a global so that it is still there when the
    // copy runs.
    source.list = &g_list;
    SetMasterCopySource(source);
    g_target = root + QStringLiteral("/fd");
    QDir().mkpath(g_target);
}

// A file that cannot be opened gives an empty array, which BM_RawSql takes as a missing result.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_MasterCopy(benchmark::State &state) {
    // Set to 1 for the copies alone and put back to 0 after the loop.
    workFile().gvBatchMode = 1;
    for (auto _ : state) {
        MasterCopyRun run;
        run.caller = QStringLiteral("SI_T01");
        run.targetFolder = g_target;
        // Success alone is not enough: the copied count must match too, or a run that skipped
        // cases would look fast.
        if (!run.Run() || run.copiedCount != kCases)
            state.SkipWithError("copy failed");
    }
    workFile().gvBatchMode = 0;
    // Read after the timed loop, so loading the results into memory is not charged to the copy.
    // The text comes from the staging folder, the archive from the target.
    g_text = readFile(AddBackslash(AppPath()) + QStringLiteral("ZIP/SI_T01.TXT"));
    g_archive = readFile(AddBackslash(g_target) + QStringLiteral("SI_T01.zip"));
}

void writeFile(benchmark::State &state, const QString &path, const QByteArray &bytes) {
    QFile f(path);
    // A short write counts as a failure as well. The file is closed when f goes out of scope,
    // within the measured time.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        state.SkipWithError("write failed");
}

void BM_RawSql(benchmark::State &state) {
    // Without the copy's bytes there is nothing comparable to write, as when a filter selects this
    // benchmark alone.
    if (g_text.isEmpty() || g_archive.isEmpty()) {
        state.SkipWithError("the copy left no files");
        return;
    }
    const QString staging = AddBackslash(AppPath()) + QStringLiteral("RAW");
    QDir().mkpath(staging);
    for (auto _ : state) {
        // Opened inside the loop, so the cost of opening the case file belongs to the measured
        // time.
        Raw raw(g_casePath);
        double sum = 0;
        for (int i = 0; i < kCases; ++i) {
            const CaseKey key = keyOf(i);
            for (const char *table : kCaseTables) {
                sqlite3_stmt *st = raw.st(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2")
                                              .arg(QString::fromUtf8(quoted(U(table))),
                                                   QString::fromUtf8(quoted(U("管理１"))),
                                                   QString::fromUtf8(quoted(U("管理２")))));
                bindAll(st, {key.kanri1, key.kanri2});
                // The sum is handed to DoNotOptimize after the loop, so the reads count as used.
                stepAll(st, sum);
            }
        }
        benchmark::DoNotOptimize(sum);
        // Three writes mirror what the copy leaves: the text file, the staged archive and the
        // archive on the target. A folder of its own keeps them apart from the program's files.
        writeFile(state, staging + QStringLiteral("/SI_T01.TXT"), g_text);
        writeFile(state, staging + QStringLiteral("/SI_T01.zip"), g_archive);
        writeFile(state, staging + QStringLiteral("/target.zip"), g_archive);
    }
}

} // namespace

// Registered before BM_RawSql because benchmarks run in registration order by default. One
// iteration per repetition makes each of the three a complete backup.
BENCHMARK(BM_MasterCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSql)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QTemporaryDir dir;
    UseOwnHome(dir);
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making %d cases...\n", kCases);
    // The case file and list are built before the benchmarks start, so none of this enters the
    // times.
    makeWorkFolder(dir.path());

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("text file %lld bytes, archive %lld bytes\n", qint64(g_text.size()), qint64(g_archive.size()));
    PrintRatio("card text backup of " + std::to_string(kCases) +
                   " transaction cases / raw C API reads of their rows and writes of the same bytes",
               g_perOp, g_cpu, "BM_MasterCopy", "BM_RawSql", "<= 3");
    // Drops the registered source, which still points at g_list, before the program ends.
    ClearMasterCopySource();
    benchmark::Shutdown();
    return 0;
}
