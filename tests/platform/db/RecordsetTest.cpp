#include <gtest/gtest.h>

#include <limits>

#include "DbTestTables.h"
#include "platform/db/Database.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::LotTable;

namespace {

class RecordsetTest : public doza::test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        db = Database::CreateDatabase(path(QStringLiteral("SI_05.MDB")));
        db.CreateTableDef(LotTable(QStringLiteral("主テーブル"), false));
    }
    long errorOf(const std::function<void()> &f) { return doza::test::DbErrorOf(f); }
    void add(Recordset &rs, double city, const QString &town, const QString &no, double n1, double n2, double area) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("市区町村№"), city);
        rs.SetValue(QStringLiteral("市区町村"), town);
        rs.SetValue(QStringLiteral("標準宅地番号"), no);
        rs.SetValue(QStringLiteral("標準宅地番号1"), n1); // half-width spelling of 標準宅地番号１
        rs.SetValue(QStringLiteral("標準宅地番号２"), n2);
        rs.SetValue(QStringLiteral("地積"), area);
        rs.Update();
    }
    QList<double> walk(Recordset &rs) {
        QList<double> areas;
        for (; !rs.IsEOF(); rs.MoveNext())
            areas << rs.Value(QStringLiteral("地積")).toDouble();
        return areas;
    }
    Database db;
};

} // namespace

TEST_F(RecordsetTest, SeekOnCompositeNonUniqueIndexAndWalkOn) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    EXPECT_TRUE(rs.IsEOF() && rs.IsBOF());
    add(rs, 2, QStringLiteral("港区"), QStringLiteral("B"), 1, 0, 5);
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 2, 0, 3);
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 1, 0, 1);
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 2, 0, 4); // duplicate key of the row with 3
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 1, 5, 2);
    rs.MoveFirst();
    EXPECT_EQ(walk(rs), (QList<double>{5, 3, 1, 4, 2})); // no index: insertion order

    rs.SetIndex(QStringLiteral("IDX1"));
    EXPECT_EQ(walk(rs), (QList<double>{1, 2, 3, 4, 5}));

    rs.Seek(QStringLiteral("="), 1.0, QStringLiteral("港区"), QStringLiteral("A"), 2.0, 0.0);
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 3.0); // the first of the duplicates
    rs.MoveNext();
    EXPECT_EQ(walk(rs), (QList<double>{4, 5}));

    rs.Seek(QStringLiteral("="), 1, QStringLiteral("港区"), QStringLiteral("ａ")); // prefix; case and width
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 1.0);

    rs.Seek(QStringLiteral("="), 1, QStringLiteral("港区"), QStringLiteral("Z"));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(errorOf([&] { rs.Value(QStringLiteral("地積")); }), dberr::NoCurrentRecord);

    rs.Seek(QStringLiteral(">="), 1, QStringLiteral("港区"), QStringLiteral("A"), 1.5);
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 3.0);
    rs.Seek(QStringLiteral(">"), 1);
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 5.0);
    rs.Seek(QStringLiteral("<"), 2);
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 4.0); // last row below the key
    rs.MovePrevious();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 3.0);

    rs.MoveLast();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 5.0);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), dberr::NoCurrentRecord);
    rs.MovePrevious();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 5.0);
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(errorOf([&] { rs.SetIndex(QStringLiteral("IDX9")); }), dberr::NotAnIndex);
}

// SeekFields reads the row Seek would find, whatever the comparison, and leaves the position alone.
TEST_F(RecordsetTest, SeekFieldsReadsTheRowSeekFinds) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    add(rs, 2, QStringLiteral("港区"), QStringLiteral("B"), 1, 0, 5);
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 2, 0, 3);
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 1, 0, 1);
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 2, 0, 4); // duplicate key of the row with 3
    rs.SetIndex(QStringLiteral("IDX1"));
    const QStringList fields{QStringLiteral("地積"), QStringLiteral("欠けた項目"), QStringLiteral("標準宅地番号")};
    const struct {
        const char *comparison;
        QVariantList keys;
    } seeks[] = {
        {"=", {1.0, QStringLiteral("港区"), QStringLiteral("A"), 2.0, 0.0}},
        {"=", {1, QStringLiteral("港区"), QStringLiteral("ａ")}}, // a prefix, case and width aside
        {">=", {1, QStringLiteral("港区"), QStringLiteral("A"), 1.5}},
        {">", {1}},
        {"<", {2}},
        {"=", {1, QStringLiteral("港区"), QStringLiteral("Z")}},
    };
    for (const auto &seek : seeks) {
        SCOPED_TRACE(seek.comparison);
        rs.Seek(QStringLiteral("="), 2, QStringLiteral("港区"));
        const std::optional<QVariantList> read = rs.SeekFields(QString::fromUtf8(seek.comparison), seek.keys, fields);
        EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 5.0); // still where it was
        rs.Seek(QString::fromUtf8(seek.comparison), seek.keys);
        ASSERT_EQ(read.has_value(), !rs.NoMatch());
        if (!read)
            continue;
        EXPECT_EQ((*read)[0], rs.Value(QStringLiteral("地積")));
        EXPECT_FALSE((*read)[1].isValid());
        EXPECT_EQ((*read)[2], rs.Value(QStringLiteral("標準宅地番号")));
    }
}

// A row id a query read makes that row current as a seek on it would: written in place, and walked on from in
// the index's order.
TEST_F(RecordsetTest, SeekRowIdTakesTheRowAQueryFound) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 2, 0, 3);
    add(rs, 1, QStringLiteral("港区"), QStringLiteral("A"), 1, 0, 1);
    add(rs, 2, QStringLiteral("港区"), QStringLiteral("B"), 1, 0, 5);
    rs.SetIndex(QStringLiteral("IDX1"));
    Recordset found = db.OpenRecordset(QStringLiteral("SELECT rowid FROM 主テーブル WHERE 地積 = 1"));
    const qint64 id = found.Value(0).toLongLong();
    found.Close();
    rs.SeekRowId(id);
    ASSERT_FALSE(rs.NoMatch());
    rs.Edit();
    rs.SetValue(QStringLiteral("地積"), 1.5);
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 1.5);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 3.0);
    rs.SeekRowId(id + 100);
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(errorOf([&] { rs.Value(QStringLiteral("地積")); }), dberr::NoCurrentRecord);
    Recordset back = db.OpenRecordset(QStringLiteral("SELECT 地積 FROM 主テーブル WHERE 標準宅地番号1 = 1 AND "
                                                     "市区町村№ = 1"));
    EXPECT_EQ(back.Value(0).toDouble(), 1.5);
}

// SetIndex's first row is found only when asked for: whatever asks first sees the first row of the new order.
TEST_F(RecordsetTest, SetIndexMakesTheFirstRowCurrentForWhateverAsksFirst) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    EXPECT_TRUE(rs.IsBOF() && rs.IsEOF()); // empty table
    add(rs, 1, QStringLiteral("b"), QStringLiteral("x"), 1, 0, 2);
    add(rs, 1, QStringLiteral("c"), QStringLiteral("x"), 1, 0, 3);
    add(rs, 1, QStringLiteral("a"), QStringLiteral("x"), 1, 0, 1);

    rs.Seek(QStringLiteral("="), 1, QStringLiteral("c"));
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.MoveNext(); // from the first row, not from the sought one
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 2.0);

    rs.Seek(QStringLiteral("="), 1, QStringLiteral("c"));
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Edit(); // edits the first row
    rs.SetValue(QStringLiteral("地積"), 10);
    rs.Update();
    rs.Seek(QStringLiteral("="), 1, QStringLiteral("a"));
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 10.0);

    // A row written before the first row is read is seen.
    rs.SetIndex(QStringLiteral("IDX1"));
    db.Execute(QStringLiteral("UPDATE 主テーブル SET 地積 = 20 WHERE 市区町村 = 'a'"));
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 20.0);

    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), 1, QStringLiteral("b"));
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 2.0);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.MoveLast();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 3.0);
}

TEST_F(RecordsetTest, WalkSurvivesWritesAndNullKeys) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    add(rs, 1, QStringLiteral("b"), QStringLiteral("x"), 1, 0, 2);
    add(rs, 1, QStringLiteral("a"), QStringLiteral("x"), 1, 0, 1);
    add(rs, 1, QStringLiteral("c"), QStringLiteral("x"), 1, 0, 3);
    db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 地積) VALUES (1, 0)")); // Null text keys sort first
    rs.SetIndex(QStringLiteral("IDX1"));
    QList<double> seen;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        seen << rs.Value(QStringLiteral("地積")).toDouble();
        if (seen.size() == 2) { // change the file in the middle of the walk
            rs.Edit();
            rs.SetValue(QStringLiteral("地積"), 10);
            rs.Update();
            db.Execute(QStringLiteral("UPDATE 主テーブル SET 地積 = 30 WHERE 市区町村 = 'c'"));
        }
    }
    EXPECT_EQ(seen, (QList<double>{0, 1, 2, 30}));
    rs.MoveFirst();
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 10.0);
    rs.Delete();
    EXPECT_EQ(errorOf([&] { rs.Value(0); }), dberr::RecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("市区町村")).toString(), QStringLiteral("b"));
    rs.MovePrevious();
    EXPECT_EQ(rs.Value(QStringLiteral("市区町村")), QVariant());
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
}

TEST_F(RecordsetTest, AddNewAppliesDefaultsAndFieldRules) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    rs.AddNew();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")), QVariant(0.0)); // default
    EXPECT_TRUE(rs.Value(QStringLiteral("市区町村")).isNull());
    rs.SetValue(QStringLiteral("済"), true);
    rs.Update();
    EXPECT_TRUE(rs.IsEOF()); // the current record stays where it was
    rs.MoveFirst();
    EXPECT_EQ(rs.Value(QStringLiteral("済")), QVariant(true));
    Recordset raw = db.OpenRecordset(QStringLiteral("SELECT 済 + 0 AS B FROM 主テーブル"));
    EXPECT_EQ(raw.Value(0).toInt(), -1); // stored as the engine's True

    struct Case {
        const char *field;
        QVariant value;
        long error; // at assignment, or at Update when the value is accepted first
    } cases[] = {
        {"備考", QStringLiteral("12345678901"), dberr::FieldTooSmall},
        {"備考", QString(QLatin1String("")), dberr::ZeroLength},
        {"地積", QStringLiteral("abc"), dberr::ConversionError},
        {"市区町村", QString(QLatin1String("")), 0},
        {"備考", QStringLiteral("1234567890"), 0},
        {"地積", QStringLiteral(" 12.5 "), 0},
    };
    for (const Case &c : cases) {
        const long e = errorOf([&] {
            rs.AddNew();
            rs.SetValue(QString::fromUtf8(c.field), c.value);
            rs.Update();
        });
        EXPECT_EQ(e, c.error) << c.field;
        if (rs.EditMode())
            rs.CancelUpdate();
    }
    EXPECT_EQ(errorOf([&] { rs.Update(); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.SetValue(QStringLiteral("地積"), 1); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.Value(QStringLiteral("なし")); }), dberr::ItemNotFound);
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("UPDATE 主テーブル SET 備考 = '12345678901'")); }),
              dberr::FieldTooSmall);
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("UPDATE 主テーブル SET 備考 = ''")); }), dberr::ZeroLength);
}

TEST_F(RecordsetTest, InfinityAndNaNAreNeverWritten) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *field;
        QVariant value;
        long error;
    } cases[] = {
        {"地積", inf, dberr::Overflow},
        {"地積", -inf, dberr::Overflow},
        {"地積", nan, dberr::ConversionError},
        {"地積", QStringLiteral("inf"), dberr::Overflow},
        {"地積", QStringLiteral("1e400"), dberr::ConversionError}, // a text the engine cannot read
        {"地積", float(inf), dberr::Overflow},
        {"市区町村", inf, dberr::Overflow}, // not even as a text
        {"地積", 1e-300, 0},
        {"地積", -100.0, 0},
        {"地積", 1e15, 0},
    };
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    for (const Case &c : cases) {
        const long e = errorOf([&] {
            rs.AddNew();
            rs.SetValue(QString::fromUtf8(c.field), c.value);
            rs.Update();
        });
        EXPECT_EQ(e, c.error) << c.field << " " << c.value.toString().toStdString();
        if (rs.EditMode())
            rs.CancelUpdate();
    }
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("UPDATE 主テーブル SET 地積 = ?"), {inf}); }), dberr::Overflow);
    EXPECT_EQ(errorOf([&] { db.Execute(QStringLiteral("UPDATE 主テーブル SET 地積 = ?"), {nan}); }),
              dberr::ConversionError);

    // Inside a save the refusal rolls back what the save had already written.
    db.BeginTrans();
    const long e = errorOf([&] {
        add(rs, 1, QStringLiteral("町"), QStringLiteral("1"), 0, 0, 10);
        add(rs, 1, QStringLiteral("町"), QStringLiteral("2"), 0, 0, inf);
    });
    db.Rollback();
    EXPECT_EQ(e, dberr::Overflow);
    Recordset all = db.OpenRecordset(QStringLiteral("SELECT 地積 FROM 主テーブル WHERE 市区町村 = '町'"));
    EXPECT_TRUE(all.IsEOF());
    Recordset odd = db.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM 主テーブル WHERE 地積 > 1e308 OR 地積 < -1e308 OR 地積 <> 地積"));
    EXPECT_EQ(odd.Value(0).toInt(), 0);
}

TEST_F(RecordsetTest, UniqueIndexComparesByJapaneseCollation) {
    TableDef t = LotTable(QStringLiteral("コード表"), true);
    db.CreateTableDef(t);
    Recordset rs = db.OpenRecordset(QStringLiteral("ｺｰﾄﾞ表"));
    add(rs, 1, QStringLiteral("かな"), QStringLiteral("Ａ"), 1, 0, 1);
    for (const char *same : {"カナ", "ｶﾅ"}) {
        EXPECT_EQ(errorOf([&] { add(rs, 1, QString::fromUtf8(same), QStringLiteral("a"), 1, 0, 2); }),
                  dberr::DuplicateKey)
            << same;
        rs.CancelUpdate();
    }
    for (const char *town : {"さくら", "あおい", "ガス", "かす", "Ｂ", "a"})
        add(rs, 1, QString::fromUtf8(town), QStringLiteral("x"), 1, 0, 0);
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    QStringList order;
    for (; !rs.IsEOF(); rs.MoveNext())
        order << rs.Value(QStringLiteral("市区町村")).toString();
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("a"), QStringLiteral("Ｂ"), QStringLiteral("あおい"), QStringLiteral("かす"),
                           QStringLiteral("ガス"), QStringLiteral("かな"), QStringLiteral("さくら")}));
    Recordset q = db.OpenRecordset(QStringLiteral("SELECT 地積 FROM コード表 WHERE 市区町村 = 'カナ'"));
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(RecordsetTest, DynasetUpdatesItsTableAndSnapshotIsReadOnly) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    for (int i = 1; i <= 3; ++i)
        add(rs, 1, QStringLiteral("港区"), QString::number(i), i, 0, i);
    Recordset dyn = db.OpenRecordset(QStringLiteral("SELECT 標準宅地番号１, 地積 FROM 主テーブル WHERE 地積 >= ? "
                                                    "ORDER BY 地積 DESC"),
                                     RecordsetType::Dynaset, {2});
    EXPECT_EQ(dyn.Field(0).name, QStringLiteral("標準宅地番号１"));
    EXPECT_EQ(dyn.Field(0).type, DbType::Double);
    dyn.MoveLast();
    EXPECT_EQ(dyn.RecordCount(), 2);
    EXPECT_EQ(dyn.Value(QStringLiteral("標準宅地番号1")).toDouble(), 2.0);
    dyn.Edit();
    dyn.SetValue(QStringLiteral("地積"), 20);
    dyn.Update();
    dyn.MoveFirst();
    dyn.Delete();
    dyn.AddNew();
    dyn.SetValue(QStringLiteral("地積"), 7);
    dyn.Update();
    Recordset check = db.OpenRecordset(QStringLiteral("SELECT sum(地積) AS S, count(*) AS N FROM 主テーブル"),
                                       RecordsetType::Snapshot);
    EXPECT_DOUBLE_EQ(check.Value(QStringLiteral("S")).toDouble(), 1 + 20 + 7);
    EXPECT_EQ(check.Value(QStringLiteral("N")).toInt(), 3);
    EXPECT_EQ(errorOf([&] { check.Edit(); }), dberr::ReadOnly);
    EXPECT_EQ(errorOf([&] { check.Seek(QStringLiteral("="), 1); }), dberr::NotForThisType);

    Recordset empty = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 地積 > 1000"));
    EXPECT_TRUE(empty.IsEOF() && empty.IsBOF());
    EXPECT_EQ(errorOf([&] { empty.Value(0); }), dberr::NoCurrentRecord);
}
