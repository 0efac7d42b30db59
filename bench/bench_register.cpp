// Saving one lot of the register (register rows, drawing row, recomputation with the price-summary row, all in
// one transaction; every save changes the lot's values) against the C API writing the rows that save wrote
// (BenchReplay.h), on a work file of 3,000 lots.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchReplay.h"
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "exchange/DrawingRecords.h"
#include "lots/LotKey.h"
#include "lots/RegisterStore.h"
#include "maps/DrawingDb.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr int kLots = 3000;
std::map<std::string, double> g_perOp, g_cpu;
QTemporaryDir *g_dir = nullptr;

LotKey lotKey(int i) {
    return LotKey{7, QStringLiteral("東町"), QStringLiteral("A%1").arg(i % 60), double(i), 0};
}

// Every input with a value, the key inputs showing the lot.
void fillInputs(RegisterRecord &in, const LotKey &key, int seed) {
    for (const RegisterItem &item : RegisterItems()) {
        if (item.input == RegInput::Text)
            in.SetText(item.index, QStringLiteral("文%1-%2").arg(item.index).arg(seed));
        else if (item.input == RegInput::Combo)
            in.SetFarmland(QStringLiteral("畑"));
        else if (item.input == RegInput::Number)
            in.SetNumber(item.index, seed + item.index * 0.5);
        else
            in.SetValue(item.input, item.index, (seed + item.index) % 2);
    }
    in.SetNumber(0, key.shikuNo);
    in.SetText(0, key.shiku);
    in.SetText(1, key.lotNo);
    in.SetNumber(2, key.lotNo1);
    in.SetNumber(3, key.lotNo2);
}

// The work file: register, drawing database and price summary with a row per lot.
void makeWorkFile() {
    folders().gszDataPath = g_dir->path() + "/DATA";
    workFile().glFileNo = 1;
    titleInfo().gdShikuNo = 7;
    titleInfo().gszCityName = QStringLiteral("東町");
    QDir().mkpath(LotWorkFolder());
    Database db;
    CreateDb_H(1, RegisterDbPath(7), db, QStringLiteral("SI_007_H.MDB"), false);
    CreateDb_SI_00(1, LotFilePath(QStringLiteral("SI_00.MDB")), db);
    GenkyoDB_Create(LotFilePath(QStringLiteral("GenkyoMap.mdb")));

    // The first lot through the store, so the three files hold what a save writes; the others copy its rows.
    RegisterEntry entry;
    fillInputs(entry.inputs, lotKey(0), 0);
    entry.registerKey = lotKey(0);
    if (!SaveLotRecord(entry, 0))
        std::fprintf(stderr, "first save failed\n");
    const QStringList keys = LotKeyFields();
    for (const char *file : {"SI_007_H.MDB", "SI_00.MDB", "GenkyoMap.mdb"}) {
        db = Database::OpenDatabase(LotFilePath(QString::fromLatin1(file)));
        db.BeginTrans();
        const bool drawing = QLatin1String(file) == QLatin1String("GenkyoMap.mdb");
        const QStringList tables = drawing ? QStringList{QStringLiteral("T_HYOTAKU")}
                                   : QLatin1String(file) == QLatin1String("SI_00.MDB")
                                       ? QStringList{QStringLiteral("主テーブル")}
                                       : QStringList{QStringLiteral("主テーブル"), QStringLiteral("サブテーブル")};
        const QStringList keyCols = drawing ? ClsTHyotaku::KeyNames() : keys;
        auto isKey = [&](const QString &field) {
            for (const QString &k : keyCols)
                if (FoldName(k) == FoldName(field))
                    return true;
            return false;
        };
        for (const QString &table : tables) {
            // Copies of the first row under every other key.
            QStringList others;
            for (const FieldDef &f : db.GetTableDef(table).fields)
                if (!isKey(f.name))
                    others << f.name;
            const QString cols = keyCols.join(", ") + (others.isEmpty() ? QString() : ", " + others.join(", "));
            const QString sql = "INSERT INTO " + table + " (" + cols + ") SELECT ?, ?, ?, ?, ?" +
                                (others.isEmpty() ? QString() : ", " + others.join(", ")) + " FROM " + table +
                                " WHERE " + keyCols[2] + " = 'A0' AND " + keyCols[3] + " = 0";
            for (int i = 1; i < kLots; ++i)
                db.Execute(sql, lotKey(i).Values());
        }
        db.CommitTrans();
        db.Close();
    }
}

SaveReplay *g_replay = nullptr;

void BM_SaveLotRecord(benchmark::State &state) {
    RegisterEntry entry;
    static int i = 0; // over the repetitions: every save gives its lot values it does not hold yet
    for (auto _ : state) {
        state.PauseTiming();
        const LotKey key = lotKey(1 + (i * 7) % (kLots - 1));
        fillInputs(entry.inputs, key, ++i);
        entry.registerKey = key;
        state.ResumeTiming();
        g_replay->record(state, [&] {
            if (!SaveLotRecord(entry, 0))
                state.SkipWithError("save failed");
        });
    }
}

// The rows each save above wrote, written on the C API into the folder as it stood before the saves.
void BM_RawSqlWrites(benchmark::State &state) {
    for (auto _ : state)
        g_replay->replayNext(state);
}

} // namespace

// Fixed counts: the raw side replays as many saves as the program made.
BENCHMARK(BM_SaveLotRecord)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqlWrites)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    WriteLog::get().install();
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    QTemporaryDir dir;
    g_dir = &dir;
    SetMsgBoxHandler({});
    makeWorkFile();
    KeepDatabasesOpenIn(LotWorkFolder()); // as opening the work file does
    SaveReplay replay(dir.path());
    replay.snapshot();
    g_replay = &replay;
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (replay.saves() > 0)
        std::printf("the first save wrote %s\n", replay.describe(0).c_str());
    PrintRatio("save of one register lot among " + std::to_string(kLots) + " / raw C API writes of the rows it wrote",
               g_perOp, g_cpu, "BM_SaveLotRecord", "BM_RawSqlWrites", "<= 3");
    benchmark::Shutdown();
    return 0;
}
