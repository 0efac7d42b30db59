/*
 * Builds reproducible benchmark data by running an index i from 0 to kLots - 1 and deriving keys,
 * references and varying figures from it, with nothing random. There are two write paths: `fill`
 * goes through Database and Recordset and sets fields by name, while `fillLots` and `Insert` run
 * prepared INSERTs on a Raw connection and pair fields with values by position. In the filled work
 * file, the small index functions tie lot records to the cases and points stored for them. File
 * paths come from the global contexts, so MakeWorkFile and MakeFilledWorkFile set those before
 * creating anything. FillReportLots builds on the files MakeWorkFile has already created.
 */
#pragma once
// The work files the lot benchmarks read: kLots lots "中央" 1 to kLots of one municipality, each parent followed by
// its kChildren children, in a temporary folder. MakeWorkFile makes the lot tree, register, memo prices and price
// summary (FillReportLots adds what the report pages read); MakeFilledWorkFile makes the work file as an appraiser
// leaves it, every approach record filled, which the recomputation of a lot reads in full.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "approach/ApproachScreen.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/CatalogueDbs.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SettingsDb.h"
#include "storage/TransactionCaseDb.h"

#include "BenchRawSql.h"

namespace doza::bench {

// Kept a multiple of kChildren + 1, so that the last parent also gets its full set of children:
// 3000 / 3 = 1000 groups.
inline constexpr int kLots = 3000;
inline constexpr int kChildren = 2; // per parent: 1,000 parents and 2,000 children
inline constexpr double kShikuNo = 7;
inline const QString kShiku = QStringLiteral("東町");
inline const QString kLotNo = QStringLiteral("中央");
// Also a multiple of kChildren + 1: the first 300 lots are 100 whole groups, so a parent with
// stored cells has children with stored cells too.
inline constexpr int kGridLots = 300; // lots with their grid cells stored; the load and save run over their parents
inline constexpr int kCases = 3000;   // transaction cases, three adopted per lot
inline constexpr int kIndirect = 500; // indirect-method income cases (odd lots); even lots own a direct-method case
inline constexpr int kDevelopment = 500;
inline constexpr int kPoints = 200;       // official and benchmark points each
inline constexpr int kBreakdownRows = 10; // individuality breakdown rows per lot
// First key part of the income and development cases in the filled work file. fillCases stores the
// cases under these codes and fillLotRecords refers to them by the same codes, so both must use
// these constants.
inline const QString kDirectKanri = QStringLiteral("K"), kIndirectKanri = QStringLiteral("M"),
                     kDevelopmentKanri = QStringLiteral("Z");

// Decodes the Japanese literals as UTF-8 explicitly, so the result does not depend on the locale.
inline QString U(const char *s) {
    return QString::fromUtf8(s);
}

// A field or table name as the raw SQL spells it.
inline QString N(const char *name) {
    return QString::fromUtf8(quoted(U(name)));
}

inline QString work(const QString &name) {
    return LotFilePath(name);
}

// The index is zero-based but the lot number starts at 1: i = 0 is 中央 1 and i = 2999 is 中央 3000.
// keyValues and bindKey spell out the same key in other forms, so a change to one has to be made
// in all three.
inline LotKey lotKey(int i) {
    return {kShikuNo, kShiku, kLotNo, double(i + 1), 0};
}

inline QString work(const char *name) {
    return LotFilePath(U(name));
}

// The lot key as a value list, in the order that keyFields() names the fields. Insert pairs the
// two lists by position only.
inline QVariantList keyValues(int i) {
    return {kShikuNo, kShiku, kLotNo, double(i + 1), 0.0};
}

// The transaction case of slot k (0 to 2) of lot i.
inline std::pair<QString, double> caseOf(int i, int k) {
    // The slots run on from lot to lot and wrap at kCases, so lots i, i + 1000 and i + 2000 adopt
    // the same three cases. A first key part covers 50 cases, numbered from 1. For i = 20 and k =
    // 1, c is 61, which gives T0001 and 12; for i = 1000 and k = 0, c wraps to 0, which gives
    // T0000 and 1.
    const int c = (3 * i + k) % kCases;
    return {QStringLiteral("T%1").arg(c / 50, 4, 10, QLatin1Char('0')), double(c % 50 + 1)};
}
// Goes by the parity of the zero-based index, not of the lot number: i = 0, which is lot 中央 1, is
// a direct-method lot. fillCases steps through the even indexes to store a direct case for just
// these lots.
inline bool direct(int i) {
    return i % 2 == 0;
}
// Wraps within the case numbers 1 to kIndirect that fillCases stores: i = 499 gives 500 and i =
// 501 gives 2.
inline double indirectNo(int i) {
    return i % kIndirect + 1;
}
// Stays within the stored cases 1 to kDevelopment; with 3000 lots, six of them share one
// development case.
inline double developmentNo(int i) {
    return i % kDevelopment + 1;
}
// Gives 1 to kPoints, the numbers stored in both point files. Callers may pass an index past
// kLots, as `i + 7` does, because the remainder brings it back into range: 193 + 7 = 200 gives
// point 1.
inline double pointNo(int i) {
    return i % kPoints + 1;
}

// The parameters are numbered, and bindKey binds the key parts under the same numbers 1 to 5. A
// statement that appends this clause and needs further parameters has to number them from ?6.
inline QString keyWhere() {
    return QStringLiteral(" WHERE %1 = ?1 AND %2 = ?2 AND %3 = ?3 AND %4 = ?4 AND %5 = ?5")
        .arg(N("市区町村№"), N("市区町村"), N("標準宅地番号"), N("標準宅地番号１"), N("標準宅地番号２"));
}

// Pairs with bindCase, which binds the first key part as ?1 and the second as ?2.
inline QString caseWhere() {
    return QStringLiteral(" WHERE %1 = ?1 AND %2 = ?2").arg(N("管理１"), N("管理２"));
}

// The lot's key as parameters 1 to 5.
inline void bindKey(sqlite3_stmt *st, int i) {
    // The lengths passed for the texts are in bytes, hence two per UTF-16 unit. SQLITE_STATIC
    // makes SQLite keep the pointer without copying, which holds here because kShiku and kLotNo
    // are constants that live as long as the program.
    sqlite3_bind_double(st, 1, kShikuNo);
    sqlite3_bind_text16(st, 2, kShiku.utf16(), int(kShiku.size() * 2), SQLITE_STATIC);
    sqlite3_bind_text16(st, 3, kLotNo.utf16(), int(kLotNo.size() * 2), SQLITE_STATIC);
    sqlite3_bind_double(st, 4, i + 1);
    sqlite3_bind_double(st, 5, 0);
}

inline void bindCase(sqlite3_stmt *st, const QString &k1, double k2) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once. Unlike the constants in bindKey, k1 may
    // be a temporary, such as the string caseOf returns, and be gone before the statement is
    // stepped.
    sqlite3_bind_text16(st, 1, k1.utf16(), int(k1.size() * 2), SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 2, k2);
}

// The creation of the memo price file and its later filling both take the name from here, so they
// meet on the same file.
inline QString memoFileName() {
    return MemoPriceDbFileName(long(kShikuNo), MemoPriceDb::M);
}

// Fills a table with one row per lot: the key, then the values `row` gives by field name.
template <class Row> void fill(const QString &path, const QString &table, Row &&row) {
    // Only adds rows and never looks for existing ones, so the table is expected to hold no lots
    // yet. The whole run is one transaction, which spares a commit for each of the 3000 rows.
    // `row` is called between AddNew and Update, after the key is written, and only needs to set
    // its own fields; the ones it leaves out are not touched here.
    Database db = Database::OpenDatabase(path);
    db.BeginTrans();
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    for (int i = 0; i < kLots; ++i) {
        rs.AddNew();
        WriteLotKey(rs, lotKey(i));
        row(rs, i);
        rs.Update();
    }
    rs.Close();
    db.CommitTrans();
    db.Close();
}

// Points the contexts at a new temporary folder holding work file 1 of the municipality, creates its lot tree
// (filled), register, memo prices (memoFileName()) and price summary, and returns the folder; `cell` is the
// database the creations pass through, for the caller's further files.
inline QTemporaryDir *MakeWorkFile(Database &cell) {
    // The caller owns the returned folder object. QTemporaryDir removes the folder when it is
    // destroyed, so it must outlive whatever still reads the work file.
    auto *dir = new QTemporaryDir;
    // The contexts are reset first and then set, and only after that are paths asked for:
    // LotWorkFolder() and work() take no folder argument and rely on this state. Resetting also
    // keeps values of an earlier benchmark from carrying over into this one.
    ResetContexts();
    ResetSettingsContexts();
    SetAppPath(dir->path());
    folders().gszDataPath = dir->path();
    workFile().glFileNo = 1;
    titleInfo().gdShikuNo = kShikuNo;
    titleInfo().gszCityName = kShiku;
    // The folder has to exist before the creations below can put files into it.
    QDir().mkpath(LotWorkFolder());

    CreateDb_SI_04(1, work("SI_04.MDB"), cell);
    CreateDb_H(1, RegisterDbPath(kShikuNo), cell, QFileInfo(RegisterDbPath(kShikuNo)).fileName(), true);
    CreateDb_M(1, work(memoFileName()), cell, memoFileName(), false);
    CreateDb_SI_00(1, work("SI_00.MDB"), cell);

    fill(work("SI_04.MDB"), QStringLiteral("主テーブル"), [](Recordset &rs, int i) {
        // Lots come in runs of kChildren + 1, the parent first. With two children, i = 3 is the
        // parent of group 1 and gets 親 1 and 位置 2; i = 4 is its first child and gets 親 0 and 位置 1.
        // A parent's position thus counts among the parents, a child's within its own group.
        const int parent = i / (kChildren + 1);
        const int place = i % (kChildren + 1); // 0: the parent itself
        rs.SetValue(QStringLiteral("親"), place == 0 ? 1.0 : 0.0);
        rs.SetValue(QStringLiteral("位置"), double(place == 0 ? parent + 1 : place));
        // Only a child names a parent, through the key fields prefixed with 親. Stepping back by
        // `place` reaches the group's first lot: i = 5 has place 2, so its parent is index 3, lot
        // 中央 4.
        if (place != 0)
            WriteLotKey(rs, lotKey(i - place), QStringLiteral("親"));
    });
    KeepDatabasesOpenIn(LotWorkFolder()); // as opening the work file does
    return dir;
}

// One row of a table without the lot key.
inline void addRow(Database &db, const QString &table, const QStringList &names, const QVariantList &values) {
    // One placeholder per name, so `values` must have as many entries as `names`, in the same
    // order. The values are bound, but the table and field names go into the SQL as given, without
    // the quoting that N() applies.
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')),
               values);
}

// Fills the work file of MakeWorkFile with what every report page of a lot reads: the register's items, the
// prices, the cover registration, three adopted sales cases and their cards, the income record with a
// direct-method case, the cost and published-point records, the decision texts and an individual factor; the
// figures vary with the lot. The report style is stored as 2027標準様式.
inline void FillReportLots(Database &cell) {
    // Needs the folder and files of MakeWorkFile: it creates the further databases next to them,
    // then adds the rows of the register and price summary that MakeWorkFile left empty. As it
    // only inserts, it is meant to run once per work file.
    const auto F = [](const char *s) { return QString::fromUtf8(s); };
    CreateDb_SI_01(1, work("SI_01.MDB"), cell);
    CreateDb_SI_05(1, work("SI_05.MDB"), cell);
    CreateDb_SI_06(1, work("SI_06.MDB"), cell);
    CreateDb_SI_07(1, work("SI_07.MDB"), cell);
    CreateDb_SI_08(1, work("SI_08.MDB"), cell);
    CreateDb_SI_09(1, work("SI_09.MDB"), cell);
    CreateDb_SI_10(1, work("SI_10.MDB"), cell);
    CreateDb_SI_12(1, work("SI_12.MDB"), cell);
    Create_TorihikiDB(QStringLiteral("SI_T01"), work("SI_T01.MDB"), cell);
    Create_ShuekiDB(QStringLiteral("SI_S01"), work("SI_S01.MDB"), cell);
    CreateDb_SI_YOU_2(work("SI_YOU_2.MDB"));
    CreateDb_SI_SET_1(work("SI_SET_1.MDB"));
    // Ends the creations' use of `cell` before the new files are opened below through databases of
    // their own.
    cell.Close();
    {
        // One Database variable is reused for several files in turn, closed before each reopening.
        Database db = Database::OpenDatabase(work("SI_SET_1.MDB"));
        addRow(db, F("数値テーブル"), {F("頁番号"), F("インデックス番号"), F("データ")}, {1, 273, -1}); // 2027標準様式
        db.Close();
        db = Database::OpenDatabase(work("SI_01.MDB"));
        addRow(db, F("主テーブル"),
               {F("頁番号"), F("価格時点"), F("価格年"), F("価格月"), F("提出先"), F("発行番号"), F("名称"), F("氏名")},
               {1, F("令和"), 8, 1, F("東町長"), F("77"), F("中央鑑定所"), F("山田 太郎")});
        db.Close();
        db = Database::OpenDatabase(work("SI_10.MDB"));
        addRow(db, F("サブテーブル"), {F("頁番号"), F("依頼目的"), F("評価員番号")}, {1, F("課税のため"), F("E-5")});
        db.Close();
        db = Database::OpenDatabase(work("SI_YOU_2.MDB"));
        const char *items[] = {"方位", "間口", "奥行"};
        // The items are numbered from 1 in the order of the array: 方位 is row 1, 間口 row 2 and 奥行
        // row 3.
        for (int k = 0; k < 3; ++k)
            addRow(db, F("サブテーブル1"), {F("用途区域"), F("書式名"), F("行番号"), F("要因項目")},
                   {F("住宅"), F("2027標準"), k + 1, F(items[k])});
        db.Close();
    }
    // Sets several fields of the current record by name. It neither begins nor saves a record;
    // `fill` does that around the call.
    const auto set = [](Recordset &rs, std::initializer_list<std::pair<const char *, QVariant>> fields) {
        for (const auto &[name, value] : fields)
            rs.SetValue(QString::fromUtf8(name), value);
    };
    // Lot numbers shown in the texts follow the key, i + 1, while the area cycles through 150 to
    // 199, so lots 50 apart share an area. The remaining fields are the same for all lots.
    fill(RegisterDbPath(kShikuNo), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"所在地番", F("中央一丁目") + QString::number(i + 1) + F("番")},
                 {"住居表示", QStringLiteral("1-%1").arg(i + 1)},
                 {"地積", 150.0 + i % 50},
                 {"標準規模", 165.5},
                 {"用途区分", F("住宅")},
                 {"略称", F("中") + QString::number(i + 1)},
                 {"整理番号", i + 1},
                 {"近隣地域", F("中央一丁目の住宅地域")},
                 {"所有者名", F("甲野 一郎")},
                 {"道路種別", F("区道")}});
    });
    {
        // MakeWorkFile's price summary has no rows yet.
        fill(work("SI_00.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
            set(rs,
                {{"標準価格", 120000 + i * 10}, {"個性率", 95.0}, {"鑑定価格", 114000 + i * 10}, {"総額", 18000000}});
        });
    }
    fill(work("SI_10.MDB"), F("主テーブル"), [&](Recordset &rs, int) {
        set(rs, {{"評価日", F("令和8年1月1日")}, {"資料", F("登記簿")}, {"発行年月日", F("令和8年1月25日")}});
    });
    // Each lot adopts three cases of its own, with the lot index in the first key part and 1 to 3
    // in the second: lot index 10 refers to K10/1, K10/2 and K10/3. The loop over SI_T01 below
    // stores the cards under those same keys, so the two must change together.
    fill(work("SI_05.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        for (int c = 1; c <= 3; ++c) {
            const QString n = QString::number(c);
            rs.SetValue(F("管理") + n, QStringLiteral("K%1").arg(i));
            rs.SetValue(F("番号") + n, double(c));
            // The case card below repeats this expression, so the adopted record and its card show
            // the same place: i = 10 and c = 2 give 中央3番 in both.
            rs.SetValue(F("所在") + n, F("中央") + QString::number(i % 9 + c) + F("番"));
            rs.SetValue(F("地積") + n, 150.0 + c);
            rs.SetValue(F("取引価格") + n, 100000.0 + i + c);
            rs.SetValue(F("時点修正") + n, 101.5);
            rs.SetValue(F("標準補正") + n, 100.0);
            rs.SetValue(F("補正後価格") + n, 110000.0 + i);
        }
        set(rs, {{"理由", F("比準価格＄Ｊ円")}, {"比準価格", 115000 + i}});
    });
    {
        Database db; // the case files carry their password: opened as the program opens them
        DB_Open(db, work("SI_T01.MDB"));
        // Two rows for each of 9000 cases, 18,000 inserts in all, so they share a single
        // transaction.
        db.BeginTrans();
        for (int i = 0; i < kLots; ++i)
            for (int c = 1; c <= 3; ++c) {
                addRow(db, F("取引宅地１"), {F("管理１"), F("管理２"), F("所在地番"), F("類型"), F("最寄り駅")},
                       {QStringLiteral("K%1").arg(i), c, F("中央") + QString::number(i % 9 + c) + F("番"), F("更地"),
                        F("中央")});
                // The figures of a card are stored one per row, addressed by page number and value
                // number, rather than as named fields.
                addRow(db, F("取引宅地２"), {F("管理１"), F("管理２"), F("頁番号"), F("値番号"), F("値")},
                       {QStringLiteral("K%1").arg(i), c, 1, 11, 12000000.0 + i});
            }
        db.CommitTrans();
        db.Close();
        DB_Open(db, work("SI_S01.MDB"));
        // A single direct-method case, S1 with number 1, serves the whole work file: the income
        // records filled next all refer to it through 直管理 and 直番号.
        addRow(db, F("直接法１"), {F("管理１"), F("管理２"), F("用途２"), F("構造２")},
               {F("S1"), 1, F("事務所"), F("RC")});
        addRow(db, F("直接法２"), {F("管理１"), F("管理２"), F("頁番号"), F("値番号"), F("値")},
               {F("S1"), 1, 1, 7, 300.5});
        db.Close();
    }
    fill(work("SI_06.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"算定方法", 1},
                 {"直管理", F("S1")},
                 {"直番号", 1},
                 {"直総収益", 12000000 + i},
                 {"直純収益", 9000000},
                 {"直純収益総額", 1800000},
                 {"還元利回り", 4.5},
                 {"直収益価格総額", 40000000 + i},
                 {"理由", F("収益物件として想定した。")}});
    });
    // The three figures that depend on i rise by the same amount, so the differences between them
    // are the same for every lot.
    fill(work("SI_07.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"算定方法", 1},
                 {"素地取得原価", 20000 + i},
                 {"素地価格", 20000 + i},
                 {"造成工事費", 8000},
                 {"有効宅地化率", 0.85},
                 {"再調達原価", 35232 + i},
                 {"理由", F("造成事例による。")}});
    });
    fill(work("SI_08.MDB"), F("主テーブル"), [&](Recordset &rs, int i) {
        set(rs, {{"公番号", F("中央")},
                 {"公番号1", 5},
                 {"公和暦", F("令和")},
                 {"公年", 8},
                 {"公月", 1},
                 {"公価格1", 120000 + i},
                 {"公時点", 101.2},
                 {"基番号", F("中央")},
                 {"基番号1", 3},
                 {"基価格1", 110000 + i},
                 {"基時点", 100}});
    });
    fill(work("SI_09.MDB"), F("主テーブル"), [&](Recordset &rs, int) {
        set(rs, {{"市場の特性", F("住宅地域として需要は堅調。")},
                 {"標準価格文章", F("標準価格は＄Ｈ円とした。")},
                 {"鑑定価格文章", F("鑑定評価額を決定した。")}});
    });
    // The rate cycles with the lot through 0, -1, -2, -3 and -4: index 7 gives 7 % 5 = 2, so -2.
    // One breakdown row is written per lot, as row 1.
    fill(work("SI_12.MDB"), F("サブテーブル１"), [&](Recordset &rs, int i) {
        set(rs, {{"行番号", 1}, {"対象格差率1", -double(i % 5)}, {"対象データ1", F("北")}, {"標準データ1", F("南")}});
    });
}

// ---- the filled work file: every approach record of every lot, their cases and points, grid cells of 300 lots

// A prepared INSERT of the given fields.
class Insert {
public:
    // Builds the SQL once, with the field names quoted and one placeholder per field. The object
    // keeps a reference to the Raw connection, which therefore has to outlive it.
    Insert(Raw &f, const char *table, const QStringList &fields) : m_f(f) {
        QStringList names, marks;
        for (const QString &field : fields) {
            names << QString::fromUtf8(quoted(field));
            marks << QStringLiteral("?");
        }
        m_sql = QStringLiteral("INSERT INTO ") + N(table) + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    // The values must come in the order of the fields given to the constructor, and as many of
    // them: nothing here compares the two lists. The statement is obtained from the connection by
    // its SQL text for each row, so several Inserts can take turns on one Raw.
    void row(const QVariantList &values) {
        sqlite3_stmt *st = m_f.st(m_sql);
        bindAll(st, values);
        mustStep(m_f, st);
    }

private:
    Raw &m_f;
    QString m_sql;
};

// Has to stay in the order that keyValues() uses, since the two are joined by position in the
// INSERTs.
inline QStringList keyFields() {
    return LotKeyFields();
}

// One row per lot: the key, then the fields `row` gives values for.
template <class Row>
inline void fillLots(const QString &path, const char *table, const QStringList &fields, Row &&row) {
    // The counterpart of `fill` on a Raw connection. Here `row` returns a list instead of setting
    // fields, and its entries must match `fields` in number and order, because they are appended
    // straight after the five key values. BEGIN and COMMIT put all the lots into one transaction.
    Raw f(path);
    f.exec("BEGIN");
    Insert ins(f, table, keyFields() + fields);
    for (int i = 0; i < kLots; ++i)
        ins.row(keyValues(i) + row(i));
    f.exec("COMMIT");
}

// The value rows of a case: every value number below each page's count, the given cells with their values.
inline void fillCaseValues(Insert &ins, const QString &k1, double k2, const std::vector<std::pair<int, int>> &pages,
                           const std::map<std::pair<int, int>, QVariant> &values) {
    // Value numbers start at 0, so a page with count 46 gets rows 0 to 45. A cell given in
    // `values` with a number at or above its page's count would not be written, because the loop
    // never reaches it.
    for (const auto &[page, count] : pages)
        for (int no = 0; no < count; ++no) {
            // A cell without a given value gets a filler from 0 to 16 that depends only on page
            // and number, so repeated runs store the same data: page 2, number 5 gives 67 % 17 =
            // 16.
            const auto v = values.find({page, no});
            ins.row({k1, k2, double(page), double(no),
                     v != values.end() ? v->second : QVariant(double((page * 31 + no) % 17))});
        }
}

// The field order matches the rows fillCaseValues builds: the two key parts, page, value number,
// value.
inline const QStringList kValueFields = {U("管理１"), U("管理２"), U("頁番号"), U("値番号"), U("値")};

// The cells each approach database stores per lot (grid 1: its case list; grid 2: the factor grid).
struct ApproachCells {
    const char *file;
    // Column and row numbers as stored in 列 and 行. Grid 1 stores the crossing of listCols and
    // listRows; in grid 2, numberCols go to the numeric table and textCols to the text table, so a
    // column belongs in just one of those two lists.
    std::vector<int> listCols, listRows, numberCols, textCols;
};
inline const std::vector<ApproachCells> &approachCells() {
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
inline double numberCell(int col, int row) {
    // As 7 and 9 share no factor, each column hits one row in every nine, and neighbouring columns
    // hit different rows. Column 2, row 1 gives 9 % 9 = 0 and so 1 - 10 + 0.5 = -8.5; column 3,
    // row 1 stays 0. The added half keeps a rate from ever being 0, so a filled cell differs from
    // an empty one. Rates lie between -9.5 and 9.5.
    return (row * 7 + col) % 9 == 0 ? (row % 20 - 10 + 0.5) : 0.0;
}
inline QString textCell(int col, int row) {
    // Rows past 30 still get a stored record, only with an empty text: column 3 has 条件3-30 in row
    // 30 and nothing to show in row 31.
    return row <= 30 ? QStringLiteral("条件%1-%2").arg(col).arg(row) : QString();
}

inline void fillGridCells() {
    const QStringList cellFields = keyFields() + QStringList{U("№"), U("列"), U("行"), U("値")};
    for (const ApproachCells &a : approachCells()) {
        // One connection and one transaction per approach file, since the cells of an approach
        // live in its own database.
        Raw f(work(a.file));
        f.exec("BEGIN");
        // Numeric and text cells go to separate tables with the same field list, so the two
        // Inserts share cellFields.
        Insert numbers(f, "サブテーブル", cellFields), texts(f, "サブテーブル２", cellFields);
        for (int i = 0; i < kGridLots; ++i) {
            const QVariantList key = keyValues(i);
            // The first list column gets values near 100 and the other one thousands: in SI_05,
            // row 3 holds 98 in column 11 and 3000 in column 12.
            for (int c : a.listCols)
                for (int r : a.listRows)
                    numbers.row(
                        key + QVariantList{1.0, double(c), double(r), double(c == a.listCols[0] ? 95 + r : 1000 * r)});
            // Grid 2 is written in full, zeros and empty texts included, so the number of stored
            // cells does not depend on how many hold something.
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

inline void fillCases() {
    {
        Raw f(work("SI_T01.MDB"));
        f.exec("BEGIN");
        Insert head(f, "取引宅地１",
                    {U("管理１"), U("管理２"), U("所在地番"), U("地番"), U("規模区分"), U("契約日和暦"), U("取引和暦"),
                     U("KEY和暦")});
        Insert two(f, "取引宅地２", kValueFields), three(f, "取引宅地３", kValueFields);
        for (int c = 0; c < kCases; ++c) {
            // Splitting c into c / 3 and c % 3 undoes the formula in caseOf, so c = 0 to 2999
            // yields each case key exactly once, and these are the keys salesValues refers to.
            const auto [k1, k2] = caseOf(c / 3, c % 3); // case c
            const double area = 120 + c % 90;
            // Every fourth case, starting with case 0, leaves the era of its contract date empty,
            // so both forms occur.
            head.row({k1, k2, QStringLiteral("東町%1丁目%2番").arg(c % 9 + 1).arg(c % 40),
                      QStringLiteral("%1番").arg(c), 1.0, c % 4 ? U("令和") : QString(), U("令和"), U("令和")});
            // The given cells vary with c so that the cases differ. Cell 5 of page 4 is 95 only
            // where c % 3 is 0, and since kCases is a multiple of 3 that is always the case in
            // slot 0 of a lot.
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
            // The third table is filled for page 1 only.
            fillCaseValues(three, k1, k2, {{1, 46}}, {{{1, 1}, 2018}, {{1, 20}, 2018}, {{1, 41}, 2018}});
        }
        f.exec("COMMIT");
    }
    {
        Raw f(work("SI_S01.MDB"));
        f.exec("BEGIN");
        Insert head(f, "直接法１", {U("管理１"), U("管理２"), U("宅地番号"), U("KEY和暦")});
        Insert two(f, "直接法２", kValueFields), three(f, "直接法３", kValueFields);
        // Just the even indexes, matching direct(). The case number is the lot number i + 1, the
        // one fillLotRecords writes into 直番号, so direct cases are not shared between lots and
        // their numbers are odd: 1, 3, up to 2999.
        for (int i = 0; i < kLots; i += 2) {
            head.row({kDirectKanri, double(i + 1), kLotNo, U("令和")});
            // Cell 17 of page 1 repeats the area formula 150 + i % 50 that the register and the
            // income record use, so the case agrees with its lot: index 60 has 160 in all three.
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
        // Numbered from 1 to match indirectNo(), which never returns 0.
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
        // The cases that developmentNo() points at, numbered from 1 like the indirect ones.
        for (int c = 1; c <= kDevelopment; ++c) {
            head.row({kDevelopmentKanri, double(c), QStringLiteral("西町%1番").arg(c), U("令和")});
            fillCaseValues(two, kDevelopmentKanri, c, {{1, 30}, {2, 10}, {3, 15}, {4, 15}, {5, 17}},
                           {{{5, 0}, 40000.0 + c}, {{5, 15}, 85}, {{5, 16}, 70000.0 + c}});
            fillCaseValues(three, kDevelopmentKanri, c, {{1, 20}}, {});
        }
        f.exec("COMMIT");
    }
    // Both files get identical points under identical keys; only the file tells them apart. The
    // key is the municipality, the number p and a 0, the same parts that the SI_08 lot records
    // store for their two points.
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
            // Forty item rows per point, which makes 8000 rows in each file.
            for (int r = 1; r <= 40; ++r)
                items.row({kShikuNo, kShiku, double(p), 0.0, double(r), QStringLiteral("項目%1").arg(r)});
        }
        f.exec("COMMIT");
    }
}

// Sales comparison: three adopted cases with their copied values, the averages, ticks and weights.
inline QStringList salesFields() {
    // The fields run case by case: the 18 stems with suffix 1, then with 2, then with 3, followed
    // by nine fields for the lot as a whole. salesValues emits its values in exactly this order, 1
    // + 3 * 18 + 9 = 64 of them, so a field added here needs its value at the same place there.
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
inline QVariantList salesValues(int i) {
    QVariantList v{1.0};
    for (int k = 0; k < 3; ++k) {
        // The same function that fillCases stores by, so the three references lead to existing
        // cases. Only the place, the price and the regional difference vary here; the other copied
        // values are fixed.
        const auto [k1, k2] = caseOf(i, k);
        v << k1 << k2 << QStringLiteral("東町%1番").arg(i) << 130.0 << 2018.0 << U("令和") << 6.0 << 3.0 << 150000.0 + i
          << 100.0 << 98.5 << 0.0 << 1.0 << 101.5 << 148000.0 << 100.0 + k << 147000.0 << 99.0;
    }
    return v << 149000.0 << 147000.0 << 148000.0 << U("採用事例の規範性を考慮して決定した。") << 1.0 << 1.0 << 1.0
             << 147000.0 << 100.0;
}

inline void fillLotRecords() {
    // The same parent and child layout as in MakeWorkFile, but a parent's own parent key is
    // written out as zeros and empty texts instead of being left unset.
    fillLots(work("SI_04.MDB"), "主テーブル",
             {U("親"), U("位置"), U("親市区町村№"), U("親市区町村"), U("親標準宅地番号"), U("親標準宅地番号１"),
              U("親標準宅地番号２")},
             [](int i) {
                 const int place = i % (kChildren + 1);
                 if (place == 0)
                     return QVariantList{1.0, double(i / (kChildren + 1) + 1), 0.0, QString(), QString(), 0.0, 0.0};
                 // `i - place + 1` is the lot number of the parent: i = 5 has place 2 and so names
                 // lot 4.
                 return QVariantList{0.0, double(place), kShikuNo, kShiku, kLotNo, double(i - place + 1), 0.0};
             });
    // The area, the standard size and the subject size are equal for a lot, and cycle through 150
    // to 199.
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
                 // The method number goes with the case reference: 1 fills 直管理 and 直番号 and leaves
                 // the indirect pair empty, 2 does the reverse. Index 0 refers to direct case K/1,
                 // index 1 to indirect case M/2.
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
                 // The second point is taken seven places on, so a lot refers to two different
                 // numbers: index 0 has points 1 and 8.
                 return QVariantList{1.0, 1.0,      kShikuNo, kShiku,         pointNo(i), 0.0, 5.0,
                                     1.0, kShikuNo, kShiku,   pointNo(i + 7), 0.0,        -2.0};
             });
    fillLots(work("SI_09.MDB"), "主テーブル",
             {U("標準価格"), U("個性率"), U("総額"), U("鑑定価格"), U("路線時価"), U("路線価"), U("市場の特性"),
              U("標準価格文章")},
             [](int i) {
                 return QVariantList{
                     148000.0, 100.0, 0.0, 148000.0, 5000.0 + i, 80000.0, U("市場の特性の文章"), U("標準価格の文章")};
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
    // The cover data is a single row for page 1, not one per lot, so it bypasses fillLots and is
    // inserted on a connection of its own.
    Raw cover(work("SI_10.MDB"));
    Insert(cover, "サブテーブル",
           {U("頁番号"), U("文章パターン"), U("依頼目的"), U("不動産の種別"), U("価格の種類"), U("評価条件"),
            U("価格の種類との関係")})
        .row({1.0, QString(), U("固定資産税評価"), U("住宅地"), U("正常価格"), U("なし"), U("正常価格である")});
}

// Ticks the check boxes (by their number) of the settings' first page; the caller loads the settings.
inline void setCheckSettings(std::initializer_list<int> checks) {
    // Creates the settings database if needed before it is opened here, since the UPDATE needs its
    // table.
    EnsureSettingsDb();
    Raw f(SettingsDbPath());
    for (const int check : checks) {
        // The settings table is addressed by an item index, not by the check box number, hence the
        // conversion.
        const int item = ItemKeyOf(SettingsControlKind::Check, check).index;
        sqlite3_stmt *st = f.st(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = 1 AND %4 = ?1")
                                    .arg(N("数値テーブル"), N("データ"), N("頁番号"), N("インデックス番号")));
        bindAll(st, {double(item)});
        mustStep(f, st);
        // Falls back to an INSERT when the UPDATE found no row for the item. SQLite counts the
        // rows matched, even if they already held 1, so a box ticked before is not inserted a
        // second time. The count belongs to the latest change on the connection and must be read
        // before any other statement runs.
        if (sqlite3_changes(f.db()) == 0)
            Insert(f, "数値テーブル", {U("頁番号"), U("インデックス番号"), U("データ")}).row({1.0, double(item), 1.0});
    }
}

// Grouped evaluation on, so a saved record is copied to its child lots.
inline void setGroupEvaluation() {
    setCheckSettings({117});
    // The tick is only in the database so far; loading brings it into gtSettings(), which the
    // check below reads. If the flag is still off, a line goes to stderr and the run carries on,
    // so the message is the only sign that the timings lack the copying to child lots.
    LoadSettings();
    if (gtSettings().GroupEvaluationInUse != 1)
        std::fprintf(stderr, "grouped evaluation did not take\n");
}

// Points the contexts at a new temporary folder holding the filled work file 1 of the municipality and returns
// the folder: the lot tree, register, price summary, memo prices, every approach record with its adopted cases
// and points, the decision and individuality records (ten breakdown rows a lot) and the grid cells of kGridLots
// lots, with grouped evaluation on.
inline QTemporaryDir *MakeFilledWorkFile() {
    // The caller owns this object, and the folder disappears with it, as with MakeWorkFile.
    auto *dir = new QTemporaryDir;
    ResetContexts();
    ResetSettingsContexts();
    SetAppPath(dir->path());
    // Unlike in MakeWorkFile, the data lies in a subfolder of the application path. The mkpath
    // call below creates the missing levels in between.
    folders().gszDataPath = dir->path() + QStringLiteral("/data");
    folders().giJireiStoreMode = 3;
    workFile().glFileNo = 1;
    titleInfo().gdShikuNo = kShikuNo;
    titleInfo().gszCityName = kShiku;
    QDir().mkpath(LotWorkFolder());

    // Passed through the creations in turn, as `cell` is in MakeWorkFile, but local because the
    // caller adds no files.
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
    CreateDb_M(1, work(memoFileName()), db, memoFileName(), false);
    CreateDb_SI_12(1, work("SI_12.MDB"), db);

    // The databases used by these three functions have all been created above. The order among the
    // three does not matter, as the references between lots and cases are computed and not looked
    // up.
    fillLotRecords();
    fillCases();
    fillGridCells();
    // Prices rise by 1 with the lot: index 0 has 148000 and 147000, index 10 has 148010 and
    // 147010.
    fillLots(work(memoFileName()), "主テーブル", {U("今回標準価格A"), U("今回鑑定価格C")}, [](int i) {
        return QVariantList{148000.0 + i, 147000.0 + i};
    });
    fillLots(work("SI_12.MDB"), "主テーブル", {U("主税局内訳")}, [](int) { return QVariantList{QString()}; });
    {
        Raw f(work("SI_12.MDB"));
        f.exec("BEGIN");
        Insert rows(f, "サブテーブル１", keyFields() + QStringList{U("行番号"), U("対象格差率１")});
        // The breakdown rows are numbered 5 to 14, ten for each lot and 30,000 in all, each with a
        // rate of -1.
        for (int i = 0; i < kLots; ++i)
            for (int r = 5; r < 5 + kBreakdownRows; ++r)
                rows.row(keyValues(i) + QVariantList{double(r), -1.0});
        f.exec("COMMIT");
    }
    // Comes after the context reset at the top, which would otherwise undo the loaded setting.
    setGroupEvaluation();
    KeepDatabasesOpenIn(LotWorkFolder()); // as opening the work file does
    return dir;
}
} // namespace doza::bench
