/*
 * Covers how a row of the map's list is adopted into a slot of the screen that opened the map. A
 * test fills the list, chooses a menu item or a toolbar tool, and then compares two results: the
 * marks and colours in the list, and the calls that the recording caller wrote to the log in
 * order. The session, the page, the log and the prompts come from the base fixture and are shared
 * by all steps of a test, so some tests clear them between steps. Adoption of cases comes first,
 * adoption of official and published points after it.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "MapCommandsTestSupport.h"
#include "common/SettingsRecord.h"
#include "maps/MapAdoption.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"
#include "maps/MapPipeline.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

constexpr long kRed = 255;

class MapAdoptionTest : public test::MapSessionTest {
protected:
    // Row 1 the target lot, rows 2 to 4 cases with 管理２ 10, 20, 30 and their case numbers and places.
    void caseRows() {
        addRow(kLayerTarget, U("1"), {}, {}, true, U("対"));
        // Case i lands in row i + 1, so row 2 has key 10, row 3 has 20 and row 4 has 30.
        for (int i = 1; i <= 3; ++i) {
            const int r = addRow(kLayerTransaction, U("K"));
            SetGridText(s.list, r, MapCol::kKey2, QString::number(i * 10));
            SetGridText(s.list, r, MapCol::kCaseNumber, U("事例") + QString::number(i));
            SetGridText(s.list, r, MapCol::kCaseNumberPart, QString::number(i));
            SetGridText(s.list, r, MapCol::kLocation, U("所在") + QString::number(i));
        }
    }
    QString markOf(int row) const { return text(row, MapCol::kMark); }
    // One cell stands for the colour of the whole row.
    long colourOf(int row) const { return s.list.ForeColor(MapCol::kLocation, row); }
    // The menu handler works on the active row, so that must be set first. Items 1, 3, 5 and 7
    // choose case slots, 10 adopts an official point, 13 clears, and 2 is a separator.
    void menu(int row, int item) {
        s.list.SetActiveCell(1, row);
        Menu01_01_Click(s, item);
    }
};

TEST_F(MapAdoptionTest, MovingACaseToAnotherSlotEmptiesTheOldSlot) {
    openFrom(U("KAN_JireiSelect"), 4);
    caseRows();
    SetGridText(s.list, 2, MapCol::kMark, U("ａ"));
    menu(2, 3); // b 事例
    EXPECT_EQ(markOf(2), U("ｂ"));
    EXPECT_EQ(colourOf(2), kRed);
    // The new slot is written first, then the candidate mark, and the slot that the row held
    // before is emptied last.
    EXPECT_EQ(log->calls, (QStringList{U("slot 1 K 10 事例1 1 所在1"), U("candidate ｂ K 10"), U("clear 0")}));
}

TEST_F(MapAdoptionTest, AdoptingIntoTheCaseSelectionRedisplaysThroughTheOpeningsHook) {
    openFrom(U("KAN_JireiSelect"), 4);
    Map_OpenSetup(s, U("KAN_JireiSelect"), 4);
    ASSERT_TRUE(s.redisplay);
    // Drops any rows from the opening, so that caseRows fills the list from row 1 again.
    s.list.SetMaxRows(0);
    caseRows();
    page.calls.clear();
    log->calls.clear();
    menu(2, 1);
    EXPECT_EQ(markOf(2), U("ａ"));
    EXPECT_EQ(log->calls, (QStringList{U("slot 0 K 10 事例1 1 所在1"), U("candidate ａ K 10")}));
    // ID_再表示 starts by reading the zoom it returns to.
    EXPECT_EQ(page.calls.value(0), U("getMapScale()"));
}

// No "clear 0" may follow here: clearing comes after writing, so it would empty the slot just
// filled.
TEST_F(MapAdoptionTest, ChoosingTheSlotARowHoldsWritesItAgain) {
    openFrom(U("KAN_JireiSelect"), 4);
    caseRows();
    SetGridText(s.list, 3, MapCol::kMark, U("ａ"));
    menu(3, 1);
    EXPECT_EQ(markOf(3), U("ａ"));
    EXPECT_EQ(log->calls, (QStringList{U("slot 0 K 20 事例2 2 所在2"), U("candidate ａ K 20")}));
}

TEST_F(MapAdoptionTest, TheMarkLeavesTheRowThatHeldIt) {
    openFrom(U("KAN_JireiSelect"), 4);
    caseRows();
    SetGridText(s.list, 2, MapCol::kMark, U("ｃ"));
    // The block spans all columns of row 2, giving it the look of an adopted row that must then be
    // undone.
    s.list.SetForeColor(GridBlock(1, 2, MapCol::kCount, 2), kRed);
    menu(4, 5);
    EXPECT_EQ(markOf(2), QString());
    EXPECT_EQ(colourOf(2), 0);
    EXPECT_EQ(markOf(4), U("ｃ"));
}

TEST_F(MapAdoptionTest, ClearingARowEmptiesItsSlotAndTheCandidateMark) {
    openFrom(U("KAN_JireiSelect"), 4);
    caseRows();
    SetGridText(s.list, 4, MapCol::kMark, U("ｃ"));
    menu(4, 13);
    EXPECT_EQ(markOf(4), QString());
    EXPECT_EQ(colourOf(4), 0);
    // Two blanks follow the mark because the candidate is reported with an empty layer text and
    // key 0.
    EXPECT_EQ(log->calls, (QStringList{U("candidate ｃ  0"), U("clear 2")}));
    // Another empty row keeps its look.
    EXPECT_EQ(markOf(1), U("対"));
}

// Row 1 holds the target lot and can never become a case. No slot is written or cleared, although
// the list loses its mark.
TEST_F(MapAdoptionTest, Row1AndSeparatorsAdoptNothing) {
    openFrom(U("KAN_JireiSelect"), 4);
    caseRows();
    SetGridText(s.list, 3, MapCol::kMark, U("ａ"));
    menu(1, 1); // the mark still leaves its former row
    EXPECT_EQ(markOf(1), U("対"));
    EXPECT_EQ(markOf(3), QString());
    menu(2, 2);
    EXPECT_EQ(markOf(2), QString());
    EXPECT_TRUE(log->calls.isEmpty());
}

TEST_F(MapAdoptionTest, TheFourthSlotFollowsTheFourCaseSetting) {
    openFrom(U("KAN_JireiSelect"), 4);
    caseRows();
    // The same menu item always writes slot 5; the setting changes only the mark, ｄ when it is 1
    // and 予1 when it is 0.
    for (const auto &[setting, mark] : {std::pair{1, "ｄ"}, std::pair{0, "予1"}}) {
        gtSettings().SalesFourCases = static_cast<qint16>(setting);
        log->calls.clear();
        menu(2, 7);
        EXPECT_EQ(markOf(2), U(mark));
        EXPECT_EQ(log->calls.value(0), U("slot 5 K 10 事例1 1 所在1"));
        EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_予備1に選択")));
        EXPECT_EQ(s.message, U(mark) + U(" 事例を選択してください。"));
        // The second round must start without a mark or a pending choice, otherwise the first
        // round would influence its result.
        SetGridText(s.list, 2, MapCol::kMark, QString());
        s.pendingMark.clear();
    }
}

TEST_F(MapAdoptionTest, APendingMarkWaitsForARowAfterRow1) {
    caseRows();
    SetGridText(s.list, 2, MapCol::kMark, U("ｂ"));
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_b事例に選択")));
    EXPECT_EQ(s.pendingMark, U("ｂ"));
    // Row 1 is refused without using up the pending mark, so the next valid row still receives it.
    Adopt_ApplyPendingMark(s, 1);
    EXPECT_EQ(s.pendingMark, U("ｂ"));
    Adopt_ApplyPendingMark(s, 4);
    EXPECT_EQ(markOf(2), QString());
    EXPECT_EQ(markOf(4), U("ｂ"));
    EXPECT_EQ(colourOf(4), kRed);
    EXPECT_TRUE(s.pendingMark.isEmpty());
    EXPECT_TRUE(s.message.isEmpty());
}

TEST_F(MapAdoptionTest, SlotsOfTheCallerMarkTheirRowsAfterALoad) {
    openFrom(U("SI_05"));
    caseRows();
    // The position in the list decides the mark: the first entry, key 30, marks row 4 with ａ, and
    // the fourth, key 10, marks row 2 with 予1. Empty entries and key 99, which no row has, mark
    // nothing.
    log->slotKeys = {{U("K"), 30}, {}, {U("K"), 99}, {U("K"), 10}, {}};
    Jirei_SelectMark(s);
    EXPECT_EQ(markOf(4), U("ａ"));
    EXPECT_EQ(markOf(2), U("予1"));
    EXPECT_EQ(markOf(3), QString());
    EXPECT_EQ(colourOf(4), kRed);

    // The direct-method card reads the sales-comparison screen's slots; other callers none.
    for (int r = 2; r <= 4; ++r)
        SetGridText(s.list, r, MapCol::kMark, QString());
    s.caller = U("SI_S01");
    Jirei_SelectMark(s);
    EXPECT_EQ(markOf(4), U("ａ"));
    SetGridText(s.list, 4, MapCol::kMark, QString());
    s.caller = U("SI_T01");
    Jirei_SelectMark(s);
    EXPECT_EQ(markOf(4), QString());
}

TEST_F(MapAdoptionTest, AClosedCallingScreenTakesNothingAndAFailingOneGivesTheErrorBox) {
    openFrom(U("KAN_JireiSelect"), 4);
    caseRows();
    // With no caller registered the list is still marked, but there is no one to notify and no box
    // appears.
    ResetMapCallers(); // the calling screen was closed
    menu(2, 1);
    EXPECT_EQ(markOf(2), U("ａ"));
    EXPECT_TRUE(log->calls.isEmpty());
    EXPECT_TRUE(prompts.isEmpty());

    class FailingCaller : public test::RecordingCaller {
    public:
        using RecordingCaller::RecordingCaller;
        void SetSlot(int, const MapSlotCase &) override { throw std::runtime_error("closed"); }
    };
    // A member cannot be captured by name, so a local copy is captured for the factory, which may
    // run later.
    auto shared = log;
    RegisterMapCaller(U("KAN_JireiSelect"), [shared] { return std::make_unique<FailingCaller>(shared); });
    menu(3, 3);
    // The mark is kept although the caller threw; the exception ends in one prompt and does not
    // leave the menu handler.
    EXPECT_EQ(markOf(3), U("ｂ"));
    EXPECT_EQ(prompts.size(), 1);
}

class MapPointAdoptionTest : public MapAdoptionTest {
protected:
    // Rows 2 and 3 are points of city code 3 with keys 1 and 2.
    void pointRows() {
        addRow(kLayerTarget, U("1"), {}, {}, true, U("対"));
        for (int i = 1; i <= 2; ++i) {
            const int r = addRow(kLayerOfficial, U("宅地"));
            SetGridText(s.list, r, MapCol::kCityCode, U("3"));
            SetGridText(s.list, r, MapCol::kKey2, QString::number(i));
        }
        AppendListRow(s.list); // a point without a key
    }
};

TEST_F(MapPointAdoptionTest, AnOfficialPointIsAdoptedIntoItsBlock) {
    openFrom(U("SI_08"), 1);
    pointRows();
    SetGridText(s.list, 2, MapCol::kMark, U("公"));
    menu(3, 10);
    EXPECT_EQ(markOf(2), QString());
    EXPECT_EQ(markOf(3), U("公"));
    // The entry carries block 1, city code 3, the layer text and key 2 of row 3.
    EXPECT_EQ(log->calls, QStringList{U("adopt 1 3 宅地 2 0")});
    // A row without a key keeps the mark and adopts nothing; the other kind's item does nothing.
    log->calls.clear();
    menu(4, 10);
    EXPECT_EQ(markOf(4), U("公"));
    menu(3, 11);
    EXPECT_TRUE(log->calls.isEmpty());
    menu(3, 13);
    EXPECT_EQ(log->calls, QStringList{U("clearpoint 1")});
}

// Unlike a case adoption, this tool only moves the mark: the row is not coloured red and the
// caller is not told.
TEST_F(MapPointAdoptionTest, ThePublishedPointToolMarksTheActiveRowOnly) {
    openFrom(U("SI_08"), 2);
    pointRows();
    SetGridText(s.list, 2, MapCol::kMark, U("基"));
    s.list.SetActiveCell(1, 3);
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_公基地採用")));
    EXPECT_EQ(markOf(2), QString());
    EXPECT_EQ(markOf(3), U("基"));
    EXPECT_NE(colourOf(3), kRed);
    EXPECT_TRUE(log->calls.isEmpty());
    // With the flag at 3 the tool still counts as handled, but the mark stays on row 3.
    s.flag = 3;
    s.list.SetActiveCell(1, 2);
    EXPECT_TRUE(fssToolBarsToolClick(s, U("ID_公基地採用")));
    EXPECT_EQ(markOf(2), QString());
    EXPECT_EQ(markOf(3), U("基"));
}

} // namespace
