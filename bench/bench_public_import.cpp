// The import of 10,000 public-format transaction cases (a staged layout-0 file written by the record class, every
// row ticked) into an empty transaction case database, one transaction per case, against the SQLite C API
// writing exactly the rows the import wrote, with the same values and one commit per case, into a copy of the work
// folder taken before the import. Every run starts from an empty database again, so every run adds its cases.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>

#include "BenchCollect.h"
#include "BenchReplay.h"

#include "app/CoreServices.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "publicfmt/import/PubImportRun.h"
#include "storage/CaseTableMigrations.h"
#include "storage/MasterDbs.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;
// Each run is registered as a benchmark of its own with one iteration, so that main can take the
// median of the runs instead of a mean.
constexpr int kRuns = 3;
std::map<std::string, double> g_real, g_cpu;
// g_emptyDb is the template both sides copy before a run; g_work takes the import's copy and
// g_rawDir the raw side's.
QString g_root, g_work, g_staged, g_rawDir, g_emptyDb;
// Points to a local object of main, which lives until all benchmarks have run. It is null before
// that.
SaveReplay *g_replay = nullptr;
int g_failed = 0, g_written = 0;
// A set, so a message that is repeated for thousands of cases is kept and printed once.
std::set<QString> g_messages;

QString U(const char *s) {
    return QString::fromUtf8(s);
}

// Code tables and masters with nine or ten short entries each: the codes of the records are found in them.
void makeCodeFolders() {
    const char *const codeFiles[] = {"CODE_004",        "CODE_007",        "CODE_008",        "CODE_009",
                                     "CODE_010",        "CODE_015",        "CODE_017",        "CODE_018",
                                     "CODE_020",        "CODE_041",        "CODE_042",        "CODE_052",
                                     "CODE_054",        "CODE_055",        "CODE_056",        "CODE_057",
                                     "CODE_060",        "CODE_062",        "CODE_063",        "CODE_064",
                                     "CODE_082",        "CODE_083",        "CODE_084",        "CODE_087",
                                     "CODE_088",        "CODE_095",        "CODE_098",        "CODE_106",
                                     "CODE_107",        "CODE_110",        "CODE_026_010101", "CODE_026_010102",
                                     "CODE_026_010103", "CODE_026_010104", "CODE_026_010106", "CODE_026_010107"};
    QDir().mkpath(folders().gszUnifiedCodePath);
    QDir().mkpath(folders().gszCaseMasterPath);
    // One object serves all the files in turn, so it is closed after each file before the next one
    // is created with it.
    Database db;
    for (const char *f : codeFiles) {
        const QString p = folders().gszUnifiedCodePath + u'/' + U(f) + U(".MDB");
        Create_CodeDB(1, 0, p, db);
        if (!DB_Open(db, p))
            std::abort();
        // Codes 1 to 9 are the range writeStagedFile puts into the code columns (1 + (i + c) % 9),
        // so a looked-up code has an entry.
        for (int c = 1; c <= 9; ++c)
            db.Execute(U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                       {double(c), double(c), U("内%1").arg(c), U("評%1").arg(c), U("公%1").arg(c)});
        DB_Close(db);
    }
    for (const char *f : {"MST_009_00", "MST_003_13"}) {
        const QString p = folders().gszCaseMasterPath + u'/' + U(f) + U(".MDB");
        Create_MasterDB(1, 40, p, db);
        if (!DB_Open(db, p))
            std::abort();
        for (int c = 0; c <= 9; ++c)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                       {double(c + 1), double(c), U("名%1").arg(c)});
        DB_Close(db);
    }
    const QString eras = folders().gszCaseMasterPath + U("/MST_001.MDB");
    Create_MasterDB(1, 40, eras, db);
    if (!DB_Open(db, eras))
        std::abort();
    // The code is the year before the first year of the era, so a western year less the code gives
    // the year of the era: 2024 - 2018 = 6, the sixth year of 令和.
    int line = 1;
    for (const auto &[code, name] :
         {std::pair{1867, "明治"}, {1911, "大正"}, {1925, "昭和"}, {1988, "平成"}, {2018, "令和"}})
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                   {double(line++), double(code), U(name)});
    DB_Close(db);
    const QString appraisers = folders().gszCaseMasterPath + U("/MST_004_13.MDB");
    // The first argument 2 goes with a table that has the columns コード and 評価員. The masters made
    // above with 1 have 行番号, コード and 内容 instead, so the two INSERT texts cannot be exchanged.
    Create_MasterDB(2, 0, appraisers, db);
    if (!DB_Open(db, appraisers))
        std::abort();
    for (int c = 1; c <= 20; ++c)
        db.Execute(U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {double(c), U("評価員%1").arg(c)});
    DB_Close(db);
}

// One record per case: codes 1 to 9 in the code columns, short texts, small figures, real dates and years.
void writeStagedFile() {
    ClsPubFmt2027 rec;
    rec.InitClass(0, 3);
    if (!rec.FileWriteOpenText(g_staged, true))
        std::abort();
    for (int i = 0; i < kCases; ++i) {
        rec.ClearData();
        // Counts the columns from 1. SetCOLDATA takes its column as text, either this position or
        // the bracketed name used further down.
        int c = 0;
        for (const PubFmtColumn &col : rec.Columns()) {
            ++c;
            // Shifts by one from column to column and from record to record, staying in 1 to 9:
            // record 0 has 9 in column 8 and 1 in column 9, record 1 has 9 already in column 7.
            const int v = 1 + (i + c) % 9;
            // Padded text columns and those of up to three characters get the bare digit, as a
            // code would stand there. Longer ones without padding get a short word such as 字4.
            if (col.isText())
                rec.SetCOLDATA(QString::number(c),
                               col.padRule != 0 || col.length <= 3 ? QString::number(v) : U("字%1").arg(v));
            else
                rec.SetCOLDATA(QString::number(c), double(v));
        }
        // These replace values the loop above has set, so they must come after it. The first two
        // form the case key: i = 250 gives P2 and 51, and makeRun and BM_RawWrites derive the same
        // pair. The dates stay real because the day part does not pass 28: for i = 40 the contract
        // date is 20230101 + 400 + 12 = 20230513.
        const std::pair<const char *, QVariant> fixed[] = {
            {"[取引事例番号][取引事例番号1]", QStringLiteral("P%1").arg(i / 100)},
            {"[取引事例番号][取引事例番号2]", double(i % 100 + 1)},
            {"[市区町村][都道府県コード]", U("13")},
            {"[市区町村][市区町村コード]", U("101")},
            {"[所在及び地番][所在地]", U("東町%1丁目").arg(U("一二三四五六七八九").mid(i % 9, 1))},
            {"[収集者][評価員名]", QString()},
            {"[取引時点][契約日]", double(20230101 + (i % 12) * 100 + i % 28)},
            {"[取引時点][登記原因日]", double(20230201 + (i % 12) * 100)},
            {"[取引時点][時点修正用]", double(202403)},
            {"[閲覧情報][閲覧日]", double(20250105 + i % 20)},
            {"[調査年月日]", double(20250401)},
            {"[路線価][相続路線価年1]", double(2024)},
            {"[固定資産税][課税西暦年]", double(2024)},
            {"[建物][建築時期・年号]", U("2")},
            {"[取引価格][土地総額]", double(30000000 + i * 1000)},
            {"[取引価格][土地単価]", double(150000 + i)},
            {"[取引の事情][事情補正率]", double(100)},
            {"[位置情報（世界測地系）][緯度]", double(356812345 + i)},
            {"[位置情報（世界測地系）][経度]", double(1397612345 + i)},
        };
        for (const auto &[key, value] : fixed)
            rec.SetCOLDATA(U(key), value);
        if (rec.FileWrite_JireiH23(true) != 0)
            std::abort();
    }
    // Closed here because the import opens the same file by its path later on.
    rec.FileCloseText();
}

// An empty case database in the work folder.
void emptyCaseDb() {
    const QString p = g_work + U("/SI_T01.MDB");
    // QFile::copy refuses to overwrite an existing file, so the database of the preceding run has
    // to go first.
    QFile::remove(p);
    if (!QFile::copy(g_emptyDb, p))
        std::abort();
}

PubImportRun makeRun() {
    PubImportRun run;
    run.stagedFilePath = g_staged;
    run.kindOption = 0;
    // One ticked row per staged record, in the order of the file. The number counts from 1 and the
    // key repeats the one in the record: i = 9999 gives row 10000 with P99 and 100.
    for (int i = 0; i < kCases; ++i)
        run.rows.push_back({true, i + 1, QString(), 0, QStringLiteral("P%1").arg(i / 100), double(i % 100 + 1)});
    run.options.chomeDigits = true;
    run.options.priceLevelFromRoute = true;
    run.options.uniCodeFolder = folders().gszUnifiedCodePath;
    run.options.masterFolder = folders().gszCaseMasterPath;
    return run;
}

void BM_Import(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The empty database has to be in place before the snapshot is taken, or the recorded
        // state would still hold the cases of the preceding run.
        emptyCaseDb();
        g_replay->forgetReplayed();
        g_replay->snapshot();
        PubImportRun run = makeRun();
        state.ResumeTiming();
        // Recording starts inside the measured time, right before the import, and ends after the
        // clock has stopped, so the evaluation of what was written is not charged to the import.
        g_replay->begin();
        const int written = JIREI_T01(g_work, U("SI_T01.MDB"), run);
        state.PauseTiming();
        g_replay->end();
        g_written = written;
        state.ResumeTiming();
        // A shortfall makes the measurement useless, so the collected messages are printed first
        // to show what the import reported.
        if (written != kCases) {
            for (const QString &m : g_messages)
                std::fprintf(stderr, "message: %s\n", qPrintable(m));
            state.SkipWithError("not every case was written");
        }
    }
}

// The raw side: the rows the import wrote, grouped by case in the order of the list, each case in one
// transaction of its own (as the import commits); rows of no case (the folder's text fixes) in one at the end.
// The database is empty before each run, so every row is added with its row id.
void BM_RawWrites(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(g_rawDir + U("/SI_T01.MDB"));
        if (!QFile::copy(g_emptyDb, g_rawDir + U("/SI_T01.MDB")))
            std::abort();
        // The last recorded save belongs to the BM_Import run registered just before this one. The
        // groups below hold pointers into its rows, so it must stay unchanged until the writes are
        // done.
        const SavedWrites &w = g_replay->save(g_replay->saves() - 1);
        using Group = std::vector<const SavedRow *>;
        // File name, then case key, then the rows of that case in the order they were recorded.
        std::map<QString, std::map<std::pair<QString, double>, Group>> byFile;
        // The recorded column names are compared in their folded form, so the two key names are
        // folded the same way before the search.
        const QByteArray k1 = FoldName(U("管理１")).toUtf8(), k2 = FoldName(U("管理２")).toUtf8();
        for (const SavedRow &row : w.rows) {
            // This side only knows INSERT. A deletion could not be reproduced, and the two sides
            // would no longer do the same work.
            if (row.deleted) {
                std::fprintf(stderr, "the import deleted a row\n");
                std::abort();
            }
            const int c1 = int(row.columns.indexOf(k1)), c2 = int(row.columns.indexOf(k2));
            // A row that lacks either key column goes under an empty text and -1. No case has that
            // key, since the second part of a real one starts at 1.
            const std::pair<QString, double> key =
                c1 >= 0 && c2 >= 0 ? std::pair{row.values[size_t(c1)].toString(), row.values[size_t(c2)].toDouble()}
                                   : std::pair{QString(), -1.0};
            byFile[row.file][key].push_back(&row);
        }
        std::map<QString, std::unique_ptr<Raw>> raws;
        for (const auto &[file, groups] : byFile) {
            // Only SI_T01.MDB was copied into the raw folder, so rows for another file would have
            // no database to go to.
            if (file != U("SI_T01.MDB")) {
                std::fprintf(stderr, "the import wrote %s\n", qPrintable(file));
                std::abort();
            }
            raws[file] = std::make_unique<Raw>(g_rawDir + u'/' + file);
        }
        // One INSERT text per table and column set, made before the time.
        std::map<const SavedRow *, QString> sqlOf;
        for (const SavedRow &row : w.rows) {
            QStringList names, marks;
            for (int c = 0; c < row.columns.size(); ++c) {
                names << U("\"") + QString::fromUtf8(row.columns[c]) + U("\"");
                marks << U("?");
            }
            // A negative rowidColumn means that none of the row's columns carries the row id, so
            // it is written as an extra first column. With columns a and b the text becomes INSERT
            // INTO "t" (rowid, "a", "b") VALUES (?, ?, ?); otherwise the id is already among the
            // values.
            const bool ownId = row.rowidColumn < 0;
            sqlOf[&row] = U("INSERT INTO \"") + QString::fromUtf8(row.table) + U("\" (") +
                          (ownId ? U("rowid, ") : QString()) + names.join(U(", ")) + U(") VALUES (") +
                          (ownId ? U("?, ") : QString()) + marks.join(U(", ")) + U(")");
        }
        // The groups are sorted by text, which would put P10 before P2. This list restores the
        // order in which the import went through its rows, with the key for rows of no case last.
        std::vector<std::pair<QString, double>> order;
        for (int i = 0; i < kCases; ++i)
            order.push_back({QStringLiteral("P%1").arg(i / 100), double(i % 100 + 1)});
        order.push_back({QString(), -1.0});
        state.ResumeTiming();
        for (const auto &key : order)
            for (auto &[file, groups] : byFile) {
                // A key without rows in this file gets no transaction, so no empty commits are
                // counted.
                auto it = groups.find(key);
                if (it == groups.end())
                    continue;
                Raw &f = *raws[file];
                f.exec("BEGIN");
                for (const SavedRow *row : it->second) {
                    sqlite3_stmt *st = f.st(sqlOf[row]);
                    // SQLite numbers parameters from 1. The row id, if it is written separately,
                    // takes the first place as in the statement text, and the values follow in
                    // column order.
                    int at = 1;
                    if (row->rowidColumn < 0)
                        sqlite3_bind_int64(st, at++, row->rowid);
                    for (const QVariant &v : row->values)
                        bindValue(st, at++, v);
                    mustStep(f, st);
                }
                f.exec("COMMIT");
            }
        state.PauseTiming();
        // Closing the connections is left out of the time. They must be closed before the next run
        // removes and replaces the file.
        raws.clear();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    WriteLog::get().install();
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    // Answers at once, so a message cannot stop the benchmark to wait for a user, and keeps the
    // text for the report.
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        g_messages.insert(call.prompt);
        ++g_failed;
        return vbCancel; // a refused write is not retried
    });
    QTemporaryDir root;
    g_root = root.path();
    SetAppPath(g_root);
    folders().gszDataPath = g_root + U("/DATA");
    folders().gszCaseMasterPath = g_root + U("/MST");
    folders().gszUnifiedCodePath = g_root + U("/CODE");
    folders().giJireiStoreMode = 3;
    // File number 1 goes with the folder DATA/0001 set on the next line.
    workFile().glFileNo = 1;
    g_work = g_root + U("/DATA/0001");
    QDir().mkpath(g_work);
    QDir().mkpath(g_root + U("/TMP"));
    g_staged = g_root + U("/TMP/KOTEI_2026.txt");
    std::fprintf(stderr, "making the code folders and a staged file of %d records...\n", kCases);
    // Writes into the two code folders set above, so the paths have to be assigned first.
    makeCodeFolders();
    writeStagedFile();
    // The empty database both sides start every run from, and the raw side's folder.
    QDir().mkpath(g_root + U("/EMPTY"));
    QDir().mkpath(g_root + U("/RAW"));
    g_emptyDb = g_root + U("/EMPTY/SI_T01.MDB");
    g_rawDir = g_root + U("/RAW");
    {
        Database db;
        // The database is created and closed, and then brought to its final form by the two calls
        // below. This happens once, before it is copied, so both sides begin with the same tables
        // and columns.
        Create_TorihikiDB(U("SI_T01"), g_emptyDb, db);
        DB_Close(db);
        AddPostcodeFields(g_emptyDb, U("T01"));
        FixCoverageWordInFolder(g_root + U("/EMPTY"), -1);
    }

    // The replay covers the work folder only: the code folders and the staged file are read, not written.
    SaveReplay replay(g_work);
    g_replay = &replay;
    // The two sides are registered in turn, which gives import 1, raw 1, import 2 and so on. That
    // way a raw run replays the save made directly before it.
    for (int run = 1; run <= kRuns; ++run) {
        benchmark::RegisterBenchmark(("BM_Import/run:" + std::to_string(run)).c_str(), BM_Import)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_RawWrites/run:" + std::to_string(run)).c_str(), BM_RawWrites)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const QString &m : g_messages)
        std::printf("message: %s\n", qPrintable(m));
    // There is no save to describe when a filter has left out the import.
    if (replay.saves() > 0)
        std::printf("the last import wrote %s\n", replay.describe(replay.saves() - 1).c_str());
    std::printf("cases written in the last run: %d of %d\n", g_written, kCases);
    // Index 0 holds the import, index 1 the raw side.
    std::vector<double> wall[2], cpu[2];
    for (int run = 1; run <= kRuns; ++run)
        for (int side = 0; side < 2; ++side) {
            const std::string name =
                std::string(side == 0 ? "BM_Import" : "BM_RawWrites") + "/run:" + std::to_string(run);
            // A run that was filtered out has no entry. Testing first also keeps operator[] from
            // adding a zero for it.
            if (g_real.count(name)) {
                wall[side].push_back(g_real[name]);
                cpu[side].push_back(g_cpu[name]);
            }
        }
    // Takes its list by value, so sorting leaves the caller's order alone. Of {3, 1, 2} it gives
    // 2; with an even count it gives the upper of the two middle values, and with an empty list 0.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    // The ratio needs times from both sides and a divisor above zero. For the processor time -1 is
    // passed when the raw side's median is zero.
    if (!wall[0].empty() && !wall[1].empty() && median(wall[1]) > 0)
        PrintRatio("public-format transaction import / C API writes of the same rows",
                   median(wall[0]) / median(wall[1]), median(cpu[1]) > 0 ? median(cpu[0]) / median(cpu[1]) : -1,
                   "<= 3");
    return 0;
}
