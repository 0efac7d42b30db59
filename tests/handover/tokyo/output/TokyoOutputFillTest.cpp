#include <gtest/gtest.h>

#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "lots/LotKey.h"
#include "platform/text/TextLiterals.h"
#include "reports/output/AttachedFiles.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class TokyoOutputFillTest : public test::TestEnv {
protected:
    void SetUp() override {
        test::TestEnv::SetUp();
        fmt.InitClass(QString(), 3);
        spd.StartObject(&grid);
        fmt.InitSpread(spd, true);
        grid.SetMaxRows(2);
        temp = Database::CreateDatabase(path("TempTokyo.mdb"));
    }
    ClsTokyoFmt2027 fmt;
    GridModel grid;
    ClaSpread spd;
    Database temp;
};

} // namespace

TEST_F(TokyoOutputFillTest, JokenNamesAndLinks) {
    struct Case {
        const char *name;
        bool emptyIsOther;
        const char *result;
    } cases[] = {{"交通", false, "交通・接近条件"}, {"接近", false, "交通・接近条件"},
                 {"行政条件", false, "行政的条件"}, {"画地", false, "画地条件"},
                 {"規模", false, "その他条件"},     {"", false, ""},
                 {"", true, "その他条件"}};
    for (const Case &c : cases)
        EXPECT_EQ(NormalizeJokenName(U(c.name), c.emptyIsOther), U(c.result)) << c.name;
    EXPECT_EQ(TokyoLink(U("si_hs")), U("si_hm.[サブテーブル]"));
    EXPECT_EQ(TokyoLink(U("si12s")), U("si12m.[サブテーブル1]"));
    EXPECT_EQ(TokyoLink(U("si00m")), U("si00m.[主テーブル]"));
    const auto files = TokyoLinkFiles(U("si_101_H.MDB"));
    ASSERT_EQ(files.size(), 13u); // the files the output checks, each once
    EXPECT_EQ(files[9].fileName, U("si_101_H.MDB"));
}

TEST_F(TokyoOutputFillTest, CellsTakeTheirKindAndDecimalsFromTheField) {
    Database work = Database::CreateDatabase(path("SI_00.mdb"));
    work.Execute("CREATE TABLE [主テーブル] ([標準価格] DOUBLE, [採用比準表名] TEXT)");
    work.Execute("INSERT INTO [主テーブル] VALUES (1234.567, NULL)");
    work.Close();
    TokyoOutputFill fill{spd, temp, fmt, AddBackslash(programFolder())};
    AttachScope scope(temp);
    ASSERT_TRUE(AttachTokyoLinks(scope, fill, {"si00m"}));
    Recordset rs = temp.OpenRecordset("SELECT si00m.[標準価格] AS D02価格, si00m.[標準価格] AS D00価格, "
                                      "si00m.[採用比準表名] AS D00名, 'abc' AS D00文 FROM " +
                                          TokyoLink("si00m") + " AS si00m",
                                      RecordsetType::Snapshot);
    SetCellsFromRow(spd, 10, 1, rs);
    EXPECT_EQ(spd.CellType(10, 1), kCellTypeCurrency);
    EXPECT_EQ(grid.TypeFloatDecimalPlaces(10, 1), 2);
    EXPECT_NEAR(spd.CellValue(10, 1).toDouble(), 1234.57, 1e-9); // the cell keeps its decimals
    EXPECT_EQ(grid.DisplayText(10, 1), "1234.57");               // no currency sign
    EXPECT_EQ(grid.TypeFloatDecimalPlaces(11, 1), 0);
    EXPECT_EQ(spd.CellType(12, 1), kCellTypeEdit);
    EXPECT_EQ(spd.CellValue(12, 1).toString(), "");
    EXPECT_EQ(spd.CellValue(13, 1).toString(), "abc");
}

TEST_F(TokyoOutputFillTest, FactorItemsFromTheCountRow) {
    Database you = Database::CreateDatabase(path("SI_YOU_2.MDB"));
    you.Execute("CREATE TABLE [サブテーブル1] ([用途区域] TEXT, [書式名] TEXT, [行番号] DOUBLE, [要因項目] TEXT, "
                "[比準方法] TEXT)");
    you.CreateIndex(U("サブテーブル1"), IndexDef{U("IDX1"), {U("用途区域"), U("書式名"), U("行番号")}, true, true});
    you.Execute(U("INSERT INTO [サブテーブル1] VALUES ('住宅', 'S', 0, '3', ''), ('住宅', 'S', 1, '形状', '相乗'), "
                  "('住宅', 'S', 3, '方位', '加算')"));
    you.Close();
    FactorItemArrays items;
    items.gaszYouJoken[2] = U("残り");
    Set_Hyojunkomoku(items, AddBackslash(programFolder()), U("住宅"), U("S"));
    EXPECT_EQ(items.gaszYouJoken[1], U("画地条件"));
    EXPECT_EQ(items.gaszYouHikakuKomoku[1], U("形状"));
    EXPECT_EQ(items.gaszYouJoken[2], U(""));
    EXPECT_EQ(items.gaszYouHikakuHouhou[3], U("加算"));
}

TEST_F(TokyoOutputFillTest, ASlotKeepsOneRecordSetPerTable) {
    Database cases = Database::CreateDatabase(path("SI_T01.MDB"));
    cases.Execute("CREATE TABLE [取引宅地１] ([a] DOUBLE)");
    cases.Execute("CREATE TABLE [取引宅地２] ([b] DOUBLE)");
    cases.Close();
    TokyoOutputFill fill(spd, temp, fmt, AddBackslash(programFolder()));
    ASSERT_NE(fill.Slot(2, U("SI_T01.MDB")), nullptr);
    Recordset *one = fill.SlotTable(2, U("取引宅地１"));
    Recordset *two = fill.SlotTable(2, U("取引宅地２"));
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_EQ(two->Field(0).name, "b");
    EXPECT_EQ(fill.SlotTable(2, U("取引宅地１")), one);
    fill.CloseSlots();
    EXPECT_EQ(fill.SlotTable(2, U("取引宅地１")), nullptr);
}

TEST_F(TokyoOutputFillTest, KeptReadingsFollowTheAttachmentsAndEndWithTheSlots) {
    Database work = Database::CreateDatabase(path("SI_04.mdb"));
    work.Execute("CREATE TABLE [主テーブル] ([市区町村№] DOUBLE)");
    work.Close();
    const QString savedName = gtSettings().AdoptedTableName;
    TokyoOutputFill fill{spd, temp, fmt, AddBackslash(programFolder())};
    const LotKey a{101, U("千代田区"), U("千代田"), 1, 0};
    const LotKey b{101, U("千代田区"), U("千代田"), 2, 0};
    int loads = 0;
    const auto load = [&](const char *name) {
        return [&fill, &loads, name] {
            ++loads;
            fill.items.Clear();
            fill.items.Reserve(1);
            fill.items.gaszYouHikakuKomoku[1] = U(name);
            return U(name);
        };
    };
    const auto item = [&] { return FactorItemArrays::At(fill.items.gaszYouHikakuKomoku, 1); };

    EXPECT_FALSE(fill.AttachedWithMainTable(U("si04m")));
    {
        AttachScope scope(temp);
        ASSERT_TRUE(AttachTokyoLinks(scope, fill, {"si04m"}));
        EXPECT_TRUE(fill.AttachedWithMainTable(U("si04m")));
        fill.LotAreaItems(a, load("A"));
        // Another filler's items and style name in between: the lot's kept ones come back.
        fill.items.Clear();
        gtSettings().AdoptedTableName = U("other");
        fill.LotAreaItems(a, load("A again"));
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(item(), U("A"));
        EXPECT_EQ(gtSettings().AdoptedTableName, U("A"));
        fill.LotAreaItems(b, load("B"));
        EXPECT_EQ(loads, 2);
    }
    // Detached: neither the link nor the lot's items are taken from before.
    EXPECT_FALSE(fill.AttachedWithMainTable(U("si04m")));
    fill.LotAreaItems(b, load("B detached"));
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(item(), U("B detached"));
    fill.CloseSlots();
    fill.LotAreaItems(b, load("B after the step"));
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(item(), U("B after the step"));

    const QString name = fill.WorkStyleName();
    gtSettings().AdoptedTableName = U("other");
    EXPECT_EQ(fill.WorkStyleName(), name);
    EXPECT_EQ(gtSettings().AdoptedTableName, name);
    gtSettings().AdoptedTableName = savedName;
}
