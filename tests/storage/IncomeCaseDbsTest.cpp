/*
 * Creates the income case databases with Create_ShuekiDB and opens them again to check layout,
 * keys, text limits and refusals. The S01 kinds share one layout of a header table and two value
 * tables; the S02 kinds differ from each other in a few header fields. The kind passed in decides
 * the layout, whatever the file is called. None of these files has a password, and the create call
 * leaves its Database closed.
 */
#include "storage/IncomeCaseDbs.h"

#include "CaseDbTestSupport.h"

using namespace doza;

namespace {

class IncomeCaseDbsTest : public test::CaseDbTest {};

TEST_F(IncomeCaseDbsTest, DirectMethodKindsGiveOneLayoutWithoutPassword) {
    // Neither kind gets a password, unlike the transaction databases, where the SI_ files carry
    // one.
    for (const char *kind : {"SI_S01", "CRD_S01"}) {
        const QString name = QString::fromUtf8(kind) + ".MDB";
        Database db;
        Create_ShuekiDB(kind, file(name), db);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(DB_CheckPassword(file(name)), dbNoPassword) << kind;
        expectPolicyDoneAndNoStamp(name);
    }
    Database si = open(file("SI_S01.MDB"));
    Database crd = open(file("CRD_S01.MDB"));
    test::expectSameLayout(si, crd);
    EXPECT_EQ(test::tableNames(si), (std::vector<QString>{"直接法１", "直接法２", "直接法３"}));
    // The five fields of each value table are its four key fields and the value.
    const std::pair<const char *, size_t> counts[] = {{"直接法１", 52}, {"直接法２", 5}, {"直接法３", 5}};
    for (const auto &[table, n] : counts) {
        EXPECT_EQ(si.GetTableDef(table).fields.size(), n) << table;
        Recordset rs = si.OpenRecordset(table);
        EXPECT_EQ(rs.RecordCount(), 0) << table;
    }
    test::expectPrimaryKey(si.GetTableDef("直接法１"), {"管理１", "管理２"});
    test::expectPrimaryKey(si.GetTableDef("直接法２"), {"管理１", "管理２", "頁番号", "値番号"});
    test::expectPrimaryKey(si.GetTableDef("直接法３"), {"管理１", "管理２", "頁番号", "値番号"});

    const test::CaseFieldSpot spots[] = {
        {"直接法１", "管理1", DbType::Text, 40, {}},
        {"直接法１", "宅地区分", DbType::Integer, 0, {}},
        {"直接法１", "Key和暦", DbType::Text, 4, {}},
        {"直接法１", "最有効使用の判定", DbType::Text, 255, {}},
        {"直接法１", "㎡管理番号1", DbType::Text, 40, {}},
        {"直接法１", "地域スラッシュ３", DbType::Integer, 0, {}},
        {"直接法１", "算出区分7", DbType::Text, 4, {}},
        {"直接法１", "貸倒れ準備金", DbType::Text, 40, {}},
        {"直接法１", "備考", DbType::Memo, 0, {}},
        {"直接法１", "収益用途７", DbType::Text, 24, {}},
        {"直接法１", "rivuvi特例容積率", DbType::Double, 0, {}},
        {"直接法１", "rivuvi指定建ぺい率", DbType::Double, 0, {}},
        {"直接法３", "値", DbType::Double, 0, {}},
    };
    for (const auto &s : spots)
        test::expectField(si, s);
    // Positions count from 0, so index 51 is the last of the 52 fields. The numbered blocks keep
    // their fields together: the second ㎡管理番号 comes three places after the first, at 23 after 20.
    const TableDef head = si.GetTableDef("直接法１");
    EXPECT_EQ(head.fields[20].name, "㎡管理番号１");
    EXPECT_EQ(head.fields[23].name, "㎡管理番号２");
    EXPECT_EQ(head.fields[29].name, "算出区分１");
    EXPECT_EQ(head.fields[40].name, "備考");
    EXPECT_EQ(head.fields[51].name, "rivuvi指定建ぺい率");
    DB_Close(si);
    DB_Close(crd);
}

TEST_F(IncomeCaseDbsTest, DirectMethodRowsKeysAndTextLimits) {
    Database db;
    Create_ShuekiDB("SI_S01", file("SI_S01.MDB"), db);
    db = open(file("SI_S01.MDB"));
    test::addKeyOnlyRow(db, "直接法１", "K1", 1);
    Recordset rs = db.OpenRecordset("直接法１");
    rs.MoveFirst();
    const TableDef head = db.GetTableDef("直接法１");
    // The first two fields are the key, which the row has; the others were never set and have no
    // default to fall back on.
    for (size_t i = 2; i < head.fields.size(); ++i)
        EXPECT_TRUE(rs.Value(head.fields[i].name).isNull()) << head.fields[i].name.toStdString();
    rs.Close();
    EXPECT_EQ(test::errorOf([&] { test::addKeyOnlyRow(db, "直接法１", "K1", 1); }), dberr::DuplicateKey);

    Recordset r = db.OpenRecordset("直接法１");
    r.AddNew();
    r.SetValue("管理1", "E");
    r.SetValue("管理2", 1);
    // Every text and memo field has to accept an empty string. 管理１ is left out because it already
    // holds "E", which the loop would overwrite. The comparison is exact, so the name needs its
    // full-width digit here, while SetValue also takes 管理1.
    for (const FieldDef &f : head.fields)
        if ((f.type == DbType::Text || f.type == DbType::Memo) && f.name != "管理１")
            r.SetValue(f.name, QString(""));
    r.Update();
    r.AddNew();
    r.SetValue("管理1", "L");
    r.SetValue("管理2", 1);
    // 255 characters is the exact limit of this field, so this row is stored and the next one, a
    // single character longer, is refused.
    r.SetValue("最有効使用の判定", QString(255, u'判'));
    r.Update();
    r.AddNew();
    r.SetValue("管理1", "L");
    r.SetValue("管理2", 2);
    // Setting the value and updating are wrapped together, so the test holds whichever of the two
    // steps raises the error.
    EXPECT_EQ(test::errorOf([&] {
                  r.SetValue("最有効使用の判定", QString(256, u'判'));
                  r.Update();
              }),
              dberr::FieldTooSmall);
    // The refused row is still pending and is dropped before the recordset is closed.
    r.CancelUpdate();
    r.Close();
    DB_Close(db);
}

// Only the work-folder kind grows the later header fields; both are closed and policy-stamped, unstamped.
TEST_F(IncomeCaseDbsTest, IndirectMethodKindsDifferOnlyInTheLaterHeaderFields) {
    struct Case {
        const char *kind;
        const char *name;
        bool later;
    };
    // The last case gives the SI_ kind a file name starting with CRD_. The later fields still
    // appear, so they depend on the kind and not on the name.
    const Case cases[] = {{"SI_S02", "SI_S02.MDB", true}, {"CRD_S02", "CRD_S02.MDB", false},
                          {"SI_S02", "CRD_X_S02.MDB", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Database db;
        Create_ShuekiDB(c.kind, file(c.name), db);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(DB_CheckPassword(file(c.name)), dbNoPassword);
        expectPolicyDoneAndNoStamp(c.name);
        Database made = open(file(c.name));
        QStringList names;
        for (const FieldDef &f : made.GetTableDef("間接法１").fields)
            names << f.name;
        DB_Close(made);
        // Both fields must be present for the SI_ kind and both absent for the CRD_ kind; one
        // without the other fails.
        for (const char *f : {"rivuvi特例容積率", "郵便番号"})
            EXPECT_EQ(names.contains(QString::fromUtf8(f)), c.later) << f;
    }
}

TEST_F(IncomeCaseDbsTest, ExistingFileAndUnknownKindAreRefused) {
    const QString p = file("SI_S01.MDB");
    Database db;
    Create_ShuekiDB("SI_S01", p, db);
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // Closed before the create call, so the refusal comes from the file's existence and not from a
    // handle this test still holds.
    f.close();
    EXPECT_EQ(test::errorOf([&] { Create_ShuekiDB("SI_S01", p, db); }), dberr::DatabaseExists);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing all bytes is stricter than opening the database again: the refused call may not
    // alter the file at all.
    EXPECT_EQ(f.readAll(), before);
    f.close();

    // Kinds are matched with regard to case, so si_s01 is as unknown as SI_S03. The refusal comes
    // without leaving a K.MDB behind, and so each round can use the same name.
    for (const char *kind : {"SI_S03", "SI_S04", "si_s01"}) {
        EXPECT_EQ(test::errorOf([&] { Create_ShuekiDB(kind, file("K.MDB"), db); }), dberr::ItemNotFound) << kind;
        EXPECT_FALSE(QFileInfo::exists(file("K.MDB"))) << kind;
    }
}

} // namespace
