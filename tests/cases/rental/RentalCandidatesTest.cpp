/*
 * Checks how the rental card proposes one rent from the other, using what the lump sums earn in a
 * month, and how a proposal is written into the card. The tests fill input fields, let S05Recalc
 * derive the rest and then read fields, labels and panel visibility. The correction sheet labels
 * and the period handed to the rate table are covered the same way, the latter through shared
 * global state.
 */
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/RentalCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/rental/RentalCandidates.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace rental_candidates_test {

const QString N1 = QStringLiteral("ImN_S05_1");
const QString N3 = QStringLiteral("ImN_S05_3");

class RentalCandidatesTest : public test::TestEnv {
protected:
    // Settings and card sessions are global, so they start fresh here. The two sheet percentages
    // at 100 leave a rent unchanged until a test alters one.
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetCardSessions();
        card.setNumber(N3, 4, 100);
        card.setNumber(N3, 5, 100);
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    // 運用利回り 2 %, no period, 保証金等 1,200,000: the lump sums earn 2,000 a month.
    void depositCase(double paid, double effective) {
        card.setNumber(N1, 10, 50);
        card.setNumber(N1, 15, 2);
        card.setNumber(N1, 21, 1200000);
        card.setNumber(N1, 17, paid);
        card.setNumber(N1, 19, effective);
        // Nothing derived exists before this call: 1,200,000 × 2 % / 12 = 2,000 is worked out
        // here, and both candidates with it.
        S05Recalc(card);
    }
    bool effectivePanel() const { return card.visible({QStringLiteral("PanelChin2_S05_1"), 0}); }
    CardBuffer card;
};

TEST_F(RentalCandidatesTest, CandidatesFromTheDepositYield) {
    depositCase(100000, 0);
    // This 2,000 is 100,000 / 50, the paid rent per ㎡; it only happens to equal the monthly
    // earnings.
    EXPECT_EQ(card.number(N1, 18), 2000);
    EXPECT_EQ(card.number(N1, 27), 102000);
    // The paid candidate is the effective rent less the earnings, 0 - 2,000, and is not cut off at
    // zero.
    EXPECT_EQ(card.number(N1, 26), -2000);
    EXPECT_TRUE(effectivePanel());
    EXPECT_FALSE(card.visible({QStringLiteral("PanelChin1_S05_1"), 0}));

    // The rent typed as the candidate hides the panel; no yield gives no candidate at all.
    card.setNumber(N1, 19, 102000);
    S05Recalc(card);
    EXPECT_FALSE(effectivePanel());
    card.setNumber(N1, 15, 0);
    S05Recalc(card);
    EXPECT_EQ(card.number(N1, 27), 0);
    EXPECT_EQ(card.number(N1, 26), 0);
}

TEST_F(RentalCandidatesTest, ButtonsAskAndTheBatchCallDoesNot) {
    depositCase(100000, 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("候補値 102,000円を、\r\n\r\n月額実質賃料に代入しても良いですか？\r\n\r\n"));
        // A No returns false and leaves the target field as it was; the Yes below writes even the
        // negative candidate.
        EXPECT_FALSE(DainyuChinKoho(card, U("支払実質候補値代入"), true));
        EXPECT_EQ(card.number(N1, 19), 0);
        boxes.answer(vbYes, U("候補値 -2,000円に確定し、\r\n\r\n月額支払賃料に代入しても良いですか？"));
        EXPECT_TRUE(DainyuChinKoho(card, U("支払賃料候補値代入"), true));
        EXPECT_EQ(card.number(N1, 17), -2000);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Puts the paid rent back to 100,000, since the Yes above replaced it with -2,000.
    depositCase(100000, 0);
    MsgBoxResponder none; // any box fails the test
    SetChinKoho(card, U("支払実質候補値代入"));
    EXPECT_EQ(card.number(N1, 19), 102000);
    // 102,000 / 50 = 2,040, also carried to the correction sheet, so the write is followed by a
    // recalculation.
    EXPECT_EQ(card.number(N1, 20), 2040);
    EXPECT_EQ(card.number(N3, 0), 2040);
    EXPECT_FALSE(effectivePanel());

    // Another kind writes nothing but still recalculates.
    card.setNumber(N1, 17, 150000);
    SetChinKoho(card, U("その他"));
    EXPECT_EQ(card.number(N1, 17), 150000);
    EXPECT_EQ(card.number(N1, 18), 3000);
}

TEST_F(RentalCandidatesTest, CorrectionSheetLabels) {
    card.setNumber(N1, 10, 50);
    card.setNumber(N1, 19, 100000);
    card.setNumber(N1, 17, 90000);
    card.setNumber(N1, 25, -10);
    card.setNumber(N3, 4, 102);
    S05Recalc(card);
    EXPECT_EQ(card.number(N3, 2), 90);
    EXPECT_EQ(card.number(N3, 0), 2000);
    // 2,000 × 102 / 100 × 100 / 90 = 2,267. The second label leaves out the 90 for circumstances
    // and stays at 2,040.
    EXPECT_EQ(card.text("Label2_S05_3", 0), U("2,267"));
    EXPECT_EQ(card.text("Label2_S05_3", 1), U("2,040"));
}

TEST_F(RentalCandidatesTest, RateTablePeriodRunsFromTheLeaseToThePricePoint) {
    // The code holds the year before the era's first, so 2018 + 3 = 2021 for the lease and 2018 +
    // 7 = 2025 for the price point.
    card.setCode(17, 1, 2018);
    card.setNumber(N1, 11, 3);
    card.setNumber(N1, 12, 4);
    card.setNumber(N1, 13, 5);
    card.setCode(1, 1, 2018);
    card.setNumber(N1, 1, 7);
    card.setNumber(N3, 3, 0.25);
    S05SetTimePeriod(card);
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    EXPECT_EQ(p.gdJitenGetsuritu, 0.25);
    EXPECT_EQ(p.gdJitenFromYear, 2021);
    EXPECT_EQ(p.gdJitenFromMonth, 4);
    EXPECT_EQ(p.gdJitenFromDay, 5);
    EXPECT_EQ(p.gdJitenToYear, 2025);
    // No day was entered for the price point; the period ends on the first.
    EXPECT_EQ(p.gdJitenToDay, 1);
    EXPECT_EQ(gszCallerName(), U("SI_S05"));
}

} // namespace rental_candidates_test
} // namespace doza
