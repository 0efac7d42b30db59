/*
 * Checks how a stored case, published point or register lot is copied into one column of the
 * correction grid and, for transaction cases and points, into a row of a case list. A test first
 * creates the database, then links grid rows to field names, inserts rows, sets the switches in
 * gtSettings() and calls a LoadHosei function. The loaders find their work folder, links and
 * switches in shared global state, so the fixture resets the approach context before and after
 * each test. Results are read back as cell text from CurrentCorrection().
 */
#include <gtest/gtest.h>

#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/CorrectionGrid.h"
#include "common/DbOpener.h"
#include "lots/LotTransaction.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IndirectCaseDb.h"
#include "storage/PublishedPointDb.h"
#include "storage/RegisterDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace case_columns_test {

// Blue sits in the high byte here, the reverse of a Qt rgb value, where the same digits would be
// red.
constexpr long kBlue = 0xFF0000L;

struct Cell {
    int page, item;
    double value;
};

class CaseColumnsTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetApproachContext();
        workFile().gszWorkPath = LotWorkFolder();
        // The point and lot tests expect this 13 back, in column 20 of the point list and in
        // ImNumber1 8; their inserted rows hold no such value.
        defaultInfo().gaSetteiPrefCode[0] = 13;
    }
    void TearDown() override {
        ResetApproachContext();
        LotTestEnv::TearDown();
    }

    QString file(const char *name) const { return LotFilePath(U(name)); }
    GridModel &grid() { return CurrentCorrection().factor; }

    // A factor row: its item name and the linked item of one field array.
    void link(int row, std::vector<QString> FactorItemArrays::*field, const char *item) {
        FactorItemArrays &a = factorItems();
        // Row 4 gets the name 項目4, which is not a database field, so the tests depend on the
        // linked item and not on the row's name.
        a.gaszFactorItemNames[size_t(row)] = U("項目") + QString::number(row);
        (a.*field)[size_t(row)] = U(item);
    }

    // A case of a case database: header fields and value-table cells.
    void addCase(const char *fileName, const char *header, const char *values, const QString &kanri1, double kanri2,
                 std::initializer_list<std::pair<const char *, QVariant>> fields, std::initializer_list<Cell> cells) {
        Database db;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on and
        // fails at its own checks.
        ASSERT_TRUE(DB_Open(db, file(fileName)));
        QStringList names{U("管理１"), U("管理２")}, marks{U("?"), U("?")};
        QVariantList params{kanri1, kanri2};
        for (const auto &[name, value] : fields) {
            names << U(name);
            marks << U("?");
            params << value;
        }
        // Names and marks grow in step with the bound values. One extra field 街路方位 gives
        // ([管理１],[管理２],[街路方位]) VALUES (?,?,?); the join supplies the inner brackets, the template
        // the outer ones.
        db.Execute(U("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(U(header), names.join(U("],[")), marks.join(u',')),
                   params);
        // Each cell is a row of its own under the same two keys: {2, 0, 4.5} is stored as 頁番号 2,
        // 値番号 0, 値 4.5.
        for (const Cell &c : cells)
            db.Execute(U("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?,?,?,?,?)").arg(U(values)),
                       {kanri1, kanri2, double(c.page), double(c.item), c.value});
        db.Close();
    }
    void makeTransactions() {
        // The handle is local to this helper, which has to run before addCase writes to the same
        // file.
        Database db;
        Create_TorihikiDB(U("SI_T01"), file("SI_T01.MDB"), db);
    }
};

TEST_F(CaseColumnsTest, TransactionSlotsFillTheirColumnAndCaseListRow) {
    makeTransactions();
    link(4, &FactorItemArrays::gaszYouTorihikiField, "道路幅員");
    link(5, &FactorItemArrays::gaszYouTorihikiField, "街路方位");
    // The two links take different roads: 道路幅員 is not in the header and comes from page 2 item 0,
    // while 街路方位 comes from the header and loses its trailing blanks.
    addCase("SI_T01.MDB", "取引宅地１", "取引宅地２", U("T"), 1, {{"街路方位", U("北  ")}},
            {{2, 0, 4.5}, {3, 25, 35.61}, {3, 24, 139.7}, {1, 2, 13}, {1, 3, 101}});
    // The column is four times the list row: slot 3 goes to row 3 and column 12, slot 8 to row 4
    // and column 16, slot 9 to row 5 and column 20. Slot numbers therefore cannot be used as list
    // rows.
    const struct { int slot, col, listRow; } cases[] = {{3, 12, 3}, {8, 16, 4}, {9, 20, 5}};
    for (const auto &c : cases) {
        LoadHosei_T01(CurrentCorrection(), U("T"), 1, c.slot, {}, 0);
        EXPECT_EQ(grid().GetText(c.col, 4), U("4.5")) << c.slot;
        EXPECT_EQ(grid().GetText(c.col, 5), U("北")) << c.slot;
        const GridModel &list = CurrentCorrection().cases[0];
        // Columns 21 and 22 take page 3 in reverse order, item 25 before item 24; columns 23 and
        // 24 take items 2 and 3 of page 1.
        EXPECT_EQ(list.GetText(21, c.listRow), U("35.61")) << c.slot;
        EXPECT_EQ(list.GetText(22, c.listRow), U("139.7")) << c.slot;
        EXPECT_EQ(list.GetText(23, c.listRow), U("13")) << c.slot;
        EXPECT_EQ(list.GetText(24, c.listRow), U("101")) << c.slot;
    }
}

TEST_F(CaseColumnsTest, TransactionRulesForStationsWidthAndZoning) {
    makeTransactions();
    link(4, &FactorItemArrays::gaszYouTorihikiField, "標準的画地街路幅員");
    link(20, &FactorItemArrays::gaszYouTorihikiField, "最寄り駅への距離");
    link(21, &FactorItemArrays::gaszYouTorihikiField, "最寄りバス停への距離");
    link(22, &FactorItemArrays::gaszYouTorihikiField, "最寄り駅");
    link(56, &FactorItemArrays::gaszYouTorihikiField, "地域地区1");
    gtSettings().NoTrunkLineCases = 0;
    gtSettings().AddEkiCases = 1;
    addCase("SI_T01.MDB", "取引宅地１", "取引宅地２", U("T"), 1,
            {{"標準的画地街路幅員", 0.0},
             {"最寄り駅線", U("山手")},
             {"最寄り駅", U("目黒 ")},
             {"地域地区1", U("その他")},
             {"その他の時1", U("景観地区 ")}},
            {{2, 0, 6}, {2, 2, 800}, {2, 3, 650}, {2, 5, 120}});

    // Station straight, bus stop along the road (which has no value).
    LoadHosei_T01(CurrentCorrection(), U("T"), 1, 1, {1, 0, 0, 0, 0}, 0);
    // The first flag picks the station's straight distance, item 3 with 650, over the 800 of item
    // 2.
    EXPECT_EQ(grid().GetText(4, 20), U("650"));
    // The second flag is 0, so the 120 in item 5, the straight distance, must not be used; the
    // absent road distance shows as 0, not as a blank.
    EXPECT_EQ(grid().GetText(4, 21), U("0"));
    // The header's own width is 0, so the 6 of page 2 item 0 stands in for it.
    EXPECT_EQ(grid().GetText(4, 4), U("6"));
    // With these switches 線 and 駅 are added to the stored 山手 and 目黒, and the trailing blank is
    // dropped.
    EXPECT_EQ(grid().GetText(4, 22), U("山手線目黒駅"));
    // When 地域地区1 holds その他, the text of その他の時1 is shown in its place.
    EXPECT_EQ(grid().GetText(4, 56), U("景観地区"));

    // Swapping the flags swaps both choices, 800 along the road and 120 straight, so each distance
    // follows its own flag.
    LoadHosei_T01(CurrentCorrection(), U("T"), 1, 1, {0, 1, 0, 0, 0}, 0);
    EXPECT_EQ(grid().GetText(4, 20), U("800"));
    EXPECT_EQ(grid().GetText(4, 21), U("120"));
}

TEST_F(CaseColumnsTest, ClearAndMasterFollowingMarks) {
    makeTransactions();
    link(4, &FactorItemArrays::gaszYouTorihikiField, "道路幅員");
    addCase("SI_T01.MDB", "取引宅地１", "取引宅地２", U("T"), 1, {}, {{2, 0, 4.5}});
    for (int r : {2, 3, 5, 9})
        grid().SetText(4, r, U("旧"));

    gtSettings().SalesMasterLive = 0;
    // The last argument, 1, asks for the item rows to be cleared before the load. With
    // SalesMasterLive at 0 the loaded cell stays open to editing.
    LoadHosei_T01(CurrentCorrection(), U("T"), 1, 1, {}, 1);
    EXPECT_EQ(grid().GetText(4, 4), U("4.5"));
    EXPECT_FALSE(grid().Lock(4, 4));
    EXPECT_NE(grid().ForeColor(4, 4), kBlue);
    EXPECT_TRUE(grid().GetText(4, 5).isEmpty()); // an item row of the layout
    for (int r : {2, 3, 9})                      // area mark, group row, spare row
        EXPECT_EQ(grid().GetText(4, r), U("旧")) << r;

    gtSettings().SalesMasterLive = 1;
    grid().SetText(4, 5, U("旧"));
    // No clearing this time, so unlinked row 5 keeps its text, while the loaded cell is now locked
    // and blue.
    LoadHosei_T01(CurrentCorrection(), U("T"), 1, 1, {}, 0);
    EXPECT_TRUE(grid().Lock(4, 4));
    EXPECT_EQ(grid().ForeColor(4, 4), kBlue);
    EXPECT_EQ(grid().GetText(4, 5), U("旧"));

    // A case that is not there: the column is only cleared.
    LoadHosei_T01(CurrentCorrection(), U("X"), 9, 1, {}, 1);
    EXPECT_TRUE(grid().GetText(4, 4).isEmpty());
}

TEST_F(CaseColumnsTest, BulkInputGridTakesTheCaseWithoutCaseList) {
    makeTransactions();
    link(4, &FactorItemArrays::gaszYouTorihikiField, "道路幅員");
    addCase("SI_T01.MDB", "取引宅地１", "取引宅地２", U("T"), 1, {}, {{2, 0, 4.5}, {3, 25, 35.6}});
    GridModel bulk;
    LayOutFactorGrid(bulk);
    // Given a bare grid in place of the correction, the loader has no case list to fill: the 35.6
    // that would go to column 21 must not turn up in the current correction.
    LoadHosei_T01(bulk, U("T"), 1, 1, {}, 0);
    EXPECT_EQ(bulk.GetText(4, 4), U("4.5"));
    EXPECT_TRUE(CurrentCorrection().cases[0].GetText(21, 1).isEmpty());
    EXPECT_TRUE(grid().GetText(4, 4).isEmpty());
}

TEST_F(CaseColumnsTest, IncomeAndDevelopmentCasesUseTheirOwnDistanceCells) {
    {
        Database db;
        Create_KansetsuDB(db, file("SI_S02.MDB"));
        db.Close();
        Create_ZouseiDB(U("SI_Z01"), 0, file("SI_Z01.MDB"), db);
    }
    link(20, &FactorItemArrays::gaszYouKansetsuField, "最寄り駅への距離");
    link(20, &FactorItemArrays::gaszYouZouseiField, "最寄り駅への距離");
    link(21, &FactorItemArrays::gaszYouKansetsuField, "最寄りバス停への距離");
    link(21, &FactorItemArrays::gaszYouZouseiField, "最寄りバス停への距離");
    // Indirect cases keep the station distances in items 2 (road) and 3 (straight) and the
    // straight bus stop distance in item 5. Development cases have each one item lower, so item 2
    // is the road distance in one and the straight distance in the other.
    addCase("SI_S02.MDB", "間接法１", "間接法２", U("S"), 2, {}, {{2, 2, 500}, {2, 3, 410}, {2, 5, 90}});
    addCase("SI_Z01.MDB", "造成１", "造成２", U("Z"), 3, {}, {{2, 1, 700}, {2, 2, 620}, {2, 4, 70}});
    const StraightFlags straight{1, 1, 0, 0, 0};
    LoadHosei_S02(CurrentCorrection(), U("S"), 2, straight, 0);
    LoadHosei_Z01(CurrentCorrection(), U("Z"), 3, straight, 0);
    EXPECT_EQ(grid().GetText(24, 20), U("410"));
    EXPECT_EQ(grid().GetText(24, 21), U("90"));
    EXPECT_EQ(grid().GetText(28, 20), U("620"));
    EXPECT_EQ(grid().GetText(28, 21), U("70"));
    // Without flags the road distance, 700, overwrites the 620 loaded before.
    LoadHosei_Z01(CurrentCorrection(), U("Z"), 3, {}, 0);
    EXPECT_EQ(grid().GetText(28, 20), U("700"));
}

TEST_F(CaseColumnsTest, PointsFillTheirColumnAndPointListRow) {
    {
        Database db;
        KJN_CreateDb(file("SI_KIJUN.MDB"), db);
        ASSERT_TRUE(DB_Open(db, file("SI_KIJUN.MDB")));
        db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 所在地番, 緯度, 経度) "
                     "VALUES (7, '東町', 5, 2, '東町1-2', 35.5, 139.5)"));
        const QString sub = U("INSERT INTO サブテーブル１ (番号№, 番号, 番号１, 番号２, 行番号, データ) "
                              "VALUES (7, '東町', 5, 2, ?, ?)");
        db.Execute(sub, {3.0, U("6m")});
        db.Execute(sub, {33.0, U("目黒駅")});
        db.Close();
    }
    link(4, &FactorItemArrays::gaszYouKoukiField, "道路幅員");
    link(26, &FactorItemArrays::gaszYouKoukiField, "最寄り駅名");
    link(27, &FactorItemArrays::gaszYouKoukiField, "最寄りバス停名");
    grid().SetText(36, 5, U("旧"));

    gtSettings().CutEkiStdLot = 1;
    // Kind 2 fills grid column 36 and row 2 of the point list; row 1 has to stay empty.
    LoadHosei_KJN(CurrentCorrection(), 2, 7, U("東町"), 5, 2);
    EXPECT_EQ(grid().GetText(36, 4), U("6m"));
    EXPECT_EQ(grid().GetText(36, 26), U("目黒"));
    EXPECT_TRUE(grid().GetText(36, 27).isEmpty());
    EXPECT_TRUE(grid().GetText(36, 5).isEmpty()); // always cleared first
    const GridModel &list = CurrentCorrection().cases[3];
    EXPECT_EQ(list.GetText(17, 2), U("東町1-2"));
    EXPECT_EQ(list.GetText(18, 2), U("35.5"));
    EXPECT_EQ(list.GetText(20, 2), U("13"));
    EXPECT_EQ(list.GetText(21, 2), U("7"));
    EXPECT_TRUE(list.GetText(17, 1).isEmpty());

    gtSettings().CutEkiStdLot = 0;
    LoadHosei_KJN(CurrentCorrection(), 2, 7, U("東町"), 5, 2);
    EXPECT_EQ(grid().GetText(36, 26), U("目黒駅"));

    // An unknown kind returns before the clearing, so 6m survives. The missing point below has a
    // valid kind, so its column is cleared and stays blank.
    LoadHosei_KJN(CurrentCorrection(), 3, 7, U("東町"), 5, 2); // no such kind
    EXPECT_EQ(grid().GetText(36, 4), U("6m"));
    LoadHosei_KJN(CurrentCorrection(), 2, 7, U("東町"), 9, 9); // a point that is not there
    EXPECT_TRUE(grid().GetText(36, 4).isEmpty());
}

class StandardLotColumnTest : public CaseColumnsTest {
protected:
    void SetUp() override {
        CaseColumnsTest::SetUp();
        Database db;
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        ASSERT_TRUE(DB_Open(db, RegisterDbPath(7)));
        // The row covers both distance cases: the station has 900 by road and 700 straight, the
        // bus stop 300 by road and NULL straight, and both are marked as straight.
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                     "所在地番, 緯度, 経度, 最寄駅, 最寄駅ｍ, 最寄駅直線距離ｍ, 最寄駅直線印刷, 最寄バス停ｍ, "
                     "最寄バス停直線距離ｍ, 最寄バス停直線印刷, 幹線道路直線印刷, 道路幅員) "
                     "VALUES (7, '東町', 'A', 5, 0, '東町3-4', 35.1, 139.2, 'JR 山手線目黒駅', 900, 700, 1, 300, "
                     "NULL, 1, 2, 4)"));
        db.Close();
        link(4, &FactorItemArrays::gaszYouHyotakuField, "道路幅員");
        link(20, &FactorItemArrays::gaszYouHyotakuField, "最寄り駅への距離");
        link(21, &FactorItemArrays::gaszYouHyotakuField, "最寄りバス停への距離");
        link(26, &FactorItemArrays::gaszYouHyotakuField, "最寄り駅名");
    }
};

TEST_F(StandardLotColumnTest, LotColumnAndMapInputsFromTheRegister) {
    gtSettings().CutTrunkLineStdLot = 1;
    gtSettings().CutEkiStdLot = 1;
    grid().SetText(3, 5, U("手入力"));
    LoadHosei_Hyotaku_07(CurrentCorrection(), U("A"), 5, 0);
    EXPECT_EQ(grid().GetText(3, 4), U("4"));
    EXPECT_EQ(grid().GetText(3, 20), U("700"));
    EXPECT_EQ(grid().GetText(3, 21), U("0")); // straight but never measured
    // The two cut switches together reduce JR 山手線目黒駅 to 目黒; with both off, further down, only the
    // blank inside the name goes.
    EXPECT_EQ(grid().GetText(3, 26), U("目黒"));
    EXPECT_EQ(grid().GetText(3, 5), U("手入力")); // not a linked row
    const CardBuffer &c = CurrentCorrection().controls;
    EXPECT_EQ(c.number(U("ImNumber1"), 6), 35.1);
    EXPECT_EQ(c.number(U("ImNumber1"), 8), 13);
    EXPECT_EQ(c.number(U("ImNumber1"), 9), 7);
    EXPECT_EQ(c.text(U("ImText1"), 6), U("東町3-4"));

    gtSettings().CutTrunkLineStdLot = 0;
    gtSettings().CutEkiStdLot = 0;
    LoadHosei_Hyotaku(CurrentCorrection(), U("A"), 5, 0);
    EXPECT_EQ(grid().GetText(3, 26), U("JR山手線目黒駅"));
}

TEST_F(StandardLotColumnTest, LotOutsideTheRegisterLeavesEverythingAsItWas) {
    grid().SetText(3, 4, U("旧"));
    // Unlike a missing case or point, an unknown or blank lot number does not clear the column, so
    // the old text stays.
    LoadHosei_Hyotaku(CurrentCorrection(), U("B"), 1, 0);
    LoadHosei_Hyotaku(CurrentCorrection(), U(" "), 0, 0);
    EXPECT_EQ(grid().GetText(3, 4), U("旧"));
    EXPECT_TRUE(CurrentCorrection().controls.text(U("ImText1"), 6).isEmpty());
}

TEST_F(StandardLotColumnTest, StraightFlagsOfTheLotInsideAnOpenSave) {
    const LotKey lot{7, U("東町"), U("A"), 5, 0};
    // The register held open by a running save: the read joins it.
    LotTransaction save;
    ASSERT_NE(save.Open(RegisterDbPath(7)), nullptr);
    // The flags start with station and bus stop and end with the trunk road, here 2; the two
    // between are 0, as the inserted row sets nothing for them.
    EXPECT_EQ(Get_ChokusenFlags(lot), (StraightFlags{1, 1, 0, 0, 2}));
    // A lot that is not found, or has an empty number, gives all flags at zero and no error.
    EXPECT_EQ(Get_ChokusenFlags(LotKey{7, U("東町"), U("Z"), 1, 0}), StraightFlags{});
    EXPECT_EQ(Get_ChokusenFlags(LotKey{7, U("東町"), QString(), 0, 0}), StraightFlags{});
    // Asked again in the same save, after the row was written there: the flags as written.
    EXPECT_EQ(Get_ChokusenFlags(lot), (StraightFlags{1, 1, 0, 0, 2}));
    Recordset &reg = save.Table(save.Open(RegisterDbPath(7)), U("主テーブル"));
    ASSERT_TRUE(SeekLot(reg, lot));
    reg.Edit();
    reg.SetValue(U("幹線道路直線印刷"), 1);
    reg.Update();
    // The 1 is seen before Commit, so the flags are read again through the open save and not taken
    // from an earlier answer.
    EXPECT_EQ(Get_ChokusenFlags(lot), (StraightFlags{1, 1, 0, 0, 1}));
    EXPECT_TRUE(save.Commit());
}

} // namespace case_columns_test
