// The export of whole appraisal reports of the filled work file of 3,000 lots (BenchWorkFile.h): every lot of the
// list ticked, each recomputed through its check chain, its record filled column group by column group and written
// as one line of the report-text file (ExportAppraisalReports), beside the floor of the same work: the check chain
// over the same lots in the same order, and the record class writing the same records straight away (key columns
// only: what the groups add is the export's own work). The work file's lots are recomputed once beforehand, as its
// appraiser leaves them; before every run the chain's inputs are moved, so both sides recompute every lot.
// Goal: within 3×.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <set>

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

// A write through the database layer outside the work folder: every lot's chain counts as not run since.
void MoveChainInputs() {
    static int n = 0;
    Database db = Database::OpenDatabase(g_out->filePath(QStringLiteral("moved.mdb")));
    db.Execute(QStringLiteral("UPDATE t SET n = ?"), {double(++n)});
    db.Close();
}

void BM_ExportReports(benchmark::State &state) {
    ExportRunContext ctx;
    ctx.lots = g_list;
    ctx.prefCode = 13;
    ctx.shikuNo = kShikuNo;
    ctx.shiku = kShiku;
    ctx.chooseFile = [](const QString &, const QString &) { return g_out->filePath(QStringLiteral("export.txt")); };
    for (auto _ : state) {
        state.PauseTiming();
        MoveChainInputs();
        state.ResumeTiming();
        if (ExportAppraisalReports(ctx) != ExportOutcome::Written)
            state.SkipWithError("the export did not write its file");
    }
}

// The chain of every lot in the list's order, as the export runs it.
void RunChainOverList() {
    for (int row = 1; row <= g_list->MaxRows(); ++row) {
        const LotKey key = ExportRowKey(*g_list, row);
        LotTransaction save;
        {
            const ChainLotRun run(key);
            RunLotChainSteps(nullptr, QString(), key);
            LotCheck_Prices(nullptr, QString(), key);
        }
        save.Commit();
    }
}

void BM_ChainAndDirectWrites(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        MoveChainInputs();
        state.ResumeTiming();
        ClsTVovovFmt2024 rec;
        if (!rec.FileWriteOpenText(g_out->filePath(QStringLiteral("direct.txt")), true))
            state.SkipWithError("the file did not open");
        ReportTextHeader header;
        header.count = int(TickedRows(*g_list).size());
        rec.WriteHeader(header);
        for (int row = 1; row <= g_list->MaxRows(); ++row) {
            const LotKey key = ExportRowKey(*g_list, row);
            {
                LotTransaction save;
                {
                    const ChainLotRun run(key);
                    RunLotChainSteps(nullptr, QString(), key);
                    LotCheck_Prices(nullptr, QString(), key);
                }
                save.Commit();
            }
            rec.ClearData();
            rec.SetCOLDATA(QStringLiteral("市区町村コード"), key.shikuNo);
            rec.SetCOLDATA(QStringLiteral("市区町村名"), key.shiku);
            rec.SetCOLDATA(QStringLiteral("標準地番号1"), key.lotNo);
            rec.SetCOLDATA(QStringLiteral("標準地番号2"), key.lotNo1);
            rec.SetCOLDATA(QStringLiteral("標準地番号3"), key.lotNo2);
            if (rec.FileWrite(true) != 0)
                state.SkipWithError("a record was not written");
        }
        if (!rec.FileCloseText())
            state.SkipWithError("the file was not kept");
    }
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
    GridModel list;
    FillExportLotList(list, kShikuNo, kShiku);
    Grid_CheckColumn(list, 1, export_list::kTick);
    g_list = &list;
    if (list.MaxRows() != kLots)
        std::fprintf(stderr, "the list holds %d lots, not %d\n", list.MaxRows(), kLots);
    // The work file as its appraiser leaves it, every lot recomputed: neither side's first run pays for the
    // recomputes that bring the filled figures up to date.
    std::fprintf(stderr, "recomputing every lot once...\n");
    RunChainOverList();

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("report text export / check chain and direct record writes (" + std::to_string(kLots) + " lots)", g_real,
               g_cpu, "BM_ExportReports", "BM_ChainAndDirectWrites", "<= 3");
    for (const QString &m : g_messages)
        std::printf("message met: %s\n", qPrintable(QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
