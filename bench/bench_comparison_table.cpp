// Comparison tables and factor-item sets: (a) saving one full comparison table (100 headings and 100 x 100
// cells) as the editor does, against raw SQL writes of the same rows (prepared DELETE and INSERT in one
// transaction on the file opened by the program's opener); (b) the bulk file exchange of a work folder (40
// tables of 20 x 20, 4 of 100 x 100, 20 item sets of each exchanged kind) out into its password archives and
// back into an empty folder, against libzip alone packing and unpacking the same text files with ZipCrypto
// under the same password and, for the restore, raw inserts of every row the restore stores (each row's own
// values bound through one prepared INSERT per table, one transaction per file, into empty files of the
// program's layout opened by its opener).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <vector>
#include <zip.h>

#include "app/CoreServices.h"
#include "appraisal/tables/BulkFileExchange.h"
#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/FactorItemSetStore.h"
#include "appraisal/tables/TableTextRecords.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/JetSql.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Builds a temporary work folder of comparison tables and item sets, then times the program's
// save, bulk export and bulk restore beside plain SQLite and libzip work on the same data. main
// prepares in a fixed order: source folder, big table and its stored rows, archives, their
// unpacked texts, and the rows a restore leaves; later steps read what earlier ones wrote. The
// program's routines are steered through workFile().gszWorkPath, which is put back to g_srcFolder
// after each detour. Registration order matters as well, because BM_UnzipAlone reads the archives
// BM_ZipAlone writes. The closing ratios are taken from medians in g_perOp and g_cpuPerOp.
std::map<std::string, double> g_perOp;
std::map<std::string, double> g_cpuPerOp;
QString g_root;
QString g_srcFolder;  // the work folder handed out
QString g_dstFolder;  // the empty folder the archives are restored into
QString g_fdFolder;   // the archives
QString g_textFolder; // the archives' text files, for libzip alone
QString g_bigPath;    // SI_HJN.MDB of measurement (a)
QString g_emptyDbs;   // the restored databases without rows, as the program creates them
QString g_rawDbs;     // where the raw inserts write
constexpr int kSmallTables = 40;
constexpr int kBigTables = 4;
constexpr int kSetsPerKind = 20;
// Item-set kinds 1, 2 and 4 are the ones makeFolders fills, and 0 is the remaining archive. An
// export has to report 4 archives, one for each entry here.
constexpr int kExchangedKinds[] = {0, 1, 2, 4};

QString U(const char *s) {
    return QString::fromUtf8(s);
}

// The item name carries i, so no two indexes give the same key. Index 7 gives 商業, 環境条件, 項目7 and
// the numbers 3 and 3. Index 100, used for measurement (a), lies beyond the 44 tables of the
// source folder.
HijunTableKey tableKey(int i) {
    static const char *const conditions[] = {"街路条件", "交通接近条件", "環境条件", "画地条件", "行政条件"};
    return {i % 2 ? U("商業") : U("住宅"),   U("2027標準"),     U(conditions[i % 5]),
            QStringLiteral("項目%1").arg(i), double(i % 2 + 2), double(i % 5 + 1)};
}

// A numeric table of n headings: titles and differences in columns 1 and 2, the matrix of rates beside them
// and the column headings over it.
void fillTable(HijunTable &t, const HijunTableKey &key, int n, int seed) {
    // makeFolders fills one HijunTable again and again, so the previous table is cleared away
    // before the new key and cells go in.
    ClearGrid_HJN(t);
    t.SetInputKey(key);
    t.SelectOption(HijunTable::Option2, 2);
    t.SelectOption(HijunTable::Option3, 3);
    GridModel &g = t.SS1();
    for (int r = 1; r <= n; ++r) {
        // SetText takes the column first, then the row. With seed 4, row 1 gets the title 3m以上 (2
        // + 1) and the difference -0.75; the same title also heads column 3, as the matrix starts
        // two columns to the right.
        const QString title = QStringLiteral("%1m以上").arg(r * 2 + seed % 3);
        g.SetText(1, r, title);
        g.SetText(2, r, QString::number(-1.0 + r * 0.25));
        g.SetText(r + 2, 0, title);
        // The rate depends on the distance from the diagonal: r = 3, c = 1 and seed 8 give 1 +
        // 0.02 + 0.001 = 1.021. With 100 headings the lowest rate is 0.010, at r = 1 and c = 100,
        // so the rates stay positive; a larger n would take them to zero and below.
        for (int c = 1; c <= n; ++c)
            g.SetText(c + 2, r, QString::number(1.0 + (r - c) * 0.01 + (seed % 7) * 0.001, 'f', 3));
    }
}

void saveTable(HijunTable &t, const HijunTableKey &key) {
    // SaveDb_HJN is handed only the table, so the key goes into the shared pick list first.
    // Callers pass the key they gave to fillTable, which keeps the two in step.
    pickList().hjnKey = key;
    SaveDb_HJN(t);
}

void fillSet(YouinItemSet &set, int kind, int i) {
    set.Reset();
    set.youtoKuiki = i % 2 ? U("商業") : U("住宅");
    // Sets come in pairs that share a name and differ in the land-use area: 6 and 7 are both
    // 2027標準3, one 住宅 and the other 商業. Twenty sets thus use ten names.
    set.shoshikiName = QStringLiteral("2027標準%1").arg(i / 2);
    set.youtoKuikiNoInput = set.youtoKuikiNo = i % 2 + 2;
    if (kind == 1)
        set.styleNameInput = U("様式1");
    // Only the columns the kind stores are filled, and cells IsFixed reports are left as Reset
    // made them.
    for (int row = 1; row <= set.Kind().rows; ++row)
        for (const YouinColumn &c : set.Kind().stored)
            if (!set.IsFixed(c.col, row))
                set.SetCell(c.col, row,
                            c.col == 3 && kind == 3 ? U("マトリクス")
                                                    : QStringLiteral("要因%1-%2").arg(row).arg(c.col));
}

void makeFolders() {
    g_srcFolder = g_root + QStringLiteral("/src");
    g_dstFolder = g_root + QStringLiteral("/dst");
    g_fdFolder = g_root + QStringLiteral("/fd");
    g_textFolder = g_root + QStringLiteral("/texts");
    const QString big = g_root + QStringLiteral("/big");
    for (const QString &f : {g_srcFolder, g_dstFolder, g_fdFolder, g_textFolder, big})
        QDir().mkpath(f);
    g_bigPath = big + QStringLiteral("/SI_HJN.MDB");

    workFile().gvBatchMode = 0;
    workFile().gszWorkPath = g_srcFolder;
    HijunTable t;
    // Indexes 0 to 39 become tables of 20 headings and 40 to 43 tables of 100. The index doubles
    // as the seed, so titles and rates vary from table to table.
    for (int i = 0; i < kSmallTables + kBigTables; ++i) {
        fillTable(t, tableKey(i), i < kSmallTables ? 20 : 100, i);
        saveTable(t, tableKey(i));
    }
    for (int kind : {1, 2, 4}) {
        YouinItemSet &set = youinItemSet(kind);
        for (int i = 0; i < kSetsPerKind; ++i) {
            fillSet(set, kind, i);
            // Any other result ends the run, since the later steps and the printed counts rely on
            // every set being in the folder.
            if (SaveDb_YOU(set) != YouinSaveResult::Saved)
                std::abort();
        }
        // youinItemSet returns a reference to a set that lives outside this function, so it is
        // emptied once its twenty sets are saved and the last one does not linger there.
        set.Reset();
    }
}

// (a) ---------------------------------------------------------------------------------------------------

HijunTable *g_big = nullptr;

// main has already saved this key once, so each pass replaces rows that exist. That is why the raw
// counterpart deletes before it inserts.
void BM_SaveTable(benchmark::State &state) {
    workFile().gvBatchMode = 0;
    // Sends the save to the folder of g_bigPath. The path is put back after the loop, because the
    // folder exchange must go on seeing the source folder.
    workFile().gszWorkPath = QFileInfo(g_bigPath).path();
    for (auto _ : state)
        saveTable(*g_big, tableKey(100));
    workFile().gszWorkPath = g_srcFolder;
}


// One table's rows of the key as stored, with the statements that delete and insert them.
struct KeyRows {
    QByteArray deleteSql, insertSql;
    std::vector<std::vector<QVariant>> rows;
};
std::vector<KeyRows> g_rawRows;
int g_rawRowCount = 0;

QByteArray keyWhere() {
    return quoted(U("用途区域")) + " = ? AND " + quoted(U("比準表名")) + " = ? AND " + quoted(U("条件")) + " = ? AND " +
           quoted(U("項目名")) + " = ?";
}

void bindKey(sqlite3_stmt *st, const HijunTableKey &key) {
    // HijunKeyValues has to yield its values in the order of the columns in keyWhere, which serves
    // the SELECT and the DELETE alike. SQLite numbers parameters from 1, hence i + 1.
    const QVariantList values = HijunKeyValues(key);
    for (int i = 0; i < values.size(); ++i)
        bindValue(st, i + 1, values[i]);
}

// Has to run after main has saved the big table, because it takes the rows from the file itself.
// The raw side then writes what the program really stored, whatever columns the layout has.
void readRawRows(const HijunTableKey &key) {
    RawFile file(g_bigPath);
    for (const char *name : {"主テーブル", "見出しテーブル", "格差テーブル"}) {
        KeyRows &t = g_rawRows.emplace_back();
        const QByteArray table = quoted(U(name));
        t.deleteSql = "DELETE FROM " + table + " WHERE " + keyWhere();
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(file.handle(), ("SELECT * FROM " + table + " WHERE " + keyWhere()).constData(), -1, &st,
                               nullptr) != SQLITE_OK)
            std::abort();
        bindKey(st, key);
        // The column names come from the prepared SELECT, so the INSERT lists them in the same
        // order as the values kept in each row. Columns a, b and c would give (a, b, c) VALUES (?,
        // ?, ?), with the names quoted.
        const int cols = sqlite3_column_count(st);
        QByteArrayList names, marks;
        for (int c = 0; c < cols; ++c) {
            names << QuoteName(QString::fromUtf8(sqlite3_column_name(st, c))).toUtf8();
            marks << "?";
        }
        t.insertSql = "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")";
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto &row = t.rows.emplace_back();
            for (int c = 0; c < cols; ++c)
                row.push_back(columnValue(st, c));
        }
        sqlite3_finalize(st);
        g_rawRowCount += int(t.rows.size());
    }
}

void BM_RawSqlInserts(benchmark::State &state) {
    const HijunTableKey key = tableKey(100);
    for (auto _ : state) {
        // Opened anew in every pass, inside the timed part, so the cost of opening the file
        // belongs to the raw figure.
        RawFile file(g_bigPath);
        sqlite3 *db = file.handle();
        // IMMEDIATE takes the write lock at once, and the deletes and inserts of all three tables
        // then share a single commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const KeyRows &t : g_rawRows) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, t.deleteSql.constData(), -1, &st, nullptr);
            bindKey(st, key);
            if (sqlite3_step(st) != SQLITE_DONE)
                std::fprintf(stderr, "raw delete failed: %s\n", sqlite3_errmsg(db));
            sqlite3_finalize(st);
            sqlite3_prepare_v2(db, t.insertSql.constData(), -1, &st, nullptr);
            for (const auto &row : t.rows) {
                // SQLite refuses new bindings on a statement that has been stepped and not reset.
                // On the first row the reset does nothing.
                sqlite3_reset(st);
                for (size_t c = 0; c < row.size(); ++c)
                    bindValue(st, int(c) + 1, row[c]);
                if (sqlite3_step(st) != SQLITE_DONE)
                    std::fprintf(stderr, "raw insert failed: %s\n", sqlite3_errmsg(db));
            }
            sqlite3_finalize(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

// (b) ---------------------------------------------------------------------------------------------------

// Every table and item set of the source folder ticked, as the screen lists them for no table-set name.
void BM_BulkExport(benchmark::State &state) {
    workFile().gszWorkPath = g_srcFolder;
    // The exchange object is made afresh in each pass, so building it and ticking the list are
    // part of the measured time.
    for (auto _ : state) {
        BulkFileExchange x;
        x.ChooseTableSet(QString());
        if (x.CopyOut(g_fdFolder) != 4)
            state.SkipWithError("export wrote too few archives");
    }
}

// Removes the files that lie directly in the folder, whatever their type, and leaves subfolders
// alone. The bare names from entryList suffice because QDir::remove resolves them against the
// folder.
void removeDatabases(const QString &folder) {
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

void BM_BulkRestore(benchmark::State &state) {
    workFile().gszWorkPath = g_dstFolder;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass has to create its databases from nothing; otherwise the second would meet the
        // rows the first restored. The clearing itself is not timed.
        removeDatabases(g_dstFolder);
        state.ResumeTiming();
        BulkFileExchange x;
        x.FD_Path = g_fdFolder;
        if (!x.Restore())
            state.SkipWithError("restore failed");
    }
    workFile().gszWorkPath = g_srcFolder;
}

const QByteArray &password() {
    // Converted on the first call and then kept. The static also keeps the bytes alive behind the
    // plain char pointers handed to libzip.
    static const QByteArray pw = ToCp932(DbPassword2());
    return pw;
}

QByteArray g_textBytes;

// The text files of the archives the export wrote, unpacked once.
void keepTexts() {
    // Needs the archives of an earlier export in g_fdFolder. The unpacked files become the input
    // of BM_ZipAlone, so libzip packs the same content as the program.
    g_textBytes.clear();
    for (int kind : kExchangedKinds) {
        QByteArray data;
        if (!ReadZipEntry(g_fdFolder + "/" + U(BulkKindOf(kind).archive), TableTextFileName(kind), DbPassword2(), data)
                 .ok())
            std::abort();
        QFile f(g_textFolder + "/" + TableTextFileName(kind));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            std::abort();
        // Every size is followed by a space, giving for instance "120 45 ", which is why main's
        // format joins %s directly to the word bytes.
        g_textBytes += QByteArray::number(data.size()) + " ";
    }
}

QByteArray rawArchive(int kind) {
    // The raw_ prefix and the root folder keep these archives apart from those in g_fdFolder,
    // which the restore reads.
    return QFile::encodeName(g_root + "/raw_" + U(BulkKindOf(kind).archive));
}

void BM_ZipAlone(benchmark::State &state) {
    for (auto _ : state) {
        for (int kind : kExchangedKinds) {
            int error = 0;
            // ZIP_TRUNCATE drops what the previous pass left, so each archive holds exactly one
            // entry and BM_UnzipAlone can open index 0.
            zip_t *za = zip_open(rawArchive(kind).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
            const QByteArray name = TableTextFileName(kind).toLatin1();
            // Start 0 with length -1 takes the whole file. It is only named as a source at this
            // point; libzip reads, compresses and encrypts it in zip_close.
            zip_source_t *src =
                zip_source_file(za, QFile::encodeName(g_textFolder + "/" + TableTextFileName(kind)).constData(), 0, -1);
            const zip_int64_t index = zip_file_add(za, name.constData(), src, ZIP_FL_ENC_CP437);
            zip_file_set_encryption(za, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, password().constData());
            // The real work and most failures arise here, so this result decides whether the pass
            // counts.
            if (zip_close(za) != 0)
                state.SkipWithError("zip failed");
        }
    }
}

// Works on the archives BM_ZipAlone left behind, so that benchmark has to stay registered ahead of
// this one and be part of the run.
void BM_UnzipAlone(benchmark::State &state) {
    const QString out = g_root + QStringLiteral("/rawout");
    QDir().mkpath(out);
    std::vector<char> buf(65536);
    for (auto _ : state) {
        for (int kind : kExchangedKinds) {
            int error = 0;
            zip_t *za = zip_open(rawArchive(kind).constData(), ZIP_RDONLY, &error);
            zip_file_t *zf = zip_fopen_index_encrypted(za, 0, 0, password().constData());
            FILE *f = std::fopen(QFile::encodeName(out + "/" + TableTextFileName(kind)).constData(), "wb");
            if (!za || !zf || !f) {
                state.SkipWithError("unzip failed");
                break;
            }
            // zip_fread returns the number of bytes it delivered, at most the 65,536 of the
            // buffer, and 0 at the end of the entry.
            for (zip_int64_t n; (n = zip_fread(zf, buf.data(), buf.size())) > 0;)
                std::fwrite(buf.data(), 1, size_t(n), f);
            std::fclose(f);
            zip_fclose(zf);
            // Nothing was changed in the archive, so it is discarded rather than closed; the entry
            // has to be closed before it.
            zip_discard(za);
        }
    }
}

// The rows a restore stores, database by database and table by table, with their values ready to bind.
struct RawValue {
    // type tells which of the other fields holds the value. A fresh RawValue is NULL, so a NULL
    // column needs no further assignment.
    int type = SQLITE_NULL;
    qint64 integer = 0;
    double real = 0;
    QByteArray text;
};
struct RawTable {
    QByteArray insertSql;
    std::vector<std::vector<RawValue>> rows;
};
struct RawDb {
    QString name;
    std::vector<RawTable> tables;
};
std::vector<RawDb> g_restored;
int g_restoredRows = 0;
// These names have to match the files keepRestoredRows creates in g_emptyDbs, because
// BM_RawRestoreInserts copies an empty file of the same name for each.
const char *const kRestoredDbs[] = {"SI_HJN.MDB", "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_4.MDB"};

// Every row of the databases a restore into the empty folder leaves, and an empty copy of each file.
void keepRestoredRows() {
    workFile().gszWorkPath = g_dstFolder;
    {
        BulkFileExchange x;
        x.FD_Path = g_fdFolder;
        if (!x.Restore())
            std::abort();
    }
    workFile().gszWorkPath = g_srcFolder;
    g_emptyDbs = g_root + QStringLiteral("/empty");
    g_rawDbs = g_root + QStringLiteral("/raw");
    QDir().mkpath(g_emptyDbs);
    QDir().mkpath(g_rawDbs);
    // The empty files come from the program's own creation routines, so the raw inserts meet the
    // same tables and indexes as the restore does.
    CreateDb_SI_HJN(g_emptyDbs + QStringLiteral("/SI_HJN.MDB"));
    for (int kind : {1, 2, 4})
        CreateYouinDb(kind, g_emptyDbs + "/" + U(YouinKindOf(kind).fileName));
    for (const char *name : kRestoredDbs) {
        RawDb &db = g_restored.emplace_back();
        db.name = U(name);
        RawFile file(g_dstFolder + "/" + db.name);
        QStringList tables;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(file.handle(), "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString t = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            // Tables named sqlite_ belong to SQLite itself; those named _doza_ are passed over
            // too, so neither adds to the rows replayed or counted.
            if (!t.startsWith(QLatin1String("_doza_")) && !t.startsWith(QLatin1String("sqlite_")))
                tables << t;
        }
        sqlite3_finalize(st);
        for (const QString &name : tables) {
            RawTable &t = db.tables.emplace_back();
            if (sqlite3_prepare_v2(file.handle(), ("SELECT * FROM " + QuoteName(name).toUtf8()).constData(), -1, &st,
                                   nullptr) != SQLITE_OK)
                std::abort();
            const int cols = sqlite3_column_count(st);
            QByteArrayList names, marks;
            for (int c = 0; c < cols; ++c) {
                names << QuoteName(QString::fromUtf8(sqlite3_column_name(st, c))).toUtf8();
                marks << "?";
            }
            t.insertSql = "INSERT INTO " + QuoteName(name).toUtf8() + " (" + names.join(", ") + ") VALUES (" +
                          marks.join(", ") + ")";
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto &row = t.rows.emplace_back();
                for (int c = 0; c < cols; ++c) {
                    RawValue &v = row.emplace_back();
                    // The storage class is kept with the value, so the raw insert binds an integer
                    // as an integer and a real as a real, with no conversion in the timed loop.
                    v.type = sqlite3_column_type(st, c);
                    if (v.type == SQLITE_INTEGER)
                        v.integer = sqlite3_column_int64(st, c);
                    else if (v.type == SQLITE_FLOAT)
                        v.real = sqlite3_column_double(st, c);
                    else if (v.type != SQLITE_NULL)
                        v.text = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                            sqlite3_column_bytes(st, c));
                }
            }
            sqlite3_finalize(st);
            g_restoredRows += int(t.rows.size());
        }
    }
}

void BM_RawRestoreInserts(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        for (const RawDb &db : g_restored) {
            // QFile::copy does not overwrite an existing file, so the copy from the previous pass
            // has to go first. All of this happens with the clock paused.
            QFile::remove(g_rawDbs + "/" + db.name);
            if (!QFile::copy(g_emptyDbs + "/" + db.name, g_rawDbs + "/" + db.name))
                std::abort();
        }
        state.ResumeTiming();
        for (const RawDb &db : g_restored) {
            RawFile file(g_rawDbs + "/" + db.name);
            sqlite3 *h = file.handle();
            sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const RawTable &t : db.tables) {
                sqlite3_stmt *st = nullptr;
                sqlite3_prepare_v2(h, t.insertSql.constData(), -1, &st, nullptr);
                for (const auto &row : t.rows) {
                    sqlite3_reset(st);
                    for (size_t c = 0; c < row.size(); ++c) {
                        // The text is bound with SQLITE_STATIC, so SQLite reads it where it lies.
                        // That holds because g_restored is not changed once main has prepared it.
                        const RawValue &v = row[c];
                        const int at = int(c) + 1;
                        if (v.type == SQLITE_INTEGER)
                            sqlite3_bind_int64(st, at, v.integer);
                        else if (v.type == SQLITE_FLOAT)
                            sqlite3_bind_double(st, at, v.real);
                        else if (v.type == SQLITE_NULL)
                            sqlite3_bind_null(st, at);
                        else
                            sqlite3_bind_text(st, at, v.text.constData(), int(v.text.size()), SQLITE_STATIC);
                    }
                    if (sqlite3_step(st) != SQLITE_DONE)
                        state.SkipWithError(sqlite3_errmsg(h));
                }
                sqlite3_finalize(st);
            }
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}

} // namespace

// The repetition count becomes part of the reported name, and main looks up names ending in
// /repeats:5_median. Changing the 5 here means changing those lookups too.
BENCHMARK(BM_SaveTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqlInserts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// One iteration per repetition, which adds /iterations:1 to the name; the helper once in main
// builds its key accordingly.
BENCHMARK(BM_BulkExport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BulkRestore)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZipAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnzipAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawRestoreInserts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QTemporaryDir dir;
    // Settings, staging folders and the trash stay in the run's own folder.
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/.local/share")));
    // Created after the environment variables are set, so that Qt takes its home and settings
    // paths from the temporary folder.
    QCoreApplication app(argc, argv);
    g_root = dir.path();
    SetAppPath(g_root);
    // Boxes other than the closing one are shown on the console, answered with their default.
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        if (!call.prompt.contains(U("終了しました")))
            std::fprintf(stderr, "box: %s\n", qPrintable(call.prompt));
        return vbOK;
    });
    SetBeepHandler([] {});
    std::fprintf(stderr, "making %d tables and %d item sets of each kind...\n", kSmallTables + kBigTables,
                 kSetsPerKind);
    makeFolders();
    HijunTable big;
    // The table lives in main's frame, which outlasts the runs, so BM_SaveTable can use it through
    // this pointer.
    g_big = &big;
    fillTable(big, tableKey(100), 100, 0);
    // The big table goes into a folder of its own, so the export of g_srcFolder still holds 44
    // tables and not 45.
    workFile().gszWorkPath = QFileInfo(g_bigPath).path();
    saveTable(big, tableKey(100));
    readRawRows(tableKey(100));
    workFile().gszWorkPath = g_srcFolder;
    {
        // This export runs before the benchmarks because keepTexts and keepRestoredRows need its
        // archives, even when a filter leaves BM_BulkExport out.
        BulkFileExchange x;
        x.ChooseTableSet(QString());
        if (x.CopyOut(g_fdFolder) != 4)
            std::abort();
    }
    keepTexts();
    keepRestoredRows();

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpuPerOp);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looking up a name that was not measured yields 0, so the checks for values above zero below
    // keep a filtered run from dividing by nothing.
    auto median = [](const char *name) { return g_perOp[std::string(name) + "/repeats:5_median"]; };
    auto once = [](std::map<std::string, double> &m, const char *name) {
        return m[std::string(name) + "/iterations:1/repeats:5_median"];
    };
    auto cpuMedian = [](const char *name) { return g_cpuPerOp[std::string(name) + "/repeats:5_median"]; };
    if (median("BM_RawSqlInserts") > 0)
        std::printf("ratio save of one 100x100 comparison table / raw SQL inserts of its %d rows = %.2f (goal <= 2)\n",
                    g_rawRowCount, median("BM_SaveTable") / median("BM_RawSqlInserts"));
    const double zip = median("BM_ZipAlone"), unzip = median("BM_UnzipAlone"), inserts = median("BM_RawRestoreInserts");
    if (zip > 0 && unzip > 0 && inserts > 0) {
        const double cpuZip = cpuMedian("BM_ZipAlone"), cpuUnzip = cpuMedian("BM_UnzipAlone"),
                     cpuInserts = cpuMedian("BM_RawRestoreInserts");
        // The two raw parts are added before dividing: a restore of 300 against 40 for unpacking
        // and 80 for inserts prints 300 / 120 = 2.50. The wall and processor figures are worked
        // out the same way, each from its own map.
        std::printf("ratio restore of %d tables and %d item sets / (libzip unpacking %sbytes + raw inserts of its %d "
                    "rows): %.2f wall, %.2f processor (goal <= 3)\n",
                    kSmallTables + kBigTables, 3 * kSetsPerKind, g_textBytes.constData(), g_restoredRows,
                    once(g_perOp, "BM_BulkRestore") / (unzip + inserts),
                    once(g_cpuPerOp, "BM_BulkRestore") / (cpuUnzip + cpuInserts));
        std::printf("  export / libzip packing alone = %.2f wall, %.2f processor\n",
                    once(g_perOp, "BM_BulkExport") / zip, once(g_cpuPerOp, "BM_BulkExport") / cpuZip);
    }
    benchmark::Shutdown();
    return 0;
}
