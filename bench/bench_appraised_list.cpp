// The appraised-price list "鑑定価格一覧表" of the filled 3,000-lot work file (BenchWorkFile.h) to one PDF, as the
// dialog's print runs it (every lot ticked on the memo-price list, price pages and record pages, the program's forms),
// beside the same rows read on the SQLite C API (each lot's register and memo-price rows and the title record)
// and the same pages drawn straight onto QPdfWriter (BenchDirectPdf.h). Goal: within 2×.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchDirectPdf.h"
#include "BenchRawChain.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"
#include "reports/pricelists/AppraisedPriceList.h"
#include "settings/SettingsLoader.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
GridModel g_memo;                // the memo-price screen's list: every lot ticked
std::vector<ReportPage> g_pages; // the run's pages as the recording back end kept them

void FillMemoList() {
    g_memo.SetMaxCols(5);
    g_memo.SetMaxRows(kLots);
    for (int i = 0; i < kLots; ++i) {
        g_memo.SetText(1, i + 1, QStringLiteral("1"));
        g_memo.SetText(3, i + 1, kLotNo);
        g_memo.SetText(4, i + 1, QString::number(i + 1));
        g_memo.SetText(5, i + 1, QStringLiteral("0"));
    }
}

// The dialog's print of municipality 7 in the mode.
void PrintList(int mode) {
    AppraisedPriceListOptions options;
    LoadAppraisedPriceListOptions(options);
    GridModel cities, work;
    cities.SetMaxCols(5);
    cities.SetMaxRows(1);
    cities.SetText(1, 1, QStringLiteral("1"));
    cities.SetText(2, 1, QString::number(kShikuNo));
    cities.SetText(3, 1, kShiku);
    SitePrintProgress progress;
    AppraisedPriceListRun run(options, work, progress);
    printJob().gszPdfPath = g_dir->filePath(QStringLiteral("list.pdf"));
    PrintAppraisedPriceList(options, cities, run, progress, MemoPriceSource{&g_memo, kShikuNo, kShiku}, mode);
}

void BM_AppraisedListPdf(benchmark::State &state) {
    for (auto _ : state)
        PrintList(kPrintPdf);
    state.counters["pages"] = double(g_pages.size());
}

void BM_RawRowsDirectPdf(benchmark::State &state) {
    for (auto _ : state) {
        double sum = 0;
        const int touched = g_touched;
        {
            Raw title(work("SI_01.MDB")), reg(RegisterDbPath(kShikuNo)), memo(work(memoFileName()));
            sum += readAll(title.st(QStringLiteral("SELECT * FROM ") + N("主テーブル")));
            for (int i = 0; i < kLots; ++i)
                sum += lotRow(reg, "主テーブル", i) + lotRow(memo, "主テーブル", i);
        }
        benchmark::DoNotOptimize(sum);
        if (g_touched - touched < 2 * kLots)
            state.SkipWithError("the raw reads missed the lots' rows");
        DirectPdf().draw(g_dir->filePath(QStringLiteral("direct.pdf")), g_pages);
    }
}

} // namespace

BENCHMARK(BM_AppraisedListPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawRowsDirectPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbNo; // not opening the PDF
    });
    g_dir = MakeFilledWorkFile();
    {
        // Last year's prices and the rates beside this year's, as the memo-price screen leaves them.
        Raw memo(work(memoFileName()));
        memo.exec(QStringLiteral("UPDATE %1 SET %2 = %3 - 1500, %4 = %5 - 1400, %6 = 101.2, %7 = 100.8")
                      .arg(N("主テーブル"), N("前回標準価格B"), N("今回標準価格A"), N("前回鑑定価格D"),
                           N("今回鑑定価格C"), N("率1"), N("率2"))
                      .toUtf8()
                      .constData());
    }
    CopyProgramForms();
    LoadSettings();
    FillMemoList();

    g_pages = RecordPages([] { PrintList(kPrintPreview); });
    std::printf("%d lots, %zu pages\n", kLots, g_pages.size());
    if (g_pages.empty()) {
        std::fprintf(stderr, "no page was printed: the measurement would be empty\n");
        delete g_dir;
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("appraised-price list PDF of " + std::to_string(kLots) +
                   " lots / raw reads and the same pages drawn "
                   "directly",
               g_real, g_cpu, "BM_AppraisedListPdf", "BM_RawRowsDirectPdf", "<= 2");
    for (const char *f : {"list.pdf", "direct.pdf"})
        KeepForALook(g_dir->filePath(QString::fromLatin1(f)));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
