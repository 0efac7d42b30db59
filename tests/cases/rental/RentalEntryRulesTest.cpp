/*
 * Checks what the rental card does around typing: warnings and clearing after an input, where
 * Enter goes next, what reopening a filled field does, and the page buttons that ask before they
 * copy or clear. Typed values go through the fixture's type(), which is bound to S05InputChanged,
 * while direct card setters only prepare a state. Effects outside the card are seen through hooks
 * that record their calls. Registering a free text also writes to a master database in the test's
 * folder.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/RentalCard.h"
#include "cases/rental/RentalEntryRules.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "storage/MasterDbs.h"
#include "support/EnterSteps.h"
#include "support/CardEntryRulesFixture.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace rental_entry_rules_test {

// T arrays hold texts and N arrays numbers. The digit at the end is also the second argument of
// setCode and code: the code belonging to item 17 of T1 is code(17, 1).
const QString T1 = QStringLiteral("ImT_S05_1");
const QString N1 = QStringLiteral("ImN_S05_1");
const QString T2 = QStringLiteral("ImT_S05_2");
const QString N2 = QStringLiteral("ImN_S05_2");
const QString N3 = QStringLiteral("ImN_S05_3");

class RentalEntryRulesTest : public test::CardEntryRulesFixture<S05EntryHooks, &S05InputChanged> {
protected:
    // The base fixture comes first, then the folder for the masters and the card's initial panels.
    // The hooks are replaced last, so the records hold only what the tests cause.
    void SetUp() override {
        CardEntryRulesFixture::SetUp();
        QDir().mkpath(path("MASTER"));
        S05InitPanels(card);
        hooks.drawingTool = [this](bool on) { drawing.push_back(on); };
        hooks.timeRecompute = [this] { ++timeRuns; };
    }

    // One entry for each call of the drawing tool hook, in order, so a call too many shows up as
    // well as a wrong value.
    std::vector<bool> drawing;
    int timeRuns = 0;
};

TEST_F(RentalEntryRulesTest, KeyTextIsCheckedAsFullWidthText) {
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"東京都新宿区西新宿一丁", "文字数がオーバーしています。"}, // 11 full-width characters, 22 bytes
        {"新宿A", "半角が混在しています。"},
        {"新宿,", "半角が混在しています。"},
        {"新宿", ""},
    };
    // The rows run on one card, so the valid text at the end also proves that a good entry takes
    // away the message of the bad one before it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        type(T1, 0, U(c.text));
        EXPECT_EQ(caption("MsgPanelKanriNo", 0), U(c.message));
        // An empty expected message means the panel must be hidden, not merely blank.
        EXPECT_EQ(shown("MsgPanelKanriNo", 0), *c.message != 0);
    }
    // The text stays as typed.
    EXPECT_EQ(card.text(T1, 0), U("新宿"));
}

TEST_F(RentalEntryRulesTest, DrawingToolFollowsTheNumberPartOfTheKey) {
    type(T1, 0, U("新宿"));
    EXPECT_TRUE(drawing.empty()); // 管理１ alone leaves the tool
    type(N1, 0, 5.0);
    type(N1, 0, 0.0);
    // Set directly, without the input handler, so this adds no entry; the 3 typed next then finds
    // no text beside it and turns the tool off.
    card.setText(T1, 0, QString());
    type(N1, 0, 3.0);
    EXPECT_EQ(drawing, (std::vector<bool>{true, false, false}));
}

TEST_F(RentalEntryRulesTest, UnknownBuildingEraClearsTheDateAndNeverWarns) {
    // Year 99 and month 13 can't form a date, so a warning would appear if the unknown era were
    // checked like the others.
    card.setNumber(N2, 3, 99);
    card.setNumber(N2, 4, 13);
    type(T2, 4, U("不詳"));
    EXPECT_EQ(card.number(N2, 3), 0);
    EXPECT_EQ(card.number(N2, 4), 0);
    EXPECT_FALSE(shown("MsgWareki", 3));
    // A real era needs its date again, and the year and month are now 0, so the warning comes at
    // once.
    type(T2, 4, U("平成"));
    EXPECT_TRUE(shown("MsgWareki", 3));
    EXPECT_EQ(caption("MsgWareki", 3), U("※建築時期和暦が正しくありません！"));
}

TEST_F(RentalEntryRulesTest, EraDateWarnings) {
    type(T1, 17, U("令和"));
    type(N1, 11, 1.0);
    type(N1, 12, 4.0);
    // 令和 began on 1 May 2019, so 1-4-30 is outside it while 1-5-30, reached by changing the month
    // alone, is inside.
    type(N1, 13, 30.0); // the day before the era began
    EXPECT_TRUE(shown("MsgWareki", 2));
    EXPECT_EQ(caption("MsgWareki", 2), U("※賃貸時点和暦が正しくありません！"));
    type(N1, 12, 5.0);
    EXPECT_FALSE(shown("MsgWareki", 2));
    // 価格年 takes the year alone.
    type(T1, 1, U("令和"));
    type(N1, 1, 6.0);
    EXPECT_FALSE(shown("MsgWareki", 0));
    type(T1, 5, U("令和"));
    type(N1, 5, 6.0);
    EXPECT_TRUE(shown("MsgWareki", 1)); // month and day missing
    EXPECT_EQ(caption("MsgWareki", 1), U("※調査年月日和暦が正しくありません！"));
    // Era inputs and dates run the time correction (the hook is the screen's; not while a case loads).
    EXPECT_GE(timeRuns, 4);
    // Loading a case fills the same fields; with the flag set, the input must leave the time
    // correction alone.
    const int before = timeRuns;
    rentalCardSession().loading = 1;
    type(N1, 12, 3.0);
    EXPECT_EQ(timeRuns, before);
}

TEST_F(RentalEntryRulesTest, NoCircumstancesZeroTheRateAndTheSheet) {
    card.setNumber(N1, 25, -10);
    // The trailing space must not prevent the match. The sheet shows 100 plus the rate, so
    // clearing -10 brings it from 90 to 100.
    type(T1, 28, U("無 "));
    EXPECT_EQ(card.number(N1, 25), 0);
    EXPECT_EQ(card.number(N3, 2), 100);
}

TEST_F(RentalEntryRulesTest, OtherStructureWarnings) {
    type(T2, 2, U("その他"));
    EXPECT_EQ(caption("MsgPanel", 1), U("※その他で[その他の内容]が入っていません。"));
    type(T2, 3, U("木骨"));
    EXPECT_FALSE(shown("MsgPanel", 1));
    // 木骨 is still in the detail field, so the same panel now carries the opposite complaint.
    type(T2, 2, U("ＲＣ"));
    EXPECT_EQ(caption("MsgPanel", 1), U("※その他以外で[その他の内容]が入っています。"));
}

TEST_F(RentalEntryRulesTest, LocationMirrorsIntoTheAssociationItems) {
    type(T1, 8, U("新宿１－１"));
    type(T1, 37, U("シンジュク"));
    EXPECT_EQ(card.text("ImText1", 6), U("新宿１－１"));
    EXPECT_EQ(card.text("ImText1", 0), U("シンジュク"));
    // Clearing the location also empties the reading typed for it, and the copies follow;
    // otherwise a reading would remain for a place no longer entered.
    type(T1, 8, QString());
    EXPECT_EQ(card.text(T1, 37), QString());
    EXPECT_EQ(card.text("ImText1", 0), QString());
}

TEST_F(RentalEntryRulesTest, EnterOrder) {
    // Each row is one separate lookup: field and index left, then field and index entered. An
    // empty name with -1 means there is no target. The step from 17 to 19 passes over 18, which is
    // calculated and not typed.
    const test::EnterStep cases[] = {
        {"ImN_S05_1", 25, "MenuButton", 1}, {"ImN_S05_2", 24, "MenuButton", 2}, {"ImN_S05_3", 5, "MenuButton", 0},
        {"ImT_S05_1", 6, "", -1},           {"ImT_S05_1", 0, "ImN_S05_1", 0},   {"ImN_S05_1", 0, "ImT_S05_1", 1},
        {"ImN_S05_1", 3, "ImT_S05_1", 2},   {"ImN_S05_1", 17, "ImN_S05_1", 19}, {"ImN_S05_1", 23, "ImN_S05_1", 17},
        {"ImT_S05_1", 3, "ImT_S05_1", 4},   {"ImT_S05_1", 37, "", -1},          {"ImN_S05_2", 13, "ImT_S05_2", 19},
        {"ImN_S05_3", 2, "ImN_S05_3", 3},   {"ImT_S05_2", 20, "ImN_S05_2", 23},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.index));
        const CardAddress to = S05EnterTarget(card, {U(c.from), c.index});
        EXPECT_EQ(to.array, U(c.to));
        EXPECT_EQ(to.index, c.toIndex);
    }
    // A disabled field can't take the focus: from number 3 the target moves on from text 2 to text
    // 3.
    card.setEnabled({T1, 2}, false);
    EXPECT_EQ(S05EnterTarget(card, {N1, 3}), CardAddress(T1, 3));
}

TEST_F(RentalEntryRulesTest, ReopenClearsCodesAndRegistersFreeTexts) {
    card.setText(T1, 17, U("令和"));
    card.setCode(17, 1, 2018);
    const int before = timeRuns;
    // Text and code have to go together, or the code of the old choice would stay behind an empty
    // field. Losing the era changes a date, so the time correction runs too.
    EXPECT_EQ(S05ReopenRequest(card, {T1, 17}, hooks).action, S05Reopen::Refill);
    EXPECT_EQ(card.text(T1, 17), QString());
    EXPECT_EQ(card.code(17, 1), 0);
    EXPECT_GT(timeRuns, before);

    card.setText(T2, 16, U("１住居"));
    card.setCode(16, 2, 5);
    EXPECT_EQ(S05ReopenRequest(card, {T2, 16}, hooks).action, S05Reopen::Refill);
    EXPECT_EQ(card.code(16, 2), 0);

    // A free text goes into its master, which the list then offers.
    card.setText(T1, 16, U("２ＬＤＫ"));
    // Unlike a coded choice, a free text stays in the field. The result names the master and a
    // width for the list, and the query below finds the text stored there once.
    const S05ReopenResult r = S05ReopenRequest(card, {T1, 16}, hooks);
    ASSERT_EQ(r.action, S05Reopen::Register);
    ASSERT_TRUE(r.request);
    EXPECT_EQ(r.request->master, path("MASTER/MST_066.MDB"));
    EXPECT_EQ(r.request->width, 16);
    Database db;
    ASSERT_TRUE(DB_Open(db, path("MASTER/MST_066.MDB")));
    EXPECT_EQ(Nz_Num(db.OpenRecordset(U("SELECT COUNT(*) FROM マスタ WHERE 内容 = ?"), RecordsetType::Default,
                                      {U("２ＬＤＫ")})
                         .Value(0)),
              1);
    DB_Close(db);
    EXPECT_EQ(card.text(T1, 16), U("２ＬＤＫ"));

    // Numbers: the price year takes this year's era year only when empty; the codes start again.
    EXPECT_EQ(S05ReopenRequest(card, {N1, 1}, hooks).action, S05Reopen::None);
    // The year comes from today's date, so only a value above zero can be expected.
    EXPECT_GT(card.number(N1, 1), 0);
    card.setNumber(N1, 1, 3);
    S05ReopenRequest(card, {N1, 1}, hooks);
    EXPECT_EQ(card.number(N1, 1), 3);
    card.setNumber(N1, 2, 13);
    EXPECT_EQ(S05ReopenRequest(card, {N1, 2}, hooks).action, S05Reopen::EnterAndRefill);
    EXPECT_EQ(card.number(N1, 2), 0);
    // This field gives a third kind of answer, entering again without a refill.
    EXPECT_EQ(S05ReopenRequest(card, {T1, 9}, hooks).action, S05Reopen::Reenter);
}

TEST_F(RentalEntryRulesTest, PageButtonsAskFirst) {
    card.setText(T1, 0, U("新宿"));
    card.setNumber(N1, 0, 12);
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("管理番号を事例番号へコピーします。よろしいですか？"));
    // Cancel returns false before anything is copied. Answers are queued just ahead of the call
    // that uses them.
    EXPECT_FALSE(S05CopyKeyToCaseNumber(card, hooks));
    EXPECT_EQ(card.text(T1, 2), QString());
    boxes.answer(vbOK);
    EXPECT_TRUE(S05CopyKeyToCaseNumber(card, hooks));
    EXPECT_EQ(card.text(T1, 2), U("新宿"));
    EXPECT_EQ(card.number(N1, 4), 12);
    // The heading is refreshed by the copy itself, with no input typed.
    EXPECT_TRUE(card.text("LabelTop", 0).contains(U("新宿")));
    boxes.answer(vbOK, U("事例番号をクリアします。よろしいですか？"));
    EXPECT_TRUE(S05ClearCaseNumber(card, hooks));
    EXPECT_EQ(card.number(N1, 4), 0);

    // The coordinates: no question while both are 0.
    EXPECT_FALSE(S05ClearLocation(card, hooks));
    // One coordinate other than 0 is enough to bring up the question.
    card.setNumber(N1, 32, 139.7);
    boxes.answer(vbOK, U("位置情報をクリアします。\r\nよろしいですか？"));
    EXPECT_TRUE(S05ClearLocation(card, hooks));
    EXPECT_EQ(card.number(N1, 32), 0);
    EXPECT_TRUE(boxes.allAnswered());

    // Each number holds its own index, so a value cleared by mistake can be told from its
    // neighbours.
    for (int i = 15; i <= 22; ++i)
        card.setNumber(N2, i, i);
    card.setText(T2, 17, U("新宿"));
    card.setCode(17, 2, 1);
    card.setText(T2, 18, U("渋谷"));
    // With true, only the first point goes: its name, its code and number 18. It asks nothing, and
    // no answer is queued for it.
    S05ClearPoint(card, true, hooks);
    EXPECT_EQ(card.text(T2, 17), QString());
    EXPECT_EQ(card.code(17, 2), 0);
    EXPECT_EQ(card.number(N2, 18), 0);
    EXPECT_EQ(card.number(N2, 19), 19); // the benchmark point stays
    EXPECT_EQ(card.text(T2, 18), U("渋谷"));
}

} // namespace rental_entry_rules_test
} // namespace doza
