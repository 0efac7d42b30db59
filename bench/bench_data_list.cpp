// The case data list of 200,000 transaction cases: (a) the call-up of every case (KanriBangou_Kensaku with no
// number) into the list laid out for the kind, and (b) an extraction search with three conditions (the
// prefecture anchor, a land-type condition and a price range) into the same list; each beside one SQL query on
// the SQLite C API returning the same cases with their header fields and items, written as text into a grid of
// the same layout. (c) The batch time adjustment of 10,000 ticked cases through the card, beside reading each
// case's rows and writing the rows the adjustment changes on the C API, one transaction per case.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/CoreServices.h"
#include "cases/convert/ConvertDialogs.h"
#include "cases/datalist/BatchCommands.h"
#include "cases/datalist/ListSheets.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

// DOZA_BENCH_CASES gives another count (for profiling); DOZA_BENCH_NORANGE leaves the price range out, to see
// the share of the per-case value tests.
const int kCases =
    qEnvironmentVariableIsSet("DOZA_BENCH_CASES") ? qEnvironmentVariableIntValue("DOZA_BENCH_CASES") : 200000;
std::map<std::string, double> g_perOp, g_cpu;

// The value items of 取引宅地２ each case holds, and those of 取引宅地３.
constexpr std::pair<int, int> kItems[] = {
    {1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 6},  {1, 7},  {1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 17},
    {1, 24}, {1, 25}, {1, 26}, {1, 37}, {1, 38}, {1, 39}, {2, 0}, {2, 2}, {2, 3},  {2, 4},  {3, 3},  {3, 4},  {3, 20},
    {3, 21}, {4, 0},  {4, 1},  {4, 2},  {4, 3},  {4, 4},  {4, 5}, {4, 6}, {4, 7},  {4, 17}, {4, 21}, {4, 22},
};
constexpr std::pair<int, int> kCodes[] = {{1, 3}, {1, 5}, {1, 11}, {1, 24}};

// The header fields every case fills, with the SQL expression of case i.
constexpr std::pair<const char *, const char *> kHeader[] = {
    {"事例番号", "'J' || i"},
    {"評価員", "'鑑定' || (i % 40)"},
    {"所在地番", "'東町' || ((i * 7919) % 1000) || '丁目'"},
    {"地番", "(i % 90) || '-' || (i % 7)"},
    {"所在地番カナ", "'ﾋｶﾞｼﾏﾁ'"},
    {"土地の種別", "CASE i % 10 WHEN 8 THEN '宅地見込地' WHEN 9 THEN '農地' ELSE '宅地' END"},
    {"類型", "'更地'"},
    {"現況地目", "'宅地'"},
    {"区域区分", "'市街化区域'"},
    {"主たる用途地域", "'1住居'"},
    {"規模区分", "1 + i % 2"},
    {"最寄り駅", "'東駅'"},
    {"最寄りバス停", "'東町'"},
    {"属性売主", "'法人'"},
    {"属性買主", "'個人'"},
    {"所有者前", "'売主' || i"},
    {"所有者後", "'買主' || i"},
    {"事例区分公開", "0"},
    {"調査和暦", "'令和'"},
    {"契約日和暦", "'令和'"},
    {"取引和暦", "'令和'"},
};

// The value of item (p, v) of case i, as SQL.
const char *kItemValue = "CASE WHEN p = 1 AND v = 2 THEN (CASE WHEN i % 10 = 0 THEN 14 ELSE 13 END) "
                         "WHEN p = 1 AND v = 3 THEN 100 + i % 30 "
                         "WHEN p = 1 AND v = 12 THEN 10000 + (i * 7919) % 190000 "
                         "WHEN p = 1 AND v IN (5, 38) THEN 1 + i % 5 "
                         "WHEN p = 1 AND v IN (6, 37) THEN 1 + i % 12 "
                         "WHEN p = 1 AND v IN (7, 39) THEN 1 + i % 28 "
                         "ELSE (i % 997) + p * 10 + v END";

QByteArray q(const char *name) {
    return quoted(QString::fromUtf8(name));
}

QByteArray itemsValues(const std::pair<int, int> *items, size_t n) {
    QByteArray out;
    for (size_t k = 0; k < n; ++k)
        out +=
            (k ? ", (" : "(") + QByteArray::number(items[k].first) + ", " + QByteArray::number(items[k].second) + ")";
    return out;
}

void exec(sqlite3 *db, const QByteArray &sql) {
    char *err = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", err, sql.constData());
        std::abort();
    }
}

// The cases written in three statements on the C API (a card save per case would take hours here).
void makeCases(const QString &path) {
    {
        Database db;
        Create_TorihikiDB(QStringLiteral("SI_T01"), path, db);
    }
    RawFile f(path);
    sqlite3 *db = f.handle();
    const QByteArray n = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                         QByteArray::number(kCases - 1) + ") ";
    const QByteArray key = "printf('T%05d', i / 50), i % 50 + 1";
    const QByteArray keyCols = q("管理１") + ", " + q("管理２");
    QByteArray cols = keyCols, exprs = key;
    for (const auto &[field, expr] : kHeader) {
        cols += ", " + q(field);
        exprs += QByteArray(", ") + expr;
    }
    exec(db, "BEGIN");
    exec(db, "INSERT INTO " + q("取引宅地１") + " (" + cols + ") " + n + "SELECT " + exprs + " FROM n");
    const QByteArray valueCols = keyCols + ", " + q("頁番号") + ", " + q("値番号") + ", " + q("値");
    exec(db, "INSERT INTO " + q("取引宅地２") + " (" + valueCols + ") " + n + ", items(p, v) AS (VALUES " +
                 itemsValues(kItems, std::size(kItems)) + ") SELECT " + key + ", p, v, " + kItemValue +
                 " FROM n, items ORDER BY 1, 2, 3, 4");
    exec(db, "INSERT INTO " + q("取引宅地３") + " (" + valueCols + ") " + n + ", items(p, v) AS (VALUES " +
                 itemsValues(kCodes, std::size(kCodes)) + ") SELECT " + key +
                 ", p, v, CASE v WHEN 5 THEN 2018 WHEN 24 THEN 2018 WHEN 11 THEN 41 ELSE i % 50 END FROM n, items "
                 "ORDER BY 1, 2, 3, 4");
    exec(db, "COMMIT");
}

// The list's conditions: prefecture 13, 土地の種別 宅地, 取引価格 from 50,000.
void conditions(GridModel &cond) {
    cond.SetMaxCols(6);
    cond.SetMaxRows(53);
    cond.SetText(2, 1, QStringLiteral("13"));
    cond.SetText(2, 9, QStringLiteral("宅地"));
    if (!qEnvironmentVariableIsSet("DOZA_BENCH_NORANGE"))
        cond.SetText(2, 18, QStringLiteral("50000"));
}

int g_callUpRows = 0, g_searchRows = 0;

// The list laid out for the kind (at least its key columns).
void layOut(GridModel &list) {
    datalist::ZpfSetupSpd_T01(list);
    if (list.MaxCols() < 3)
        list.SetMaxCols(67);
}

void BM_CallUpAll(benchmark::State &state) {
    for (auto _ : state) {
        GridModel list;
        layOut(list);
        datalist::KanriBangou_Kensaku(dataList(), QString(), list, false, 0);
        g_callUpRows = list.MaxRows();
        benchmark::DoNotOptimize(list.MaxRows());
    }
}

void BM_ExtractionSearch(benchmark::State &state) {
    GridModel cond;
    conditions(cond);
    for (auto _ : state) {
        GridModel list;
        layOut(list);
        datalist::Jirei_Kensaku_T01(dataList(), cond, list);
        g_searchRows = list.MaxRows();
        benchmark::DoNotOptimize(list.MaxRows());
    }
}

// The floor: the header rows (with the land-type condition) and the value rows of both value tables, each
// read by one query in key order and merged; the item conditions tested on the merged case; every value
// written as text into the grid's columns from 2 on.
struct RawStatement {
    sqlite3_stmt *st = nullptr;
    bool row = false;
    RawStatement(sqlite3 *db, const QString &sql) {
        const QByteArray text = TranslateJetSql(sql).sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            std::abort();
        }
        step();
    }
    ~RawStatement() { sqlite3_finalize(st); }
    void step() { row = sqlite3_step(st) == SQLITE_ROW; }
    QString key1() const { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))); }
    bool at(const QString &k1, double k2) const { return row && sqlite3_column_double(st, 1) == k2 && key1() == k1; }
};

void rawIntoGrid(benchmark::State &state, bool extraction, int expected) {
    QString fields = QStringLiteral("管理１, 管理２");
    for (const auto &[field, expr] : kHeader)
        fields += QStringLiteral(", ") + QString::fromUtf8(field);
    const QString headerSql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM 取引宅地１") +
                              (extraction ? QStringLiteral(" WHERE 土地の種別 Like '宅地'") : QString()) +
                              QStringLiteral(" ORDER BY 管理１, 管理２");
    const auto valuesSql = [](const char *table) {
        return QStringLiteral("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM ") + QString::fromUtf8(table) +
               QStringLiteral(" ORDER BY 管理１, 管理２, 頁番号, 値番号");
    };
    const int fieldCount = int(std::size(kHeader)) + 2;
    for (auto _ : state) {
        GridModel grid;
        layOut(grid);
        const int cols = grid.MaxCols();
        std::vector<std::vector<QString>> found;
        {
            RawFile db(dataList().file);
            RawStatement h(db.handle(), headerSql), v(db.handle(), valuesSql("取引宅地２")),
                t(db.handle(), valuesSql("取引宅地３"));
            QHash<int, double> items;
            for (; h.row; h.step()) {
                const QString k1 = h.key1();
                const double k2 = sqlite3_column_double(h.st, 1);
                items.clear();
                while (v.row && !v.at(k1, k2))
                    v.step();
                for (; v.at(k1, k2); v.step())
                    items.insert(sqlite3_column_int(v.st, 2) * 1000 + sqlite3_column_int(v.st, 3),
                                 sqlite3_column_double(v.st, 4));
                while (t.row && !t.at(k1, k2))
                    t.step();
                for (; t.at(k1, k2); t.step())
                    items.insert(-(sqlite3_column_int(t.st, 2) * 1000 + sqlite3_column_int(t.st, 3)),
                                 sqlite3_column_double(t.st, 4));
                if (extraction && (items.value(1002) != 13 || items.value(1012) < 50000))
                    continue;
                auto &r = found.emplace_back();
                r.reserve(size_t(cols - 1));
                for (int c = 0; c < fieldCount; ++c)
                    r.push_back(columnValue(h.st, c).toString());
                for (const auto &[p, n] : kItems)
                    r.push_back(QString::number(items.value(p * 1000 + n)));
                for (const auto &[p, n] : kCodes)
                    r.push_back(QString::number(items.value(-(p * 1000 + n))));
                r.resize(size_t(cols - 1));
            }
        }
        grid.SetMaxRows(int(found.size()));
        for (int row = 1; row <= int(found.size()); ++row) {
            const auto &r = found[size_t(row - 1)];
            for (int c = 0; c < int(r.size()); ++c)
                if (!r[size_t(c)].isEmpty())
                    grid.SetText(c + 2, row, r[size_t(c)]);
        }
        if (expected != 0 && int(found.size()) != expected)
            state.SkipWithError("the raw query found other cases");
        benchmark::DoNotOptimize(grid.MaxRows());
    }
}

void BM_RawCallUpIntoGrid(benchmark::State &state) {
    rawIntoGrid(state, false, g_callUpRows);
}
void BM_RawExtractionIntoGrid(benchmark::State &state) {
    rawIntoGrid(state, true, g_searchRows);
}

// --- (c) the batch time adjustment ---
const int kBatch =
    qEnvironmentVariableIsSet("DOZA_BENCH_BATCH") ? qEnvironmentVariableIntValue("DOZA_BENCH_BATCH") : 10000;
int g_round = 0; // each run corrects with another monthly rate, so every case really changes

double roundRate() {
    return (g_round % 2) ? 0.3 : 0.2;
}

class BenchCaller : public DataListCaller {
public:
    QString callerForm() const override { return QStringLiteral("SI_T01"); }
    ListRowKey shownKey() const override { return {}; }
    void showCase(const ListRowKey &) override {}
    void reloadShown() override {}
    bool saveShown() override { return true; }
    void clearShown() override {}
};

void tickFirstRows(GridModel &list) {
    for (int row = 1; row <= list.MaxRows(); ++row)
        list.SetText(1, row, row <= kBatch ? QStringLiteral("1") : QString());
}

void BM_BatchTimeAdjust(benchmark::State &state) {
    DataListState &s = dataList();
    layOut(s.list());
    datalist::KanriBangou_Kensaku(s, QString(), s.list(), false, 0);
    BenchCaller caller;
    s.caller = &caller;
    const ListCommand *command = FindListCommand(QStringLiteral("ID_時点修正率一括変換"));
    convertDialogs().timeRate = [](const QString &, const QString &) {
        TimeRateChoice c{QStringLiteral("令和"), 2018, 8, 1, roundRate()};
        c.keepRates = false;
        return std::optional<TimeRateChoice>(c);
    };
    // The bench's cases were written straight into the file, without the calculator sheet a card save leaves
    // beside each; a first untimed pass writes them, so that the timed passes find the file as cards keyed by
    // hand leave it.
    tickFirstRows(s.list());
    (*command)(s);
    for (auto _ : state) {
        state.PauseTiming();
        ++g_round;
        tickFirstRows(s.list());
        state.ResumeTiming();
        (*command)(s);
    }
    s.caller = nullptr;
    // Every ticked case carries the round's monthly rate on both pages: a run that skipped cases would flatter
    // the program.
    const int ticked = std::min(kBatch, s.list().MaxRows());
    RawFile f(s.file);
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = TranslateJetSql(QStringLiteral("SELECT count(*) FROM 取引宅地２ WHERE 頁番号 IN (4, 5) AND "
                                                          "値番号 = 3 AND abs(値 - ?) < 1e-6"))
                               .sql.toUtf8();
    sqlite3_prepare_v2(f.handle(), sql.constData(), -1, &st, nullptr);
    sqlite3_bind_double(st, 1, roundRate());
    const int rated = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    if (rated != 2 * ticked) {
        std::fprintf(stderr, "%d rate rows of %d ticked cases carry the new rate\n", rated, ticked);
        state.SkipWithError("the batch left ticked cases unchanged");
    }
}

// The floor: per case, its header, correction, value and code rows (the card shows all four) and its calculator
// sheet's rows read by key, then the rows the adjustment changes (price year, the two pages' monthly and
// time-correction rates, the price year's era code) written, in one transaction per case.
void BM_RawBatchTimeAdjust(benchmark::State &state) {
    std::vector<std::pair<QByteArray, double>> keys;
    for (int row = 1; row <= std::min(kBatch, dataList().list().MaxRows()); ++row)
        keys.push_back({dataList().list().GetText(2, row).toUtf8(), dataList().list().GetText(3, row).toDouble()});
    for (auto _ : state) {
        ++g_round;
        const double rate = roundRate();
        RawFile f(dataList().file);
        sqlite3 *db = f.handle();
        const auto prepare = [&](const QString &sql) {
            sqlite3_stmt *st = nullptr;
            const QByteArray text = TranslateJetSql(sql).sql.toUtf8();
            if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK)
                std::abort();
            return st;
        };
        sqlite3_stmt *header = prepare(QStringLiteral("SELECT * FROM 取引宅地１ WHERE 管理１ = ? AND 管理２ = ?"));
        sqlite3_stmt *correction =
            prepare(QStringLiteral("SELECT * FROM 取引宅地補正 WHERE 管理１ = ? AND 管理２ = ?"));
        sqlite3_stmt *values = prepare(
            QStringLiteral("SELECT 頁番号, 値番号, 値 FROM 取引宅地２ WHERE 管理１ = ? AND 管理２ = ?"));
        sqlite3_stmt *codes = prepare(
            QStringLiteral("SELECT 頁番号, 値番号, 値 FROM 取引宅地３ WHERE 管理１ = ? AND 管理２ = ?"));
        sqlite3_stmt *write = prepare(QStringLiteral(
            "UPDATE 取引宅地２ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"));
        sqlite3_stmt *writeCode = prepare(QStringLiteral(
            "UPDATE 取引宅地３ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = ? AND 値番号 = ?"));
        RawFile sheets(JireiDB_Path(QStringLiteral("DENTAKU.MDB")));
        std::vector<sqlite3_stmt *> sheetRows;
        for (const char *table : {"文字テーブル", "数値テーブル", "SS文字テーブル", "SS数値テーブル"}) {
            sqlite3_stmt *st = nullptr;
            const QByteArray sql = QByteArray("SELECT * FROM ") + table +
                                   " WHERE 項目 = '配分法計算表' AND 番号1 = ? AND 番号2 = ? AND 番号3 = 0";
            if (sqlite3_prepare_v2(sheets.handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
                std::abort();
            sheetRows.push_back(st);
        }
        const auto bindKey = [](sqlite3_stmt *st, int at, const std::pair<QByteArray, double> &k) {
            sqlite3_bind_text(st, at, k.first.constData(), int(k.first.size()), SQLITE_STATIC);
            sqlite3_bind_double(st, at + 1, k.second);
        };
        for (const auto &k : keys) {
            exec(db, "BEGIN");
            QHash<int, double> items;
            for (sqlite3_stmt *st : {header, correction, values, codes}) {
                bindKey(st, 1, k);
                while (sqlite3_step(st) == SQLITE_ROW)
                    if (st == values || st == codes)
                        items.insert(sqlite3_column_int(st, 0) * 1000 + sqlite3_column_int(st, 1),
                                     sqlite3_column_double(st, 2));
                sqlite3_reset(st);
            }
            for (sqlite3_stmt *st : sheetRows) {
                bindKey(st, 1, k);
                while (sqlite3_step(st) == SQLITE_ROW)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, 7));
                sqlite3_reset(st);
            }
            const double months = 12 * (2026 - 2018 - items.value(1038)) + 1 - items.value(1037);
            const double timeRate = std::round((100 + rate * months) * 10) / 10;
            const std::pair<std::pair<int, int>, double> changed[] = {
                {{1, 1}, 8}, {{4, 3}, rate}, {{4, 4}, timeRate}, {{5, 3}, rate}, {{5, 4}, timeRate}};
            for (const auto &[item, value] : changed) {
                sqlite3_bind_double(write, 1, value);
                bindKey(write, 2, k);
                sqlite3_bind_int(write, 4, item.first);
                sqlite3_bind_int(write, 5, item.second);
                sqlite3_step(write);
                sqlite3_reset(write);
            }
            sqlite3_bind_double(writeCode, 1, 2018);
            bindKey(writeCode, 2, k);
            sqlite3_bind_int(writeCode, 4, 1);
            sqlite3_bind_int(writeCode, 5, 1);
            sqlite3_step(writeCode);
            sqlite3_reset(writeCode);
            exec(db, "COMMIT");
        }
        for (sqlite3_stmt *st : {header, correction, values, codes, write, writeCode})
            sqlite3_finalize(st);
        for (sqlite3_stmt *st : sheetRows)
            sqlite3_finalize(st);
    }
}

} // namespace

BENCHMARK(BM_CallUpAll)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawCallUpIntoGrid)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExtractionSearch)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawExtractionIntoGrid)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BatchTimeAdjust)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawBatchTimeAdjust)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // DOZA_BENCH_KEEP=1 leaves the folder with its case file behind for a closer look.
    if (qEnvironmentVariableIntValue("DOZA_BENCH_KEEP") == 1) {
        dir.setAutoRemove(false);
        std::printf("folder: %s\n", qPrintable(dir.path()));
    }
    SetAppPath(dir.path());
    folders().gszDataPath = dir.path() + QStringLiteral("/DATA");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(LotWorkFolder());
    titleInfo().gdShikuNo = 7;
    const QString t01 = JireiDB_Path(QStringLiteral("T01.MDB"));
    std::fprintf(stderr, "making %d cases...\n", kCases);
    makeCases(t01);
    DataListState &list = dataList();
    list.pu_ReDisp_Ini(t01, QStringLiteral("取引宅地"));
    list.header = QStringLiteral("取引宅地１");
    list.values = QStringLiteral("取引宅地２");
    list.codes = QStringLiteral("取引宅地３");

    RegisterBatchCommands();

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("data list call-up of all " + std::to_string(g_callUpRows) +
                          " cases / raw C API query into the grid",
                      g_perOp, g_cpu, "BM_CallUpAll", "BM_RawCallUpIntoGrid", "<= 2");
    bench::PrintRatio("data list extraction of " + std::to_string(g_searchRows) + " of " + std::to_string(kCases) +
                          " cases / raw C API query into the grid",
                      g_perOp, g_cpu, "BM_ExtractionSearch", "BM_RawExtractionIntoGrid", "<= 2");
    bench::PrintRatio("batch time adjustment of " + std::to_string(kBatch) +
                          " cases through the card / raw C API reads and writes of the same rows",
                      g_perOp, g_cpu, "BM_BatchTimeAdjust", "BM_RawBatchTimeAdjust", "<= 2");
    benchmark::Shutdown();
    return 0;
}
