// The time-correction rate list of a work file of 3,000 lots (BenchWorkFile.h): the list built from the lot
// tree, the register, the price summary and the stored rates, sorted, its abbreviations filled and its period
// prices computed, as the screen does when it opens; beside the SQLite C API reading the same rows into a grid
// of the same size and computing the period prices in memory.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include "BenchWorkFile.h"
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlcipher/sqlite3.h>

#include "app/CoreServices.h"
#include "grid/GridModel.h"
#include "lots/TimeRateList.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/TimeListCalc.h"
#include "reports/lists/TimeListPrint.h"
#include "storage/RateListDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Both maps are handed to the Collect reporter in main and then to PrintRatio, so the benchmarks
// have to run before the ratio is printed.
std::map<std::string, double> g_real, g_cpu;

// The caller owns the returned directory. QTemporaryDir deletes its folder when destroyed, so it
// has to outlive both benchmarks; main keeps it in a unique_ptr until it returns.
QTemporaryDir *MakeTimeListWorkFile() {
    Database cell;
    QTemporaryDir *dir = MakeWorkFile(cell);
    cell.Close();
    // The rate file has to exist before the last fill below writes its サブテーブル, and the handle is
    // closed again before any fill runs.
    CreateDb_SI_OPT_006(1, work("SI_OPT_006.MDB"), cell);
    cell.Close();
    fill(RegisterDbPath(kShikuNo), U("主テーブル"), [](Recordset &rs, int i) {
        // The numbers fall as i rises, starting at 3000 for i = 0, so they run against the order
        // of the lots.
        rs.SetValue(U("整理番号"), double(kLots - i));
        rs.SetValue(U("所在地番"), U("中央一丁目") + QString::number(i + 1) + U("番"));
        rs.SetValue(U("用途区分"), U("住宅"));
        rs.SetValue(U("略称"), U("中") + QString::number(i + 1));
    });
    fill(work("SI_00.MDB"), U("主テーブル"), [](Recordset &rs, int i) {
        rs.SetValue(U("標準価格"), 120000.0 + i * 10);
        rs.SetValue(U("鑑定価格"), 114000.0 + i * 10);
    });
    fill(work("SI_OPT_006.MDB"), U("サブテーブル"), [](Recordset &rs, int i) {
        // The marks alternate and the rates cycle, so neighbouring rows differ: i = 7 gets mark 1
        // and the rates 100.5, 101.2 and 100. 時点修正率4 and the prices are not set here.
        rs.SetValue(U("印"), double(i % 2));
        rs.SetValue(U("時点修正率1"), 98.5 + i % 5);
        rs.SetValue(U("時点修正率2"), 101.2);
        rs.SetValue(U("時点修正率3"), 99.0 + i % 3);
        rs.SetValue(U("備考"), U("上昇"));
    });
    return dir;
}

void BM_TimeList(benchmark::State &state) {
    // The grid and the screen are made anew in each iteration, so building and destroying them is
    // part of the measured time. The grid is declared first and therefore outlives the list that
    // points to it.
    for (auto _ : state) {
        GridModel grid;
        TimeRateListScreen list;
        list.grid = &grid;
        if (!BuildIssueList(list, false) || grid.MaxRows() != kLots)
            state.SkipWithError("list incomplete");
        SortIssueList(list);
        time_list::FillTimeListAbbrevs(grid);
        time_list::ComputeList(grid, list.priceCalcButton, time_list::kDefaultRounding, 0);
    }
}

// The floor: the lot tree in key order, then each lot's register, price and rate rows by key on the C API, the
// 22 columns written as text, and the prices computed in memory.
void BM_RawReads(benchmark::State &state) {
    using namespace time_rate_list;
    // Names as the files store them (folded and quoted).
    auto names = [](std::initializer_list<const char *> list) {
        QByteArrayList out;
        for (const char *n : list)
            out << quoted(U(n));
        return out.join(", ");
    };
    // The order here and in the lots query fixes the indexes read in the loop: 2 and 3 are the lot
    // number and its first sub-number, 5 is 親 and 6 is 位置.
    const QByteArray keyCols = names({"市区町村№", "市区町村", "標準宅地番号", "標準宅地番号１", "標準宅地番号２"});
    const QByteArray main = quoted(U("主テーブル")), sub = quoted(U("サブテーブル"));
    const QByteArray where = keyWhere().toUtf8();
    const QByteArray lotsSql =
        "SELECT " + keyCols + ", " + names({"親", "位置"}) + " FROM " + main + " ORDER BY " + keyCols;
    const QByteArray regSql =
        "SELECT " + names({"整理番号", "所在地番", "用途区分", "略称"}) + " FROM reg." + main + where;
    const QByteArray priceSql = "SELECT " + names({"標準価格", "鑑定価格"}) + " FROM price." + main + where;
    // This column order has to match the grid columns given to lookup for the rate row, where
    // rates and prices alternate.
    const QByteArray rateSql = "SELECT " +
                               names({"印", "時点修正率1", "価格1", "時点修正率2", "価格2", "時点修正率3", "価格3",
                                      "時点修正率4", "価格4", "備考"}) +
                               " FROM rate." + sub + where;
    // The SQL texts are built once outside the timing; opening, attaching and preparing are timed
    // in every iteration.
    for (auto _ : state) {
        GridModel grid;
        grid.SetMaxCols(Count);
        RawFile tree(work("SI_04.MDB"));
        // The aliases are the prefixes used in the three queries. Attaching has to come before
        // preparing, because SQLite resolves table names at that point.
        tree.attach(RegisterDbPath(kShikuNo), "reg");
        tree.attach(work("SI_00.MDB"), "price");
        tree.attach(work("SI_OPT_006.MDB"), "rate");
        sqlite3_stmt *lots = nullptr, *reg = nullptr, *price = nullptr, *rate = nullptr;
        sqlite3_prepare_v2(tree.handle(), lotsSql.constData(), -1, &lots, nullptr);
        sqlite3_prepare_v2(tree.handle(), regSql.constData(), -1, &reg, nullptr);
        sqlite3_prepare_v2(tree.handle(), priceSql.constData(), -1, &price, nullptr);
        sqlite3_prepare_v2(tree.handle(), rateSql.constData(), -1, &rate, nullptr);
        // A failed prepare leaves its pointer null, so this one check covers all four statements.
        if (!lots || !reg || !price || !rate) {
            state.SkipWithError(sqlite3_errmsg(tree.handle()));
            break;
        }
        int row = 0;
        while (sqlite3_step(lots) == SQLITE_ROW) {
            grid.SetMaxRows(++row);
            // The stored sub-number counts from 1 and the key index from 0: lot 1 is looked up
            // with i = 0.
            const int i = int(sqlite3_column_double(lots, 3)) - 1;
            grid.SetText(Kubun, row, sqlite3_column_double(lots, 5) == 1 ? U("主") : QString());
            grid.SetText(LotNo, row, columnValue(lots, 2).toString());
            grid.SetText(LotNo1, row, columnValue(lots, 3).toString());
            // The position is padded to at least three digits: 7 becomes "007", while 1234 stays
            // as it is.
            grid.SetText(OrderKey, row,
                         QStringLiteral("%1").arg(int(sqlite3_column_double(lots, 6)), 3, 10, QChar('0')));
            // Result column c goes to grid column cols[c]. The reset is needed because SQLite
            // refuses new bindings on a statement that has been stepped and not reset. If no row
            // matches, the cells stay untouched.
            auto lookup = [&](sqlite3_stmt *st, const std::vector<int> &cols) {
                sqlite3_reset(st);
                bindKey(st, i);
                if (sqlite3_step(st) == SQLITE_ROW)
                    for (size_t c = 0; c < cols.size(); ++c)
                        grid.SetText(cols[c], row, columnValue(st, int(c)).toString());
            };
            lookup(reg, {SortNo, Location, UseKind, Abbrev});
            lookup(price, {StandardPrice, AppraisedPrice});
            lookup(rate,
                   {Mark, Rate1, Price1, Rate1 + 2, Price1 + 2, Rate1 + 4, Price1 + 4, Rate1 + 6, Price1 + 6, Note});
            // The rates are read back from the grid text, so the rate lookup has to run first.
            // Period k sits at Rate1 + 2k, and an empty cell counts as 0.
            std::array<double, 4> rates{};
            for (int k = 0; k < 4; ++k)
                rates[size_t(k)] = grid.GetText(Rate1 + 2 * k, row).toDouble();
            const time_list::PeriodPrices p = time_list::ComputePeriodPrices(
                grid.GetText(StandardPrice, row).toDouble(), rates, time_list::Cumulative, time_list::kDefaultRounding);
            // The computed prices replace whatever the rate row put in these cells; a price of 0
            // is shown as an empty cell.
            for (int k = 0; k < 4; ++k)
                grid.SetText(Price1 + 2 * k, row,
                             p.price[size_t(k)] == 0 ? QString() : QString::number(p.price[size_t(k)]));
        }
        // The statements are finalized while the connection in tree is still open, as tree goes
        // out of scope only at the end of the iteration.
        for (sqlite3_stmt *st : {lots, reg, price, rate})
            sqlite3_finalize(st);
        if (grid.MaxRows() != kLots)
            state.SkipWithError("raw list incomplete");
    }
}

} // namespace

// Five repetitions are run, and only their aggregates, not the single runs, are reported.
BENCHMARK(BM_TimeList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawReads)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    // The work file is made before the benchmarks start, so its cost is in neither measurement.
    std::unique_ptr<QTemporaryDir> dir(MakeTimeListWorkFile());
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("time-correction rate list / raw C API reads and prices of the same rows (" + std::to_string(kLots) +
                   " lots)",
               g_real, g_cpu, "BM_TimeList", "BM_RawReads", "<= 2");
    benchmark::Shutdown();
    return 0;
}
