// The register list of 3,000 filled lots (the search with its conditions through the opener, into the
// 18-column list grid) beside a raw SELECT of the same rows on the SQLite C API written into a grid model of the
// same size.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <array>
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/RegisterList.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Builds one temporary register and times two ways of filling the same kind of grid from it. main
// calls makeRegister() once before the benchmarks start, and no iteration puts the data back, so
// both benchmarks work on the same kLots rows. Each one compares its grid's row count with kLots,
// which keeps a short list from passing as a fast one. The reporter gathers times into g_perOp and
// g_cpu, from which main prints the ratio by benchmark name.
constexpr int kLots = 3000;
std::map<std::string, double> g_perOp, g_cpu;

// The context is filled in first because LotWorkFolder() and RegisterDbPath() are given no root
// and have to take it from shared state.
void makeRegister(const QString &root) {
    SetAppPath(root);
    folders().gszDataPath = root + "/DATA";
    workFile().glFileNo = 1;
    QDir().mkpath(LotWorkFolder());
    titleInfo().gdShikuNo = 7;
    titleInfo().gszCityName = QStringLiteral("東町");
    Database db;
    CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    db = Database::OpenDatabase(RegisterDbPath(7));
    // One transaction spans all the inserts; without it SQLite would commit each of the 3,000 rows
    // on its own.
    db.BeginTrans();
    for (int i = 0; i < kLots; ++i) {
        // The first two columns are literals and the other fifteen are bound in column order. Lot
        // i = 123 gets 住宅23, 123, 0 and 整理番号 2877; that number falls as i rises, so the sorted
        // list runs opposite to the insertion order.
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                  "標準宅地番号２, 整理番号, 略称, 用途区分№, 用途区分, 予備文字, 分科会, 担当鑑定士, "
                                  "所在地番, 住居表示, 確定フラグ, 緯度, 経度) VALUES (7, '東町', ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("住宅%1").arg(i % 50), double(i), double(i % 3), double(kLots - i),
                    QStringLiteral("略%1").arg(i), double(i % 5), QStringLiteral("住宅地"), QStringLiteral("普通住宅"),
                    QStringLiteral("北部"), QStringLiteral("鑑定 太郎"),
                    QStringLiteral("東町%1丁目%2番").arg(i % 9).arg(i), QStringLiteral("東町%1-%2").arg(i % 9).arg(i),
                    double(i % 2), 35.0 + i / 10000.0, 139.0 + i / 10000.0});
    }
    db.CommitTrans();
    db.Close();
}

RegisterListConditions allLots() {
    RegisterListConditions c;
    // Every row is stored with 市区町村№ 7, so this one condition matches the whole register.
    c.number[0] = QStringLiteral("7");
    return c;
}

void BM_RegisterList(benchmark::State &state) {
    const RegisterListConditions c = allLots();
    for (auto _ : state) {
        GridModel grid;
        SetupRegisterListGrid(grid);
        if (!Kensaku(grid, c) || grid.MaxRows() != kLots)
            state.SkipWithError("list incomplete");
    }
}

// The floor: the same rows read by one SELECT on the SQLite C API and written as text into a grid of the same
// layout.
void BM_RawSelectIntoGrid(benchmark::State &state) {
    // The order here fixes the grid layout: the column at index i is written to grid column i + 2.
    QByteArrayList cols;
    for (const char *c :
         {"市区町村", "整理番号", "標準宅地番号", "標準宅地番号１", "標準宅地番号２", "略称", "用途区分", "予備文字",
          "分科会", "担当鑑定士", "所在地番", "市区町村№", "住居表示", "確定フラグ", "緯度", "経度"})
        cols << quoted(QString::fromUtf8(c));
    // The first two sort fields are equal in all rows, so 整理番号, which is unique here, decides the
    // order.
    QByteArrayList order;
    for (const char *c : {"市区町村№", "市区町村", "整理番号", "標準宅地番号", "標準宅地番号１", "標準宅地番号２"})
        order << quoted(QString::fromUtf8(c));
    const QByteArray sql = "SELECT " + cols.join(", ") + " FROM " + quoted(QStringLiteral("主テーブル")) + " WHERE " +
                           quoted(QStringLiteral("市区町村№")) + " = ? ORDER BY " + order.join(", ");
    for (auto _ : state) {
        GridModel grid;
        SetupRegisterListGrid(grid);
        // Rows are buffered because their number is known only after the last step, and the grid
        // is sized once from it.
        std::vector<std::array<QString, 16>> rows;
        {
            RawFile db(RegisterDbPath(7));
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr);
            sqlite3_bind_double(st, 1, 7.0);
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto &r = rows.emplace_back();
                for (int i = 0; i < 16; ++i)
                    r[size_t(i)] = columnValue(st, i).toString();
            }
            // The statement has to be finalized while db still exists, since SQLite does not fully
            // close a connection that has open statements.
            sqlite3_finalize(st);
        }
        grid.SetMaxRows(int(rows.size()));
        int row = 0;
        for (const auto &r : rows) {
            ++row;
            // Column 1 has no counterpart in the SELECT and gets a constant, so the sixteen values
            // fill columns 2 to 17.
            grid.SetText(1, row, QStringLiteral("0"));
            for (int i = 0; i < 16; ++i)
                grid.SetText(i + 2, row, r[size_t(i)]);
        }
        if (grid.MaxRows() != kLots)
            state.SkipWithError("raw list incomplete");
    }
}

} // namespace

BENCHMARK(BM_RegisterList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSelectIntoGrid)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    // Declared ahead of the runs because the directory and the register in it are deleted when
    // this object goes.
    QTemporaryDir dir;
    makeRegister(dir.path());
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("register list of " + std::to_string(kLots) + " lots / raw C API SELECT + grid fill", g_perOp,
                      g_cpu, "BM_RegisterList", "BM_RawSelectIntoGrid", "<= 2");
    benchmark::Shutdown();
    return 0;
}
