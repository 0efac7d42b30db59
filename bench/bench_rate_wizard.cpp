// The fluctuation-rate wizard's case rate update over 10,000 transaction cases (each case loaded into the
// transaction card, its rates from the area's rate master, recomputed and saved, one unit per case) against the
// SQLite C API reading each case's rows and writing, case by case in one transaction each, exactly the rows the
// run wrote with the same values, into a copy of the work folder taken before the first run. Every run uses
// another rate, so every run changes the values it saves.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <vector>

#include "BenchCaseRows.h"
#include "BenchCollect.h"
#include "BenchReplay.h"

#include "app/CoreServices.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/datalist/DataListState.h"
#include "cases/rates/wizard/WizHendoRun.h"
#include "cases/transaction/AllocationStore.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// The DOZA_BENCH_CASES variable sets another case count. A value that is not a number reads as 0.
const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;
// Only the first 40 cases go through the card's own save; the rest are row copies of them. Keep
// this a multiple of 10: case i copies template i % 40, and the data list picks its land type by i
// % 10, so both must agree. Case 49 copies template 9, and both are 宅地見込地.
constexpr int kTemplates = 40;
// Shared by both benchmarks, so that each raw repetition finds one recorded wizard run to replay.
constexpr int kRuns = 3;
std::map<std::string, double> g_perOp, g_cpu;
QString g_root, g_casePath;
GridModel g_areas;
SaveReplay *g_replay = nullptr;
// The folder the raw side writes to; it points at a local of main, which outlives the benchmark
// runs.
QTemporaryDir *g_rawCopy = nullptr;

QString U(const char *s) {
    return QString::fromUtf8(s);
}

// Fifty cases share one text key and are numbered from 1 within it: case 123 becomes "W00002" and
// 24.
CaseKey keyOf(int i) {
    return {QStringLiteral("W%1").arg(i / 50, 5, 10, QLatin1Char('0')), double(i % 50 + 1)};
}

// A case as a filled card has it: areas and prices, the contract date, both correction pages with their rates and
// price levels, a few condition rows. Every fifth case is priced at another year (the run aligns it).
void fillCard(CardBuffer &card, int i) {
    const QString t1 = U("ImT_T01_1"), n1 = U("ImN_T01_1");
    const CaseKey key = keyOf(i);
    ClearTransactionCard(card);
    card.setText(t1, 0, key.kanri1);
    card.setNumber(n1, 0, key.kanri2);
    card.setText(t1, 6, QStringLiteral("東町%1丁目%2番").arg(i % 9 + 1).arg(i % 40 + 1));
    card.setText(t1, 11, i % 10 == 9 ? U("宅地見込地") : U("住宅地"));
    for (int era : {1, 20, 41}) {
        card.setText(t1, era, U("令和"));
        card.setCode(era, 1, 2018);
    }
    // Cases 0, 5, 10 and so on get year 6, the others year 7, which is the year the wizard run is
    // set to.
    card.setNumber(n1, 1, i % 5 == 0 ? 6 : 7);
    // The contract date stays a real date inside the master's period for every case: year 4 to 6,
    // month 1 to 12, day 1 to 28. Case 10 gets year 5, month 12, day 16.
    card.setNumber(n1, 38, 4 + i % 3);
    card.setNumber(n1, 37, 1 + (i + 1) % 12);
    card.setNumber(n1, 39, 1 + (i + 5) % 28);
    const double area = 100 + i % 120;
    // Spreads the unit price over 120,000 to 269,999; the LL suffix keeps the product from
    // overflowing int for a large i. Case 20 gives 158,380 % 150,000 = 8,380, so 128,380, and with
    // an area of 120 a total of 15,405,600.
    const double unit = 120000 + (i * 7919LL) % 150000;
    card.setNumber(n1, 8, area);
    card.setNumber(n1, 9, area + 1.5);
    card.setNumber(n1, 11, area * unit);
    card.setNumber(n1, 12, unit);
    for (int page : {4, 5}) {
        const QString n = QStringLiteral("ImN_T01_%1").arg(page);
        const QString grid = QStringLiteral("vaSpread_T01_%1").arg(page);
        card.setNumber(n, 3, 0.1 + (i % 5) * 0.05);
        card.setNumber(n, 4, 101.5);
        card.setCode(5, page, 2018);
        card.setNumber(n, 14, 6);
        card.setNumber(n, 15, 1);
        card.setNumber(n, 16, 1);
        card.setNumber(n, 17, 100000 + (i % 50) * 1000);
        card.setNumber(n, 19, 0.2);
        card.setNumber(n, 20, 101);
        for (int r = 1; r <= 3; ++r) {
            card.setCell(grid, 1, r, U("街路"));
            card.setCell(grid, 2, r, QStringLiteral("1"));
            // The three condition rows get -1, 0 and 1, so a negative, a neutral and a positive
            // value are all present.
            card.setCell(grid, 5, r, QString::number(r - 2));
        }
    }
}

// The raw side reads these same four tables for each case, so the list serves both the copying of
// templates and the timed reads.
const char *const kCaseTables[] = {"取引宅地１", "取引宅地補正", "取引宅地２", "取引宅地３"};
const char *const kSheetTables[] = {"文字テーブル", "数値テーブル", "SS文字テーブル", "SS数値テーブル"};

// The area's master: one period over the whole range at the run's rate.
void writeMaster(int run) {
    // The file name carries the area name that makeWorkFolder puts into every row of g_areas; the
    // two must stay equal.
    const QString file = WorkFolderPath() + U("KAN_HENDO_13123住宅地.ini");
    WriteIni(U("ROW00"), U("Ver"), file, U("CO2020"));
    WriteIni(U("ROW00"), U("RowCount"), file, U("1"));
    const std::pair<const char *, QString> keys[] = {
        {"開始日（西暦）", U("2020")}, {"開始日（月）", U("1")},  {"開始日（日）", U("1")},
        {"終了日（西暦）", U("2025")}, {"終了日（月）", U("1")},  {"終了日（日）", U("1")},
        {"月数", U("60")},             {"変動率", QString::number(0.11 + 0.07 * run)}};
    // The rate is 0.11 + 0.07 * run: the work folder starts with 0.11 (run 0), and the timed runs
    // use 0.18, 0.25 and 0.32.
    for (const auto &[k, v] : keys)
        WriteIni(U("ROW01"), U(k), file, v);
}

// Builds everything the wizard run needs: paths, master and title databases, the cases, the data
// list and the area list. It aborts when a database does not open or a template is not saved, as
// no figure would mean anything then.
void makeWorkFolder(const QString &root) {
    SetAppPath(root);
    folders().gszDataPath = root + U("/DATA");
    folders().gszCaseMasterPath = root + U("/MASTER");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(WorkFolderPath());
    QDir().mkpath(folders().gszCaseMasterPath);

    Database db;
    const QString prefs = folders().gszCaseMasterPath + U("/MST_002.MDB");
    Create_MasterDB(1, 8, prefs, db);
    if (!DB_Open(db, prefs))
        std::abort();
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (13, 13, '東京都')"));
    DB_Close(db);
    const QString title = WorkFolderPath() + U("SI_01.MDB");
    CreateDb_SI_01(1, title, db);
    if (!DB_Open(db, title))
        std::abort();
    db.Execute(U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格年, 価格月, 価格時点№) VALUES (1, '令和', 7, 1, 2018)"));
    DB_Close(db);

    CaseCardSession &s = transactionCardSession();
    g_casePath = s.OwnPath();
    Create_TorihikiDB(U("SI_T01"), g_casePath, db);
    DB_Close(db);
    // The template's key goes both into the card and into the session's current key before the
    // save. The smaller of the two counts lets a run with fewer than 40 cases work.
    for (int t = 0; t < std::min(kTemplates, kCases); ++t) {
        fillCard(s.card, t);
        s.current = keyOf(t);
        if (s.Save(s.card) != CaseSaveResult::Saved)
            std::abort();
    }
    Database sheets;
    if (!DB_Open(db, g_casePath) || !DB_Open(sheets, AllocationDbPath()))
        std::abort();
    // One transaction per database holds all the copies, which spares a commit for each case.
    db.BeginTrans();
    sheets.BeginTrans();
    for (int i = kTemplates; i < kCases; ++i) {
        // Case 123 takes the rows of template 3, from key "W00000", 4 to key "W00002", 24.
        const CaseKey from = keyOf(i % kTemplates), to = keyOf(i);
        for (const char *table : kCaseTables)
            copyCase(db, U(table), QString(), U("管理１"), U("管理２"), from, to);
        for (const char *table : kSheetTables)
            copyCase(sheets, U(table), U("項目 = '配分法計算表' AND "), U("番号1"), U("番号2"), from, to);
    }
    // Copies of one template would otherwise share its prices. The second key part shifts them:
    // key 24 adds 888 to value numbers 11 and 12 of page 1.
    db.Execute(U("UPDATE 取引宅地２ SET 値 = 値 + 管理２ * 37 WHERE 頁番号 = 1 AND 値番号 IN (11, 12)"));
    db.CommitTrans();
    sheets.CommitTrans();
    DB_Close(db);
    DB_Close(sheets);

    // The data list with every case ticked, and the area chosen for its municipality and land types.
    DataListState &list = dataList();
    list.pu_ReDisp_Ini(g_casePath, U("取引宅地"));
    GridModel &g = list.list();
    g.SetMaxCols(67);
    g.SetMaxRows(kCases);
    for (int i = 0; i < kCases; ++i) {
        // Grid rows count from 1, the cases from 0.
        const int r = i + 1;
        g.SetText(1, r, U("1"));
        g.SetText(2, r, keyOf(i).kanri1);
        g.SetText(3, r, QString::number(keyOf(i).kanri2));
        g.SetText(11, r, U("123"));
        g.SetText(30, r, i % 10 == 9 ? U("宅地見込地") : U("住宅地"));
        g.SetText(48, r, U("東京都"));
        g.SetText(49, r, U("東町"));
    }
    writeMaster(0);
    // The area list is built from the data list, so the list's rows must be filled before this
    // call.
    wizhendo::BuildAreaList(g_areas, list);
    // Every row gets the same area, 宅地見込地 rows included, so the one master file serves all the
    // cases.
    for (int r = 1; r <= g_areas.MaxRows(); ++r)
        g_areas.SetText(wizhendo::kColArea, r, U("13123住宅地"));
}

void BM_WizardUpdate(benchmark::State &state) {
    // Static because each repetition calls this function anew; a local count would give every
    // repetition the same rate, and later runs would have no new values to save.
    static int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeMaster(++run);
        wizhendo::RunSettings settings;
        settings.update = true;
        settings.point = {U("令和"), 2018, 7, 1};
        settings.timeRateAuto = gtSettings().SalesTimeRateAuto;
        state.ResumeTiming();
        g_replay->record(state, [&] {
            wizhendo::CaseRateRun runner(dataList(), g_areas, settings, wizhendo::MasterRateCalc(),
                                         [](const QString &) {});
            const BatchTally t = runner.Run(U("取引宅地"), {}, {});
            // A run that skipped cases would be compared with raw reads of all of them, so it
            // counts as an error.
            if (t.changed != kCases)
                state.SkipWithError("not every case was saved");
        });
    }
}

// The raw side: per case, its rows of the four case tables read, then the rows the run wrote for it written in
// one transaction; rows of no case (none expected) in one transaction at the end.
void BM_RawReadWrite(benchmark::State &state) {
    // Continues over the repetitions, so the nth raw run replays the nth wizard run. The wizard
    // benchmark must therefore run first and at least as often.
    static int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const SavedWrites &w = g_replay->save(next++);
        using Group = std::vector<const SavedRow *>;
        // The recorded rows sorted by file and then by case key. The groups hold pointers into the
        // recorded save, so nothing is copied.
        std::map<QString, std::map<std::pair<QString, double>, Group>> byFile;
        for (const SavedRow &row : w.rows) {
            // Finds the two key columns by folded name, in the spelling of the case tables or of
            // the sheet tables; -1 means the table has none.
            int c1 = -1, c2 = -1;
            for (int c = 0; c < row.columns.size(); ++c) {
                const QString name = QString::fromUtf8(row.columns[c]);
                if (name == FoldName(U("管理１")) || name == FoldName(U("番号1")))
                    c1 = c;
                else if (name == FoldName(U("管理２")) || name == FoldName(U("番号2")))
                    c2 = c;
            }
            // Deleted rows and rows without both key columns go under an empty text and -1. No
            // case can have that key, as its number runs from 1 to 50.
            const std::pair<QString, double> key =
                c1 >= 0 && c2 >= 0 && !row.deleted ? std::pair{row.values[size_t(c1)].toString(),
                                                                 row.values[size_t(c2)].toDouble()}
                                                   : std::pair{QString(), -1.0};
            byFile[row.file][key].push_back(&row);
        }
        std::map<QString, std::unique_ptr<Raw>> raws;
        for (const auto &[file, groups] : byFile)
            raws[file] = std::make_unique<Raw>(g_rawCopy->path() + u'/' + file);
        // Cuts the root and the slash after it, since the recorded rows name their files relative
        // to the root: "/tmp/x/DATA/a" under "/tmp/x" becomes "DATA/a".
        const QString caseFile = QFileInfo(g_casePath).absoluteFilePath().mid(g_root.size() + 1);
        // The reads below need the case file even when the run wrote no row to it.
        if (!raws.count(caseFile))
            raws[caseFile] = std::make_unique<Raw>(g_rawCopy->path() + u'/' + caseFile);
        Raw &cases = *raws[caseFile];
        state.ResumeTiming();

        // Brings one row to its recorded state by rowid: a delete, or else an update, followed by
        // an insert if the row was not there.
        auto write = [&](Raw &f, const SavedRow &row) {
            const QString table = QString::fromUtf8(row.table);
            if (row.deleted) {
                sqlite3_stmt *st = f.st(U("DELETE FROM \"") + table + U("\" WHERE rowid = ?"));
                sqlite3_bind_int64(st, 1, row.rowid);
                mustStep(f, st);
                return;
            }
            QStringList sets, names, marks;
            for (int c = 0; c < row.columns.size(); ++c) {
                // The column that stands for the rowid is left out of the SET list, as the WHERE
                // clause already fixes its value.
                if (c == row.rowidColumn)
                    continue;
                sets << U("\"") + QString::fromUtf8(row.columns[c]) + U("\" = ?");
            }
            sqlite3_stmt *st = f.st(U("UPDATE \"") + table + U("\" SET ") + sets.join(U(", ")) + U(" WHERE rowid = ?"));
            // Binds in the order the SET list was built, with the rowid last: of three columns
            // with one as rowid, two take places 1 and 2 and the rowid takes 3.
            int at = 1;
            for (int c = 0; c < row.columns.size(); ++c)
                if (c != row.rowidColumn)
                    bindValue(st, at++, row.values[size_t(c)]);
            sqlite3_bind_int64(st, at, row.rowid);
            mustStep(f, st);
            // SQLite counts a matched row as changed even when its values stay the same, so 0
            // means that no row has this rowid yet.
            if (sqlite3_changes(f.db()) == 0) {
                for (int c = 0; c < row.columns.size(); ++c) {
                    names << U("\"") + QString::fromUtf8(row.columns[c]) + U("\"");
                    marks << U("?");
                }
                sqlite3_stmt *in = f.st(U("INSERT INTO \"") + table + U("\" (rowid, ") + names.join(U(", ")) +
                                        U(") VALUES (?, ") + marks.join(U(", ")) + U(")"));
                sqlite3_bind_int64(in, 1, row.rowid);
                // Place 1 holds the rowid, so column c goes to place c + 2.
                for (int c = 0; c < row.columns.size(); ++c)
                    bindValue(in, c + 2, row.values[size_t(c)]);
                mustStep(f, in);
            }
        };
        // The rows of one case (or of none), each file in one transaction.
        auto writeGroup = [&](const std::pair<QString, double> &key) {
            // A case with rows in two files takes two transactions, one for each file; files
            // without rows for the case are passed over.
            for (auto &[file, groups] : byFile) {
                auto it = groups.find(key);
                if (it == groups.end())
                    continue;
                Raw &f = *raws[file];
                f.exec("BEGIN");
                for (const SavedRow *row : it->second)
                    write(f, *row);
                f.exec("COMMIT");
            }
        };
        double sum = 0;
        for (int i = 0; i < kCases; ++i) {
            const CaseKey key = keyOf(i);
            for (const char *table : kCaseTables) {
                sqlite3_stmt *st = cases.st(U("SELECT * FROM ") + QString::fromUtf8(quoted(U(table))) + U(" WHERE ") +
                                            QString::fromUtf8(quoted(U("管理１"))) + U(" = ? AND ") +
                                            QString::fromUtf8(quoted(U("管理２"))) + U(" = ?"));
                bindAll(st, {key.kanri1, key.kanri2});
                sum += readAll(st);
            }
            writeGroup({key.kanri1, key.kanri2});
        }
        // The rows under the key of no case come last, still inside the timed part.
        writeGroup({QString(), -1.0});
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        // Closes the connections while the clock is stopped; left to the end of the loop body,
        // that would be timed.
        raws.clear();
        state.ResumeTiming();
    }
}

} // namespace

// The registration order matters: the wizard runs are recorded here before the raw benchmark
// replays them.
BENCHMARK(BM_WizardUpdate)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawReadWrite)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QTemporaryDir dir;
    UseOwnHome(dir);
    WriteLog::get().install();
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making %d cases...\n", kCases);
    g_root = QFileInfo(dir.path()).absoluteFilePath();
    makeWorkFolder(dir.path());

    // The snapshot and the raw copy are both taken after the work folder is complete and before
    // any timed run, so both sides start from the same rows.
    SaveReplay replay(dir.path());
    replay.snapshot();
    g_replay = &replay;
    QTemporaryDir rawCopy;
    copyTree(g_root, rawCopy.path());
    g_rawCopy = &rawCopy;

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Nothing is recorded when the wizard benchmark did not run, for instance under a benchmark
    // filter, and there is then no save 0 to describe.
    if (replay.saves() > 0)
        std::printf("the first run wrote %s\n", replay.describe(0).c_str());
    PrintRatio("rate wizard update of " + std::to_string(kCases) +
                   " transaction cases / raw C API reads and writes of the same rows",
               g_perOp, g_cpu, "BM_WizardUpdate", "BM_RawReadWrite", "<= 3");
    benchmark::Shutdown();
    return 0;
}
