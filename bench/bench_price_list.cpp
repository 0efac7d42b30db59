// The price list of a work file of 3,000 lots (every lot recomputed, then listed) beside raw SQL reads of the
// same rows, written directly on the SQLite C API: the lot tree in key order, each child's parent, and each
// lot's row in the register, memo-price, price-summary, decision and income files (with the direct-method
// case values where the lot uses them).
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/LotRecalc.h"
#include "lots/LotTransaction.h"
#include "lots/PriceList.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu; // benchmark name -> real and CPU ms per iteration

QTemporaryDir *g_dir = nullptr;

bool directMethod(int i) {
    return i % 10 == 0;
}

void makeWorkFile() {
    Database cell;
    g_dir = MakeWorkFile(cell);
    CreateDb_SI_06(1, work("SI_06.MDB"), cell);
    Create_ShuekiDB(QStringLiteral("SI_S01"), work("SI_S01.MDB"), cell);
    CreateDb_SI_09(1, work("SI_09.MDB"), cell);

    const QString memoName = memoFileName();
    const QString main = QStringLiteral("主テーブル");
    fill(RegisterDbPath(kShikuNo), main, [](Recordset &rs, int i) {
        rs.SetValue(QStringLiteral("整理番号"), double(i + 1));
        rs.SetValue(QStringLiteral("用途区分№"), double(i % 7));
        rs.SetValue(QStringLiteral("用途区分"), QStringLiteral("住宅"));
        rs.SetValue(QStringLiteral("所在地番"), QStringLiteral("千代田%1番").arg(i));
        rs.SetValue(QStringLiteral("地積"), 100.0 + i);
    });
    fill(work(memoName), main, [](Recordset &rs, int i) {
        rs.SetValue(QStringLiteral("今回標準価格A"), 100000.0 + i);
        rs.SetValue(QStringLiteral("今回鑑定価格C"), 99000.0 + i);
    });
    fill(work("SI_00.MDB"), main, [](Recordset &rs, int i) {
        int n = 0;
        for (const char *f : {"比準価格", "収益価格", "積算価格", "公示価格", "基準価格", "標準価格", "個性率",
                              "鑑定価格", "総額", "地域格差"})
            rs.SetValue(QString::fromUtf8(f), 1000.0 * ++n + i);
    });
    fill(work("SI_09.MDB"), main, [](Recordset &rs, int i) { rs.SetValue(QStringLiteral("路線時価"), 5000.0 + i); });
    fill(work("SI_06.MDB"), main, [](Recordset &rs, int i) {
        rs.SetValue(QStringLiteral("算定方法"), directMethod(i) ? 1.0 : 2.0);
        rs.SetValue(QStringLiteral("直管理"), QStringLiteral("K"));
        rs.SetValue(QStringLiteral("直番号"), double(i));
    });
    Database direct = Database::OpenDatabase(work("SI_S01.MDB"));
    direct.BeginTrans();
    for (int i = 0; i < kLots; i += 10)
        for (const auto &[page, no] : {std::pair{2, 42}, {2, 43}, {6, 10}})
            direct.Execute(
                QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', ?, ?, ?, ?)"),
                {double(i), double(page), double(no), 300.0 + i});
    direct.CommitTrans();
    direct.Close();
}

void BM_PriceList(benchmark::State &state) {
    GridModel grid;
    for (auto _ : state) {
        if (!BuildPriceList(grid) || grid.MaxRows() != kLots)
            state.SkipWithError("the list was not built");
    }
}

// The part of the list that is the recomputation: every lot through the check chain in one save.
void BM_RecomputeOnly(benchmark::State &state) {
    for (auto _ : state) {
        LotTransaction save;
        for (int i = 0; i < kLots; ++i)
            LotRecalcAll(nullptr, lotKey(i), 0);
        save.Commit();
    }
}

// ---- the raw side ----

sqlite3 *openRaw(const QString &path) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    RegisterSqlExtensions(db);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    return db;
}

QString q(const char *name) {
    return QLatin1Char('`') + FoldName(QString::fromUtf8(name)) + QLatin1Char('`');
}

QString keyWhere() {
    return QStringLiteral(" WHERE %1 = ?1 AND %2 = ?2 AND %3 = ?3 AND %4 = ?4 AND %5 = ?5")
        .arg(q("市区町村№"), q("市区町村"), q("標準宅地番号"), q("標準宅地番号１"), q("標準宅地番号２"));
}

sqlite3_stmt *prepare(sqlite3 *db, const QString &sql) {
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(db));
    return s;
}

struct Lookup {
    sqlite3_stmt *s;
    // Binds the key and steps; the sum of the numeric columns read.
    double read(const QString &lotNo, double n1, double n2) {
        sqlite3_reset(s);
        sqlite3_bind_double(s, 1, kShikuNo);
        sqlite3_bind_text16(s, 2, kShiku.utf16(), int(kShiku.size() * 2), SQLITE_STATIC);
        sqlite3_bind_text16(s, 3, lotNo.utf16(), int(lotNo.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_double(s, 4, n1);
        sqlite3_bind_double(s, 5, n2);
        double sum = 0;
        if (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                sum += sqlite3_column_type(s, c) == SQLITE_TEXT ? sqlite3_column_bytes16(s, c)
                                                                : sqlite3_column_double(s, c);
        return sum;
    }
};

void BM_RawReads(benchmark::State &state) {
    const QString main = q("主テーブル");
    for (auto _ : state) {
        sqlite3 *tree = openRaw(work("SI_04.MDB"));
        sqlite3 *reg = openRaw(RegisterDbPath(kShikuNo));
        sqlite3 *memo = openRaw(work(MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::M)));
        sqlite3 *summary = openRaw(work("SI_00.MDB"));
        sqlite3 *decision = openRaw(work("SI_09.MDB"));
        sqlite3 *income = openRaw(work("SI_06.MDB"));
        sqlite3 *direct = openRaw(work("SI_S01.MDB"));
        sqlite3_stmt *walk =
            prepare(tree, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8 FROM %9 ORDER BY %10, %11, %3, %4, %5")
                              .arg(q("標準宅地番号"), q("標準宅地番号１"), q("標準宅地番号２"), q("親"), q("位置"),
                                   q("親標準宅地番号"), q("親標準宅地番号１"), q("親標準宅地番号２"), main,
                                   q("市区町村№"), q("市区町村")));
        Lookup parent{prepare(tree, QStringLiteral("SELECT %1 FROM %2").arg(q("位置"), main) + keyWhere())};
        Lookup r{
            prepare(reg, QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6")
                                 .arg(q("整理番号"), q("用途区分№"), q("用途区分"), q("所在地番"), q("地積"), main) +
                             keyWhere())};
        Lookup m{
            prepare(memo, QStringLiteral("SELECT %1, %2 FROM %3").arg(q("今回標準価格A"), q("今回鑑定価格C"), main) +
                              keyWhere())};
        Lookup s{prepare(summary, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9, %10 FROM %11")
                                          .arg(q("比準価格"), q("収益価格"), q("積算価格"), q("公示価格"),
                                               q("基準価格"), q("標準価格"), q("個性率"), q("鑑定価格"), q("総額"))
                                          .arg(q("地域格差"), main) +
                                      keyWhere())};
        Lookup d{prepare(decision, QStringLiteral("SELECT %1 FROM %2").arg(q("路線時価"), main) + keyWhere())};
        // The list's recomputation writes each lot's summary row: the raw side writes the same rows.
        sqlite3_exec(summary, "BEGIN", nullptr, nullptr, nullptr);
        Lookup w{prepare(summary, QStringLiteral("UPDATE %1 SET %2 = ?1, %3 = ?2, %4 = ?3, %5 = ?4, %6 = ?5")
                                          .arg(main, q("市区町村№"), q("市区町村"), q("標準宅地番号"),
                                               q("標準宅地番号１"), q("標準宅地番号２")) +
                                      keyWhere())};
        sqlite3_stmt *inc = prepare(
            income, QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(q("算定方法"), q("直管理"), q("直番号"), main) +
                        keyWhere());
        sqlite3_stmt *val =
            prepare(direct, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 AND %4 = ?2 AND %5 = ?3 "
                                           "AND %6 = ?4")
                                .arg(q("値"), q("直接法２"), q("管理１"), q("管理２"), q("頁番号"), q("値番号")));
        double sum = 0;
        int rows = 0;
        while (sqlite3_step(walk) == SQLITE_ROW) {
            ++rows;
            const QString lotNo = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(walk, 0)));
            const double n1 = sqlite3_column_double(walk, 1), n2 = sqlite3_column_double(walk, 2);
            if (sqlite3_column_double(walk, 3) != 1) {
                const QString p = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(walk, 5)));
                sum += parent.read(p, sqlite3_column_double(walk, 6), sqlite3_column_double(walk, 7));
            }
            w.read(lotNo, n1, n2);
            sum += r.read(lotNo, n1, n2) + m.read(lotNo, n1, n2) + s.read(lotNo, n1, n2) + d.read(lotNo, n1, n2);
            Lookup incomeRow{inc};
            sum += incomeRow.read(lotNo, n1, n2);
            if (sqlite3_column_count(inc) && sqlite3_data_count(inc) && sqlite3_column_double(inc, 0) == 1) {
                const QString kanri = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(inc, 1)));
                const double number = sqlite3_column_double(inc, 2);
                for (const auto &[page, no] : {std::pair{2.0, 42.0}, {2.0, 43.0}, {6.0, 10.0}}) {
                    sqlite3_reset(val);
                    sqlite3_bind_text16(val, 1, kanri.utf16(), int(kanri.size() * 2), SQLITE_TRANSIENT);
                    sqlite3_bind_double(val, 2, number);
                    sqlite3_bind_double(val, 3, page);
                    sqlite3_bind_double(val, 4, no);
                    if (sqlite3_step(val) == SQLITE_ROW)
                        sum += sqlite3_column_double(val, 0);
                }
            }
        }
        sqlite3_exec(summary, "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(sum);
        if (rows != kLots)
            state.SkipWithError("the raw walk missed lots");
        for (sqlite3_stmt *st : {walk, parent.s, r.s, m.s, s.s, d.s, w.s, inc, val})
            sqlite3_finalize(st);
        for (sqlite3 *db : {tree, reg, memo, summary, decision, income, direct})
            sqlite3_close(db);
    }
}

} // namespace

BENCHMARK(BM_PriceList)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RecomputeOnly)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawReads)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    makeWorkFile();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (g_real.count("BM_PriceList") && g_real.count("BM_RawReads") && g_cpu["BM_RawReads"] > 0) {
        const double listReal = g_real["BM_PriceList"], listCpu = g_cpu["BM_PriceList"];
        const double rawReal = g_real["BM_RawReads"], rawCpu = g_cpu["BM_RawReads"];
        std::printf("ratio price list / raw reads and writes of the same rows (%d lots): %.2f wall, %.2f processor "
                    "(goal <= 3)\n",
                    kLots, listReal / rawReal, listCpu / rawCpu);
        if (g_real.count("BM_RecomputeOnly")) {
            const double recReal = g_real["BM_RecomputeOnly"], recCpu = g_cpu["BM_RecomputeOnly"];
            std::printf("  without the recomputation of every lot: %.2f wall, %.2f processor\n",
                        (listReal - recReal) / rawReal, (listCpu - recCpu) / rawCpu);
        }
    }
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
