// The CSV import of 3,000 register records with their memo prices and time-correction rates into the filled work
// file (BenchWorkFile.h), one unit per lot, beside the SQLite C API writing the same rows of the same tables
// (register main and sub rows, memo prices, time-correction rates), one transaction per lot and file. Goal:
// within 3×. Then, in a fresh process, the peak resident memory of the first import (every lot new) per 1,000 rows.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchLotRows.h"
#include "BenchMemory.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <vector>

#include "app/CoreServices.h"
#include "handover/csv/CsvRegisterImport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
QString g_files[2]; // two files with other values, imported in turn so every run changes the rows
constexpr double kCsvCity = 7;      // the screen's municipality code: the lots go to municipality 107
constexpr double kCsvShikuNo = 107;
const QString kCsvLot = QStringLiteral("C");

QVariantList csvKey(int i) {
    return {kCsvShikuNo, U(""), kCsvLot, double(i + 1), 0.0};
}

// Items mapped, in the file's column order.
const int kMapped[] = {3, 4, 6, 15, 18, 26, 27, 47, 48, 58, 59, 60, 61, 84, 85, 25, 36, 86, 87, 90, 92, 93, 94, 101};

QString writeFile(int variant) {
    QString text = QStringLiteral("lot,no,略称,地積,幅員,駅,駅m,区域,用途,高低区分,最小,最大,高低,緯度,経度,街路,交通,A,B,AB,"
                                  "意見,時点1,価格1,時点1±\r\n");
    const QString v = QString::number(variant);
    for (int i = 0; i < kLots; ++i) {
        QStringList f = {kCsvLot,
                         QString::number(i + 1),
                         QStringLiteral("略") + v,
                         QString::number(150 + i % 50 + variant),
                         QStringLiteral("6.5"),
                         QStringLiteral("東駅"),
                         QStringLiteral("\"1,%1\"").arg(100 + i % 900),
                         QStringLiteral("市街化区域"),
                         variant ? QStringLiteral("一住") : QStringLiteral("二住"),
                         QStringLiteral("高"),
                         QString::number(i % 3),
                         QString::number(i % 2 + variant),
                         QStringLiteral("等高"),
                         QStringLiteral("35.%1").arg(i),
                         QStringLiteral("139.%1").arg(i),
                         QStringLiteral("角地") + v,
                         QStringLiteral("バス便") + v,
                         QString::number(100000 + i + variant * 500),
                         QStringLiteral("98000"),
                         QStringLiteral("101.5"),
                         QStringLiteral("\"意見,") + v + QStringLiteral("\""),
                         QStringLiteral("0.5"),
                         QString::number(99000 + i),
                         QString::number(variant - 1)};
        text += f.join(u',') + QStringLiteral("\r\n");
    }
    const QString path = g_dir->filePath(QStringLiteral("import%1.csv").arg(variant));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        std::abort();
    out.write(ToCp932(text));
    return path;
}

CsvImportRequest request(int variant) {
    CsvImportRequest req;
    req.csvPath = g_files[variant];
    req.skipHeader = true;
    req.prefCode = 13;
    req.cityCode = kCsvCity;
    req.appraiserOption = 0;
    req.fieldCount = int(std::size(kMapped));
    for (int i = 0; i < kCsvImportItemCount; ++i)
        req.sourceColumns << QString();
    for (int c = 0; c < int(std::size(kMapped)); ++c)
        req.sourceColumns[kMapped[c] - 1] = QString::number(c + 1);
    return req;
}

void runImport(int variant) {
    if (RunCsvRegisterImport(request(variant)) != kLots)
        std::abort();
}

std::vector<LotTableRows> g_rows[2];
int g_lastRaw = -1; // the variant the C API side wrote last

void capture(int variant, const QString &file, const char *table) {
    g_rows[variant].push_back(CaptureLotRows(file, table, kLots, csvKey));
}

void BM_CsvImport(benchmark::State &state) {
    int turn = 0;
    for (auto _ : state)
        runImport(turn++ % 2);
}

void BM_RawRows(benchmark::State &state) {
    LotRawFiles files = OpenLotFiles(g_rows[0]);
    int turn = 0;
    for (auto _ : state) {
        g_lastRaw = turn % 2;
        WriteLotRows(files, g_rows[turn++ % 2], kLots, csvKey);
    }
}

} // namespace

BENCHMARK(BM_CsvImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawRows)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
    g_dir = MakeFilledWorkFile();
    g_files[0] = writeFile(0);
    g_files[1] = writeFile(1);
    if (IsMemoryChild()) {
        PeakAbove peak;
        runImport(0);
        peak.report(kLots);
        SetMsgBoxHandler({});
        delete g_dir;
        return 0;
    }
    QElapsedTimer first;
    first.start();
    const QString h = work(RegisterDbFileName(long(kCsvShikuNo)));
    const QString m = work(MemoPriceDbFileName(long(kCsvShikuNo), MemoPriceDb::M));
    for (int v : {0, 1}) {
        runImport(v); // the lots exist from here on: each measured run updates them
        if (v == 0)
            std::printf("first run, every lot new: %lld ms\n", first.elapsed());
        capture(v, h, "主テーブル");
        capture(v, h, "サブテーブル");
        capture(v, m, "主テーブル");
        capture(v, work("SI_OPT_006.MDB"), "サブテーブル");
    }
    std::printf("%d lots into a filled work file\n", kLots);

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (g_lastRaw >= 0)
        CheckSameLotRows(g_rows[g_lastRaw], kLots, csvKey);
    PrintRatio("CSV import of " + std::to_string(kLots) + " lots / the C API writing the same rows", g_real, g_cpu,
               "BM_CsvImport", "BM_RawRows", "<= 3");
    const bool measured = MeasureInChild("the CSV import (every lot new)", "-");
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return measured ? 0 : 1;
}
