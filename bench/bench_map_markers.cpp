// 3,000 transaction-case markers on the map page: the layer file written from a filled map list by fCreateXml
// and loaded into the page through WebMapPage, beside loading the same file into the page directly. Goal: within
// 3×.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

#include "BenchCollect.h"
#include "app/CoreServices.h"
#include "maps/MapLayerFile.h"
#include "maps/MapSession.h"
#include "maps/ui/WebMapPage.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Measures what writing a layer file from the map list adds to loading it into the map page. main
// copies the built page into a temporary folder, opens it in an offscreen WebMapPage, fills a
// session and has fCreateXml write the layer once, keeping a copy for the direct loads. Both
// benchmarks then load through LoadIntoPage and differ in whether the file is written anew. They
// reach the session, the page and the copy's path through globals, which main must set before the
// benchmarks run.
constexpr int kMarkers = 3000;
const QString kLayer = QStringLiteral("取引事例");

std::map<std::string, double> g_real, g_cpu;
MapSession *g_session = nullptr;
WebMapPage *g_page = nullptr;
QString g_directPath; // the page's relative path of the copy loaded directly

// Recursive; mkpath also makes missing parents. QFile::copy does not replace an existing file, so
// the target should be a fresh folder.
void copyFolder(const QString &from, const QString &to) {
    QDir().mkpath(to);
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            copyFolder(fi.filePath(), to + u'/' + fi.fileName());
        else
            QFile::copy(fi.filePath(), to + u'/' + fi.fileName());
    }
}

// Runs the event loop in slices of about 5 ms so that the page's signals can arrive while this
// function blocks. The condition is tested once more at the end, so one that comes true in the
// last slice still counts as success.
bool waitFor(const std::function<bool()> &done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// A case list as the loaders leave it: one row per case, spread over central Tokyo.
void FillList(MapSession &s) {
    s.caller = QStringLiteral("SI_T01");
    s.flag = 4;
    s.pageSize = kMarkers;
    s.mainKey = QStringLiteral("1");
    for (int i = 0; i < kMarkers; ++i) {
        const int r = AppendListRow(s.list);
        SetGridText(s.list, r, MapCol::kLayer, kLayer);
        // Keys run from 1000 to 3999, so each row has a distinct one, while the third key repeats
        // from 0 to 6.
        SetGridText(s.list, r, MapCol::kKey1, QString::number(1000 + i));
        SetGridText(s.list, r, MapCol::kKey2, QStringLiteral("0"));
        SetGridText(s.list, r, MapCol::kKey3, QString::number(i % 7));
        SetGridText(s.list, r, MapCol::kLocation, QStringLiteral("東京都千代田区丸の内%1丁目%2番").arg(i % 5 + 1).arg(i));
        SetGridText(s.list, r, 13, QStringLiteral("20230315"));
        SetGridText(s.list, r, 15, QStringLiteral("%1円／㎡").arg(300000 + i * 17));
        SetGridText(s.list, r, 43, QStringLiteral("165.25㎡"));
        SetGridText(s.list, r, 73, QStringLiteral("更地"));
        SetGridText(s.list, r, 74, QStringLiteral("法人"));
        // The markers form a grid of 60 latitudes by 50 longitudes, so no two share a point. The
        // integer division picks the column: i = 125 gives latitude 35.615 (step 5) and longitude
        // 139.658 (column 2).
        SetGridText(s.list, r, MapCol::kLat, QString::number(35.60 + (i % 60) * 0.003, 'f', 6));
        SetGridText(s.list, r, MapCol::kLon, QString::number(139.65 + (i / 60) * 0.004, 'f', 6));
    }
}

bool Run(const QString &call) {
    QString error;
    if (g_page->Run(call, error))
        return true;
    std::fprintf(stderr, "page call failed: %s: %s\n", qPrintable(call), qPrintable(error));
    return false;
}

// Clearing first keeps markers from piling up over the iterations, and a failed clear stops the
// load. The path is placed inside a single-quoted script string, so it must not contain a single
// quote.
bool LoadIntoPage(const QString &jsPath) {
    return Run(QStringLiteral("clearLayer('%1')").arg(kLayer)) &&
           Run(QStringLiteral("loadLayer('%1','%2',1)").arg(jsPath, kLayer));
}

void BM_WriteAndLoad(benchmark::State &state) {
    for (auto _ : state) {
        QString jsPath;
        // An empty path counts as a failure even when fCreateXml returns true, since there would
        // be nothing to load.
        if (!fCreateXml(*g_session, QStringLiteral("Xml"), kLayer, QStringLiteral("./Image/取引.png"), jsPath, 0) ||
            jsPath.isEmpty() || !LoadIntoPage(jsPath)) {
            state.SkipWithError("writing or loading the layer failed");
            return;
        }
    }
}
BENCHMARK(BM_WriteAndLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadDirect(benchmark::State &state) {
    for (auto _ : state) {
        // The same copy is loaded every time, so no list or file writing enters this side.
        if (!LoadIntoPage(g_directPath)) {
            state.SkipWithError("loading the layer failed");
            return;
        }
    }
}
BENCHMARK(BM_LoadDirect)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    // Qt reads the platform name while the QApplication is constructed, so it has to be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    WebMapPage::PrepareProcess();
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    // Messages go to stderr and are answered with OK, so none waits for a click on an offscreen
    // display.
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbOK;
    });
    QTemporaryDir dir;
    // applicationDirPath needs the application object, which is why this check cannot come
    // earlier.
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/Map");
    if (!dir.isValid() || !QFileInfo::exists(built + QStringLiteral("/leaflet/leaflet.js"))) {
        std::fprintf(stderr, "the map page with its Leaflet is not beside the program (%s)\n", qPrintable(built));
        return 1;
    }
    // Working on a copy keeps the layer files out of the build's own Map folder.
    copyFolder(built, dir.filePath(QStringLiteral("Map")));
    QDir().mkpath(dir.filePath(QStringLiteral("Map/Xml")));
    SetAppPath(dir.path());

    MapSession session;
    FillList(session);
    g_session = &session;

    WebMapPage page;
    page.resize(1024, 768);
    page.show();
    page.SetCallTimeout(120000);
    g_page = &page;
    bool completed = false;
    // Connected before Navigate so the signal cannot be missed. A load reported as not ok leaves
    // the flag false, and the wait below then runs to its 60-second limit.
    QObject::connect(&page, &WebMapPage::documentComplete, [&](const QString &, bool ok) { completed = ok; });
    const QString index = dir.filePath(QStringLiteral("Map/index.html"));
    page.Navigate(index, index);
    if (!waitFor([&] { return completed; }, 60000) || !Run(QStringLiteral("initLayer()"))) {
        std::fprintf(stderr, "the map page did not load\n");
        return 1;
    }

    // The same file, written once, for the direct loads.
    QString jsPath;
    if (!fCreateXml(session, QStringLiteral("Xml"), kLayer, QStringLiteral("./Image/取引.png"), jsPath, 0) ||
        jsPath.isEmpty()) {
        std::fprintf(stderr, "fCreateXml wrote nothing\n");
        return 1;
    }
    // The returned path is relative to the page and percent-encoded. Dropping its first two
    // characters (the leading ./) and decoding the rest gives the name on disk under Map.
    const QString written = dir.filePath(QStringLiteral("Map/") + QUrl::fromPercentEncoding(jsPath.mid(2).toUtf8()));
    const QString copy = dir.filePath(QStringLiteral("Map/Xml/direct_取引事例.xml"));
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(copy);
    QFile::copy(written, copy);
    // Handed to the page percent-encoded, as the program hands its layer files.
    g_directPath = QStringLiteral("./Xml/") + EncodeUriComponent(QStringLiteral("direct_取引事例.xml"));
    // One load outside the timing shows that the page accepts the copy before anything is
    // measured.
    if (!LoadIntoPage(g_directPath)) {
        std::fprintf(stderr, "the page did not load the layer\n");
        return 1;
    }
    QString count;
    // The page's entry count is put into a form field as text and read back through Field. It is
    // printed at the end beside the row count, so a layer that loaded short of 3,000 markers shows
    // up.
    Run(QStringLiteral("document.forms.Form.boxsts.value=String(dz.layers['%1'].entries.length)").arg(kLayer));
    page.Field(QStringLiteral("boxsts"), count);

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Wall clock only: the page parses and draws in the browser's own process, so this process's processor time
    // holds the writing but none of the loading both sides share.
    if (g_real.count("BM_WriteAndLoad") && g_real["BM_LoadDirect"] > 0)
        PrintRatio("3,000 markers written from the list by fCreateXml and loaded / the same file loaded",
                   g_real["BM_WriteAndLoad"] / g_real["BM_LoadDirect"], -1, "<= 3");
    std::printf("%d list rows, %s markers on the page, %d processors\n", kMarkers, qPrintable(count),
                QThread::idealThreadCount());
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
