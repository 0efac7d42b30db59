// The income-price breakdown list of a work file with 3,000 lots, each owning a direct-method case that its
// income record adopts: the fill of the list (the cases read, every adopted case synchronised with the
// register in one transaction, the cases read again, the store read and the row figures) beside the same work
// on the SQLite C API (the same synchronisation in one transaction with prepared statements, then the read of
// the rows with the figures computed in memory), and beside that raw read alone; and the print of every row to
// PDF. Before every timed pass of either fill the register's area, road width and road kind change between two
// values, so the synchronisation really writes on both sides.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchCollect.h"
#include "BenchRawSql.h"
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "app/CoreServices.h"
#include "approach/DirectCaseSync.h"
#include "common/Context.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/CheckChainSupport.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/IncomeListFigures.h"
#include "reports/lists/IncomeListPrint.h"
#include "reports/lists/IncomeListRows.h"
#include "reports/lists/IncomeListStore.h"
#include "reports/output/PrintJob.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RegisterDb.h"

using namespace doza;
using namespace doza::bench;
using namespace doza::incomelist;

namespace {

// Case numbers 管理２ run from 1 to this count, and the raw read sizes its arrays and walks its grid
// rows by it.
constexpr int kLots = 3000;
std::map<std::string, double> g_perOp, g_cpu;

// (頁番号, 値番号) of the values the list shows.
constexpr std::pair<int, int> kValues[] = {{1, 4},  {1, 5},  {1, 17}, {1, 13}, {3, 809}, {1, 8},  {1, 9},
                                           {1, 10}, {1, 11}, {1, 16}, {1, 22}, {3, 11},  {5, 22}, {2, 43},
                                           {5, 24}, {4, 0},  {4, 4},  {4, 8},  {6, 9},   {6, 10}, {1, 3}};

// The text repeats every 100 lots, so a lot is told apart only together with its first number i /
// 100 + 1: lot 250 is 中央50 with the numbers 3 and 1, lot 50 is 中央50 with 1 and 2.
QString lotNo(int i) {
    return QStringLiteral("中央%1").arg(i % 100);
}

// Builds the case, income and register databases so that each lot is found by the same five-part
// key in all of them, and the income record of lot i points at case ('K', i + 1). The
// synchronisation follows exactly this chain, so a change to one insert has to be carried into the
// others.
void makeWorkFile(const QString &root) {
    SetAppPath(root);
    folders().gszDataPath = root + "/DATA";
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    QDir().mkpath(LotWorkFolder());
    workFile().gszWorkPath = LotWorkFolder();
    // Number 7 and 東町 come back in the lot keys below, in RegisterDbPath(7) and in the values
    // RawSync binds; they have to change together or the lot lookups find nothing.
    titleInfo().gdShikuNo = 7;
    titleInfo().gszCityName = QStringLiteral("東町");
    // With choice 1 the raw side takes 標準規模, 標準間口 and 標準奥行. 標準規模 is also the area that
    // changeRegister shifts, so another choice here would leave the area rows unchanged between
    // passes.
    gtSettings().CalcAreaChoice = 1;
    Database db;
    Create_ShuekiDB(QStringLiteral("SI_S01"), LotFilePath(QStringLiteral("SI_S01.MDB")), db);
    db.Close();
    CreateDb_SI_06(1, LotFilePath(QStringLiteral("SI_06.MDB")), db);
    db.Close();
    CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    db.Close();

    Database cases = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_S01.MDB")));
    Database income = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_06.MDB")));
    Database reg = Database::OpenDatabase(RegisterDbPath(7));
    // Each lot adds 41 value rows, 123,000 in all; one transaction per database spares a commit
    // for every insert.
    cases.BeginTrans();
    income.BeginTrans();
    reg.BeginTrans();
    for (int i = 0; i < kLots; ++i) {
        const QVariantList key{7.0, QStringLiteral("東町"), lotNo(i), double(i / 100 + 1), double(i % 3)};
        cases.Execute(
            QStringLiteral("INSERT INTO 直接法１ (管理１, 管理２, 宅地番号, 構造１, 構造２) VALUES ('K', ?, ?, "
                           "'ＲＣ', 'ＳＲＣ')"),
            {double(i + 1), lotNo(i)});
        for (const auto &[page, no] : kValues) {
            // Values 4 and 5 of page 1 repeat the two lot numbers, because syncCase leaves a case
            // alone when they disagree with the lot. The rest get plain distinct numbers: value 17
            // of lot 10 is 100 + 10 + 17 = 127.
            const double v = page == 1 && no == 4   ? key[3].toDouble()
                             : page == 1 && no == 5 ? key[4].toDouble()
                             : page == 1 && no == 3 ? 7.0
                                                    : 100.0 + i + no;
            cases.Execute(
                QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', ?, ?, ?, ?)"),
                {double(i + 1), double(page), double(no), v});
        }
        // Values the list does not show, as a case card keeps them.
        for (int no = 100; no < 120; ++no)
            cases.Execute(
                QStringLiteral("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', ?, 2, ?, 1)"),
                {double(i + 1), double(no)});
        // The five key parts followed by the case number i + 1, in the order of the placeholders;
        // 直管理 is the fixed 'K' that the cases were inserted with.
        QVariantList row = key;
        row << double(i + 1);
        income.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                      "標準宅地番号２, 算定方法, 直管理, 直番号) VALUES (?, ?, ?, ?, ?, 1, 'K', ?)"),
                       row);
        // Areas start between 150 and 156, with road width 6 and 市道. Width and kind are those of
        // an even turn, so the first change, turn 1, already differs from what is stored.
        QVariantList r = key;
        r << 150.0 + i % 7 << 60.0 << 200.0;
        reg.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                   "標準宅地番号２, 標準規模, 指定建ぺい率, 指定容積率, 道路幅員, 区域, 用途地域, "
                                   "防火規制, 道路種別) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 6, '市街化区域', "
                                   "'商業地域', '準防火地域', '市道')"),
                    r);
    }
    cases.CommitTrans();
    income.CommitTrans();
    reg.CommitTrans();
    cases.Close();
    income.Close();
    reg.Close();
    EnsureIncomeStore();
}

// The register values the synchronisation copies, changed between two values (outside the timing): every
// lot's area (標準規模, the area the settings choose), road width and road kind, so each pass writes the
// case's area, per-㎡ amounts, road width, road word and road code.
int g_turn = 0;

// The area is a shift added to what each lot holds, while width and kind are absolute values for
// all lots.
struct RegisterTurn {
    double areaShift, roadWidth;
    const char *roadKind;
};

// Odd turns add 0.5 and even turns take it off again, so the area of lot 0 goes 150, 150.5, 150.
// Halves are exact in binary, so many passes bring no drift.
RegisterTurn turnValues(int turn) {
    return turn % 2 ? RegisterTurn{0.5, 8.0, "町道"} : RegisterTurn{-0.5, 6.0, "市道"};
}

void changeRegister() {
    // The counter goes up before the values are taken, so afterwards turnValues(g_turn) describes
    // what the register holds now; casesFollowRegister relies on that. The counter is shared by
    // both fills, so the alternation carries on from one benchmark to the next.
    const RegisterTurn t = turnValues(++g_turn);
    Database reg = Database::OpenDatabase(RegisterDbPath(7));
    reg.Execute(QStringLiteral("UPDATE 主テーブル SET 標準規模 = 標準規模 + ?, 道路幅員 = ?, 道路種別 = ?"),
                {t.areaShift, t.roadWidth, QString::fromUtf8(t.roadKind)});
    reg.Close();
}

// Outside the timing, after a run: the cases of a few lots hold the register's current area, road width and
// road kind (as word and code), which the last pass changed.
bool casesFollowRegister() {
    Database reg = Database::OpenDatabase(RegisterDbPath(7));
    Database cases = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_S01.MDB")));
    bool ok = true;
    {
        Recordset r = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        Recordset head = cases.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
        Recordset values = cases.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
        Recordset codes = cases.OpenRecordset(QStringLiteral("直接法３"), RecordsetType::Table);
        // The expected code comes from the same translation the raw synchronisation uses, so this
        // checks that the code was stored, not that the translation table is right.
        const int expectedCode = TranslateRoadKind(QString::fromUtf8(turnValues(g_turn).roadKind)).code;
        // The first, middle and last lot: a pass that stopped part way would leave at least the
        // last one behind.
        for (int i : {0, kLots / 2, kLots - 1}) {
            const LotKey key{7.0, QStringLiteral("東町"), lotNo(i), double(i / 100 + 1), double(i % 3)};
            const double k2 = i + 1;
            UseIndex1(head);
            head.Seek(QStringLiteral("="), QStringLiteral("K"), k2);
            // The area and road width are copied values, not computed ones, so exact comparison of
            // doubles is right here. The lookups come first in the chain, so fields are read only
            // when both the lot and the case head were found.
            ok = ok && SeekLot(r, key) && !head.NoMatch() &&
                 ReadValueRow(values, QStringLiteral("K"), k2, 1, 17) == NumField(r, QStringLiteral("標準規模")) &&
                 ReadValueRow(values, QStringLiteral("K"), k2, 1, 20) == NumField(r, QStringLiteral("道路幅員")) &&
                 TextField(head, QStringLiteral("道路種類")) == TextField(r, QStringLiteral("道路種別")) &&
                 ReadValueRow(codes, QStringLiteral("K"), k2, 1, 14) == expectedCode;
        }
    }
    reg.Close();
    cases.Close();
    return ok;
}

void BM_IncomeListFill(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        changeRegister();
        state.ResumeTiming();
        GridModel grid;
        SetUpIncomeGrid(grid);
        IncomeListHeader header;
        // A list with fewer rows would finish sooner and make the ratio look better than it is, so
        // the row count is checked in every pass.
        if (!LoadCases(grid) || grid.MaxRows() != kLots)
            state.SkipWithError("list incomplete");
        LoadIncomeList(header, grid, true, false);
    }
    // Checked once after the loop: the register holds only the last turn, so only the last pass
    // can be compared with it.
    if (!casesFollowRegister())
        state.SkipWithError("the fill left the cases behind the register");
}

// The raw read: the same case rows and values read on the SQLite C API, the figures computed in memory and the
// rows written into a grid of the same layout.
void rawReadWithFigures(sqlite3 *db) {
    const QByteArray headSql = "SELECT " + quoted(QStringLiteral("管理２")) + ", " +
                               quoted(QStringLiteral("宅地番号")) + ", " + quoted(QStringLiteral("構造１")) + ", " +
                               quoted(QStringLiteral("構造２")) + " FROM " + quoted(QStringLiteral("直接法１"));
    // AND binds tighter than OR, so this takes values below 100 on pages up to 6, plus number 809
    // on whatever page. The twenty filler values 100 to 119 of each case are thus left out by
    // SQLite and never reach the loop.
    const QByteArray valueSql = "SELECT " + quoted(QStringLiteral("管理２")) + ", " + quoted(QStringLiteral("頁番号")) +
                                ", " + quoted(QStringLiteral("値番号")) + ", " + quoted(QStringLiteral("値")) +
                                " FROM " + quoted(QStringLiteral("直接法２")) + " WHERE " +
                                quoted(QStringLiteral("頁番号")) + " <= 6 AND " + quoted(QStringLiteral("値番号")) +
                                " < 100 OR " + quoted(QStringLiteral("値番号")) + " = 809";
    // Maps a page and value number to its position in kValues, for example {1, 17} to 2. Built on
    // the first call only, so later passes don't pay for it.
    static const std::map<std::pair<int, int>, int> slot = [] {
        std::map<std::pair<int, int>, int> m;
        for (size_t i = 0; i < std::size(kValues); ++i)
            m[kValues[i]] = int(i);
        return m;
    }();
    {
        GridModel grid;
        SetUpIncomeGrid(grid);
        // One element more than there are lots, because 管理２ starts at 1 and is used directly as
        // the index. The numbers start as zero, so a value without a row counts as 0 in the
        // figures.
        std::vector<std::array<double, std::size(kValues)>> values(kLots + 1);
        std::vector<std::array<QString, 3>> heads(kLots + 1);
        {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, headSql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const int k = sqlite3_column_int(st, 0);
                for (int c = 0; c < 3; ++c)
                    heads[size_t(k)][size_t(c)] = columnValue(st, c + 1).toString();
            }
            sqlite3_finalize(st);
            sqlite3_prepare_v2(db, valueSql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                // The query also returns rows the list has no column for, such as road width {1,
                // 20} written by the synchronisation; these are not in the map and are passed
                // over.
                const auto at = slot.find({sqlite3_column_int(st, 1), sqlite3_column_int(st, 2)});
                if (at != slot.end())
                    values[size_t(sqlite3_column_int(st, 0))][size_t(at->second)] = sqlite3_column_double(st, 3);
            }
            sqlite3_finalize(st);
        }
        grid.SetMaxRows(kLots);
        for (int k = 1; k <= kLots; ++k) {
            const auto &v = values[size_t(k)];
            // The figures take their inputs by position in kValues: v[2] is {1, 17}, v[3] is {1,
            // 13}, v[4] is {3, 809}, v[9] is {1, 16}, v[11] is {3, 11} and v[19] is {6, 10}.
            // Reordering kValues would feed them other values without any error, and would also
            // shift the columns filled below.
            const RowFigures f = ComputeRowFigures({v[2], v[3], v[4], v[9], v[11], v[19], 0});
            grid.SetText(kColLotNo, k, heads[size_t(k)][0]);
            grid.SetText(kColActualStructure, k, heads[size_t(k)][1]);
            grid.SetText(kColAssumedStructure, k, heads[size_t(k)][2]);
            for (size_t i = 0; i < std::size(kValues); ++i)
                grid.SetText(kColLotNo1 + int(i), k, QString::number(v[i]));
            grid.SetText(kColFulfilment, k, QString::number(f.fulfilment));
            grid.SetText(kColAverageRent, k, QString::number(f.averageRent));
            grid.SetText(kColIncomePerRatio, k, QString::number(f.incomePerRatio));
            grid.SetText(kColExpectedShare, k, QString::number(f.expectedShare));
        }
    }
}

// The raw read alone, without the synchronisation the list does.
void BM_RawCaseRowsWithFigures(benchmark::State &state) {
    for (auto _ : state) {
        // The file is opened anew in each pass, so opening it and preparing both queries are part
        // of the measured time.
        RawFile db(LotFilePath(QStringLiteral("SI_S01.MDB")));
        rawReadWithFigures(db.handle());
    }
}

// What Sync_S01_FromRegister does for every listed case, on the C API with prepared statements: the case file
// with the register and the income records attached, all in one transaction.
class RawSync {
public:
    explicit RawSync(RawFile &file) : m_db(file.handle()) {
        // Both files are attached before anything is prepared, since the statements name the
        // schemas reg and inc and would not compile without them.
        file.attach(RegisterDbPath(7), "reg");
        file.attach(LotFilePath(QStringLiteral("SI_06.MDB")), "inc");
        // Placeholders carry explicit numbers that the bind helpers rely on: a lot key fills 1 to
        // 5 (bindLot), a case key 1 and 2 (bindCase), then page 3, value number 4 and value 5.
        // UPDATE and INSERT can so be bound by the same code although their texts name the columns
        // in different orders.
        const QString lotWhere = " WHERE " + eq("市区町村№", 1) + " AND " + eq("市区町村", 2) + " AND " +
                                 eq("標準宅地番号", 3) + " AND " + eq("標準宅地番号１", 4) + " AND " +
                                 eq("標準宅地番号２", 5);
        const QString caseWhere = " WHERE " + eq("管理１", 1) + " AND " + eq("管理２", 2);
        const QString rowWhere = caseWhere + " AND " + eq("頁番号", 3) + " AND " + eq("値番号", 4);
        // Left joins keep a case in the list even when its value 4 or 5 has no row; the missing
        // number then reads as 0.
        m_listed = prepare("SELECT h." + q("管理１") + ", h." + q("管理２") + ", h." + q("宅地番号") + ", a." +
                           q("値") + ", b." + q("値") + " FROM " + q("直接法１") + " h LEFT JOIN " + q("直接法２") +
                           " a ON " + valueJoin("a", 4) + " LEFT JOIN " + q("直接法２") + " b ON " + valueJoin("b", 5));
        m_register = prepare("SELECT " + list(kRegisterFields) + " FROM reg." + q("主テーブル") + lotWhere);
        m_income = prepare("SELECT " + q("直管理") + ", " + q("直番号") + " FROM inc." + q("主テーブル") + lotWhere);
        m_head =
            prepare("SELECT " + q("宅地番号") + ", " + list(kHeadFields) + " FROM main." + q("直接法１") + caseWhere);
        QString sets;
        // Yields six assignments with the placeholders 3 to 8, after the two of the case key.
        for (size_t f = 0; f < std::size(kHeadFields); ++f)
            sets += (f == 0 ? "" : ", ") + eq(kHeadFields[f], 3 + int(f));
        m_headUpdate = prepare("UPDATE main." + q("直接法１") + " SET " + sets + caseWhere);
        for (int t = 0; t < 2; ++t) {
            const QString table = q(t == 0 ? "直接法２" : "直接法３");
            m_rows[t] = prepare("SELECT " + q("頁番号") + ", " + q("値番号") + ", " + q("値") + " FROM main." + table +
                                caseWhere);
            m_rowUpdate[t] = prepare("UPDATE main." + table + " SET " + eq("値", 5) + rowWhere);
            m_rowInsert[t] =
                prepare("INSERT INTO main." + table + " (" + q("管理１") + ", " + q("管理２") + ", " + q("頁番号") +
                        ", " + q("値番号") + ", " + q("値") + ") VALUES (?1, ?2, ?3, ?4, ?5)");
        }
    }
    // Finalizing also ends the lookups that were stepped to a single row and left standing there.
    // The connection itself belongs to the RawFile and stays open for the read that follows.
    ~RawSync() {
        for (sqlite3_stmt *st : {m_listed, m_register, m_income, m_head, m_headUpdate, m_rows[0], m_rows[1],
                                 m_rowUpdate[0], m_rowUpdate[1], m_rowInsert[0], m_rowInsert[1]})
            sqlite3_finalize(st);
    }
    // A copy would hold the same statement pointers and finalize them a second time.
    RawSync(const RawSync &) = delete;
    RawSync &operator=(const RawSync &) = delete;

    // Every listed case synchronised in one transaction.
    void run() {
        // IMMEDIATE takes the write lock at the start, so a locked database shows up here and not
        // at the first update.
        exec("BEGIN IMMEDIATE");
        struct Listed {
            QString lotNo;
            double lotNo1, lotNo2;
        };
        // The list is read to its end before the first case is written, so the query is not still
        // walking 直接法２ while its rows are updated or inserted.
        std::vector<Listed> cases;
        sqlite3_reset(m_listed);
        while (sqlite3_step(m_listed) == SQLITE_ROW)
            cases.push_back(
                {text(m_listed, 2), sqlite3_column_double(m_listed, 3), sqlite3_column_double(m_listed, 4)});
        for (const Listed &c : cases)
            syncCase(c.lotNo, c.lotNo1, c.lotNo2);
        exec("COMMIT");
    }

private:
    // syncCase reads these columns by number, so the order is fixed: 0 to 3 are the words to
    // translate, 4 to 6 the three areas, 7 and 8 the frontages, 9 and 10 the depths, 11 to 14 the
    // ratios, 15 the road width.
    static constexpr const char *kRegisterFields[] = {
        "区域",     "用途地域", "防火規制", "道路種別",     "地積",       "対象規模",   "標準規模",     "対象間口",
        "標準間口", "対象奥行", "標準奥行", "指定建ぺい率", "指定容積率", "基準容積率", "特例的容積率", "道路幅員"};
    // The first four match the order of words[] in syncCase and the last two that of ratios[].
    // Field f is column f + 1 of m_head, where 宅地番号 comes first, and placeholder f + 3 of the
    // update.
    static constexpr const char *kHeadFields[] = {"道路種類", "区域区分",           "用途地域",
                                                  "防火区分", "rivuvi指定建ぺい率", "rivuvi特例容積率"};
    using Rows = std::map<std::pair<double, double>, std::optional<double>>; // (頁番号, 値番号) -> 値

    static QString q(const char *name) { return QString::fromUtf8(quoted(QString::fromUtf8(name))); }
    static QString eq(const char *name, int at) { return q(name) + " = ?" + QString::number(at); }
    template <size_t N> static QString list(const char *const (&names)[N]) {
        QString l;
        for (const char *n : names)
            l += (l.isEmpty() ? "" : ", ") + q(n);
        return l;
    }
    // Joins one value row of page 1 to the case h; it is used with numbers 4 and 5, the two lot
    // numbers.
    static QString valueJoin(const char *alias, int no) {
        const QString a = QString::fromUtf8(alias) + ".";
        return a + q("管理１") + " = h." + q("管理１") + " AND " + a + q("管理２") + " = h." + q("管理２") + " AND " +
               a + q("頁番号") + " = 1 AND " + a + q("値番号") + " = " + QString::number(no);
    }
    static QString text(sqlite3_stmt *st, int c) {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
        return t ? QString::fromUtf8(t) : QString();
    }
    static double num(sqlite3_stmt *st, int c) { return sqlite3_column_double(st, c); }
    // Keeps null apart from a stored 0, which num cannot do: put has to write 0 over a null but
    // skip a 0 that is already there.
    static std::optional<double> stored(sqlite3_stmt *st, int c) {
        if (sqlite3_column_type(st, c) == SQLITE_NULL)
            return std::nullopt;
        return sqlite3_column_double(st, c);
    }
    sqlite3_stmt *prepare(const QString &sql) {
        sqlite3_stmt *st = nullptr;
        // Failure ends the run, because a statement that does nothing would make the raw side look
        // fast.
        if (sqlite3_prepare16_v2(m_db, sql.utf16(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "prepare failed: %s\n%s\n", sqlite3_errmsg(m_db), qPrintable(sql));
            std::abort();
        }
        return st;
    }
    void exec(const char *sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "raw %s failed: %s\n", sql, sqlite3_errmsg(m_db));
            std::abort();
        }
    }
    void done(sqlite3_stmt *st) {
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "raw write failed: %s\n", sqlite3_errmsg(m_db));
            std::abort();
        }
    }
    void bindText(sqlite3_stmt *st, int at, const QByteArray &t) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once. The head update binds temporaries
        // that are gone by the time the statement is stepped.
        sqlite3_bind_text(st, at, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    void bindLot(sqlite3_stmt *st, const QByteArray &lotNo, double lotNo1, double lotNo2) {
        // Reset comes first, here and in bindCase: SQLite refuses to bind to a statement that has
        // been stepped and not reset since.
        sqlite3_reset(st);
        sqlite3_bind_double(st, 1, 7.0);
        bindText(st, 2, m_city);
        bindText(st, 3, lotNo);
        sqlite3_bind_double(st, 4, lotNo1);
        sqlite3_bind_double(st, 5, lotNo2);
    }
    void bindCase(sqlite3_stmt *st, const QByteArray &kanri1, double kanri2) {
        sqlite3_reset(st);
        bindText(st, 1, kanri1);
        sqlite3_bind_double(st, 2, kanri2);
    }
    // Loads all rows of one case from 直接法２ (t = 0) or 直接法３ (t = 1), so that the reads and
    // comparisons that follow need no further queries. Page and value numbers are whole, so
    // doubles serve as exact keys.
    Rows readRows(int t, const QByteArray &kanri1, double kanri2) {
        Rows rows;
        bindCase(m_rows[t], kanri1, kanri2);
        while (sqlite3_step(m_rows[t]) == SQLITE_ROW)
            rows[{num(m_rows[t], 0), num(m_rows[t], 1)}] = stored(m_rows[t], 2);
        return rows;
    }
    // 値 of the row written when it differs from what is stored (as the database layer skips an unchanged
    // field), the row added when missing.
    void put(int t, Rows &rows, const QByteArray &kanri1, double kanri2, double page, double no, double v) {
        // A row holding null passes this test and is written, even when the new value is 0.
        const auto at = rows.find({page, no});
        if (at != rows.end() && at->second && *at->second == v)
            return;
        // A row that exists with a null value is updated; only a missing row is inserted.
        sqlite3_stmt *st = at == rows.end() ? m_rowInsert[t] : m_rowUpdate[t];
        bindCase(st, kanri1, kanri2);
        sqlite3_bind_double(st, 3, page);
        sqlite3_bind_double(st, 4, no);
        sqlite3_bind_double(st, 5, v);
        done(st);
        rows[{page, no}] = v;
    }
    // An area of 0 gives 0 instead of a division by zero.
    static double perArea(double value, double area) { return area == 0 ? 0 : RoundValue(value / area, 1, 0); }

    // Follows one listed lot to its register row, then its income record, then the case that
    // record names, and gives up without writing when the register row or the case head is missing
    // or the case belongs to another lot. All derived amounts are worked out before the first
    // write.
    void syncCase(const QString &lotNoText, double lotNo1, double lotNo2) {
        const QByteArray lotNo = lotNoText.toUtf8();
        bindLot(m_register, lotNo, lotNo1, lotNo2);
        if (sqlite3_step(m_register) != SQLITE_ROW)
            return;
        const CaseWord areaClass = TranslateAreaClass(text(m_register, 0));
        const CaseWord zoning = TranslateZoning(text(m_register, 1));
        const CaseWord fire = TranslateFireZone(text(m_register, 2));
        const CaseWord road = TranslateRoadKind(text(m_register, 3));
        // Choice 0 takes 地積, 2 takes 対象規模 and the rest 標準規模; frontage and depth have no column for
        // choice 0 and use the standard ones there too.
        const int choice = gtSettings().CalcAreaChoice;
        const double area = num(m_register, choice == 0 ? 4 : choice == 2 ? 5 : 6);
        const double frontage = num(m_register, choice == 2 ? 7 : 8);
        const double depth = num(m_register, choice == 2 ? 9 : 10);
        const double coverage = num(m_register, 11), floorRatio = num(m_register, 12), baseRatio = num(m_register, 13),
                     specialRatio = num(m_register, 14), roadWidth = num(m_register, 15);

        // Without an income record the key stays empty text and 0; no case made here has that key,
        // so the head lookup below ends the work for this lot.
        QByteArray kanri1;
        double kanri2 = 0;
        bindLot(m_income, lotNo, lotNo1, lotNo2);
        if (sqlite3_step(m_income) == SQLITE_ROW) {
            kanri1 = text(m_income, 0).toUtf8();
            kanri2 = num(m_income, 1);
        }
        bindCase(m_head, kanri1, kanri2);
        if (sqlite3_step(m_head) != SQLITE_ROW)
            return;
        Rows values = readRows(0, kanri1, kanri2);
        // A missing row and a null value both count as 0.
        auto get = [&](double page, double no) {
            const auto at = values.find({page, no});
            return at == values.end() || !at->second ? 0.0 : *at->second;
        };
        // The adopted case must carry the same lot text and both lot numbers as the lot it was
        // reached from. For lot 250 that means 中央50, 3 and 1; otherwise nothing is written to it.
        if (text(m_head, 0) != lotNoText || get(1, 4) != lotNo1 || get(1, 5) != lotNo2)
            return;
        // For lot 0 at area 150 the stored amount is 100 + 0 + 11 = 111, so 0.74 per unit of area
        // goes into the rounding.
        const double revenue = perArea(get(3, 11), area);
        const double building = perArea(get(4, 17), area);
        const double expenses = perArea(get(5, 22), area);
        // Taken from the two already rounded amounts; revenue is the divisor, so a zero there has
        // to be caught first.
        const double ratio = expenses == 0 || revenue == 0 ? 0 : RoundValue(expenses / revenue * 100, 1, -1);
        const double landIncome = perArea(get(6, 5), area);
        const double capitalised = area == 0 ? 0 : RoundValue(get(6, 9) / area, 3, 0);

        // The head: the words the register knows, the two ratios; written when one of them differs.
        const CaseWord *words[] = {&road, &areaClass, &zoning, &fire};
        bool changed = false;
        // The update sets all six columns, and a reset keeps earlier bindings. Each placeholder is
        // therefore bound again for every case, with the stored content where nothing changes, or
        // the words of the previous case would be written into this one.
        bindCase(m_headUpdate, kanri1, kanri2);
        for (int w = 0; w < 4; ++w) {
            const QString now = text(m_head, 1 + w);
            // A null QString equals an empty one, so null is asked of the column itself; this lets
            // an untouched null be bound back as null and not as empty text.
            const bool isNull = sqlite3_column_type(m_head, 1 + w) == SQLITE_NULL;
            // Code -1 marks a word the translation does not know; the head then keeps what it has.
            // m_head must stay on its row until the ratios below are compared, as its columns are
            // still being read.
            const bool set = words[w]->code != -1 && (isNull || now != words[w]->word);
            changed = changed || set;
            if (isNull && !set)
                sqlite3_bind_null(m_headUpdate, 3 + w);
            else
                bindText(m_headUpdate, 3 + w, (set ? words[w]->word : now).toUtf8());
        }
        // Unlike the words, the ratios are taken over whatever they are, and a null in the head
        // counts as a difference.
        const double ratios[] = {coverage, specialRatio};
        for (int n = 0; n < 2; ++n) {
            const std::optional<double> now = stored(m_head, 5 + n);
            changed = changed || !now || *now != ratios[n];
            sqlite3_bind_double(m_headUpdate, 7 + n, ratios[n]);
        }
        if (changed)
            done(m_headUpdate);

        // These are copied as they stand to page 1; number 17 is the area and 20 the road width,
        // the two values casesFollowRegister compares.
        for (const auto &[no, v] : {std::pair{17.0, area},
                                    {23.0, coverage},
                                    {15.0, floorRatio},
                                    {16.0, baseRatio},
                                    {24.0, specialRatio},
                                    {20.0, roadWidth},
                                    {18.0, frontage},
                                    {19.0, depth}})
            put(0, values, kanri1, kanri2, 1, no, v);
        put(0, values, kanri1, kanri2, 3, 12, revenue);
        put(0, values, kanri1, kanri2, 4, 18, building);
        put(0, values, kanri1, kanri2, 5, 23, expenses);
        put(0, values, kanri1, kanri2, 5, 24, ratio);
        put(0, values, kanri1, kanri2, 6, 7, landIncome);
        put(0, values, kanri1, kanri2, 6, 10, capitalised);
        // With no known word there is no code to store, and the read of the case's code rows is
        // saved.
        if (areaClass.code == -1 && zoning.code == -1 && fire.code == -1 && road.code == -1)
            return;
        // Codes go to page 1 of 直接法３, number 14 being the road code. An unknown word leaves its
        // stored code as it is, just as its text in the head.
        Rows codes = readRows(1, kanri1, kanri2);
        for (const auto &[no, w] :
             {std::pair<double, const CaseWord *>{9, &areaClass}, {10, &zoning}, {13, &fire}, {14, &road}})
            if (w->code != -1)
                put(1, codes, kanri1, kanri2, 1, no, w->code);
    }

    // Borrowed from the RawFile, which has to outlive this object.
    sqlite3 *m_db;
    const QByteArray m_city = QStringLiteral("東町").toUtf8();
    sqlite3_stmt *m_listed, *m_register, *m_income, *m_head, *m_headUpdate;
    sqlite3_stmt *m_rows[2], *m_rowUpdate[2], *m_rowInsert[2];
};

// Like with like: the synchronisation of every listed case on the C API, then the raw read with the figures.
void BM_RawSyncCaseRowsWithFigures(benchmark::State &state) {
    for (auto _ : state) {
        // The register changes here just as before a program pass, so both sides find the same
        // kind of differences to write.
        state.PauseTiming();
        changeRegister();
        state.ResumeTiming();
        RawFile db(LotFilePath(QStringLiteral("SI_S01.MDB")));
        {
            // Attaching and preparing are timed along with the work. The inner block finalizes the
            // statements before the read starts on the same connection.
            RawSync sync(db);
            sync.run();
        }
        rawReadWithFigures(db.handle());
    }
    if (!casesFollowRegister())
        state.SkipWithError("the raw side left the cases behind the register");
}

void BM_IncomeListPdf(benchmark::State &state) {
    // The grid is filled and all its rows ticked once before the loop, so only the printing is
    // measured.
    GridModel grid;
    SetUpIncomeGrid(grid);
    LoadCases(grid);
    SetTicks(grid, 1, grid.MaxRows(), true);
    printJob().gszPdfPath = LotFilePath(QStringLiteral("income.pdf"));
    for (auto _ : state) {
        SitePrintProgress progress;
        if (!PrintIncomeList(grid, {}, kPrintPdf, progress))
            state.SkipWithError("print failed");
    }
}

} // namespace

// The names registered here are the keys PrintRatio looks up in main, so renaming a function means
// changing them there as well.
BENCHMARK(BM_IncomeListFill)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSyncCaseRowsWithFigures)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawCaseRowsWithFigures)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_IncomeListPdf)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    doza::InstallCoreServices(); // the hooks the program installs at its start
    // Set before the QApplication is built, as Qt chooses its platform plugin in that constructor;
    // the benchmark then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Prints the message and answers No, so a run is never held up waiting for someone to press a
    // button.
    SetMsgBoxHandler([](const MsgBoxCall &call) {
        std::fprintf(stderr, "message: %s\n", qPrintable(call.prompt));
        return vbNo;
    });
    QTemporaryDir dir;
    makeWorkFile(dir.path());
    KeepDatabasesOpenIn(LotWorkFolder()); // as opening the work file does
    // QFile::copy does not create folders, so the target folder is made first; the form comes from
    // Zav_U8 beside the executable.
    QDir().mkpath(ReportFormFolder());
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Zav_U8/") + kIncomeFormFile,
                ReportFormPath(kIncomeFormFile));
    benchmark::Initialize(&argc, argv);
    // The reporter fills both maps while the benchmarks run, so the ratios can be printed only
    // afterwards.
    bench::Collect reporter(g_perOp, &g_cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintRatio("income list fill of " + std::to_string(kLots) +
                          " cases / raw C API sync of the same cases + read + row figures",
                      g_perOp, g_cpu, "BM_IncomeListFill", "BM_RawSyncCaseRowsWithFigures", "<= 2");
    // Has no bound, only a dash: the raw side does no synchronisation here, so the gap to the
    // ratio above shows what that part costs.
    bench::PrintRatio("income list fill of " + std::to_string(kLots) + " cases / raw C API read + row figures, no sync",
                      g_perOp, g_cpu, "BM_IncomeListFill", "BM_RawCaseRowsWithFigures", "-");
    benchmark::Shutdown();
    return 0;
}
