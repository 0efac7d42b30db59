/*
 * Checks which table layout a master's file name and folder select, and how the refresh and
 * upgrade functions bring older master files up to date. The layout tests ask CreatorForFile for a
 * creator, let it build the file and read the table definition back. The other tests place files
 * in the folders that SetUp prepares, run an upgrade over them and inspect stamps, fields or rows.
 * Several upgrades run twice, because a second run must leave finished files as they are.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "platform/db/Database.h"
#include "storage/FolderSettings.h"
#include "storage/MasterRefresh.h"
#include "storage/SchemaVersion.h"
#include "storage/SentenceDbs.h"
#include "storage/UpgradeEngine.h"
#include "support/DbTestUtil.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// The tests write to fixed places such as path("MST") and path("BUN_SI"), while the upgrade
// functions find their files through the folder settings. The settings are therefore read first
// and the folders made afterwards; both must name the same places.
class MasterRefresh : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ReadFolderSettings();
        MakeFolders();
    }
    // The field of the table the creator for name in folder builds; empty type name when nothing is made.
    FieldDef created(const QString &folder, const QString &name, const QString &table, const QString &field) {
        QDir().mkpath(path(folder));
        const QString file = path(folder + "/" + name);
        const CreatorFn create = CreatorForFile(name, path(folder), 0);
        // No creator means that the name has no layout in this folder. The result then equals that
        // for a field the table lacks: a default FieldDef with an empty name.
        if (!create)
            return {};
        Database cell;
        create(file, cell);
        // Opened anew by name, so the check sees what reached the file and not what the creator
        // still holds in cell.
        Database db = Database::OpenDatabase(file);
        const TableDef def = db.GetTableDef(table);
        const FieldDef *f = def.field(field);
        // Copied because the pointer leads into def, which ends with this function.
        FieldDef copy = f ? *f : FieldDef{};
        db.Close();
        return copy;
    }
};

} // namespace

TEST(MasterClasses, ClassesAndCodeWidths) {
    // Letter case does not matter, and a suffix changes the class: MST_008 is 2 but MST_008_08 is
    // 1. A name without a number, MST_ABC, falls in with the plain masters.
    const std::pair<const char *, int> classes[] = {
        {"MST_008.MDB", 2}, {"MST_008_08.MDB", 1}, {"MST_105.MDB", 0}, {"yuu_13.mdb", 4}, {"set_002.mdb", 3},
        {"mst_003_01.mdb", 1}, {"MST_011.MDB", 2},   {"CODE_001.MDB", 0}, {"MST_ABC.MDB", 2}};
    for (const auto &[name, cls] : classes)
        EXPECT_EQ(MasterFileClass(name), cls) << name;
    // The width does not follow the size of the number: 37 gives 18, 64 gives 6 and 72 gives 26,
    // so each number has to be checked by itself.
    EXPECT_EQ(MasterCodeWidth(64), 6);
    EXPECT_EQ(MasterCodeWidth(203), 0);
    EXPECT_EQ(MasterCodeWidth(37), 18);
    EXPECT_EQ(MasterCodeWidth(72), 26);
    EXPECT_EQ(MasterCodeWidth(205), 40);
    EXPECT_EQ(MasterCodeWidth(207), 120);
    EXPECT_EQ(MasterCodeWidth(90), 0);
    EXPECT_EQ(BasicMasterCodeWidth(9), 2);
    EXPECT_EQ(BasicMasterCodeWidth(5), 16);
    EXPECT_EQ(BasicMasterCodeWidth(10), 0);
}

TEST_F(MasterRefresh, FolderRulesPickTheMasterLayout) {
    const QString content = QString::fromUtf8("内容");
    const QString table = QString::fromUtf8("マスタ");
    EXPECT_EQ(created("MST", "MST_008.MDB", table, content).size, 36);    // class 2, kind 4
    EXPECT_EQ(created("MST", "MST_008_08.MDB", table, content).size, 30); // class 1, kind 1
    EXPECT_EQ(created("MST", "MST_014.MDB", table, QString::fromUtf8("内容２")).size, 100); // kind 6
    EXPECT_EQ(created("MST", "mst_004_13.mdb", table, QString::fromUtf8("評価員")).size, 255); // appraisers
    // Having a known name is not enough: SET_004 gets a creator and SET_005 does not, and in the
    // lot master folder simt_001 does but simt_H28_C does not.
    EXPECT_FALSE(CreatorForFile("MST_105.MDB", path("MST"), 0));
    EXPECT_FALSE(CreatorForFile("yuu_13.mdb", path("MST"), 0));
    EXPECT_FALSE(CreatorForFile("SET_005.MDB", path("MST"), 0));
    EXPECT_TRUE(CreatorForFile("SET_004.MDB", path("MST"), 0));
    EXPECT_FALSE(CreatorForFile("simt_H28_C.mdb", path("MST_SI"), 0));
    EXPECT_TRUE(CreatorForFile("simt_001.mdb", path("MST_SI"), 0));
    EXPECT_FALSE(CreatorForFile("CODE_001.MDB", path("CODES"), 0)); // renamed folder: no rule
    EXPECT_EQ(created("CODE", "CODE_001.MDB", QString::fromUtf8("コード表"), content).size, 40);
    EXPECT_EQ(created("BUN", "BUN_063.MDB", QString::fromUtf8("文章"), content).type, DbType::Memo);
    EXPECT_EQ(created("BUN_SI", "sibn_011.MDB", QString::fromUtf8("主テーブル"), content).type, DbType::Memo);
    // The sixth character picks the per-prefecture appraiser layout.
    EXPECT_FALSE(created("CODE_SI", "sicd_408.mdb", QString::fromUtf8("主テーブル"), QString::fromUtf8("項目８"))
                     .name.isEmpty());
}

TEST_F(MasterRefresh, RefreshesRebuildOnlyStaleNamedMasters) {
    Database cell;
    for (const char *name : {"simt_011.MDB", "simt_012.MDB", "simt_020.MDB"})
        CreatorForFile(name, folders().gszLotMasterPath, -1)(path(QString("MST_SI/") + name), cell);
    // simt_012 gets in advance the stamp that simt_011 receives from the refresh, so it already
    // counts as current.
    WriteSchemaStamp(path("MST_SI"), "simt_012.MDB", "20251001");
    RefreshSimtFromKihon(nullptr);
    EXPECT_EQ(ReadSchemaStamp(path("MST_SI"), "simt_011.MDB"), "20251001");
    EXPECT_EQ(ReadSchemaStamp(path("MST_SI"), "simt_020.MDB"), ""); // not a refreshed master

    CreatorForFile("MST_091.MDB", folders().gszCaseMasterPath, -3)(path("MST/MST_091.MDB"), cell);
    CreatorForFile("MST_219.MDB", folders().gszCaseMasterPath, -3)(path("MST/MST_219.MDB"), cell);
    RefreshMstFromKihon(nullptr);
    // Each master has its own current stamp: the same refresh gives these two different values.
    EXPECT_EQ(ReadSchemaStamp(path("MST"), "MST_091.MDB"), "20190520");
    EXPECT_EQ(ReadSchemaStamp(path("MST"), "MST_219.MDB"), "20251001");
}

TEST_F(MasterRefresh, SentenceMastersGetRowNumbersOnce) {
    // An old master without 行番号.
    {
        Database db = Database::CreateDatabase(path("BUN_SI/BUN_001.MDB"));
        db.CreateTableDef({QString::fromUtf8("主テーブル"),
                           0,
                           {FieldDef::Text(QString::fromUtf8("タイトル"), 20),
                            FieldDef::Of(QString::fromUtf8("内容"), DbType::Memo)},
                           {{"IDX1", {QString::fromUtf8("タイトル")}, true, true}}});
        // Inserted out of title order, because the upgrade numbers the rows by title: a gets 1, b
        // 2 and c 3.
        for (const char *t : {"b", "c", "a"})
            db.Execute(QString::fromUtf8("INSERT INTO 主テーブル (タイトル) VALUES (?)"), {QString(t)});
        db.Close();
    }
    Upgrade_BunMainTable();
    {
        Database db = Database::OpenDatabase(path("BUN_SI/BUN_001.MDB"));
        Recordset rs = db.OpenRecordset(QString::fromUtf8("SELECT タイトル, 行番号 FROM 主テーブル ORDER BY 行番号"));
        QStringList order;
        for (; !rs.IsEOF(); rs.MoveNext())
            order << rs.Value(0).toString() + rs.Value(1).toString();
        EXPECT_EQ(order, QStringList({"a1", "b2", "c3"}));
        EXPECT_TRUE(db.GetTableDef(QString::fromUtf8("主テーブル")).index("IDX2"));
        // No numbering would give 9 to all three rows, so finding it three times after the second
        // run proves that nothing was renumbered.
        db.Execute(QString::fromUtf8("UPDATE 主テーブル SET 行番号 = 9"));
        db.Close();
    }
    Upgrade_BunMainTable(); // numbers already there stay
    Database db = Database::OpenDatabase(path("BUN_SI/BUN_001.MDB"));
    Recordset rs = db.OpenRecordset(QString::fromUtf8("SELECT COUNT(*) FROM 主テーブル WHERE 行番号 = 9"));
    EXPECT_EQ(rs.Value(0).toInt(), 3);
}

TEST_F(MasterRefresh, NumberedSentenceMastersAreNotOpenedAgainUntilReplaced) {
    Database cell;
    CreateDb_Bun(2, 0, path("BUN_SI/BUN_002.MDB"), cell);
    Create_BunshoDB(2, 0, path("BUN/BUN_061.MDB"), cell);
    Upgrade_BunTable();
    Upgrade_BunMainTable();
    // Taken after the first run, which may open the files to look for row numbers. From here on
    // the counter must stand still.
    const long opens = Database::OpensForTests();
    Upgrade_BunTable();
    Upgrade_BunMainTable();
    EXPECT_EQ(Database::OpensForTests(), opens);

    // A master put in its place without row numbers gets them at the next start.
    test::MakeUnnumberedSentenceMaster(path("BUN_SI/BUN_002.MDB"));
    Upgrade_BunMainTable();
    Database db = Database::OpenDatabase(path("BUN_SI/BUN_002.MDB"));
    EXPECT_TRUE(db.GetTableDef(QString::fromUtf8("主テーブル")).field(QString::fromUtf8("行番号")));
}

TEST_F(MasterRefresh, AppraiserMastersGetTheirMissingFields) {
    {
        Database db = Database::CreateDatabase(path("MST/Mst_004_13.MDB"));
        db.CreateTableDef({QString::fromUtf8("マスタ"),
                           0,
                           {FieldDef::Of(QString::fromUtf8("コード"), DbType::Double),
                            FieldDef::Text(QString::fromUtf8("FAX"), 255)},
                           {}});
        db.Close();
    }
    UpgradeMst004Fields();
    Database db = Database::OpenDatabase(path("MST/Mst_004_13.MDB"));
    const TableDef t = db.GetTableDef(QString::fromUtf8("マスタ"));
    for (const char *f : {"自宅住所", "鑑定士名カナ", "都道府県コード", "分科会コード", "FAX"})
        EXPECT_TRUE(t.field(QString::fromUtf8(f))) << f;
    // Two fields were there and four are added. A total of six also shows that FAX, which already
    // existed, was not added twice.
    EXPECT_EQ(t.fields.size(), 6u);
}

TEST_F(MasterRefresh, LotAppraiserCodesGetTheirMissingFieldsInOrder) {
    {
        Database db = Database::CreateDatabase(path("CODE_SI/sicd_447.mdb"));
        db.CreateTableDef({QString::fromUtf8("主テーブル"),
                           0,
                           {FieldDef::Of(QString::fromUtf8("コード"), DbType::Double),
                            FieldDef::Of(QString::fromUtf8("項目４"), DbType::Double, 0)},
                           {}});
        db.Close();
    }
    UpgradeSicd4Fields();
    // The second run finds all fields present and must add none; a repeated field would show in
    // the list of names below.
    UpgradeSicd4Fields();
    Database db = Database::OpenDatabase(path("CODE_SI/sicd_447.mdb"));
    const TableDef t = db.GetTableDef(QString::fromUtf8("主テーブル"));
    QStringList names;
    for (const FieldDef &f : t.fields)
        names << f.name;
    // New fields go to the end in the order 8, 6, 5, 7, not by number, and 項目４ stays where it was.
    EXPECT_EQ(names, QString::fromUtf8("コード 項目４ 項目８ 項目６ 項目５ 項目７").split(' '));
    EXPECT_EQ(t.field(QString::fromUtf8("項目８"))->type, DbType::Text);
    EXPECT_EQ(t.field(QString::fromUtf8("項目８"))->size, 255);
    EXPECT_TRUE(t.field(QString::fromUtf8("項目８"))->allowZeroLength);
    EXPECT_EQ(t.field(QString::fromUtf8("項目５"))->type, DbType::Double);
    // A null default also converts to 0.0, so the comparison below would pass without any default
    // set. This check has to come first.
    ASSERT_FALSE(t.field(QString::fromUtf8("項目５"))->defaultValue.isNull());
    EXPECT_EQ(t.field(QString::fromUtf8("項目５"))->defaultValue.toDouble(), 0.0);
}
