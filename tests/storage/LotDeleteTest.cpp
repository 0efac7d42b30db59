#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <functional>

#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/DirectCorrectionDb.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotDelete.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SchemaText.h"
#include "support/TestEnv.h"
#include "support/DbTestUtil.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace lot_delete_test {

struct Lot {
    double shikuNo;
    QString shiku, no;
    double no1, no2;
    QString text() const { return Nz_Str(shikuNo) + "|" + shiku + "|" + no + "|" + Nz_Str(no1) + "|" + Nz_Str(no2); }
    QVariantList key() const { return {shikuNo, shiku, no, no1, no2}; }
};

// A and B differ only in 標準宅地番号１, A and C only by the apostrophe, A and D only in the city number.
const Lot kA{5, U("南市"), U("1'2"), 1, 0};
const Lot kB{5, U("南市"), U("1'2"), 2, 0};
const Lot kC{5, U("南市"), U("12"), 1, 0};
const Lot kD{6, U("南市"), U("1'2"), 1, 0};

const char *const kDrawingLayout = R"(
table 図面
F_SIKUNO  | Double    | 0 |
F_SIKU    | Text(255) |   | allowed
F_NUMBER1 | Text(255) |   | allowed
F_NUMBER2 | Double    | 0 |
F_NUMBER3 | Double    | 0 |
F_DATA    | Memo      |   | allowed
table コード
F_CODE    | Long      | 0 |
F_NAME    | Text(50)  |   | allowed
)";

const char *const kDirectCaseLayout = R"(
table 直接法１
管理１ | Text(40)  |   | allowed
管理２ | Double    |   |
内容   | Text(255) |   | allowed
)";

class LotDelete : public test::TestEnv {
protected:
    void SetUp() override {
        test::TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 3;
        QDir().mkpath(path("DATA/0003"));
    }
    QString work(const QString &name) const { return path("DATA/0003/") + name; }

    void makeFixture(const QString &name, const char *layout, bool hiddenCopy = false) {
        Database db = Database::CreateDatabase(work(name));
        CreateTablesFromSchema(db, QString::fromUtf8(layout));
        if (hiddenCopy) {
            TableDef hidden = db.GetTableDef(U("図面"));
            hidden.name = U("隠し図面");
            hidden.attributes = dbHiddenObject;
            db.CreateTableDef(hidden);
        }
        db.Close();
    }

    // Every database of a work folder, made by its own creation routine.
    void makeAll() {
        using Make = std::function<void(const QString &, Database &)>;
        const auto plain = [](void (*f)(long, const QString &, Database &)) {
            return Make([f](const QString &p, Database &db) { f(3, p, db); });
        };
        const std::vector<std::pair<QString, Make>> makers = {
            {"SI_005_H.MDB", [](const QString &p, Database &db) { CreateDb_H(3, p, db, "SI_005_H.MDB", false); }},
            {"SI_005_M.MDB", [](const QString &p, Database &db) { CreateDb_M(3, p, db, "SI_005_M.MDB", false); }},
            {"SI_005_K.MDB", [](const QString &p, Database &db) { CreateDb_K(3, p, db, "SI_005_K.MDB", false); }},
            {"SI_005_S.MDB", [](const QString &p, Database &db) { CreateDb_S(3, p, db, "SI_005_S.MDB", false); }},
            {"SI_04.MDB", plain(CreateDb_SI_04)},
            {"SI_04_1.MDB", plain(CreateDb_SI_04)},
            {"SI_05.MDB", plain(CreateDb_SI_05)},
            {"SI_06.MDB", plain(CreateDb_SI_06)},
            {"SI_07.MDB", plain(CreateDb_SI_07)},
            {"SI_08.MDB", plain(CreateDb_SI_08)},
            {"SI_09.MDB", plain(CreateDb_SI_09)},
            {"SI_10.MDB", plain(CreateDb_SI_10)},
            {"SI_11.MDB", plain(CreateDb_SI_11)},
            {"SI_12.MDB", plain(CreateDb_SI_12)},
            {"SI_14.MDB", plain(CreateDb_SI_14)},
            {"SI_HOSEI.MDB", plain(CreateDb_SI_HOSEI)},
            {"SI_PAGE.MDB", plain(CreateDb_SI_PAGE)},
            {"SI_00.MDB", plain(CreateDb_SI_00)},
            {"SI_OPT_005.MDB", plain(CreateDb_SI_OPT_005)},
            {"SI_OPT_006.MDB", plain(CreateDb_SI_OPT_006)},
            {"SI_S01_H.MDB", plain(CreateDb_SI_S01_H)},
        };
        for (const auto &[name, make] : makers) {
            Database db;
            make(work(name), db);
            lotFiles.push_back(name);
        }
        lotFiles.removeAll("SI_HOSEI.MDB");
        lotFiles.removeAll("SI_S01_H.MDB");
        makeFixture("GenkyoMap.mdb", kDrawingLayout, true);
        makeFixture("SI_S01.MDB", kDirectCaseLayout);
    }

    // Adds a row for each lot to every table of the file that holds the lot key.
    void addLots(const QString &name, const std::vector<Lot> &lots) {
        Database db = Database::OpenDatabase(work(name));
        for (const TableDef &t : db.TableDefs()) {
            if (!t.field(U("標準宅地番号")))
                continue;
            for (const Lot &lot : lots) {
                Recordset rs = db.OpenRecordset(t.name, RecordsetType::Table);
                rs.AddNew();
                test::FillKeyFields(rs, t);
                const QStringList fields = {U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号1"),
                                            U("標準宅地番号2")};
                for (int i = 0; i < 5; ++i)
                    rs.SetValue(fields[i], lot.key()[i]);
                rs.Update();
            }
        }
    }

    void exec(const QString &name, const QString &sql, const QVariantList &params = {}) {
        Database db = Database::OpenDatabase(work(name));
        db.Execute(sql, params);
    }

    // The rows of a table as texts of the given fields joined by "|".
    QStringList rows(const QString &name, const QString &table, const QStringList &fields) {
        Database db = Database::OpenDatabase(work(name));
        Recordset rs = db.OpenRecordset("SELECT * FROM [" + table + "]", RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList parts;
            for (const QString &f : fields)
                parts << Nz_Str(rs.Value(f));
            out << parts.join('|');
        }
        out.sort();
        return out;
    }
    QStringList lotRows(const QString &name, const QString &table) {
        return rows(name, table,
                    {U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号1"), U("標準宅地番号2")});
    }
    static QStringList texts(const std::vector<Lot> &lots) {
        QStringList out;
        for (const Lot &l : lots)
            out << l.text();
        out.sort();
        return out;
    }

    void setDirectMethod(const Lot &lot, double method, const QString &caseText, double caseNo) {
        exec("SI_06.MDB",
             U("UPDATE 主テーブル SET 算定方法 = ?, 直管理 = ?, 直番号 = ? WHERE 市区町村№ = ? AND 市区町村 = ?"
               " AND 標準宅地番号 = ? AND 標準宅地番号1 = ? AND 標準宅地番号2 = ?"),
             QVariantList{method, caseText, caseNo} + lot.key());
    }
    void addCases() {
        for (const auto &[text, no] : {std::pair{"D'1", 7}, {"D'1", 8}, {"D1", 7}})
            exec("SI_S01.MDB", U("INSERT INTO 直接法１ (管理１, 管理２) VALUES (?, ?)"), {U(text), no});
        for (const auto &[text, no] : {std::pair{"D'1", 7}, {"D'1", 8}})
            exec("SI_S01_H.MDB", U("INSERT INTO 主テーブル (種類, 対象地番号, 対象地番号１) VALUES ('直接法', ?, ?)"),
                 {U(text), no});
    }

    QStringList lotFiles;
};

TEST_F(LotDelete, EveryDatabaseKeepsOnlyTheOtherLots) {
    makeAll();
    for (const QString &name : lotFiles)
        addLots(name, {kA, kB, kC, kD});
    for (const Lot &l : {kA, kB, kC})
        exec("SI_HOSEI.MDB", U("INSERT INTO 主テーブル (種類, 管理番号, 番号１, 番号２) VALUES ('対象地', ?, ?, ?)"),
             {l.no, l.no1, l.no2});
    exec("SI_HOSEI.MDB", U("INSERT INTO 主テーブル (種類, 管理番号, 番号１, 番号２) VALUES ('事例', ?, ?, ?)"),
         {kA.no, kA.no1, kA.no2});
    for (const QString &table : {U("図面"), U("隠し図面")})
        for (const Lot &l : {kA, kB, kC})
            exec("GenkyoMap.mdb",
                 "INSERT INTO [" + table +
                     U("] (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3) VALUES (?,?,?,?,?)"),
                 l.key());
    exec("GenkyoMap.mdb", U("INSERT INTO コード (F_CODE, F_NAME) VALUES (1, 'x')"));
    setDirectMethod(kA, 1, U("D'1"), 7);
    addCases();

    EXPECT_TRUE(DeleteLotEverywhere(path("DATA"), kA.shikuNo, kA.shiku, kA.no, kA.no1, kA.no2));

    const QStringList others = texts({kB, kC, kD});
    int tablesChecked = 0;
    for (const QString &name : lotFiles) {
        Database db = Database::OpenDatabase(work(name));
        const std::vector<TableDef> tables = db.TableDefs();
        db.Close();
        for (const TableDef &t : tables) {
            if (!t.field(U("標準宅地番号")))
                continue;
            EXPECT_EQ(lotRows(name, t.name), others) << name.toStdString() << " " << t.name.toStdString();
            ++tablesChecked;
        }
    }
    EXPECT_GT(tablesChecked, 30);
    EXPECT_EQ(rows("SI_HOSEI.MDB", U("主テーブル"), {U("種類"), U("管理番号"), U("番号１")}),
              (QStringList{U("事例|1'2|1"), U("対象地|1'2|2"), U("対象地|12|1")}));
    const QStringList drawingFields = {"F_SIKUNO", "F_SIKU", "F_NUMBER1", "F_NUMBER2", "F_NUMBER3"};
    EXPECT_EQ(rows("GenkyoMap.mdb", U("図面"), drawingFields), texts({kB, kC}));
    EXPECT_EQ(rows("GenkyoMap.mdb", U("隠し図面"), drawingFields), texts({kA, kB, kC}));
    EXPECT_EQ(rows("GenkyoMap.mdb", U("コード"), {"F_CODE"}), QStringList{"1"});
    EXPECT_EQ(rows("SI_S01.MDB", U("直接法１"), {U("管理１"), U("管理２")}), (QStringList{U("D'1|8"), U("D1|7")}));
    EXPECT_EQ(rows("SI_S01_H.MDB", U("主テーブル"), {U("対象地番号"), U("対象地番号1")}), QStringList{U("D'1|8")});
}

TEST_F(LotDelete, ParentTakesItsChildrenOrderButNotTheirRecords) {
    for (const char *name : {"SI_04.MDB", "SI_04_1.MDB"}) {
        Database db;
        CreateDb_SI_04(3, work(name), db);
    }
    Database db;
    CreateDb_SI_05(3, work("SI_05.MDB"), db);
    const Lot parent = kA, other = kD;
    const std::vector<Lot> children = {{5, U("南市"), U("c"), 1, 0}, {5, U("南市"), U("c"), 2, 0}, kC};
    for (const char *name : {"SI_04.MDB", "SI_04_1.MDB"}) {
        exec(name,
             U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2)"
               " VALUES (1, 0, ?, ?, ?, ?, ?)"),
             parent.key());
        exec(name,
             U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2)"
               " VALUES (1, 0, ?, ?, ?, ?, ?)"),
             other.key());
        int position = 1;
        for (const Lot &child : children)
            exec(name,
                 U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1,"
                   " 標準宅地番号2, 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号1, 親標準宅地番号2)"
                   " VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 QVariantList{position++} + child.key() + parent.key());
    }
    std::vector<Lot> all = children;
    all.push_back(parent);
    addLots("SI_05.MDB", all);

    EXPECT_TRUE(DeleteLotEverywhere(path("DATA"), parent.shikuNo, parent.shiku, parent.no, parent.no1, parent.no2));

    for (const char *name : {"SI_04.MDB", "SI_04_1.MDB"})
        EXPECT_EQ(lotRows(name, U("主テーブル")), texts({other})) << name;
    EXPECT_EQ(lotRows("SI_05.MDB", U("主テーブル")), texts(children));
}

TEST_F(LotDelete, IndirectMethodAndMissingDatabases) {
    Database db;
    CreateDb_SI_06(3, work("SI_06.MDB"), db);
    CreateDb_SI_S01_H(3, work("SI_S01_H.MDB"), db);
    CreateDb_SI_07(3, work("SI_07.MDB"), db);
    makeFixture("SI_S01.MDB", kDirectCaseLayout);
    addLots("SI_06.MDB", {kA, kB});
    addLots("SI_07.MDB", {kA, kB});
    setDirectMethod(kA, 2, U("D'1"), 7);
    addCases();

    EXPECT_FALSE(Del_SI_06_S01_Card(path("DATA/0003"), kA.shikuNo, kA.shiku, kA.no, kA.no1, kA.no2));
    // No register database, no SI_14.MDB and most others missing: the rest is still deleted.
    EXPECT_TRUE(DeleteLotEverywhere(path("DATA"), kA.shikuNo, kA.shiku, kA.no, kA.no1, kA.no2));
    EXPECT_EQ(lotRows("SI_06.MDB", U("主テーブル")), texts({kB}));
    EXPECT_EQ(lotRows("SI_07.MDB", U("主テーブル")), texts({kB}));
    EXPECT_EQ(rows("SI_S01.MDB", U("直接法１"), {U("管理１"), U("管理２")}).size(), 3);
    EXPECT_EQ(rows("SI_S01_H.MDB", U("主テーブル"), {U("対象地番号")}).size(), 2);

    // The card is found by the number in SI_06, and only the two case values count for its shapes.
    setDirectMethod(kB, 1, U("D'1"), 8);
    EXPECT_TRUE(Del_SI_06_S01_Card(path("DATA/0003"), kB.shikuNo, kB.shiku, kB.no, kB.no1, kB.no2));
    EXPECT_EQ(rows("SI_S01.MDB", U("直接法１"), {U("管理１"), U("管理２")}), (QStringList{U("D'1|7"), U("D1|7")}));
    EXPECT_FALSE(DeleteLotRows(work("SI_99.MDB"), U("D1"), 7, {}, {}, {}, keyShapeCase));
    EXPECT_TRUE(DeleteLotRows(work("SI_S01.MDB"), U("D1"), 7, {}, {}, {}, keyShapeCase));
    EXPECT_EQ(rows("SI_S01.MDB", U("直接法１"), {U("管理１"), U("管理２")}), QStringList{U("D'1|7")});
}

TEST_F(LotDelete, AFailedFileKeepsTheLotInEveryFile) {
    Database db;
    CreateDb_SI_05(3, work("SI_05.MDB"), db);
    CreateDb_SI_07(3, work("SI_07.MDB"), db);
    // The second statement of the parent shape fails in the second table: the first table's delete of
    // the same file must be undone with it.
    makeFixture("SI_04.MDB", R"(
table 主テーブル
市区町村№       | Double    | 0 |
市区町村         | Text(255) |   | allowed
標準宅地番号     | Text(255) |   | allowed
標準宅地番号１   | Double    | 0 |
標準宅地番号２   | Double    | 0 |
親市区町村№     | Double    | 0 |
親市区町村       | Text(255) |   | allowed
親標準宅地番号   | Text(255) |   | allowed
親標準宅地番号１ | Double    | 0 |
親標準宅地番号２ | Double    | 0 |
table 旧テーブル
市区町村№       | Double    | 0 |
市区町村         | Text(255) |   | allowed
標準宅地番号     | Text(255) |   | allowed
標準宅地番号１   | Double    | 0 |
標準宅地番号２   | Double    | 0 |
)");
    for (const char *name : {"SI_04.MDB", "SI_05.MDB", "SI_07.MDB"})
        addLots(name, {kA, kB});

    Database holder = Database::OpenDatabase(work("SI_05.MDB")); // another user has it open
    MsgBoxResponder boxes;
    boxes.answer(vbOK, work("SI_04.MDB"));
    EXPECT_FALSE(DeleteLotEverywhere(path("DATA"), kA.shikuNo, kA.shiku, kA.no, kA.no1, kA.no2));
    EXPECT_TRUE(boxes.allAnswered());
    holder.Close();

    // The deletion stopped at the first failure and took back what it had done: the file after it too.
    EXPECT_EQ(lotRows("SI_04.MDB", U("主テーブル")), texts({kA, kB}));
    EXPECT_EQ(lotRows("SI_04.MDB", U("旧テーブル")), texts({kA, kB}));
    EXPECT_EQ(lotRows("SI_05.MDB", U("主テーブル")), texts({kA, kB}));
    EXPECT_EQ(lotRows("SI_07.MDB", U("主テーブル")), texts({kA, kB}));
}

} // namespace lot_delete_test
