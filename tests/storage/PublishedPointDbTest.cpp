/*
 * Checks the database that KJN_CreateDb makes for two file names, SI_KOUJI.MDB and SI_KIJUN.MDB,
 * which share one layout. The fixture's create() makes a file in the work folder and returns its
 * path with the connection closed, and the tests then examine or reopen that file. They cover the
 * layout, the order of the numbered fields, a point key that may repeat beside an item key that
 * may not, and errors that reach the caller as DbError.
 */
#include <QDir>
#include <QFile>

#include "platform/db/DbError.h"
#include "storage/CreatedLayoutCheck.h"
#include "storage/PublishedPointDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

class PublishedPointDb : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        // The folder is made here because the creator does not make it, as the last test shows
        // with a missing one.
        QDir().mkpath(work());
    }
    QString work() const { return folders().gszDataPath + QStringLiteral("/0002"); }
    // Takes a plain file name and creates the database in work(). A second call with the same name
    // in one test would throw, since an existing file is not replaced.
    QString create(const QString &name) {
        const QString p = work() + "/" + name;
        Database db;
        KJN_CreateDb(p, db);
        EXPECT_FALSE(db.IsOpen());
        return p;
    }
};

} // namespace

TEST_F(PublishedPointDb, BothKindsShareOneLayout) {
    const QString main = QStringLiteral("主テーブル");
    const QString items = QStringLiteral("サブテーブル１");
    // The four parts of the point key; the item table uses them too, followed by the row number.
    const QStringList key = Split("番号№,番号,番号１,番号２");
    for (const char *file : {"SI_KOUJI.MDB", "SI_KIJUN.MDB"}) {
        SCOPED_TRACE(file);
        const QString p = create(QString::fromUtf8(file));
        // The counts follow the order of the tables: 68 fields in the main table and 6 in the item
        // table, which are the four key parts, the row number and the data. The two flags of an
        // index are false for the main table, so a point may repeat, and true for the items.
        ExpectLayout(p, {{main, items},
                         {68, 6},
                         {{main, QStringLiteral("番号"), DbType::Text, 20, kNoDefault, true},
                          {main, QStringLiteral("和暦"), DbType::Text, 4, kNoDefault, true},
                          {main, QStringLiteral("価格１"), DbType::Double, 0, kZeroDefault, false},
                          {main, QStringLiteral("備考"), DbType::Memo, 0, kNoDefault, true},
                          {main, QStringLiteral("時点内訳5"), DbType::Text, 20, kNoDefault, true},
                          {main, QStringLiteral("標準化内訳№6"), DbType::Double, 0, kZeroDefault, false},
                          {main, QStringLiteral("緯度"), DbType::Double, 0, kNoDefault, false},
                          {main, QStringLiteral("所在地番カナ"), DbType::Text, 100, kNoDefault, true},
                          {main, QStringLiteral("確定フラグ"), DbType::Integer, 0, kNoDefault, false},
                          {items, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false},
                          {items, QStringLiteral("データ"), DbType::Text, 50, kNoDefault, true}},
                         {{main, QStringLiteral("IDX1"), key, false, false},
                          {items, QStringLiteral("IDX1"), key + Split("行番号"), true, true}},
                         {{main, QStringLiteral("番号1"), QStringLiteral("番号１"), QVariant(3.0)},
                          {main, QStringLiteral("価格1"), QStringLiteral("価格１"), QVariant(125000.0)},
                          {main, QStringLiteral("時点内訳№１"), QStringLiteral("時点内訳№1"), QVariant(2.0)},
                          {items, QStringLiteral("番号2"), QStringLiteral("番号２"), QVariant(14.0)}}});
        // This creator writes no version stamp, and the check below expects no Vovov.ini in the
        // folder either.
        EXPECT_TRUE(ReadSchemaStamp(work(), QString::fromUtf8(file)).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(work() + QStringLiteral("/Vovov.ini")));
}

TEST_F(PublishedPointDb, FieldOrderAndKeys) {
    Database db = Database::OpenDatabase(create(QStringLiteral("SI_KOUJI.MDB")));
    const TableDef main = db.GetTableDef(QStringLiteral("主テーブル"));
    // Guards the lookups below, which go up to position 68.
    ASSERT_EQ(main.fields.size(), 68u);
    // Numbered groups are made row by row, the row number in half-width digits.
    const struct {
        // Counted from 1, so the lookup subtracts 1. Five time groups of three fields fill 22 to
        // 36, and six standardisation groups of four fill 37 to 60; 標準化格差6 is therefore 37 + 6 * 4
        // - 1 = 60.
        int pos; // 1-based
        const char *name;
    } spots[] = {{1, "番号№"},         {11, "標準化"},      {12, "標準化街路"},  {17, "標準化その他"},
                 {20, "月率変動率"},   {21, "備考"},        {22, "時点内訳№1"},  {23, "時点内訳1"},
                 {24, "時点格差1"},    {25, "時点内訳№2"},  {36, "時点格差5"},   {37, "標準化条件1"},
                 {38, "標準化内訳№1"}, {39, "標準化内訳1"}, {40, "標準化格差1"}, {41, "標準化条件2"},
                 {60, "標準化格差6"},  {61, "緯度"},        {62, "経度"},        {66, "地積"},
                 {67, "周辺利用状況"}, {68, "確定フラグ"}};
    for (const auto &s : spots)
        EXPECT_EQ(main.fields[s.pos - 1].name, QString::fromUtf8(s.name)) << s.pos;

    // The point key may repeat in 主テーブル (the store seeks first), but an item row is kept once.
    const QString point =
        QString::fromUtf8("INSERT INTO 主テーブル (番号№, 番号, 番号1, 番号2) VALUES (3, '甲', 5, 1)");
    db.Execute(point);
    // The same key again, accepted because IDX1 of the main table is not unique.
    db.Execute(point);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    // The values stand in index order: 番号№, 番号, 番号１, 番号２.
    rs.Seek("=", 3, QStringLiteral("甲"), 5, 1);
    ASSERT_FALSE(rs.NoMatch());
    // 緯度 and 確定フラグ have no default, so a row inserted without them holds null, whereas 月率変動率
    // defaults to 0.
    EXPECT_TRUE(rs.Value(QStringLiteral("緯度")).isNull());
    EXPECT_TRUE(rs.Value(QStringLiteral("確定フラグ")).isNull());
    EXPECT_EQ(rs.Value(QStringLiteral("月率変動率")).toDouble(), 0.0);
    rs.Close();
    // The statement names the table and two key fields with half-width digits although they were
    // created with full-width ones, so it also tests that spelling in SQL. %1 takes the row
    // number.
    const QString item = QString::fromUtf8(
        "INSERT INTO サブテーブル1 (番号№, 番号, 番号1, 番号2, 行番号, データ) VALUES (3, '甲', 5, 1, "
        "%1, '')");
    db.Execute(item.arg(1));
    // Row 48 differs from row 1 in the last key part and is accepted; repeating row 1 below is
    // not.
    db.Execute(item.arg(48));
    try {
        db.Execute(item.arg(1));
        ADD_FAILURE() << "duplicate item row accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }
    db.Close();
}

TEST_F(PublishedPointDb, FailureGoesToTheCaller) {
    const QString p = create(QStringLiteral("SI_KIJUN.MDB"));
    Database db;
    // create() has just made this file, so creating it again has to throw and leave db closed.
    EXPECT_THROW(KJN_CreateDb(p, db), DbError);
    EXPECT_FALSE(db.IsOpen());
    // The folder Missing does not exist. The creator must neither make it nor leave a file behind.
    EXPECT_THROW(KJN_CreateDb(path("Missing/SI_KOUJI.MDB"), db), DbError);
    EXPECT_FALSE(QFile::exists(path("Missing/SI_KOUJI.MDB")));
}
