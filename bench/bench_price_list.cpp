// The price list of the filled work file of 3,000 lots (BenchWorkFile.h; every lot recomputed, then listed)
// beside the SQLite C API on the same rows: what the check chain reads of every lot (BenchRawChain.h), the lot
// tree in key order, each child's parent, and each lot's row in the register, memo-price, price-summary, decision
// and income files (with the direct-method case values where the lot uses them), then exactly the rows the
// list's recomputation wrote (BenchReplay.h).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawChain.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <memory>
#include <sqlcipher/sqlite3.h>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "chain/LotRecalc.h"
#include "lots/LotTransaction.h"
#include "lots/PriceList.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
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

// Times building the price list against hand-written SQLite statements that do the same row work.
// BM_PriceList runs first and records its writes in g_replay; BM_RawReads then reads the rows
// through the C API and replays recorded writes after them. BM_RecomputeOnly times the
// recomputation by itself, so that main can subtract it and show what the rest of the list costs.
// main looks the times up in these two maps by benchmark name once the run is over.
std::map<std::string, double> g_real, g_cpu; // benchmark name -> real and CPU ms per iteration
SaveReplay *g_replay = nullptr;

void BM_PriceList(benchmark::State &state) {
    GridModel grid;
    for (auto _ : state)
        g_replay->record(state, [&] {
            // The same grid is filled again in every iteration, so the row count also shows that a
            // rebuild replaced the earlier rows: a grid that kept them would hold 6,000 after the
            // second list.
            if (!BuildPriceList(grid) || grid.MaxRows() != kLots)
                state.SkipWithError("the list was not built");
        });
}

// The part of the list that is the recomputation: every lot through the check chain in one save.
void BM_RecomputeOnly(benchmark::State &state) {
    for (auto _ : state) {
        // Opened before the first lot and committed after the last, all inside the timed loop, so
        // the cost of the commit is part of the result.
        LotTransaction save;
        for (int i = 0; i < kLots; ++i)
            LotRecalcAll(nullptr, lotKey(i), 0);
        save.Commit();
    }
}

// ---- the raw side ----

QString q(const char *name) {
    return N(name);
}

// The caller owns the statement and must finalize it. A failed prepare prints the error and
// returns null.
sqlite3_stmt *prepare(sqlite3 *db, const QString &sql) {
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(db));
    return s;
}

// Reads one lot's row through a statement whose five parameters are the lot key, in the order read
// binds them. It only borrows the statement: BM_RawReads finalizes it.
struct Lookup {
    sqlite3_stmt *s;
    // Binds the key and steps; the sum of the numeric columns read.
    double read(const QString &lotNo, double n1, double n2) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        // Resetting here, not after the read, also leaves the found row current on return, which
        // the income lookup relies on.
        sqlite3_reset(s);
        sqlite3_bind_double(s, 1, kShikuNo);
        // Lengths are in bytes, two per UTF-16 unit. SQLITE_STATIC makes no copy, so kShiku must
        // stay unchanged while bound; lotNo is copied because the caller's string may be gone
        // before the next binding.
        sqlite3_bind_text16(s, 2, kShiku.utf16(), int(kShiku.size() * 2), SQLITE_STATIC);
        sqlite3_bind_text16(s, 3, lotNo.utf16(), int(lotNo.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_double(s, 4, n1);
        sqlite3_bind_double(s, 5, n2);
        double sum = 0;
        // Touches every column so that its value is really fetched. Text adds its byte length, so
        // a three-character lot number of single UTF-16 units adds 6; NULL adds 0, and a key
        // without a row leaves the sum at 0.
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
        Files fs;
        Raw memoFile(work(memoFileName()));
        fs.begin();
        double sum = 0;
        for (int i = 0; i < kLots; ++i)
            sum += rawChainLot(fs, i);
        sqlite3 *tree = fs.tree.db(), *reg = fs.reg.db(), *memo = memoFile.db(), *summary = fs.summary.db();
        sqlite3 *decision = fs.decision.db(), *income = fs.income.db(), *direct = fs.directCases.db();
        // The loop below reads these columns by position: 0 to 2 are the lot's number fields, 3 is
        // 親, and 5 to 7 are the parent's number fields.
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
        // Kept as a bare statement because the loop reads its columns again after the lookup has
        // summed them.
        sqlite3_stmt *inc = prepare(
            income, QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(q("算定方法"), q("直管理"), q("直番号"), main) +
                        keyWhere());
        sqlite3_stmt *val =
            prepare(direct, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 AND %4 = ?2 AND %5 = ?3 "
                                           "AND %6 = ?4")
                                .arg(q("値"), q("直接法２"), q("管理１"), q("管理２"), q("頁番号"), q("値番号")));
        int rows = 0;
        while (sqlite3_step(walk) == SQLITE_ROW) {
            ++rows;
            const QString lotNo = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(walk, 0)));
            const double n1 = sqlite3_column_double(walk, 1), n2 = sqlite3_column_double(walk, 2);
            // A row whose 親 is 1 has no parent to look up. Any other value, NULL included since it
            // reads as 0, costs one more lookup with the parent's key.
            if (sqlite3_column_double(walk, 3) != 1) {
                const QString p = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(walk, 5)));
                sum += parent.read(p, sqlite3_column_double(walk, 6), sqlite3_column_double(walk, 7));
            }
            sum += r.read(lotNo, n1, n2) + m.read(lotNo, n1, n2) + s.read(lotNo, n1, n2) + d.read(lotNo, n1, n2);
            Lookup incomeRow{inc};
            sum += incomeRow.read(lotNo, n1, n2);
            // sqlite3_data_count is 0 when the step found no row, so a lot without an income row
            // is passed over before column 0 is read. Only a 算定方法 of 1 leads to the direct-method
            // values.
            if (sqlite3_column_count(inc) && sqlite3_data_count(inc) && sqlite3_column_double(inc, 0) == 1) {
                const QString kanri = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(inc, 1)));
                const double number = sqlite3_column_double(inc, 2);
                // Each pair is a page and a value number, so a direct-method lot costs three more
                // lookups; one that finds no row adds nothing.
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
        // prepare made these statements outside the file wrappers, so they are finalized by hand
        // while their connections are still open.
        for (sqlite3_stmt *st : {walk, parent.s, r.s, m.s, s.s, d.s, inc, val})
            sqlite3_finalize(st);
        // Ends the read transactions before the replay, since locks they still held could block
        // its writes.
        fs.commit();
        // Keeps the compiler from dropping the sum, which nothing else uses.
        benchmark::DoNotOptimize(sum);
        if (rows != kLots)
            state.SkipWithError("the raw walk missed lots");
        g_replay->replayNext(state);
    }
}

} // namespace

// Fixed counts: the raw side replays as many lists as the program made; the recomputation alone comes last, as
// nothing replays its writes.
BENCHMARK(BM_PriceList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawReads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecomputeOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    WriteLog::get().install();
    // Declared ahead of the application and the work file, so it is destroyed after both and the
    // folder outlasts them.
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    ReplayedWorkFile made(MakeFilledWorkFile());
    SaveReplay &replay = made.replay;
    // Points into made, which lives until main returns, so the benchmarks must run within that
    // time.
    g_replay = &replay;
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("price list / raw C API reads and writes of the same rows (" + std::to_string(kLots) + " lots)", g_real,
               g_cpu, "BM_PriceList", "BM_RawReads", "<= 3");
    // A benchmark left out by a command-line filter has no time; the two tests skip this part then
    // and keep the division from having a zero divisor.
    if (g_real.count("BM_RecomputeOnly") && g_real["BM_RawReads"] > 0) {
        // Subtracting makes sense only when the recomputation was the shorter. With a list of 900
        // ms, a recomputation of 600 and raw work of 200, it prints (900 - 600) / 200 = 1.50.
        if (g_real["BM_RecomputeOnly"] < g_real["BM_PriceList"])
            std::printf("  without the recomputation of every lot: %.2f wall, %.2f processor\n",
                        (g_real["BM_PriceList"] - g_real["BM_RecomputeOnly"]) / g_real["BM_RawReads"],
                        (g_cpu["BM_PriceList"] - g_cpu["BM_RecomputeOnly"]) / g_cpu["BM_RawReads"]);
        else
            std::printf("  the check chain over every lot alone (%.0f ms) took longer than the whole list (%.0f ms)\n",
                        g_real["BM_RecomputeOnly"], g_real["BM_PriceList"]);
    }
    // Index 0 exists only if at least one list was recorded.
    if (replay.saves() > 0)
        std::printf("the first list wrote %s\n", replay.describe(0).c_str());
    benchmark::Shutdown();
    return 0;
}
