// The topology import of a 3,000-lot six-file set into the filled work file (BenchWorkFile.h), one save per lot,
// beside the SQLite C API writing the same rows of the same tables (register main and sub rows, memo prices, lot
// tree, decision, sentences in the sales-comparison, cost and decision records, income, price summary), one
// transaction per lot and file. Goal: within 3×.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchLotRows.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <vector>

#include "app/CoreServices.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/othersystems/topology/TopologyImport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"

#include "../tests/handover/othersystems/topology/TopologySetWriter.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Times the topology import against a direct writer of the rows that import leaves behind. Setup
// in main writes two variants of the input set, imports each once and captures the resulting table
// rows, so the direct writer has exactly the importer's output to replay. Both timed functions
// alternate between the variants through the shared file and row arrays, which must be filled
// before the benchmarks start. Afterwards the database is compared with the variant the direct
// writer put there last.
std::map<std::string, double> g_real, g_cpu;
QTemporaryDir *g_dir = nullptr;
QString g_files[2]; // two sets of other prices and owners, imported in turn so every run changes the rows

// Lot 0 becomes P0001 and lot 2999 becomes P3000. The same text goes into the standard, sentence
// and income lines and into the key, so it is what ties a lot's records together.
QString topoLotNo(int i) {
    return QStringLiteral("P%1").arg(i + 1, 4, 10, QLatin1Char('0'));
}
LotKey topoKey(int i) {
    return {kShikuNo, kShiku, topoLotNo(i), 0, 0};
}

// The variant changes values but not lot numbers, so importing the other set updates the same
// lots. Lot 0, for example, has the price 100000 in set 0 and 100500 in set 1. The returned text
// is what runImport hands to Begin.
QString writeSet(int variant) {
    test::TopoSet set;
    const QString v = QString::number(variant);
    for (int i = 0; i < kLots; ++i) {
        set.standard << test::TopoLine({{U("ＩＤ番号"), QString::number(i + 1)},
                                        {U("画地番号"), topoLotNo(i)},
                                        {U("適用地区"), U("D1")},
                                        {U("町丁目字"), U("本町")},
                                        {U("地番"), QString::number(i)},
                                        {U("所有者"), variant ? U("乙野") : U("甲野")},
                                        {U("地積"), QString::number(150 + i % 50)},
                                        {U("用途地区"), QStringLiteral("33")},
                                        {U("接面方位"), QString::number(i % 9 + 1)},
                                        {U("価格"), QString::number(100000 + i + variant * 500)},
                                        {U("前回価格"), QStringLiteral("98000")},
                                        {U("今回鑑定価格"), QString::number(101000 + i + variant * 500)},
                                        {U("前回鑑定価格"), QStringLiteral("99000")},
                                        {U("標準形状"), QStringLiteral("3")},
                                        {U("標準高低差区分"), QStringLiteral("1")},
                                        {U("座標Y"), QStringLiteral("350000000")},
                                        {U("座標X"), QStringLiteral("1397000000")},
                                        {U("他街路条件名"), U("角地")},
                                        {U("街路条件１"), QString::number(4 + i % 4)},
                                        {U("街路条件２"), QString::number((i + variant) % 2 + 1)},
                                        {U("交通接近条件１"), U("東駅")},
                                        {U("交通接近条件１距離"), QString::number(100 + i % 900)},
                                        {U("環境条件１"), QString::number((i + variant) % 2 + 1)}});
        // Odd lots leave the cost sentence empty, and the comparison sentence has a comma inside
        // its text, so the import meets both cases.
        set.sentences << test::TopoSentenceRecord({topoLotNo(i), QString::number(1000 + i), QString::number(1100 + i + variant),
                                                  U("比準価格は、") + v + U("案の事例から,求めた。"),
                                                  i % 2 ? QString() : U("原価法は適用しない。") + v,
                                                  U("標準価格の理由") + v, U("鑑定評価額の理由") + v,
                                                  U("市場の特性") + v});
        // The three methods in turn.
        const QString no = topoLotNo(i);
        // Lot 0 gets method 1, lot 1 method 2 and lot 2 method 3, then the cycle repeats; each
        // method fills a different group of columns.
        switch (i % 3) {
        case 0:
            set.income << test::TopoIncomeLine({{0, no}, {1, U("1")}, {4, QString::number(1000 + variant)},
                                                {5, U("300")}, {6, U("700")}, {7, U("200")}, {8, U("500")},
                                                {9, U("333")}, {10, U("3.3")}, {11, U("0.05")}, {12, U("6660")},
                                                {13, QString::number(66 + variant)}});
            break;
        case 1:
            set.income << test::TopoIncomeLine({{0, no}, {1, U("2")}, {14, U("北町") + v}, {15, U("800")},
                                                {16, U("4.5")}, {17, U("100")}, {18, U("101.5")}, {19, U("98")},
                                                {21, QString::number(variant)}, {22, U("600")}, {23, U("0.06")},
                                                {24, QString::number(10000 + variant)}});
            break;
        default:
            // The quote marks are part of the field here, because its text contains a comma.
            set.income << test::TopoIncomeLine({{0, no}, {1, U("3")}, {26, U("\"収益価格は,求めない") + v + U("\"")}});
        }
    }
    // These lines give names to the codes 1 and 2 that the standard lines carry. The code is (i +
    // variant) % 2 + 1, so lot 0 has 1 in set 0 and 2 in set 1.
    set.comparison = {test::TopoComparisonLine(U("街路条件２"), U("D1"), {{U("舗装"), U("1")}, {U("未舗装"), U("2")}}),
                      test::TopoComparisonLine(U("環境条件１"), U("D1"), {{U("有"), U("1")}, {U("無"), U("2")}})};
    set.factors = {test::TopoFactorLine(
        U("D1"), {{0, U("道路幅員")}, {1, U("舗装の状態")}, {5, U("最寄り駅への距離")}, {11, U("上水道")}})};
    set.appraisers = {test::TopoAppraiserLine(17, 34, U("山田"), U("山田事務所"), U("広島市"), 1),
                      test::TopoAppraiserLine(18, 34, U("鈴木"), U("鈴木事務所"), U("呉市"), 1)};
    // The variant is in the name, so the second set does not overwrite the first.
    return test::WriteTopoSet(g_dir->filePath(QStringLiteral("set%1").arg(variant)), set);
}

// One run object takes the whole set, lot by lot. A failure aborts the program, since a partial
// import would be timed as if it were the full work.
void runImport(const QString &file) {
    TopologyRun run;
    if (!run.Begin(file, kLots))
        std::abort();
    for (int i = 0; i < kLots; ++i)
        if (run.ImportLot(topoKey(i)) != TopologyRun::LotResult::Imported)
            std::abort();
}

// Indexed by variant. Both entries must list their tables in the same order, because BM_RawRows
// opens its files from entry 0 and uses them for entry 1 too.
std::vector<LotTableRows> g_rows[2];
// Stays -1 when the direct writer has not run, for instance under a benchmark filter, and main
// then skips the comparison.
int g_lastRaw = -1; // the variant the C API side wrote last

// Capturing, writing and checking share this one function, so the three address a lot by the same
// key values.
QVariantList topoKeyValues(int i) {
    return topoKey(i).Values();
}

void capture(int variant, const QString &file, const char *table) {
    g_rows[variant].push_back(CaptureLotRows(file, table, kLots, topoKeyValues));
}

// Three iterations import variants 0, 1, 0. Setup ends on variant 1, so the first of them already
// changes rows.
void BM_TopologyImport(benchmark::State &state) {
    int turn = 0;
    for (auto _ : state)
        runImport(g_files[turn++ % 2]);
}

void BM_RawRows(benchmark::State &state) {
    // Opened ahead of the loop, so opening the files is not part of the measured time.
    LotRawFiles files = OpenLotFiles(g_rows[0]);
    int turn = 0;
    for (auto _ : state) {
        // Must read turn before the call below increments it, or the final check would compare
        // with the wrong variant.
        g_lastRaw = turn % 2;
        WriteLotRows(files, g_rows[turn++ % 2], kLots, topoKeyValues, [](Raw &f, const LotTableRows &t) {
            if (t.file.endsWith(QStringLiteral("SI_04.MDB"))) {
                // A new lot's place: the last parent's.
                readAll(f.st(QStringLiteral("SELECT Max(%1) FROM %2 WHERE %3 = 1").arg(N("位置"), N("主テーブル"), N("親"))));
            }
        });
    }
}

} // namespace

BENCHMARK(BM_TopologyImport)->Unit(benchmark::kMillisecond)->Iterations(3);
// Registered second, and benchmarks run in order of registration, so the rows checked in main are
// the ones this side wrote.
BENCHMARK(BM_RawRows)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    // Has to be set before the QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    doza::InstallCoreServices();
    // Answers message boxes with OK, so no dialog waits for a user during the run.
    SetMsgBoxHandler([](const MsgBoxCall &) { return vbOK; });
    // Comes before writeSet, which places its files in this folder. The caller owns the pointer
    // and deletes it at the end.
    g_dir = MakeFilledWorkFile();
    g_files[0] = writeSet(0);
    g_files[1] = writeSet(1);
    QElapsedTimer first;
    first.start();
    for (int v : {0, 1}) {
        runImport(g_files[v]); // the lots exist from here on: each measured run updates them
        if (v == 0)
            std::printf("first run, every lot new: %lld ms\n", first.elapsed());
        // The capture must follow its own import directly, as the next pass overwrites these rows
        // with the other variant.
        capture(v, RegisterDbPath(kShikuNo), "主テーブル");
        capture(v, RegisterDbPath(kShikuNo), "サブテーブル");
        capture(v, work(memoFileName()), "主テーブル");
        capture(v, work("SI_04.MDB"), "主テーブル");
        capture(v, work("SI_05.MDB"), "主テーブル");
        capture(v, work("SI_06.MDB"), "主テーブル");
        capture(v, work("SI_07.MDB"), "主テーブル");
        capture(v, work("SI_09.MDB"), "主テーブル");
        capture(v, work("SI_00.MDB"), "主テーブル");
    }
    std::printf("%d lots into a filled work file\n", kLots);

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (g_lastRaw >= 0)
        CheckSameLotRows(g_rows[g_lastRaw], kLots, topoKeyValues);
    PrintRatio("topology import of " + std::to_string(kLots) + " lots / the C API writing the same rows",
               g_real, g_cpu, "BM_TopologyImport", "BM_RawRows", "<= 3");
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
