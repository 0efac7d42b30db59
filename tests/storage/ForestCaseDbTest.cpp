/*
 * Creates case databases of the forest kinds with Create_TorihikiDB, opens them again, and checks
 * their layout, password state, keys and the limits that hold when rows are stored. The create
 * call hands its Database back closed, so the tests open the file anew before looking inside.
 * Databases of the residential kind T01 serve for comparison: the value tables must match theirs,
 * while the header and correction tables differ in known places.
 */
#include "storage/ForestCaseDb.h"
#include "storage/TransactionCaseDb.h"

#include "CaseDbTestSupport.h"

using namespace doza;

namespace {

class ForestCaseDbTest : public test::CaseDbTest {};

TEST_F(ForestCaseDbTest, KindsGiveOneLayoutAndTheFileNameDecidesThePassword) {
    // The SI_ files carry dbPassword1 and the CRD_ file has no password. SI_T01 is made along with
    // them because the comparison of the value tables below opens it.
    const std::tuple<const char *, const char *, int> cases[] = {
        {"SI_T02", "SI_T02.MDB", dbPassword1},
        {"CRD_T02", "CRD_T02.MDB", dbNoPassword},
        {"SI_T01", "SI_T01.MDB", dbPassword1},
    };
    for (const auto &[kind, name, password] : cases) {
        Database db;
        Create_TorihikiDB(kind, file(name), db);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(DB_CheckPassword(file(name)), password) << name;
        expectPolicyDoneAndNoStamp(name);
    }
    Database si = open(file("SI_T02.MDB"));
    Database crd = open(file("CRD_T02.MDB"));
    // The password is the only expected difference between the two, so the checks from here on
    // look at the SI_ file alone.
    test::expectSameLayout(si, crd);
    EXPECT_EQ(test::tableNames(si), (std::vector<QString>{"取引林地１", "取引林地補正", "取引林地２", "取引林地３"}));
    const std::pair<const char *, size_t> counts[] = {
        {"取引林地１", 89}, {"取引林地補正", 38}, {"取引林地２", 5}, {"取引林地３", 5}};
    for (const auto &[table, n] : counts) {
        const TableDef t = si.GetTableDef(table);
        EXPECT_EQ(t.fields.size(), n) << table;
        // Without defaults, a row added with nothing but its key has Null everywhere else, which
        // the next test confirms on a stored row.
        for (const FieldDef &f : t.fields)
            EXPECT_TRUE(f.defaultValue.isNull()) << f.name.toStdString();
        Recordset rs = si.OpenRecordset(table);
        EXPECT_EQ(rs.RecordCount(), 0) << table;
    }
    test::expectPrimaryKey(si.GetTableDef("取引林地１"), {"管理１", "管理２"});
    test::expectPrimaryKey(si.GetTableDef("取引林地補正"), {"管理１", "管理２"});
    test::expectPrimaryKey(si.GetTableDef("取引林地２"), {"管理１", "管理２", "頁番号", "値番号"});
    test::expectPrimaryKey(si.GetTableDef("取引林地３"), {"管理１", "管理２", "頁番号", "値番号"});

    // Mostly the fields defined unlike their residential namesakes.
    const test::CaseFieldSpot spots[] = {
        {"取引林地１", "管理1", DbType::Text, 40, {}},
        {"取引林地１", "評価員", DbType::Text, 20, {}},
        {"取引林地１", "類型", DbType::Text, 16, {}},
        {"取引林地１", "その他特記事項", DbType::Text, 100, {}},
        {"取引林地１", "その他収集源", DbType::Text, 28, {}},
        {"取引林地１", "地域の特性", DbType::Text, 100, {}},
        {"取引林地１", "最寄りバス停", DbType::Text, 20, {}},
        {"取引林地１", "備考", DbType::Memo, 0, {}},
        {"取引林地１", "地番", DbType::Text, 24, {}},
        {"取引林地１", "交通接面道路", DbType::Integer, 0, {}},
        {"取引林地１", "自然環境3", DbType::Text, 26, {}},
        {"取引林地１", "契約日西暦", DbType::Text, 10, {}},
        {"取引林地補正", "標準その他内容1", DbType::Text, 28, {}},
        {"取引林地補正", "標準内容１２", DbType::Text, 30, {}},
    };
    for (const auto &s : spots)
        test::expectField(si, s);
    const TableDef corr = si.GetTableDef("取引林地補正");
    // Comparing the name directly pins both its spelling, with a full-width digit, and its
    // position. The two key fields take places 0 and 1, and the numbered conditions start at 2 and
    // are three fields apart.
    EXPECT_EQ(corr.fields[2].name, "標準条件１");
    EXPECT_EQ(corr.fields[5].name, "標準条件２");
    // field() returns a null pointer for a name the table does not have.
    EXPECT_EQ(corr.field("建付スラッシュ"), nullptr);
    EXPECT_EQ(corr.field("見込地標準条件1"), nullptr);

    // The value tables are those of the residential kind.
    Database t01 = open(file("SI_T01.MDB"));
    for (const char *suffix : {"２", "３"}) {
        const TableDef a = si.GetTableDef(QStringLiteral("取引林地") + suffix);
        const TableDef b = t01.GetTableDef(QStringLiteral("取引宅地") + suffix);
        // Stops the test when the counts differ, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(a.fields.size(), b.fields.size());
        for (size_t i = 0; i < a.fields.size(); ++i)
            EXPECT_TRUE(a.fields[i].name == b.fields[i].name && a.fields[i].type == b.fields[i].type &&
                        a.fields[i].size == b.fields[i].size);
        EXPECT_EQ(a.indexes.front().fields, b.indexes.front().fields);
    }
    DB_Close(t01);
    DB_Close(si);
    DB_Close(crd);
}

TEST_F(ForestCaseDbTest, RowsAndTheNarrowerFields) {
    Database db;
    // Each create call leaves db closed, so one variable can serve both and then take over the
    // opened file.
    Create_TorihikiDB("CRD_T02", file("CRD_T02.MDB"), db);
    Create_TorihikiDB("CRD_T01", file("CRD_T01.MDB"), db);
    db = open(file("CRD_T02.MDB"));

    test::addKeyOnlyRow(db, "取引林地１", "K1", 1);
    Recordset rs = db.OpenRecordset("取引林地１");
    rs.MoveFirst();
    EXPECT_EQ(rs.Value("管理１").toString(), "K1");
    const TableDef head = db.GetTableDef("取引林地１");
    // Starts at 2 to skip the two key fields, the only ones addKeyOnlyRow fills.
    for (size_t i = 2; i < head.fields.size(); ++i)
        EXPECT_TRUE(rs.Value(head.fields[i].name).isNull()) << head.fields[i].name.toStdString();
    rs.Close();
    EXPECT_EQ(test::errorOf([&] { test::addKeyOnlyRow(db, "取引林地１", "K1", 1); }), dberr::DuplicateKey);

    // 101 characters: refused by the forest text field, taken by the residential memo of that name.
    const QString remark(101, u'記');
    // The statement writes 管理1 with a half-width digit although the key is listed as 管理１; both
    // spellings reach the same field. The table name is filled in later, so the same row can be
    // offered to both kinds.
    const char *insert = "INSERT INTO %1 (管理1, 管理2, その他特記事項) VALUES ('K2', 1, ?)";
    EXPECT_EQ(test::errorOf([&] { db.Execute(QString::fromUtf8(insert).arg("取引林地１"), {remark}); }),
              dberr::FieldTooSmall);
    Database t01 = open(file("CRD_T01.MDB"));
    t01.Execute(QString::fromUtf8(insert).arg("取引宅地１"), {remark});
    DB_Close(t01);

    // The forest correction table has no built-upon mark and no block for land expected to become residential.
    Recordset corr = db.OpenRecordset("取引林地補正");
    corr.AddNew();
    corr.SetValue("管理1", "K1");
    corr.SetValue("管理2", 1);
    // An unknown field is refused as soon as it is set, but the row being added stays open: the
    // key values set before it and the condition set after it are still stored by Update.
    EXPECT_EQ(test::errorOf([&] { corr.SetValue("建付スラッシュ", 1); }), dberr::ItemNotFound);
    EXPECT_EQ(test::errorOf([&] { corr.SetValue("見込地標準条件1", "x"); }), dberr::ItemNotFound);
    // An empty string is a valid value for this text field and must not make Update fail.
    corr.SetValue("標準条件12", "");
    corr.Update();
    corr.Close();
    DB_Close(db);
}

} // namespace
