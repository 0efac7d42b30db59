// The 2009 report (様式１ by H21_Form1 and 様式２ by H21_Form2) of the first DOZA_REPORT_LOTS lots (default 100)
// of the 3,000-lot work file to one PDF, the drawers reading each lot's databases, beside the engine rendering the
// same pages from prepared values (each page's form opened, the recorded objects and drawings put on it, the PDF
// back end). Goal: within 3×.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchDirectPdf.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/H21Form2.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21Pages.h"
#include "settings/SettingsLoader.h"

using namespace doza;

namespace {

std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
int g_lots = 100;
std::vector<ReportPage> g_prepared;

// Both pages of every lot, as the print dialog's page run calls them by name.
void RunReport(int mode) {
    ReportPrintOptions options;
    const PageDrawer form1 = PageDrawerOf(QStringLiteral("H21_Form1"));
    const PageDrawer form2 = PageDrawerOf(QStringLiteral("H21_Form2"));
    printJob().gszPdfPath = g_dir->filePath(QStringLiteral("h21.pdf"));
    printJob().giPageCount = 0;
    for (int i = 0; i < g_lots; ++i) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = bench::lotKey(i);
        form1(c);
        form2(c);
    }
    EndPrintJob(mode, false);
}

void BM_H21ReportPdf(benchmark::State &state) {
    for (auto _ : state)
        RunReport(kPrintPdf);
    state.counters["pages"] = double(g_prepared.size());
}

void BM_PreparedPagesPdf(benchmark::State &state) {
    const QString path = g_dir->filePath(QStringLiteral("prepared.pdf"));
    for (auto _ : state) {
        bench::ReplayThroughEngine(g_prepared, path);
    }
}

} // namespace

BENCHMARK(BM_H21ReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PreparedPagesPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    if (qEnvironmentVariableIsSet("DOZA_REPORT_LOTS"))
        g_lots = std::max(1, qEnvironmentVariableIntValue("DOZA_REPORT_LOTS"));
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbNo;
    });
    Database cell;
    QElapsedTimer made;
    made.start();
    g_dir = bench::MakeWorkFile(cell);
    bench::FillReportLots(cell);
    bench::CopyProgramForms();
    std::printf("work file of %d lots with every report table made in %.1f s\n", bench::kLots, made.elapsed() / 1000.0);
    LoadSettings();
    // The 2009 standard styles: both pages have a form.
    gtSettings().SummaryStyleNo = kH21SumStandard;
    gtSettings().PrintStyleNo = kH21PrintStandard;
    InstallH21Pages();
    InstallH21Form2();

    g_prepared = bench::RecordPages([] { RunReport(kPrintPreview); });
    std::printf("%d lots, %zu pages\n", g_lots, g_prepared.size());
    if (g_prepared.size() != size_t(2 * g_lots)) {
        std::fprintf(stderr, "expected two pages a lot: the measurement would be wrong\n");
        delete g_dir;
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("2009 report / prepared pages (" + std::to_string(g_lots) + " lots, " +
                          std::to_string(g_prepared.size()) + " pages)",
                      g_real, g_cpu, "BM_H21ReportPdf", "BM_PreparedPagesPdf", "<= 3");
    bench::KeepForALook(g_dir->filePath(QStringLiteral("h21.pdf")));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
