// "HYOUTAKU_20.TXT" of the filled work file of 3,000 lots (BenchWorkFile.h), every lot marked, through its writer
// and fillers, beside the SQLite C API reading every row the file's fillers read (register, price summary, sales
// comparison with its factor-grid cells, adopted transaction cases, income with the direct or indirect case,
// cost, the city master of the cases' municipalities), each file opened once and read in one transaction, and
// writing the same bytes.
// The settings ask for the cases' details, the indirect case and the other-condition row, so that every reader
// of the fillers runs. Goal: within 3×.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchPublicMasters.h"
#include "BenchReplay.h"
#include "BenchWorkFile.h"
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "app/CoreServices.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocWriter.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using namespace doza::bench;

namespace {

std::map<std::string, double> g_real, g_cpu;
std::vector<AssocGridRow> g_rows;
QByteArray g_written; // the bytes the program's last run wrote

QString outPath() {
    return work("HYOUTAKU_20.TXT");
}

// Every lot of the work file, marked, with the register cells the written lots need.
void makeRows() {
    for (int i = 0; i < kLots; ++i) {
        const LotKey key = lotKey(i);
        AssocGridRow r;
        r.marked = true;
        r.lotNo = key.lotNo;
        r.lotNo1 = key.lotNo1;
        r.lotNo2 = key.lotNo2;
        r.cityCode = kShikuNo;
        r.appraiserNo = 1 + i % 40;
        r.appraiserName = bench::U("鑑定") + QString::number(i % 40);
        r.taxUse = bench::U("住宅");
        g_rows.push_back(std::move(r));
    }
}

AssocRunOptions options() {
    AssocRunOptions o;
    o.workFolder = LotWorkFolder();
    o.shikuNo = kShikuNo;
    o.shiku = kShiku;
    return o;
}

// ---- what the filled work file lacks for this file's fillers

// Runs the SQL (names spelt as N spells them); a failure stops the benchmark.
void run(Raw &f, const QString &sql) {
    char *error = nullptr;
    if (sqlite3_exec(f.db(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", error ? error : "?", qPrintable(sql));
        std::abort();
    }
}

// An SQL expression with its field names written "{name}", spelt as the engine stores them.
QString expr(const char *text) {
    QString e = bench::U(text);
    for (qsizetype open = e.indexOf(u'{'); open >= 0; open = e.indexOf(u'{', open)) {
        const qsizetype close = e.indexOf(u'}', open);
        const QString name = QString::fromUtf8(quoted(e.mid(open + 1, close - open - 1)));
        e.replace(open, close - open + 1, name);
        open += name.size();
    }
    return e;
}

// "a = b, c = d" of names and SQL expressions.
QString sets(std::initializer_list<std::pair<const char *, const char *>> fields) {
    QStringList parts;
    for (const auto &[name, value] : fields)
        parts << N(name) + QStringLiteral(" = ") + expr(value);
    return parts.join(QStringLiteral(", "));
}

// Sets the fields of every row of the table.
QString update(const char *table, std::initializer_list<std::pair<const char *, const char *>> fields) {
    return QStringLiteral("UPDATE ") + N(table) + QStringLiteral(" SET ") + sets(fields);
}

// The cases' municipalities: prefecture 13 and one of the master's cities 101 to 130.
QString cityValues(const char *table) {
    const QString t = N(table), no = N("値番号"), page = N("頁番号");
    return QStringLiteral("UPDATE %1 SET %2 = 13 WHERE %3 = 1 AND %4 = 2; "
                          "UPDATE %1 SET %2 = 101 + CAST(%5 AS INTEGER) % 30 WHERE %3 = 1 AND %4 = 3")
        .arg(t, N("値"), page, no, N("管理２"));
}

// The case headers' texts, the cases' municipalities, the income and cost figures the file writes, and the
// factor-grid cells of the sales comparison's three cases (rows of each group total) for every lot.
void fillAssocValues() {
    {
        Raw f(work("SI_T01.MDB"));
        run(f, update("取引宅地１", {{"事例番号", "{管理１} || '-' || CAST({管理２} AS INTEGER)"},
                                     {"類型", "'更地'"},
                                     {"事情の有無", "CASE CAST({管理２} AS INTEGER) % 5 WHEN 0 THEN '有' ELSE '無' END"},
                                     {"事情の内容", "CASE CAST({管理２} AS INTEGER) % 5 WHEN 0 THEN '売り急ぎ' ELSE '' END"},
                                     {"接面状況", "'中間画地'"},
                                     {"最寄り駅", "'東町'"},
                                     {"区域区分", "'市街化区域'"},
                                     {"主たる用途地域", "'１住居'"}}));
        run(f, cityValues("取引宅地２"));
    }
    {
        Raw f(work("SI_S01.MDB"));
        run(f, update("直接法１", {{"構造１", "'ＲＣ'"}, {"構造２", "'ＳＲＣ'"}}));
    }
    {
        Raw f(work("SI_S02.MDB"));
        run(f, update("間接法１", {{"事例番号", "'M-' || CAST({管理２} AS INTEGER)"}}));
        run(f, cityValues("間接法２"));
    }
    {
        Raw f(work("SI_06.MDB"));
        run(f, update("主テーブル", {{"直総収益", "12000000 + 10 * {標準宅地番号１}"},
                                     {"直総費用", "3000000"},
                                     {"直純収益", "9000000 + 10 * {標準宅地番号１}"},
                                     {"直建物純収益", "6000000"},
                                     {"直画地純収益", "3000000 + 10 * {標準宅地番号１}"},
                                     {"直純収益総額", "2400000 + {標準宅地番号１}"},
                                     {"直純収益単価", "16000 + {標準宅地番号１}"},
                                     {"ｒ", "4.8"},
                                     {"ｇ", "0.3"},
                                     {"間純収益", "5000 + {標準宅地番号１}"},
                                     {"間修正後純収益単価", "5100 + {標準宅地番号１}"},
                                     {"間事情補正", "100"},
                                     {"間時点修正", "101.2"},
                                     {"間標準化補正", "98"},
                                     {"間画地純収益", "5200 + {標準宅地番号１}"},
                                     {"間所在", "'東町' || CAST({間番号} AS INTEGER) || '番'"}}));
    }
    {
        Raw f(work("SI_07.MDB"));
        run(f, update("主テーブル", {{"素地取得原価", "60000 + {標準宅地番号１}"},
                                     {"素地事情補正", "100"},
                                     {"素地時点修正", "101"},
                                     {"素地価格", "60600 + {標準宅地番号１}"},
                                     {"造成工事費", "15000"},
                                     {"造成標準化補正", "100"},
                                     {"造成時点修正", "100.5"},
                                     {"造成価格", "15075"},
                                     {"付帯費用", "3000"},
                                     {"付帯標準化補正", "100"},
                                     {"付帯時点修正", "100"},
                                     {"付帯価格", "3000"},
                                     {"有効価格", "78675 + {標準宅地番号１}"},
                                     {"有効宅地化率", "0.85"},
                                     {"再調達原価", "92000 + {標準宅地番号１}"}}));
    }
    {
        Raw f(work("SI_05.MDB"));
        run(f, QStringLiteral("BEGIN"));
        QStringList names = keyFields() + QStringList{bench::U("№"), bench::U("列"), bench::U("行"), bench::U("値")};
        for (QString &n : names)
            n = QString::fromUtf8(quoted(n));
        const QString sql = QStringLiteral("INSERT OR REPLACE INTO ") + N("サブテーブル") + QStringLiteral(" (") +
                            names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < kLots; ++i)
            for (const int col : {5, 8, 11})
                for (const int row : {3, 19, 36, 55, 73}) {
                    sqlite3_stmt *st = f.st(sql);
                    bindAll(st, keyValues(i) + QVariantList{2.0, double(col), double(row),
                                                            double((i * 7 + col * 3 + row) % 21 - 10) + 0.5});
                    mustStep(f, st);
                }
        run(f, QStringLiteral("COMMIT"));
    }
}

// Fields of a line as the record writes them (texts in double quotes, which hold no comma of their own here).
QList<QByteArray> fieldsOf(const QByteArray &line) {
    QList<QByteArray> fields = line.split(',');
    for (QByteArray &f : fields) {
        f = f.trimmed();
        if (f.size() >= 2 && f.startsWith('"') && f.endsWith('"'))
            f = f.mid(1, f.size() - 2).trimmed();
    }
    return fields;
}

bool zeroField(const QByteArray &f) {
    return std::all_of(f.begin(), f.end(), [](char c) { return c == '0' || c == '.' || c == '-' || c == '+'; });
}

// How much of each line the fillers filled: the non-empty fields (and of them the ones that are not 0) of a
// line of a direct-method lot, of an indirect-method lot and on average.
void reportFilled(const QByteArray &bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    long long nonEmpty = 0, nonZero = 0, counted = 0;
    int columns = 0;
    std::vector<std::pair<int, int>> perLine;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = fieldsOf(line);
        columns = std::max(columns, int(fields.size()));
        int e = 0, z = 0;
        for (const QByteArray &f : fields)
            if (!f.isEmpty()) {
                ++e;
                z += zeroField(f) ? 0 : 1;
            }
        perLine.push_back({e, z});
        nonEmpty += e;
        nonZero += z;
        ++counted;
    }
    if (counted < 2)
        return;
    std::fprintf(stderr,
                 "  fields filled: %d columns a line; lot 1 (direct method) %d non-empty, %d not 0; lot 2 (indirect) "
                 "%d non-empty, %d not 0; on average %.1f non-empty, %.1f not 0\n",
                 columns, perLine[0].first, perLine[0].second, perLine[1].first, perLine[1].second,
                 double(nonEmpty) / counted, double(nonZero) / counted);
}

void BM_Hyoutaku20(benchmark::State &state) {
    for (auto _ : state) {
        ClsKyokaiFmt rec;
        AssocRun run{g_rows, options(), {}, 0, kLots, {}};
        if (!HYOUTAKU_20(rec, run) || !AssocWriteLines(rec, run, 2))
            state.SkipWithError("the file was not written");
        state.PauseTiming();
        QFile f(outPath());
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("the file is missing");
        g_written = f.readAll();
        if (g_written.count("\r\n") != kLots)
            state.SkipWithError("the file holds another number of lines");
        state.ResumeTiming();
    }
    std::fprintf(stderr, "  HYOUTAKU_20.TXT: %lld lines of %lld bytes\n", qint64(g_written.count("\r\n")),
                 qint64(g_written.size()));
    reportFilled(g_written);
}

// ---- the floor

struct ValueNo {
    int page, no;
};
// The value rows the fillers read of a transaction case (the register area (1, 8) only without a measured one),
// of a direct-method case and of an indirect-method case.
constexpr ValueNo kCaseValues[] = {{1, 4},  {1, 26}, {4, 8},  {4, 9}, {4, 10}, {4, 11}, {4, 12}, {4, 13},
                                   {2, 0},  {2, 2},  {3, 21}, {3, 20}, {1, 2}, {1, 3},  {1, 9},  {1, 10}};
constexpr ValueNo kDirectValues[] = {{1, 8},  {1, 9},  {1, 10}, {1, 11}, {1, 22}, {1, 13},
                                     {2, 43}, {2, 44}, {2, 45}, {5, 24}, {4, 8}};
constexpr ValueNo kIndirectValues[] = {{1, 4}, {1, 2}, {1, 3}};

// The current row of a statement stepped by hand, read as readAll reads its rows.
double currentRow(sqlite3_stmt *st) {
    ++g_touched;
    double sum = 0;
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        sum += sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_double(st, c);
    return sum;
}

QString textOf(sqlite3_stmt *st, int c) {
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
}

// A case's header and value rows: the header (SELECT * by its key), then each value row on its own; the
// prefecture (1, 2) and city (1, 3) values are handed back for the master's row.
struct CaseFile {
    Raw raw;
    QString header, value;
    CaseFile(const QString &path, const char *headerTable, const char *valueTable)
        : raw(path), header(QStringLiteral("SELECT * FROM ") + N(headerTable) + caseWhere()),
          value(QStringLiteral("SELECT ") + N("値") + QStringLiteral(" FROM ") + N(valueTable) + caseWhere() +
                QStringLiteral(" AND %1 = ?3 AND %2 = ?4").arg(N("頁番号"), N("値番号"))) {}

    // False when the header is missing.
    template <size_t n>
    bool read(const QString &k1, double k2, const ValueNo (&values)[n], double &sum, double &city) {
        sqlite3_stmt *h = raw.st(header);
        bindCase(h, k1, k2);
        const int before = g_touched;
        sum += readAll(h);
        if (g_touched == before)
            return false;
        double measured = -1, road = 0;
        city = 0;
        for (const ValueNo &v : values) {
            const double x = valueOf(k1, k2, v.page, v.no);
            sum += x;
            if (v.page == 1 && v.no == 3)
                city = x;
            if (v.page == 1 && v.no == 9)
                measured = x;
            if (v.page == 1 && v.no == 10)
                road = x;
        }
        if (measured == 0 || (measured > 0 && measured - road == 0))
            sum += valueOf(k1, k2, 1, 8);
        return true;
    }

    double valueOf(const QString &k1, double k2, int page, int no) {
        sqlite3_stmt *st = raw.st(value);
        bindCase(st, k1, k2);
        sqlite3_bind_double(st, 3, page);
        sqlite3_bind_double(st, 4, no);
        double x = 0;
        if (sqlite3_step(st) == SQLITE_ROW) {
            ++g_touched;
            x = sqlite3_column_double(st, 0);
        }
        return x;
    }
};

// The floor: each lot's rows of every file the fillers read, on prepared statements, each file opened once, and
// the same bytes written one line at a time.
void BM_RawReadsAndBytes(benchmark::State &state) {
    const QList<QByteArray> lines = g_written.split('\n');
    const QString star = QStringLiteral("SELECT * FROM ") + N("主テーブル") + keyWhere();
    const auto keysFirst = [](std::initializer_list<const char *> fields) {
        QStringList names;
        for (const char *f : fields)
            names << N(f);
        return QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(", * FROM ") +
               N("主テーブル") + keyWhere();
    };
    QStringList slotKeys;
    for (int n = 1; n <= 3; ++n)
        slotKeys << QString::fromUtf8(quoted(bench::U("管理") + QString::number(n)))
                 << QString::fromUtf8(quoted(bench::U("番号") + QString::number(n)));
    const QString sales = QStringLiteral("SELECT ") + slotKeys.join(QStringLiteral(", ")) +
                          QStringLiteral(", * FROM ") + N("主テーブル") + keyWhere();
    const QString income = keysFirst({"算定方法", "直管理", "直番号", "間管理", "間番号"});
    const QString grid = QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(N("列"), N("行"), N("値"), N("サブテーブル")) +
                         keyWhere() +
                         QStringLiteral(" AND %1 = 2 AND %2 IN (5, 8, 11) AND %3 IN (3, 19, 36, 55, 73)")
                             .arg(N("№"), N("列"), N("行"));
    const QString master = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(N("印刷内容"), N("マスタ"), N("コード"));
    long long rows = 0;
    for (auto _ : state) {
        double sum = 0;
        g_touched = 0;
        {
            Raw reg(RegisterDbPath(kShikuNo)), si05(work("SI_05.MDB")), si06(work("SI_06.MDB")),
                si07(work("SI_07.MDB")), si00(work("SI_00.MDB"));
            Raw cities(folders().gszCaseMasterPath + QStringLiteral("/MST_003_13.MDB"));
            CaseFile t01(work("SI_T01.MDB"), "取引宅地１", "取引宅地２");
            CaseFile s01(work("SI_S01.MDB"), "直接法１", "直接法２");
            CaseFile s02(work("SI_S02.MDB"), "間接法１", "間接法２");
            // One read transaction per file: its pages are read and decrypted once for the run.
            for (Raw *f : {&reg, &si05, &si06, &si07, &si00, &cities, &t01.raw, &s01.raw, &s02.raw})
                run(*f, QStringLiteral("BEGIN"));
            const auto cityName = [&](double city) {
                if (city == 0)
                    return;
                sqlite3_stmt *st = cities.st(master);
                sqlite3_bind_double(st, 1, city);
                sum += readAll(st);
            };
            for (int i = 0; i < kLots; ++i) {
                for (Raw *f : {&reg, &si07, &si00}) {
                    sqlite3_stmt *st = f->st(star);
                    bindKey(st, i);
                    sum += readAll(st);
                }
                sqlite3_stmt *st = si05.st(sales);
                bindKey(st, i);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    sum += currentRow(st);
                    const std::pair<QString, double> slots[3] = {{textOf(st, 0), sqlite3_column_double(st, 1)},
                                                                 {textOf(st, 2), sqlite3_column_double(st, 3)},
                                                                 {textOf(st, 4), sqlite3_column_double(st, 5)}};
                    sqlite3_stmt *cells = si05.st(grid);
                    bindKey(cells, i);
                    sum += readAll(cells);
                    for (const auto &[k1, k2] : slots) {
                        double city = 0;
                        if (t01.read(k1.trimmed(), k2, kCaseValues, sum, city))
                            cityName(city);
                    }
                }
                st = si06.st(income);
                bindKey(st, i);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    sum += currentRow(st);
                    const double method = sqlite3_column_double(st, 0);
                    double city = 0;
                    if (method == 1)
                        s01.read(textOf(st, 1).trimmed(), sqlite3_column_double(st, 2), kDirectValues, sum, city);
                    else if (method == 2 &&
                             s02.read(textOf(st, 3).trimmed(), sqlite3_column_double(st, 4), kIndirectValues, sum, city))
                        cityName(city);
                }
            }
            for (Raw *f : {&reg, &si05, &si06, &si07, &si00, &cities, &t01.raw, &s01.raw, &s02.raw})
                run(*f, QStringLiteral("COMMIT"));
        }
        rows = g_touched;
        std::FILE *out = std::fopen(QFile::encodeName(work("HYOUTAKU_20.floor")).constData(), "wb");
        if (!out)
            state.SkipWithError("the floor's file was not written");
        for (const QByteArray &line : lines) {
            if (!out || line.isEmpty())
                continue;
            std::fwrite(line.constData(), 1, size_t(line.size()), out);
            std::fputc('\n', out);
        }
        if (out)
            std::fclose(out);
        benchmark::DoNotOptimize(sum);
    }
    std::fprintf(stderr, "  the floor read %lld rows a run\n", rows);
}

} // namespace

BENCHMARK(BM_Hyoutaku20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawReadsAndBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    QTemporaryDir home;
    UseOwnHome(home);
    QCoreApplication app(argc, argv);
    doza::InstallCoreServices();
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbOK;
    });
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    std::unique_ptr<QTemporaryDir> made(MakeFilledWorkFile());
    folders().gszCaseMasterPath = made->filePath(QStringLiteral("MST"));
    QDir().mkpath(folders().gszCaseMasterPath);
    makeCityMaster();
    fillAssocValues();
    // The cases' details with their municipality, the indirect case, the other-condition row of the grid.
    setCheckSettings({23, 24, 27});
    LoadSettings();
    if (gtSettings().SalesCardAddCity != 1 || gtSettings().IncomeCardAddCity != 1 ||
        gtSettings().SalesOptionAsOther != 1)
        std::fprintf(stderr, "the settings did not take\n");
    makeRows();
    // The work file is open: its databases stay open between uses.
    KeepDatabasesOpenIn(LotWorkFolder());
    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio("HYOUTAKU_20.TXT / C API reads + the same bytes (" + std::to_string(kLots) + " lots)", g_real, g_cpu,
               "BM_Hyoutaku20", "BM_RawReadsAndBytes", "<= 3");
    KeepDatabasesOpenIn(QString());
    SetMsgBoxHandler({});
    benchmark::Shutdown();
    return 0;
}
