// The public-evaluation attribute archive of 10,000 transaction cases (cases saved through the card, their header
// texts naming entries of the code lists, long notes), every case ticked: the text written and packed into the
// password archive. Beside it the same rows read on the SQLite C API with prepared statements plus writing the
// same bytes (the text and the archive the program made).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchPublicMasters.h"
#include "BenchRawSql.h"
#include "BenchReplay.h"
#include "BenchTransactionCases.h"
#include <cstdio>

#include "app/CoreServices.h"
#include "cases/CaseRows.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/write/AttributeFile.h"
#include "settings/unifiedcodes/UniCodeLists.h"
#include "storage/CodeTableCache.h"
#include "storage/MasterDbs.h"

using namespace doza;
using namespace doza::bench;

namespace {

// A variable that is set but does not parse as an integer gives 0 cases, not the default of 10000.
const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 10000;
constexpr int kTemplates = 40;

// Wall and processor times, filled by the Collect reporter in main and read back there by
// benchmark name.
std::map<std::string, double> g_real, g_cpu;
QString g_casePath, g_sheetPath, g_work;
std::vector<PubCaseKey> g_keys;
// Left over from the last iteration of BM_AttributeFile, so that benchmark has to run before the
// floor, which writes these same bytes.
QByteArray g_text, g_archive; // what the program wrote

// A file that cannot be opened reads as empty bytes, which BM_AttributeFile reports as a failed
// run.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Header texts as appraisers fill them: names of the code lists (some the lists lack), notes over several lines.
void fillHeaderTexts() {
    Database db;
    if (!DB_Open(db, g_casePath))
        std::abort();
    // No WHERE clause, so one statement fills all rows. The CASE terms spread the texts by 管理２: a
    // case with 管理２ = 5 gets '東' (5 % 4 = 1), '不整形' (5 % 3 = 2) and 'ＲＣ' (5 % 2 = 1).
    db.Execute(U("UPDATE 取引宅地１ SET 郵便番号 = '1000005', 地域の特性 = '中低層の住宅が建ち並ぶ住宅地域', "
                 "高低差 = '等高', 傾斜度 = '無', 傾斜向 = CASE 管理２ % 4 WHEN 0 THEN '南' WHEN 1 THEN '東' ELSE '北西' END, "
                 "形状 = CASE 管理２ % 3 WHEN 0 THEN '長方形' ELSE '不整形' END, セットバック = '無', 接面状況 = '中間画地', "
                 "街路方位 = '南', 歩道の状態 = '無', 舗装の状態 = 'アスファルト', 街路種類 = '市町村道', 接面方位１ = '東', "
                 "接面舗装１ = '舗装', 接面種類１ = '私道', 建築和暦 = '平成', 構造 = CASE 管理２ % 2 WHEN 0 THEN '木造' ELSE 'ＲＣ' END, "
                 "標準画地高低差 = '等高', 標準画地形状 = '長方形', 標準画地方位 = '南', 標準画地接面状況 = '中間画地', "
                 "配分法の適用区分 = '有', 事情の有無 = '無', 契約当事者 = '売主', 自己取扱 = '無', 固定資産和暦 = '令和', "
                 "固定路線価和暦 = '令和', 路線価和暦１ = '令和', 街路駅前区分 = '駅前以外', 系統連続性 = '普通', "
                 "最寄り駅線 = '東西線', 最寄り駅方位 = '北', 最寄り駅近接区分 = '近接', 最寄りバス停 = '東町二丁目', "
                 "最寄りバス停方位 = '西', 日照通風等 = '普通', 地質地盤地勢等 = '普通', 隣接不動産 = '北 住宅' || char(13, 10) || '南 道路', "
                 "水道 = '有', ガス = '引込可', 下水道 = '有', 危険嫌悪施設有無 = '無', 区域区分 = '市街化区域', "
                 "主たる用途地域 = '１住居', 防火地域 = '準防火', 地域地区１ = '高度地区', 地域地区高度１ = '最高限', "
                 "その他特記事項 = '角地。南側道路に面する。' || 管理２ || char(13, 10) || '建付地価格＝' || (管理２ * 1000) || "
                 "'円。周辺は戸建住宅が中心であり、最寄り駅から徒歩圏内にある利便性の高い住宅地域である。', "
                 "備考 = '備考' || 管理２, 閲覧和暦 = '令和'"));
    DB_Close(db);
}

void BM_AttributeFile(benchmark::State &state) {
    PubRunHooks hooks;
    int handled = 0;
    hooks.checkAbort = [] { return false; };
    // Counts the cases the run reports as handled. An iteration passes only when the count reaches
    // kCases, so a run that skips cases does not pass as a fast one.
    hooks.untick = [&](int) { ++handled; };
    hooks.status = [](const QString &) {};
    hooks.progress = [](int, int) {};
    AttributeFileRun run;
    run.workFolder = g_work;
    run.keys = g_keys;
    for (auto _ : state) {
        state.PauseTiming();
        // Done while the clock stands, so that rows remembered from the preceding iteration do not
        // shorten this one.
        ForgetCaseRows();
        handled = 0;
        // The name of the text is formed from this moment. The same value must be used to read the
        // file back and to remove it below.
        run.started = QDateTime::currentDateTime();
        state.ResumeTiming();
        // As the wizard runs it: the code lists made for the run, their databases read once.
        {
            CodeTableCacheScope codeTables;
            const ClsUniCode2011 uni;
            const ClsPubCode2013 pub;
            if (JIREI_PTF(run, {uni, pub}, hooks) != AttributeFileResult::Written || handled != kCases)
                state.SkipWithError("the archive was not written");
        }
        state.PauseTiming();
        g_text = readFile(g_work + AttributeTextName(run.started));
        g_archive = readFile(g_work + U(kAttributeArchiveName));
        // The lines are counted by their CR LF pairs. The notes from fillHeaderTexts contain such
        // pairs themselves, so the check also fails if one of them reaches the text unchanged and
        // splits a line.
        if (g_text.count("\r\n") != kCases || g_archive.isEmpty())
            state.SkipWithError("the text holds another number of lines");
        QFile::remove(g_work + AttributeTextName(run.started));
        state.ResumeTiming();
    }
    std::fprintf(stderr, "  text %lld bytes, archive %lld bytes\n", qint64(g_text.size()), qint64(g_archive.size()));
}

// Comparing the byte count catches a short write as well as an error. The file is closed when f
// goes out of scope, so the closing falls within the measured time.
void writeFile(benchmark::State &state, const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        state.SkipWithError("write failed");
}

// The floor: the rows of every case read with prepared statements, and the bytes of the text and the archive
// written.
void BM_RawReadsAndWrites(benchmark::State &state) {
    // Happens when a filter picks this benchmark alone or when the program's run failed: there are
    // no bytes to write, and a floor of reads only would make the ratio meaningless.
    if (g_text.isEmpty() || g_archive.isEmpty()) {
        state.SkipWithError("the program left no files");
        return;
    }
    const auto table = [](const char *name) { return QString::fromUtf8(quoted(U(name))); };
    // Both key parts are numbered parameters, bound in the order 管理１, 管理２ by bindAll below.
    const QString key = QStringLiteral(" WHERE ") + table("管理１") + QStringLiteral(" = ?1 AND ") + table("管理２") +
                        QStringLiteral(" = ?2");
    const QString values = table("頁番号") + u',' + table("値番号") + u',' + table("値");
    // Four statements per case, so 10,000 cases make 40,000 queries. The first two tables are read
    // with all their columns, the last two only with page number, value number and value.
    const QString sql[] = {
        QStringLiteral("SELECT * FROM ") + table("取引宅地１") + key,
        QStringLiteral("SELECT * FROM ") + table("取引宅地補正") + key,
        QStringLiteral("SELECT ") + values + QStringLiteral(" FROM ") + table("取引宅地２") + key,
        QStringLiteral("SELECT ") + values + QStringLiteral(" FROM ") + table("取引宅地３") + key,
    };
    for (auto _ : state) {
        double sum = 0;
        {
            // Opened anew in each iteration, so the cost of opening counts as part of the floor.
            // The inner scope closes the database before the two files are written.
            Raw f(g_casePath);
            for (const PubCaseKey &k : g_keys)
                for (const QString &s : sql) {
                    sqlite3_stmt *st = f.st(s);
                    bindAll(st, {k.kanri1, k.kanri2});
                    sum += readAll(st);
                }
        }
        writeFile(state, g_work + QStringLiteral("floor.txt"), g_text);
        writeFile(state, g_work + QStringLiteral("floor.ptf"), g_archive);
        // Keeps the sum in use, so that the compiler cannot drop the work that leads to it.
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

// Benchmarks run in the order of registration, and the floor needs what this one leaves in g_text
// and g_archive.
BENCHMARK(BM_AttributeFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawReadsAndWrites)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    doza::InstallCoreServices();
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    QTemporaryDir root;
    std::fprintf(stderr, "making %d transaction cases...\n", kCases);
    // Sets g_casePath, which fillHeaderTexts and the raw reads open, so it has to come before
    // both.
    makeCaseWorkFolder(root.path(), kCases, kTemplates, g_casePath, g_sheetPath);
    // File names are appended to this path with nothing between them, so it has to end in a
    // separator.
    g_work = WorkFolderPath();
    folders().gszCaseMasterPath = root.filePath(QStringLiteral("MST"));
    folders().gszUnifiedCodePath = root.filePath(QStringLiteral("CODE_U"));
    gszUniCodePath() = folders().gszUnifiedCodePath;
    gszPubCodePath() = folders().gszCaseMasterPath;
    QDir().mkpath(folders().gszCaseMasterPath);
    QDir().mkpath(folders().gszUnifiedCodePath);
    makePublicCodeMasters();
    fillHeaderTexts();
    // The row number counts from 1 while keyOf takes the index from 0. The keys have to be those
    // the cases were made with, or the queries find no rows.
    for (int i = 0; i < kCases; ++i)
        g_keys.push_back({i + 1, keyOf(i).kanri1, keyOf(i).kanri2});
    // The work file is open: its case databases stay open between uses.
    KeepDatabasesOpenIn(g_work);
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("public attribute archive / C API reads + writing the same bytes (" + std::to_string(kCases) +
                   " cases)",
               g_real, g_cpu, "BM_AttributeFile", "BM_RawReadsAndWrites", "<= 3");
    // The empty name ends the keeping while the temporary folders still exist; they are removed
    // when main returns.
    KeepDatabasesOpenIn(QString());
    return 0;
}
