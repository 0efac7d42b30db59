/*
 * Drives the transaction card's entry rules against an in-memory card: a test writes a value as
 * the user would, the rules derive amounts, empty inputs or switch warning panels on that same
 * card, and the test reads the result back from it. Values written with the card's own setters
 * prepare a situation without calling a rule from the test, while type() also fires the rules, so
 * swapping one for the other changes what is tested. Settings, title info, card sessions and
 * folder paths live outside the card and are put into a known state before a test body runs.
 */
#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/EntryRules.h"
#include "common/Context.h"
#include "common/PickList.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "common/SettingsRecord.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace entry_rules_test {

// The T arrays are used with texts and the N arrays with numbers; the final digit matches the page
// headings below. Array and index together form the address, so T1 23 and N1 23 would be two
// different inputs.
const QString T1 = QStringLiteral("ImT_T01_1");
const QString N1 = QStringLiteral("ImN_T01_1");
const QString T2 = QStringLiteral("ImT_T01_2");
const QString N2 = QStringLiteral("ImN_T01_2");
const QString T3 = QStringLiteral("ImT_T01_3");
const QString N3 = QStringLiteral("ImN_T01_3");

// GoogleTest builds a new fixture object per test, so card and hooks start fresh without a reset;
// the shared state needs the explicit calls in SetUp.
class EntryRulesTest : public test::TestEnv {
protected:
    // The base class goes first and the panels last, so that T01InitPanels runs with settings and
    // folders already in place.
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetSettingsContexts();
        ResetTitleInfo();
        ResetCardSessions();
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        T01InitPanels(card);
    }
    // Undoes in the reverse order of SetUp: the sessions first, the base environment last.
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    // What the user's typing does: the value, then the input's rules.
    void type(const QString &array, int index, const QVariant &v) {
        // The value must be in the card before the rules run, because they are told just the
        // address and take the values from the card.
        card.set({array, index}, v);
        T01InputChanged(card, {array, index}, hooks);
    }
    // Visibility and text of a panel are read separately; caption() says nothing about whether the
    // user sees the warning, so tests that care check both.
    bool shown(const char *panel, int index) const { return card.visible({U(panel), index}); }
    QString caption(const char *panel, int index) const { return card.text(U(panel), index); }

    CardBuffer card;
    // Handed over default-constructed; no test here fills it in.
    T01EntryHooks hooks;
};

// --- page 1 ---

TEST_F(EntryRulesTest, TaxChainTruncatesTheTaxAndFollowsTheRate) {
    gtSettings().BuildingUnitPriceCalc = 0;
    // With rate 57 at 10, total 14 gives tax 52 = 100000 and 53 = 1100000 with tax. Divided by the
    // floor area 100 in 21, that makes the unit price 11000 in 54.
    type(N1, 57, 10.0);
    type(N1, 21, 100.0);
    type(N1, 14, 1000000.0);
    EXPECT_EQ(card.number(N1, 52), 100000);
    EXPECT_EQ(card.number(N1, 53), 1100000);
    EXPECT_EQ(card.number(N1, 54), 11000);
    // An area of 0 gives a unit price of 0 instead of a division by zero.
    type(N1, 21, 0.0);
    EXPECT_EQ(card.number(N1, 54), 0);

    // The total follows its parts and its tax follows the total; a new rate re-derives all three taxes.
    type(N1, 16, 123456.0);
    // 10% of 123456 is 12345.6, and the fraction is dropped, not rounded up. The same holds below
    // for the total: 1000000 + 123456 = 1123456, whose tax 112345.6 becomes 112345.
    EXPECT_EQ(card.number(N1, 55), 12345);
    EXPECT_EQ(card.number(N1, 17), 1123456);
    EXPECT_EQ(card.number(N1, 50), 112345);
    EXPECT_EQ(card.number(N1, 51), 1123456 + 112345);
    // At 8% the three taxes are 9876.48, 80000 and 89876.48 before truncation. No amount is typed
    // again, so this proves that the rate alone sets off the whole chain.
    type(N1, 57, 8.0);
    EXPECT_EQ(card.number(N1, 55), 9876);
    EXPECT_EQ(card.number(N1, 56), 123456 + 9876);
    EXPECT_EQ(card.number(N1, 52), 80000);
    EXPECT_EQ(card.number(N1, 53), 1080000);
    EXPECT_EQ(card.number(N1, 50), 89876);
    EXPECT_EQ(card.number(N1, 51), 1123456 + 89876);
    // A tax typed over the total's stands until the total changes, and its amount with tax follows it.
    type(N1, 50, 1000.0);
    EXPECT_EQ(card.number(N1, 51), 1124456);
}

TEST_F(EntryRulesTest, NothingIsDerivedWhileACaseIsLoading) {
    // type() still stores the values while this flag is set, but the rules derive nothing: the
    // same two entries gave a tax of 100000 in the test above.
    transactionCardSession().loading = 1;
    type(N1, 57, 10.0);
    type(N1, 14, 1000000.0);
    EXPECT_EQ(card.number(N1, 52), 0);
    // The session is shared state, so the flag is put back by the test that raised it.
    transactionCardSession().loading = 0;
}

TEST_F(EntryRulesTest, UnitPricesByRuleAndQuietly) {
    // Option 0 makes the area in N1 8 the divisor; option 1 uses N1 9 instead.
    card.setNumber("SSOption_T01_1", 0, 1);
    card.setNumber(N1, 8, 100);
    card.setNumber(N1, 11, 12365678);
    // 12365678 / 100 = 123656.78. Rule 1 ends on 124000 and rule 2 on 123000, both in whole
    // thousands; rule 3 ends on 123657 and rule 4 on 123656, both in whole units.
    const double expected[] = {124000, 123000, 123657, 123656};
    for (int rule = 1; rule <= 4; ++rule) {
        ASSERT_TRUE(T01UnitPrice(card, true, rule, false));
        EXPECT_EQ(card.number(N1, 12), expected[rule - 1]) << rule;
    }
    // Missing values: the messages and nothing written; quietly 0 is written.
    card.setNumber(N1, 21, 0);
    // The 5 is a marker: it has to survive the refused calculation and be overwritten by the quiet
    // one. The building total in 14 was never set, so total and floor area are both missing.
    card.setNumber(N1, 15, 5);
    {
        // Answers are queued for the expected boxes, in order, and allAnswered() confirms that
        // both came up. The inner block ends the responder before the quiet call, which is
        // expected to raise none.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("建物の総額を入力して下さい！")).answer(vbOK, U("延床面積を入力して下さい！"));
        EXPECT_FALSE(T01UnitPrice(card, false, 1, false));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(card.number(N1, 15), 5);
    // With the last argument true the call reports success even though both values are missing,
    // and writes 0.
    EXPECT_TRUE(T01UnitPrice(card, false, 1, true));
    EXPECT_EQ(card.number(N1, 15), 0);
}

// A land area all private road is no area: the option's area message, nothing divided, nothing written.
TEST_F(EntryRulesTest, AnAreaThatIsAllPrivateRoadAsksForTheArea) {
    for (const int option : {0, 1}) {
        SCOPED_TRACE(option);
        // The card is carried over from the previous pass, so one option is set and the other
        // cleared explicitly.
        card.setNumber("SSOption_T01_1", option, 1);
        card.setNumber("SSOption_T01_1", 1 - option, 0);
        // The chosen area 50 less the private road 50 in N1 10 leaves 0. The total is filled in,
        // so the area is the one thing left to ask for, and the 7 in N1 12 shows whether anything
        // was written.
        card.setNumber(N1, 8 + option, 50);
        card.setNumber(N1, 10, 50);
        card.setNumber(N1, 11, 1000000);
        card.setNumber(N1, 12, 7);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, option == 0 ? U("公簿面積を入力して下さい！") : U("実測面積を入力して下さい！"));
        EXPECT_FALSE(T01UnitPrice(card, true, 3, false));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(card.number(N1, 12), 7);
    }
}

TEST_F(EntryRulesTest, AreasAndTotalsRecomputeTheUnitPriceByTheSettings) {
    // The setting holds the same rule number that T01UnitPrice takes: 12365678 / 100 by rule 3 is
    // 123657. With the copy setting on, the result also lands in N1 13.
    gtSettings().UnitPriceCalc = 3;
    gtSettings().CopyUnitPriceToVacant = 1;
    card.setNumber("SSOption_T01_1", 1, 1);
    type(N1, 9, 100.0);
    type(N1, 11, 12365678.0);
    EXPECT_EQ(card.number(N1, 12), 123657);
    EXPECT_EQ(card.number(N1, 13), 123657);
    type(N1, 10, 50.0); // 内私道 comes off the area
    // 12365678 / (100 - 50) = 247313.56, which rule 3 turns into 247314.
    EXPECT_EQ(card.number(N1, 12), 247314);

    // A setting of 0 stops the automatic calculation. Removing the private road would otherwise
    // bring the price back to 123657, so the unchanged 247314 is the proof.
    gtSettings().UnitPriceCalc = 0;
    type(N1, 10, 0.0);
    EXPECT_EQ(card.number(N1, 12), 247314);
}

TEST_F(EntryRulesTest, CircumstancesNoneEmptiesTheEntriesAndWarnsOfLaterOnes) {
    // These entries are written directly so that the 無 typed below is the one event that fires the
    // rules.
    card.setText(T1, 23, U("売急ぎ"));
    // The arguments are index, page and code. A code is kept apart from the text of its input, so
    // emptying the input has to clear both.
    card.setCode(23, 1, 3);
    card.setText(T1, 24, U("限定"));
    card.setNumber(N1, 27, -10);
    type(T1, 22, U("無"));
    EXPECT_EQ(card.number(N1, 27), 0);
    EXPECT_EQ(card.text(T1, 23), QString());
    EXPECT_EQ(card.text(T1, 24), QString());
    EXPECT_EQ(card.code(23, 1), 0);
    EXPECT_FALSE(shown("MsgPanel_T01_1", 2));

    // An entry made after 無 is kept and merely warned about; emptying happens at the moment 無 is
    // typed.
    type(T1, 23, U("売急ぎ"));
    EXPECT_TRUE(shown("MsgPanel_T01_1", 2));
    EXPECT_EQ(caption("MsgPanel_T01_1", 2), U("←事情の内容あり"));
    type(T1, 25, U("他"));
    // Inputs 23 and 25 are both filled now, and the message about 25 takes precedence.
    EXPECT_EQ(caption("MsgPanel_T01_1", 2), U("←その他入力あり"));
    type(T1, 22, QString());
    // Once the yes/no input itself is blank, that message replaces the ones about the contents.
    EXPECT_EQ(caption("MsgPanel_T01_1", 2), U("←事情の有無空欄"));
}

TEST_F(EntryRulesTest, ReversedCircumstanceRate) {
    struct Case {
        const char *kind;
        double rate;
        bool warned;
    };
    // A rushed sale (売急ぎ) is odd with a positive rate and an eager purchase (買進み) with a negative
    // one; a rate of 0 never warns.
    const Case cases[] = {
        {"売急ぎ", 5, true}, {"売急ぎ", -5, false}, {"買進み", -5, true}, {"買進み", 5, false}, {"売急ぎ", 0, false}};
    for (const Case &c : cases) {
        card.setText(T1, 23, U(c.kind));
        type(N1, 27, c.rate);
        EXPECT_EQ(shown("MsgPanel_T01_1", 1), c.warned) << c.kind << c.rate;
    }
    // The same check follows a new kind.
    type(N1, 27, 5.0);
    type(T1, 23, U("買進み"));
    EXPECT_FALSE(shown("MsgPanel_T01_1", 1));
}

TEST_F(EntryRulesTest, LandTypeAndLotTypeRules) {
    card.setNumber("ImN_T01_4", 5, 90);
    // 貸家建付地 ticks the check box and resets the number in ImN_T01_4 5 in one go.
    type(T1, 12, U("貸家建付地"));
    EXPECT_EQ(card.number("SSCheck_T01_4", 0), 1);
    EXPECT_EQ(card.number("ImN_T01_4", 5), 0);

    card.setNumber(N1, 12, 1000);
    card.setNumber(N1, 13, 900);
    // Unticked by hand, so that the next expectation shows 建付地 does not tick it again.
    card.setNumber("SSCheck_T01_4", 0, 0);
    type(T1, 12, U("建付地"));
    EXPECT_EQ(card.number("SSCheck_T01_4", 0), 0);
    // The panel is up while the prices in N1 12 and 13 differ, here 1000 against 900, and goes
    // once 13 is typed as 1000.
    EXPECT_TRUE(shown("MsgPanel_T01_1", 0));
    type(N1, 13, 1000.0);
    EXPECT_FALSE(shown("MsgPanel_T01_1", 0));

    type(T1, 11, U("宅地見込地"));
    // The land type is repeated in a heading, and it also decides which detail panel is visible.
    EXPECT_EQ(card.text("lblShubetu", 1), U("土地の種別：宅地見込地"));
    EXPECT_TRUE(card.visible({U("SSPanel_4_1"), 0}));
    EXPECT_FALSE(card.visible({U("SSPanel_5_1"), 0}));
}

TEST_F(EntryRulesTest, LeaseStartBeforeShowaLocksItsYear) {
    card.setNumber(N1, 36, 40);
    type(T1, 40, U("昭和以前"));
    EXPECT_TRUE(card.readOnly({N1, 36}));
    EXPECT_TRUE(card.enabled({N1, 36})); // read, not disabled: Enter still stops there
    EXPECT_EQ(card.colour({N1, 36}), QColor(192, 192, 192));
    EXPECT_EQ(card.number(N1, 36), 0);
    // Put in directly while the input is still locked: unlocking restores the colour and access
    // but must leave the number alone.
    card.setNumber(N1, 36, 12);
    type(T1, 40, U("平成"));
    EXPECT_FALSE(card.readOnly({N1, 36}));
    EXPECT_EQ(card.colour({N1, 36}), QColor(255, 255, 255));
    EXPECT_EQ(card.number(N1, 36), 12);
}

TEST_F(EntryRulesTest, ContractDateWarnings) {
    // An era without year, month and day is an incomplete date, so both warnings come up at once.
    type(T1, 41, U("令和"));
    EXPECT_TRUE(shown("MsgPanel_T01_1", 7));
    EXPECT_TRUE(shown("MsgWareki", 3));
    EXPECT_EQ(caption("MsgWareki", 3), U("注：契約／登記和暦が正しくありません！"));
    type(N1, 38, 2.0);
    type(N1, 37, 2.0);
    EXPECT_TRUE(shown("MsgWareki", 3)); // day 0
    type(N1, 39, 10.0);
    EXPECT_FALSE(shown("MsgPanel_T01_1", 7));
    EXPECT_FALSE(shown("MsgWareki", 3));
    // A correct contract date with a wrong registration date still warns.
    type(T1, 20, U("令和"));
    EXPECT_TRUE(shown("MsgWareki", 3));
    type(T1, 20, QString());
    // With era and numbers all empty there is no date, which counts as valid again.
    for (int i : {37, 38, 39})
        type(N1, i, 0.0);
    type(T1, 41, QString());
    EXPECT_FALSE(shown("MsgPanel_T01_1", 7));
    EXPECT_FALSE(shown("MsgWareki", 3));

    // Building date: year 1 of Heisei without a month, and nothing at all, are both valid.
    type(T1, 16, U("平成"));
    type(N1, 18, 1.0);
    EXPECT_FALSE(shown("MsgWareki", 2));
    // Heisei ended in its year 31, so year 40 does not exist.
    type(N1, 18, 40.0);
    EXPECT_TRUE(shown("MsgWareki", 2));
    EXPECT_EQ(caption("MsgWareki", 2), U("注：建築時期和暦が正しくありません！"));
}

TEST_F(EntryRulesTest, PriceYearAgainstTheWorkFilesPricePoint) {
    // The era code is the offset to the western year: 2018 + 8 = 2026 lies within three years of
    // 2027, while 2018 + 4 = 2022 is five years away. An empty key in T1 0 suppresses the check,
    // even for 2022.
    titleInfo().gdPriceYearAD = 2027;
    struct Case {
        const char *key;
        double eraCode;
        double year;
        const char *warning; // nullptr: hidden
    };
    const Case cases[] = {
        {"", 2018, 4, nullptr},
        {"Ａ", 2018, 8, nullptr},
        {"Ａ", 2018, 4, "注：価格年が表題入力の価格時点３年以内と違います。"},
        {"Ａ", 0, 0, "注：※価格年が入力されていません！"},
    };
    for (const Case &c : cases) {
        card.setText(T1, 0, U(c.key));
        card.setCode(1, 1, c.eraCode);
        // Era text and code are set as a pair before the year is typed, because the typing fires
        // the check and it must find them matching.
        card.setText(T1, 1, c.eraCode != 0 ? U("令和") : QString());
        type(N1, 1, c.year);
        // Panels 0, 6 and 8 carry the message; 7 and 9 are switched along with them, and just
        // their visibility is checked.
        for (int panel : {0, 6, 8}) {
            EXPECT_EQ(shown("MsgWareki", panel), c.warning != nullptr) << c.key << c.year;
            if (c.warning)
                EXPECT_EQ(caption("MsgWareki", panel), U(c.warning));
        }
        EXPECT_EQ(shown("MsgWareki", 7), c.warning != nullptr);
        EXPECT_EQ(shown("MsgWareki", 9), c.warning != nullptr);
    }
}

TEST_F(EntryRulesTest, FullWidthChecksOfKeyAndLocation) {
    // Half-width letters in the key are rewritten as full-width ones in place, so they raise no
    // warning.
    type(T1, 0, U("ab"));
    EXPECT_EQ(card.text(T1, 0), U("ａｂ"));
    EXPECT_FALSE(shown("MsgPanelKanriNo", 0));
    // Eleven characters are one too many; the ten typed next are accepted.
    type(T1, 0, U("ａｂｃｄｅｆｇｈｉｊｋ"));
    EXPECT_TRUE(shown("MsgPanelKanriNo", 0));
    EXPECT_EQ(caption("MsgPanelKanriNo", 0), U("文字数がオーバーしています。"));
    type(T1, 0, U("ａｂｃｄｅｆｇｈｉｊ"));
    EXPECT_FALSE(shown("MsgPanelKanriNo", 0));

    // Unlike the key, the location keeps its half-width 1 and gets a warning. It is also copied
    // unchanged to ImText1 6.
    type(T1, 6, U("東京都1番地"));
    EXPECT_EQ(caption("MsgPanel", 0), U("所在地の半角が混在しています。"));
    EXPECT_EQ(card.text("ImText1", 6), U("東京都1番地"));
    // The kana in T1 45 belongs to place inputs 6 and 36 together, so it is emptied once neither
    // holds anything.
    card.setText(T1, 45, U("トウキョウ"));
    type(T1, 6, QString());
    EXPECT_FALSE(shown("MsgPanel", 0));
    EXPECT_EQ(card.text(T1, 45), QString()); // both place inputs empty
}

TEST_F(EntryRulesTest, ReadingsOfTheLocationAppendToItsKana) {
    // Readings arrive in half-width kana and are stored full-width, a letter and its voicing mark
    // becoming one character. They are joined in order of arrival, so swapping these calls would
    // swap the parts of the result.
    T01ReadingArrived(card, 6, U("ﾄｳｷｮｳﾄ"));
    T01ReadingArrived(card, 36, U("ｲﾁ"));
    T01ReadingArrived(card, 7, U("ｼﾞｭｳｷｮ")); // other inputs have no kana
    EXPECT_EQ(card.text(T1, 45), U("トウキョウトイチ"));
    EXPECT_EQ(card.text("ImText1", 0), U("トウキョウトイチ"));
}

TEST_F(EntryRulesTest, AllocationRemarksCheck) {
    struct Case {
        const char *circumstance;
        const char *method;
        const char *remarks;
        const char *message; // nullptr: hidden
    };
    // The check applies while T1 22 is 有. 適用 then needs some remark, while アンケート通り must not have
    // one that speaks of the building price.
    const Case cases[] = {
        {"有", "適用", "", "配分法が[適用]の場合でその他特記事項が空欄です。"},
        {"有", "アンケート通り", "建物価格は別途",
         "配分法が[アンケート通り]でその他特記事項に配分法／建物価格が含まれています。"},
        {"有", "アンケート通り", "特になし", nullptr},
        {"有", "その他", "", nullptr},
        {"無", "適用", "", nullptr},
    };
    for (const Case &c : cases) {
        card.setText(T1, 22, U(c.circumstance));
        card.setText(T1, 37, U(c.method));
        // Circumstance and method are in place first; the remark is typed last, so the check runs
        // once on the finished combination.
        type(T1, 15, U(c.remarks));
        EXPECT_EQ(shown("MsgPanel", 5), c.message != nullptr) << c.method << c.remarks;
        if (c.message)
            EXPECT_EQ(caption("MsgPanel", 5), U(c.message));
    }
    // The full-width closing quote has a warning panel of its own, independent of the allocation
    // check.
    type(T1, 15, U("引用”あり"));
    EXPECT_TRUE(shown("MsgPanel_T01_2", 5));
}

TEST_F(EntryRulesTest, OtherContentChecks) {
    // Kind and explanation must agree both ways: その他 without an explanation warns, and so does an
    // explanation left behind when the kind is no longer その他.
    type(T1, 12, U("その他"));
    EXPECT_TRUE(shown("MsgPanel", 1));
    EXPECT_EQ(caption("MsgPanel", 1), U("※その他で[その他の内容]が入っていません。"));
    type(T1, 13, U("特殊"));
    EXPECT_FALSE(shown("MsgPanel", 1));
    type(T1, 12, U("更地"));
    EXPECT_EQ(caption("MsgPanel", 1), U("※その他以外で[その他の内容]が入っています。"));
}

TEST_F(EntryRulesTest, DoubleClicks) {
    // Years of dates: the current era year when empty, kept otherwise; the era input stays.
    T01DoubleClicked(card, {N1, 1});
    // The western year less 2018 is the Reiwa year, for example 2019 - 2018 = 1.
    EXPECT_EQ(card.number(N1, 1), QDate::currentDate().year() - 2018);
    card.setNumber(N1, 5, 3);
    T01DoubleClicked(card, {N1, 5});
    EXPECT_EQ(card.number(N1, 5), 3);
    EXPECT_EQ(card.text(T1, 1), QString());

    card.setNumber(N1, 12, 1234);
    // Double-clicking N1 13 fetches the price from N1 12, whatever the copy setting says.
    T01DoubleClicked(card, {N1, 13});
    EXPECT_EQ(card.number(N1, 13), 1234);

    // A coded input empties with its code and asks for its list again.
    card.setText(T2, 20, U("有"));
    card.setCode(20, 2, 1);
    // Refill tells the caller to open the list again; the caller name stored in pickList()
    // identifies the page it is for.
    EXPECT_EQ(T01DoubleClicked(card, {T2, 20}).action, T01DoubleClick::Refill);
    EXPECT_EQ(card.text(T2, 20), QString());
    EXPECT_EQ(card.code(20, 2), 0);
    EXPECT_EQ(pickList().gszPickListCaller, U("SI_T01"));

    // A phrase input registers its text once and keeps it.
    card.setText(T2, 9, U("新駅"));
    // Both clicks return Register, yet the table ends up with one row, so a phrase already present
    // is not added twice.
    for (int n = 0; n < 2; ++n) {
        const auto r = T01DoubleClicked(card, {T2, 9});
        ASSERT_EQ(r.action, T01DoubleClick::Register);
        EXPECT_EQ(r.request->kind, 6);
    }
    EXPECT_EQ(test::ColumnValues(path("MASTER/MST_219.MDB"), U("SELECT 内容 FROM マスタ")), QVariantList({U("新駅")}));
    EXPECT_EQ(card.text(T2, 9), U("新駅"));

    T01DoubleClicked(card, {T3, 0});
    EXPECT_EQ(pickList().gszPickListCaller, U("SI_T01_3"));
    EXPECT_EQ(T01DoubleClicked(card, {T3, 28}).action, T01DoubleClick::Reenter);
}

TEST_F(EntryRulesTest, ListsOfInputs) {
    defaultInfo().gaSetteiAppraiserName[0] = U("山田");
    // The default appraiser's prefecture 13 differs from the card's 27 on purpose: the file name
    // ending in _27 shows that the card decides.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    card.setNumber(N1, 2, 27);
    auto r = T01ListFor(card, {T1, 3});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->master, path("MASTER/MST_004_27.MDB"));
    EXPECT_EQ(r->selectName, U("山田"));
    // The default name is preselected just while the input is empty; an entered name leaves the
    // preselection empty.
    card.setText(T1, 3, U("佐藤"));
    EXPECT_TRUE(T01ListFor(card, {T1, 3})->selectName.isEmpty());

    r = T01ListFor(card, {N1, 32});
    EXPECT_EQ(r->selectRow, 12);
    EXPECT_EQ(T01ListFor(card, {N1, 2})->selectRow, -1); // not 0

    // This is the master that the double-click test registers its phrase in, so a registered
    // phrase turns up in the list of the same input.
    r = T01ListFor(card, {T2, 9});
    EXPECT_EQ(r->master, path("MASTER/MST_219.MDB"));
    EXPECT_TRUE(r->phrase);
    r = T01ListFor(card, {T3, 15});
    EXPECT_EQ(r->master, path("CODE/CODE_107.MDB"));
    EXPECT_EQ(r->kind, 5);
    EXPECT_FALSE(r->phrase);
    // Inputs without a list return an empty result, which callers have to test before using it.
    EXPECT_FALSE(T01ListFor(card, {T1, 8}));
    EXPECT_FALSE(T01ListFor(card, {N2, 0}));
    EXPECT_TRUE(T01ListFor(card, {T1, 11})->sized);
}

TEST_F(EntryRulesTest, EnterOrder) {
    struct Case {
        CardAddress from;
        CardAddress to;
    };
    // The last input of a page leads to the menu button carrying that page's number. An empty
    // array name with index -1 means that Enter has no target there.
    const Case cases[] = {
        {{T1, 8}, {T1, 9}},
        {{T1, 15}, {N3, 22}},
        {{T1, 31}, {U("MenuButton"), 1}},
        {{N1, 38}, {N1, 37}},
        {{N2, 9}, {U("MenuButton"), 2}},
        {{T2, 22}, {T2, 34}},
        {{T3, 25}, {U("MenuButton"), 3}},
        {{N3, 29}, {T1, 11}},
        {{T3, 42}, {T1, 15}},
        {{T1, 34}, {QString(), -1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(T01EnterTarget(card, c.from), c.to) << c.from.array.toStdString() << c.from.index;
    // The way on from T1 55 depends on the land type: 建付地 goes to 16, the others here to 41. The
    // loop variable hides the fixture's type(), so the value goes in through setText.
    for (const char *type : {"更地", "底地", "更地 ", "建付地"}) {
        card.setText(T1, 12, U(type));
        const int expected = QString(U(type)).trimmed() == U("建付地") ? 16 : 41;
        EXPECT_EQ(T01EnterTarget(card, {T1, 55}), CardAddress(T1, expected)) << type;
    }
}

// --- page 2 ---

TEST_F(EntryRulesTest, RoadDistanceRoundness) {
    // Below 50 anything passes, even 49.5. From 50 the distance must be a multiple of 10, so 55
    // and 99 fail, and from 1000 a multiple of 100, so 1250 fails although 130 passes.
    const std::pair<double, bool> cases[] = {{0, true},    {45, true},   {70, true},    {75, false}, {130, true},
                                             {125, false}, {1200, true}, {1250, false}, {99, false}, {100, true},
                                             {49.5, true}, {55, false},  {60, true},    {120, true}, {1300, true}};
    for (const auto &[value, ok] : cases)
        EXPECT_EQ(IsRoundTwoDigits(value), ok) << value;

    type(N2, 3, 75.0); // straight-line distances are not checked
    EXPECT_FALSE(shown("MsgPanel_T01_2", 1));
    type(N2, 2, 75.0);
    type(N2, 4, 125.0);
    EXPECT_TRUE(shown("MsgPanel_T01_2", 1));
    // Each failing input adds its own heading, and the shared instruction follows once: 2 headings
    // and 8 lines make 10.
    const QStringList lines = caption("MsgPanel_T01_2", 1).split(U("\r\n"));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], U("<最寄り駅>"));
    EXPECT_EQ(lines[1], U("<最寄りバス停>"));
    EXPECT_EQ(lines[2], U("対象地の鉄道その他の"));
    EXPECT_EQ(lines[9], U("を入力してください！"));
    type(N2, 2, 80.0);
    type(N2, 4, 130.0);
    EXPECT_FALSE(shown("MsgPanel_T01_2", 1));
}

TEST_F(EntryRulesTest, FrontRoadWidthRefreshesTheFloorAreaCandidate) {
    // The zone is on page 3 and the road width on page 2. For １住居 the candidate is width × 0.4 ×
    // 100, so 4 m gives 160 and 6 m gives 240. The caption goes on with the formula, hence
    // startsWith.
    card.setText(T3, 14, U("１住居"));
    type(N2, 0, 4.0);
    EXPECT_TRUE(caption("Label_KYouseki_T01_3", 0).startsWith(U("(候補= 160％)")))
        << caption("Label_KYouseki_T01_3", 0).toStdString();
    type(N2, 0, 6.0);
    EXPECT_TRUE(caption("Label_KYouseki_T01_3", 0).startsWith(U("(候補= 240％)")));
}

// --- page 3 ---

TEST_F(EntryRulesTest, InnerLotEmptiesTheSideRoads) {
    // Inputs 5 to 10 get both a text and a nonzero code, so a rule that cleared just one of the
    // two would be caught.
    for (int k = 5; k <= 10; ++k) {
        card.setText(T3, k, U("北"));
        card.setCode(k, 3, k);
    }
    // T3 31 is the counter-check: it must survive, so the emptying may not spread beyond the side
    // roads.
    card.setText(T3, 31, U("市道"));
    for (int k : {8, 9, 10})
        card.setNumber(N3, k, 4);
    type(T3, 4, U("中間画地"));
    for (int k = 5; k <= 10; ++k) {
        EXPECT_EQ(card.text(T3, k), QString()) << k;
        EXPECT_EQ(card.code(k, 3), 0) << k;
    }
    for (int k : {8, 9, 10})
        EXPECT_EQ(card.number(N3, k), 0);
    EXPECT_EQ(card.text(T3, 31), U("市道"));

    // The same pattern for T3 11: 有 keeps the number next to it, 無 resets it to 0.
    card.setNumber(N3, 11, 12.5);
    type(T3, 11, U("有"));
    EXPECT_EQ(card.number(N3, 11), 12.5);
    type(T3, 11, U("無"));
    EXPECT_EQ(card.number(N3, 11), 0);
}

TEST_F(EntryRulesTest, CoverageCandidate) {
    struct Case {
        const char *fire;
        const char *frontage;
        double designated;
        double base;
        const char *text; // nullptr: hidden
    };
    // A fire zone and a favourable frontage add 10 points each to the designated rate: 60 + 10 +
    // 10 = 80, or 62.5 + 10 = 72.5 for fire alone. A blank frontage counts as favourable. Nothing
    // is shown when the base rate already equals the candidate, when no bonus applies, or when the
    // designated rate is 0.
    const Case cases[] = {
        {"準防", "角地", 60, 60,
         "防火／準防火地域で接面状況が中間画地または無道路地以外の場合、基準建蔽率　候補値80％"},
        {"準防", "角地", 60, 80, nullptr},
        {"", "中間画地", 60, 60, nullptr},
        {"", "", 60, 60, "接面状況が中間画地または無道路地以外の場合、基準建蔽率　候補値70％"},
        {"", "", 60, 70, nullptr},
        {"防火", "無道路地", 62.5, 0, "防火地域が防火／準防火の場合、基準建蔽率　候補値72.5％"},
        {"防火", "角地", 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        card.setText(T3, 24, U(c.fire));
        card.setText(T3, 4, U(c.frontage));
        card.setNumber(N3, 18, c.designated);
        type(N3, 19, c.base);
        EXPECT_EQ(shown("MsgPanel_T01_3", 0), c.text != nullptr) << c.fire << c.frontage << c.base;
        if (c.text)
            EXPECT_EQ(caption("MsgPanel_T01_3", 0), U(c.text));
    }
}

TEST_F(EntryRulesTest, FloorAreaCandidateTakesTheWidestRoad) {
    type(T3, 14, U("商業"));
    // A width of 3.5 m is reckoned as 4.0 m, so 商業 gives 4.0 × 0.6 × 100 = 240.
    type(N3, 8, 3.5);
    EXPECT_EQ(caption("Label_KYouseki_T01_3", 0), U("(候補= 240％)商業4.0m×0.6×100"));
    card.setText(T3, 14, U("１住居"));
    // The second road is wider and takes over: 6.0 × 0.4 × 100 = 240. The designated 200 typed
    // next is lower, so it becomes the candidate and the caption keeps the 240 as explanation.
    type(N3, 9, 6.0);
    type(N3, 20, 200.0);
    EXPECT_EQ(caption("Label_KYouseki_T01_3", 0), U("(候補= 200％)指定容積率優先＜１住居6.0m×0.4×100＝240"));
    EXPECT_EQ(ZpfMaxDouroFukuin(card), 6);
    // With no zone there is no factor to reckon with, and the caption ends up empty.
    card.clear();
    type(T3, 14, QString());
    EXPECT_EQ(caption("Label_KYouseki_T01_3", 0), QString());
}

TEST_F(EntryRulesTest, RemarksMirrorsAndQuoteWarning) {
    // The remark is copied to the labels of pages 4 and 5 as soon as it is typed.
    type(T3, 26, U("角地"));
    EXPECT_EQ(card.text("lblSonota_T01_4", 0), U("角地"));
    EXPECT_EQ(card.text("lblSonota_T01_5", 0), U("角地"));
    type(T3, 25, U("”"));
    EXPECT_TRUE(shown("MsgPanel_T01_2", 6));
    // The plain half-width quote is accepted, so replacing the full-width one clears the warning.
    type(T3, 25, U("\""));
    EXPECT_FALSE(shown("MsgPanel_T01_2", 6));
}

TEST_F(EntryRulesTest, RefreshAfterLoadShowsTheStateWithoutEmptyingAnything) {
    // Filled in directly, as a load would leave it. Typed instead, ab would be widened, 無 would
    // empty T1 23 and 中間画地 would empty T3 5; the refresh may show warnings for this state but must
    // not change its values.
    card.setText(T1, 0, U("ab"));
    card.setText(T1, 22, U("無"));
    card.setText(T1, 23, U("売急ぎ"));
    card.setNumber(N1, 27, 5);
    card.setText(T3, 4, U("中間画地"));
    card.setText(T3, 5, U("北"));
    card.setNumber(N2, 2, 75);
    T01RefreshDisplays(card);
    EXPECT_EQ(card.text(T1, 0), U("ab"));
    EXPECT_EQ(card.text(T1, 23), U("売急ぎ"));
    EXPECT_EQ(card.text(T3, 5), U("北"));
    EXPECT_EQ(caption("MsgPanel_T01_1", 2), U("←事情の内容あり"));
    EXPECT_TRUE(shown("MsgPanel_T01_1", 1));
    EXPECT_TRUE(shown("MsgPanel_T01_2", 1));
}

} // namespace entry_rules_test
} // namespace doza
