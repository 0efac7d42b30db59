/*
 * Exercises the Enter order, change rules, clear and copy buttons and environment defaults of the
 * development card on a plain card buffer, with no form. Tests fill the buffer silently with
 * setText, setNumber and setCode, then fire a rule through type() or Z01InputChanged and read the
 * inputs, panels and captions back from the same buffer. Questions to the user are answered by a
 * MsgBoxResponder, so its answers must be queued before the call that asks.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "cases/development/DevelopmentEntryRules.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "support/EnterSteps.h"
#include "support/CardEntryRulesFixture.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace development_entry_rules_test {

// An input is addressed by one of these array names and an index. A coded text input keeps its
// code under the index and the section number, so the code of ImT_Z01_3(10) is card.code(10, 3).
const QString T1 = QStringLiteral("ImT_Z01_1");
const QString N1 = QStringLiteral("ImN_Z01_1");
const QString T2 = QStringLiteral("ImT_Z01_2");
const QString T3 = QStringLiteral("ImT_Z01_3");

class DevelopmentEntryRulesTest : public test::CardEntryRulesFixture<Z01EntryHooks, &Z01InputChanged> {
protected:
    // The base runs first because the card and the folders used below come from it. Each test then
    // starts from a cleared card with its panels already initialised.
    void SetUp() override {
        CardEntryRulesFixture::SetUp();
        folders().gszUnifiedCodePath = path("CODE");
        ClearDevelopmentCard(card);
        Z01InitPanels(card);
    }
};

TEST_F(DevelopmentEntryRulesTest, EnterOrder) {
    // Each row reads from array, index, to array, index. An empty name with -1 stands for no
    // target. The last input of a section leads to a MenuButton: ImN_Z01_1(45) goes to button 1,
    // ImN_Z01_4(15) to button 4, and ImN_Z01_5(16) wraps round to button 0.
    test::EnterStep moves[] = {
        {"ImT_Z01_1", 0, "ImN_Z01_1", 0},   {"ImT_Z01_1", 28, "ImN_Z01_1", 43}, {"ImT_Z01_1", 3, "ImT_Z01_1", 4},
        {"ImT_Z01_1", 29, "", -1},          {"ImT_Z01_1", 30, "ImT_Z01_1", 6},  {"ImN_Z01_1", 0, "ImT_Z01_1", 1},
        {"ImN_Z01_1", 7, "ImT_Z01_1", 29},  {"ImN_Z01_1", 44, "ImN_Z01_1", 45}, {"ImN_Z01_1", 45, "MenuButton", 1},
        {"ImT_Z01_2", 24, "ImN_Z01_2", 8},  {"ImN_Z01_2", 8, "ImT_Z01_2", 25},  {"ImT_Z01_2", 25, "MenuButton", 2},
        {"ImN_Z01_2", 1, "ImN_Z01_2", 2},   {"ImN_Z01_3", 16, "ImT_Z01_3", 24}, {"ImT_Z01_3", 24, "", -1},
        {"ImT_Z01_3", 23, "ImN_Z01_3", 15}, {"ImT_Z01_4", 5, "ImN_Z01_4", 6},   {"ImN_Z01_4", 6, "ImN_Z01_4", 14},
        {"ImN_Z01_4", 15, "MenuButton", 4}, {"ImN_Z01_5", 3, "ImN_Z01_5", 7},   {"ImN_Z01_5", 16, "MenuButton", 0},
        {"ImN_Z01_5", 14, "ImN_Z01_5", 15}, {"SSCheck_Z01_2", 0, "", -1},
    };
    for (const test::EnterStep &m : moves)
        EXPECT_EQ(Z01EnterTarget(card, {U(m.from), m.index}), CardAddress(U(m.to), m.toIndex))
            << m.from << "(" << m.index << ")";

    // Section 1's numbers pass over a disabled input; with none enabled after it the focus stays.
    card.setEnabled({N1, 31}, false);
    EXPECT_EQ(Z01EnterTarget(card, {N1, 30}), CardAddress(N1, 32));
    for (int i = 44; i <= 45; ++i)
        card.setEnabled({N1, i}, false);
    // Input 45 leads to the menu button while it is enabled. With 44 and 45 both disabled, 43
    // finds nothing after it and gets the address without a target instead of the button.
    EXPECT_EQ(Z01EnterTarget(card, {N1, 43}), CardAddress(QString(), -1));
}

TEST_F(DevelopmentEntryRulesTest, NoCircumstanceEmptiesItsDetails) {
    // These writes fire no rule. The typed rate further down is the first change the card reacts
    // to, and by then the kind and the prices are in place.
    card.setText(T1, 22, U("売急ぎ"));
    card.setCode(22, 1, 3);
    card.setText(T1, 23, U("限定"));
    card.setText(T1, 24, U("その他"));
    card.setNumber(N1, 30, 10000);
    card.setNumber(N1, 31, 100);
    type(N1, 32, 5.0);
    EXPECT_TRUE(shown("MsgPanel_Z01_1", 1)); // 補正率逆転注意
    // One change of input 21 has to empty the three detail texts with their codes, set the rate to
    // 0, recompute the price and withdraw both panels.
    type(T1, 21, U("無"));
    for (int i : {22, 23, 24}) {
        EXPECT_EQ(card.text(T1, i), QString()) << i;
        EXPECT_EQ(card.code(i, 1), 0) << i;
    }
    EXPECT_EQ(card.number(N1, 32), 0);
    // With a time correction of 100 and a rate of 0 the price of 10000 comes through unchanged.
    EXPECT_EQ(card.number(N1, 33), 10000); // recomputed with the rate 0
    EXPECT_FALSE(shown("MsgPanel_Z01_1", 1));
    EXPECT_FALSE(shown("MsgPanel_Z01_1", 2));
}

TEST_F(DevelopmentEntryRulesTest, CircumstanceHintAndReversedCorrection) {
    // 有無 無 with a filled 限定価格; 有無 empty with any detail.
    card.setText(T1, 21, U("無"));
    card.setText(T1, 23, U("限定"));
    // The rule runs for the one address passed, so a silent write needs this call before the panel
    // can follow it.
    Z01InputChanged(card, {T1, 23});
    EXPECT_TRUE(shown("MsgPanel_Z01_1", 2));
    EXPECT_EQ(caption("MsgPanel_Z01_1", 2), U("↓限定価格あり"));
    card.setText(T1, 21, QString());
    Z01InputChanged(card, {T1, 21});
    // Input 23 is still filled here, so emptying 21 swaps the caption instead of hiding the panel.
    EXPECT_EQ(caption("MsgPanel_Z01_1", 2), U("↓事情の有無空欄"));
    // A change of any other text input hides it.
    type(T1, 7, U("団地"));
    EXPECT_FALSE(shown("MsgPanel_Z01_1", 2));

    // A warning appears when the sign of the rate goes against the kind: plus for 売急ぎ, minus for
    // 買進み. An empty kind gives none. The cases share one card, so -5 after 5 also proves that a
    // shown warning is taken away again.
    struct Case {
        const char *kind;
        double rate;
        bool warns;
    } cases[] = {
        {"売急ぎ", 5, true}, {"売急ぎ", -5, false}, {"買進み", -5, true}, {"買進み", 5, false}, {"", 5, false}};
    for (const Case &c : cases) {
        // The kind is written silently, so the rule runs on the rate with both halves of the pair
        // present.
        card.setText(T1, 22, U(c.kind));
        type(N1, 32, c.rate);
        EXPECT_EQ(shown("MsgPanel_Z01_1", 1), c.warns) << c.kind << c.rate;
    }
}

TEST_F(DevelopmentEntryRulesTest, SonotaPairsAndEraPanels) {
    type(T1, 14, U("その他"));
    EXPECT_TRUE(shown("MsgPanel", 0));
    EXPECT_EQ(caption("MsgPanel", 0), U("※その他で[その他の内容]が入っていません。"));
    type(T1, 15, U("知人"));
    EXPECT_FALSE(shown("MsgPanel", 0));
    // The detail 知人 is still in input 15, so leaving その他 turns the pair around and brings the
    // opposite caption.
    type(T1, 14, U("売主"));
    EXPECT_EQ(caption("MsgPanel", 0), U("※その他以外で[その他の内容]が入っています。"));
    type(T3, 20, U("その他"));
    EXPECT_TRUE(shown("MsgPanel", 6));
    // The pair in section 3 reports in panel 6. Panel 3 must stay hidden, which catches a mix-up
    // of pair and panel.
    EXPECT_FALSE(shown("MsgPanel", 3));

    // 管理１ warns of half-width characters and hides the warning again.
    type(T1, 0, U("中央1"));
    EXPECT_EQ(caption("MsgPanelKanriNo", 0), U("半角が混在しています。"));
    type(T1, 0, U("中央１"));
    EXPECT_FALSE(shown("MsgPanelKanriNo", 0));

    // KEY 価格年: an era with year 0 is wrong, no era with 0 is an empty date.
    type(T1, 1, U("令和"));
    // The year ImN_Z01_1(1) is still 0 at this point, which makes the era on its own an invalid
    // date.
    EXPECT_TRUE(shown("MsgWareki", 0));
    EXPECT_EQ(caption("MsgWareki", 0), U("注：価格年和暦が正しくありません！"));
    type(N1, 1, 7.0);
    EXPECT_FALSE(shown("MsgWareki", 0));
    type(T1, 1, QString());
    type(N1, 1, 0.0);
    EXPECT_FALSE(shown("MsgWareki", 0));
    // Either date of a period: 取得時点 to before the era began.
    type(T1, 19, U("令和"));
    // Inputs 27, 28 and 29 are year, month and day. 令和 began on 1 May 2019, so 1/4/30 is one day
    // too early, while changing the month to 5 gives a valid date.
    type(N1, 27, 1.0);
    type(N1, 28, 4.0);
    type(N1, 29, 30.0);
    EXPECT_TRUE(shown("MsgWareki", 2));
    EXPECT_EQ(caption("MsgWareki", 2), U("※取得時点和暦が正しくありません！"));
    type(N1, 28, 5.0);
    EXPECT_FALSE(shown("MsgWareki", 2));
}

TEST_F(DevelopmentEntryRulesTest, ButtonsOfTheCaseNumberAndTheClearGroups) {
    card.setText(T1, 0, U("中央"));
    card.setNumber(N1, 0, 12);
    {
        MsgBoxResponder boxes;
        // The answers are used in order: Cancel for the first call, which must leave the case
        // number empty, and OK for the second, which copies both halves of the key.
        boxes.answer(vbCancel, U("管理番号を事例番号へコピーします。よろしいですか？"));
        boxes.answer(vbOK, U("管理番号を事例番号へコピーします。"));
        EXPECT_FALSE(Z01_CopyKeyToCaseNumber(card));
        EXPECT_EQ(card.text(T1, 2), QString());
        EXPECT_TRUE(Z01_CopyKeyToCaseNumber(card));
    }
    EXPECT_EQ(card.text(T1, 2), U("中央"));
    EXPECT_EQ(card.number(N1, 4), 12);
    EXPECT_TRUE(card.text("LabelTop", 0).contains(U("中央－12")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("事例番号をクリアします。よろしいですか？"));
        EXPECT_TRUE(Z01_ClearCaseNumber(card));
    }
    EXPECT_EQ(card.text(T1, 2), QString());
    EXPECT_EQ(card.number(N1, 4), 0);

    // Each number equals its own index, so a clear that reaches too far shows at once: 16 to 19
    // must become 0 while 20 keeps 20.
    for (int i = 16; i <= 23; ++i)
        card.setNumber(N1, i, i);
    card.setText(T1, 12, U("中央"));
    card.setCode(12, 1, 5);
    card.setText(T1, 13, U("港"));
    Z01_ClearGroup(card, Z01ClearGroup::StandardLot);
    for (int i = 16; i <= 19; ++i)
        EXPECT_EQ(card.number(N1, i), 0) << i;
    EXPECT_EQ(card.text(T1, 12), QString());
    EXPECT_EQ(card.code(12, 1), 0);
    EXPECT_EQ(card.number(N1, 20), 20); // the benchmark row stays
    EXPECT_EQ(card.text(T1, 13), U("港"));

    card.setText(T3, 3, U("整形"));
    card.setText(T3, 10, U("舗装"));
    card.setCode(10, 3, 2);
    card.setNumber("ImN_Z01_3", 9, 4);
    // The group empties the text together with its code, since a code left behind would no longer
    // match the empty input. ImT_Z01_3(3) lies outside the group and keeps 整形.
    Z01_ClearGroup(card, Z01ClearGroup::SideRoads);
    EXPECT_EQ(card.text(T3, 10), QString());
    EXPECT_EQ(card.code(10, 3), 0);
    EXPECT_EQ(card.number("ImN_Z01_3", 9), 0);
    EXPECT_EQ(card.text(T3, 3), U("整形"));
}

TEST_F(DevelopmentEntryRulesTest, EnvironmentDefaults) {
    const QString ini = path("KankyoZ01.ini");
    card.setText(T2, 15, U("普通"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("保存済の環境条件規定値はありません！"));
        // Reading without a saved file reports it, returns false, leaves the card as it was and
        // creates no file.
        EXPECT_FALSE(Z01_KankyoRead(card, ini));
    }
    EXPECT_EQ(card.text(T2, 15), U("普通"));
    EXPECT_FALSE(QFile::exists(ini));

    card.setCode(15, 2, 3);
    card.setText(T2, 25, U("閑静"));
    card.setNumber("ImN_Z01_2", 8, 350);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("環境条件の規定値として保存します。"));
        EXPECT_TRUE(Z01_KankyoSave(card, ini));
    }
    // A gas supply saved the older way loads as the card keeps it now.
    WriteIni(U("SI_Z01-環境"), U("ImT_Z01_2(20)"), ini, U("都市ガス"));
    WriteIni(U("SI_Z01-環境"), U("SI_Z01CODE#(2-20)"), ini, U("2"));

    // A fresh buffer ensures that whatever appears in it came from the file. Input 18 is filled
    // beforehand to show that a value saved empty overwrites it.
    CardBuffer other;
    other.setText(T2, 18, U("住宅"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("環境条件の規定値を読込ます。"));
        boxes.answer(vbOK, U("環境条件の規定値を読込ます。"));
        EXPECT_FALSE(Z01_KankyoRead(other, ini));
        EXPECT_EQ(other.text(T2, 15), QString());
        EXPECT_TRUE(Z01_KankyoRead(other, ini));
    }
    EXPECT_EQ(other.text(T2, 15), U("普通"));
    EXPECT_EQ(other.code(15, 2), 3);
    EXPECT_EQ(other.text(T2, 25), U("閑静"));
    EXPECT_EQ(other.number("ImN_Z01_2", 8), 350);
    EXPECT_EQ(other.text(T2, 18), QString()); // saved empty, loads empty
    // 都市ガス with code 2 in the file arrives as 有 with code 1, so the text and the code are
    // converted together.
    EXPECT_EQ(other.text(T2, 20), U("有"));
    EXPECT_EQ(other.code(20, 2), 1);
}

} // namespace development_entry_rules_test
} // namespace doza
