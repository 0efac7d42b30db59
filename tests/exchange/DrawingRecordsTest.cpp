#include <gtest/gtest.h>

#include "exchange/DrawingRecords.h"
#include "maps/DrawingDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class DrawingRecordsTest : public test::TestEnv {
protected:
    Database db;
    void SetUp() override {
        TestEnv::SetUp();
        db = Database::CreateDatabase(path(U("GenkyoMap.mdb")), DbLocale::English);
        db.CreateTableDef(GenkyoTableDef(ClsTHyotaku(), kHyotakuKeyColumns));
    }
    void TearDown() override {
        db.Close();
        TestEnv::TearDown();
    }
    static void setKey(ClsTHyotaku &h, double sikuno, const char *siku, const char *n1, double n2, double n3) {
        h.SetCOLDATA(U("F_SIKUNO"), sikuno);
        h.SetCOLDATA(U("F_SIKU"), U(siku));
        h.SetCOLDATA(U("F_NUMBER1"), U(n1));
        h.SetCOLDATA(U("F_NUMBER2"), n2);
        h.SetCOLDATA(U("F_NUMBER3"), n3);
    }
    long count() {
        Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM T_HYOTAKU"), RecordsetType::Snapshot);
        const long n = rs.Value(0).toInt();
        rs.Close();
        return n;
    }
};

TEST_F(DrawingRecordsTest, KeyListMembersReadWriteAndDeleteOneLot) {
    const QStringList key = ClsTHyotaku::KeyNames();
    ClsTHyotaku a;
    a.Clear();
    setKey(a, 101, "中央区", "中-1'", 3, 1);
    a.SetCOLDATA(U("F_PIC_PATH01"), U("中-1'3-1-01.bmp"));
    a.SetCOLDATA(U("F_SCALE"), 500);
    ASSERT_TRUE(a.InsertRecNoCode(db));
    EXPECT_FALSE(a.InsertRecNoCode(db)); // the same key again is refused

    ClsTHyotaku b;
    b.Clear();
    setKey(b, 101, "中央区", "中-1'", 3, 2);
    ASSERT_TRUE(b.InsertRecNoCode(db));

    // A save refreshes the register items and keeps what the row already holds.
    ClsTHyotaku r;
    setKey(r, 101, "中央区", "中-1'", 3, 1);
    ASSERT_TRUE(r.ReadKey1(db, key));
    EXPECT_EQ(r.COLDATA(U("[画像ﾊﾟｽ1")).toString(), U("中-1'3-1-01.bmp"));
    r.SetCOLDATA(U("F_NAME"), U("山田"));
    EXPECT_TRUE(r.UpdateRecNoCode(db, key));

    ClsTHyotaku check;
    setKey(check, 101, "中央区", "中-1'", 3, 1);
    ASSERT_TRUE(check.ReadKey1(db, key));
    EXPECT_EQ(check.COLDATA(U("F_NAME")).toString(), U("山田"));
    EXPECT_DOUBLE_EQ(check.COLDATA(U("F_SCALE")).toDouble(), 500);
    setKey(check, 101, "中央区", "中-1'", 3, 2);
    ASSERT_TRUE(check.ReadKey1(db, key));
    EXPECT_EQ(check.COLDATA(U("F_NAME")).toString(), QString());

    // A numeric key part holding a text that is no number finds nothing.
    ClsTHyotaku miss;
    setKey(miss, 101, "中央区", "中-1'", 3, 1);
    miss.SetCOLDATA(U("F_NUMBER2"), U("x"));
    EXPECT_FALSE(miss.ReadKey1(db, key));

    // Key lists with no column name, or a name the record lacks, issue nothing.
    EXPECT_FALSE(r.UpdateRecNoCode(db, {}));
    EXPECT_FALSE(r.DeleteRecNoCode(db, {}));
    EXPECT_FALSE(r.ReadKey1(db, {U("F_CODE")}));
    EXPECT_EQ(count(), 2);

    EXPECT_TRUE(r.DeleteRecNoCode(db, key));
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(r.ReadKey1(db, key));
    EXPECT_TRUE(r.DeleteRecNoCode(db, key)); // no row matched: still issued
}

TEST_F(DrawingRecordsTest, CodeMembersOfTheLotRecordDoNothing) {
    ClsTHyotaku h;
    h.Clear();
    setKey(h, 1, "a", "b", 1, 1);
    ASSERT_TRUE(h.InsertRecNoCode(db));
    EXPECT_FALSE(h.ReadPrimary(db));
    h.SetCOLDATA(U("F_NAME"), U("changed"));
    EXPECT_FALSE(h.UpdateRec(db));
    EXPECT_FALSE(h.DeleteRec(db));
    EXPECT_EQ(count(), 1);

    // InsertRec inserts the whole row under its present key.
    setKey(h, 1, "a", "b", 1, 2);
    EXPECT_TRUE(h.InsertRec(db));
    EXPECT_EQ(count(), 2);
    ClsTHyotaku r;
    setKey(r, 1, "a", "b", 1, 1);
    ASSERT_TRUE(r.ReadKey1(db, ClsTHyotaku::KeyNames()));
    EXPECT_EQ(r.COLDATA(U("F_NAME")).toString(), QString());
}

TEST_F(DrawingRecordsTest, ObjToRsFillsTheRowBeingAdded) {
    ClsTHyotaku h;
    h.Clear();
    setKey(h, 7, "北区", "北", 2, 0);
    h.SetCOLDATA(U("F_TISEKI"), U("1,234.5"));
    h.SetCOLDATA(U("F_NAME"), QVariant(QMetaType(QMetaType::QString)));
    Recordset rs = db.OpenRecordset(U("T_HYOTAKU"));
    rs.AddNew();
    EXPECT_TRUE(h.ObjToRs(rs));
    rs.Update();
    rs.Close();

    ClsTHyotaku r;
    setKey(r, 7, "北区", "北", 2, 0);
    ASSERT_TRUE(r.ReadKey1(db, ClsTHyotaku::KeyNames()));
    EXPECT_DOUBLE_EQ(r.COLDATA(U("[地積")).toDouble(), 1234.5);
    EXPECT_EQ(r.COLDATA(U("F_NAME")), QVariant(QString()));
}

TEST(DrawingTitleRecordTest, TitlesAddressColumnsOfTheTitleRecordOnly) {
    ClsTFile f;
    EXPECT_EQ(f.TableName(), U("T_FILE"));
    f.SetCOLDATA(U("[タイトル"), U("図面"));
    EXPECT_EQ(f.COLDATA(U("F_TITLE")).toString(), U("図面"));
    EXPECT_EQ(f.ColType(U("[行番号")), U("Long"));
    EXPECT_THROW(f.COLDATA(U("[タイトル]")), RecordIndexError);
    ClsTVer v;
    EXPECT_THROW(v.COLDATA(U("[ｺｰﾄﾞ")), RecordIndexError);
}

class DrawingTitleDbTest : public test::TestEnv {
protected:
    Database db;
    void SetUp() override {
        TestEnv::SetUp();
        db = Database::CreateDatabase(path(U("SelFile.mdb")));
        db.CreateTableDef(GenkyoTableDef(ClsTFile(), 1));
    }
    void TearDown() override {
        db.Close();
        TestEnv::TearDown();
    }
    QString titleOf(int code) {
        ClsTFile r;
        r.SetCOLDATA(U("F_CODE"), code);
        return r.ReadPrimary(db) ? r.COLDATA(U("[タイトル")).toString() : U("(none)");
    }
};

TEST_F(DrawingTitleDbTest, InsertReservesTheNextCodeAndWritesTheRowByIt) {
    ClsTFile f;
    f.Clear();
    f.SetCOLDATA(U("F_NO"), 3);
    f.SetCOLDATA(U("F_TITLE"), U("一丁目'図"));
    ASSERT_TRUE(f.InsertRec(db));
    EXPECT_EQ(f.COLDATA(U("F_CODE")).toInt(), 1);
    f.SetCOLDATA(U("F_NO"), 4);
    f.SetCOLDATA(U("F_TITLE"), U("二丁目"));
    ASSERT_TRUE(f.InsertRec(db));
    EXPECT_EQ(f.COLDATA(U("F_CODE")).toInt(), 2);
    EXPECT_EQ(titleOf(1), U("一丁目'図"));

    ClsTFile r;
    r.SetCOLDATA(U("F_CODE"), 1);
    ASSERT_TRUE(r.ReadPrimary(db));
    EXPECT_EQ(r.COLDATA(U("F_NO")).toInt(), 3);
    r.SetCOLDATA(U("F_TITLE"), U("改題"));
    EXPECT_TRUE(r.UpdateRec(db));
    EXPECT_EQ(titleOf(1), U("改題"));
    EXPECT_EQ(titleOf(2), U("二丁目"));

    EXPECT_TRUE(r.DeleteRec(db));
    EXPECT_EQ(titleOf(1), U("(none)"));
    EXPECT_EQ(titleOf(2), U("二丁目"));
}

} // namespace
