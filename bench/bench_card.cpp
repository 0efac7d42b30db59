// The transaction case card on a work folder of 10,000 cases: (a) saving one card as the card screen does
// (its recalculation, the case's four tables in one transaction and its allocation sheet) against raw SQL
// writes of the same rows (prepared DELETE and INSERT, one transaction per file); (b) a batch run over every
// case (load, recalculate) against the same batch loading the cases alone.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <tuple>
#include <vector>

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
#include "settings/SettingsRecord.h"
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
std::map<std::string, double> g_perOp;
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
    card.setText(t1, 3, QStringLiteral("鑑定%1").arg(i % 40));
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
    const double unit = 120000 + (i * 7919LL) % 150000;
    card.setNumber(n1, 8, area);
    card.setNumber(n1, 9, area + 1.5);
    card.setNumber(n1, 10, i % 4 == 0 ? 6.5 : 0);
    card.setNumber(n1, 11, area * unit);
    card.setNumber(n1, 12, unit);
    card.setNumber(n1, 14, i % 3 == 0 ? 8000000 : 0);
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

// Copies every row of one case in a table under another key: the rows whose key fields k1 and k2 hold `from`
// (and that meet the condition `fixed`, "" or ending in " AND ") get `to` in their copies.
void copyCase(Database &db, const QString &table, const QString &fixed, const QString &k1, const QString &k2,
              const CaseKey &from, const CaseKey &to) {
    QStringList others;
    for (const FieldDef &f : db.GetTableDef(table).fields)
        if (FoldName(f.name) != FoldName(k1) && FoldName(f.name) != FoldName(k2))
            others << f.name;
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + k1 + QStringLiteral(", ") + k2 +
                        QStringLiteral(", ") + others.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ?, ?, ") +
                        others.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table +
                        QStringLiteral(" WHERE ") + fixed + k1 + QStringLiteral(" = ? AND ") + k2 +
                        QStringLiteral(" = ?");
    db.Execute(sql, {to.kanri1, to.kanri2, from.kanri1, from.kanri2});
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

void BM_SaveCard(benchmark::State &state) {
    CaseCardSession &s = transactionCardSession();
    workFile().gvBatchMode = 0;
    s.cardState = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int i = (1 + n++ * 7) % kCases;
        fillCard(s.card, i, n);
        s.current = keyOf(i);
        state.ResumeTiming();
        if (s.Save(s.card) != CaseSaveResult::Saved)
            state.SkipWithError("save failed");
    }
}

// The rows of one case in one table as stored, with the statements that delete and insert them.
struct CaseRows {
    QByteArray table;
    QByteArray deleteSql;
    QByteArray insertSql;
    std::vector<std::vector<QVariant>> rows;
};


// Reads the case's rows of `table`; the rows of an allocation sheet (`sheet`) are those of its item as well.
CaseRows readRows(sqlite3 *db, const char *table, const QString &k1, const QString &k2, const CaseKey &key,
                  bool sheet) {
    CaseRows out;
    out.table = quoted(U(table));
    const QByteArray where =
        (sheet ? quoted(U("項目")) + " = ? AND " : QByteArray()) + quoted(k1) + " = ? AND " + quoted(k2) + " = ?";
    out.deleteSql = "DELETE FROM " + out.table + " WHERE " + where;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM " + out.table + " WHERE " + where).constData(), -1, &st, nullptr);
    int at = 1;
    if (sheet)
        bindValue(st, at++, kSheetItem);
    bindValue(st, at++, key.kanri1);
    bindValue(st, at, key.kanri2);
    const int cols = sqlite3_column_count(st);
    QByteArrayList names, marks;
    for (int c = 0; c < cols; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
        names << QuoteName(name).toUtf8();
        marks << "?";
    }
    out.insertSql = "INSERT INTO " + out.table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")";
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto &row = out.rows.emplace_back();
        for (int c = 0; c < cols; ++c)
            row.push_back(columnValue(st, c));
    }
    sqlite3_finalize(st);
    return out;
}

// Deletes the case's rows and inserts them again, one prepared statement per table reused for its rows.
void writeRows(sqlite3 *db, const std::vector<CaseRows> &tables, const CaseKey &key, bool sheet) {
    for (const CaseRows &t : tables) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, t.deleteSql.constData(), -1, &st, nullptr);
        int at = 1;
        if (sheet)
            bindValue(st, at++, kSheetItem);
        bindValue(st, at++, key.kanri1);
        bindValue(st, at, key.kanri2);
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "raw delete failed: %s\n", sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, t.insertSql.constData(), -1, &st, nullptr);
        for (const auto &row : t.rows) {
            sqlite3_reset(st);
            for (size_t c = 0; c < row.size(); ++c)
                bindValue(st, int(c) + 1, row[c]);
            if (sqlite3_step(st) != SQLITE_DONE)
                std::fprintf(stderr, "raw insert failed: %s\n", sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
    }
}

int g_rawRows = 0;

void BM_RawSqlWrites(benchmark::State &state) {
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const CaseKey key = keyOf((1 + n++ * 7) % kCases);
        std::vector<CaseRows> caseRows, sheetRows;
        {
            RawFile cases(g_casePath);
            for (const char *table : kCaseTables)
                caseRows.push_back(readRows(cases.handle(), table, U("管理１"), U("管理２"), key, false));
        }
        {
            RawFile sheets(g_sheetPath);
            for (const char *table : kSheetTables)
                sheetRows.push_back(readRows(sheets.handle(), table, U("番号1"), U("番号2"), key, true));
        }
        g_rawRows = 0;
        for (const auto *set : {&caseRows, &sheetRows})
            for (const CaseRows &t : *set)
                g_rawRows += int(t.rows.size());
        state.ResumeTiming();

        for (const auto &[path, rows, sheet] :
             {std::tuple{g_casePath, &caseRows, false}, std::tuple{g_sheetPath, &sheetRows, true}}) {
            RawFile file(path);
            sqlite3_exec(file.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            writeRows(file.handle(), *rows, key, sheet);
            sqlite3_exec(file.handle(), "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}

// Every case loaded in batch mode, as a batch run drives the card; with `recalc` the card recomputes after
// each load (the session's own recalculation) and once more in full, as before a save.
void batch(benchmark::State &state, bool recalc) {
    CaseCardSession &s = transactionCardSession();
    workFile().gvBatchMode = 1;
    s.mdbPath = g_casePath;
    s.recalcAfterLoad = recalc;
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

BENCHMARK(BM_SaveCard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqlWrites)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchRecalc)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    QTemporaryDir dir;
    // Settings the program writes stay in the run's own folder.
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/.config")));
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making %d cases...\n", kCases);
    makeWorkFolder(dir.path());

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto median = [](const char *name, int repeats) {
        return g_perOp[std::string(name) + "/repeats:" + std::to_string(repeats) + "_median"];
    };
    // The batch runs are named with their fixed iteration count.
    auto batchMedian = [](const char *name) { return g_perOp[std::string(name) + "/iterations:1/repeats:3_median"]; };
    if (median("BM_RawSqlWrites", 5) > 0)
        std::printf("ratio save of one transaction card among %d / raw SQL writes of its %d rows = %.2f (goal <= 3)\n",
                    kCases, g_rawRows, median("BM_SaveCard", 5) / median("BM_RawSqlWrites", 5));
    if (batchMedian("BM_BatchLoad") > 0)
        std::printf("ratio batch recalculation of %d cards / loading them alone = %.2f (goal <= 2)\n", kCases,
                    batchMedian("BM_BatchRecalc") / batchMedian("BM_BatchLoad"));
    benchmark::Shutdown();
    return 0;
}
