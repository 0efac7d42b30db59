#include <gtest/gtest.h>

#include "common/Context.h"
#include "exchange/RegisterRecord.h"
#include "platform/text/TextLiterals.h"
#include "storage/RegisterDb.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

struct RegLotKey {
    double no;
    const char *city;
    const char *lot;
    double n1;
    double n2;
};

class RegisterRecordTest : public test::TestEnv {
protected:
    Database db;
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = programFolder();
        const QString p = path(RegisterDbFileName(7));
        CreateDb_H(0, p, db, RegisterDbFileName(7), true);
        db = Database::OpenDatabase(p);
    }
    void TearDown() override {
        db.Close();
        TestEnv::TearDown();
    }
    static void setKey(ClsTHyojunTakuchi &r, const RegLotKey &k) {
        r.SetCOLDATA(U("市区町村№"), k.no);
        r.SetCOLDATA(U("市区町村"), U(k.city));
        r.SetCOLDATA(U("標準宅地番号"), U(k.lot));
        r.SetCOLDATA(U("標準宅地番号１"), k.n1);
        r.SetCOLDATA(U("標準宅地番号２"), k.n2);
    }
    long count() {
        Recordset rs = db.OpenRecordset(U("SELECT COUNT(*) FROM 主テーブル"), RecordsetType::Snapshot);
        const long n = rs.Value(0).toInt();
        rs.Close();
        return n;
    }
    // A field of the row of key k, read straight from the table.
    QVariant field(const RegLotKey &k, const char *name) {
        Recordset rs = db.OpenRecordset(
            U("SELECT * FROM 主テーブル WHERE 市区町村№ = ? AND 市区町村 = ? AND 標準宅地番号 = ? AND "
              "標準宅地番号１ = ? AND 標準宅地番号２ = ?"),
            RecordsetType::Snapshot, {k.no, U(k.city), U(k.lot), k.n1, k.n2});
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(U(name));
        rs.Close();
        return v;
    }
    // A new lot through the import's calling order.
    void insertLot(const RegLotKey &k, const char *owner) {
        ClsTHyojunTakuchi r;
        setKey(r, k);
        ASSERT_FALSE(r.ReadPrimary(db));
        r.Clear();
        setKey(r, k);
        r.SetCOLDATA(U("所有者名"), U(owner));
        ASSERT_TRUE(r.InsertRec(db));
    }
};

const RegLotKey kLotA{7, "東町", "中'央", 5, 1};
const RegLotKey kLotB{7, "東町", "中'央", 5, 2};

TEST_F(RegisterRecordTest, ColumnTableMatchesTheRegisterTableInOrderAndType) {
    ClsTHyojunTakuchi r;
    EXPECT_EQ(r.ItemCount(), 142);
    EXPECT_EQ(r.TableName(), U("主テーブル"));
    EXPECT_FALSE(r.TitleAddressing());
    EXPECT_TRUE(r.DitryEvent());

    Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    int previous = -1;
    int doubles = 0;
    for (qint32 i = 1; i <= r.ItemCount(); ++i) {
        const QString name = r.ColName(i);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(r.ColTitle(i), name);
        const int ordinal = rs.FieldIndex(name);
        ASSERT_GE(ordinal, 0);
        EXPECT_EQ(rs.Field(ordinal).name, name); // spelt exactly as created, widths included
        EXPECT_GT(ordinal, previous);
        previous = ordinal;
        const bool isDouble = r.ColType(i) == U("Double");
        doubles += isDouble;
        EXPECT_EQ(rs.Field(ordinal).type, isDouble ? DbType::Double : DbType::Text);
        EXPECT_EQ(r.FieldLength(i), isDouble ? 0 : 255);
        EXPECT_EQ(r.FieldDBLength(i), r.FieldLength(i));
    }
    rs.Close();
    EXPECT_EQ(doubles, 87);
    EXPECT_EQ(ClsTHyojunTakuchi::KeyNames(),
              QStringList({U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号１"), U("標準宅地番号２")}));
}

TEST_F(RegisterRecordTest, ImportOrderInsertsANewLotAndUpdatesAnExistingOne) {
    ClsTHyojunTakuchi r;
    r.Clear();
    setKey(r, kLotA);
    r.SetCOLDATA(U("所有者名"), U("前の値"));
    EXPECT_FALSE(r.ReadPrimary(db));
    EXPECT_EQ(r.COLDATA(U("所有者名")).toString(), U("前の値")); // a miss leaves the values

    r.Clear();
    setKey(r, kLotA);
    r.SetCOLDATA(U("地積"), 123.5);
    r.SetCOLDATA(U("対象その他１"), U("128番目"));
    r.SetCOLDATA(U("予備数字"), 42);
    ASSERT_TRUE(r.InsertRec(db));
    EXPECT_EQ(count(), 1);
    // Fields the class does not carry take the table's defaults.
    EXPECT_EQ(field(kLotA, "最寄幹線№").toDouble(), 0);
    EXPECT_TRUE(field(kLotA, "緯度").isNull());

    // A field outside the column table survives an update through the class.
    db.Execute(U("UPDATE 主テーブル SET 緯度 = 35.5, 農地区分 = '田'"));

    ClsTHyojunTakuchi again;
    again.Clear();
    setKey(again, kLotA);
    ASSERT_TRUE(again.ReadPrimary(db));
    EXPECT_EQ(again.COLDATA(U("市区町村")).toString(), U("東町"));
    EXPECT_EQ(again.COLDATA(U("標準宅地番号")).toString(), U("中'央"));
    EXPECT_DOUBLE_EQ(again.COLDATA(U("地積")).toDouble(), 123.5);
    EXPECT_EQ(again.COLDATA(U("対象その他１")).toString(), U("128番目"));
    EXPECT_DOUBLE_EQ(again.COLDATA(U("予備数字")).toDouble(), 42);

    // Both statements of the update land: a column below 128 and columns above 127.
    again.SetCOLDATA(U("地積"), 200);
    again.SetCOLDATA(U("対象その他１"), U("変更'後"));
    again.SetCOLDATA(U("対象比準高低差"), U("等高"));
    again.SetCOLDATA(U("予備数字"), 7);
    ASSERT_TRUE(again.UpdateRec(db));
    EXPECT_EQ(count(), 1);
    EXPECT_DOUBLE_EQ(field(kLotA, "地積").toDouble(), 200);
    EXPECT_EQ(field(kLotA, "対象その他１").toString(), U("変更'後"));
    EXPECT_EQ(field(kLotA, "対象比準高低差").toString(), U("等高"));
    EXPECT_DOUBLE_EQ(field(kLotA, "予備数字").toDouble(), 7);
    EXPECT_DOUBLE_EQ(field(kLotA, "緯度").toDouble(), 35.5);
    EXPECT_EQ(field(kLotA, "農地区分").toString(), U("田"));
}

TEST_F(RegisterRecordTest, OnlyTheRowOfAllFiveKeyPartsIsTouched) {
    insertLot(kLotA, "A");
    insertLot(kLotB, "B");

    ClsTHyojunTakuchi r;
    setKey(r, kLotA);
    ASSERT_TRUE(r.ReadPrimary(db));
    EXPECT_EQ(r.COLDATA(U("所有者名")).toString(), U("A"));

    // A key changed after the read addresses the new key's row and renames nothing.
    r.SetCOLDATA(U("標準宅地番号２"), kLotB.n2);
    r.SetCOLDATA(U("所有者名"), U("AをBへ"));
    ASSERT_TRUE(r.UpdateRec(db));
    EXPECT_EQ(field(kLotA, "所有者名").toString(), U("A"));
    EXPECT_EQ(field(kLotB, "所有者名").toString(), U("AをBへ"));

    // A key that has no row: the update is issued and changes nothing.
    r.SetCOLDATA(U("標準宅地番号２"), 9);
    EXPECT_TRUE(r.UpdateRec(db));
    EXPECT_EQ(count(), 2);

    // The same key again is refused and the stored row stays.
    ClsTHyojunTakuchi dup;
    dup.Clear();
    setKey(dup, kLotA);
    dup.SetCOLDATA(U("所有者名"), U("重複"));
    EXPECT_FALSE(dup.InsertRec(db));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(field(kLotA, "所有者名").toString(), U("A"));

    // No code column: delete removes nothing.
    EXPECT_FALSE(dup.DeleteRec(db));
    EXPECT_EQ(count(), 2);
}

TEST_F(RegisterRecordTest, ReadAndInsertRefuseWhatTheyCannotWrite) {
    // Without 主テーブル the read fails and keeps the values.
    Database other = Database::CreateDatabase(path(U("empty.mdb")));
    ClsTHyojunTakuchi r;
    r.Clear();
    setKey(r, kLotA);
    r.SetCOLDATA(U("所有者名"), U("残る"));
    EXPECT_FALSE(r.ReadPrimary(other));
    other.Close();
    EXPECT_EQ(r.COLDATA(U("所有者名")).toString(), U("残る"));
    EXPECT_EQ(r.COLDATA(U("標準宅地番号１")).toDouble(), 5);

    insertLot(kLotA, "A");
    insertLot({7, "東町", "中'央", 5, 0}, "零");
    // A numeric key part without a value, or with a text that is no number, finds nothing (not the row of 0).
    ClsTHyojunTakuchi noKey;
    setKey(noKey, kLotA);
    noKey.SetCOLDATA(U("標準宅地番号２"), QVariant());
    EXPECT_FALSE(noKey.ReadPrimary(db));
    noKey.SetCOLDATA(U("標準宅地番号２"), U("x"));
    EXPECT_FALSE(noKey.ReadPrimary(db));
    noKey.SetCOLDATA(U("標準宅地番号２"), U(" 1 "));
    EXPECT_TRUE(noKey.ReadPrimary(db));

    // A record never cleared holds no numbers: nothing is inserted.
    ClsTHyojunTakuchi unset;
    setKey(unset, kLotB);
    EXPECT_FALSE(unset.InsertRec(db));
    unset.Clear();
    setKey(unset, kLotB);
    unset.SetCOLDATA(U("地積"), U("abc"));
    EXPECT_FALSE(unset.InsertRec(db));
    EXPECT_EQ(count(), 2);

    // A cleared record with only its key goes in as empty texts and zeros.
    unset.Clear();
    setKey(unset, kLotB);
    ASSERT_TRUE(unset.InsertRec(db));
    EXPECT_EQ(field(kLotB, "所有者名"), QVariant(QString()));
    EXPECT_EQ(field(kLotB, "予備数字").toDouble(), 0);
}

} // namespace
