/*
 * Exercises the field rules of the indirect case card on a plain CardBuffer: where Enter leads,
 * what a changed value sets off, and which fields recompute when left. A test first writes values
 * into the card and then reports the changed address to S02ValueChanged, which works from what the
 * card holds at that moment, so the setters must come before the call. Effects outside the card
 * are observed through the S02EntryHooks callbacks. Settings and card sessions live outside the
 * buffer, which is why the fixture resets them as well as the card.
 */
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/IndirectCard.h"
#include "cases/indirect/IndirectEntryRules.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "support/EnterSteps.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The session is reset before and after a test because it is reached through a free function, not
// through the fixture. A loading flag left at 1 would otherwise carry over and suppress the time
// correction elsewhere.
class IndirectEntryRulesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetCardSessions();
        folders().giJireiStoreMode = 3;
        ClearIndirectCard(card);
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    CardBuffer card;
};

TEST_F(IndirectEntryRulesTest, EnterOrder) {
    // An empty name with index -1 means Enter has no target. Where a step ends on a MenuButton,
    // the button index equals the page number in the field name (ImN_S02_4 gives 4), except that
    // page 8 gives 0.
    const test::EnterStep cases[] = {
        {"ImT_S02_1", 0, "ImN_S02_1", 0},  {"ImT_S02_1", 3, "ImT_S02_1", 4}, // not listed: next index
        {"ImT_S02_1", 6, "ImT_S02_1", 30}, {"ImT_S02_1", 27, "MenuButton", 1}, {"ImT_S02_1", 28, "", -1}, // 郵便検索
        {"ImT_S02_1", 29, "ImT_S02_1", 6}, {"ImT_S02_1", 30, "ImT_S02_1", 7},  {"ImN_S02_1", 0, "ImT_S02_1", 1},
        {"ImN_S02_1", 7, "ImT_S02_1", 28}, {"ImN_S02_1", 22, "ImT_S02_1", 24}, {"ImN_S02_2", 9, "ImT_S02_2", 20},
        {"ImT_S02_3", 25, "", -1},         {"ImN_S02_3", 23, "ImT_S02_3", 25}, {"ImN_S02_4", 22, "MenuButton", 4},
        {"ImN_S02_5", 2, "ImN_S02_5", 3},  {"ImN_S02_6", 25, "MenuButton", 6}, {"ImT_S02_7", 0, "MenuButton", 7},
        {"ImN_S02_8", 5, "MenuButton", 0}, {"ImN_S02_8", 11, "ImN_S02_8", 12}, {"ImN_S02_8", 12, "MenuButton", 0},
        {"SSCheck_S02_2", 0, "", -1},
    };
    for (const auto &c : cases) {
        const CardAddress to = S02EnterTarget({U(c.from), c.index});
        EXPECT_EQ(to, CardAddress(U(c.to), c.toIndex)) << c.from << "(" << c.index << ")";
    }
}

TEST_F(IndirectEntryRulesTest, NoCircumstancesClearsTheRateAndRecomputes) {
    // Both start values differ from the later expectations: 5 has to survive 有 and then drop to 0,
    // and 105 has to become 100, so neither check can pass on an untouched card.
    card.setNumber("ImN_S02_1", 14, 5);
    card.setNumber("ImN_S02_8", 3, 105);
    card.setText("ImT_S02_1", 17, U("有"));
    S02ValueChanged(card, {U("ImT_S02_1"), 17});
    EXPECT_EQ(card.number("ImN_S02_1", 14), 5);
    // The trailing space is deliberate: 無 must still be recognised with padding behind it.
    card.setText("ImT_S02_1", 17, U("無 "));
    S02ValueChanged(card, {U("ImT_S02_1"), 17});
    EXPECT_EQ(card.number("ImN_S02_1", 14), 0);
    EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 3), 100); // 事情補正 = 100 + 0
}

TEST_F(IndirectEntryRulesTest, DrawingToolFollowsBothKeyParts) {
    std::vector<bool> states;
    S02EntryHooks hooks;
    hooks.drawingTool = [&](bool on) { states.push_back(on); };
    // The text half of the key is still empty here, so a number of 5 reports false. With 中央 in
    // place the number 6 reports true, and number 0 turns the tool off again although the text
    // remains.
    card.setNumber("ImN_S02_1", 0, 5);
    S02ValueChanged(card, {U("ImN_S02_1"), 0}, hooks);
    card.setText("ImT_S02_1", 0, U("中央"));
    S02ValueChanged(card, {U("ImT_S02_1"), 0}, hooks); // 管理１ alone does not touch the tool
    card.setNumber("ImN_S02_1", 0, 6);
    S02ValueChanged(card, {U("ImN_S02_1"), 0}, hooks);
    card.setNumber("ImN_S02_1", 0, 0);
    S02ValueChanged(card, {U("ImN_S02_1"), 0}, hooks);
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
}

TEST_F(IndirectEntryRulesTest, KeyCheckAndTitle) {
    card.setText("ImT_S02_1", 0, U("ABC"));
    S02ValueChanged(card, {U("ImT_S02_1"), 0});
    EXPECT_TRUE(card.visible({U("MsgPanelKanriNo"), 0}));
    EXPECT_EQ(card.text("MsgPanelKanriNo", 0), U("半角が混在しています。"));
    card.setText("ImT_S02_1", 0, U("中央"));
    S02ValueChanged(card, {U("ImT_S02_1"), 0});
    EXPECT_FALSE(card.visible({U("MsgPanelKanriNo"), 0}));

    // The title is rebuilt from several fields but only one change is reported, so the values in
    // the other fields must be in place before the call for ImN_S02_1(4).
    card.setNumber("ImN_S02_1", 0, 3);
    card.setText("ImT_S02_1", 2, U("事例"));
    card.setNumber("ImN_S02_1", 4, 12);
    S02ValueChanged(card, {U("ImN_S02_1"), 4});
    EXPECT_TRUE(card.text("ImText2", 0).contains(U("事例－")));
    EXPECT_TRUE(card.text("ImText2", 0).startsWith(U("中央－")));

    // The land type never warns.
    card.setVisible({U("MsgPanel_S02_1"), 5}, true);
    // The panel was made visible beforehand, so the check proves that a land type change hides it,
    // not merely that it does not open it.
    card.setText("ImT_S02_1", 10, U("工業地"));
    S02ValueChanged(card, {U("ImT_S02_1"), 10});
    EXPECT_FALSE(card.visible({U("MsgPanel_S02_1"), 5}));
}

TEST_F(IndirectEntryRulesTest, TimeCorrectionRefreshFollowsThePeriodInputsOnly) {
    int runs = 0;
    S02EntryHooks hooks;
    hooks.timeRecompute = [&] { ++runs; };
    for (const CardAddress &a :
         {CardAddress{U("ImT_S02_4"), 1}, CardAddress{U("ImT_S02_4"), 2}, CardAddress{U("ImN_S02_4"), 13},
          CardAddress{U("ImN_S02_4"), 18}, CardAddress{U("ImN_S02_8"), 4}})
        S02ValueChanged(card, a, hooks);
    EXPECT_EQ(runs, 5);
    // These are the nearest neighbours of the triggering fields: 12 and 19 lie just outside the
    // tested ends 13 and 18. ImN_S02_8(5) holds the computed rate, so a change to the result does
    // not start another run.
    for (const CardAddress &a : {CardAddress{U("ImT_S02_4"), 3}, CardAddress{U("ImN_S02_4"), 12},
                                 CardAddress{U("ImN_S02_4"), 19}, CardAddress{U("ImN_S02_8"), 5}})
        S02ValueChanged(card, a, hooks);
    EXPECT_EQ(runs, 5);
}

TEST_F(IndirectEntryRulesTest, AutomaticTimeCorrectionSkipsLoadsAndColoursTheRate) {
    gtSettings().IndirectTimeRateAuto = 1;
    // The two dates share era, offset, month and day and differ only in the year, 2 against 3.
    // That makes 12 months at 1 % each, so the expected rate is 100 + 12 = 112.
    card.setNumber("ImN_S02_8", 4, 1); // 1 % a month over 12 months
    card.setText("ImT_S02_4", 1, U("令和"));
    card.setCode(1, 4, 2018);
    card.setNumber("ImN_S02_4", 13, 2);
    card.setNumber("ImN_S02_4", 14, 1);
    card.setNumber("ImN_S02_4", 15, 1);
    card.setText("ImT_S02_4", 2, U("令和"));
    card.setCode(2, 4, 2018);
    card.setNumber("ImN_S02_4", 16, 3);
    card.setNumber("ImN_S02_4", 17, 1);
    card.setNumber("ImN_S02_4", 18, 1);

    // While loading is set, the same inputs leave the rate at 100 and the label empty. The flag
    // must go back to 0 before the second call can give 112.
    indirectCardSession().loading = 1;
    S02TimeRecompute(card);
    EXPECT_EQ(card.number("ImN_S02_8", 5), 100);
    EXPECT_TRUE(card.text("Label_Jiten_Syuusei_S02_8", 0).isEmpty());

    indirectCardSession().loading = 0;
    S02TimeRecompute(card);
    EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 5), 112);
    EXPECT_FALSE(card.text("Label_Jiten_Syuusei_S02_8", 0).isEmpty());

    // A hand-entered 100 stands in for the computed 112: the display call must keep it and only
    // mark it red while the automatic rate is on. Once the setting is 0, the colour is removed,
    // which shows as an invalid QColor.
    card.setNumber("ImN_S02_8", 5, 100);
    ZpfRe_Disp_S02_8(card); // the label only
    EXPECT_EQ(card.number("ImN_S02_8", 5), 100);
    EXPECT_EQ(card.colour({U("ImN_S02_8"), 5}, CardBuffer::ColourRole::Value), QColor(255, 0, 0));
    gtSettings().IndirectTimeRateAuto = 0;
    ZpfRe_Disp_S02_8(card);
    EXPECT_FALSE(card.colour({U("ImN_S02_8"), 5}, CardBuffer::ColourRole::Value).isValid());
}

TEST_F(IndirectEntryRulesTest, RecomputeOnLeave) {
    // Only index 1 is tried, so the lists pin down the decision by field name and say nothing
    // about other indices.
    for (const char *a :
         {"ImN_S02_1", "ImN_S02_3", "ImN_S02_4", "ImN_S02_5", "ImN_S02_6", "ImN_S02_7", "ImN_S02_8", "SSOption_S02_3"})
        EXPECT_TRUE(S02RecomputesOnLeave({U(a), 1})) << a;
    for (const char *a : {"ImN_S02_2", "ImT_S02_1", "SSOption_S02_1"})
        EXPECT_FALSE(S02RecomputesOnLeave({U(a), 1})) << a;
}

} // namespace
} // namespace doza
