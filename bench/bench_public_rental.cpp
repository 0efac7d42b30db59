// The rental case file of 10,000 rental cases (header texts naming entries of the code lists, value rows of pages
// 1 to 3 that change per case), every case ticked; beside it the same rows read on the SQLite C API with prepared
// statements plus the record class alone writing the same lines.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchPublicMasters.h"
#include "BenchRawSql.h"
#include "BenchReplay.h"
#include <cstdio>
#include <map>
#include <memory>

#include "app/CoreServices.h"
#include "cases/CaseRows.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/write/RentalFile.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/MasterDbs.h"
#include "storage/RentalCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;

std::map<std::string, double> g_real, g_cpu;
std::vector<std::vector<QVariant>> g_lines; // the values of every line the program wrote
QString g_work;
// Filled by makeCases in the order of creation. The program and the floor go through the same
// list.
std::vector<PubCaseKey> g_keys;

// The same file the program is given as folder and name in BM_RentalFile.
QString dbPath() {
    return g_work + QStringLiteral("/SI_S05.MDB");
}

// The value items of 賃貸事例２ the file reads.
constexpr std::pair<int, int> kItems[] = {
    {1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 6},  {1, 7},  {1, 8},  {1, 9},  {1, 10}, {1, 11}, {1, 12},
    {1, 13}, {1, 14}, {1, 15}, {1, 16}, {1, 17}, {1, 18}, {1, 19}, {1, 20}, {1, 21}, {1, 22}, {1, 23},
    {1, 24}, {1, 25}, {1, 28}, {1, 29}, {1, 30}, {2, 0},  {2, 1},  {2, 2},  {2, 3},  {2, 4},  {2, 9},
    {2, 10}, {2, 11}, {2, 13}, {3, 0},  {3, 2},  {3, 3},  {3, 4},  {3, 5},
};

// Gives the value of item n on page p for case i. Some items are held to small ranges, the others
// take the general formula at the end. For i = 30 on page 1, item 5 is 1 + 30 % 5 = 1, item 6 is 1
// + 30 % 12 = 7 and item 7 is 1 + 30 % 28 = 3.
double itemValue(int i, int p, int n) {
    if (p == 1 && n == 2)
        return 13;
    if (p == 1 && n == 3)
        return 101 + i % 20;
    if (p == 1 && (n == 5 || n == 11))
        return 1 + i % 5;
    if (p == 1 && (n == 6 || n == 12))
        return 1 + i % 12;
    if (p == 1 && (n == 7 || n == 13))
        return 1 + i % 28;
    // Differs for all cases, whereas the other values repeat after a while.
    if (p == 3 && n == 0)
        return 1000 + i;
    if (p == 3 && (n == 2 || n == 4 || n == 5))
        return 95 + i % 11;
    // Odd cases get a half, so the file also has to write fractions: i = 1001, p = 2, n = 3 gives
    // 4 + 20 + 3 + 0.5 = 27.5.
    return (i % 997) + p * 10 + n + 0.5 * (i % 2);
}

// Fifty cases in a row share this first key part, padded to four digits. Together with i % 50 + 1
// it is unique: i = 120 gives S0002 and 21.
QString kanri1(int i) {
    return QStringLiteral("S%1").arg(i / 50, 4, 10, QLatin1Char('0'));
}

void makeCases() {
    Database db;
    Create_ChintaiDB(QStringLiteral("SI_S05"), 0, dbPath(), db);
    if (!DB_Open(db, dbPath()))
        std::abort();
    // The empty entry leaves some cases without a direction. The three direction columns start at
    // different places in this list, so in one case at most one of them is empty.
    const char *const dirs[] = {"東", "南", "西", "北", "南東", "北西", ""};
    const char *const lands[] = {"住宅地(共同)", "商業地（オフィス街）", "商業地(普通)", "工業地（工業）"};
    const char *const zones[] = {"市街化区域", "市街化調整区域", "非線引都市計画区域"};
    const char *const uses[] = {"居宅", "事務所", "店舗"};
    const char *const structures[] = {"ＲＣ", "鉄骨造", "木造"};
    const char *const grades[] = {"上位", "中位", "下位"};
    const char *const eras[] = {"昭和", "平成", "令和"};
    // One transaction around all the cases, so that preparing them does not cost a commit per
    // INSERT.
    db.BeginTrans();
    // One statement adds all value rows of a case. With the 41 entries of kItems it has 205
    // parameters, and its text is built once and used again for all cases.
    QString items = U("INSERT INTO 賃貸事例２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ");
    for (size_t k = 0; k < std::size(kItems); ++k)
        items += k ? QStringLiteral(", (?, ?, ?, ?, ?)") : QStringLiteral("(?, ?, ?, ?, ?)");
    for (int i = 0; i < kCases; ++i) {
        const QString k1 = kanri1(i);
        const double k2 = i % 50 + 1;
        // The values below stand in the order of the column names, so a column added to one list
        // needs its value at the same place in the other. Texts that depend on each other use the
        // same remainder: 事情の内容 is filled only where 事情の有無 is 有, which is every fourth case.
        db.Execute(
            U("INSERT INTO 賃貸事例１ (管理１, 管理２, 事例番号, 評価員, 調査和暦, 郵便番号, 所在地番, 住居表示, "
              "ビルアパート名, 土地の種別, 階層１, 階層２, 方位, 間取り, 賃貸和暦, 契約用途, 契約用途他, 契約賃貸, "
              "契約内装, 設備他, 事情の有無, 事情の内容, 建物用途, 品等, 構造, 建築和暦, 最寄り駅線, 最寄り駅, "
              "最寄り駅方位, 最寄りバス停, 最寄りバス停方位, 自然環境, 周辺利用状況, 区域区分, 用途地域, 特記事項, "
              "事例区分公開, 共益費との関係, 駐車場料金との関係, 賃料水準, 契約形態, ＯＡフロアー, オートロック, "
              "ＥＶ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {k1,
             k2,
             QStringLiteral("R%1").arg(i),
             U("鑑定") + QString::number(i % 40),
             U(eras[i % 3]),
             QStringLiteral("10000%1").arg(i % 100, 2, 10, QLatin1Char('0')),
             U("東町") + QString::number(i % 900) + U("丁目") + QString::number(i % 30) + U("番"),
             U("東町") + QString::number(i % 90) + U("－") + QString::number(i % 7),
             U("東町ビル") + QString::number(i % 200),
             U(lands[i % 4]),
             U(i % 9 ? "地上" : "地下"),
             U("地上"),
             U(dirs[i % 7]),
             QStringLiteral("%1LDK").arg(1 + i % 4),
             U(eras[(i + 1) % 3]),
             U(uses[i % 3]),
             i % 5 ? QString() : U("倉庫兼用"),
             U(i % 2 ? "各階の部分" : "一棟貸し"),
             U("スケルトン"),
             U("駐輪場"),
             U(i % 4 ? "無" : "有"),
             i % 4 ? QString() : U("親族間"),
             U("共同住宅"),
             U(grades[i % 3]),
             U(structures[i % 3]),
             U(eras[i % 3]),
             U("東西線"),
             U("東町駅"),
             U(dirs[(i + 3) % 7]),
             U("東町二丁目"),
             U(dirs[(i + 5) % 7]),
             U("日照良好"),
             U("中高層の共同住宅が建ち並ぶ住宅地域"),
             U(zones[i % 3]),
             U(i % 2 ? "商業地域" : "準工業地域"),
             U("角地。南側道路に面する。") + QString::number(i) + U("\r\n駐車場あり"),
             i % 3,
             U(i % 2 ? "含む" : "別途"),
             U("別途"),
             U(i % 3 ? "標準" : "高い"),
             U("普通借家"),
             U(i % 2 ? "有" : "無"),
             U("有"),
             U(i % 3 ? "有" : "無")});
        // Goes through kItems in the same order as the placeholders, five values per item.
        QVariantList v;
        for (const auto &[p, n] : kItems)
            v << k1 << k2 << p << n << itemValue(i, p, n);
        db.Execute(items, v);
        // The third table gets a single row per case, with page 1 and item 3 fixed in the
        // statement.
        db.Execute(U("INSERT INTO 賃貸事例３ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, 3, ?)"),
                   {k1, k2, double(100 + i % 40)});
        g_keys.push_back({i + 1, k1, k2});
    }
    db.CommitTrans();
    DB_Close(db);
}

void BM_RentalFile(benchmark::State &state) {
    PubRunHooks hooks;
    int handled = 0;
    hooks.checkAbort = [] { return false; };
    // Counts the handled cases; the check after the call wants exactly kCases.
    hooks.untick = [&](int) { ++handled; };
    hooks.status = [](const QString &) {};
    hooks.progress = [](int, int) {};
    for (auto _ : state) {
        state.PauseTiming();
        // Comes before the clock resumes, so the iterations after the first one also have to fetch
        // their rows.
        ForgetCaseRows();
        handled = 0;
        state.ResumeTiming();
        if (!JIREI_PCF(g_work, QStringLiteral("SI_S05.MDB"), g_keys, hooks) || handled != kCases)
            state.SkipWithError("the file was not written");
        // Only the first iteration reads the file back, with the clock stopped. The lines are kept
        // for the floor, which has to write the same content.
        if (g_lines.empty()) {
            state.PauseTiming();
            ClsPubFmt2027 rec;
            // The same two arguments as in the floor, so that column positions mean the same when
            // the lines are read here and written there.
            rec.InitClass(1, 3);
            rec.FileReadOpenText(g_work + QStringLiteral("/PCF.TXT"));
            // A result other than 0 ends the reading, at the end of the file or on an error. The
            // count below tells the two apart, since an early end leaves fewer than kCases lines.
            while (rec.FileReadExJIREI() == 0) {
                std::vector<QVariant> line;
                // The values are copied out of the record because it is used again for the next
                // line.
                for (const PubFmtColumn &c : rec.Columns())
                    line.push_back(c.value);
                g_lines.push_back(std::move(line));
            }
            rec.FileCloseText();
            // Guards the comparison: with lines missing, the floor would write less than the
            // program did.
            if (int(g_lines.size()) != kCases)
                state.SkipWithError("the file holds another number of lines");
            std::fprintf(stderr, "  rows in files: %d lines of %lld bytes, commits: 0\n", int(g_lines.size()),
                         QFileInfo(g_work + QStringLiteral("/PCF.TXT")).size());
            state.ResumeTiming();
        }
    }
}

// The floor: the rows of every case read with prepared statements, and the same lines written by the record class.
void BM_RawReadsAndWriter(benchmark::State &state) {
    for (auto _ : state) {
        double sum = 0;
        {
            // Opened within the measured time and closed at the end of this scope, before the
            // writing starts.
            Raw f(dbPath());
            const QString key = QStringLiteral(" WHERE ") + QString::fromUtf8(quoted(U("管理１"))) +
                                QStringLiteral(" = ?1 AND ") + QString::fromUtf8(quoted(U("管理２"))) +
                                QStringLiteral(" = ?2");
            const auto table = [](const char *name) { return QString::fromUtf8(quoted(U(name))); };
            const QString values = QString::fromUtf8(quoted(U("頁番号"))) + u',' +
                                   QString::fromUtf8(quoted(U("値番号"))) + u',' + QString::fromUtf8(quoted(U("値")));
            const QString sqlHeader = QStringLiteral("SELECT * FROM ") + table("賃貸事例１") + key;
            const QString sql2 =
                QStringLiteral("SELECT ") + values + QStringLiteral(" FROM ") + table("賃貸事例２") + key;
            const QString sql3 =
                QStringLiteral("SELECT ") + values + QStringLiteral(" FROM ") + table("賃貸事例３") + key;
            // Three queries per case, so 10,000 cases make 30,000. The loop runs case by case, not
            // table by table.
            for (const PubCaseKey &k : g_keys) {
                for (const QString *sql : {&sqlHeader, &sql2, &sql3}) {
                    sqlite3_stmt *st = f.st(*sql);
                    bindAll(st, {k.kanri1, k.kanri2});
                    sum += readAll(st);
                }
            }
        }
        ClsPubFmt2027 rec;
        rec.InitClass(1, 3);
        // A name of its own, so the file the program wrote as PCF.TXT stays as it is.
        rec.FileWriteOpenText(g_work + QStringLiteral("/PCF.floor"), true);
        for (const std::vector<QVariant> &line : g_lines) {
            // Columns are addressed by position from 1, while the stored line counts from 0. All
            // columns are set for each line, so nothing of the preceding one remains in the
            // record.
            for (int c = 1; c <= int(line.size()); ++c)
                rec.SetCOLDATA(QString::number(c), line[size_t(c - 1)]);
            if (rec.FileWrite_JireiH23(true) != 0)
                state.SkipWithError("the floor's file was not written");
        }
        rec.FileCloseText();
        // The sum has no other use; without this the compiler could drop its computation.
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

// Has to stay ahead of the floor, which takes its lines from g_lines.
BENCHMARK(BM_RentalFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawReadsAndWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    QTemporaryDir home;
    // The temporary home is declared first and so is removed last, after the application object
    // and the data folder.
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler({});
    QTemporaryDir root;
    folders().gszDataPath = root.filePath(QStringLiteral("data"));
    folders().gszCaseMasterPath = root.filePath(QStringLiteral("MST"));
    folders().gszUnifiedCodePath = root.filePath(QStringLiteral("CODE_U"));
    // Lies below the data folder set above and must exist before makeCases creates the database in
    // it.
    g_work = root.filePath(QStringLiteral("data/0001"));
    QDir().mkpath(g_work);
    QDir().mkpath(folders().gszCaseMasterPath);
    QDir().mkpath(folders().gszUnifiedCodePath);
    // Needs the paths and the folders made just before.
    makePublicCodeMasters();
    std::fprintf(stderr, "making %d rental cases...\n", kCases);
    // Fills the database and closes it again, so it is complete before the keeping of open
    // databases begins.
    makeCases();
    // The work file is open: its case databases stay open between uses.
    KeepDatabasesOpenIn(g_work);
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The times are found by these names, which have to match the registered functions.
    PrintRatio("rental case file / C API reads + record class writing the same lines (" + std::to_string(kCases) +
                   " cases)",
               g_real, g_cpu, "BM_RentalFile", "BM_RawReadsAndWriter", "<= 3");
    // Ends the keeping before root, which contains the database, is deleted on return.
    KeepDatabasesOpenIn(QString());
    return 0;
}
