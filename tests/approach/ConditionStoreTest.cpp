/*
 * Checks how condition texts travel between the correction screen and SI_HOSEI.MDB. Save_SI_HOSEI
 * stores a text under its subject, group and item name, and Load_SI_HOSEI looks it up by that key,
 * not by grid position. Column 3 belongs to the standard lot and the later columns to adopted
 * cases, whose keys come from the case lists, so lots that adopt the same case share its texts.
 * The tests fill a CorrectionScreen, save it with a screen that supplies the lot key, and then
 * query the database or load into another CorrectionScreen; the case lists must be filled before
 * either call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "approach/ApproachScreen.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "common/Paths.h"
#include "platform/db/Database.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

constexpr int kRoadWidthRow = 4;  // 道路幅員 under 【街路条件】
constexpr int kStationRow = 26;   // a spare 交通 row named 最寄り駅名 below
constexpr int kOtherItemRow = 74; // first item under 【その他条件】

class ConditionStoreTest : public test::LotTestEnv {
protected:
    // The base environment comes up first and goes down last, so the approach context is reset
    // while it is still in place.
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetApproachContext();
    }
    void TearDown() override {
        ResetApproachContext();
        LotTestEnv::TearDown();
    }

    // The screen gives save and load their lot key, and its name decides which columns a load
    // leaves editable.
    static std::unique_ptr<ApproachScreen> Screen(const char *name, const char *lot, double no1 = 1) {
        auto s = std::make_unique<ApproachScreen>(U(name));
        s->SetKeyBoxes(LotKey::FromInputs(7, U("東町"), U(lot), no1, 0));
        return s;
    }
    // A correction screen whose slot 1 adopts case T01-5 and whose spare rows carry item names.
    static void Prepare(CorrectionScreen &h) {
        h.cases[0].SetText(1, 1, U("T01"));
        h.cases[0].SetText(2, 1, U("5"));
        // Column 1 holds the item names. They are part of the stored key, so the loading screen
        // needs the same name in the row as the saving one had.
        h.factor.SetText(1, kStationRow, U("最寄り駅名"));
        h.factor.SetText(1, kOtherItemRow, U("騒音"));
    }

    QString Stored(const char *kind, const char *kanri, double no1, const char *group, const char *item) {
        Database db = Database::OpenDatabase(LotFilePath(U("SI_HOSEI.MDB")));
        Recordset rs = db.OpenRecordset(U("SELECT 内容 FROM 主テーブル WHERE 種類 = ? AND 管理番号 = ? AND 番号１ = ? "
                                          "AND 条件 = ? AND 要因 = ?"),
                                        RecordsetType::Snapshot, {U(kind), U(kanri), no1, U(group), U(item)});
        const QString text = rs.IsEOF() ? U("<none>") : rs.Value(0).toString();
        rs.Close();
        db.Close();
        return text;
    }
};

TEST_F(ConditionStoreTest, TextsAreKeptByWhoTheyDescribeAndSharedBetweenLots) {
    auto lotA = Screen("SI_05", "A");
    CorrectionScreen &h = CurrentCorrection();
    Prepare(h);
    // Column 3 is the standard lot and column 4 the first column of sales slot 1. The two trailing
    // spaces are there to be trimmed: the stored text is 6.0m.
    h.factor.SetText(3, kRoadWidthRow, U("6.0m  "));
    h.factor.SetText(4, kRoadWidthRow, U("4.0m"));
    h.factor.SetText(4, kOtherItemRow, U("なし"));
    Save_SI_HOSEI(*lotA, h);
    EXPECT_EQ(Stored("対象地", "A", 1, "街路", "道路幅員"), U("6.0m"));
    EXPECT_EQ(Stored("取引", "T01", 5, "街路", "道路幅員"), U("4.0m"));
    EXPECT_EQ(Stored("取引", "T01", 5, "行政", "騒音"), U("なし"));   // rows under 【その他条件】 stay in 行政
    EXPECT_EQ(Stored("取引", "T01", 5, "環境", "上水道"), QString()); // empty cells are stored too

    // Lot B adopts the same case: it shows the case's texts, not lot A's.
    ResetApproachContext();
    // The reset has dropped lot A's texts from memory, so what shows after the load comes from the
    // database.
    CorrectionScreen &other = CurrentCorrection();
    Prepare(other);
    Load_SI_HOSEI(*Screen("SI_05", "B"), other);
    EXPECT_EQ(other.factor.GetText(4, kRoadWidthRow), U("4.0m"));
    EXPECT_EQ(other.factor.GetText(4, kOtherItemRow), U("なし"));
    // Lot B has stored nothing about itself yet, so its own column stays empty although lot A has
    // 6.0m there.
    EXPECT_EQ(other.factor.GetText(3, kRoadWidthRow), QString());
    // An edit saved from lot B shows in lot A.
    other.factor.SetText(4, kRoadWidthRow, U("5.5m"));
    Save_SI_HOSEI(*Screen("SI_05", "B"), other);
    CorrectionScreen back;
    Prepare(back);
    Load_SI_HOSEI(*lotA, back);
    EXPECT_EQ(back.factor.GetText(4, kRoadWidthRow), U("5.5m"));
    // Lot B's save changed the shared case text but left lot A's own row alone.
    EXPECT_EQ(back.factor.GetText(3, kRoadWidthRow), U("6.0m"));
}

TEST_F(ConditionStoreTest, ColumnsWithoutAKeyAreNeitherSavedNorLoaded) {
    CorrectionScreen h;
    Prepare(h);
    // A blank control number with number 0 counts as no case, so the text in column 4 has no
    // subject to be stored under.
    h.cases[0].SetText(1, 1, QString());
    h.cases[0].SetText(2, 1, U("0"));
    h.factor.SetText(3, kRoadWidthRow, U("lot"));
    h.factor.SetText(4, kRoadWidthRow, U("no case"));
    // The second list keys the income columns, which start at 24. S02-1 is stored even though the
    // lot itself has no key.
    h.cases[1].SetText(1, 1, U("S02"));
    h.cases[1].SetText(2, 1, U("1"));
    h.factor.SetText(24, kRoadWidthRow, U("income"));
    Save_SI_HOSEI(*Screen("SI_06", "", 0), h); // empty lot key: the standard lot is skipped, the cases are not
    EXPECT_EQ(Stored("対象地", "", 0, "街路", "道路幅員"), U("<none>"));
    EXPECT_EQ(Stored("取引", "", 0, "街路", "道路幅員"), U("<none>"));
    EXPECT_EQ(Stored("収益", "S02", 1, "街路", "道路幅員"), U("income"));
}

TEST_F(ConditionStoreTest, StationNamesGetTheirSuffixWhenTheSettingsAskForIt) {
    struct Case {
        int addEki;
        const char *stored;
        const char *shown;
    };
    for (const Case c :
         {Case{1, "東町", "東町駅"}, Case{1, "西町駅", "西町駅"}, Case{1, "", ""}, Case{0, "東町", "東町"}}) {
        // The rounds save under the same lot and case, so each one also relies on its save
        // replacing the text of the round before.
        gtSettings().AddEkiCases = qint16(c.addEki);
        CorrectionScreen h;
        Prepare(h);
        h.factor.SetText(4, kStationRow, U(c.stored));
        Save_SI_HOSEI(*Screen("SI_05", "A"), h);
        CorrectionScreen loaded;
        Prepare(loaded);
        // The leftover text proves that a text stored empty overwrites the cell: in the third
        // round "old" has to disappear.
        loaded.factor.SetText(4, kStationRow, U("old"));
        Load_SI_HOSEI(*Screen("SI_05", "A"), loaded);
        EXPECT_EQ(loaded.factor.GetText(4, kStationRow), U(c.shown)) << c.addEki << c.stored;
    }
}

TEST_F(ConditionStoreTest, RoadWidthRuleShowsOnlyTheRoadWidthOfSalesSlotsOneToThree) {
    CorrectionScreen h;
    Prepare(h);
    h.cases[0].SetText(1, 4, U("T09")); // spare slot 1
    h.cases[0].SetText(2, 4, U("2"));
    // Sales slot n starts at column 4 * n, so 4 is slot 1 and 16 is slot 4.
    for (int col : {4, 16}) {
        h.factor.SetText(col, kRoadWidthRow, U("4.0m"));
        h.factor.SetText(col, 37, U("有"));
    }
    Save_SI_HOSEI(*Screen("SI_05", "A"), h);

    // The rule is switched on only after the save, so the blank found later in row 37 of slot 1 is
    // the work of the load.
    defaultInfo().gaSetteiPrefCode[0] = 9;
    gtSettings().StandardizeByTable = 1;
    for (const char *from : {"SI_05", "SI_06"}) {
        CorrectionScreen loaded;
        Prepare(loaded);
        loaded.cases[0].SetText(1, 4, U("T09"));
        loaded.cases[0].SetText(2, 4, U("2"));
        // Locked beforehand to show that the sales screen's load, which leaves its neighbour (4,
        // 37) editable, does not release the road width.
        loaded.factor.SetLock(GridBlock(4, kRoadWidthRow), true);
        Load_SI_HOSEI(*Screen(from, "A"), loaded);
        const GridModel &g = loaded.factor;
        EXPECT_EQ(g.GetText(4, kRoadWidthRow), U("4.0m")) << from;
        EXPECT_EQ(g.GetText(4, 37), QString()) << from;
        EXPECT_EQ(g.GetText(16, 37), U("有")) << from; // slot 4 is not under the rule
        if (QString::fromUtf8(from) == U("SI_05")) {
            // Editable from row 2 on, except the road width.
            EXPECT_FALSE(g.Lock(4, 37));
            EXPECT_EQ(g.ForeColor(4, 37), 0);
            EXPECT_TRUE(g.Lock(4, kRoadWidthRow));
        } else {
            // On another approach's screen the sales case is for display only, so the cell is
            // locked and turned blue.
            EXPECT_TRUE(g.Lock(4, 37));
            EXPECT_EQ(g.ForeColor(4, 37), 0xFF0000);
        }
    }
}

TEST_F(ConditionStoreTest, BulkDisplayTakesItsOwnLotForTheStandardLot) {
    CorrectionScreen h;
    h.factor.SetText(3, kRoadWidthRow, U("8m"));
    Save_SI_HOSEI(*Screen("SI_05", "Z"), h);
    ApproachScreen all(U("SI_ALL"));
    all.SetKeyBoxes(LotKey::FromInputs(7, U("東町"), U("A"), 1, 0)); // not the bulk display's lot
    // The two keys differ only in the lot, A in the boxes and Z here. The 8m saved for Z can
    // appear only if the load goes by screenKey.
    all.screenKey = LotKey::FromInputs(7, U("東町"), U("Z"), 1, 0);
    CorrectionScreen loaded;
    Load_SI_HOSEI(all, loaded);
    EXPECT_EQ(loaded.factor.GetText(3, kRoadWidthRow), U("8m"));
}

// The cost case and the two points are keyed from their own case lists; a title that only the save knows
// ("【宅地造成】") starts its group when storing, while the load reads its rows under the group before it.
TEST_F(ConditionStoreTest, CostCaseAndPointsByTheirListsAndTitlesOnlyTheSaveKnows) {
    const auto prepare = [](CorrectionScreen &h) {
        h.cases[CorrectionScreen::kCostList].SetText(1, 1, U("Z01"));
        h.cases[CorrectionScreen::kCostList].SetText(2, 1, U("3"));
        GridModel &points = h.cases[CorrectionScreen::kPointList];
        for (int r : {1, 2}) {
            points.SetText(1, r, U("7")); // 番号№: not part of the key
            points.SetText(2, r, r == 1 ? U("P") : U("K"));
            // Row 2 tells the columns apart: it has 7 in column 1 and 8 here, and its text is
            // stored under K and 8.
            points.SetText(3, r, r == 1 ? U("7") : U("8"));
            points.SetText(4, r, r == 1 ? U("2") : U("0"));
        }
        h.factor.SetText(1, 63, U("【宅地造成】"));
        h.factor.SetText(1, 64, U("工事"));
    };
    CorrectionScreen h;
    prepare(h);
    // Columns 28, 32 and 36 are the first columns of the cost case and of the two points.
    h.factor.SetText(28, kRoadWidthRow, U("6m"));
    h.factor.SetText(28, 64, U("済"));
    h.factor.SetText(32, kRoadWidthRow, U("8m"));
    h.factor.SetText(36, kRoadWidthRow, U("9m"));
    Save_SI_HOSEI(*Screen("SI_07", "A"), h);
    EXPECT_EQ(Stored("原価", "Z01", 3, "街路", "道路幅員"), U("6m"));
    EXPECT_EQ(Stored("原価", "Z01", 3, "宅地造成", "工事"), U("済"));
    EXPECT_EQ(Stored("原価", "Z01", 3, "行政", "工事"), U("<none>"));
    EXPECT_EQ(Stored("標準地", "P", 7, "街路", "道路幅員"), U("8m"));
    EXPECT_EQ(Stored("基準地", "K", 8, "街路", "道路幅員"), U("9m"));

    CorrectionScreen loaded;
    prepare(loaded);
    // A marker for the text the load cannot find: an absent record leaves the cell as it was,
    // while one stored empty would blank it.
    loaded.factor.SetText(28, 64, U("old"));
    // Locking all three groups first shows which of them the load releases.
    loaded.factor.SetLock(GridBlock(28, 2, 36, CorrectionScreen::kRows), true);
    Load_SI_HOSEI(*Screen("SI_07", "A"), loaded);
    const GridModel &g = loaded.factor;
    EXPECT_EQ(g.GetText(28, kRoadWidthRow), U("6m"));
    EXPECT_EQ(g.GetText(28, 64), U("old")); // sought under 行政 on load: not found
    EXPECT_EQ(g.GetText(32, kRoadWidthRow), U("8m"));
    EXPECT_EQ(g.GetText(36, kRoadWidthRow), U("9m"));
    EXPECT_FALSE(g.Lock(28, 2)); // the cost screen's own case
    EXPECT_TRUE(g.Lock(32, kRoadWidthRow)); // the points keep what their loaders gave them
    EXPECT_TRUE(g.Lock(36, kRoadWidthRow));
}

} // namespace
