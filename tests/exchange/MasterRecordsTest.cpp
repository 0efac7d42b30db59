/*
 * Checks the records over the master tables: ClsTKen for prefectures, ClsTShi for cities and
 * ClsTPost for postal codes. Each maps numbered and named columns to a table row, and RsToObj or
 * ReadPrimary fills it. ReadPrimary, UpdateRec, DeleteRec and InsertRec work through the F_CODE
 * column, which the postal table has and the other two records lack. Two fixtures build small
 * databases for the tests, and the last test covers how the paths of master files are found.
 */
#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "exchange/MasterRecords.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "exchange/PostalMasterFile.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Gives each test a master with two rows. Prefecture 27 is inserted without 内容, so that field is
// Null and shows how a record reads it.
class MasterRecordsTest : public test::TestEnv {
protected:
    Database db;
    void SetUp() override {
        TestEnv::SetUp();
        const QString p = path("mst_002.MDB");
        Create_MasterDB(1, 10, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, '東京都')"));
        db.Execute(U("INSERT INTO マスタ (行番号, コード) VALUES (2, 27)"));
    }
    // The database is closed before the base class cleans up, the reverse of the order in SetUp.
    void TearDown() override {
        DB_Close(db);
        TestEnv::TearDown();
    }
    long count() {
        Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM マスタ"), RecordsetType::Snapshot);
        const long n = rs.Value(0).toInt();
        rs.Close();
        return n;
    }
};

// A column has a name and a title that may differ: コード is titled 県コード and 内容 is titled 県名. Keys
// are numbers or names; a title or an unknown name throws RecordIndexError in ClsTKen.
TEST_F(MasterRecordsTest, PrefectureRecordColumns) {
    ClsTKen k;
    EXPECT_EQ(k.TableName(), U("マスタ"));
    ASSERT_EQ(k.ItemCount(), 3);
    EXPECT_EQ(k.ColName(1), U("行番号"));
    EXPECT_EQ(k.ColTitle(2), U("県コード"));
    EXPECT_EQ(k.ColType(2), U("Long"));
    EXPECT_EQ(k.ColTypeDB(2), 4);
    EXPECT_EQ(k.ColTitle(U("内容")), U("県名"));
    EXPECT_EQ(k.FieldLength(3), 255);
    EXPECT_EQ(k.FieldDBLength(3), 255);
    EXPECT_THROW(k.COLDATA(U("F_CODE")), RecordIndexError);
    EXPECT_THROW(k.COLDATA(U("[県名")), RecordIndexError); // no title addressing

    // Gives two columns values first, so Clear has something to reset: the Long goes back to 0 and
    // the String to the empty text.
    k.SetCOLDATA(U("コード"), 5);
    k.SetCOLDATA(3, U("x"));
    k.Clear();
    EXPECT_EQ(k.COLDATA(U("行番号")), QVariant(0));
    EXPECT_EQ(k.COLDATA(U("コード")), QVariant(0));
    EXPECT_EQ(k.COLDATA(U("内容")), QVariant(QString()));
}

TEST_F(MasterRecordsTest, ReadsARowAndNeverWritesTheMaster) {
    ClsTKen k;
    Recordset rs = db.OpenRecordset(U("SELECT * FROM マスタ WHERE コード = 27"), RecordsetType::Snapshot);
    ASSERT_TRUE(k.RsToObj(rs));
    rs.Close();
    EXPECT_EQ(k.COLDATA(U("コード")).toDouble(), 27);
    EXPECT_EQ(k.COLDATA(U("内容")), QVariant(QString())); // Null reads as the empty text

    rs = db.OpenRecordset(U("SELECT * FROM マスタ WHERE コード = 13"), RecordsetType::Snapshot);
    ASSERT_TRUE(k.RsToObj(rs));
    rs.Close();
    EXPECT_EQ(k.COLDATA(U("内容")).toString(), U("東京都"));

    // The master has no F_CODE key: the keyed members leave it as it is.
    k.SetCOLDATA(U("内容"), U("changed"));
    EXPECT_FALSE(k.ReadPrimary(db));
    EXPECT_FALSE(k.UpdateRec(db));
    EXPECT_FALSE(k.DeleteRec(db));
    // The result of InsertRec is not looked at; the row count of 2 afterwards shows that nothing
    // was added.
    k.InsertRec(db);
    EXPECT_EQ(count(), 2);
    // The object now holds "changed", so the stored text is read back with a query of its own.
    rs = db.OpenRecordset(U("SELECT 内容 FROM マスタ WHERE コード = 13"), RecordsetType::Snapshot);
    EXPECT_EQ(rs.Value(0).toString(), U("東京都"));
    rs.Close();
}

TEST_F(MasterRecordsTest, CityAndPostalRecordColumns) {
    ClsTShi s;
    ASSERT_EQ(s.ItemCount(), 6);
    EXPECT_EQ(s.ColTitle(2), U("市区町村コード"));
    EXPECT_EQ(s.ColTypeDB(2), 4);
    // A number past the last column gives type 0 instead of an error.
    EXPECT_EQ(s.ColTypeDB(7), 0);
    EXPECT_FALSE(s.CheckIndex(U("F_CODE")));
    s.SetCOLDATA(U("F_CODE"), 9); // no such column: nothing stored, nothing thrown
    s.SetCOLDATA(U("行番号"), 3);
    s.SetCOLDATA(U("基準地番号"), U("x"));
    s.Clear();
    EXPECT_EQ(s.COLDATA(1), QVariant(0));
    EXPECT_EQ(s.COLDATA(6), QVariant(QString()));

    ClsTPost p;
    EXPECT_EQ(p.TableName(), U("KEN_ALL"));
    ASSERT_EQ(p.ItemCount(), 16);
    EXPECT_EQ(p.ColIndex(U("F_CODE")), 1);
    EXPECT_EQ(p.ColTitle(1), U("ｺｰﾄﾞ"));
    for (int n = 1; n <= 15; ++n) {
        // F_CODE takes column 1, which moves the numbered fields up by one: フィールド3 is column 4 and
        // フィールド15 is column 16.
        EXPECT_EQ(p.ColName(n + 1), U("フィールド%1").arg(n));
        EXPECT_EQ(p.ColTitle(n + 1), p.ColName(n + 1));
    }
    EXPECT_EQ(p.ColType(U("フィールド3")), U("String"));
    EXPECT_EQ(p.FieldDBLength(U("フィールド3")), 255);
    EXPECT_EQ(p.ColType(U("フィールド10")), U("Long"));
    EXPECT_EQ(p.FieldLength(U("フィールド10")), 0);

    // Every column: "L" Long of length 0, "S" String of 255, the database length the same.
    const auto kinds = [](const TableRecord &r, const char *types) {
        // The lambda leaves on a wrong count, which keeps types[i - 1] within the string. The
        // letters follow the column order, so the postal string has 2 Long, 8 String and 6 Long
        // columns, 16 in total.
        ASSERT_EQ(r.ItemCount(), qint32(strlen(types)));
        for (qint32 i = 1; i <= r.ItemCount(); ++i) {
            const bool isLong = types[i - 1] == 'L';
            EXPECT_EQ(r.ColType(i), isLong ? U("Long") : U("String")) << i;
            EXPECT_EQ(r.FieldLength(i), isLong ? 0 : 255) << i;
            EXPECT_EQ(r.FieldDBLength(i), r.FieldLength(i)) << i;
        }
    };
    kinds(ClsTKen(), "LLS");
    kinds(s, "LLSSSS");
    kinds(p, "LLSSSSSSSSLLLLLL");
    const char *cityCols[][2] = {{"行番号", "行番号"},     {"コード", "市区町村コード"}, {"内容", "市区町村名"},
                                 {"印刷内容", "印刷用市区町村名"}, {"標準地番号", "標準地番号"}, {"基準地番号", "基準地番号"}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(s.ColName(i), U(cityCols[i - 1][0]));
        EXPECT_EQ(s.ColTitle(i), U(cityCols[i - 1][1]));
    }
    EXPECT_EQ(s.TableName(), U("マスタ"));
}

// CopyData takes over the values between two records of the same type. CopyDataETC also works
// between different types and fills the columns whose names both have.
TEST_F(MasterRecordsTest, CopiesByPositionAndByName) {
    ClsTShi a;
    const QVariant values[] = {1, 101, U("千代田区"), U("千代田区印"), U("A"), U("B")};
    for (int i = 1; i <= 6; ++i)
        a.SetCOLDATA(i, values[i - 1]);
    ClsTShi b;
    int events = 0;
    b.ChangeData = [&](const QString &) { ++events; };
    b.CopyData(a);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(b.COLDATA(i), values[i - 1]) << i;
    // The copy fires no ChangeData call, yet the record counts as changed afterwards. Code that
    // relies on the callback must therefore refresh by itself after a copy.
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(b.DitryEvent());

    ClsTKen k;
    // The city record has six columns and the prefecture record three. The other three find no
    // partner and are passed over without an exception.
    k.CopyDataETC(a);
    EXPECT_EQ(k.COLDATA(U("行番号")), QVariant(1));
    EXPECT_EQ(k.COLDATA(U("コード")), QVariant(101));
    EXPECT_EQ(k.COLDATA(U("内容")), QVariant(U("千代田区")));
}

// The postal file holds codes 41 and 7, with the higher one first, so the next free code cannot be
// taken from the row count or from the last row.
class PostalRecordTest : public test::TestEnv {
protected:
    Database db;
    QString file;
    void SetUp() override {
        TestEnv::SetUp();
        file = path("yuu_01.mdb");
        test::MakePostalMasterFile(file, {{41, U("0600000"), U("札幌市中央区"), U("ｲｶﾆｹｲｻｲｶﾞﾅｲﾊﾞｱｲ"), U("以下に掲載がない場合")},
                                          {7, U("0640941"), U("札幌市中央区"), U("ｱｻﾋｶﾞｵｶ"), U("旭ケ丘")}});
        ASSERT_TRUE(DB_Open(db, file));
    }
    void TearDown() override {
        DB_Close(db);
        TestEnv::TearDown();
    }
};

TEST_F(PostalRecordTest, ReadsTextCodesAndNullFlagsAndKeepsValuesOnMiss) {
    ClsTPost p;
    // ReadPrimary takes the code to look for from the record itself, so F_CODE has to be set
    // before the call.
    p.SetCOLDATA(U("F_CODE"), 41);
    ASSERT_TRUE(p.ReadPrimary(db));
    EXPECT_EQ(p.COLDATA(U("フィールド3")), QVariant(U("0600000"))); // text, leading zero kept
    EXPECT_EQ(p.COLDATA(U("フィールド1")).toInt(), 13101);
    EXPECT_EQ(p.COLDATA(U("フィールド12")).toInt(), 1);
    for (const int n : {10, 11, 13, 14, 15})
        EXPECT_EQ(p.COLDATA(U("フィールド%1").arg(n)), QVariant(0)) << n; // Null reads as 0
    EXPECT_EQ(p.COLDATA(U("フィールド4")), QVariant(QString()));

    // A miss returns false and leaves the earlier values in place, next to the new F_CODE of 999.
    // Callers have to check the result before using the columns.
    p.SetCOLDATA(U("F_CODE"), 999);
    EXPECT_FALSE(p.ReadPrimary(db));
    EXPECT_EQ(p.COLDATA(U("フィールド3")), QVariant(U("0600000")));
}

TEST_F(PostalRecordTest, InsertReservesTheNextCodeAndUpdateDeleteByCode) {
    ClsTPost p;
    p.Clear();
    p.SetCOLDATA(U("フィールド3"), U("0010000"));
    // The apostrophe would end a quoted SQL text early if it were put in as it stands, so this
    // value proves that it is stored intact.
    p.SetCOLDATA(U("フィールド9"), U("O'Hara"));
    ASSERT_TRUE(p.InsertRec(db));
    // The new code is the highest one plus 1, 41 + 1 = 42, and InsertRec puts it into the record,
    // where UpdateRec needs it to find the row.
    EXPECT_EQ(p.COLDATA(U("F_CODE")).toInt(), 42);
    ASSERT_TRUE(p.UpdateRec(db));

    ClsTPost q;
    q.SetCOLDATA(U("F_CODE"), 42);
    ASSERT_TRUE(q.ReadPrimary(db));
    EXPECT_EQ(q.COLDATA(U("フィールド3")), QVariant(U("0010000")));
    EXPECT_EQ(q.COLDATA(U("フィールド9")), QVariant(U("O'Hara")));

    ASSERT_TRUE(q.DeleteRec(db));
    EXPECT_FALSE(q.ReadPrimary(db));
    Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM KEN_ALL"), RecordsetType::Snapshot);
    // One row was inserted and one deleted, so the two rows of the fixture remain.
    EXPECT_EQ(rs.Value(0).toInt(), 2);
    rs.Close();
}

TEST_F(MasterRecordsTest, MasterPathsFindFilesWhateverTheirCase) {
    writeFile(QStringLiteral("MST/YUU_13.MDB"), "x");
    const QString folder = path(QStringLiteral("MST")) + QLatin1Char('/');
    EXPECT_TRUE(QFileInfo::exists(PostMasterPath(folder, 13)));
    // The path carries the spelling found on disk, not the lower-case name the function would
    // build itself. On a case-sensitive file system the file could not be opened otherwise.
    EXPECT_TRUE(PostMasterPath(folder, 13).endsWith(U("YUU_13.MDB")));
    // A missing file keeps the spelling of the name.
    EXPECT_TRUE(PostMasterPath(folder, 1).endsWith(U("yuu_01.mdb")));
    EXPECT_TRUE(ShiMasterPath(folder, 1).endsWith(U("mst_003_01.MDB")));
}

} // namespace
