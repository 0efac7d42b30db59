// What record sets keep between opens and between edits (layouts, statements, the edited row) against the
// file as it really stands.
#include <gtest/gtest.h>

#include "DbTestTables.h"
#include "platform/db/Database.h"
#include "platform/db/ForwardRows.h"
#include "platform/text/VbVariant.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::LotTable;

namespace {

class RecordLayoutTest : public doza::test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        db = Database::CreateDatabase(path(QStringLiteral("SI_05.MDB")));
        db.CreateTableDef(LotTable(QStringLiteral("主テーブル"), true));
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
        for (int i = 1; i <= 3; ++i) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("市区町村№"), 1);
            rs.SetValue(QStringLiteral("市区町村"), QStringLiteral("港区"));
            rs.SetValue(QStringLiteral("標準宅地番号"), QString::number(i));
            rs.SetValue(QStringLiteral("地積"), i * 10);
            rs.SetValue(QStringLiteral("備考"), QStringLiteral("元%1").arg(i));
            rs.Update();
        }
    }
    long errorOf(const std::function<void()> &f) { return doza::test::DbErrorOf(f); }
    Recordset lot(const QString &no) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1, QStringLiteral("港区"), no);
        EXPECT_FALSE(rs.NoMatch());
        return rs;
    }
    // 地積 and 備考 of the lot as the file holds them.
    std::pair<double, QString> stored(const QString &no) {
        Recordset s = db.OpenRecordset(
            QStringLiteral("SELECT 地積, 備考 FROM 主テーブル WHERE 標準宅地番号 = ?"), RecordsetType::Snapshot, {no});
        return {s.Value(0).toDouble(), s.Value(1).toString()};
    }
    Database db;
};

} // namespace

TEST_F(RecordLayoutTest, TableAndQueryLayoutsFollowEverySchemaChange) {
    const QString query = QStringLiteral("SELECT * FROM 主テーブル");
    const int fields = db.OpenRecordset(QStringLiteral("主テーブル")).FieldCount();
    EXPECT_EQ(db.OpenRecordset(query, RecordsetType::Snapshot).FieldCount(), fields);

    db.AddField(QStringLiteral("主テーブル"), FieldDef::Of(QStringLiteral("追加１"), DbType::Double));
    Recordset rs = lot(QStringLiteral("2"));
    ASSERT_EQ(rs.FieldCount(), fields + 1);
    rs.Edit();
    rs.SetValue(QStringLiteral("追加1"), 5);
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("追加１")).toDouble(), 5.0);
    EXPECT_EQ(db.OpenRecordset(query, RecordsetType::Snapshot).FieldCount(), fields + 1);
    rs.Close();

    // DDL through SQL, and a change rolled back.
    db.Execute(QStringLiteral("ALTER TABLE 主テーブル ADD COLUMN 追加２ DOUBLE"));
    EXPECT_EQ(db.OpenRecordset(query, RecordsetType::Dynaset).FieldCount(), fields + 2);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("主テーブル")).FieldCount(), fields + 2);
    db.BeginTrans();
    db.AddField(QStringLiteral("主テーブル"), FieldDef::Of(QStringLiteral("追加３"), DbType::Double));
    EXPECT_EQ(db.OpenRecordset(query, RecordsetType::Snapshot).FieldCount(), fields + 3);
    db.Rollback();
    EXPECT_EQ(db.OpenRecordset(query, RecordsetType::Snapshot).FieldCount(), fields + 2);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("主テーブル")).FieldCount(), fields + 2);

    // The table made anew under the same name, asked for in the same spelling.
    db.DeleteTableDef(QStringLiteral("主テーブル"));
    TableDef other;
    other.name = QStringLiteral("主テーブル");
    other.fields = {FieldDef::Text(QStringLiteral("名前"), 20)};
    db.CreateTableDef(other);
    Recordset fresh = db.OpenRecordset(QStringLiteral("主テーブル"));
    EXPECT_EQ(fresh.FieldCount(), 1);
    fresh.AddNew();
    fresh.SetValue(QStringLiteral("名前"), QStringLiteral("新"));
    fresh.Update();
    EXPECT_EQ(db.OpenRecordset(query, RecordsetType::Snapshot).Value(0).toString(), QStringLiteral("新"));
}

TEST_F(RecordLayoutTest, AnEditWritesTheFieldsItChangesOverWhatOthersWroteMeanwhile) {
    // Changed field sets in turn (each its own statement), read back through the edit and from the file.
    Recordset rs = lot(QStringLiteral("1"));
    const struct {
        QVariant area, note;
    } steps[] = {{11, {}}, {{}, QStringLiteral("一")}, {12, QStringLiteral("二")}, {13, {}}, {{}, QStringLiteral("三")}};
    double area = 10;
    QString note = QStringLiteral("元1");
    for (const auto &step : steps) {
        rs.Edit();
        EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), area); // read through to the row
        if (step.area.isValid())
            rs.SetValue(QStringLiteral("地積"), step.area);
        if (step.note.isValid())
            rs.SetValue(QStringLiteral("備考"), step.note);
        area = step.area.isValid() ? step.area.toDouble() : area;
        note = step.note.isValid() ? step.note.toString() : note;
        EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), area);
        rs.Update();
        EXPECT_EQ(stored(QStringLiteral("1")), std::make_pair(area, note));
        EXPECT_EQ(rs.Value(QStringLiteral("備考")).toString(), note);
    }

    // Another record set writes the row while this one edits it: the edit still shows the row as it was when
    // the edit began, and writes only its own field.
    rs.Edit();
    rs.SetValue(QStringLiteral("備考"), QStringLiteral("後"));
    Recordset other = lot(QStringLiteral("1"));
    other.Edit();
    other.SetValue(QStringLiteral("地積"), 99);
    other.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), area);
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("1")), std::make_pair(99.0, QStringLiteral("後")));
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 99.0);

    // Cancelled: nothing written, the row as stored.
    rs.Edit();
    rs.SetValue(QStringLiteral("地積"), 1);
    rs.CancelUpdate();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 99.0);
}

TEST_F(RecordLayoutTest, ARefusedUpdateKeepsTheEditAndTheRow) {
    Recordset rs = lot(QStringLiteral("2"));
    rs.Edit();
    rs.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("3")); // the key of another row
    rs.SetValue(QStringLiteral("地積"), 7);
    EXPECT_EQ(errorOf([&] { rs.Update(); }), dberr::DuplicateKey);
    EXPECT_EQ(rs.EditMode(), 1);
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 7.0);
    rs.CancelUpdate();
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("2"));
    EXPECT_EQ(rs.Value(QStringLiteral("備考")).toString(), QStringLiteral("元2"));
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("2")), std::make_pair(20.0, QStringLiteral("元2")));
}

TEST_F(RecordLayoutTest, ForwardRowsReadAsASnapshotDoes) {
    const QString sql = QStringLiteral("SELECT 標準宅地番号, 地積, 済, 地積 * 2 AS 倍 FROM 主テーブル WHERE 地積 >= ? "
                                       "ORDER BY 地積 DESC");
    for (double from : {20.0, 0.0, 100.0}) {
        Recordset snap = db.OpenRecordset(sql, RecordsetType::Snapshot, {from});
        ForwardRows rows(db, sql, {from});
        EXPECT_EQ(rows.FieldCount(), snap.FieldCount());
        EXPECT_EQ(errorOf([&] { rows.Value(0); }), dberr::NoCurrentRecord);
        int n = 0;
        for (; rows.Next(); snap.MoveNext(), ++n) {
            ASSERT_FALSE(snap.IsEOF());
            for (int f = 0; f < snap.FieldCount(); ++f) {
                EXPECT_EQ(rows.Value(f), snap.Value(f));
                EXPECT_EQ(rows.Value(f).typeId(), snap.Value(f).typeId());
            }
        }
        EXPECT_TRUE(snap.IsEOF());
        EXPECT_EQ(n, from == 20 ? 2 : from == 0 ? 3 : 0);
        EXPECT_EQ(errorOf([&] { rows.Value(4); }), dberr::ItemNotFound);
    }
}

TEST_F(RecordLayoutTest, ForwardRowsReadTextsAsTheirValuesDo) {
    // A Null, texts repeated from the row before (市区町村) and texts of one length that differ (備考) among them.
    db.Execute(QStringLiteral("UPDATE 主テーブル SET 備考 = Null WHERE 標準宅地番号 = '2'"));
    const QString sql =
        QStringLiteral("SELECT 市区町村, 備考, 地積, 標準宅地番号 FROM 主テーブル ORDER BY 標準宅地番号");
    Recordset snap = db.OpenRecordset(sql, RecordsetType::Snapshot);
    ForwardRows rows(db, sql);
    EXPECT_EQ(errorOf([&] { rows.Text(0); }), dberr::NoCurrentRecord);
    int n = 0;
    for (; rows.Next(); snap.MoveNext(), ++n) {
        ASSERT_FALSE(snap.IsEOF());
        for (int f : {0, 1, 3}) {
            const std::optional<QString> t = rows.Text(f);
            ASSERT_TRUE(t.has_value()) << f;
            EXPECT_EQ(*t, Nz_Str(snap.Value(f))) << n << " " << f;
        }
        EXPECT_FALSE(rows.Text(2).has_value()); // a number
    }
    EXPECT_EQ(n, 3);
    EXPECT_EQ(errorOf([&] { rows.Text(4); }), dberr::ItemNotFound);
}

TEST_F(RecordLayoutTest, AnUpdatedRowIsReadAsItsWriteLeftItWhereverItMoved) {
    Recordset rs = lot(QStringLiteral("1"));
    rs.Edit();
    rs.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("25")); // now between 2 and 3
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("25"));
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 10.0);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("3"));

    // Written, then written again by another record set before it is read: it shows its own write.
    rs.MovePrevious();
    rs.Edit();
    rs.SetValue(QStringLiteral("地積"), 15);
    rs.Update();
    Recordset other = lot(QStringLiteral("25"));
    other.Edit();
    other.SetValue(QStringLiteral("地積"), 16);
    other.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 15.0);
    EXPECT_EQ(stored(QStringLiteral("25")).first, 16.0);

    // Written, then deleted through another record set: it keeps the row as it read it before the delete, and
    // the walk goes on from its place.
    rs.Edit();
    rs.SetValue(QStringLiteral("備考"), QStringLiteral("消"));
    rs.Update();
    other.Delete();
    EXPECT_EQ(rs.Value(QStringLiteral("備考")).toString(), QStringLiteral("消"));
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("3"));
}

TEST_F(RecordLayoutTest, ForwardRowsGiveNumbersAsTheirValuesRead) {
    db.Execute(QStringLiteral("UPDATE 主テーブル SET 地積 = NULL WHERE 標準宅地番号 = '2'"));
    db.Execute(QStringLiteral("UPDATE 主テーブル SET 地積 = 'x' WHERE 標準宅地番号 = '3'")); // text in a number field
    ForwardRows rows(db, QStringLiteral("SELECT 地積, 標準宅地番号 FROM 主テーブル ORDER BY 標準宅地番号"));
    const std::optional<double> expected[] = {10.0, 0.0, std::nullopt};
    for (const std::optional<double> &e : expected) {
        ASSERT_TRUE(rows.Next());
        EXPECT_EQ(rows.Number(0), e);
        EXPECT_EQ(rows.Number(1), std::nullopt); // a text field
    }
    EXPECT_EQ(rows.Value(0).toString(), QStringLiteral("x"));
    EXPECT_FALSE(rows.Next());
}

TEST_F(RecordLayoutTest, WritesOfOneTableLeaveTheRowsOfAnotherAsTheyWereRead) {
    db.CreateTableDef(LotTable(QStringLiteral("副テーブル"), true));
    Recordset other = db.OpenRecordset(QStringLiteral("副テーブル"));
    for (int i = 1; i <= 3; ++i) {
        other.AddNew();
        other.SetValue(QStringLiteral("市区町村"), QStringLiteral("港区"));
        other.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("副%1").arg(i));
        other.SetValue(QStringLiteral("地積"), i);
        other.Update();
    }
    other.SetIndex(QStringLiteral("IDX1"));
    other.Seek(QStringLiteral(">="), 0);
    Recordset rs = lot(QStringLiteral("1"));
    rs.Edit();
    rs.SetValue(QStringLiteral("地積"), 11);
    rs.Update(); // read again lazily

    // Rows enough to split pages of the first table while the other stands on its first row, nothing read yet.
    Recordset add = db.OpenRecordset(QStringLiteral("主テーブル"));
    for (int i = 0; i < 400; ++i) {
        add.AddNew();
        add.SetValue(QStringLiteral("市区町村№"), 2);
        add.SetValue(QStringLiteral("市区町村"), QString(200, QChar(u'町')));
        add.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("新%1").arg(i));
        add.Update();
    }
    EXPECT_EQ(other.Value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("副1"));
    other.MoveNext();
    EXPECT_EQ(other.Value(QStringLiteral("地積")).toDouble(), 2.0);
    EXPECT_EQ(rs.Value(QStringLiteral("地積")).toDouble(), 11.0);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("標準宅地番号")).toString(), QStringLiteral("2"));
}
