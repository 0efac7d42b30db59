// The income-price breakdown list of a work file with 3,000 lots, each owning a direct-method case that its
// income record adopts: the fill of the list (the cases read, every adopted case synchronised with the
// register in one transaction, the cases read again, the store read and the row figures) beside a raw read of
// the same rows on the SQLite C API with the figures computed in memory; and the print of every row to PDF.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <array>
#include <map>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/IncomeListFigures.h"
#include "reports/lists/IncomeListPrint.h"
#include "reports/lists/IncomeListRows.h"
#include "reports/lists/IncomeListStore.h"
#include "reports/output/PrintJob.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;
using namespace doza::incomelist;

namespace {

constexpr int kLots = 3000;
std::map<std::string, double> g_perOp, g_cpu;

// (頁番号, 値番号) of the values the list shows.
constexpr std::pair<int, int> kValues[] = {{1, 4},  {1, 5},  {1, 17}, {1, 13}, {3, 809}, {1, 8},  {1, 9},
                                           {1, 10}, {1, 11}, {1, 16}, {1, 22}, {3, 11},  {5, 22}, {2, 43},
                                           {5, 24}, {4, 0},  {4, 4},  {4, 8},  {6, 9},   {6, 10}, {1, 3}};

QString lotNo(int i) {
    return QStringLiteral("中央%1").arg(i % 100);
}

void makeWorkFile(const QString &root) {
    SetAppPath(root);
    folders().gszDataPath = root + "/DATA";
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(LotWorkFolder());
    workFile().gszWorkPath = LotWorkFolder();
    titleInfo().gdShikuNo = 7;
    titleInfo().gszCityName = QStringLiteral("東町");
    gtSettings().CalcAreaChoice = 1;
    Database db;
    Create_ShuekiDB(QStringLiteral("SI_S01"), LotFilePath(QStringLiteral("SI_S01.MDB")), db);
    db.Close();
    CreateDb_SI_06(1, LotFilePath(QStringLiteral("SI_06.MDB")), db);
    db.Close();
    CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    db.Close();

    Database cases = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_S01.MDB")));
    Database income = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_06.MDB")));
    Database reg = Database::OpenDatabase(RegisterDbPath(7));
    cases.BeginTrans();
    income.BeginTrans();
    reg.BeginTrans();
    for (int i = 0; i < kLots; ++i) {
        const QVariantList key{7.0, QStringLiteral("東町"), lotNo(i), double(i / 100 + 1), double(i % 3)};
        cases.Execute(
            QStringLiteral("INSERT INTO 直接法１ (管理１, 管理２, 宅地番号, 構造１, 構造２) VALUES ('K', ?, ?, "
                           "'ＲＣ', 'ＳＲＣ')"),
            {double(i + 1), lotNo(i)});
        for (const auto &[page, no] : kValues) {
            const double v = page == 1 && no == 4   ? key[3].toDouble()
                             : page == 1 && no == 5 ? key[4].toDouble()
                             : page == 1 && no == 3 ? 7.0
                                                    : 100.0 + i + no;
            cases.Execute(
                QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', ?, ?, ?, ?)"),
                {double(i + 1), double(page), double(no), v});
        }
        // Values the list does not show, as a case card keeps them.
        for (int no = 100; no < 120; ++no)
            cases.Execute(
                QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', ?, 2, ?, 1)"),
                {double(i + 1), double(no)});
        QVariantList row = key;
        row << double(i + 1);
        income.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                      "標準宅地番号２, 算定方法, 直管理, 直番号) VALUES (?, ?, ?, ?, ?, 1, 'K', ?)"),
                       row);
        QVariantList r = key;
        r << 150.0 + i % 7 << 60.0 << 200.0;
        reg.Execute(
            QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                           "標準宅地番号２, 標準規模, 指定建ぺい率, 指定容積率) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            r);
    }
    cases.CommitTrans();
    income.CommitTrans();
    reg.CommitTrans();
    cases.Close();
    income.Close();
    reg.Close();
    EnsureIncomeStore();
}

void BM_IncomeListFill(benchmark::State &state) {
    for (auto _ : state) {
        GridModel grid;
        SetUpIncomeGrid(grid);
        IncomeListHeader header;
        if (!LoadCases(grid) || grid.MaxRows() != kLots)
            state.SkipWithError("list incomplete");
        LoadIncomeList(header, grid, true, false);
    }
}

// The floor: the same case rows and values read on the SQLite C API, the figures computed in memory and the
// rows written into a grid of the same layout.
void BM_RawCaseRowsWithFigures(benchmark::State &state) {
    const QByteArray headSql = "SELECT " + quoted(QStringLiteral("管理２")) + ", " +
                               quoted(QStringLiteral("宅地番号")) + ", " + quoted(QStringLiteral("構造１")) + ", " +
                               quoted(QStringLiteral("構造２")) + " FROM " + quoted(QStringLiteral("直接法１"));
    const QByteArray valueSql = "SELECT " + quoted(QStringLiteral("管理２")) + ", " + quoted(QStringLiteral("頁番号")) +
                                ", " + quoted(QStringLiteral("値番号")) + ", " + quoted(QStringLiteral("値")) +
                                " FROM " + quoted(QStringLiteral("直接法２")) + " WHERE " +
                                quoted(QStringLiteral("頁番号")) + " <= 6 AND " + quoted(QStringLiteral("値番号")) +
                                " < 100 OR " + quoted(QStringLiteral("値番号")) + " = 809";
    std::map<std::pair<int, int>, int> slot;
    for (size_t i = 0; i < std::size(kValues); ++i)
        slot[kValues[i]] = int(i);
    for (auto _ : state) {
        GridModel grid;
        SetUpIncomeGrid(grid);
        std::vector<std::array<double, std::size(kValues)>> values(kLots + 1);
        std::vector<std::array<QString, 3>> heads(kLots + 1);
        {
            RawFile db(LotFilePath(QStringLiteral("SI_S01.MDB")));
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db.handle(), headSql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const int k = sqlite3_column_int(st, 0);
                for (int c = 0; c < 3; ++c)
                    heads[size_t(k)][size_t(c)] = columnValue(st, c + 1).toString();
            }
            sqlite3_finalize(st);
            sqlite3_prepare_v2(db.handle(), valueSql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto at = slot.find({sqlite3_column_int(st, 1), sqlite3_column_int(st, 2)});
                if (at != slot.end())
                    values[size_t(sqlite3_column_int(st, 0))][size_t(at->second)] = sqlite3_column_double(st, 3);
            }
            sqlite3_finalize(st);
        }
        grid.SetMaxRows(kLots);
        for (int k = 1; k <= kLots; ++k) {
            const auto &v = values[size_t(k)];
            const RowFigures f = ComputeRowFigures({v[2], v[3], v[4], v[9], v[11], v[19], 0});
            grid.SetText(kColLotNo, k, heads[size_t(k)][0]);
            grid.SetText(kColActualStructure, k, heads[size_t(k)][1]);
            grid.SetText(kColAssumedStructure, k, heads[size_t(k)][2]);
            for (size_t i = 0; i < std::size(kValues); ++i)
                grid.SetText(kColLotNo1 + int(i), k, QString::number(v[i]));
            grid.SetText(kColFulfilment, k, QString::number(f.fulfilment));
            grid.SetText(kColAverageRent, k, QString::number(f.averageRent));
            grid.SetText(kColIncomePerRatio, k, QString::number(f.incomePerRatio));
            grid.SetText(kColExpectedShare, k, QString::number(f.expectedShare));
        }
    }
}

void BM_IncomeListPdf(benchmark::State &state) {
    GridModel grid;
    SetUpIncomeGrid(grid);
    LoadCases(grid);
    SetTicks(grid, 1, grid.MaxRows(), true);
    printJob().gszPdfPath = LotFilePath(QStringLiteral("income.pdf"));
    for (auto _ : state) {
        SitePrintProgress progress;
        if (!PrintIncomeList(grid, {}, kPrintPdf, progress))
            state.SkipWithError("print failed");
    }
}

} // namespace

BENCHMARK(BM_IncomeListFill)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawCaseRowsWithFigures)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_IncomeListPdf)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbNo;
    });
    QTemporaryDir dir;
    makeWorkFile(dir.path());
    QDir().mkpath(ReportFormFolder());
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Zav_U8/") + kIncomeFormFile,
                ReportFormPath(kIncomeFormFile));
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("income list fill of " + std::to_string(kLots) + " cases / raw C API read + row figures", g_perOp,
                      g_cpu, "BM_IncomeListFill", "BM_RawCaseRowsWithFigures", "<= 2");
    benchmark::Shutdown();
    return 0;
}
