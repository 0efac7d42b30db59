// The prefecture's appraisal price-list workbook of the filled 3,000-lot work file (BenchWorkFile.h), every lot
// ticked, as the output screen's start button runs it (questions answered, the folder not opened), beside the
// BIFF8 writer alone writing the same cells to the same kind of file. Goal: within 3×.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchDirectPdf.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "handover/prefecture/PrefExport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsWriter.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Times the export of the price-list workbook and, as its yardstick, the workbook writer fed the
// same cells. main fills a temporary work folder, runs the export once untimed, reads the
// resulting workbook into g_cells and only then starts the benchmarks, so BM_WriterAlone depends
// on that first run. The request and the cells reach the benchmarks through the globals here, and
// the collected times end in one printed ratio.
std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
PrefExportRequest g_request;
ReadSheet g_cells; // what the run wrote, read back once

// Has to agree with the out folder and municipality code that main puts in g_request; if the
// export writes elsewhere, main's read-back fails and no benchmark starts.
QString bookPath() {
    return g_dir->filePath(QStringLiteral("out/") + kShiku + QStringLiteral("鑑定評価価格一覧表.xls"));
}

void BM_PriceListBook(benchmark::State &state) {
    for (auto _ : state)
        ExportPriceList(g_request);
    if (!FileExists(bookPath()))
        state.SkipWithError("no workbook was written");
}

void BM_WriterAlone(benchmark::State &state) {
    const QString target = g_dir->filePath(QStringLiteral("alone.xls"));
    for (auto _ : state) {
        XlsBook book;
        XlsSheet *sheet = book.AddSheet(g_cells.name);
        for (const auto &[at, cell] : g_cells.cells) {
            // A cell of any kind other than Number is written as its text.
            if (cell.kind == ReadCell::Kind::Number)
                sheet->SetNumber(at.first, at.second, cell.number);
            else
                sheet->SetText(at.first, at.second, cell.text);
        }
        // Saving is inside the timed loop, so the yardstick pays for the file output as well; each
        // iteration writes the same target again.
        if (!book.Save(target))
            state.SkipWithError("the writer could not save");
    }
}

} // namespace

BENCHMARK(BM_PriceListBook)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WriterAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first; it
    // lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    // Answers the export's prompts so that no run waits for a user: the question whether to open
    // the result gets Cancel, everything else OK.
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        return call.prompt.contains(QStringLiteral("開きますか")) ? vbCancel : vbOK;
    });
    g_dir = MakeFilledWorkFile();
    {
        // The texts an appraiser leaves, so the list carries them beside the numbers.
        Raw reg(RegisterDbPath(kShikuNo));
        // There is no WHERE, so every lot gets the same values. The first arg call fills %1 to %9,
        // the second %10 and %11.
        reg.exec(QStringLiteral("UPDATE %1 SET %2 = '南', %3 = '有', %4 = '東駅', %5 = 850, %6 = '長方形', "
                                "%7 = 'ほぼ等高', %8 = '中間画地', %9 = '山田一郎', %10 = 34.38, %11 = 132.45")
                     .arg(N("主テーブル"), N("道路方位"), N("道路舗装"), N("最寄駅"), N("最寄駅ｍ"), N("標準形状"),
                          N("標準高低差区分"), N("標準接面関係"), N("担当鑑定士"))
                     .arg(N("緯度"), N("経度"))
                     .toUtf8()
                     .constData());
    }
    fillLots(RegisterDbPath(kShikuNo), "サブテーブル", {U("対象その他特記")},
             [](int i) { return QVariantList{QStringLiteral("特記%1").arg(i)}; });
    QDir().mkpath(g_dir->filePath(QStringLiteral("out")));
    g_request.workFolder = LotWorkFolder();
    g_request.outFolder = g_dir->filePath(QStringLiteral("out"));
    g_request.municipalityNo = int(kShikuNo);
    g_request.municipalityCode = kShiku;
    for (int i = 0; i < kLots; ++i)
        g_request.lots.push_back(lotKey(i));

    ExportPriceList(g_request);
    QString error;
    const auto book = ReadWorkbook(bookPath(), &error);
    // The sheet must have one row more than there are lots: 3,001 for 3,000 lots.
    if (!book || book->sheets.empty() || book->sheets.front().rowCount != kLots + 1) {
        std::fprintf(stderr, "the workbook was not written whole: %s\n", qPrintable(error));
        delete g_dir;
        return 1;
    }
    g_cells = book->sheets.front();
    std::printf("%d lots, %zu cells\n", kLots, g_cells.cells.size());

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("price-list workbook of " + std::to_string(kLots) + " lots / the workbook writer alone on the same cells",
               g_real, g_cpu, "BM_PriceListBook", "BM_WriterAlone", "<= 3");
    // Needs the workbook on disk, so it has to run before g_dir is deleted and its folder goes
    // with it.
    KeepForALook(bookPath());
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
