/*
 * Verifies the review list that BuildReviewList fills from the parent/child tree, the register and
 * the price summary. The tree decides which lots appear; register and summary only supply columns,
 * so a lot without rows there is still listed. The tests build a small work file, run the list and
 * compare grid text, including the settings that change the area column and the messages for
 * absent files.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotListFixture.h"
#include "lots/PriceCheckList.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace price_check_list_test {

using namespace price_check;

class PriceCheckListTest : public test::LotListFixture {
protected:
    // A is a parent at position 5, B its child at position 2, and C a parent at position 6 with
    // neither register nor summary row.
    void makeWorkFile() {
        putTree(lot("A", 1), 5);
        putTree(lot("B"), 2, lot("A", 1));
        putTree(lot("C"), 6);
        putLot(registerFile(), lot("A", 1), {{"用途区分", "住宅"}, {"地積", 150.5}, {"対象規模", 160}});
        putLot(registerFile(), lot("B"), {{"用途区分", "商業"}, {"地積", 80}});
        // A and B share the same summary, so any difference between their price columns comes from
        // the parent/child rule: the 90 shows for B only.
        const test::Fields summary{
            {"標準価格", 109000}, {"個性率", 98.5}, {"鑑定価格", 107365}, {"総額", 16104750}, {"地域格差", 90}};
        putLot(file("SI_00.MDB"), lot("A", 1), summary);
        putLot(file("SI_00.MDB"), lot("B"), summary);
        make(file("SI_06.MDB")); // not needed: the list never recomputes
    }
    QStringList row(int r) {
        QStringList out;
        // Relies on the column constants running without gaps from Kubun to OrderKey.
        for (int c = Kubun; c <= OrderKey; ++c)
            out << grid.GetText(c, r);
        return out;
    }
    GridModel grid;
};

TEST_F(PriceCheckListTest, ListsTheStoredPricesOfEveryLotWithChildrenBesideTheirParents) {
    makeWorkFile();
    gtSettings().LotNumberZeroFill = 1; // not applied to this list
    MsgBoxResponder none;
    ASSERT_TRUE(BuildReviewList(grid));
    ASSERT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(grid.MaxCols(), Count);
    // 区分, lot number, 番, 号, 用途区分, (子)要因格差, 標準価格, 個性率, １㎡価格, 地積, 総額, 親子
    EXPECT_EQ(row(1),
              QStringList({"主", "A", "1", "", "住宅", "", "109000", "98.5", "107365", "150.5", "16104750", "005"}));
    // The order key chains three-digit positions: parent 5 gives 005 and child 2 under it gives
    // 005002, which sorts directly behind its parent.
    EXPECT_EQ(row(2),
              QStringList({"", "B", "", "", "商業", "90", "109000", "98.5", "107365", "80", "16104750", "005002"}));
    EXPECT_EQ(row(3), QStringList({"主", "C", "", "", "", "", "", "", "", "", "", "006"}));
    // Nothing was recomputed: C still has no summary row.
    EXPECT_EQ(count(file("SI_00.MDB")), 2);
}

TEST_F(PriceCheckListTest, AreaColumnShowsTheTargetScaleInTheRurStyleOrWhenSetSo) {
    makeWorkFile();
    // Lot A has area 150.5 and target scale 160. Style 2 shows 160 even with choice 0, and choice
    // 1 shows it even under style 5.
    const struct {
        int style, areaChoice;
        const char *area;
    } cases[] = {{5, 0, "150.5"}, {2, 0, "160"}, {5, 1, "160"}};
    for (const auto &c : cases) {
        gtSettings().PrintStyleNo = c.style;
        gtSettings().ValuationAreaChoice = c.areaChoice;
        ASSERT_TRUE(BuildReviewList(grid));
        EXPECT_EQ(grid.GetText(Area, 1), c.area) << c.style << "/" << c.areaChoice;
    }
}

// Files are checked in the order tree, register, summary. In the first step both tree and summary
// are absent, yet only the tree's message is expected.
TEST_F(PriceCheckListTest, FirstMissingFileStopsTheListWithItsMessage) {
    expectMissingFilesStop({file("SI_04.MDB"), registerFile(), file("SI_00.MDB")},
                           {{{file("SI_04.MDB"), file("SI_00.MDB")}, "親子設定のファィルが存在しません！"},
                            {{registerFile(), file("SI_00.MDB")}, "標準宅地調書のファィルが存在しません！"},
                            {{file("SI_00.MDB")}, "価格のファィルが存在しません！"}},
                           grid, [this] { return BuildReviewList(grid); });
}

} // namespace price_check_list_test
} // namespace doza
