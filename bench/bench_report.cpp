// Rendering a 100-page PDF through the report engine (form file opened per page, fields filled by name, the
// job spine, the page painter) beside drawing the same texts, lines and boxes with QPdfWriter directly.
// Goal: within 2×.
// Also a preview job of one page until the preview window has drawn it, beside drawing that page alone at the
// same size. Goal: within 2×.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchDirectPdf.h"
#include <cstdio>
#include <ctime>
#include <map>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ui/PageSinks.h"
#include "reports/output/ui/SI_Preview.h"

using namespace doza;

namespace {

constexpr int kPages = 100;
constexpr int kRows = 40; // each row: a caption, two fields, a ruled line; the page has a frame of boxes
std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;

QString FieldName(int row, int col) {
    return QStringLiteral("欄%1-%2").arg(row).arg(col);
}

QString FieldValue(int page, int row, int col) {
    return col == 0 ? QStringLiteral("中央区銀座%1丁目%2番").arg(page % 9 + 1).arg(row)
                    : QStringLiteral("%1,%2円/㎡").arg(100 + page).arg(row * 37 % 1000, 3, 10, QChar(u'0'));
}

int RowY(int row) {
    return 2000 + row * 650;
}

void MakeForm() {
    ReportForm form;
    form.layers.push_back(ReportLayer{kFirstLayer});
    auto add = [&](ReportObject o) {
        o.layer = kFirstLayer;
        form.objects.push_back(std::move(o));
    };
    ReportObject frame;
    frame.kind = ReportObjectKind::Box;
    frame.startX = 1000, frame.startY = 1500, frame.endX = 20000, frame.endY = 28500, frame.lineWidth = 30;
    add(frame);
    for (int r = 0; r < kRows; ++r) {
        ReportObject caption;
        caption.kind = ReportObjectKind::Text;
        caption.startX = 1200, caption.startY = RowY(r), caption.endX = 5000, caption.endY = RowY(r) + 500;
        caption.text = QStringLiteral("項目%1の所在及び地番").arg(r);
        add(caption);
        for (int c = 0; c < 2; ++c) {
            ReportObject f;
            f.kind = ReportObjectKind::Field;
            f.name = FieldName(r, c);
            f.startX = 5200 + c * 7400, f.startY = RowY(r), f.endX = 12400 + c * 7400, f.endY = RowY(r) + 500;
            f.alignment = c == 0 ? kAlignLeft : kAlignRight;
            add(f);
        }
        ReportObject line;
        line.kind = ReportObjectKind::Line;
        line.startX = 1000, line.endX = 20000, line.startY = line.endY = RowY(r) + 600, line.lineWidth = 10;
        add(line);
    }
    QFile file(ReportFormPath(QStringLiteral("bench.crf")));
    file.open(QIODevice::WriteOnly);
    file.write(ReportFormText(form).toUtf8());
}

void BM_EnginePdf(benchmark::State &state) {
    const QString path = g_dir->filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        printJob().gszPdfPath = path;
        printJob().giPageCount = 0;
        OpenPageArgs a;
        a.formPath = ReportFormPath(QStringLiteral("bench.crf"));
        a.mode = kPrintPdf;
        a.beginJob = true;
        for (int p = 0; p < kPages; ++p) {
            auto page = OpenReportPage(nullptr, a);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < 2; ++c)
                    SetObjText(*page, FieldName(r, c), FieldValue(p, r, c));
            CloseReportPage(page, kPrintPdf);
        }
        EndPrintJob(kPrintPdf, false);
    }
}

void BM_DirectPdf(benchmark::State &state) {
    const QString path = g_dir->filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        const double unit = 600 / 2540.0;
        p.scale(unit, unit);
        QFont font(QStringLiteral("IPAexGothic"));
        font.setPixelSize(300);
        p.setFont(font);
        for (int page = 0; page < kPages; ++page) {
            if (page > 0)
                writer.newPage();
            p.setPen(QPen(Qt::black, 30));
            p.drawRect(QRect(1000, 1500, 19000, 27000));
            for (int r = 0; r < kRows; ++r) {
                p.setPen(QPen(Qt::black, 10));
                p.drawLine(1000, RowY(r) + 600, 20000, RowY(r) + 600);
                p.drawText(QPointF(1200, RowY(r) + 400), QStringLiteral("項目%1の所在及び地番").arg(r));
                for (int c = 0; c < 2; ++c)
                    p.drawText(QPointF(5200 + c * 7400, RowY(r) + 400), FieldValue(page, r, c));
            }
        }
        p.end();
    }
}

// The page as the preview shows it: filled through the engine.
std::unique_ptr<ReportPage> FilledPage(int mode) {
    OpenPageArgs a;
    a.formPath = ReportFormPath(QStringLiteral("bench.crf"));
    a.mode = mode;
    a.beginJob = mode == kPrintPreview;
    auto page = OpenReportPage(nullptr, a);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 2; ++c)
            SetObjText(*page, FieldName(r, c), FieldValue(1, r, c));
    return page;
}

QSize g_shownSize(595, 842); // pixels of the page in the preview window, measured by the first preview run

// Processor seconds of this process, for the manually timed runs (their iterations hold work outside the time).
double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

bool g_failed = false; // a run that could not measure: the program ends with 1

// Mean processor seconds of the timed part of each manually timed benchmark.
std::map<std::string, std::pair<double, int>> g_manualCpu;

// Timed from the job's first call until the preview window has drawn the page; closing the window (which
// writes its state) is not part of it. A run that finds no preview window fails.
void BM_PreviewFirstPage(benchmark::State &state) {
    auto &cpu = g_manualCpu["BM_PreviewFirstPage"];
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = processorSeconds();
        double seconds = 0, cpuSeconds = 0;
        bool shown = false;
        printJob().giPageCount = 0;
        auto page = FilledPage(kPrintPreview);
        CloseReportPage(page, kPrintPreview);
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<SI_Preview *>(FindLoadedForm(SI_Preview::kFormName));
            if (!w)
                return;
            const QImage image = w->VsP->widget()->grab().toImage(); // the page drawn as on the screen
            seconds = clock.nsecsElapsed() / 1e9;
            cpuSeconds = processorSeconds() - cpuStart;
            shown = !image.isNull();
            g_shownSize = image.size();
            w->cmdClose->click();
        });
        EndPrintJob(kPrintPreview, false, 1);
        if (!shown) {
            state.SkipWithError("the preview window was not found or showed no page");
            g_failed = true;
            break;
        }
        state.SetIterationTime(seconds);
        cpu.first += cpuSeconds;
        ++cpu.second;
    }
}

void BM_PageAlone(benchmark::State &state) {
    auto &cpu = g_manualCpu["BM_PageAlone"];
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = processorSeconds();
        auto page = FilledPage(kPrintPrinter);
        QImage image(g_shownSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        PaintReportPage(p, *page, g_shownSize.width() / 21000.0);
        p.end();
        page.reset();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        cpu.first += processorSeconds() - cpuStart;
        ++cpu.second;
    }
}

} // namespace

BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond)->MinTime(2)->UseManualTime();
BENCHMARK(BM_PageAlone)->Unit(benchmark::kMillisecond)->MinTime(2)->UseManualTime();
BENCHMARK(BM_EnginePdf)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DirectPdf)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbOK;
    });
    g_dir = new QTemporaryDir;
    SetAppPath(g_dir->path());
    QDir().mkpath(ReportFormFolder());
    MakeForm();
    RegisterPageSinks();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("engine PDF / direct QPdfWriter (" + std::to_string(kPages) + " pages)", g_real, g_cpu,
                      "BM_EnginePdf", "BM_DirectPdf", "<= 2");
    const auto meanCpu = [](const char *name) {
        const auto &[sum, n] = g_manualCpu[name];
        return n > 0 ? sum / n : 0.0;
    };
    if (g_real.count("BM_PreviewFirstPage") && g_real.count("BM_PageAlone") && g_real["BM_PageAlone"] > 0 &&
        meanCpu("BM_PageAlone") > 0)
        bench::PrintRatio("first preview page shown / that page drawn alone",
                          g_real["BM_PreviewFirstPage"] / g_real["BM_PageAlone"],
                          meanCpu("BM_PreviewFirstPage") / meanCpu("BM_PageAlone"), "<= 2");
    else
        std::printf("ratio first preview page shown / that page drawn alone: not measured (goal <= 2)\n");
    bench::KeepForALook(g_dir->filePath(QStringLiteral("engine.pdf")));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return g_failed ? 1 : 0;
}
