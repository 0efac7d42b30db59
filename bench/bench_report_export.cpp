// The export of whole appraisal reports of the filled work file of 3,000 lots (BenchWorkFile.h): every lot of the
// list ticked, each recomputed through its check chain, its record filled column group by column group and written
// as one line of the report-text file (ExportAppraisalReports), beside the floor of the same work: the same check
// chain over the same lots in the same order, and the record class writing the same records (every value the
// export wrote, taken from its file beforehand) into a file of its own. What the export adds is reading each lot's
// rows into the record. The work file's lots are recomputed once beforehand, as its appraiser leaves them; before
// every run the chain's inputs are moved, so both sides recompute every lot. Goal: within 3×.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/CoreServices.h"
#include "chain/LotChecks.h"
#include "chain/LotRecalc.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "handover/report_text/ExportLotList.h"
#include "handover/report_text/ExportRun.h"
#include "lots/CheckChainSupport.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
std::set<QString> g_messages;
QTemporaryDir *g_out = nullptr;
GridModel *g_list = nullptr;
// Per lot of the list: the columns the export gave a value, with that value.
std::vector<std::vector<std::pair<int, QVariant>>> g_records;
ReportTextHeader g_header;

QString exportFile() {
    return g_out->filePath(QStringLiteral("export.txt"));
}
QString directFile() {
    return g_out->filePath(QStringLiteral("direct.txt"));
}

// A write through the database layer outside the work folder: every lot's chain counts as not run since.
void MoveChainInputs() {
    static int n = 0;
    Database db = Database::OpenDatabase(g_out->filePath(QStringLiteral("moved.mdb")));
    db.Execute(QStringLiteral("UPDATE t SET n = ?"), {double(++n)});
    db.Close();
}

bool RunExport() {
    ExportRunContext ctx;
    ctx.lots = g_list;
    ctx.prefCode = 13;
    ctx.shikuNo = kShikuNo;
    ctx.shiku = kShiku;
    ctx.chooseFile = [](const QString &, const QString &) { return exportFile(); };
    return ExportAppraisalReports(ctx) == ExportOutcome::Written;
}

void BM_ExportReports(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        MoveChainInputs();
        state.ResumeTiming();
        if (!RunExport())
            state.SkipWithError("the export did not write its file");
    }
}

// The chain of one lot as the export runs it: its steps and the price check, committed as one unit.
void RunChain(const LotKey &key) {
    LotTransaction save;
    {
        const ChainLotRun run(key);
        RunLotChainSteps(nullptr, QString(), key);
        LotCheck_Prices(nullptr, QString(), key);
    }
    save.Commit();
}

void BM_ChainAndDirectWrites(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        MoveChainInputs();
        state.ResumeTiming();
        ClsTVovovFmt2024 rec;
        if (!rec.FileWriteOpenText(directFile(), true))
            state.SkipWithError("the file did not open");
        rec.WriteHeader(g_header);
        for (int row = 1; row <= g_list->MaxRows(); ++row) {
            RunChain(ExportRowKey(*g_list, row));
            rec.ClearData();
            for (const auto &[position, value] : g_records[size_t(row - 1)])
                rec.SetCOLDATA(position, value);
            if (rec.FileWrite(true) != 0)
                state.SkipWithError("a record was not written");
        }
        if (!rec.FileCloseText())
            state.SkipWithError("the file was not kept");
    }
}

// The records of the export's file, each as the columns that differ from a cleared record.
bool ReadExportedRecords() {
    ClsTVovovFmt2024 rec;
    if (!rec.FileReadOpenText(exportFile()) || !rec.ReadHeader(g_header))
        return false;
    ClsTVovovFmt2024 cleared;
    cleared.ClearData();
    while (rec.FileReadEx() == 0) {
        std::vector<std::pair<int, QVariant>> values;
        for (int p = 1; p <= rec.DataCnt(); ++p)
            if (const QVariant v = rec.COLDATA(p); v != cleared.COLDATA(p))
                values.emplace_back(p, v);
        g_records.push_back(std::move(values));
    }
    rec.FileCloseText();
    return int(g_records.size()) == g_list->MaxRows();
}

QByteArray Contents(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

BENCHMARK(BM_ExportReports)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ChainAndDirectWrites)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    UseOwnHome(home);
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        g_messages.insert(call.prompt);
        return vbCancel;
    });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    std::unique_ptr<QTemporaryDir> made(MakeFilledWorkFile());
    QTemporaryDir out;
    g_out = &out;
    {
        Database db = Database::CreateDatabase(out.filePath(QStringLiteral("moved.mdb")));
        db.Execute(QStringLiteral("CREATE TABLE t (n DOUBLE)"));
        db.Execute(QStringLiteral("INSERT INTO t VALUES (0)"));
        db.Close();
    }
    // Grouped evaluation is on: the list holds the whole tree, parents and children.
    GridModel list;
    FillExportLotList(list, kShikuNo, kShiku);
    Grid_CheckColumn(list, 1, export_list::kTick);
    g_list = &list;
    if (list.MaxRows() != kLots)
        std::fprintf(stderr, "the list holds %d lots, not %d\n", list.MaxRows(), kLots);
    // The work file as its appraiser leaves it, every lot recomputed, and the records the export writes of it.
    std::fprintf(stderr, "recomputing every lot once and taking the records the export writes...\n");
    for (int row = 1; row <= list.MaxRows(); ++row)
        RunChain(ExportRowKey(list, row));
    if (!RunExport() || !ReadExportedRecords()) {
        std::fprintf(stderr, "the export's records could not be taken\n");
        return 1;
    }
    size_t values = 0;
    for (const auto &r : g_records)
        values += r.size();
    std::fprintf(stderr, "%zu records, %.0f columns with a value each on average\n", g_records.size(),
                 double(values) / double(std::max<size_t>(g_records.size(), 1)));

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The floor wrote what the export wrote, or it measured other work.
    if (Contents(exportFile()) != Contents(directFile()))
        std::printf("the direct writes differ from the export's file\n");
    PrintRatio("report text export / check chain and direct record writes (" + std::to_string(kLots) + " lots)", g_real,
               g_cpu, "BM_ExportReports", "BM_ChainAndDirectWrites", "<= 3");
    for (const QString &m : g_messages)
        std::printf("message met: %s\n", qPrintable(QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
