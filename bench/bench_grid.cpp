// Filling and reading a grid of 10,000 rows by 50 columns through the wrapper, as the list screens do:
// typed columns (edit, float, number, check), values written with CellValue and read back with it.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "grid/ClaSpread.h"

using namespace doza;

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 50;
std::map<std::string, double> g_perOp; // benchmark name -> ms per iteration

// Columns cycle through edit, float, number and check cells.
void layOut(ClaSpread &s) {
    s.Spd->SetMaxCols(kCols);
    for (int c = 1; c <= kCols; ++c) {
        switch (c % 4) {
        case 0:
            s.SetupCellTypeEdit(c, kGridAll, 0, 60, 6, 1, false);
            break;
        case 1:
            s.SetupCellTypeFloat(c, kGridAll, 1, "99999999", "-99999999", 2, false, true);
            break;
        case 2:
            s.SetupCellTypeNumber(c, kGridAll, 1, "99999999", "-99999999", 0, false, true);
            break;
        default:
            s.SetupCellTypeCheck(c, kGridAll, true, QString());
            break;
        }
    }
}

QVariant valueFor(int c, int r) {
    switch (c % 4) {
    case 0:
        return QStringLiteral("町%1").arg(r % 97);
    case 1:
        return r * 1.25;
    case 2:
        return double(r + c);
    default:
        return (r % 2) ? QStringLiteral("1") : QStringLiteral("0");
    }
}

void fill(ClaSpread &s) {
    s.Spd->SetMaxRows(kRows);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            s.CellValue(c, r, valueFor(c, r));
}

void BM_SetCells(benchmark::State &state) {
    for (auto _ : state) {
        GridModel grid;
        ClaSpread s;
        s.StartObject(&grid);
        layOut(s);
        fill(s);
        benchmark::DoNotOptimize(grid.MaxRows());
    }
    state.counters["cells"] = double(kRows) * kCols;
}

void BM_ReadCells(benchmark::State &state) {
    GridModel grid;
    ClaSpread s;
    s.StartObject(&grid);
    layOut(s);
    fill(s);
    for (auto _ : state) {
        double sum = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                sum += s.CellValue(c, r).toString().size();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["cells"] = double(kRows) * kCols;
}

// The screens' usual pattern: append a row at a time and fill it.
void BM_AppendRows(benchmark::State &state) {
    for (auto _ : state) {
        GridModel grid;
        ClaSpread s;
        s.StartObject(&grid);
        layOut(s);
        grid.SetMaxRows(0);
        for (int r = 1; r <= kRows; ++r) {
            s.InsertRow(kGridLast, 1);
            for (int c = 1; c <= kCols; ++c)
                s.CellValue(c, kGridLast, valueFor(c, r));
        }
        benchmark::DoNotOptimize(grid.MaxRows());
    }
}

} // namespace

BENCHMARK(BM_SetCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendRows)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("grid of %d rows x %d columns through ClaSpread: set %.1f ms, read %.1f ms, append row by row "
                "%.1f ms\n",
                kRows, kCols, g_perOp["BM_SetCells"], g_perOp["BM_ReadCells"], g_perOp["BM_AppendRows"]);
    benchmark::Shutdown();
    return 0;
}
