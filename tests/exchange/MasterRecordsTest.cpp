#include <QDir>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "exchange/MasterRecords.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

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
    k.InsertRec(db);
    EXPECT_EQ(count(), 2);
    rs = db.OpenRecordset(U("SELECT 内容 FROM マスタ WHERE コード = 13"), RecordsetType::Snapshot);
    EXPECT_EQ(rs.Value(0).toString(), U("東京都"));
    rs.Close();
}

} // namespace
