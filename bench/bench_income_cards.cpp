// The income and development case cards on a filled work folder: (a) saving one card of each kind as its
// master does (the kind's recalculation, its tables in one transaction, each save changing the values) against
// the C API writing the rows that save wrote (BenchReplay.h); (b) stepping through 10,000 direct-method cases
// (next case: the shown card saved, the next one loaded and computed) against the C API reading the same rows.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCaseRows.h"
#include "BenchCollect.h"
#include "BenchRawSql.h"
#include "BenchReplay.h"
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "app/CoreServices.h"
#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

const int kDirectCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;
constexpr int kOtherCases = 1000; // of each other kind
constexpr int kTemplates = 20;
std::map<std::string, double> g_perOp, g_cpu;
SaveReplay *g_replay = nullptr;

QString U(const char *s) {
    return QString::fromUtf8(s);
}

CaseKey keyOf(int i) {
    return {QStringLiteral("K%1").arg(i / 50, 5, 10, QLatin1Char('0')), double(i % 50 + 1)};
}

struct Kind {
    const char *name;
    CaseCardSession &(*session)();
    void (*create)(const QString &path);
    int cases;
};

void createDirect(const QString &path) {
    Database db;
    Create_ShuekiDB(QStringLiteral("SI_S01"), path, db);
}
void createIndirect(const QString &path) {
    Database db;
    Create_ShuekiDB(QStringLiteral("SI_S02"), path, db);
}
void createRental(const QString &path) {
    Database db;
    Create_ChintaiDB(QStringLiteral("SI_S05"), 0, path, db);
}
void createDevelopment(const QString &path) {
    Database db;
    Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, path, db);
}

const Kind kKinds[] = {
    {"direct", directCardSession, createDirect, 0},
    {"indirect", indirectCardSession, createIndirect, kOtherCases},
    {"rental", rentalCardSession, createRental, kOtherCases},
    {"development", developmentCardSession, createDevelopment, kOtherCases},
};

// Every stored item of the kind given a value of its own: texts, numbers of every value row, codes; the
// grids a few rows. `seed` changes what each save writes.
void fillCard(const CardKind &kind, CardBuffer &card, int i, int seed) {
    kind.clear(card);
    const CaseKey key = keyOf(i);
    card.setText(QString::fromUtf8(kind.keyTextArray), 0, key.kanri1);
    card.setNumber(QString::fromUtf8(kind.keyNumberArray), 0, key.kanri2);
    for (const CardFieldItem &f : kind.header) {
        const QString array = QString::fromUtf8(f.array);
        // A direct case links no rental case (key texts here, key numbers below): the load clears the key of
        // a rental case that does not exist, and the next step would then save every case it passes.
        if (QString::fromUtf8(f.field).startsWith(U("㎡管理番号")))
            continue;
        if ((f.conv == CardConv::Trimmed || f.conv == CardConv::AsStored) && !(f.index == 0 && f.array == kind.keyTextArray))
            card.setText(array, f.index, QString::number((i + seed + f.index) % 9 + 1));
    }
    for (const CardValueRange &r : kind.values)
        for (int n = std::max(r.first, 1); n <= r.last; ++n) {
            if (r.array == std::string_view("ImN_S01_2") && n % 14 == 0)
                continue; // the number of a rental slot's key (above)
            card.setNumber(QString::fromUtf8(r.array), n, 10 + (i * 31 + n * 7 + seed) % 900 + 0.25 * (seed % 4));
        }
    for (const CardCodeRange &r : kind.codes)
        for (int n = r.first; n <= r.last; ++n)
            card.setCode(n, r.page, 1 + (n + i) % 20);
    for (const CardGridRange &g : kind.grids)
        for (int row = g.firstRow; row <= std::min(g.lastRow, g.firstRow + 2); ++row)
            for (int col = 1; col <= g.cols; ++col)
                card.setCell(QString::fromUtf8(g.grid), col, row, QString::number(1 + (row * col + seed) % 9));
}

// The work folder: title page and the four case databases, 10,000 direct-method cases and 1,000 of each other
// kind (templates saved through the card, the others copies of their rows).
void makeWorkFolder(const QString &root) {
    SetAppPath(root);
    folders().gszDataPath = root + QStringLiteral("/DATA");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(WorkFolderPath());
    Database db;
    const QString title = WorkFolderPath() + QStringLiteral("SI_01.MDB");
    CreateDb_SI_01(1, title, db);
    DB_Close(db);
    workFile().gvBatchMode = 0;
    for (const Kind &k : kKinds) {
        CaseCardSession &s = k.session();
        const QString path = s.OwnPath();
        QDir().mkpath(QFileInfo(path).path());
        k.create(path);
        const int cases = k.cases ? k.cases : kDirectCases;
        for (int t = 0; t < std::min(kTemplates, cases); ++t) {
            fillCard(s.kind(), s.card, t, 0);
            s.current = keyOf(t);
            s.cardState = 0;
            // Stored as the card stores them: computed, so a load that recomputes finds nothing to save.
            s.recalc(s.card, true);
            if (s.Save(s.card) != CaseSaveResult::Saved)
                std::abort();
        }
        if (!DB_Open(db, path))
            std::abort();
        const CardKind &kind = s.kind();
        QStringList tables{U(kind.headerTable), U(kind.valuesTable), U(kind.codesTable)};
        if (kind.correctionTable)
            tables << U(kind.correctionTable);
        db.BeginTrans();
        for (int i = kTemplates; i < cases; ++i)
            for (const QString &table : tables)
                copyCase(db, table, QString(), U("管理１"), U("管理２"), keyOf(i % kTemplates), keyOf(i));
        db.CommitTrans();
        DB_Close(db);
        s.current = {};
        kind.clear(s.card);
    }
}

void saveCard(benchmark::State &state, const Kind &k) {
    CaseCardSession &s = k.session();
    workFile().gvBatchMode = 0;
    s.cardState = 0;
    const int cases = k.cases ? k.cases : kDirectCases;
    static int n = 0; // over the repetitions: every save gives its case values it does not hold yet
    for (auto _ : state) {
        state.PauseTiming();
        const int i = (1 + n * 7) % cases;
        fillCard(s.kind(), s.card, i, ++n);
        s.current = keyOf(i);
        state.ResumeTiming();
        g_replay->record(state, [&] {
            s.recalc(s.card, true);
            if (s.Save(s.card) != CaseSaveResult::Saved)
                state.SkipWithError("save failed");
        });
    }
}

void BM_SaveDirect(benchmark::State &state) {
    saveCard(state, kKinds[0]);
}
void BM_SaveIndirect(benchmark::State &state) {
    saveCard(state, kKinds[1]);
}
void BM_SaveRental(benchmark::State &state) {
    saveCard(state, kKinds[2]);
}
void BM_SaveDevelopment(benchmark::State &state) {
    saveCard(state, kKinds[3]);
}
// The rows each save above wrote, written on the C API into the folder as it stood before the saves.
void BM_RawWrites(benchmark::State &state) {
    for (auto _ : state)
        g_replay->replayNext(state);
}

// Next case through the direct-method master's session, from the first case to the last.
void BM_StepDirect(benchmark::State &state) {
    CaseCardSession &s = directCardSession();
    workFile().gvBatchMode = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.cardState = 0;
        s.current = {};
        s.card.setText(QStringLiteral("ImT_S01_1"), 0, keyOf(0).kanri1);
        s.card.setNumber(QStringLiteral("ImN_S01_1"), 0, keyOf(0).kanri2);
        s.Load(s.card);
        state.ResumeTiming();
        for (int i = 1; i < kDirectCases; ++i)
            s.Load(s.card, {2});
        benchmark::DoNotOptimize(s.card.number(QStringLiteral("ImN_S01_1"), 7));
    }
}

// The same steps on the C API: the next key after the shown one, then its header, value and code rows.
void BM_RawStepDirect(benchmark::State &state) {
    Raw f(directCardSession().OwnPath());
    for (auto _ : state) {
        double sum = 0;
        CaseKey key = keyOf(0);
        for (int i = 1; i < kDirectCases; ++i) {
            const QString k1 = QString::fromUtf8(quoted(U("管理１"))), k2 = QString::fromUtf8(quoted(U("管理２")));
            sqlite3_stmt *next = f.st(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 > ?1 OR (%1 = ?1 AND %2 > ?2) "
                                                     "ORDER BY %1, %2 LIMIT 1")
                                          .arg(k1, k2, QString::fromUtf8(quoted(U("直接法１")))));
            bindAll(next, {key.kanri1, key.kanri2});
            if (sqlite3_step(next) != SQLITE_ROW)
                std::abort();
            key = {columnValue(next, 0).toString(), columnValue(next, 1).toDouble()};
            sqlite3_reset(next);
            for (const char *table : {"直接法１", "直接法２", "直接法３"}) {
                sqlite3_stmt *rows = f.st(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ?")
                                              .arg(QString::fromUtf8(quoted(U(table))), k1, k2));
                bindAll(rows, {key.kanri1, key.kanri2});
                sum += readAll(rows);
                sqlite3_reset(rows);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

// Fixed counts: the raw side replays as many saves as the program made, in the same order.
#define SAVES(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true)
SAVES(BM_SaveDirect);
BENCHMARK(BM_RawWrites)->Name("BM_RawWritesDirect")->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
SAVES(BM_SaveIndirect);
BENCHMARK(BM_RawWrites)->Name("BM_RawWritesIndirect")->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
SAVES(BM_SaveRental);
BENCHMARK(BM_RawWrites)->Name("BM_RawWritesRental")->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
SAVES(BM_SaveDevelopment);
BENCHMARK(BM_RawWrites)->Name("BM_RawWritesDevelopment")->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StepDirect)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawStepDirect)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QTemporaryDir dir;
    UseOwnHome(dir);
    WriteLog::get().install();
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making %d direct-method cases and %d of each other kind...\n", kDirectCases, kOtherCases);
    makeWorkFolder(dir.path());
    // As while the work file is open in the program: its databases stay open between the cards' loads and saves.
    KeepDatabasesOpenIn(WorkFolderPath());
    SaveReplay replay(dir.path());
    replay.snapshot();
    g_replay = &replay;

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char *kinds[][3] = {{"direct-method", "BM_SaveDirect", "BM_RawWritesDirect"},
                              {"indirect-method", "BM_SaveIndirect", "BM_RawWritesIndirect"},
                              {"rental", "BM_SaveRental", "BM_RawWritesRental"},
                              {"development", "BM_SaveDevelopment", "BM_RawWritesDevelopment"}};
    for (const auto &k : kinds)
        PrintRatio(std::string("save of one ") + k[0] + " card with its recalculation / raw C API writes of its rows",
                   g_perOp, g_cpu, k[1], k[2], "<= 3");
    PrintRatio("stepping through " + std::to_string(kDirectCases) +
                   " direct-method cases / raw C API reads of the same rows",
               g_perOp, g_cpu, "BM_StepDirect", "BM_RawStepDirect", "<= 2");
    benchmark::Shutdown();
    return 0;
}
