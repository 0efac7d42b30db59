// The transaction-case list of 200,000 cases: (a) a search with three conditions (the prefecture anchor, a
// land-type condition and a price range) listed into the 45-column list and marked with the cases the lots
// use, beside one SQL query on the SQLite C API returning the same cases with the same values, written into a grid of
// the same layout and marked from a raw read of the same slots, and beside the C API stepping once through the rows
// the list is made of (the header rows of the land type, every value and code row in key order, the slots);
// (b) the list sorted by its location sort key through the grid's own sort, beside std::stable_sort of the same keys.
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>

#include "app/CoreServices.h"
#include "cases/CaseTableNames.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/KindSearches.h"
#include "cases/search/UsedBy.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// DOZA_BENCH_CASES gives another count (for profiling).
const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 200000;
constexpr int kLots = 1000;
constexpr int kSortCol = 44; // ｿｰﾄ所在
std::map<std::string, double> g_perOp, g_cpu;

// The value items of 取引宅地２ the search and the list read, and those of 取引宅地３.
constexpr std::pair<int, int> kItems[] = {
    {1, 2},  {1, 3},  {1, 4},  {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 10}, {1, 11}, {1, 12}, {1, 17},
    {1, 37}, {1, 38}, {1, 39}, {2, 0}, {2, 2}, {2, 4}, {3, 3}, {3, 4},  {3, 20}, {3, 21}, {4, 0},
    {4, 1},  {4, 2},  {4, 3},  {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 17}, {4, 21}, {4, 22},
};
constexpr std::pair<int, int> kCodes[] = {{1, 3}, {1, 5}};

QString Kanri1(int i) {
    return QStringLiteral("T%1").arg(i / 50, 5, 10, QLatin1Char('0'));
}
double Kanri2(int i) {
    return i % 50 + 1;
}

// The value of item (p, n) of case i.
double ItemValue(int i, int p, int n) {
    if (p == 1 && n == 2)
        return i % 10 == 0 ? 14 : 13;
    if (p == 1 && n == 3)
        return 100 + i % 30;
    if (p == 1 && n == 12)
        return 10000 + (i * 7919LL) % 190000;
    if (p == 1 && (n == 5 || n == 38))
        return 1 + i % 5;
    if (p == 1 && (n == 6 || n == 37))
        return 1 + i % 12;
    if (p == 1 && (n == 7 || n == 39))
        return 1 + i % 28;
    return (i % 997) + p * 10 + n;
}

void makeCases(const QString &path) {
    Database db;
    Create_TorihikiDB(QStringLiteral("SI_T01"), path, db);
    if (!DB_Open(db, path))
        std::abort();
    db.BeginTrans();
    const char *landTypes[] = {"宅地", "宅地", "宅地", "宅地", "宅地", "宅地", "宅地", "宅地", "宅地見込地", "農地"};
    QString items = QStringLiteral("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ");
    for (size_t k = 0; k < std::size(kItems); ++k)
        items += k ? QStringLiteral(", (?, ?, ?, ?, ?)") : QStringLiteral("(?, ?, ?, ?, ?)");
    for (int i = 0; i < kCases; ++i) {
        const QString k1 = Kanri1(i);
        const double k2 = Kanri2(i);
        db.Execute(
            QStringLiteral("INSERT INTO 取引宅地１ (管理１, 管理２, 事例番号, 評価員, 所在地番, 地番, 所在地番カナ, "
                           "土地の種別, 類型, 現況地目, 区域区分, 主たる用途地域, 規模区分, 最寄り駅, 最寄りバス停, "
                           "属性売主, 属性買主, 所有者前, 所有者後, 事例区分公開, 調査和暦, 契約日和暦) VALUES (?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {k1,
             k2,
             QStringLiteral("J%1").arg(i),
             QStringLiteral("鑑定%1").arg(i % 40),
             QStringLiteral("東町%1丁目").arg((i * 7919LL) % 1000),
             QStringLiteral("%1-%2").arg(i % 90).arg(i % 7),
             QStringLiteral("ﾋｶﾞｼﾏﾁ"),
             QString::fromUtf8(landTypes[i % 10]),
             QStringLiteral("更地"),
             QStringLiteral("宅地"),
             QStringLiteral("市街化区域"),
             QStringLiteral("1住居"),
             1 + i % 2,
             QStringLiteral("東駅"),
             QStringLiteral("東町"),
             QStringLiteral("法人"),
             QStringLiteral("個人"),
             QStringLiteral("売主%1").arg(i),
             QStringLiteral("買主%1").arg(i),
             0,
             QStringLiteral("令和"),
             QStringLiteral("令和")});
        QVariantList v;
        for (const auto &[p, n] : kItems)
            v << k1 << k2 << p << n << ItemValue(i, p, n);
        db.Execute(items, v);
        for (const auto &[p, n] : kCodes)
            db.Execute(
                QStringLiteral("INSERT INTO 取引宅地３ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                {k1, k2, p, n, n == 5 ? 2018.0 : double(i % 50)});
    }
    db.CommitTrans();
    DB_Close(db);
}

// Lots 1 to kLots in the register; each names five cases in SI_05, every tenth lot one more the register lacks.
void makeLots() {
    Database db;
    CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    CreateDb_SI_05(1, LotFilePath(QStringLiteral("SI_05.MDB")), db);
    Database reg, sales;
    if (!DB_Open(reg, RegisterDbPath(7)) || !DB_Open(sales, LotFilePath(QStringLiteral("SI_05.MDB"))))
        std::abort();
    reg.BeginTrans();
    sales.BeginTrans();
    std::mt19937 rng(7);
    for (int lot = 1; lot <= kLots + kLots / 10; ++lot) {
        const QVariantList key{7, QStringLiteral("東町"), QStringLiteral("A"), lot, 0};
        if (lot <= kLots)
            reg.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                       "標準宅地番号２) VALUES (?, ?, ?, ?, ?)"),
                        key);
        QVariantList v = key;
        for (int s = 0; s < 5; ++s) {
            const int i = int(rng() % kCases);
            v << Kanri1(i) << Kanri2(i);
        }
        sales.Execute(
            QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                           "管理1, 番号1, 管理2, 番号2, 管理3, 番号3, 管理4, 番号4, 管理5, 番号5) VALUES (?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            v);
    }
    reg.CommitTrans();
    sales.CommitTrans();
    DB_Close(reg);
    DB_Close(sales);
}

void conditions(GridModel &cond) {
    cond.SetMaxCols(6);
    cond.SetMaxRows(53);
    cond.SetText(2, 1, QStringLiteral("13"));     // prefecture anchor
    cond.SetText(2, 9, QStringLiteral("宅地"));   // 土地の種別
    cond.SetText(2, 18, QStringLiteral("50000")); // 取引価格 from
}

int g_listed = 0;

void BM_SearchListMark(benchmark::State &state) {
    GridModel cond;
    conditions(cond);
    for (auto _ : state) {
        GridModel list;
        Jirei_Layout_T01(list);
        Jirei_Search_T01(cond, list);
        Jirei_MarkUsedBy(QStringLiteral("取引宅地"), list);
        g_listed = list.MaxRows();
        benchmark::DoNotOptimize(list.MaxRows());
    }
}

// The floor: the same cases with the same header fields and items from one query (the items pivoted by
// GROUP BY), written as text into a grid of the same layout, then the slots read by one query and ticked.
void BM_RawQueryIntoGrid(benchmark::State &state) {
    QString items;
    for (const auto &[p, n] : kItems)
        items += QStringLiteral(", MAX(CASE WHEN v.頁番号 = %1 AND v.値番号 = %2 THEN v.値 END)").arg(p).arg(n);
    QString codes;
    for (const auto &[p, n] : kCodes)
        codes +=
            QStringLiteral(", (SELECT t.値 FROM 取引宅地３ t WHERE t.管理１ = h.管理１ AND t.管理２ = h.管理２ AND "
                           "t.頁番号 = %1 AND t.値番号 = %2)")
                .arg(p)
                .arg(n);
    const QString sql =
        QStringLiteral(
            "SELECT h.管理１, h.管理２, h.事例番号, h.評価員, h.所在地番, h.地番, h.土地の種別, h.類型, h.現況地目, "
            "h.区域区分, h.主たる用途地域, h.規模区分, h.最寄り駅, h.最寄りバス停, h.所在地番カナ, h.属性売主, "
            "h.所有者前, h.属性買主, h.所有者後, h.調査和暦, h.契約日和暦") +
        items + codes +
        QStringLiteral(
            " FROM 取引宅地１ h INNER JOIN 取引宅地２ v ON v.管理１ = h.管理１ AND v.管理２ = h.管理２ WHERE "
            "h.土地の種別 Like ? GROUP BY h.管理１, h.管理２ HAVING MAX(CASE WHEN v.頁番号 = 1 AND v.値番号 = 2 "
            "THEN v.値 END) = ? AND MAX(CASE WHEN v.頁番号 = 1 AND v.値番号 = 12 THEN v.値 END) >= ? ORDER BY "
            "h.管理１, h.管理２");
    QStringList slotSelects;
    for (int i = 1; i <= 5; ++i)
        slotSelects << QStringLiteral("SELECT s.管理%1, s.番号%1 FROM 主テーブル s INNER JOIN reg.主テーブル r ON "
                                      "r.市区町村№ = s.市区町村№ AND r.市区町村 = s.市区町村 AND r.標準宅地番号 = "
                                      "s.標準宅地番号 AND r.標準宅地番号１ = s.標準宅地番号１ AND r.標準宅地番号２ = "
                                      "s.標準宅地番号２")
                           .arg(i);
    const QString slotSql = slotSelects.join(QStringLiteral(" UNION "));
    // The text SQLite runs (names folded), made once: the loop below is the C API alone.
    const QByteArray listSql = TranslateJetSql(sql).sql.toUtf8(), usedSql = TranslateJetSql(slotSql).sql.toUtf8();
    const QByteArray land = QStringLiteral("宅地").toUtf8();
    const int cols = 45;
    for (auto _ : state) {
        GridModel grid;
        Jirei_Layout_T01(grid);
        std::vector<std::array<QString, cols - 1>> found;
        {
            RawFile db(caseTables().gszJireiDbPath);
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db.handle(), listSql.constData(), -1, &st, nullptr) != SQLITE_OK) {
                state.SkipWithError(sqlite3_errmsg(db.handle()));
                break;
            }
            sqlite3_bind_text(st, 1, land.constData(), int(land.size()), SQLITE_STATIC);
            sqlite3_bind_double(st, 2, 13.0);
            sqlite3_bind_double(st, 3, 50000.0);
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto &r = found.emplace_back();
                for (int c = 0; c < cols - 1; ++c)
                    r[size_t(c)] = columnValue(st, c).toString();
            }
            sqlite3_finalize(st);
        }
        const int count = int(found.size());
        grid.SetMaxRows(count);
        for (int row = 1; row <= count; ++row)
            for (int c = 2; c <= cols; ++c)
                grid.SetText(c, row, found[size_t(row - 1)][size_t(c - 2)]);

        grid.SetText(GridBlock(1, 1, 1, grid.MaxRows()), QStringLiteral("0"));
        QHash<std::pair<QString, double>, int> rows;
        for (int r = grid.MaxRows(); r >= 1; --r)
            rows.insert({grid.GetText(2, r), grid.GetText(3, r).toDouble()}, r);
        {
            RawFile sales(LotFilePath(QStringLiteral("SI_05.MDB")));
            sales.attach(RegisterDbPath(7), "reg");
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(sales.handle(), usedSql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto it = rows.constFind({columnValue(st, 0).toString(), sqlite3_column_double(st, 1)});
                if (it != rows.cend())
                    grid.SetText(1, *it, QStringLiteral("1"));
            }
            sqlite3_finalize(st);
        }
        if (count != g_listed && g_listed != 0)
            state.SkipWithError("the raw query found other cases");
        benchmark::DoNotOptimize(grid.MaxRows());
    }
}

// The reading floor: each row the list is made of stepped once on the C API, its columns read where they are (no
// text made, no grid): the header rows of the searched land type, the value and code rows of every case in the
// value tables' key order, and the lots' slots.
void BM_RawReadListedRows(benchmark::State &state) {
    const auto text = [](const QString &sql) { return TranslateJetSql(sql).sql.toUtf8(); };
    const QByteArray headerSql = text(QStringLiteral(
        "SELECT 管理１, 管理２, 事例番号, 評価員, 所在地番, 地番, 土地の種別, 類型, 現況地目, 区域区分, 主たる用途地域, "
        "規模区分, 最寄り駅, 最寄りバス停, 所在地番カナ, 属性売主, 所有者前, 属性買主, 所有者後, 調査和暦, 契約日和暦 "
        "FROM 取引宅地１ WHERE 土地の種別 Like ? ORDER BY 管理１, 管理２"));
    const QByteArray valueSql[] = {
        text(QStringLiteral("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM 取引宅地２ ORDER BY 管理１, 管理２, 頁番号, "
                            "値番号")),
        text(QStringLiteral("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM 取引宅地３ ORDER BY 管理１, 管理２, 頁番号, "
                            "値番号"))};
    QStringList slotSelects;
    for (int i = 1; i <= 5; ++i)
        slotSelects << QStringLiteral("SELECT 管理%1, 番号%1 FROM 主テーブル").arg(i);
    const QByteArray slotSql = text(slotSelects.join(QStringLiteral(" UNION ALL ")));
    const QByteArray land = QStringLiteral("宅地").toUtf8();
    const auto stepAll = [&](sqlite3 *db, const QByteArray &sql, bool bindLand) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            return;
        }
        if (bindLand)
            sqlite3_bind_text(st, 1, land.constData(), int(land.size()), SQLITE_STATIC);
        const int cols = sqlite3_column_count(st);
        size_t seen = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    seen += size_t(sqlite3_column_bytes(st, c)) + *sqlite3_column_text(st, c);
                else
                    seen += size_t(sqlite3_column_double(st, c));
            }
        benchmark::DoNotOptimize(seen);
        sqlite3_finalize(st);
    };
    for (auto _ : state) {
        {
            RawFile db(caseTables().gszJireiDbPath);
            stepAll(db.handle(), headerSql, true);
            for (const QByteArray &sql : valueSql)
                stepAll(db.handle(), sql, false);
        }
        RawFile sales(LotFilePath(QStringLiteral("SI_05.MDB")));
        stepAll(sales.handle(), slotSql, false);
    }
}

// The whole list of every case, laid out once; each run starts from the same row order.
GridModel *g_full = nullptr;
std::vector<std::array<QString, 45>> g_rows;

void restoreFullList() {
    GridModel &g = *g_full;
    for (int r = 1; r <= int(g_rows.size()); ++r) {
        for (int c = 1; c <= 45; ++c)
            g.SetText(c, r, g_rows[size_t(r - 1)][size_t(c - 1)]);
    }
}

void BM_GridSort(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        restoreFullList();
        state.ResumeTiming();
        g_full->Sort(GridBlock(1, 1, g_full->MaxCols(), g_full->MaxRows()), kSortByRow, {{kSortCol, kSortAscending}});
        benchmark::DoNotOptimize(g_full->GetText(2, 1));
    }
}

void BM_StdStableSortKeys(benchmark::State &state) {
    std::vector<QString> keys;
    for (const auto &r : g_rows)
        keys.push_back(r[kSortCol - 1]);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::pair<QString, int>> work;
        work.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            work.emplace_back(keys[i], int(i));
        state.ResumeTiming();
        std::stable_sort(work.begin(), work.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        benchmark::DoNotOptimize(work.front().second);
    }
}

} // namespace

BENCHMARK(BM_SearchListMark)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawQueryIntoGrid)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawReadListedRows)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GridSort)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StdStableSortKeys)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SetAppPath(dir.path());
    folders().gszDataPath = dir.path() + QStringLiteral("/DATA");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(LotWorkFolder());
    titleInfo().gdShikuNo = 7;
    titleInfo().gszCityName = QStringLiteral("東町");
    const QString t01 = JireiDB_Path(QStringLiteral("T01.MDB"));
    std::fprintf(stderr, "making %d cases...\n", kCases);
    makeCases(t01);
    makeLots();
    Jirei_SetTableNames(QStringLiteral("取引宅地"));
    caseTables().gszJireiDbPath = t01;

    // The full list for the sort: every case through the search without conditions.
    GridModel full;
    Jirei_Layout_T01(full);
    GridModel none;
    none.SetMaxCols(6);
    none.SetMaxRows(53);
    Jirei_Search_T01(none, full);
    g_full = &full;
    for (int r = 1; r <= full.MaxRows(); ++r) {
        auto &row = g_rows.emplace_back();
        for (int c = 1; c <= 45; ++c)
            row[size_t(c - 1)] = full.GetText(c, r);
    }

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("search of " + std::to_string(kCases) + " cases listing " + std::to_string(g_listed) +
                          " and marking / raw C API query into the grid",
                      g_perOp, g_cpu, "BM_SearchListMark", "BM_RawQueryIntoGrid", "<= 1");
    bench::PrintRatio("search of " + std::to_string(kCases) + " cases listing " + std::to_string(g_listed) +
                          " and marking / raw C API reading of the rows it lists",
                      g_perOp, g_cpu, "BM_SearchListMark", "BM_RawReadListedRows", "<= 1.5");
    bench::PrintRatio("grid sort of " + std::to_string(g_rows.size()) + " rows / std::stable_sort of the keys", g_perOp,
                      g_cpu, "BM_GridSort", "BM_StdStableSortKeys", "<= 2");
    benchmark::Shutdown();
    return 0;
}
