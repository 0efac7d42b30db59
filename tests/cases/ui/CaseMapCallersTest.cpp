/*
 * Checks the adapters through which a map reads and marks cases on the case selection and the case
 * data list. The fixture registers the adapters before a test and drops them afterwards. A test
 * then registers a form under its screen name, looks the adapter up by that name and calls it.
 * Results are read from the form's own grid, slots and text fields, so both directions are
 * covered: what the map is told and what it changes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "cases/select/SelectFixture.h"
#include "cases/select/SelectSort.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/ui/CaseMapCallers.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/MapCaller.h"

using namespace doza;
using namespace doza::test;

namespace {

class CaseMapCallersTest : public SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        RegisterCaseMapCallers();
    }
    // The adapters go first, while the base fixture is still up, so that none is left registered
    // for the next test.
    void TearDown() override {
        ResetMapCallers();
        SelectFixture::TearDown();
    }
    // Three candidates: A-1 in ａ, A-2, B-1.
    static void fill(KAN_JireiSelect &dlg) {
        // The array counts from 0 and the grid from 1, and the three texts go to columns 1, 3 and
        // 4. So rows[2] = {"", "B", "1"} lands in grid row 3 as the unmarked candidate B-1.
        GridModel &g = dlg.state().result;
        g.SetMaxCols(8);
        g.SetMaxRows(3);
        const char *rows[3][3] = {{"ａ", "A", "1"}, {"", "A", "2"}, {"", "B", "1"}};
        for (int r = 0; r < 3; ++r) {
            g.SetText(1, r + 1, QString::fromUtf8(rows[r][0]));
            g.SetText(3, r + 1, QString::fromUtf8(rows[r][1]));
            g.SetText(4, r + 1, QString::fromUtf8(rows[r][2]));
        }
        // A mark in column 1, the red row and the filled slot belong together. Row 1 and slot 0
        // both stand for A-1, so the test starts from a consistent state.
        SetRowTextColor(g, 1, kSelectRed);
        dlg.state().slots[0] = {U("A"), 1, U("J1"), 7, U("一丁目")};
    }
};

// SetUp has already registered the adapters, yet the lookup gives null because no form is loaded
// under these names. Callers have to check for null before using the result.
TEST_F(CaseMapCallersTest, NoAdapterWhileTheScreenIsClosed) {
    EXPECT_EQ(FindMapCaller(U("KAN_JireiSelect")), nullptr);
    EXPECT_EQ(FindMapCaller(U("SI_T01")), nullptr);
    EXPECT_EQ(FindMapCaller(U("NoSuchScreen")), nullptr);
}

TEST_F(CaseMapCallersTest, CaseSelectionSlotsAndCandidateMarks) {
    KAN_JireiSelect dlg;
    RegisterLoadedForm(&dlg, U("KAN_JireiSelect"));
    fill(dlg);
    auto caller = FindMapCaller(U("KAN_JireiSelect"));
    ASSERT_NE(caller, nullptr);

    // The list has five entries however many slots are filled. Unused slots come back as empty
    // keys, so an index in the list is also the slot's index.
    const QList<MapCaseKey> slots = caller->SlotKeys();
    ASSERT_EQ(slots.size(), 5);
    EXPECT_EQ(slots[0].kanri1, U("A"));
    EXPECT_EQ(slots[0].kanri2, 1);
    EXPECT_TRUE(slots[1].empty());
    ASSERT_EQ(caller->Candidates().size(), 3);
    EXPECT_EQ(caller->Candidates()[2].kanri1, U("B"));

    // B-1 into ｂ (index 1), then ａ moved from A-1 to B-1's neighbour A-2.
    caller->SetSlot(1, {U("B"), 1, U("K1"), 3, U("二丁目")});
    EXPECT_EQ(dlg.ImText1[1]->text(), U("B"));
    EXPECT_EQ(dlg.ImText4[1]->text(), U("二丁目"));
    caller->MarkCandidate(U("ｂ"), U("B"), 1);
    caller->MarkCandidate(U("ａ"), U("A"), 2);
    // Marking A-2 with ａ also took ａ off A-1: row 1 lost its text and went back to black. A mark
    // letter thus stands on one candidate at a time.
    const GridModel &g = dlg.state().result;
    EXPECT_EQ(g.GetText(1, 1), QString());
    EXPECT_EQ(g.ForeColor(2, 1), kSelectBlack);
    EXPECT_EQ(g.GetText(1, 2), U("ａ"));
    EXPECT_EQ(g.ForeColor(2, 2), kSelectRed);
    EXPECT_EQ(g.GetText(1, 3), U("ｂ"));

    // 選択解除: the mark only leaves its row; the slot is emptied separately.
    caller->MarkCandidate(U("ｂ"), QString(), 0);
    EXPECT_EQ(g.GetText(1, 3), QString());
    EXPECT_EQ(g.ForeColor(2, 3), kSelectBlack);
    // Clearing has to empty both the slot in the state and the text fields that show it.
    caller->ClearSlot(1);
    EXPECT_TRUE(dlg.state().slots[1].IsEmpty());
    EXPECT_EQ(dlg.ImText1[1]->text(), QString());
}


// The case data list hands the map its ticked rows as points: 番号№ from column 5, 番号 from 2, 番号１ and
// 番号２ from 3 and 4.
TEST_F(CaseMapCallersTest, CaseDataListTicksBecomePointKeys) {
    KAN_JireiIchiran form;
    RegisterLoadedForm(&form, U("KAN_JireiIchiran"));
    auto caller = FindMapCaller(U("KAN_JireiIchiran"));
    ASSERT_NE(caller, nullptr);
    ASSERT_NE(form.vaSpread1, nullptr);
    GridModel &g = *form.vaSpread1->grid();
    g.SetMaxCols(6);
    g.SetMaxRows(3);
    // Row by row the values fill columns 1 to 5, with the tick first. The first row is ticked and
    // gives 101, "5", 12, 0. The second has "0" and is skipped. The third is ticked but blank, and
    // still yields a key, an empty one, so two keys come back.
    const char *rows[3][5] = {{"1", "5", "12", "0", "101"}, {"0", "6", "0", "0", "7"}, {"1", "", "", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            g.SetText(c + 1, r + 1, QString::fromUtf8(rows[r][c]));
    const QList<MapPointKey> keys = caller->TickedPoints();
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0].no, 101);
    EXPECT_EQ(keys[0].number, U("5"));
    EXPECT_EQ(keys[0].sub1, 12);
    EXPECT_EQ(keys[0].sub2, 0);
    EXPECT_TRUE(keys[1].empty());
}

} // namespace
