// The approach records of a work file of 3,000 lots beside raw SQL on the same rows, written directly on the
// SQLite C API: (1) loading one lot into the sales-comparison screen (the lot's check chain, its record, its
// adopted cases and the grid cells of all four approaches) against raw reads of those rows (and, in a second
// run, the rewrites the chain makes); (2) saving it (the record, the child lots' copies, the grid cells of all
// four approaches and the price summary) against raw writes of the same rows in one transaction per file;
// (3) the check chain over every lot in one save against raw reads of every row it reads.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <utility>
#include <vector>

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "lots/LotChecks.h"
#include "lots/LotKey.h"
#include "lots/LotRecalc.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsRecord.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SettingsDb.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;
using namespace doza::bench;

namespace {

constexpr int kLots = 3000;
constexpr int kChildren = 2;   // per parent: 1,000 parents and 2,000 children
constexpr int kGridLots = 300; // lots with their grid cells stored; the load and save run over their parents
constexpr int kCases = 3000;   // transaction cases, three adopted per lot
constexpr int kIndirect = 500; // indirect-method income cases (odd lots); even lots own a direct-method case
constexpr int kDevelopment = 500;
constexpr int kPoints = 200; // official and benchmark points each
constexpr double kShikuNo = 7;
const QString kShiku = QStringLiteral("東町");
const QString kLotNo = QStringLiteral("中央");
const QString kDirectKanri = QStringLiteral("K"), kIndirectKanri = QStringLiteral("M"),
              kDevelopmentKanri = QStringLiteral("Z");
std::map<std::string, double> g_real, g_cpu; // benchmark name -> real and CPU ms per iteration
std::map<std::string, int> g_rows;           // raw benchmark -> rows it touched in its last iteration

QString U(const char *s) {
    return QString::fromUtf8(s);
}

// A field or table name as the raw SQL spells it.
QString N(const char *name) {
    return QString::fromUtf8(quoted(U(name)));
}

QString work(const char *name) {
    return LotFilePath(U(name));
}

LotKey lotKey(int i) {
    return {kShikuNo, kShiku, kLotNo, double(i + 1), 0};
}

QVariantList keyValues(int i) {
    return {kShikuNo, kShiku, kLotNo, double(i + 1), 0.0};
}

// The transaction case of slot k (0 to 2) of lot i.
std::pair<QString, double> caseOf(int i, int k) {
    const int c = (3 * i + k) % kCases;
    return {QStringLiteral("T%1").arg(c / 50, 4, 10, QLatin1Char('0')), double(c % 50 + 1)};
}
bool direct(int i) {
    return i % 2 == 0;
}
double indirectNo(int i) {
    return i % kIndirect + 1;
}
double developmentNo(int i) {
    return i % kDevelopment + 1;
}
double pointNo(int i) {
    return i % kPoints + 1;
}

// ---- statements ----

// An open file with its statements, prepared once per file and reset on reuse.
class Raw {
public:
    explicit Raw(const QString &path) : file(path) {}
    ~Raw() {
        for (auto &[sql, st] : m_cache)
            sqlite3_finalize(st);
    }
    sqlite3 *db() const { return file.handle(); }
    sqlite3_stmt *st(const QString &sql) {
        sqlite3_stmt *&s = m_cache[sql];
        if (!s) {
            if (sqlite3_prepare16_v2(db(), sql.utf16(), -1, &s, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "prepare failed: %s\n%s\n", sqlite3_errmsg(db()), qPrintable(sql));
                std::abort();
            }
        } else {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        return s;
    }
    // A statement made once per file for a call site and what it is about (a table name, a field list).
    sqlite3_stmt *st(const void *site, const void *what, const std::function<QString()> &make) {
        sqlite3_stmt *&s = m_sites[{site, what}];
        if (!s)
            s = st(make());
        else {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        return s;
    }
    void exec(const char *sql) { sqlite3_exec(db(), sql, nullptr, nullptr, nullptr); }

    RawFile file;

private:
    std::map<QString, sqlite3_stmt *> m_cache;
    std::map<std::pair<const void *, const void *>, sqlite3_stmt *> m_sites; // statements of m_cache
};

// Rows read or written by the raw side of the running benchmark.
int g_touched = 0;

QString keyWhere() {
    return QStringLiteral(" WHERE %1 = ?1 AND %2 = ?2 AND %3 = ?3 AND %4 = ?4 AND %5 = ?5")
        .arg(N("市区町村№"), N("市区町村"), N("標準宅地番号"), N("標準宅地番号１"), N("標準宅地番号２"));
}

QString caseWhere() {
    return QStringLiteral(" WHERE %1 = ?1 AND %2 = ?2").arg(N("管理１"), N("管理２"));
}

// The lot's key as parameters 1 to 5.
void bindKey(sqlite3_stmt *st, int i) {
    sqlite3_bind_double(st, 1, kShikuNo);
    sqlite3_bind_text16(st, 2, kShiku.utf16(), int(kShiku.size() * 2), SQLITE_STATIC);
    sqlite3_bind_text16(st, 3, kLotNo.utf16(), int(kLotNo.size() * 2), SQLITE_STATIC);
    sqlite3_bind_double(st, 4, i + 1);
    sqlite3_bind_double(st, 5, 0);
}

void bindCase(sqlite3_stmt *st, const QString &k1, double k2) {
    sqlite3_bind_text16(st, 1, k1.utf16(), int(k1.size() * 2), SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 2, k2);
}

void bindAll(sqlite3_stmt *st, const QVariantList &values, int from = 1) {
    for (int v = 0; v < values.size(); ++v)
        bindValue(st, from + v, values[v]);
}

// Steps through every row; the sum of the numbers and text lengths read keeps the reads from being skipped.
double readAll(sqlite3_stmt *st, std::vector<QVariant> *firstRow = nullptr) {
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++g_touched;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (firstRow && int(firstRow->size()) < sqlite3_column_count(st))
                firstRow->push_back(columnValue(st, c));
            sum +=
                sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_double(st, c);
        }
        firstRow = nullptr;
    }
    return sum;
}

void mustStep(Raw &f, sqlite3_stmt *st) {
    if (sqlite3_step(st) != SQLITE_DONE) {
        std::fprintf(stderr, "raw write failed: %s\n", sqlite3_errmsg(f.db()));
        std::abort();
    }
    ++g_touched;
}

// The lot's whole row of a per-lot table.
double lotRow(Raw &f, const char *table, int i) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] { return QStringLiteral("SELECT * FROM ") + N(table) + keyWhere(); });
    bindKey(st, i);
    return readAll(st);
}

// Reads the named fields of the lot's row and writes them back, as a recompute that stores its row does.
double rewriteLotRow(Raw &f, const char *table, const QStringList &fields, int i) {
    static const int selSite = 0, updSite = 0;
    const auto names = [&] {
        QStringList names;
        for (const QString &field : fields)
            names << QString::fromUtf8(quoted(field));
        return names;
    };
    sqlite3_stmt *sel = f.st(&selSite, &fields, [&] {
        return QStringLiteral("SELECT ") + names().join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + N(table) +
               keyWhere();
    });
    bindKey(sel, i);
    std::vector<QVariant> row;
    const double sum = readAll(sel, &row);
    if (row.empty())
        return sum;
    sqlite3_stmt *upd = f.st(&updSite, &fields, [&] {
        QStringList sets = names();
        for (int n = 0; n < sets.size(); ++n)
            sets[n] += QStringLiteral(" = ?") + QString::number(n + 6);
        return QStringLiteral("UPDATE ") + N(table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
               keyWhere();
    });
    bindKey(upd, i);
    for (size_t c = 0; c < row.size(); ++c)
        bindValue(upd, int(c) + 6, row[c]);
    mustStep(f, upd);
    return sum;
}

// A case's header row.
double caseHeader(Raw &f, const char *table, const QString &k1, double k2) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] { return QStringLiteral("SELECT * FROM ") + N(table) + caseWhere(); });
    bindCase(st, k1, k2);
    return readAll(st);
}

using Cells = std::vector<std::pair<int, int>>; // (頁番号, 値番号)

// Single value rows of a case, each sought as the services seek them.
double caseValues(Raw &f, const char *table, const QString &k1, double k2, const Cells &cells) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] {
        return QStringLiteral("SELECT %1 FROM %2").arg(N("値"), N(table)) + caseWhere() +
               QStringLiteral(" AND %1 = ?3 AND %2 = ?4").arg(N("頁番号"), N("値番号"));
    });
    bindCase(st, k1, k2);
    double sum = 0;
    for (const auto &[page, no] : cells) {
        sqlite3_reset(st);
        sqlite3_bind_double(st, 3, page);
        sqlite3_bind_double(st, 4, no);
        sum += readAll(st);
    }
    return sum;
}

// Rewrites single value rows of a case.
void writeCaseValues(Raw &f, const char *table, const QString &k1, double k2, const Cells &cells) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] {
        return QStringLiteral("UPDATE %2 SET %1 = ?5").arg(N("値"), N(table)) + caseWhere() +
               QStringLiteral(" AND %1 = ?3 AND %2 = ?4").arg(N("頁番号"), N("値番号"));
    });
    bindCase(st, k1, k2);
    for (const auto &[page, no] : cells) {
        sqlite3_reset(st);
        sqlite3_bind_double(st, 3, page);
        sqlite3_bind_double(st, 4, no);
        sqlite3_bind_double(st, 5, 100.0 + no);
        mustStep(f, st);
    }
}

// Every value row of a case (the linked items of the correction grid come from anywhere in the card).
double wholeCase(Raw &f, const char *table, const QString &k1, double k2) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] {
        return QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(N("頁番号"), N("値番号"), N("値"), N(table)) +
               caseWhere();
    });
    bindCase(st, k1, k2);
    return readAll(st);
}

// ---- the fixture ----

// A prepared INSERT of the given fields.
class Insert {
public:
    Insert(Raw &f, const char *table, const QStringList &fields) : m_f(f) {
        QStringList names, marks;
        for (const QString &field : fields) {
            names << QString::fromUtf8(quoted(field));
            marks << QStringLiteral("?");
        }
        m_sql = QStringLiteral("INSERT INTO ") + N(table) + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    void row(const QVariantList &values) {
        sqlite3_stmt *st = m_f.st(m_sql);
        bindAll(st, values);
        mustStep(m_f, st);
    }

private:
    Raw &m_f;
    QString m_sql;
};

QStringList keyFields() {
    return LotKeyFields();
}

// One row per lot: the key, then the fields `row` gives values for.
template <class Row> void fillLots(const QString &path, const char *table, const QStringList &fields, Row &&row) {
    Raw f(path);
    f.exec("BEGIN");
    Insert ins(f, table, keyFields() + fields);
    for (int i = 0; i < kLots; ++i)
        ins.row(keyValues(i) + row(i));
    f.exec("COMMIT");
}

// The value rows of a case: every value number below each page's count, the given cells with their values.
void fillCaseValues(Insert &ins, const QString &k1, double k2, const std::vector<std::pair<int, int>> &pages,
                    const std::map<std::pair<int, int>, QVariant> &values) {
    for (const auto &[page, count] : pages)
        for (int no = 0; no < count; ++no) {
            const auto v = values.find({page, no});
            ins.row({k1, k2, double(page), double(no),
                     v != values.end() ? v->second : QVariant(double((page * 31 + no) % 17))});
        }
}

const QStringList kValueFields = {U("管理１"), U("管理２"), U("頁番号"), U("値番号"), U("値")};

// The cells each approach database stores per lot (grid 1: its case list; grid 2: the factor grid).
struct ApproachCells {
    const char *file;
    std::vector<int> listCols, listRows, numberCols, textCols;
};
const std::vector<ApproachCells> &approachCells() {
    static const std::vector<ApproachCells> cells = {
        {"SI_05.MDB",
         {11, 12},
         {1, 2, 3, 4, 5},
         {2, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21, 22},
         {3, 4, 8, 12, 16, 20}},
        {"SI_06.MDB", {9, 10}, {1}, {2, 25, 26}, {3, 24}},
        {"SI_07.MDB", {6, 7}, {1}, {2, 29, 30}, {3, 28}},
        {"SI_08.MDB", {10, 11}, {1, 2}, {2, 33, 34, 37, 38}, {3, 32, 36}},
    };
    return cells;
}

// About one factor cell in nine holds a rate, and the condition texts fill the upper rows: a few hundred
// filled cells per lot among the ones every save writes.
double numberCell(int col, int row) {
    return (row * 7 + col) % 9 == 0 ? (row % 20 - 10 + 0.5) : 0.0;
}
QString textCell(int col, int row) {
    return row <= 30 ? QStringLiteral("条件%1-%2").arg(col).arg(row) : QString();
}

void fillGridCells() {
    const QStringList cellFields = keyFields() + QStringList{U("№"), U("列"), U("行"), U("値")};
    for (const ApproachCells &a : approachCells()) {
        Raw f(work(a.file));
        f.exec("BEGIN");
        Insert numbers(f, "サブテーブル", cellFields), texts(f, "サブテーブル２", cellFields);
        for (int i = 0; i < kGridLots; ++i) {
            const QVariantList key = keyValues(i);
            for (int c : a.listCols)
                for (int r : a.listRows)
                    numbers.row(
                        key + QVariantList{1.0, double(c), double(r), double(c == a.listCols[0] ? 95 + r : 1000 * r)});
            for (int c : a.numberCols)
                for (int r = 1; r <= CorrectionScreen::kRows; ++r)
                    numbers.row(key + QVariantList{2.0, double(c), double(r), numberCell(c, r)});
            for (int c : a.textCols)
                for (int r = 1; r <= CorrectionScreen::kRows; ++r)
                    texts.row(key + QVariantList{2.0, double(c), double(r), textCell(c, r)});
        }
        f.exec("COMMIT");
    }
}

void fillCases() {
    {
        Raw f(work("SI_T01.MDB"));
        f.exec("BEGIN");
        Insert head(f, "取引宅地１",
                    {U("管理１"), U("管理２"), U("所在地番"), U("地番"), U("規模区分"), U("契約日和暦"), U("取引和暦"),
                     U("KEY和暦")});
        Insert two(f, "取引宅地２", kValueFields), three(f, "取引宅地３", kValueFields);
        for (int c = 0; c < kCases; ++c) {
            const auto [k1, k2] = caseOf(c / 3, c % 3); // case c
            const double area = 120 + c % 90;
            head.row({k1, k2, QStringLiteral("東町%1丁目%2番").arg(c % 9 + 1).arg(c % 40),
                      QStringLiteral("%1番").arg(c), 1.0, c % 4 ? U("令和") : QString(), U("令和"), U("令和")});
            fillCaseValues(two, k1, k2, {{1, 46}, {2, 12}, {3, 30}, {4, 21}, {5, 21}},
                           {{{1, 1}, 7},
                            {{1, 8}, area + 10},
                            {{1, 9}, area + 12},
                            {{1, 10}, 10},
                            {{1, 24}, 5},
                            {{1, 25}, 1 + c % 12},
                            {{1, 37}, 1 + (c + 3) % 12},
                            {{1, 38}, 6},
                            {{1, 39}, 1 + c % 28},
                            {{4, 1}, 150000.0 + 37 * c},
                            {{4, 2}, 100},
                            {{4, 4}, 98.5},
                            {{4, 5}, c % 3 ? 0 : 95},
                            {{4, 6}, 101.5},
                            {{4, 7}, 148000.0 + 37 * c}});
            fillCaseValues(three, k1, k2, {{1, 46}}, {{{1, 1}, 2018}, {{1, 20}, 2018}, {{1, 41}, 2018}});
        }
        f.exec("COMMIT");
    }
    {
        Raw f(work("SI_S01.MDB"));
        f.exec("BEGIN");
        Insert head(f, "直接法１", {U("管理１"), U("管理２"), U("宅地番号"), U("KEY和暦")});
        Insert two(f, "直接法２", kValueFields), three(f, "直接法３", kValueFields);
        for (int i = 0; i < kLots; i += 2) {
            head.row({kDirectKanri, double(i + 1), kLotNo, U("令和")});
            fillCaseValues(two, kDirectKanri, i + 1, {{1, 30}, {2, 48}, {3, 14}, {4, 20}, {5, 26}, {6, 12}},
                           {{{1, 4}, i + 1},
                            {{1, 5}, 0},
                            {{1, 17}, 150.0 + i % 50},
                            {{3, 11}, 1800000},
                            {{4, 17}, 300000},
                            {{5, 22}, 500000},
                            {{6, 5}, 1000000},
                            {{6, 8}, 4.5},
                            {{6, 9}, 22000000}});
            fillCaseValues(three, kDirectKanri, i + 1, {{1, 16}}, {});
        }
        f.exec("COMMIT");
    }
    {
        Raw f(work("SI_S02.MDB"));
        f.exec("BEGIN");
        Insert head(f, "間接法１", {U("管理１"), U("管理２"), U("所在地番"), U("規模区分")});
        Insert two(f, "間接法２", kValueFields), three(f, "間接法３", kValueFields);
        for (int c = 1; c <= kIndirect; ++c) {
            head.row({kIndirectKanri, double(c), QStringLiteral("東町%1番").arg(c), 1.0});
            fillCaseValues(two, kIndirectKanri, c,
                           {{1, 30}, {2, 10}, {3, 20}, {4, 20}, {5, 10}, {6, 10}, {7, 10}, {8, 10}},
                           {{{8, 2}, 12000.0 + c}, {{8, 3}, 100}, {{8, 5}, 101}, {{8, 6}, 99}, {{7, 8}, 5}});
            fillCaseValues(three, kIndirectKanri, c, {{1, 20}}, {});
        }
        f.exec("COMMIT");
    }
    {
        Raw f(work("SI_Z01.MDB"));
        f.exec("BEGIN");
        Insert head(f, "造成１", {U("管理１"), U("管理２"), U("所在地番"), U("KEY和暦")});
        Insert two(f, "造成２", kValueFields), three(f, "造成３", kValueFields);
        for (int c = 1; c <= kDevelopment; ++c) {
            head.row({kDevelopmentKanri, double(c), QStringLiteral("西町%1番").arg(c), U("令和")});
            fillCaseValues(two, kDevelopmentKanri, c, {{1, 30}, {2, 10}, {3, 15}, {4, 15}, {5, 17}},
                           {{{5, 0}, 40000.0 + c}, {{5, 15}, 85}, {{5, 16}, 70000.0 + c}});
            fillCaseValues(three, kDevelopmentKanri, c, {{1, 20}}, {});
        }
        f.exec("COMMIT");
    }
    for (const char *file : {"SI_KOUJI.MDB", "SI_KIJUN.MDB"}) {
        Raw f(work(file));
        f.exec("BEGIN");
        Insert head(f, "主テーブル",
                    {U("番号№"), U("番号"), U("番号１"), U("番号２"), U("和暦"), U("年"), U("月"), U("価格１"),
                     U("時点格差1"), U("時点格差2"), U("標準化街路"), U("標準化画地")});
        Insert items(f, "サブテーブル１", {U("番号№"), U("番号"), U("番号１"), U("番号２"), U("行番号"), U("データ")});
        for (int p = 1; p <= kPoints; ++p) {
            head.row(
                {kShikuNo, kShiku, double(p), 0.0, U("令和"), 7.0, 1.0, 200000.0 + 100 * p, -1.2, -0.5, 2.0, -3.0});
            for (int r = 1; r <= 40; ++r)
                items.row({kShikuNo, kShiku, double(p), 0.0, double(r), QStringLiteral("項目%1").arg(r)});
        }
        f.exec("COMMIT");
    }
}

// Sales comparison: three adopted cases with their copied values, the averages, ticks and weights.
QStringList salesFields() {
    QStringList f{U("入力済")};
    for (int n = 1; n <= 3; ++n)
        for (const char *stem :
             {"管理", "番号", "所在", "地積", "和暦№", "和暦", "年", "月", "取引価格", "事情補正", "時点修正",
              "建付減価", "建付印", "標準補正", "推定価格", "地域格差", "補正後価格", "目標格差"})
            f << U(stem) + QString::number(n);
    return f + QStringList{U("目標価格"),        U("平均価格"),        U("比準価格"),        U("理由"),
                           U("a事例の平均ﾁｪｯｸ"), U("b事例の平均ﾁｪｯｸ"), U("c事例の平均ﾁｪｯｸ"), U("ﾁｪｯｸの平均価格"),
                           U("重視加重割合")};
}
QVariantList salesValues(int i) {
    QVariantList v{1.0};
    for (int k = 0; k < 3; ++k) {
        const auto [k1, k2] = caseOf(i, k);
        v << k1 << k2 << QStringLiteral("東町%1番").arg(i) << 130.0 << 2018.0 << U("令和") << 6.0 << 3.0 << 150000.0 + i
          << 100.0 << 98.5 << 0.0 << 1.0 << 101.5 << 148000.0 << 100.0 + k << 147000.0 << 99.0;
    }
    return v << 149000.0 << 147000.0 << 148000.0 << U("採用事例の規範性を考慮して決定した。") << 1.0 << 1.0 << 1.0
             << 147000.0 << 100.0;
}

void fillLotRecords() {
    fillLots(work("SI_04.MDB"), "主テーブル",
             {U("親"), U("位置"), U("親市区町村№"), U("親市区町村"), U("親標準宅地番号"), U("親標準宅地番号１"),
              U("親標準宅地番号２")},
             [](int i) {
                 const int place = i % (kChildren + 1);
                 if (place == 0)
                     return QVariantList{1.0, double(i / (kChildren + 1) + 1), 0.0, QString(), QString(), 0.0, 0.0};
                 return QVariantList{0.0, double(place), kShikuNo, kShiku, kLotNo, double(i - place + 1), 0.0};
             });
    fillLots(RegisterDbPath(kShikuNo), "主テーブル",
             {U("整理番号"), U("用途区分"), U("所在地番"), U("地積"), U("標準規模"), U("対象規模"), U("区域"),
              U("用途地域"), U("防火規制"), U("道路種別"), U("指定建ぺい率"), U("指定容積率"), U("基準容積率"),
              U("特例的容積率"), U("道路幅員"), U("標準間口"), U("標準奥行")},
             [](int i) {
                 return QVariantList{double(i + 1),
                                     U("住宅"),
                                     QStringLiteral("東町%1番").arg(i),
                                     150.0 + i % 50,
                                     150.0 + i % 50,
                                     150.0 + i % 50,
                                     U("市街化区域"),
                                     U("第１種住居地域"),
                                     U("準防火地域"),
                                     U("市道"),
                                     60.0,
                                     200.0,
                                     200.0,
                                     0.0,
                                     6.0,
                                     12.0,
                                     15.0};
             });
    fillLots(work("SI_00.MDB"), "主テーブル",
             {U("比準価格"), U("収益価格"), U("積算価格"), U("公示価格"), U("基準価格"), U("標準価格"), U("個性率"),
              U("鑑定価格"), U("総額"), U("地域格差")},
             [](int i) {
                 return QVariantList{148000.0,         134000.0, 150000.0, 237000.0,       236000.0,
                                     148000.0 + i % 7, 100.0,    148000.0, 148000.0 * 150, 100.0};
             });
    fillLots(work("SI_05.MDB"), "主テーブル", salesFields(), salesValues);
    fillLots(work("SI_06.MDB"), "主テーブル",
             {U("入力済"), U("算定方法"), U("直管理"), U("直番号"), U("間管理"), U("間番号"), U("間地域格差"),
              U("間地域印"), U("地積"), U("還元利回り"), U("収益価格"), U("理由")},
             [](int i) {
                 return direct(i)
                            ? QVariantList{1.0, 1.0, kDirectKanri,   double(i + 1), QString(), 0.0,
                                           0.0, 0.0, 150.0 + i % 50, 4.5,           134000.0,  U("直接法による。")}
                            : QVariantList{1.0,   2.0, QString(),      0.0, kIndirectKanri, indirectNo(i),
                                           100.0, 1.0, 150.0 + i % 50, 5.0, 247000.0,       U("間接法による。")};
             });
    fillLots(
        work("SI_07.MDB"), "主テーブル",
        {U("入力済"), U("算定方法"), U("管理"), U("番号"), U("地域格差"), U("熟成度修正"), U("積算価格"), U("理由")},
        [](int i) {
            return QVariantList{1.0,   1.0,   kDevelopmentKanri, developmentNo(i),
                                125.0, 100.0, 150000.0,          U("造成事例による。")};
        });
    fillLots(work("SI_08.MDB"), "主テーブル",
             {U("入力済"), U("公連動"), U("公番号№"), U("公番号"), U("公番号１"), U("公番号２"), U("公地域格差1"),
              U("基連動"), U("基番号№"), U("基番号"), U("基番号１"), U("基番号２"), U("基地域格差1")},
             [](int i) {
                 return QVariantList{1.0, 1.0,      kShikuNo, kShiku,         pointNo(i), 0.0, 5.0,
                                     1.0, kShikuNo, kShiku,   pointNo(i + 7), 0.0,        -2.0};
             });
    fillLots(work("SI_09.MDB"), "主テーブル", {U("標準価格"), U("個性率"), U("総額"), U("鑑定価格"), U("路線時価")},
             [](int i) {
                 return QVariantList{148000.0, 100.0, 0.0, 148000.0, 5000.0 + i};
             });
    fillLots(work("SI_10.MDB"), "主テーブル",
             {U("縁故"), U("評価日"), U("調査日"), U("調査鑑定士"), U("氏名職業"), U("調査範囲"), U("できない理由"),
              U("資料"), U("照合"), U("発行番号"), U("発行年月日")},
             [](int i) {
                 return QVariantList{U("なし"),           U("令和7年1月1日"),
                                     U("令和6年10月1日"), U("鑑定一郎"),
                                     U("不動産鑑定士"),   U("外観"),
                                     U("なし"),           U("登記簿"),
                                     U("一致"),           QStringLiteral("第%1号").arg(i + 1),
                                     U("令和7年3月1日")};
             });
    Raw cover(work("SI_10.MDB"));
    Insert(cover, "サブテーブル",
           {U("頁番号"), U("文章パターン"), U("依頼目的"), U("不動産の種別"), U("価格の種類"), U("評価条件"),
            U("価格の種類との関係")})
        .row({1.0, QString(), U("固定資産税評価"), U("住宅地"), U("正常価格"), U("なし"), U("正常価格である")});
}

// Grouped evaluation on, so a saved record is copied to its child lots.
void setGroupEvaluation() {
    EnsureSettingsDb();
    {
        Raw f(SettingsDbPath());
        const int item = ItemKeyOf(SettingsControlKind::Check, 117).index;
        sqlite3_stmt *st = f.st(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = 1 AND %4 = ?1")
                                    .arg(N("数値テーブル"), N("データ"), N("頁番号"), N("インデックス番号")));
        bindAll(st, {double(item)});
        mustStep(f, st);
        if (sqlite3_changes(f.db()) == 0)
            Insert(f, "数値テーブル", {U("頁番号"), U("インデックス番号"), U("データ")}).row({1.0, double(item), 1.0});
    }
    LoadSettings();
    if (gtSettings().GroupEvaluationInUse != 1)
        std::fprintf(stderr, "grouped evaluation did not take\n");
}

QTemporaryDir *g_dir = nullptr;

void makeWorkFile() {
    g_dir = new QTemporaryDir;
    ResetContexts();
    SetAppPath(g_dir->path());
    folders().gszDataPath = g_dir->path() + QStringLiteral("/data");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    titleInfo().gdShikuNo = kShikuNo;
    titleInfo().gszCityName = kShiku;
    QDir().mkpath(LotWorkFolder());

    Database db;
    CreateDb_SI_01(1, work("SI_01.MDB"), db);
    {
        Raw title(work("SI_01.MDB"));
        Insert(title, "主テーブル",
               {U("頁番号"), U("県コード№"), U("市区町村コード№"), U("市区町村コード"), U("価格時点"), U("価格年"),
                U("価格月"), U("価格時点№")})
            .row({1.0, 13.0, kShikuNo, kShiku, U("令和"), 7.0, 1.0, 2018.0});
    }
    CreateDb_SI_04(1, work("SI_04.MDB"), db);
    CreateDb_H(1, RegisterDbPath(kShikuNo), db, QFileInfo(RegisterDbPath(kShikuNo)).fileName(), true);
    CreateDb_SI_00(1, work("SI_00.MDB"), db);
    CreateDb_SI_05(1, work("SI_05.MDB"), db);
    CreateDb_SI_06(1, work("SI_06.MDB"), db);
    CreateDb_SI_07(1, work("SI_07.MDB"), db);
    CreateDb_SI_08(1, work("SI_08.MDB"), db);
    CreateDb_SI_09(1, work("SI_09.MDB"), db);
    CreateDb_SI_10(1, work("SI_10.MDB"), db);
    Create_TorihikiDB(U("SI_T01"), work("SI_T01.MDB"), db);
    Create_ShuekiDB(U("SI_S01"), work("SI_S01.MDB"), db);
    Create_ShuekiDB(U("SI_S02"), work("SI_S02.MDB"), db);
    Create_ZouseiDB(U("SI_Z01"), 0, work("SI_Z01.MDB"), db);
    KJN_CreateDb(work("SI_KOUJI.MDB"), db);
    KJN_CreateDb(work("SI_KIJUN.MDB"), db);

    fillLotRecords();
    fillCases();
    fillGridCells();
    setGroupEvaluation();
}

// The parents among the lots with grid cells, in turn.
int nextLot(int &n) {
    const int parents = (kGridLots + kChildren) / (kChildren + 1);
    return (n++ % parents) * (kChildren + 1);
}

// ---- the measured side ----

ApproachScreen &salesScreen() {
    static ApproachScreen screen(QStringLiteral("SI_05"));
    return screen;
}

void putLot(ApproachScreen &screen, int i) {
    screen.screenKey = lotKey(i);
    screen.SetKeyBoxes(lotKey(i));
}

void BM_LoadSales(benchmark::State &state) {
    ApproachScreen &screen = salesScreen();
    int n = 0;
    for (auto _ : state) {
        putLot(screen, nextLot(n));
        if (!Load_SI_05(screen))
            state.SkipWithError("the load failed");
    }
}

void BM_SaveSales(benchmark::State &state) {
    ApproachScreen &screen = salesScreen();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        putLot(screen, nextLot(n));
        Load_SI_05(screen);
        state.ResumeTiming();
        Save_SI_05(screen);
    }
}

void BM_ChainAll(benchmark::State &state) {
    for (auto _ : state) {
        LotTransaction save;
        for (int i = 0; i < kLots; ++i)
            LotRecalcAll(nullptr, lotKey(i), 0);
        if (!save.Commit())
            state.SkipWithError("the chain's save failed");
    }
}

// The determination step of the chain alone over every lot: the total from the unit value and the area,
// stored with the summary's prices.
void BM_DecisionAll(benchmark::State &state) {
    for (auto _ : state) {
        LotTransaction save;
        for (int i = 0; i < kLots; ++i)
            LotRecalc_SI_09(nullptr, QString(), lotKey(i));
        if (!save.Commit())
            state.SkipWithError("the determination's save failed");
    }
}

// ---- the raw side ----

// The work folder's files that the load and the chain open, each once per operation.
struct Files {
    Raw tree{work("SI_04.MDB")}, reg{RegisterDbPath(kShikuNo)}, summary{work("SI_00.MDB")};
    Raw sales{work("SI_05.MDB")}, income{work("SI_06.MDB")}, cost{work("SI_07.MDB")}, points{work("SI_08.MDB")};
    Raw decision{work("SI_09.MDB")}, cover{work("SI_10.MDB")};
    Raw cases{work("SI_T01.MDB")}, directCases{work("SI_S01.MDB")}, indirectCases{work("SI_S02.MDB")};
    Raw development{work("SI_Z01.MDB")}, kouji{work("SI_KOUJI.MDB")}, kijun{work("SI_KIJUN.MDB")};
    std::vector<Raw *> all() {
        return {&tree,  &reg,   &summary,     &sales,         &income,      &cost,  &points, &decision,
                &cover, &cases, &directCases, &indirectCases, &development, &kouji, &kijun};
    }
    void begin() {
        for (Raw *f : all())
            f->exec("BEGIN IMMEDIATE");
    }
    void commit() {
        for (Raw *f : all())
            f->exec("COMMIT");
    }
};

const Cells kCaseCells2 = {{1, 1},  {1, 8}, {1, 9}, {1, 10}, {1, 24}, {1, 25}, {1, 37}, {1, 38},
                           {1, 39}, {4, 1}, {4, 2}, {4, 4},  {4, 5},  {4, 6},  {4, 7}};
const Cells kCaseCells3 = {{1, 1}, {1, 20}, {1, 41}};
const Cells kSyncReads = {{1, 4}, {1, 5}, {3, 11}, {4, 17}, {5, 22}, {6, 5}, {6, 9}};
const Cells kSyncWrites2 = {{1, 17}, {1, 23}, {1, 15}, {1, 16}, {1, 24}, {1, 20}, {1, 18},
                            {1, 19}, {3, 12}, {4, 18}, {5, 23}, {5, 24}, {6, 7},  {6, 10}};
const Cells kSyncWrites3 = {{1, 9}, {1, 10}, {1, 13}, {1, 14}};
const Cells kDirectReads = {{1, 17}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {4, 0}, {4, 4}, {6, 8}};
const Cells kIndirectReads = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 5}, {8, 6}, {5, 0}, {5, 4}, {7, 8}};
const Cells kDevelopmentReads = {{5, 0}, {5, 1},  {5, 3},  {5, 4},  {5, 5},  {5, 6},  {5, 8},
                                 {5, 9}, {5, 10}, {5, 11}, {5, 13}, {5, 14}, {5, 15}, {5, 16}};

QStringList summaryFields() {
    return {U("比準価格"), U("収益価格"), U("積算価格"), U("公示価格"), U("基準価格"),
            U("標準価格"), U("個性率"),   U("鑑定価格"), U("総額")};
}

// The sales-comparison fields the chain rewrites: the copied case values of slots 1 to 3 and the average.
QStringList salesRecalcFields() {
    QStringList f;
    for (int n = 1; n <= 3; ++n)
        for (const char *stem : {"所在", "和暦", "和暦№", "地積", "年", "月", "取引価格", "事情補正", "時点修正",
                                 "建付減価", "建付印", "標準補正", "推定価格", "補正後価格"})
            f << U(stem) + QString::number(n);
    return f << U("平均価格");
}

QStringList pointFields(const char *prefix) {
    QStringList f;
    for (const char *name : {"和暦№", "和暦", "年", "月", "価格１", "時点", "標準化", "前年価格", "対前年変動率",
                             "月率変動率", "標準化街路", "標準化交通", "標準化環境", "標準化画地", "標準化行政",
                             "標準化その他", "地域格差", "地域印", "価格２"})
        f << U(prefix) + U(name);
    for (int n = 1; n <= 5; ++n)
        f << U(prefix) + QStringLiteral("時点内訳№%1").arg(n) << U(prefix) + QStringLiteral("時点内訳%1").arg(n)
          << U(prefix) + QStringLiteral("時点格差%1").arg(n);
    for (int n = 1; n <= 6; ++n)
        f << U(prefix) + QStringLiteral("標準化内訳№%1").arg(n) << U(prefix) + QStringLiteral("標準化内訳%1").arg(n)
          << U(prefix) + QStringLiteral("標準化格差%1").arg(n) << U(prefix) + QStringLiteral("標準化条件%1").arg(n);
    return f;
}

// A point's row of a point master table (主テーブル, or サブテーブル１ for its items).
double pointRows(Raw &f, const char *table, double no) {
    static const int site = 0;
    sqlite3_stmt *st = f.st(&site, table, [&] {
        return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 AND %3 = ?2 AND %4 = ?3 AND %5 = ?4")
            .arg(N(table), N("番号№"), N("番号"), N("番号１"), N("番号２"));
    });
    sqlite3_bind_double(st, 1, kShikuNo);
    sqlite3_bind_text16(st, 2, kShiku.utf16(), int(kShiku.size() * 2), SQLITE_STATIC);
    sqlite3_bind_double(st, 3, no);
    sqlite3_bind_double(st, 4, 0);
    return readAll(st);
}
double pointRow(Raw &f, double no) {
    return pointRows(f, "主テーブル", no);
}

// What the check chain reads of one lot, in its order; with `writes` also the rows it stores.
double rawChainLot(Files &fs, int i, bool writes) {
    const char *main = "主テーブル";
    double sum = 0;
    // register check, then the direct-method case refreshed from the register
    sum += lotRow(fs.reg, main, i);
    sum += lotRow(fs.reg, main, i) + lotRow(fs.income, main, i);
    if (direct(i)) {
        sum += caseHeader(fs.directCases, "直接法１", kDirectKanri, i + 1) +
               caseValues(fs.directCases, "直接法２", kDirectKanri, i + 1, kSyncReads);
        if (writes) {
            writeCaseValues(fs.directCases, "直接法２", kDirectKanri, i + 1, kSyncWrites2);
            writeCaseValues(fs.directCases, "直接法３", kDirectKanri, i + 1, kSyncWrites3);
        }
    }
    // sales comparison: the record, each adopted case, the record stored, the summary row
    static const QStringList salesFields = salesRecalcFields(), summary00 = summaryFields(),
                             pointRecalcFields = pointFields("公") + pointFields("基");
    sum += writes ? rewriteLotRow(fs.sales, main, salesFields, i) : lotRow(fs.sales, main, i);
    for (int k = 0; k < 3; ++k) {
        const auto [k1, k2] = caseOf(i, k);
        sum += caseHeader(fs.cases, "取引宅地１", k1, k2) + caseValues(fs.cases, "取引宅地２", k1, k2, kCaseCells2) +
               caseValues(fs.cases, "取引宅地３", k1, k2, kCaseCells3);
    }
    const auto summary = [&] {
        sum += writes ? rewriteLotRow(fs.summary, main, summary00, i) : lotRow(fs.summary, main, i);
    };
    summary();
    // income: the record and its adopted case
    static const QStringList incomeFields = {U("直総収益"), U("直純収益"),   U("間純収益"), U("間画地純収益"), U("ｒ"),
                                             U("ｇ"),       U("還元利回り"), U("収益価格"), U("地積")};
    sum += writes ? rewriteLotRow(fs.income, main, incomeFields, i) : lotRow(fs.income, main, i);
    if (direct(i)) {
        sum += lotRow(fs.reg, main, i);
        sum += caseHeader(fs.directCases, "直接法１", kDirectKanri, i + 1) +
               caseValues(fs.directCases, "直接法２", kDirectKanri, i + 1, kDirectReads);
    } else {
        sum += caseHeader(fs.indirectCases, "間接法１", kIndirectKanri, indirectNo(i)) +
               caseValues(fs.indirectCases, "間接法２", kIndirectKanri, indirectNo(i), kIndirectReads);
    }
    summary();
    // cost: the record and its development case
    static const QStringList costFields = {U("素地取得原価"), U("素地事情補正"),   U("素地時点修正"), U("素地価格"),
                                           U("造成工事費"),   U("造成標準化補正"), U("造成時点修正"), U("造成価格"),
                                           U("付帯費用"),     U("付帯標準化補正"), U("付帯時点修正"), U("付帯価格"),
                                           U("有効宅地化率"), U("有効価格"),       U("再調達原価"),   U("積算価格")};
    sum += writes ? rewriteLotRow(fs.cost, main, costFields, i) : lotRow(fs.cost, main, i);
    sum += caseHeader(fs.development, "造成１", kDevelopmentKanri, developmentNo(i)) +
           caseValues(fs.development, "造成２", kDevelopmentKanri, developmentNo(i), kDevelopmentReads);
    summary();
    // published points: the record and both linked points
    sum += writes ? rewriteLotRow(fs.points, main, pointRecalcFields, i) : lotRow(fs.points, main, i);
    sum += pointRow(fs.kouji, pointNo(i)) + pointRow(fs.kijun, pointNo(i + 7));
    summary();
    // decision: the total from the unit value and the area
    static const QStringList decisionFields = {U("標準価格"), U("個性率"), U("総額"), U("鑑定価格")};
    sum += writes ? rewriteLotRow(fs.decision, main, decisionFields, i) : lotRow(fs.decision, main, i);
    sum += lotRow(fs.reg, main, i);
    summary();
    // cover check
    static const int site = 0;
    sqlite3_stmt *page = fs.cover.st(&site, nullptr, [] {
        return QStringLiteral("SELECT * FROM %1 WHERE %2 = 1").arg(N("サブテーブル"), N("頁番号"));
    });
    sum += readAll(page) + lotRow(fs.cover, main, i);
    return sum;
}

// Every grid cell of the lot in one approach database.
double gridCells(Raw &f, int i) {
    double sum = 0;
    for (const char *table : {"サブテーブル", "サブテーブル２"}) {
        static const int site = 0;
        sqlite3_stmt *st = f.st(&site, table, [&] {
            return QStringLiteral("SELECT %1, %2, %3, %4 FROM %5").arg(N("№"), N("列"), N("行"), N("値"), N(table)) +
                   keyWhere();
        });
        bindKey(st, i);
        sum += readAll(st);
    }
    return sum;
}

// The load of one lot: the chain and the summary panel, the record with its cases, the four approaches'
// records and grid cells, the standard lot from the register and each adopted case's conditions.
double rawLoadLot(Files &fs, int i, bool writes) {
    const char *main = "主テーブル";
    double sum = rawChainLot(fs, i, writes);
    sum += lotRow(fs.summary, main, i) + lotRow(fs.reg, main, i) + lotRow(fs.tree, main, i);
    sum += lotRow(fs.sales, main, i);
    for (int k = 0; k < 3; ++k) {
        const auto [k1, k2] = caseOf(i, k);
        sum += caseHeader(fs.cases, "取引宅地１", k1, k2) + caseValues(fs.cases, "取引宅地２", k1, k2, kCaseCells2) +
               caseValues(fs.cases, "取引宅地３", k1, k2, kCaseCells3);
    }
    sum += gridCells(fs.sales, i) + lotRow(fs.reg, main, i);
    for (int k = 0; k < 3; ++k) {
        const auto [k1, k2] = caseOf(i, k);
        sum += caseHeader(fs.cases, "取引宅地１", k1, k2) + wholeCase(fs.cases, "取引宅地２", k1, k2);
    }
    sum += lotRow(fs.income, main, i) + gridCells(fs.income, i);
    if (!direct(i))
        sum += caseHeader(fs.indirectCases, "間接法１", kIndirectKanri, indirectNo(i)) +
               wholeCase(fs.indirectCases, "間接法２", kIndirectKanri, indirectNo(i));
    sum += lotRow(fs.cost, main, i) + gridCells(fs.cost, i);
    sum += caseHeader(fs.development, "造成１", kDevelopmentKanri, developmentNo(i)) +
           wholeCase(fs.development, "造成２", kDevelopmentKanri, developmentNo(i));
    sum += lotRow(fs.points, main, i) + gridCells(fs.points, i);
    for (auto [f, no] : {std::pair{&fs.kouji, pointNo(i)}, {&fs.kijun, pointNo(i + 7)}}) {
        sum += pointRow(*f, no) + pointRows(*f, "サブテーブル１", no);
    }
    return sum;
}

void rawLoad(benchmark::State &state, bool writes) {
    int n = 0;
    for (auto _ : state) {
        g_touched = 0;
        const int i = nextLot(n);
        Files fs;
        fs.begin();
        benchmark::DoNotOptimize(rawLoadLot(fs, i, writes));
        fs.commit();
    }
    g_rows[writes ? "load+" : "load"] = g_touched;
}

void rawChain(benchmark::State &state, bool writes) {
    for (auto _ : state) {
        g_touched = 0;
        Files fs;
        fs.begin();
        double sum = 0;
        for (int i = 0; i < kLots; ++i)
            sum += rawChainLot(fs, i, writes);
        benchmark::DoNotOptimize(sum);
        fs.commit();
    }
    g_rows[writes ? "chain+" : "chain"] = g_touched;
}

// The rows the determination step reads: its record, the register's row and the summary row of each lot.
void BM_RawDecision(benchmark::State &state) {
    const char *main = "主テーブル";
    for (auto _ : state) {
        g_touched = 0;
        Raw decision{work("SI_09.MDB")}, reg{RegisterDbPath(kShikuNo)}, summary{work("SI_00.MDB")};
        double sum = 0;
        for (int i = 0; i < kLots; ++i)
            sum += lotRow(decision, main, i) + lotRow(reg, main, i) + lotRow(summary, main, i);
        benchmark::DoNotOptimize(sum);
    }
    g_rows["decision"] = 3 * kLots;
}

void BM_RawLoad(benchmark::State &state) {
    rawLoad(state, false);
}
// The same with the rows the chain stores written back.
void BM_RawLoadWrites(benchmark::State &state) {
    rawLoad(state, true);
}
void BM_RawChain(benchmark::State &state) {
    rawChain(state, false);
}
void BM_RawChainWrites(benchmark::State &state) {
    rawChain(state, true);
}

// What the save writes, read beforehand: the lot's record, its child lots' keys, its grid cells.
struct SaveRows {
    std::vector<QVariant> record;
    QStringList recordFields;
    std::vector<int> children;
    // per approach database: (grid, column, row, value) of every cell it stores
    std::vector<std::vector<std::pair<std::array<double, 3>, QVariant>>> numbers, texts;
};

SaveRows readSaveRows(int i) {
    SaveRows s;
    {
        Raw f(work("SI_05.MDB"));
        sqlite3_stmt *st = f.st(QStringLiteral("SELECT * FROM ") + N("主テーブル") + keyWhere());
        bindAll(st, keyValues(i));
        const QStringList keys = keyFields();
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
                bool isKey = false;
                for (const QString &k : keys)
                    isKey = isKey || FoldName(k) == name;
                if (isKey)
                    continue;
                s.recordFields << name;
                s.record.push_back(columnValue(st, c));
            }
    }
    for (int c = 1; c <= kChildren; ++c)
        s.children.push_back(i + c);
    for (const ApproachCells &a : approachCells()) {
        auto &nums = s.numbers.emplace_back();
        auto &texts = s.texts.emplace_back();
        for (int c : a.listCols)
            for (int r : a.listRows)
                nums.push_back({{1, double(c), double(r)}, double(c * r)});
        for (int c : a.numberCols)
            for (int r = 1; r <= CorrectionScreen::kRows; ++r)
                nums.push_back({{2, double(c), double(r)}, numberCell(c, r)});
        for (int c : a.textCols)
            for (int r = 1; r <= CorrectionScreen::kRows; ++r)
                texts.push_back({{2, double(c), double(r)}, textCell(c, r)});
    }
    return s;
}

// Updates the cell's row, or adds it when the lot has none, as the savers seek and then edit or add.
void upsertCells(Raw &f, const char *table, int i,
                 const std::vector<std::pair<std::array<double, 3>, QVariant>> &cells) {
    const QString cellWhere =
        keyWhere() + QStringLiteral(" AND %1 = ?6 AND %2 = ?7 AND %3 = ?8").arg(N("№"), N("列"), N("行"));
    const QString update = QStringLiteral("UPDATE %1 SET %2 = ?9").arg(N(table), N("値")) + cellWhere;
    const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, ")
                               .arg(N(table), N("市区町村№"), N("市区町村"), N("標準宅地番号"), N("標準宅地番号１"),
                                    N("標準宅地番号２"), N("№"), N("列"), N("行")) +
                           N("値") + QStringLiteral(") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    sqlite3_stmt *up = f.st(update);
    bindKey(up, i);
    for (const auto &[at, value] : cells) {
        sqlite3_reset(up);
        for (int p = 0; p < 3; ++p)
            sqlite3_bind_double(up, 6 + p, at[size_t(p)]);
        bindValue(up, 9, value);
        mustStep(f, up);
        if (sqlite3_changes(f.db()) == 0) {
            sqlite3_stmt *in = f.st(insert);
            bindKey(in, i);
            for (int p = 0; p < 3; ++p)
                sqlite3_bind_double(in, 6 + p, at[size_t(p)]);
            bindValue(in, 9, value);
            mustStep(f, in);
        }
    }
}

void BM_RawSave(benchmark::State &state) {
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int i = nextLot(n);
        const SaveRows s = readSaveRows(i);
        state.ResumeTiming();
        g_touched = 0;
        Raw tree(work("SI_04.MDB"));
        std::vector<std::unique_ptr<Raw>> files;
        for (const ApproachCells &a : approachCells())
            files.push_back(std::make_unique<Raw>(work(a.file)));
        Raw summary(work("SI_00.MDB"));
        for (auto &f : files)
            f->exec("BEGIN IMMEDIATE");
        summary.exec("BEGIN IMMEDIATE");
        Raw &sales = *files[0];
        // the record
        QStringList sets;
        for (int c = 0; c < s.recordFields.size(); ++c)
            sets << QuoteName(s.recordFields[c]) + QStringLiteral(" = ?") + QString::number(c + 6);
        sqlite3_stmt *st = sales.st(QStringLiteral("UPDATE ") + N("主テーブル") + QStringLiteral(" SET ") +
                                    sets.join(QStringLiteral(", ")) + keyWhere());
        bindAll(st, keyValues(i));
        for (size_t c = 0; c < s.record.size(); ++c)
            bindValue(st, int(c) + 6, s.record[c]);
        mustStep(sales, st);
        // the child lots of the lot, in order, each given the case slots and the reason
        sqlite3_stmt *kids =
            tree.st(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = 0 AND %6 = ?1 AND %7 = ?2 AND "
                                   "%8 = ?3 AND %9 = ?4 AND ")
                        .arg(N("標準宅地番号"), N("標準宅地番号１"), N("標準宅地番号２"), N("主テーブル"), N("親"),
                             N("親市区町村№"), N("親市区町村"), N("親標準宅地番号"), N("親標準宅地番号１")) +
                    N("親標準宅地番号２") + QStringLiteral(" = ?5 ORDER BY ") + N("位置"));
        bindAll(kids, keyValues(i));
        std::vector<int> children;
        while (sqlite3_step(kids) == SQLITE_ROW) {
            ++g_touched;
            children.push_back(int(sqlite3_column_double(kids, 1)) - 1);
        }
        QStringList copied;
        for (int slot = 1; slot <= 5; ++slot)
            for (const char *stem : {"管理", "番号", "所在№", "所在", "地積", "和暦№", "和暦", "年", "月", "取引価格",
                                     "事情補正", "時点修正", "建付減価", "建付印", "標準補正", "推定価格"})
                copied << U(stem) + QString::number(slot);
        copied << U("理由");
        QStringList copySets;
        std::vector<QVariant> copyValues;
        for (int c = 0; c < copied.size(); ++c) {
            copySets << QString::fromUtf8(quoted(copied[c])) + QStringLiteral(" = ?") + QString::number(c + 6);
            const int at = int(s.recordFields.indexOf(FoldName(copied[c])));
            copyValues.push_back(at >= 0 ? s.record[size_t(at)] : QVariant());
        }
        for (int child : children) {
            sqlite3_stmt *cp = sales.st(QStringLiteral("UPDATE ") + N("主テーブル") + QStringLiteral(" SET ") +
                                        copySets.join(QStringLiteral(", ")) + keyWhere());
            bindAll(cp, keyValues(child));
            for (size_t c = 0; c < copyValues.size(); ++c)
                bindValue(cp, int(c) + 6, copyValues[c]);
            mustStep(sales, cp);
        }
        // the grid cells of the four approaches
        for (size_t a = 0; a < files.size(); ++a) {
            upsertCells(*files[a], "サブテーブル", i, s.numbers[a]);
            upsertCells(*files[a], "サブテーブル２", i, s.texts[a]);
        }
        // the summary's comparison price
        const int price = int(s.recordFields.indexOf(FoldName(U("比準価格"))));
        st = summary.st(QStringLiteral("UPDATE %1 SET %2 = ?6").arg(N("主テーブル"), N("比準価格")) + keyWhere());
        bindAll(st, keyValues(i) + QVariantList{price >= 0 ? s.record[size_t(price)] : QVariant(0.0)});
        mustStep(summary, st);
        for (auto &f : files)
            f->exec("COMMIT");
        summary.exec("COMMIT");
    }
    g_rows["save"] = g_touched;
}

} // namespace

BENCHMARK(BM_LoadSales)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RawLoad)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RawLoadWrites)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_SaveSales)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_ChainAll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawChain)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawChainWrites)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DecisionAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawDecision)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    QTemporaryDir home;
    // Settings the program writes stay in the run's own folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler({});
    std::fprintf(stderr, "making a work file of %d lots...\n", kLots);
    makeWorkFile();

    benchmark::Initialize(&argc, argv);
    bench::Collect reporter(g_real, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [](const char *what, const char *measured, const char *raw, const char *rows) {
        if (!g_real.count(measured) || !g_real.count(raw) || g_real[raw] <= 0)
            return;
        std::printf("ratio %s / raw SQL on its %d rows: %.2f wall, %.2f processor (goal <= 3)\n", what, g_rows[rows],
                    g_real[measured] / g_real[raw], g_cpu[measured] / g_cpu[raw]);
    };
    ratio("load of one lot into the sales-comparison screen", "BM_LoadSales", "BM_RawLoad", "load");
    if (g_real.count("BM_RawLoadWrites") && g_real["BM_RawLoadWrites"] > 0)
        std::printf("  against raw reads and the chain's rewrites (%d rows): %.2f wall\n", g_rows["load+"],
                    g_real["BM_LoadSales"] / g_real["BM_RawLoadWrites"]);
    ratio("save of one sales-comparison record", "BM_SaveSales", "BM_RawSave", "save");
    const QString chain = QStringLiteral("check chain over %1 lots").arg(kLots);
    ratio(qPrintable(chain), "BM_ChainAll", "BM_RawChain", "chain");
    if (g_real.count("BM_RawChainWrites") && g_real["BM_RawChainWrites"] > 0)
        std::printf("  against raw reads and the chain's rewrites (%d rows): %.2f wall\n", g_rows["chain+"],
                    g_real["BM_ChainAll"] / g_real["BM_RawChainWrites"]);
    const QString decision = QStringLiteral("determination of %1 lots").arg(kLots);
    ratio(qPrintable(decision), "BM_DecisionAll", "BM_RawDecision", "decision");
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
