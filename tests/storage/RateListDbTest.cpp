/*
 * Checks the rate list database that CreateDb_SI_OPT_006 makes, with a header table keyed by page
 * number and a lot table whose key may repeat. Both tests create the file with number 0, which
 * belongs in the data folder itself and not in a numbered one, and reopen it to read the result.
 * The first test goes through layout, defaults, stamp and password; the second writes rows to see
 * which repeats are refused.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "storage/RateListDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"
#include "support/DbTestUtil.h"

using namespace doza;

namespace {

class RateListDb : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The data path and the folder in file() have to agree, because the stamp is looked up in
        // DATA.
        folders().gszDataPath = path("DATA");
        QDir().mkpath(path("DATA"));
    }
    // Work file 0 stamps the data folder itself.
    QString file() const { return path("DATA/SI_OPT_006.MDB"); }
};

} // namespace

TEST_F(RateListDb, HeaderAndLotTablesWithTheirKeysStampAndNoPassword) {
    Database db;
    CreateDb_SI_OPT_006(0, file(), db);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(DB_CheckPassword(file()), int(dbNoPassword));
    EXPECT_EQ(ReadSchemaStamp(path("DATA"), QStringLiteral("SI_OPT_006.MDB")), ProgramVersionStamp());
    // Besides the stamp, creation leaves an entry for this file in VovovLock.Ini of the same
    // folder.
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_006.MDB"), QStringLiteral("Ver"), path("DATA/VovovLock.Ini")),
              QStringLiteral("20260331"));

    Database check = Database::OpenDatabase(file());
    EXPECT_FALSE(check.HasProperty(QStringLiteral("ﾌｧｲﾙﾀｲﾌﾟ")));
    const std::vector<TableDef> defs = check.TableDefs();
    // Ensures that both tables are there before head and lots refer to them.
    ASSERT_EQ(defs.size(), 2u);
    const TableDef &head = defs[0];
    const TableDef &lots = defs[1];
    EXPECT_EQ(head.name, QStringLiteral("主テーブル"));
    EXPECT_EQ(lots.name, QStringLiteral("サブテーブル"));

    const QStringList h = test::FieldNames(head);
    // 10 leading fields, three periods of 10 fields each and 20 settings make 60. The periods
    // start at 10, 20 and 30 counted from 0, and the settings at 40, so 設定9 is at 40 + 8 = 48.
    ASSERT_EQ(h.size(), 60);
    EXPECT_EQ(h.mid(8, 4).join(u','), QStringLiteral("発行日,価格計算方法,開始和暦NO1,開始和暦1"));
    EXPECT_EQ(h.mid(18, 3).join(u','), QStringLiteral("終了月1,終了日1,開始和暦NO2"));
    EXPECT_EQ(h.mid(38, 4).join(u','), QStringLiteral("終了月3,終了日3,設定1,設定2"));
    EXPECT_EQ(h[48], QStringLiteral("設定9"));
    EXPECT_EQ(h[49], QStringLiteral("設定10"));
    EXPECT_EQ(h.last(), QStringLiteral("設定20"));
    // The settings are numbered without a leading zero, and a padded name must not find the field.
    EXPECT_FALSE(head.field(QStringLiteral("設定09")));
    ASSERT_EQ(head.indexes.size(), 1u);
    EXPECT_TRUE(head.indexes[0].primary);
    EXPECT_EQ(head.indexes[0].fields, QStringList{QStringLiteral("頁番号")});

    const QStringList l = test::FieldNames(lots);
    // The whole list is compared, so the order of the four rate and price pairs is fixed too.
    EXPECT_EQ(l.join(u','),
              QStringLiteral("市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,印,時点修正率1,価格1,"
                             "時点修正率2,価格2,時点修正率3,価格3,時点修正率4,価格4,備考"));
    ASSERT_EQ(lots.indexes.size(), 1u);
    EXPECT_EQ(lots.indexes[0].name, QStringLiteral("IDX1"));
    // Not unique, so the same lot can be entered more than once; the second test does so.
    EXPECT_FALSE(lots.indexes[0].primary);
    EXPECT_FALSE(lots.indexes[0].unique);
    EXPECT_EQ(lots.indexes[0].fields.join(u','),
              QStringLiteral("市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２"));

    // Every number defaults to 0, every text is Text(255) that allows the empty text.
    for (const TableDef *t : {&head, &lots}) {
        for (const FieldDef &f : t->fields) {
            SCOPED_TRACE(f.name.toStdString());
            // The tables hold two types of field, so whatever is not text has to be a Double.
            if (f.type == DbType::Text) {
                EXPECT_EQ(f.size, 255);
                EXPECT_TRUE(f.allowZeroLength);
                EXPECT_TRUE(f.defaultValue.isNull());
            } else {
                EXPECT_EQ(f.type, DbType::Double);
                EXPECT_EQ(f.defaultValue, QVariant(0.0));
            }
        }
    }
    EXPECT_EQ(head.field(QStringLiteral("開始和暦2"))->type, DbType::Text);
    // The field was created with a full-width １ and is found by the half-width spelling as well.
    EXPECT_TRUE(lots.field(QStringLiteral("標準宅地番号1")));
    check.Close();
}

TEST_F(RateListDb, SecondHeaderPageIsRefusedButLotsMayRepeat) {
    Database db;
    CreateDb_SI_OPT_006(0, file(), db);
    Database check = Database::OpenDatabase(file());

    Recordset head = check.OpenRecordset(QStringLiteral("主テーブル"));
    head.AddNew();
    head.SetValue(QStringLiteral("頁番号"), 1);
    head.Update();
    head.AddNew();
    // The same page number as the row just stored. 頁番号 is the primary key, so the Update below
    // must fail.
    head.SetValue(QStringLiteral("頁番号"), 1);
    try {
        head.Update();
        ADD_FAILURE() << "second header row accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, long(dberr::DuplicateKey));
        // Gives up the pending row, so that the recordset can be used again for the count below.
        head.CancelUpdate();
    }
    EXPECT_EQ(head.RecordCount(), 1);

    Recordset lots = check.OpenRecordset(QStringLiteral("サブテーブル"));
    for (int i = 0; i < 2; ++i) {
        lots.AddNew();
        lots.SetValue(QStringLiteral("市区町村№"), 13);
        lots.SetValue(QStringLiteral("市区町村"), QStringLiteral("千代田区"));
        lots.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("1"));
        lots.SetValue(QStringLiteral("標準宅地番号1"), 1);
        // The rate is 1.5 in the first row and 2.5 in the second, while the key fields are the
        // same in both.
        lots.SetValue(QStringLiteral("時点修正率1"), 1.5 + i);
        lots.Update();
    }
    EXPECT_EQ(lots.RecordCount(), 2);
    // Goes to a stored row before reading, rather than relying on where Update left the position.
    lots.MoveFirst();
    // Written as the integer 1 under the half-width name, and read as the double 1.0 under the
    // full-width one.
    EXPECT_EQ(lots.Value(QStringLiteral("標準宅地番号１")), QVariant(1.0));
    // The loop never set this price, so it shows the default of 0.
    EXPECT_EQ(lots.Value(QStringLiteral("価格4")), QVariant(0.0));
    check.Close();
}
