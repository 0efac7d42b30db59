// The quick table of trial prices "試算価格早見表" of the filled work file of 3,000 lots (BenchWorkFile.h), opened
// as the main menu opens it (the form from its factory, Disp, offscreen: every lot recomputed through the check
// chain in one save, listed, the ratios computed, the table sorted and shown), beside the SQLite C API on the same
// rows: what the check chain reads of every lot (BenchRawChain.h), the lot tree in key order, each lot's row in the
// register, memo-price, price-summary, published-point, decision and income files, the same figures and ratios
// written into a grid of the same size, then exactly the rows the table's recomputation wrote (BenchReplay.h).
// Goal: within 3×.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawChain.h"
#include "BenchReplay.h"
#include "BenchScreens.h"
#include "BenchWorkFile.h"
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "app/CoreServices.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/pricelists/QuickTable.h"
#include "reports/pricelists/ui/SI_OPT_14.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
SaveReplay *g_replay = nullptr;
std::set<QString> g_messages; // every message box text met, shown once at the end

// Opened and shown: the pending layout and paint run.
SI_OPT_14 *OpenQuickTable() {
    if (!OpenScreen(ScreenOpenRequest{SI_OPT_14::kFormName, {}}))
        return nullptr;
    QCoreApplication::processEvents();
    return qobject_cast<SI_OPT_14 *>(FindLoadedForm(SI_OPT_14::kFormName));
}

void BM_OpenQuickTable(benchmark::State &state) {
    for (auto _ : state) {
        SI_OPT_14 *form = nullptr;
        g_replay->record(state, [&] { form = OpenQuickTable(); });
        state.PauseTiming();
        if (!form || form->table().MaxRows() != kLots)
            state.SkipWithError("the table was not shown with every lot");
        CloseScreen(form);
        state.ResumeTiming();
    }
}

// ---- the raw side ----

sqlite3_stmt *prepare(Raw &f, const QString &columns, const char *table = "主テーブル") {
    return f.st(QStringLiteral("SELECT %1 FROM %2").arg(columns, N(table)) + keyWhere());
}

// The lot's row: binds the key, steps, and writes each column into the grid row's column (0: not shown).
int readInto(sqlite3_stmt *st, const QString &lotNo, double n1, double n2, GridModel &grid, int row,
             std::initializer_list<int> cols) {
    sqlite3_reset(st);
    sqlite3_bind_double(st, 1, kShikuNo);
    sqlite3_bind_text16(st, 2, kShiku.utf16(), int(kShiku.size() * 2), SQLITE_STATIC);
    sqlite3_bind_text16(st, 3, lotNo.utf16(), int(lotNo.size() * 2), SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 4, n1);
    sqlite3_bind_double(st, 5, n2);
    if (sqlite3_step(st) != SQLITE_ROW)
        return 0;
    int c = 0;
    for (int col : cols) {
        if (col > 0)
            grid.SetText(col, row,
                         sqlite3_column_type(st, c) == SQLITE_TEXT
                             ? QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(st, c)))
                             : QString::number(sqlite3_column_double(st, c), 'g', 15));
        ++c;
    }
    return 1;
}

QString Text16(sqlite3_stmt *st, int c) {
    return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(st, c)));
}

void BM_RawReads(benchmark::State &state) {
    using namespace quick_table;
    GridModel grid;
    grid.SetMaxCols(Count);
    for (auto _ : state) {
        grid.SetMaxRows(0);
        Files fs;
        Raw memoFile(work(memoFileName()));
        fs.begin();
        double sum = 0;
        for (int i = 0; i < kLots; ++i)
            sum += rawChainLot(fs, i);
        sqlite3_stmt *walk = fs.tree.st(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 ORDER BY %7, %8, %1, %2, %3")
                                            .arg(N("標準宅地番号"), N("標準宅地番号１"), N("標準宅地番号２"), N("親"),
                                                 N("位置"), N("主テーブル"), N("市区町村№"), N("市区町村")));
        sqlite3_stmt *reg = prepare(
            fs.reg, QStringLiteral("%1, %2, %3, %4").arg(N("整理番号"), N("用途区分№"), N("用途区分"), N("地積")));
        sqlite3_stmt *memo = prepare(memoFile, QStringLiteral("%1, %2").arg(N("前回標準価格B"), N("率1")));
        sqlite3_stmt *summary =
            prepare(fs.summary, QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9")
                                    .arg(N("標準価格"), N("比準価格"), N("収益価格"), N("積算価格"), N("公示価格"),
                                         N("基準価格"), N("個性率"), N("鑑定価格"), N("総額")));
        sqlite3_stmt *points = prepare(
            fs.points, QStringLiteral("%1, %2, %3, %4, %5, %6")
                           .arg(N("公番号"), N("公番号1"), N("公番号2"), N("基番号"), N("基番号1"), N("基番号2")));
        sqlite3_stmt *decision = prepare(fs.decision, N("路線時価"));
        sqlite3_stmt *income = prepare(fs.income, N("算定方法"));
        int rows = 0;
        while (sqlite3_step(walk) == SQLITE_ROW) {
            const int row = ++rows;
            grid.SetMaxRows(row);
            const QString lotNo = Text16(walk, 0);
            const double n1 = sqlite3_column_double(walk, 1), n2 = sqlite3_column_double(walk, 2);
            grid.SetText(Kubun, row, sqlite3_column_double(walk, 3) == 1 ? QStringLiteral("親") : QStringLiteral("子"));
            grid.SetText(LotNo, row, lotNo);
            grid.SetText(LotNo1, row, QString::number(n1));
            grid.SetText(LotNo2, row, QString::number(n2));
            grid.SetText(OrderKey, row, QString::number(sqlite3_column_double(walk, 4)));
            sum += readInto(reg, lotNo, n1, n2, grid, row, {SortNo, UseNo, UseKind, Area});
            sum += readInto(memo, lotNo, n1, n2, grid, row, {PreviousStandard, ChangeRate});
            sum += readInto(summary, lotNo, n1, n2, grid, row,
                            {Standard, Comparison, Income, Cost, Official, Benchmark, Individuality, UnitPrice, Total});
            sum += readInto(points, lotNo, n1, n2, grid, row,
                            {OfficialNo, OfficialNo1, OfficialNo2, BenchmarkNo, BenchmarkNo1, BenchmarkNo2});
            sum += readInto(decision, lotNo, n1, n2, grid, row, {RoutePrice});
            sum += readInto(income, lotNo, n1, n2, grid, row, {IncomeMethod});
            // the ratios of the row
            const auto num = [&](int col) { return grid.GetText(col, row).toDouble(); };
            const auto ratio = [&](int col, double a, double b) {
                grid.SetText(col, row, QString::number(std::round(a / b * 1000) / 10));
            };
            const double standard = num(Standard);
            if (const double previous = num(PreviousStandard); previous != 0)
                ratio(ChangeRate, standard, previous);
            if (const double comparison = num(Comparison); comparison != 0)
                ratio(ComparisonRatio, standard, comparison);
            if (standard != 0)
                for (const auto [col, priceCol] : {std::pair{IncomeRatio, Income},
                                                   {CostRatio, Cost},
                                                   {OfficialRatio, Official},
                                                   {BenchmarkRatio, Benchmark}})
                    if (const double price = num(priceCol); price != 0)
                        ratio(col, price, standard);
        }
        fs.commit();
        benchmark::DoNotOptimize(sum);
        if (rows != kLots)
            state.SkipWithError("the raw walk missed lots");
        g_replay->replayNext(state);
    }
}

} // namespace

// Fixed counts: the raw side replays as many openings as the program made.
BENCHMARK(BM_OpenQuickTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawReads)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    WriteLog::get().install();
    QTemporaryDir home;
    UseOwnHome(home);
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        g_messages.insert(call.prompt);
        return vbOK;
    });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    ReplayedWorkFile made(MakeFilledWorkFile());
    g_replay = &made.replay;
    RegisterSI_OPT_14();
    OpenScreensLikeTheMenu();

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("quick price table opened / raw C API reads, figures and writes of the same rows (" +
                   std::to_string(kLots) + " lots)",
               g_real, g_cpu, "BM_OpenQuickTable", "BM_RawReads", "<= 3");
    if (made.replay.saves() > 0)
        std::printf("the first opening wrote %s\n", made.replay.describe(0).c_str());
    for (const QString &m : g_messages)
        std::printf("message met: %s\n", qPrintable(m));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
