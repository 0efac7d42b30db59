// Opening the determination screen's record on a lot of a work file of 3,000 lots (the lot recomputed, its
// summary, decision record, individuality breakdown and price line; LoadDecision) beside loading the records it
// shows alone through the same database layer: the lot's rows of the lot tree, register, memo prices, price
// summary, decision file and individuality file (with its breakdown rows). Goal: within 2×.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/DecisionRecord.h"
#include "lots/LotKey.h"
#include "lots/LotRecalc.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr int kBreakdownRows = 10;
std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;

void makeWorkFile() {
    Database cell;
    g_dir = MakeWorkFile(cell);
    CreateDb_SI_09(1, work("SI_09.MDB"), cell);
    CreateDb_SI_12(1, work("SI_12.MDB"), cell);

    const QString memoName = memoFileName();
    const QString main = QStringLiteral("主テーブル");
    fill(RegisterDbPath(kShikuNo), main, [](Recordset &rs, int i) {
        rs.SetValue(QStringLiteral("用途区分"), QStringLiteral("住宅"));
        rs.SetValue(QStringLiteral("所在地番"), QStringLiteral("千代田%1番").arg(i));
        rs.SetValue(QStringLiteral("地積"), 100.0 + i);
    });
    fill(work(memoName), main,
         [](Recordset &rs, int i) { rs.SetValue(QStringLiteral("今回標準価格A"), 100000.0 + i); });
    fill(work("SI_00.MDB"), main, [](Recordset &rs, int i) { rs.SetValue(QStringLiteral("標準価格"), 100000.0 + i); });
    fill(work("SI_09.MDB"), main, [](Recordset &rs, int i) {
        rs.SetValue(QStringLiteral("標準価格"), 100000.0 + i);
        rs.SetValue(QStringLiteral("路線価"), 80000.0);
        rs.SetValue(QStringLiteral("市場の特性"), QStringLiteral("市場の特性の文章"));
        rs.SetValue(QStringLiteral("標準価格文章"), QStringLiteral("標準価格の文章"));
    });
    fill(work("SI_12.MDB"), main, [](Recordset &rs, int) { rs.SetValue(QStringLiteral("主税局内訳"), QString()); });
    Database db = Database::OpenDatabase(work("SI_12.MDB"));
    db.BeginTrans();
    Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    for (int i = 0; i < kLots; ++i)
        for (int r = 5; r < 5 + kBreakdownRows; ++r) {
            sub.AddNew();
            WriteLotKey(sub, lotKey(i));
            sub.SetValue(QStringLiteral("行番号"), double(r));
            sub.SetValue(QStringLiteral("対象格差率１"), -1.0);
            sub.Update();
        }
    sub.Close();
    db.CommitTrans();
    db.Close();
}

int g_next = 0;

void BM_OpenDecision(benchmark::State &state) {
    DecisionEntry &e = decisionEntry();
    for (auto _ : state) {
        const int i = (g_next++ * 37) % kLots;
        e.text[0] = kLotNo;
        e.number[0] = i + 1;
        e.number[1] = 0;
        LoadDecision(e);
        if (e.number[2] == 0)
            state.SkipWithError("the lot was not loaded");
    }
}

// The part of the opening that is the lot's recomputation (the check chain the load runs first).
void BM_RecomputeOnly(benchmark::State &state) {
    for (auto _ : state) {
        LotKey key = lotKey((g_next++ * 37) % kLots);
        LotRecalcAll(nullptr, key, 1);
    }
}

// The rows the screen shows, each file opened, sought and closed as the loader does.
void BM_RecordsAlone(benchmark::State &state) {
    double sum = 0;
    for (auto _ : state) {
        const LotKey key = lotKey((g_next++ * 37) % kLots);
        for (const QString &file : {QStringLiteral("SI_04.MDB"), QFileInfo(RegisterDbPath(kShikuNo)).fileName(),
                                    MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::M), QStringLiteral("SI_00.MDB"),
                                    QStringLiteral("SI_09.MDB"), QStringLiteral("SI_12.MDB")}) {
            WithOpenDatabase(work(file), [&](Database &db) {
                Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
                if (SeekLot(rs, key))
                    sum += Nz_Num(rs.Value(1));
                rs.Close();
                if (file == u"SI_12.MDB") {
                    Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
                    sub.SetIndex(QStringLiteral("IDX1"));
                    for (int r = 5; r < 5 + kBreakdownRows; ++r) {
                        QVariantList k = key.Values();
                        k << double(r);
                        sub.Seek(QStringLiteral("="), k);
                        if (!sub.NoMatch())
                            sum += Nz_Num(sub.Value(QStringLiteral("対象格差率１")));
                    }
                    sub.Close();
                }
            });
        }
    }
    benchmark::DoNotOptimize(sum);
}

} // namespace

BENCHMARK(BM_OpenDecision)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_RecordsAlone)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_RecomputeOnly)->Unit(benchmark::kMillisecond)->MinTime(1);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbOK;
    });
    makeWorkFile();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (g_real.count("BM_OpenDecision") && g_real.count("BM_RecordsAlone") && g_real["BM_RecordsAlone"] > 0)
        std::printf("ratio opening the decision of a lot / loading its records alone (%d lots): %.2f wall, %.2f "
                    "processor (goal <= 2)\n",
                    kLots, g_real["BM_OpenDecision"] / g_real["BM_RecordsAlone"],
                    g_cpu["BM_OpenDecision"] / g_cpu["BM_RecordsAlone"]);
    if (g_real.count("BM_RecomputeOnly") && g_real["BM_RecordsAlone"] > 0)
        std::printf("  without the lot's recomputation: %.2f wall\n",
                    (g_real["BM_OpenDecision"] - g_real["BM_RecomputeOnly"]) / g_real["BM_RecordsAlone"]);
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
