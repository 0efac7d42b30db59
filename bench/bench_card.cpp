// The transaction case card on a work folder of 10,000 cases: (a) saving one card as the card screen does
// (its recalculation, the case's four tables in one transaction and its allocation sheet, each save changing the
// values) against the C API writing the rows that save wrote (BenchReplay.h); (b) a batch run over every
// case (load, recalculate) against the same batch loading the cases alone.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCaseRows.h"
#include "BenchCollect.h"
#include "BenchReplay.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <vector>

#include "app/CoreServices.h"
#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/AllocationStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/CatalogueDbs.h"
#include "storage/FolderSettings.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// DOZA_BENCH_CASES gives another count (for profiling).
const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;
// Cases saved through the card; the others copy their rows.
constexpr int kTemplates = 40;
std::map<std::string, double> g_perOp, g_cpu;
QString g_casePath;
QString g_sheetPath;

CaseKey keyOf(int i) {
    return {QStringLiteral("T%1").arg(i / 50, 5, 10, QLatin1Char('0')), double(i % 50 + 1)};
}

QString U(const char *s) {
    return QString::fromUtf8(s);
}

// A residential (every tenth a prospective) case with what the calculation and the time adjustment read:
// areas and prices of page 1, contract and cause dates with their eras, both correction pages with rates,
// price levels and standardization rows; some texts and distances as a filled card has them.
void fillCard(CardBuffer &card, int i, int seed) {
    const QString t1 = QStringLiteral("ImT_T01_1");
    const QString n1 = QStringLiteral("ImN_T01_1");
    const CaseKey key = keyOf(i);
    ClearTransactionCard(card);
    card.setText(t1, 0, key.kanri1);
    card.setNumber(n1, 0, key.kanri2);
    card.setText(t1, 2, QStringLiteral("J%1").arg(i));
    card.setNumber(n1, 4, i);
    card.setText(t1, 3, QStringLiteral("鑑定%1-%2").arg(i % 40).arg(seed));
    card.setText(t1, 6, QStringLiteral("東町%1丁目%2番").arg(i % 9 + 1).arg(i % 40 + 1));
    card.setText(t1, 11, i % 10 == 9 ? U("宅地見込地") : U("宅地"));
    card.setText(t1, 12, i % 3 == 0 ? U("建付地") : U("更地"));
    card.setText(t1, 14, U("宅地"));
    card.setText(t1, 19, U("住宅"));
    card.setText(t1, 21, U("契約日"));
    card.setText(t1, 22, U("無"));
    card.setText(t1, 32, U("法人"));
    card.setText(t1, 31, U("個人"));
    for (int era : {1, 20, 41}) {
        card.setText(t1, era, U("令和"));
        card.setCode(era, 1, 2018);
    }
    card.setNumber(n1, 1, 7);
    card.setNumber(n1, 24, 4 + i % 3); // registration-cause date
    card.setNumber(n1, 25, 1 + i % 12);
    card.setNumber(n1, 26, 1 + i % 28);
    card.setNumber(n1, 38, 4 + i % 3); // contract date
    card.setNumber(n1, 37, 1 + (i + 1) % 12);
    card.setNumber(n1, 39, 1 + (i + 5) % 28);
    const double area = 100 + i % 120 + (seed % 10) * 0.01;
    const double unit = 120000 + (i * 7919LL) % 150000 + seed;
    card.setNumber(n1, 8, area);
    card.setNumber(n1, 9, area + 1.5);
    card.setNumber(n1, 10, i % 4 == 0 ? 6.5 : 0);
    card.setNumber(n1, 11, area * unit);
    card.setNumber(n1, 12, unit);
    card.setNumber(n1, 14, i % 3 == 0 ? 8000000 + seed * 100 : 0);
    card.setNumber(n1, 16, i % 7 == 0 ? 300000 : 0);
    card.setNumber(n1, 21, i % 3 == 0 ? 98.5 : 0);
    card.setNumber(n1, 27, i % 5 == 0 ? 10 : 0);
    for (int d = 0; d <= 9; ++d)
        card.setNumber(QStringLiteral("ImN_T01_2"), d, 50 + 40 * d + i % 30);
    card.setText(QStringLiteral("ImT_T01_2"), 9, QStringLiteral("東駅"));
    const QString n3 = QStringLiteral("ImN_T01_3");
    card.setNumber(n3, 3, 10 + i % 5);
    card.setNumber(n3, 4, 12 + i % 7);
    card.setNumber(n3, 18, 60);
    card.setNumber(n3, 20, 200);
    card.setText(QStringLiteral("ImT_T01_3"), 14, U("1住居"));

    static const char *const groups[] = {"街路", "交通接近", "環境", "画地", "画地", "行政"};
    for (int page : {4, 5}) {
        const QString n = QStringLiteral("ImN_T01_%1").arg(page);
        const QString grid = QStringLiteral("vaSpread_T01_%1").arg(page);
        card.setNumber(n, 3, 0.1 + (i % 5) * 0.05);
        card.setNumber(n, 4, 101.5);
        if (page == 4)
            card.setNumber(n, 5, i % 3 == 0 ? 95 : 0);
        card.setText(QStringLiteral("ImT_T01_%1").arg(page), 5, U("令和"));
        card.setCode(5, page, 2018);
        card.setNumber(n, 14, 6);
        card.setNumber(n, 15, 1);
        card.setNumber(n, 16, 1);
        card.setNumber(n, 17, 100000 + (i % 50) * 1000);
        card.setNumber(n, 18, 1.1);
        card.setNumber(n, 19, 0.2);
        card.setNumber(n, 20, 101);
        for (int r = 1; r <= 4 + i % 3; ++r) {
            card.setCell(grid, 1, r, U(groups[(r + i) % 6]));
            card.setCell(grid, 2, r, QStringLiteral("1"));
            card.setCell(grid, 3, r, QStringLiteral("条件%1").arg(r));
            card.setCell(grid, 5, r, QString::number(((r * 3 + i) % 11) - 5));
        }
    }
}

const char *const kCaseTables[] = {"取引宅地１", "取引宅地補正", "取引宅地２", "取引宅地３"};
const char *const kSheetTables[] = {"文字テーブル", "数値テーブル", "SS文字テーブル", "SS数値テーブル"};
const QString kSheetItem = QStringLiteral("配分法計算表");

// The work folder: title page, the case database with kCases cases and the allocation sheets beside it.
void makeWorkFolder(const QString &root) {
    SetAppPath(root);
    folders().gszDataPath = root + QStringLiteral("/DATA");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(WorkFolderPath());
    gtSettings().SalesRules(2, 1) = U("積");

    Database db;
    const QString title = WorkFolderPath() + QStringLiteral("SI_01.MDB");
    CreateDb_SI_01(1, title, db);
    if (!DB_Open(db, title))
        std::abort();
    db.Execute(U("INSERT INTO 主テーブル (頁番号, 県コード№, 市区町村コード№, 市区町村コード, 価格時点, 価格年, "
                 "価格月, 価格時点№) VALUES (1, 13, 123, '東町', '令和', 7, 1, 2018)"));
    DB_Close(db);

    CaseCardSession &s = transactionCardSession();
    g_casePath = s.OwnPath();
    g_sheetPath = AllocationDbPath();
    Create_TorihikiDB(QStringLiteral("SI_T01"), g_casePath, db);
    DB_Close(db);
    workFile().gvBatchMode = 0;
    for (int t = 0; t < std::min(kTemplates, kCases); ++t) {
        fillCard(s.card, t, 0);
        s.current = keyOf(t);
        if (s.Save(s.card) != CaseSaveResult::Saved)
            std::abort();
    }

    Database sheets;
    if (!DB_Open(db, g_casePath) || !DB_Open(sheets, g_sheetPath))
        std::abort();
    db.BeginTrans();
    sheets.BeginTrans();
    for (int i = kTemplates; i < kCases; ++i) {
        const CaseKey from = keyOf(i % kTemplates), to = keyOf(i);
        for (const char *table : kCaseTables)
            copyCase(db, U(table), QString(), U("管理１"), U("管理２"), from, to);
        for (const char *table : kSheetTables)
            copyCase(sheets, U(table), U("項目 = '配分法計算表' AND "), U("番号1"), U("番号2"), from, to);
    }
    // Unit prices and areas of their own, so no two copies of a template compute alike.
    db.Execute(U("UPDATE 取引宅地２ SET 値 = 値 + 管理２ * 37 WHERE 頁番号 = 1 AND 値番号 IN (11, 12)"));
    db.Execute(U("UPDATE 取引宅地２ SET 値 = 値 + 管理２ * 0.25 WHERE 頁番号 = 1 AND 値番号 IN (8, 9)"));
    db.CommitTrans();
    sheets.CommitTrans();
    DB_Close(db);
    DB_Close(sheets);
}

SaveReplay *g_replay = nullptr;

void BM_SaveCard(benchmark::State &state) {
    CaseCardSession &s = transactionCardSession();
    workFile().gvBatchMode = 0;
    s.cardState = 0;
    static int n = 0; // over the repetitions: every save gives its case values it does not hold yet
    for (auto _ : state) {
        state.PauseTiming();
        const int i = (1 + n * 7) % kCases;
        fillCard(s.card, i, ++n);
        s.current = keyOf(i);
        state.ResumeTiming();
        g_replay->record(state, [&] {
            if (s.Save(s.card) != CaseSaveResult::Saved)
                state.SkipWithError("save failed");
        });
    }
}

// The rows each save above wrote, written on the C API into the folder as it stood before the saves.
void BM_RawSqlWrites(benchmark::State &state) {
    for (auto _ : state)
        g_replay->replayNext(state);
}

// Every case loaded in batch mode, as a batch run drives the card; with `recalc` the card recomputes after
// each load (the session's own recalculation) and once more in full, as before a save.
void batch(benchmark::State &state, bool recalc) {
    CaseCardSession &s = transactionCardSession();
    workFile().gvBatchMode = 1;
    s.mdbPath = g_casePath;
    s.recalcAfterLoad = recalc;
    const CardBatchRun run;
    for (auto _ : state) {
        for (int i = 0; i < kCases; ++i) {
            s.current = keyOf(i);
            s.Load(s.card);
            if (recalc)
                s.recalc(s.card, true);
        }
        benchmark::DoNotOptimize(s.card.number(QStringLiteral("ImN_T01_4"), 7));
    }
    s.recalcAfterLoad = true;
    workFile().gvBatchMode = 0;
}

void BM_BatchLoad(benchmark::State &state) {
    batch(state, false);
}

void BM_BatchRecalc(benchmark::State &state) {
    batch(state, true);
}

} // namespace

// Fixed counts: the raw side replays as many saves as the program made.
BENCHMARK(BM_SaveCard)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqlWrites)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchRecalc)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QTemporaryDir dir;
    UseOwnHome(dir);
    WriteLog::get().install();
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making %d cases...\n", kCases);
    makeWorkFolder(dir.path());

    SaveReplay replay(dir.path());
    replay.snapshot();
    g_replay = &replay;

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (replay.saves() > 0)
        std::printf("the first save wrote %s\n", replay.describe(0).c_str());
    PrintRatio("save of one transaction card among " + std::to_string(kCases) +
                   " / raw C API writes of the rows it wrote",
               g_perOp, g_cpu, "BM_SaveCard", "BM_RawSqlWrites", "<= 3");
    PrintRatio("batch recalculation of " + std::to_string(kCases) + " cards / loading them alone", g_perOp, g_cpu,
               "BM_BatchRecalc", "BM_BatchLoad", "<= 2");
    benchmark::Shutdown();
    return 0;
}
