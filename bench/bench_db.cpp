// Database layer against the same work written directly on the SQLite C API, on the same kind of file.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>

#include "app/CoreServices.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"

using namespace doza;

namespace {

// Number of rows MakeFile fills, range of the seek keys and number of inserts in one AddNew
// iteration. An AddNew time is therefore for 10,000 rows, a Seek time for one lookup.
constexpr int kRows = 10000;
std::map<std::string, double> g_perOp, g_cpu; // benchmark name -> ns per iteration

// The order of the fields is a contract with MakeFile, which sets them by position: 0 is 市区町村№, 5
// is 地積. IDX1 spans the first five fields, and both Seek benchmarks supply a value for each of
// them.
TableDef BenchTable() {
    TableDef t;
    t.name = QStringLiteral("主テーブル");
    t.fields = {FieldDef::Of(QStringLiteral("市区町村№"), DbType::Double, 0),
                FieldDef::Text(QStringLiteral("市区町村"), 255),
                FieldDef::Text(QStringLiteral("標準宅地番号"), 255),
                FieldDef::Of(QStringLiteral("標準宅地番号１"), DbType::Double, 0),
                FieldDef::Of(QStringLiteral("標準宅地番号２"), DbType::Double, 0),
                FieldDef::Of(QStringLiteral("地積"), DbType::Double, 0),
                FieldDef::Text(QStringLiteral("備考"), 255)};
    t.indexes = {{QStringLiteral("IDX1"),
                  {QStringLiteral("市区町村№"), QStringLiteral("市区町村"), QStringLiteral("標準宅地番号"),
                   QStringLiteral("標準宅地番号１"), QStringLiteral("標準宅地番号２")},
                  true,
                  true}};
    return t;
}

// Town depends only on the row number, so a seek can rebuild the key of a filled row: row 7919
// gives 町19. The 50 names repeat, and the number in 標準宅地番号１ tells rows of one town apart.
QString Town(int i) {
    return QStringLiteral("町%1").arg(i % 50);
}

// A fresh file with the table; rows filled when asked.
QString MakeFile(QTemporaryDir &dir, const char *name, bool fill) {
    const QString path = dir.filePath(QLatin1String(name));
    Database db = Database::CreateDatabase(path);
    db.CreateTableDef(BenchTable());
    if (fill) {
        // One transaction around the whole fill spares a commit per row.
        db.BeginTrans();
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
        for (int i = 0; i < kRows; ++i) {
            rs.AddNew();
            rs.SetValue(0, 13101.0);
            rs.SetValue(1, Town(i));
            rs.SetValue(2, QStringLiteral("A"));
            rs.SetValue(3, double(i));
            rs.SetValue(4, 0.0);
            rs.SetValue(5, i * 1.5);
            rs.Update();
        }
        db.CommitTrans();
    }
    return path;
}

// The raw side opens the file as this layer does: exclusive locking, the collation and functions registered.
sqlite3 *OpenRaw(const QString &path) {
    // The caller owns the returned handle and must close it. Without SQLITE_OPEN_CREATE a wrong
    // path is an error instead of a new empty database.
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    RegisterSqlExtensions(db);
    // In exclusive mode SQLite keeps its file lock between transactions, so the raw statements do
    // not pay for locking and unlocking each time.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    return db;
}

void BM_Seek_Layer(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "seek.mdb", true);
    Database db = Database::OpenDatabase(path);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    const QString city = QStringLiteral("A");
    const QString field = QStringLiteral("地積");
    int i = 0;
    double sum = 0;
    for (auto _ : state) {
        const int k = (i++ * 7919) % kRows;
        // The values stand in the field order of IDX1. Town and number both come from the same k,
        // as in MakeFile; with different ones the key would match no row.
        rs.Seek(QStringLiteral("="), QVariantList{13101.0, Town(k), city, double(k), 0.0});
        sum += rs.Value(field).toDouble();
    }
    benchmark::DoNotOptimize(sum);
}

void BM_Seek_Raw(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "seek.mdb", true);
    sqlite3 *db = OpenRaw(path);
    sqlite3_stmt *s = nullptr;
    // The SQL writes № as no and the full-width digits as ASCII ones, unlike BenchTable, so it
    // relies on the layer storing the column names in that form.
    sqlite3_prepare_v2(
        db,
        "SELECT `地積` FROM `主テーブル` WHERE `市区町村no` = ? AND `市区町村` = ? AND `標準宅地番号` = ? "
        "AND `標準宅地番号1` = ? AND `標準宅地番号2` = ?",
        -1, &s, nullptr);
    const QString city = QStringLiteral("A");
    int i = 0;
    double sum = 0;
    for (auto _ : state) {
        const int k = (i++ * 7919) % kRows;
        const QString town = Town(k);
        // A statement that has been stepped must be reset before SQLite accepts new bindings.
        sqlite3_reset(s);
        sqlite3_bind_double(s, 1, 13101.0);
        // The length is in bytes, two per UTF-16 unit. SQLITE_TRANSIENT makes SQLite take its own
        // copy of the text.
        sqlite3_bind_text16(s, 2, town.utf16(), int(town.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_text16(s, 3, city.utf16(), int(city.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_double(s, 4, double(k));
        sqlite3_bind_double(s, 5, 0.0);
        if (sqlite3_step(s) == SQLITE_ROW)
            sum += sqlite3_column_double(s, 0);
    }
    benchmark::DoNotOptimize(sum);
    // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still open.
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// Each iteration fills a new empty file, so the table never carries over rows from the one before.
// Creating and opening the file is untimed; opening the recordset, the inserts and the commit are
// timed. The locals die at the end of the loop body with the clock running, so removing the
// temporary folder counts too, as in BM_AddNew_Raw.
void BM_AddNew_Layer(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = MakeFile(dir, "add.mdb", false);
        Database db = Database::OpenDatabase(path);
        state.ResumeTiming();
        db.BeginTrans();
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
        for (int i = 0; i < kRows; ++i) {
            rs.AddNew();
            // Fields are set by name here, by position in MakeFile, so this loop includes the name
            // lookup. 標準宅地番号２ and 備考 are left unset; the raw side binds 0.0 and NULL for them.
            rs.SetValue(QStringLiteral("市区町村№"), 13101.0);
            rs.SetValue(QStringLiteral("市区町村"), Town(i));
            rs.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("A"));
            rs.SetValue(QStringLiteral("標準宅地番号1"), double(i));
            rs.SetValue(QStringLiteral("地積"), i * 1.5);
            rs.Update();
        }
        db.CommitTrans();
    }
}

void BM_AddNew_Raw(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = MakeFile(dir, "add.mdb", false);
        sqlite3 *db = OpenRaw(path);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Preparing the statement is inside the timed part, as is OpenRecordset on the layer's
        // side.
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO `主テーブル` (`市区町村no`, `市区町村`, `標準宅地番号`, `標準宅地番号1`, "
                           "`標準宅地番号2`, `地積`, `備考`) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           -1, &s, nullptr);
        const QString city = QStringLiteral("A");
        for (int i = 0; i < kRows; ++i) {
            const QString town = Town(i);
            sqlite3_reset(s);
            sqlite3_bind_double(s, 1, 13101.0);
            sqlite3_bind_text16(s, 2, town.utf16(), int(town.size() * 2), SQLITE_TRANSIENT);
            sqlite3_bind_text16(s, 3, city.utf16(), int(city.size() * 2), SQLITE_TRANSIENT);
            sqlite3_bind_double(s, 4, double(i));
            sqlite3_bind_double(s, 5, 0.0);
            sqlite3_bind_double(s, 6, i * 1.5);
            sqlite3_bind_null(s, 7);
            sqlite3_step(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

} // namespace

BENCHMARK(BM_Seek_Layer);
BENCHMARK(BM_Seek_Raw);
BENCHMARK(BM_AddNew_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddNew_Raw)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    // The reporter gathers the times that PrintRatio looks up by name, so the run must come before
    // the ratios, and a renamed benchmark needs its string below changed as well.
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("database layer Seek / raw C API", g_perOp, g_cpu, "BM_Seek_Layer", "BM_Seek_Raw", "<= 1.5");
    bench::PrintRatio("database layer AddNew / raw C API", g_perOp, g_cpu, "BM_AddNew_Layer", "BM_AddNew_Raw",
                      "<= 1.5");
    benchmark::Shutdown();
    // The exit code is 0 whatever the ratios are; the limits are only passed to PrintRatio as
    // text.
    return 0;
}
