// The renumbering run over 10,000 transaction cases (every case, its value rows, two correction rows, its drawing row
// and the adopting approach records take a new key and case number) against the C API running the same statements
// with one transaction per file. The run's copies of its files (its way back on a failure) are timed; the raw side
// is timed without them and, separately, with the same copies. The drawing files are not renamed (the drawing rows
// are), so both sides do database work only.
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
#include "cases/renumber/CaseKeyRenumber.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SentenceDbs.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// Times the same key change done by Henkan() and by hand-written SQL, on files that are restored
// before every iteration. MakeWorkFile() fills four files once and stores pristine copies; Reset()
// puts those back with the clock stopped, because a run uses up the current keys it looks for.
// CurKey(), CurNo() and NewKey() derive every key from the case index c, so the data, the grid and
// the raw statements agree without a lookup. main must set g_work and g_pristine before any of
// this, and it reads the medians back by their full run names.
constexpr int kKeys = 10000;
// Five slots in 1,000 lots give 5,000 adoptions, which cover half of the cases.
constexpr int kLotsAdopting = 1000; // five adopted cases each
const QStringList kFiles = {QStringLiteral("SI_T01.MDB"), QStringLiteral("SI_HOSEI.MDB"), QStringLiteral("SI_MAP.MDB"),
                            QStringLiteral("SI_05.MDB")};
std::map<std::string, double> g_real, g_cpu;
QString g_work, g_pristine;

// Fifty cases share one text key: case 123 has T0002 with number 24, and the 10,000 cases run from
// T0000 to T0199.
QString CurKey(int c) {
    return QStringLiteral("T%1").arg(c / 50, 4, 10, QLatin1Char('0'));
}
double CurNo(int c) {
    return c % 50 + 1;
}
// Differs from CurKey() in the letter alone, so a new key can never equal a current one and no
// move collides with a case still waiting for its turn. The number part stays CurNo(c).
QString NewKey(int c) {
    return QStringLiteral("N%1").arg(c / 50, 4, 10, QLatin1Char('0'));
}

void MakeWorkFile() {
    Database db;
    Create_TorihikiDB(U("SI_T01"), g_work + U("SI_T01.MDB"), db);
    CreateDb_SI_HOSEI(1, g_work + U("SI_HOSEI.MDB"), db);
    Create_MapDB(g_work + U("SI_MAP.MDB"), db);
    CreateDb_SI_05(1, g_work + U("SI_05.MDB"), db);
    const QStringList values = {U("管理１"), U("管理２"), U("頁番号"), U("値番号"), U("値")};
    {
        Raw f(g_work + U("SI_T01.MDB"));
        f.exec("BEGIN");
        Insert head(f, "取引宅地１", {U("管理１"), U("管理２"), U("所在地番"), U("事例番号")});
        // These inserters work on f, and being declared after it they are destroyed before it.
        Insert two(f, "取引宅地２", values), three(f, "取引宅地３", values);
        for (int c = 0; c < kKeys; ++c) {
            head.row({CurKey(c), CurNo(c), QStringLiteral("東町%1番").arg(c), U("旧")});
            // Value number 4 holds the case number and starts as c; the run later sets it to c +
            // 1, so the update changes the stored value in every case. With 1 head row, 12 rows
            // here and 4 below, a case has 17 rows in this file.
            for (int no = 0; no < 12; ++no)
                two.row({CurKey(c), CurNo(c), 1.0, double(no), double(no == 4 ? c : no)});
            for (int no = 0; no < 4; ++no)
                three.row({CurKey(c), CurNo(c), 1.0, double(no), double(no)});
        }
        f.exec("COMMIT");
    }
    {
        Raw f(g_work + U("SI_HOSEI.MDB"));
        f.exec("BEGIN");
        Insert rows(f, "主テーブル", {U("種類"), U("管理番号"), U("番号１"), U("番号２"), U("条件"), U("要因")});
        // Two rows per case share the same key and differ only in 条件, so a single UPDATE by key
        // moves both.
        for (int c = 0; c < kKeys; ++c)
            for (const char *cond : {"街路", "画地"})
                rows.row({U("取引"), CurKey(c), CurNo(c), 0.0, U(cond), U("幅員")});
        f.exec("COMMIT");
    }
    {
        Raw f(g_work + U("SI_MAP.MDB"));
        f.exec("BEGIN");
        Insert rows(f, "図形１",
                    {U("事例区分"), U("管理番号"), U("管理番号１"), U("管理番号２"), U("位置図"), U("地形図")});
        for (int c = 0; c < kKeys; ++c)
            rows.row({U("取引(宅地・見込地)"), CurKey(c), CurNo(c), 0.0, QStringLiteral("p%1.bmp").arg(c),
                      QStringLiteral("t%1.bmp").arg(c)});
        f.exec("COMMIT");
    }
    {
        Raw f(g_work + U("SI_05.MDB"));
        f.exec("BEGIN");
        QStringList fields = {U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号１"),
                              U("標準宅地番号２")};
        // Appends the slot fields in pairs, 管理1, 番号1 up to 管理5, 番号5; the values below have to be
        // added in the same order.
        for (int k = 1; k <= 5; ++k)
            fields << U("管理") + QString::number(k) << U("番号") + QString::number(k);
        Insert rows(f, "主テーブル", fields);
        for (int l = 0; l < kLotsAdopting; ++l) {
            QVariantList v = {7.0, U("東町"), U("中央"), double(l + 1), 0.0};
            for (int k = 0; k < 5; ++k) {
                // Doubling picks the even cases, each exactly once: l * 5 + k runs from 0 to 4999,
                // so c runs from 0 to 9998 and the modulo never wraps. Lot l = 3 with k = 2 gives
                // c = 34, stored as T0000 and 35 in slot 3. Odd cases are adopted by no lot.
                const int c = (l * 5 + k) * 2 % kKeys;
                v << CurKey(c) << CurNo(c);
            }
            rows.row(v);
        }
        f.exec("COMMIT");
    }
    // Copied only after every block above has committed, so the copies hold the complete data.
    QDir().mkpath(g_pristine);
    for (const QString &f : kFiles)
        QFile::copy(g_work + f, g_pristine + f);
}

// Puts the pristine files back (not timed).
void Reset() {
    for (const QString &f : kFiles) {
        // The order matters: a kept connection would go on referring to the removed file, and
        // QFile::copy() refuses to overwrite an existing one, so the file is released, removed and
        // then copied.
        ReleaseKeptDatabase(g_work + f);
        QFile::remove(g_work + f);
        QFile::copy(g_pristine + f, g_work + f);
    }
}

// Grid rows count from 1, so case c sits in row c + 1. The key number is the same before and
// after; the text key and the case number change, case 123 going from T0002 / 24 to N0002 / 24
// with case number 124.
void FillGrid(GridModel &grid) {
    grid.SetMaxCols(KeyCol::Count);
    grid.SetMaxRows(kKeys);
    for (int c = 0; c < kKeys; ++c) {
        grid.SetText(KeyCol::CurKey1, c + 1, CurKey(c));
        grid.SetText(KeyCol::CurKey2, c + 1, QString::number(CurNo(c)));
        grid.SetText(KeyCol::NewKey1, c + 1, NewKey(c));
        grid.SetText(KeyCol::NewKey2, c + 1, QString::number(CurNo(c)));
        grid.SetText(KeyCol::NewCase, c + 1, U("新"));
        grid.SetText(KeyCol::NewCaseNo, c + 1, QString::number(c + 1));
    }
}

// state.range(0): 1 with the approach records (評価書も連動する), 0 without.
void BM_Renumber(benchmark::State &state) {
    // Looked up once, outside the loop; the pointer is dereferenced unchecked, so the word must be
    // one the lookup knows.
    const KeyChangeKind &kind = *KeyChangeKindByWord(U("取引宅地"));
    for (auto _ : state) {
        // Restoring the files, filling the grid and marking its rows are preparation and stay
        // outside the measured time.
        state.PauseTiming();
        Reset();
        GridModel grid;
        FillGrid(grid);
        MarkRenumberRows(grid);
        int converted = 0;
        state.ResumeTiming();
        // The count is checked as well as the result, so a run that skipped cases is reported as
        // an error and not as a quick time.
        if (!Henkan(KeyChangeRun{kind, g_work, false, state.range(0) == 1}, grid, &converted) || converted != kKeys)
            state.SkipWithError("the run did not convert every case");
    }
}

// The keys as the grid holds them, made once (the run's grid is filled outside the timing too).
std::vector<QString> g_cur, g_new;

// The same statements on the C API, one transaction per file, each compiled once.
void RawRun(bool withCopies, bool reports) {
    if (withCopies) {
        // The copies are made before any file is opened here. SI_05.MDB is left out when the
        // approach records are not part of the run, since nothing in it changes then.
        const QString copies = g_work + U("KeyChangeRun/");
        QDir().mkpath(copies);
        for (const QString &f : kFiles)
            if (reports || f != U("SI_05.MDB"))
                CopyFileSafe(g_work + f, copies + f);
    }
    // Binds a key as two neighbouring parameters, the text at position at and the number at at +
    // 1, so a call with 3 fills parameters 3 and 4.
    const auto key = [](sqlite3_stmt *st, int at, const QString &k1, double k2) {
        bindValue(st, at, k1);
        sqlite3_bind_double(st, at + 1, k2);
    };
    // A new key that already exists would mean the files were not reset, and the timing would be
    // worthless, so the program stops at once.
    const auto none = [](sqlite3_stmt *seek) {
        if (sqlite3_step(seek) == SQLITE_ROW)
            std::abort();
    };
    {
        Raw f(g_work + U("SI_T01.MDB"));
        f.exec("BEGIN");
        // This condition is appended after each statement's own arguments are filled in. Its two
        // parameters take the next free positions, which is why the key starts at 3 in the moves
        // and at 2 in the updates that set one value.
        const QString where = QStringLiteral(" WHERE %1 = ? AND %2 = ?").arg(N("管理１"), N("管理２"));
        const QString seekSql = QStringLiteral("SELECT 1 FROM %1").arg(N("取引宅地１")) + where;
        QStringList moveSql;
        for (const char *t : {"取引宅地１", "取引宅地２", "取引宅地３"})
            moveSql << QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?").arg(N(t), N("管理１"), N("管理２")) + where;
        const QString textSql = QStringLiteral("UPDATE %1 SET %2 = ?").arg(N("取引宅地１"), N("事例番号")) + where;
        // Page 1, value number 4 is the row that MakeWorkFile() filled with the case number.
        const QString noSql = QStringLiteral("UPDATE %1 SET %2 = ?").arg(N("取引宅地２"), N("値")) + where +
                              QStringLiteral(" AND %1 = 1 AND %2 = 4").arg(N("頁番号"), N("値番号"));
        const QString caseText = U("新");
        for (int c = 0; c < kKeys; ++c) {
            sqlite3_stmt *seek = f.st(seekSql);
            key(seek, 1, g_new[c], CurNo(c));
            none(seek);
            // The same key change goes to all three tables, with the new key in parameters 1 and 2
            // and the current one in 3 and 4.
            for (const QString &sql : std::as_const(moveSql)) {
                sqlite3_stmt *st = f.st(sql);
                key(st, 1, g_new[c], CurNo(c));
                key(st, 3, g_cur[c], CurNo(c));
                mustStep(f, st);
            }
            // From here on the case is addressed by its new key. The moves above have already
            // taken place, so the current key would match no row.
            sqlite3_stmt *text = f.st(textSql);
            bindValue(text, 1, caseText);
            key(text, 2, g_new[c], CurNo(c));
            mustStep(f, text);
            sqlite3_stmt *no = f.st(noSql);
            // Case 123 goes from 123 to 124, the number FillGrid() gives for the same case.
            sqlite3_bind_double(no, 1, c + 1);
            key(no, 2, g_new[c], CurNo(c));
            mustStep(f, no);
        }
        f.exec("COMMIT");
    }
    // SI_HOSEI and SI_MAP: the new key sought, then the rows of the current key moved.
    struct Follower {
        // Both files follow one pattern under different field names, so the names are data here. A
        // row belongs to a case when its kind text matches, both key parts match and zeroField is
        // 0.
        const char *file, *table, *kindField, *keyText, *keyNumber, *zeroField, *kind;
    };
    for (const Follower &w :
         {Follower{"SI_HOSEI.MDB", "主テーブル", "種類", "管理番号", "番号１", "番号２", "取引"},
          Follower{"SI_MAP.MDB", "図形１", "事例区分", "管理番号", "管理番号１", "管理番号２", "取引(宅地・見込地)"}}) {
        Raw f(g_work + U(w.file));
        f.exec("BEGIN");
        // Numbered parameters fix the binding positions whatever order the fields appear in; the
        // %n places are filled with the quoted names first.
        const QString seekSql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1 AND %3 = ?2 AND %4 = ?3 AND %5 = 0")
                                    .arg(N(w.table), N(w.kindField), N(w.keyText), N(w.keyNumber), N(w.zeroField));
        const QString moveSql =
            QStringLiteral("UPDATE %1 SET %3 = ?1, %4 = ?2 WHERE %2 = ?3 AND %3 = ?4 AND %4 = ?5 AND %5 = 0")
                .arg(N(w.table), N(w.kindField), N(w.keyText), N(w.keyNumber), N(w.zeroField));
        const QString kind = U(w.kind);
        for (int c = 0; c < kKeys; ++c) {
            sqlite3_stmt *seek = f.st(seekSql);
            bindValue(seek, 1, kind);
            key(seek, 2, g_new[c], CurNo(c));
            none(seek);
            sqlite3_stmt *st = f.st(moveSql);
            key(st, 1, g_new[c], CurNo(c));
            bindValue(st, 3, kind);
            key(st, 4, g_cur[c], CurNo(c));
            // In SI_HOSEI.MDB this one step moves two rows, since the condition does not name 条件;
            // in SI_MAP.MDB it moves one.
            mustStep(f, st);
        }
        f.exec("COMMIT");
    }
    if (reports) {
        Raw f(g_work + U("SI_05.MDB"));
        f.exec("BEGIN");
        QStringList slotSql;
        // A case may stand in any of the five slots, so there is one statement per slot.
        for (int k = 1; k <= 5; ++k)
            slotSql << QStringLiteral("UPDATE %1 SET %2 = ?1, %3 = ?2 WHERE %2 = ?3 AND %3 = ?4")
                           .arg(N("主テーブル"), QString::fromUtf8(quoted(U("管理") + QString::number(k))),
                                QString::fromUtf8(quoted(U("番号") + QString::number(k))));
        // That makes 50,000 updates, most of which match nothing: case 34 is found in slot 3 of
        // one lot, case 35 in none. An UPDATE that matches no row still completes normally in
        // SQLite.
        for (int c = 0; c < kKeys; ++c)
            for (const QString &sql : std::as_const(slotSql)) {
                sqlite3_stmt *st = f.st(sql);
                key(st, 1, g_new[c], CurNo(c));
                key(st, 3, g_cur[c], CurNo(c));
                mustStep(f, st);
            }
        f.exec("COMMIT");
    }
}

void BM_RawSql(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reset();
        state.ResumeTiming();
        RawRun(false, state.range(0) == 1);
    }
}

void BM_RawSqlWithCopies(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reset();
        // The folder of the previous run is removed outside the timing, so each run pays for
        // creating it and for writing new copies.
        QDir(g_work + U("KeyChangeRun")).removeRecursively();
        state.ResumeTiming();
        RawRun(true, state.range(0) == 1);
    }
}

} // namespace

// Arg 1: with the approach records; 0: without.
#define DOZA_RENUMBER_BENCH(fn)                                                                                        \
    BENCHMARK(fn)                                                                                                      \
        ->Arg(1)                                                                                                       \
        ->Arg(0)                                                                                                       \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(1)                                                                                                \
        ->Repetitions(3)                                                                                               \
        ->ReportAggregatesOnly(true)
DOZA_RENUMBER_BENCH(BM_Renumber);
DOZA_RENUMBER_BENCH(BM_RawSql);
DOZA_RENUMBER_BENCH(BM_RawSqlWithCopies);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler({}); // every question answered with its default: yes, go on
    QTemporaryDir dir;
    ResetContexts();
    SetAppPath(dir.path());
    folders().gszDataPath = dir.path() + U("/data");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    // Taken only now because WorkFolderPath() has no arguments and depends on the settings above.
    // File names are joined directly to g_work and g_pristine, so both must end in a slash.
    g_work = WorkFolderPath();
    g_pristine = dir.path() + U("/pristine/");
    QDir().mkpath(g_work);
    MakeWorkFile();
    for (int c = 0; c < kKeys; ++c) {
        g_cur.push_back(CurKey(c));
        g_new.push_back(NewKey(c));
    }
    // Called after the work file is built. From this point Reset() has to release each database
    // before replacing its file.
    KeepDatabasesOpenIn(QDir::cleanPath(g_work)); // as opening the work file does
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *arg : {"1", "0"}) {
        const std::string what = "renumbering " + std::to_string(kKeys) + " transaction cases " +
                                 (arg[0] == '1' ? "across 4 files" : "without the approach records (3 files)");
        // Must match the registered name letter for letter: the argument, then the iteration and
        // repetition counts from the macro, then the median aggregate. Changing those counts there
        // means changing this text too.
        const std::string run = std::string("/") + arg + "/iterations:1/repeats:3_median";
        PrintRatio(what + " / raw C API updates, one transaction per file", g_real, g_cpu, "BM_Renumber" + run,
                   "BM_RawSql" + run, "<= 3");
        // The second ratio sets the same measured run against the raw side with its copies, which
        // shows how much of the first ratio comes from copying files.
        PrintRatio(what + " / raw C API updates with the same file copies", g_real, g_cpu, "BM_Renumber" + run,
                   "BM_RawSqlWithCopies" + run, "<= 3");
    }
    benchmark::Shutdown();
    return 0;
}
