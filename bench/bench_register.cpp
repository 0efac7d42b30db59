// Saving one lot of the register (register rows, drawing row, recomputation with the price-summary row, all in
// one transaction) against raw SQL writes of the same rows, on a work file of 3,000 lots.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>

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

namespace {

constexpr int kLots = 3000;
std::map<std::string, double> g_perOp;
QTemporaryDir *g_dir = nullptr;

LotKey lotKey(int i) {
    return LotKey{7, QStringLiteral("東町"), QStringLiteral("A%1").arg(i % 60), double(i), 0};
}

QString name(const QString &field) {
    return QuoteName(FoldName(field));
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

void BM_SaveLotRecord(benchmark::State &state) {
    RegisterEntry entry;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const LotKey key = lotKey(1 + (i++ * 7) % (kLots - 1));
        fillInputs(entry.inputs, key, i);
        entry.registerKey = key;
        state.ResumeTiming();
        if (!SaveLotRecord(entry, 0))
            state.SkipWithError("save failed");
    }
}

// The same rows written with prepared raw statements: each file opened, updated in a transaction and closed.
void BM_RawSqlWrites(benchmark::State &state) {
    struct Target {
        const char *file;
        QString table;
        QStringList keyCols;
        QList<const RegisterItem *> items; // register fields written
        QStringList drawingCols;           // drawing columns written
    };
    QList<const RegisterItem *> mainItems, subItems;
    for (const RegisterItem &item : RegisterItems()) {
        if (item.flags & regKey)
            continue;
        (item.table == RegTable::Main ? mainItems : subItems) << &item;
    }
    const QStringList keys = LotKeyFields();
    const QStringList drawingCols{"F_YOTO", "F_TISEKI", "F_SYOZAI", "F_JUKYO", "F_NAME"};
    auto update = [&](const QString &table, const QStringList &set, const QStringList &where) {
        QStringList s, w;
        for (const QString &c : set)
            s << name(c) + " = ?";
        for (const QString &c : where)
            w << name(c) + " = ?";
        return ("UPDATE " + name(table) + " SET " + s.join(", ") + " WHERE " + w.join(" AND ")).toUtf8();
    };
    auto fieldsOf = [](const QList<const RegisterItem *> &items) {
        QStringList f;
        for (const RegisterItem *item : items)
            f << QString::fromUtf8(item->field);
        return f;
    };
    const QByteArray mainSql = update(QStringLiteral("主テーブル"), fieldsOf(mainItems), keys);
    const QByteArray subSql = update(QStringLiteral("サブテーブル"), fieldsOf(subItems), keys);
    const QByteArray drawingSql = update(QStringLiteral("T_HYOTAKU"), drawingCols, ClsTHyotaku::KeyNames());
    const QByteArray summarySql = update(QStringLiteral("主テーブル"), keys, keys);

    auto bind = [](sqlite3_stmt *st, int at, const QVariant &v) {
        if (v.typeId() == QMetaType::QString) {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st, at, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_double(st, at, v.toDouble());
        }
    };
    auto run = [&](sqlite3 *db, const QByteArray &sql, const QVariantList &values) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        for (int k = 0; k < values.size(); ++k)
            bind(st, k + 1, values[k]);
        if (sqlite3_step(st) != SQLITE_DONE || sqlite3_changes(db) != 1)
            std::fprintf(stderr, "raw write failed: %s\n", sqlite3_errmsg(db));
        sqlite3_finalize(st);
    };
    auto open = [](const char *file) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(LotFilePath(QString::fromLatin1(file))).constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr);
        RegisterSqlExtensions(db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        return db;
    };
    auto close = [](sqlite3 *db) {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };

    RegisterRecord in;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const LotKey key = lotKey(1 + (i++ * 7) % (kLots - 1));
        fillInputs(in, key, i);
        QVariantList mainValues, subValues;
        for (const RegisterItem *item : mainItems)
            mainValues << in.FieldValue(*item);
        for (const RegisterItem *item : subItems)
            subValues << in.FieldValue(*item);
        state.ResumeTiming();

        sqlite3 *reg = open("SI_007_H.MDB");
        run(reg, mainSql, mainValues + key.Values());
        run(reg, subSql, subValues + key.Values());
        sqlite3 *drawing = open("GenkyoMap.mdb");
        run(drawing, drawingSql,
            QVariantList{in.Text(3), in.Number(9), in.Text(6), in.Text(7), in.Text(8)} + key.Values());
        sqlite3 *summary = open("SI_00.MDB");
        run(summary, summarySql, key.Values() + key.Values());
        close(reg);
        close(drawing);
        close(summary);
    }
}

} // namespace

BENCHMARK(BM_SaveLotRecord)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqlWrites)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    SetMsgBoxHandler({});
    makeWorkFile();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto median = [](const char *n) { return g_perOp[std::string(n) + "/repeats:5_median"]; };
    if (median("BM_RawSqlWrites") > 0)
        std::printf("ratio save of one lot among %d / raw SQL writes of its rows = %.2f (goal <= 3)\n", kLots,
                    median("BM_SaveLotRecord") / median("BM_RawSqlWrites"));
    benchmark::Shutdown();
    return 0;
}
