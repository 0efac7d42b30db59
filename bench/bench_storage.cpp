// Rebuilding a per-lot database through the upgrade engine against one INSERT ... SELECT per table on the C API
// writing the same rows (Null cells start from 0 or the empty text, as the engine's rows do; checked after the run).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "storage/FolderSettings.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupCheck.h"
#include "storage/UpgradeEngine.h"
#include <QDirIterator>

using namespace doza;

namespace {

constexpr int kLots = 3000;
std::map<std::string, double> g_perOp, g_cpu;
QTemporaryDir *g_dir = nullptr;

// The folder of work file number 1, the number BM_Rebuild_Engine hands to the upgrade engine.
QString work() {
    return g_dir->path() + "/DATA/0001";
}
QString fixture() {
    return g_dir->path() + "/fixture.mdb";
}

// Builds the old database once; each rebuild then starts from a copy of it. It also points the
// data path at this benchmark's own folder, which is why main calls it after prepareTree has read
// the folder settings.
void makeFixture() {
    folders().gszDataPath = g_dir->path() + "/DATA";
    QDir().mkpath(work());
    Database db;
    CreateDb_SI_05(1, fixture(), db);
    db = Database::OpenDatabase(fixture());
    // One transaction around all the inserts spares a commit per lot.
    db.BeginTrans();
    for (int i = 0; i < kLots; ++i) {
        // Lot 61, for example, gets the number text "1" (61 % 60), then 61 and 0, so each number
        // text is shared by 50 lots. Columns not named here keep their default or Null, and those
        // Nulls are what CopySelect has to replace.
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, "
                                  "標準宅地番号2, 管理1, 管理2, 理由) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {13101.0, QStringLiteral("千代田区"), QStringLiteral("%1").arg(i % 60), double(i), 0.0,
                    QStringLiteral("取引%1").arg(i), double(i), QStringLiteral("比準の理由 %1").arg(i)});
    }
    db.CommitTrans();
    db.Close();
}

void placeFixture(const QString &target) {
    // QFile::copy does not overwrite, so without the removal a second run would work on the file
    // the run before had already rebuilt.
    QFile::remove(target);
    QFile::copy(fixture(), target);
}

// The column list and select list that write what the engine writes: a rebuilt row starts from 0 in its
// whole-number and double fields and from the empty text in its text fields (else from the field's default),
// and takes every old value that is not Null.
std::string CopySelect(sqlite3 *db, const std::string &table) {
    sqlite3_stmt *s = nullptr;
    // Reads the columns of the new table (main), not of the attached old one. In each result row,
    // field 1 is the name, 2 the declared type and 4 the default, which is Null when the column
    // has none.
    sqlite3_prepare_v2(db, ("PRAGMA main.table_info(`" + table + "`)").c_str(), -1, &s, nullptr);
    std::string names, values;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const std::string name = "`" + std::string(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))) + "`";
        const std::string type = reinterpret_cast<const char *>(sqlite3_column_text(s, 2));
        const char *def = reinterpret_cast<const char *>(sqlite3_column_text(s, 4));
        std::string initial = def ? def : "";
        // The type wins over a declared default: a DOUBLE with default 5 still starts from 0. For
        // other types the default's SQL text goes into COALESCE as it stands.
        if (type == "SHORT_INT" || type == "LONG_INT" || type == "DOUBLE")
            initial = "0";
        else if (type == "TEXT" || type == "MEMO_TEXT")
            initial = "''";
        names += (names.empty() ? "" : ", ") + name;
        // A column with no starting value is copied bare, so its Null stays Null. For a TEXT
        // column a and a column b of another type without default, the result is (`a`, `b`) SELECT
        // COALESCE(`a`, ''), `b`, to which the caller adds the FROM.
        values += (values.empty() ? "" : ", ") + (initial.empty() ? name : "COALESCE(" + name + ", " + initial + ")");
    }
    sqlite3_finalize(s);
    return "(" + names + ") SELECT " + values;
}

// Rows and Null cells of every table of a file: the engine's result and the floor's must agree.
std::pair<long long, long long> RowsAndNulls(const QString &path) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    RegisterSqlExtensions(db);
    std::vector<std::string> tables;
    sqlite3_stmt *s = nullptr;
    // An underscore is a wildcard in LIKE, hence the escape: only names that really begin with
    // _doza are left out, and they are left out of both files.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE '\\_doza%' ESCAPE '\\'",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    long long rows = 0, nulls = 0;
    for (const std::string &t : tables) {
        std::vector<std::string> cols;
        sqlite3_prepare_v2(db, ("PRAGMA table_info(`" + t + "`)").c_str(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            cols.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
        sqlite3_finalize(s);
        // The 0 gives the appended sums something to add to. Columns a and b make SELECT count(*),
        // 0 + sum(`a` IS NULL) + sum(`b` IS NULL). In an empty table the sums are Null, which
        // sqlite3_column_int64 reads as 0.
        std::string sql = "SELECT count(*), 0";
        for (const std::string &c : cols)
            sql += " + sum(`" + c + "` IS NULL)";
        sql += " FROM `" + t + "`";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW) {
            rows += sqlite3_column_int64(s, 0);
            nulls += sqlite3_column_int64(s, 1);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return {rows, nulls};
}

// Every iteration gets a new copy of the old database with the clock stopped, so only the rebuild
// is timed. The file of the last iteration stays in place for main to compare.
void BM_Rebuild_Engine(benchmark::State &state) {
    const QString target = work() + "/SI_05.MDB";
    for (auto _ : state) {
        state.PauseTiming();
        placeFixture(target);
        state.ResumeTiming();
        if (!UpgradeDatabase(nullptr, 1, QStringLiteral("SI_05.MDB"), QString()))
            state.SkipWithError("rebuild failed");
    }
}

// Does the rebuild by hand: create an empty database, attach the old one, copy table by table,
// then put the new file in the old one's place. The result therefore ends up under the name
// old.mdb, where main looks for it.
void BM_Rebuild_InsertSelect(benchmark::State &state) {
    const QString old = work() + "/old.mdb";
    const QString fresh = work() + "/fresh.mdb";
    for (auto _ : state) {
        state.PauseTiming();
        placeFixture(old);
        QFile::remove(fresh);
        state.ResumeTiming();
        Database cell;
        CreateDb_SI_05(1, fresh, cell);
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(fresh).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        RegisterSqlExtensions(db);
        const QByteArray attach = "ATTACH DATABASE '" + QFile::encodeName(old) + "' AS old";
        sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
        // One transaction holds the copies of all tables, so they share a single commit.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT name FROM old.sqlite_master WHERE type = 'table' AND name NOT LIKE '\\_doza%' ESCAPE '\\'", -1,
            &s, nullptr);
        std::vector<std::string> tables;
        while (sqlite3_step(s) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        for (const std::string &t : tables) {
            // For a table t with one TEXT column a this gives INSERT INTO main.`t` (`a`) SELECT
            // COALESCE(`a`, '') FROM old.`t`. Both files come from CreateDb_SI_05, so tables and
            // columns match by name.
            const std::string sql = "INSERT INTO main.`" + t + "` " + CopySelect(db, t) + " FROM old.`" + t + "`";
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                state.SkipWithError(sqlite3_errmsg(db));
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Has to follow the COMMIT: SQLite refuses to detach a database that an open transaction
        // is still using.
        sqlite3_exec(db, "DETACH DATABASE old", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // QFile::rename does not replace an existing file, so the old one goes first.
        QFile::remove(old);
        QFile::rename(fresh, old);
    }
}

// A program folder whose whole tree is already up to date.
QString g_program;

void prepareTree() {
    g_program = g_dir->path() + "/prog";
    QDir().mkpath(g_program);
    ResetContexts();
    ResetSettingsContexts();
    SetAppPath(g_program);
    ReadFolderSettings();
    // This first check is not timed. It brings the tree up to date, so that the timed checks find
    // nothing left to do.
    CheckStorageAtStartup();
}

void BM_StartupCheck_UpToDate(benchmark::State &state) {
    for (auto _ : state) {
        ReadFolderSettings();
        CheckStorageAtStartup();
    }
}

// The least the check could do: open every database of the tree once and read its stamp.
void BM_OpenEveryDatabaseAndReadStamp(benchmark::State &state) {
    QStringList files;
    for (const QString &root :
         {folders().gszDataPath, folders().gszCaseMasterPath, folders().gszLotMasterPath, folders().gszUnifiedCodePath,
          folders().gszLotCodePath, folders().gszCaseSentencePath, folders().gszLotSentencePath}) {
        QDirIterator it(root, {QStringLiteral("*.mdb"), QStringLiteral("*.MDB")}, QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    // Should two of these settings name the same folder, its files would be listed twice; each is
    // to be opened once per pass. The list is made before the timed loop, so the search costs
    // nothing there.
    files.removeDuplicates();
    for (auto _ : state) {
        for (const QString &f : files) {
            Database db;
            if (DB_Open(db, f))
                DB_Close(db);
            // Reads the stamp by folder and file name, not through the handle above, which is
            // closed by then.
            benchmark::DoNotOptimize(ReadSchemaStamp(QFileInfo(f).path(), QFileInfo(f).fileName()));
        }
    }
    state.counters["files"] = files.size();
}

} // namespace

BENCHMARK(BM_Rebuild_Engine)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Rebuild_InsertSelect)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupCheck_UpToDate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenEveryDatabaseAndReadStamp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    QTemporaryDir dir;
    g_dir = &dir;
    prepareTree();
    makeFixture();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A name filter on the command line can leave either side out, and then there is no pair of
    // files to compare.
    if (g_perOp.count("BM_Rebuild_Engine") && g_perOp.count("BM_Rebuild_InsertSelect")) {
        const auto engine = RowsAndNulls(work() + "/SI_05.MDB"), floor = RowsAndNulls(work() + "/old.mdb");
        if (engine != floor) {
            std::fprintf(stderr, "the floor wrote other rows than the engine: %lld rows, %lld Null against %lld, %lld\n",
                         floor.first, floor.second, engine.first, engine.second);
            // Leaves before any ratio is printed, since a floor that wrote other rows would be no
            // measure for the engine.
            return 1;
        }
    }
    // Medians of five runs (what Collect keeps under each name): single runs swing with the disk's flushes.
    bench::PrintRatio("rebuild of " + std::to_string(kLots) + " lots engine / INSERT...SELECT", g_perOp, g_cpu,
                      "BM_Rebuild_Engine", "BM_Rebuild_InsertSelect", "<= 2");
    bench::PrintRatio("start-up check on an up-to-date tree / opening every database", g_perOp, g_cpu,
                      "BM_StartupCheck_UpToDate", "BM_OpenEveryDatabaseAndReadStamp", "<= 3");
    benchmark::Shutdown();
    return 0;
}
