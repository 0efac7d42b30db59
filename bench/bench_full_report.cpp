// The full report of the 3,000-lot work file to one PDF through the report print dialog's run (check chain,
// every page drawer and block reading the lot's databases, the PDF back end), beside the engine rendering the
// same pages from prepared values (each page's form opened, the recorded objects and drawings put on it, the PDF
// back end). Goal: within 3×.
// The report of all 3,000 lots takes minutes; the run prints the first DOZA_REPORT_LOTS lots (default 100) of the
// work file. Each lot's pages are drawn from its own rows, yet the time per lot of one run grows with the lots it
// prints: measure with the lot count the figure is for.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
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
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintRun.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/ReportPages.h"
#include "settings/SettingsLoader.h"

using namespace doza;

namespace {

std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
int g_lots = 100;
std::vector<ReportPage> g_prepared; // the pages of the run, as the recording back end kept them

// The dialog's run over the first g_lots sites, every page ticked, one PDF.
void RunReport(int mode) {
    ReportPrintState st;
    if (st.LOAD_DATA() != SiteListResult::Loaded) {
        std::fprintf(stderr, "the site list did not load\n");
        return;
    }
    if (qEnvironmentVariableIsSet("DOZA_REPORT_DEBUG"))
        std::fprintf(stderr, "sites %d, first title %s, ticked %d\n", st.vaSpread1.MaxRows(),
                     qPrintable(st.vaSpread1.GetText(kFirstPageCol, 0)), CountTickedPages(st));
    for (int row = 1; row <= std::min(g_lots, st.vaSpread1.MaxRows()); ++row)
        for (int col = kFirstPageCol; col <= LastPageColumn(st.vaSpread1); ++col)
            if (IsTickBox(st.vaSpread1, col, row) && !st.vaSpread1.GetText(col, 0).trimmed().isEmpty())
                Check_Column(st.vaSpread1, col, 1, row);
    if (qEnvironmentVariableIsSet("DOZA_REPORT_DEBUG"))
        std::fprintf(stderr, "ticked %d, style %d\n", CountTickedPages(st), gtSettings().SummaryStyleNo);
    st.options.SetCheck(6, 0); // no picture pages: the work file has none
    st.pu_iPdfKbn = 1;
    st.pu_sHyokainNo = QStringLiteral("12");
    st.pu_sPdfFolderPath = g_dir->path();
    PRN_MAIN(st, mode, false);
}

// The pages of a PDF the back end wrote (one page object each).
int PdfPageCount(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

void BM_FullReportPdf(benchmark::State &state) {
    for (auto _ : state)
        RunReport(kPrintPdf);
    state.counters["pages"] = double(g_prepared.size());
    state.counters["pdf_pages"] = PdfPageCount(g_dir->filePath(QStringLiteral("12評価書.pdf")));
}

void BM_PreparedPagesPdf(benchmark::State &state) {
    const QString path = g_dir->filePath(QStringLiteral("prepared.pdf"));
    for (auto _ : state) {
        bench::ReplayThroughEngine(g_prepared, path);
    }
}

} // namespace

BENCHMARK(BM_FullReportPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PreparedPagesPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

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
    InstallReportPages();
    InstallPicturePageDrawer();

    // The pages once on the recording back end: the prepared values of the second benchmark.
    const long opensBefore = Database::OpensForTests();
    g_prepared = bench::RecordPages([] { RunReport(kPrintPreview); });
    std::printf("database opens per lot %.1f\n", double(Database::OpensForTests() - opensBefore) / g_lots);
    std::printf("%d lots, %zu pages\n", g_lots, g_prepared.size());
    if (g_prepared.empty()) {
        std::fprintf(stderr, "no page was printed: the measurement would be empty\n");
        delete g_dir;
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (g_real.count("BM_FullReportPdf") && g_real.count("BM_PreparedPagesPdf") && g_real["BM_PreparedPagesPdf"] > 0) {
        bench::PrintRatio("full report / prepared pages (" + std::to_string(g_lots) + " lots, " +
                              std::to_string(g_prepared.size()) + " pages)",
                          g_real, g_cpu, "BM_FullReportPdf", "BM_PreparedPagesPdf", "<= 3");
        std::printf("full report per lot %.1f ms: %d lots about %.0f s\n", g_real["BM_FullReportPdf"] / g_lots,
                    bench::kLots, g_real["BM_FullReportPdf"] / g_lots * bench::kLots / 1000.0);
    }
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
