// The lot merge of the work-file merge screen (Import_Data): 3,000 marked lots of one filled work folder merged
// into another filled work folder, every per-lot database the merge writes holding 3,000 lots on both sides.
// 2,000 of the lots are in the target already (their rows are edited, every value the source holds differing
// from the target's), 1,000 are not (added). Against it, the C API reading the same rows of the source and
// updating or inserting them into the target by key, one transaction per target file. The drawing rows name no
// pictures and the parent/child settings are not taken, so both sides do database work only.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

#include "BenchCollect.h"
#include "BenchWorkFile.h"
#include "app/CoreServices.h"
#include "exchange/DrawingRecords.h"
#include "maps/DrawingDb.h"
#include "merge/LotMerge.h"
#include "merge/MergeProgress.h"
#include "merge/MergeSeams.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/WorkFileCatalogue.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr int kShared = 2000;     // lots 1 to 2,000 are in both folders; the target's others have other numbers
constexpr double kShift = 100000; // added to 番号１ of the target's own lots
std::map<std::string, double> g_real, g_cpu;
QString g_source, g_target, g_pristine;

// One table the merge writes: which rows of a lot it copies (the selector's parameters are the lot's key) and
// the fields that key a row.
struct MergedTable {
    QString file;
    const char *table;
    QStringList lotFields;  // the lot's key in this table, in LotKey order
    QStringList moreKeys;   // further key fields of a row
    QString extraWhere;     // further criteria of the lot's rows (SQL on folded names)
    QStringList onlyFields; // the fields copied, when not all
};

const QStringList &hoseiFields() {
    static const QStringList f = {U("管理番号"), U("番号１"), U("番号２")};
    return f;
}

std::vector<MergedTable> mergedTables() {
    const QStringList lot = LotKeyFields();
    const QStringList cell = {U("№"), U("列"), U("行")};
    std::vector<MergedTable> t = {
        {U("SI_00.MDB"), "主テーブル", lot, {}, {}, {}},
        {RegisterDbFileName(long(kShikuNo)), "主テーブル", lot, {}, {}, {}},
        {RegisterDbFileName(long(kShikuNo)), "サブテーブル", lot, {}, {}, {}},
        {MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::M), "主テーブル", lot, {}, {}, {}},
        {MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::S),
         "主テーブル",
         lot,
         {U("行番号")},
         N("行番号") + U(" BETWEEN 1 AND 20"),
         {}},
        {MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::K), "主テーブル", lot, {}, {}, {}},
    };
    for (const char *f : {"SI_05.MDB", "SI_06.MDB", "SI_07.MDB", "SI_08.MDB", "SI_14.MDB"}) {
        t.push_back({U(f), "主テーブル", lot, {}, {}, {}});
        t.push_back({U(f), "サブテーブル", lot, cell, {}, {}});
        t.push_back({U(f), "サブテーブル２", lot, cell, {}, {}});
    }
    for (const char *f : {"SI_09.MDB", "SI_10.MDB", "SI_11.MDB", "SI_12.MDB"})
        t.push_back({U(f), "主テーブル", lot, {}, {}, {}});
    for (const char *f : {"SI_11.MDB", "SI_12.MDB"})
        t.push_back({U(f), "サブテーブル１", lot, {U("行番号")}, {}, {}});
    t.push_back({U("GenkyoMap.mdb"), "T_HYOTAKU", ClsTHyotaku::KeyNames(), {}, {}, {}});
    // The lot's corrections: kind 対象地, keyed further by condition and factor; the merge copies those and 内容.
    t.push_back({U("SI_HOSEI.MDB"),
                 "主テーブル",
                 hoseiFields(),
                 {U("条件"), U("要因")},
                 N("種類") + U(" = '対象地'"),
                 {U("種類"), U("管理番号"), U("番号１"), U("番号２"), U("条件"), U("要因"), U("内容")}});
    return t;
}

bool isHosei(const MergedTable &t) {
    return t.file == U("SI_HOSEI.MDB");
}

// The lot key values the selector of a table binds: SI_HOSEI has no municipality in its key.
QVariantList selectorValues(const MergedTable &t, int i) {
    const QVariantList k = keyValues(i);
    if (isHosei(t))
        return {k[2], k[3], k[4]};
    return k;
}
QStringList selectorFields(const MergedTable &t) {
    return t.lotFields;
}

struct Column {
    QByteArray name; // as stored (folded)
    QByteArray type;
};

std::vector<Column> columnsOf(Raw &f, const char *table) {
    std::vector<Column> out;
    sqlite3_stmt *st = f.st(U("PRAGMA table_info(") + N(table) + U(")"));
    while (sqlite3_step(st) == SQLITE_ROW)
        out.push_back({reinterpret_cast<const char *>(sqlite3_column_text(st, 1)),
                       QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 2))).toUpper()});
    return out;
}

bool isText(const QByteArray &type) {
    return type == "TEXT" || type == "MEMO_TEXT";
}

bool isKeyOf(const MergedTable &t, const QByteArray &column) {
    for (const QString &k : t.lotFields + t.moreKeys + (isHosei(t) ? QStringList{U("種類")} : QStringList{}))
        if (FoldName(k).toUtf8() == column)
            return true;
    return false;
}

// Whether the merge writes that field of the table.
bool copied(const MergedTable &t, const QByteArray &column) {
    return t.onlyFields.isEmpty() || std::any_of(t.onlyFields.begin(), t.onlyFields.end(),
                                                 [&](const QString &o) { return FoldName(o).toUtf8() == column; });
}

int count(const QString &path, const char *table) {
    Raw f(path);
    sqlite3_stmt *st = f.st(U("SELECT COUNT(*) FROM ") + N(table));
    return sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
}

// Rows of a table no filled work file gives it yet: per lot, `rows` rows numbered by the further key fields,
// every other field with a value of its type.
void fillEmpty(const MergedTable &t, int lots, const std::vector<QVariantList> &rows) {
    Raw f(g_source + t.file);
    if (count(g_source + t.file, t.table) > 0)
        return;
    const std::vector<Column> cols = columnsOf(f, t.table);
    QStringList names = t.lotFields + t.moreKeys;
    QList<QByteArray> types;
    for (const Column &c : cols)
        if (!isKeyOf(t, c.name) && c.type != "DATE_TEXT") {
            names << QString::fromUtf8(c.name);
            types << c.type;
        }
    if (isHosei(t))
        names.prepend(U("種類"));
    f.exec("BEGIN");
    Insert ins(f, t.table, names);
    for (int i = 0; i < lots; ++i)
        for (size_t r = 0; r < rows.size(); ++r) {
            QVariantList v = selectorValues(t, i);
            if (isHosei(t))
                v.prepend(U("対象地"));
            v << rows[r];
            for (int c = 0; c < types.size(); ++c) {
                const QByteArray &type = types[c];
                if (isText(type))
                    v << QStringLiteral("値%1-%2").arg(c).arg((i + int(r)) % 97);
                else if (type == "BOOL_INT")
                    v << double((i + c) % 2);
                else if (type == "BYTE_INT")
                    v << double((i + c) % 100);
                else
                    v << double((i * 7 + c + int(r)) % 1000) + 0.5;
            }
            ins.row(v);
        }
    f.exec("COMMIT");
}

// The work files: the filled work file as row 1 (the source) with the databases it lacks made and filled, and a
// copy of it as row 2 (the target) whose lots above kShared take other numbers; then every value the source
// holds outside the keys changes, so every edit of the merge changes the target.
void MakeFolders() {
    g_source = WorkFolderOfSlot(1) + u'/';
    g_target = WorkFolderOfSlot(2) + u'/';
    g_pristine = folders().gszDataPath + U("/pristine/");
    if (QDir::cleanPath(g_source) != QDir::cleanPath(LotWorkFolder()))
        std::abort();
    Database db;
    CreateDb_S(1, g_source + MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::S), db,
               MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::S), false);
    CreateDb_K(1, g_source + MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::K), db,
               MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::K), false);
    CreateDb_SI_11(1, g_source + U("SI_11.MDB"), db);
    CreateDb_SI_14(1, g_source + U("SI_14.MDB"), db);
    CreateDb_SI_HOSEI(1, g_source + U("SI_HOSEI.MDB"), db);
    db.Close();
    GenkyoDB_Create(g_source + U("GenkyoMap.mdb"));
    for (const MergedTable &t : mergedTables()) {
        std::vector<QVariantList> rows = {{}};
        int lots = kLots;
        if (t.moreKeys == QStringList{U("行番号")})
            rows = {{1.0}, {2.0}, {3.0}, {4.0}, {5.0}};
        else if (t.moreKeys.size() == 3) { // grid cells, of the grid lots only
            lots = kGridLots;
            rows.clear();
            for (int c = 1; c <= 2; ++c)
                for (int r = 1; r <= 20; ++r)
                    rows.push_back({2.0, double(c), double(r)});
        } else if (isHosei(t))
            rows = {{U("街路"), U("幅員")}, {U("画地"), U("間口")}, {U("画地"), U("奥行")}};
        fillEmpty(t, lots, rows);
    }
    for (const MergedTable &t : mergedTables())
        std::printf("%s %s: %d rows\n", qPrintable(t.file), t.table, count(g_source + t.file, t.table));

    QDir().mkpath(g_target);
    for (const QString &f : QDir(g_source).entryList(QDir::Files))
        if (!QFile::copy(g_source + f, g_target + f))
            std::abort();
    // The target's own lots 2,001 to 3,000: other numbers.
    const auto tables = mergedTables();
    for (const MergedTable &t : tables) {
        Raw f(g_target + t.file);
        const QString field = QString::fromUtf8(quoted(selectorFields(t)[selectorFields(t).size() - 2]));
        f.exec("BEGIN");
        sqlite3_stmt *st = f.st(
            QStringLiteral("UPDATE %1 SET %2 = %2 + %3 WHERE %2 > %4").arg(N(t.table), field).arg(kShift).arg(kShared));
        mustStep(f, st);
        f.exec("COMMIT");
    }
    // Every value of the source outside the keys changes.
    for (const MergedTable &t : tables) {
        Raw f(g_source + t.file);
        QStringList sets;
        for (const Column &c : columnsOf(f, t.table)) {
            if (isKeyOf(t, c.name) || c.type == "DATE_TEXT")
                continue;
            if (!copied(t, c.name))
                continue;
            const QString n = U("\"") + QString::fromUtf8(c.name) + U("\"");
            if (isText(c.type))
                sets << QStringLiteral("%1 = CASE WHEN %1 = '新' THEN '改' ELSE '新' END").arg(n);
            else if (c.type == "BOOL_INT")
                sets << QStringLiteral("%1 = CASE WHEN COALESCE(%1, 0) = 0 THEN 1 ELSE 0 END").arg(n);
            else if (c.type == "BYTE_INT")
                sets << QStringLiteral("%1 = (COALESCE(%1, 0) + 1) % 200").arg(n);
            else
                sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(n);
        }
        if (sets.isEmpty())
            continue;
        f.exec("BEGIN");
        mustStep(f, f.st(U("UPDATE ") + N(t.table) + U(" SET ") + sets.join(U(", "))));
        f.exec("COMMIT");
    }
    QDir().mkpath(g_pristine);
    for (const QString &f : QDir(g_target).entryList(QDir::Files))
        QFile::copy(g_target + f, g_pristine + f);
}

// Puts the target's pristine files back (not timed).
void Reset() {
    for (const QString &f : QDir(g_pristine).entryList(QDir::Files)) {
        ReleaseKeptDatabase(g_target + f);
        QFile::remove(g_target + f);
        QFile::copy(g_pristine + f, g_target + f);
    }
}

// The rows of every merged table in the target after a run and a sum over its first field outside the key (a
// number's value, a text's length and its being 新), for checking that both sides wrote the same and that the
// merge changed every table.
using Fingerprint = std::vector<std::pair<int, double>>;
Fingerprint TargetCounts() {
    Fingerprint out;
    for (const MergedTable &t : mergedTables()) {
        double sum = 0;
        Raw f(g_target + t.file);
        for (const Column &c : columnsOf(f, t.table))
            if (!isKeyOf(t, c.name) && c.type != "DATE_TEXT" && copied(t, c.name)) {
                const QString n = U("\"") + QString::fromUtf8(c.name) + U("\"");
                sqlite3_stmt *st = f.st(
                    QStringLiteral("SELECT TOTAL(CASE WHEN typeof(%1) = 'text' THEN length(%1) + 1000 * (%1 = '新') "
                                   "ELSE %1 END) FROM %2")
                        .arg(n, N(t.table)));
                sum = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : -1;
                break;
            }
        out.push_back({count(g_target + t.file, t.table), sum});
    }
    return out;
}
Fingerprint g_before, g_mergeCounts, g_rawCounts;

void BM_LotMerge(benchmark::State &state) {
    LotMergeRun run;
    run.sourceRow = 1;
    run.targetRow = 2;
    for (int i = 0; i < kLots; ++i)
        run.lots.push_back(lotKey(i));
    for (auto _ : state) {
        state.PauseTiming();
        Reset();
        int said = 0;
        SetMsgBoxHandler([&](const MsgBoxCall &r) {
            if (r.prompt == QString::number(kLots) + U(" 件の標準宅地データを結合しました！"))
                ++said;
            else
                std::fprintf(stderr, "merge said: %s\n", qPrintable(r.prompt));
            return vbOK;
        });
        state.ResumeTiming();
        Import_Data(run, MergeProgress{}, {});
        state.PauseTiming();
        SetMsgBoxHandler({});
        if (said != 1)
            state.SkipWithError("the merge did not finish");
        g_mergeCounts = TargetCounts();
        state.ResumeTiming();
    }
}

// The raw side: per target file, one transaction; per table, the lot's source rows read and each written by its
// key (an UPDATE of its fields, an INSERT when the target has no such row).
void RawMerge() {
    std::map<QString, std::vector<MergedTable>> byFile;
    for (const MergedTable &t : mergedTables())
        byFile[t.file].push_back(t);
    for (const auto &[file, tables] : byFile) {
        Raw source(g_source + file);
        Raw target(g_target + file);
        target.exec("BEGIN IMMEDIATE");
        for (const MergedTable &t : tables) {
            QStringList all, keys, values;
            for (const Column &c : columnsOf(source, t.table)) {
                const QString name = U("\"") + QString::fromUtf8(c.name) + U("\"");
                if (!copied(t, c.name))
                    continue;
                all << name;
                (isKeyOf(t, c.name) ? keys : values) << name;
            }
            QStringList where;
            for (const QString &f : selectorFields(t))
                where << QString::fromUtf8(quoted(f)) + U(" = ?");
            if (!t.extraWhere.isEmpty())
                where << t.extraWhere;
            const QString select =
                U("SELECT ") + all.join(U(", ")) + U(" FROM ") + N(t.table) + U(" WHERE ") + where.join(U(" AND "));
            QStringList sets, keyed, marks;
            for (const QString &v : values)
                sets << v + U(" = ?");
            for (const QString &k : keys)
                keyed << k + U(" = ?");
            for (int c = 0; c < all.size(); ++c)
                marks << U("?");
            const QString update =
                U("UPDATE ") + N(t.table) + U(" SET ") + sets.join(U(", ")) + U(" WHERE ") + keyed.join(U(" AND "));
            const QString insert = U("INSERT INTO ") + N(t.table) + U(" (") + all.join(U(", ")) + U(") VALUES (") +
                                   marks.join(U(", ")) + U(")");
            // Where each column goes in the UPDATE: values first, then the key.
            std::vector<int> at(size_t(all.size()));
            for (int c = 0, v = 0, k = 0; c < all.size(); ++c)
                at[size_t(c)] = values.contains(all[c]) ? ++v : int(values.size()) + ++k;
            for (int i = 0; i < kLots; ++i) {
                sqlite3_stmt *rows = source.st(select);
                bindAll(rows, selectorValues(t, i));
                while (sqlite3_step(rows) == SQLITE_ROW) {
                    ++g_touched;
                    sqlite3_stmt *up = target.st(update);
                    for (int c = 0; c < all.size(); ++c)
                        sqlite3_bind_value(up, at[size_t(c)], sqlite3_column_value(rows, c));
                    mustStep(target, up);
                    if (sqlite3_changes(target.db()) == 0) {
                        sqlite3_stmt *in = target.st(insert);
                        for (int c = 0; c < all.size(); ++c)
                            sqlite3_bind_value(in, c + 1, sqlite3_column_value(rows, c));
                        mustStep(target, in);
                    }
                }
            }
        }
        target.exec("COMMIT");
    }
}

void BM_RawSql(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reset();
        state.ResumeTiming();
        RawMerge();
        state.PauseTiming();
        g_rawCounts = TargetCounts();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_LotMerge)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSql)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler({});
    std::unique_ptr<QTemporaryDir> dir(MakeFilledWorkFile());
    MakeFolders();
    Reset();
    g_before = TargetCounts();
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto tables = mergedTables();
    for (size_t k = 0; k < tables.size(); ++k) {
        const bool same = g_mergeCounts.empty() || g_rawCounts.empty() || g_mergeCounts[k] == g_rawCounts[k];
        const bool changed = g_mergeCounts.empty() || g_mergeCounts[k] != g_before[k];
        if (!same || !changed) {
            std::fprintf(
                stderr, "%s %s: before %d rows (%.1f), merge %d (%.1f), raw %d (%.1f)\n", qPrintable(tables[k].file),
                tables[k].table, g_before[k].first, g_before[k].second,
                g_mergeCounts.empty() ? 0 : g_mergeCounts[k].first, g_mergeCounts.empty() ? 0 : g_mergeCounts[k].second,
                g_rawCounts.empty() ? 0 : g_rawCounts[k].first, g_rawCounts.empty() ? 0 : g_rawCounts[k].second);
            return 1;
        }
    }
    PrintRatio("merging " + std::to_string(kLots) + " marked lots (" + std::to_string(kShared) +
                   " edited, the rest added) into a filled work file / raw C API copies of the same rows, one "
                   "transaction per file",
               g_real, g_cpu, "BM_LotMerge/iterations:1/repeats:3_median", "BM_RawSql/iterations:1/repeats:3_median",
               "<= 3");
    benchmark::Shutdown();
    return 0;
}
