// The Tokyo return file of the filled work file of 3,000 lots (BenchWorkFile.h, its lots made the appraisal
// points of 千代田区 in SI_OPT_13.MDB): the point list, the defaults, every lot recomputed through the check chain,
// the column fillers (those that exist), and the file of every row; beside the check chain over the same lots
// run the same way plus the record class alone writing the same lines.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <cstdio>
#include <map>
#include <memory>
#include <sqlcipher/sqlite3.h>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "handover/tokyo/TokyoKey.h"
#include "handover/tokyo/output/TokyoLotList.h"
#include "handover/tokyo/output/TokyoOutputDriver.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "handover/tokyo/output/TokyoOutputWriter.h"
#include "lots/LotKey.h"
#include "lots/LotRecompute.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/MemoPriceDbs.h"
#include "storage/OptionDbs.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr double kWard = 101;
const QString kWardName = QStringLiteral("千代田");

std::map<std::string, double> g_real, g_cpu;
std::vector<std::vector<QVariant>> g_lines; // the values of every line the output wrote

QString path_out() {
    return LotFilePath(QStringLiteral("TKH_bench.txt"));
}

LotKey tokyoKey(int i) {
    return TokyoLotKey(kWardName, kWard - 100, double(i + 1), 0);
}

// Every lot of the work file moved to its Tokyo key: 市区町村№ 101, 市区町村 "千代田区", 標準宅地番号 "千代田"
// (parent keys too), the register and memo files renamed, the title's municipality set.
void moveToTokyoKeys() {
    KeepDatabasesOpenIn(QString());
    const QString folder = LotWorkFolder();
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.MDB"), QStringLiteral("*.mdb")})) {
        RawFile f(folder + u'/' + name);
        std::vector<QString> tables;
        {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(f.handle(), "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                tables.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
            sqlite3_finalize(st);
        }
        f.exec("BEGIN");
        for (const QString &t : tables) {
            for (const char *prefix : {"", "親"}) {
                const QString no = U(prefix) + U("市区町村№"), city = U(prefix) + U("市区町村"),
                              lot = U(prefix) + U("標準宅地番号");
                const QString sql = QStringLiteral("UPDATE %1 SET %2 = 101, %3 = '%4', %5 = '%6' WHERE %2 = %7")
                                        .arg(QString::fromUtf8(quoted(t)), QString::fromUtf8(quoted(no)),
                                             QString::fromUtf8(quoted(city)), kWardName + U("区"),
                                             QString::fromUtf8(quoted(lot)), kWardName)
                                        .arg(kShikuNo);
                // Tables without those fields refuse the statement: nothing to move there.
                sqlite3_exec(f.handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
            }
        }
        if (name.compare(U("SI_01.MDB"), Qt::CaseInsensitive) == 0)
            sqlite3_exec(f.handle(),
                         QStringLiteral("UPDATE %1 SET %2 = 101, %3 = '%4'")
                             .arg(QString::fromUtf8(quoted(U("主テーブル"))),
                                  QString::fromUtf8(quoted(U("市区町村コード№"))),
                                  QString::fromUtf8(quoted(U("市区町村コード"))), kWardName + U("区"))
                             .toUtf8()
                             .constData(),
                         nullptr, nullptr, nullptr);
        f.exec("COMMIT");
    }
    QFile::rename(RegisterDbPath(kShikuNo), RegisterDbPath(kWard));
    QFile::rename(LotFilePath(memoFileName()), LotFilePath(MemoPriceDbFileName(long(kWard), MemoPriceDb::M)));
    titleInfo().gdShikuNo = kWard;
    titleInfo().gszCityName = kWardName + U("区");

    Database db;
    CreateDb_SI_OPT_9(1, work("SI_OPT_9.MDB"), db);
    CreateDb_SI_OPT_13(1, work("SI_OPT_13.MDB"), db);
    {
        Raw points(work("SI_OPT_13.MDB"));
        points.exec("BEGIN");
        Insert ins(points, "主テーブル",
                   {U("市区町村№"), U("市区町村"), U("標準宅地"), U("番号1"), U("番号2"), U("区名"), U("区番号"),
                    U("用途地区"), U("標準宅地番号"), U("修正内容"), U("評価員番号"), U("種類区分"), U("地積"),
                    U("所在地番"), U("緯度"), U("経度"), U("道路幅員"), U("追加鑑定フラグ")});
        for (int i = 0; i < kLots; ++i) {
            const LotKey k = tokyoKey(i);
            ins.row({k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2, kWardName, U("1"), QString::number(i + 1), U("0"),
                     U("1"), 5.0, 4.0, 150.0 + i, U("丸の内一丁目%1番").arg(i + 1), 503012345.0 + i, 128000111.0 + i,
                     6.5, double(i % 3)});
        }
        points.exec("COMMIT");
    }
    KeepDatabasesOpenIn(folder);
}

// A write through the database layer before each run: the chain's inputs moved, so every lot runs again.
void moveInputs() {
    Database db;
    if (DB_Open(db, work("SI_00.MDB"))) {
        db.Execute(QStringLiteral("UPDATE 主テーブル SET 地域格差 = 地域格差 + 0"));
        DB_Close(db);
    }
}

void BM_TokyoOutput(benchmark::State &state) {
    const QString workPath = AddBackslash(LotWorkFolder());
    for (auto _ : state) {
        state.PauseTiming();
        moveInputs();
        QFile::remove(path_out());
        state.ResumeTiming();
        ClsTokyoFmt2027 fmt;
        fmt.InitClass(QString(), 3);
        GridModel grid;
        ClaSpread spd;
        spd.StartObject(&grid);
        fmt.InitSpread(spd, true);
        Database temp;
        OpenTempTokyoDb(temp, workPath);
        QElapsedTimer t;
        t.start();
        std::vector<qint64> phases;
        {
            TokyoOutputFill fill{spd, temp, fmt, workPath, TokyoOutputRegisterFile(kWard)};
            if (LoadLotList(fill) != kLots)
                state.SkipWithError("the points were not listed");
            phases.push_back(t.restart());
            FillDefaults(spd, fmt);
            phases.push_back(t.restart());
            // Each pass ends on its last row: the recomputation, then each filler over the appraisal lots.
            TokyoOutputProgress progress;
            std::vector<qint64> passes;
            progress.step = [&](int done, int total) {
                if (done == total)
                    passes.push_back(t.restart());
            };
            FillOutputGrid(fill, TokyoOutputSteps(), progress);
            const qint64 rest = t.restart();
            phases.push_back(passes.empty() ? rest : passes.front());
            qint64 fillers = rest;
            QString each;
            for (size_t i = 1; i < passes.size(); ++i) {
                fillers += passes[i];
                each += QStringLiteral(" %1").arg(passes[i]);
            }
            phases.push_back(fillers);
            std::fprintf(stderr, "  fillers one by one (ms):%s\n", qPrintable(each));
        }
        DropTempTokyoDb(temp, workPath);
        for (int r = 1; r <= grid.MaxRows(); ++r)
            spd.CellValue(2, r, 1);
        if (!WriteTokyoLines(spd, fmt, path_out()))
            state.SkipWithError("the file was not written");
        phases.push_back(t.restart());
        std::fprintf(stderr, "  list %lld ms, defaults %lld, recompute %lld, fillers %lld, file %lld\n", phases[0],
                     phases[1], phases[2], phases[3], phases[4]);
        if (g_lines.empty()) {
            state.PauseTiming();
            for (int r = 1; r <= grid.MaxRows(); ++r) {
                std::vector<QVariant> line;
                for (int c = 1; c <= fmt.DataCnt(); ++c)
                    line.push_back(TokyoOutputColumnValue(spd, fmt, r, c));
                g_lines.push_back(std::move(line));
            }
            state.ResumeTiming();
        }
        spd.EndObject();
    }
}

// The floor: the same lots through the check chain, as the output runs it, and the same lines written alone.
void BM_ChainAndWriter(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        moveInputs();
        state.ResumeTiming();
        for (int i = 0; i < kLots; ++i)
            RecomputeLot(tokyoKey(i), 0);
        ClsTokyoFmt2027 fmt;
        fmt.InitClass(QString(), 3);
        fmt.FileWriteOpenText(path_out() + QStringLiteral(".floor"), true);
        for (const std::vector<QVariant> &line : g_lines) {
            for (int c = 1; c <= int(line.size()); ++c)
                fmt.SetCOLDATA(c, line[size_t(c - 1)]);
            fmt.FileWrite_JireiH27(true);
        }
        if (!fmt.FileCloseText())
            state.SkipWithError("the floor's file was not written");
    }
}

} // namespace

BENCHMARK(BM_TokyoOutput)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ChainAndWriter)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv) {
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    std::unique_ptr<QTemporaryDir> made(MakeFilledWorkFile());
    moveToTokyoKeys();
    // The work file as the appraiser leaves it: every lot's chain has run once since its records were made (the
    // first run stores far more than any later one, and would fall on whichever side ran first).
    for (int i = 0; i < kLots; ++i)
        RecomputeLot(tokyoKey(i), 0);
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("Tokyo return file / check chain + record class writing the same lines (" + std::to_string(kLots) +
                   " lots)",
               g_real, g_cpu, "BM_TokyoOutput", "BM_ChainAndWriter", "<= 3");
    return 0;
}
