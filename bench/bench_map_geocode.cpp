// The map window's geocoding pass over 1,000 list rows against a loopback map server, beside the same 1,000
// requests made raw through the program's HTTP client. The pass builds each address, asks, classifies,
// writes the list cells and stores the coordinates into the transaction-case file; the fixed pauses
// between requests are waits the service asks for, not work, so both sides run without them.
// Goal: the pass takes at most twice the time of the raw requests.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <map>
#include <string>

#include "BenchCollect.h"
#include "../tests/support/LoopbackHttp.h"
#include "app/CoreServices.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "maps/MapGeocodePass.h"
#include "maps/MapServices.h"
#include "maps/MapSession.h"
#include "platform/db/Database.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebServers.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;

namespace {

// Times the map window's geocoding pass and a plain request loop against one loopback server. main
// builds a temporary data folder with an empty case file, registers one answer per address and
// writes the server's address to the ini file, all before the benchmarks run, because both sides
// depend on that setup. The reporter fills g_real and g_cpu, from which main prints the ratio.
constexpr int kRows = 1000;
test::LoopbackHttp *g_server = nullptr;
std::map<std::string, double> g_real, g_cpu;

// Must equal the prefecture, city and location cells of fillList joined together, since main
// registers its routes from this text. For i = 7 both give 長野県松本市島内7番.
QString address(int i) {
    return QStringLiteral("長野県松本市島内%1番").arg(i);
}

void fillList(MapSession &s) {
    // The session outlives an iteration, so the old rows go first; otherwise the second round
    // would hold 2,000 rows.
    s.list.SetMaxRows(0);
    for (int i = 1; i <= kRows; ++i) {
        const int r = AppendListRow(s.list);
        SetGridText(s.list, r, MapCol::kShown, QStringLiteral("1"));
        SetGridText(s.list, r, MapCol::kLayer, QStringLiteral("取引事例"));
        SetGridText(s.list, r, MapCol::kKey1, QStringLiteral("A"));
        SetGridText(s.list, r, MapCol::kKey2, QString::number(i));
        SetGridText(s.list, r, MapCol::kPrefName, QStringLiteral("長野県"));
        SetGridText(s.list, r, MapCol::kCityName, QStringLiteral("松本市"));
        SetGridText(s.list, r, MapCol::kLocation, QStringLiteral("島内%1番").arg(i));
    }
}

void BM_Raw_Requests(benchmark::State &state) {
    const QString base = MapServerAddress();
    HttpRequestOptions o;
    o.totalTimeoutMs = MapRequestTimeoutMs();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (int i = 1; i <= kRows; ++i) {
            const QUrl url(base + QLatin1String(kMapGeocodePath) + EncodeUriComponent(address(i)));
            bytes += Http().get(url, o).body.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Geocode_Pass(benchmark::State &state) {
    MapSession s;
    for (auto _ : state) {
        // The pass writes into the list, so each round gets a fresh one, filled with the clock
        // stopped.
        state.PauseTiming();
        fillList(s);
        state.ResumeTiming();
        // A failed pass ends the process, so its time cannot enter the ratio.
        if (!fAddressToLatLon(s))
            std::abort();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// UseRealTime makes the two-second minimum count wall time, which includes waiting for the
// server's answers.
BENCHMARK(BM_Raw_Requests)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Geocode_Pass)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    SetAppPath(dir.path());
    folders().gszDataPath = dir.filePath(QStringLiteral("Data"));
    workFile().glFileNo = 1;
    // The work folder depends on the paths and file number set above, and has to exist before the
    // case file is created.
    QDir().mkpath(WorkFolderPath());
    Database db;
    Create_TorihikiDB(QStringLiteral("SI_T01"), JireiDB_Path(QStringLiteral("T01.MDB")), db);

    test::LoopbackHttp server;
    g_server = &server;
    // Both %1 marks take the same four-digit number: row 12 is answered with 36.0012,137.0012, so
    // each row has its own coordinates.
    for (int i = 1; i <= kRows; ++i)
        server.route(QStringLiteral("/") + QLatin1String(kMapGeocodePath) + address(i),
                     {200, QStringLiteral("36.%1,137.%1").arg(i, 4, 10, QLatin1Char('0')).toUtf8()});
    WriteIni(QStringLiteral("WebServers"), QStringLiteral("MapServer"), QString(), server.base());
    SetMapPacer({[](int) {}, [] {}});

    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The count checks come first because operator[] would insert a zero for a benchmark left out
    // by a filter; the zero checks guard the divisions.
    if (g_real.count("BM_Raw_Requests") && g_real.count("BM_Geocode_Pass") && g_real["BM_Raw_Requests"] > 0 &&
        g_cpu["BM_Raw_Requests"] > 0)
        bench::PrintRatio("geocoding pass / raw requests", g_real["BM_Geocode_Pass"] / g_real["BM_Raw_Requests"],
                          g_cpu["BM_Geocode_Pass"] / g_cpu["BM_Raw_Requests"], "<= 2");
    benchmark::Shutdown();
    return 0;
}
