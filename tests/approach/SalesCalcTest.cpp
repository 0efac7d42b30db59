#include <gtest/gtest.h>

#include <QColor>

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "approach/SalesSlots.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"

using namespace doza;

namespace sales_calc_test {

// One slot as typed: price and the five corrections with the two marks.
struct SlotInput {
    double price, circumstance, time, building, standard, areaDiff;
    bool buildingMark = false, areaMark = false;
};

class SalesCalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetApproachContext();
        gtSettings() = SettingsRecord();
    }
    void TearDown() override { gtSettings() = SettingsRecord(); }

    ApproachScreen screen{QStringLiteral("SI_05")};

    void type(int n, const SlotInput &in) {
        const SalesSlotIndex &ix = kSlot[n - 1];
        screen.setNumber(ix.price, in.price);
        screen.setNumber(ix.circumstance, in.circumstance);
        screen.setNumber(ix.time, in.time);
        screen.setNumber(ix.building, in.building);
        screen.setNumber(ix.standard, in.standard);
        screen.setNumber(ix.areaDiff, in.areaDiff);
        screen.setChecked(QStringLiteral("Check1"), ix.buildingMark, in.buildingMark);
        screen.setChecked(QStringLiteral("Check1"), ix.areaMark, in.areaMark);
    }
    double estimated(int n) const { return screen.number(kSlot[n - 1].estimated); }
    double corrected(int n) const { return screen.number(kSlot[n - 1].corrected); }
    bool mark(int index) const { return screen.checked(QStringLiteral("Check1"), index); }
    void tick(int firstChk, int n) { screen.setChecked(QStringLiteral("Chk"), firstChk + n - 1, true); }
    QString caption(const char *array, int index) const {
        return screen.controls.text(QString::fromUtf8(array), index);
    }
    bool visible(const char *array, int index) const {
        return screen.controls.visible({QString::fromUtf8(array), index});
    }

    // Five cases: a the worked example, b with every correction left 0, c with circumstances 95 and the
    // building mark ticked, d with circumstances 105 (85,714 → 85,700), the second spare at 100 throughout.
    void typeFiveCases() {
        type(1, {100000, 100, 102, 0, 98, 105});
        type(2, {80000, 0, 0, 0, 0, 0});
        type(3, {120000, 95, 100, 0, 100, 100, true});
        type(4, {90000, 105, 100, 100, 100, 100});
        type(5, {70000, 100, 100, 100, 100, 100});
    }
};

TEST_F(SalesCalcTest, SlotPricesByCorrectionsAndMarks) {
    typeFiveCases();
    Keisan_SI_05(screen);
    // 100,000 × 1.02 × 100/98 = 104,081.6 → 104,082; × 100/105 = 99,125.7 → three digits 99,100.
    EXPECT_EQ(estimated(1), 104082);
    EXPECT_EQ(corrected(1), 99100);
    // A blank building reduction without its mark becomes 100 and stays unmarked; the area difference too.
    EXPECT_EQ(screen.number(kSlot[0].building), 100);
    EXPECT_FALSE(mark(kSlot[0].buildingMark));
    EXPECT_EQ(screen.number(kSlot[0].areaDiff), 105);
    // Zero circumstances, time and standardization give the factor 1.
    EXPECT_EQ(estimated(2), 80000);
    EXPECT_EQ(corrected(2), 80000);
    EXPECT_EQ(screen.number(kSlot[1].time), 0);
    // The marked building reduction stays 0, marked, and counts as 1: 120,000 × 100/95 = 126,315.8.
    EXPECT_EQ(screen.number(kSlot[2].building), 0);
    EXPECT_TRUE(mark(kSlot[2].buildingMark));
    EXPECT_EQ(estimated(3), 126316);
    EXPECT_EQ(corrected(3), 126000);
    EXPECT_FALSE(visible("MsgPanel", 1));
}

TEST_F(SalesCalcTest, AveragesGroupsWeightsAndTargets) {
    typeFiveCases();
    tick(0, 1); // 平均: a, b
    tick(0, 2);
    tick(5, 3); // 関連: c, spare 2
    tick(5, 5);
    tick(10, 4); // 参考: d
    screen.setNumber(74, 50);
    screen.setNumber(75, 30);
    screen.setNumber(76, 20);
    screen.setNumber(kComparisonPrice, 100000);
    screen.controls.setNumber(QStringLiteral("ImNumber2"), 0, 100000);
    Keisan_SI_05(screen);

    // a, b, c only: (99,100 + 80,000 + 126,000) / 3.
    EXPECT_EQ(screen.number(kAveragePrice), 101700);
    EXPECT_EQ(caption("Lbl", 0), QStringLiteral("89,550"));
    EXPECT_EQ(caption("Lbl", 3), QStringLiteral("98,000"));
    EXPECT_EQ(caption("Lbl", 4), QStringLiteral("85,700"));
    EXPECT_EQ(caption("Lbl", 5), QString()); // 比較: nothing ticked
    EXPECT_EQ(caption("ChkCaption", 0), QStringLiteral("1.11"));
    EXPECT_EQ(caption("ChkCaption", 1), QStringLiteral("0.89"));
    EXPECT_EQ(caption("ChkCaption", 7), QStringLiteral("1.29"));
    EXPECT_EQ(caption("ChkCaption", 9), QStringLiteral("0.71"));
    EXPECT_EQ(caption("ChkCaption", 13), QStringLiteral("1.00"));
    EXPECT_EQ(caption("ChkCaption", 2), QString()); // c is not in 平均

    // 50% × 89,550 + 30% × 98,000 + 20% × 85,700.
    EXPECT_EQ(screen.number(kWeightedAverage), 91315);
    EXPECT_EQ(caption("Lbl2", 0), QStringLiteral("44,775"));
    EXPECT_EQ(caption("Lbl2", 1), QStringLiteral("29,400"));
    EXPECT_EQ(caption("Lbl2", 2), QStringLiteral("17,140"));

    // Ratios to the comparison price and target differences on the estimated price.
    EXPECT_DOUBLE_EQ(screen.controls.number(QStringLiteral("ImNumber3"), 1), 0.99);
    EXPECT_DOUBLE_EQ(screen.controls.number(QStringLiteral("ImNumber2"), 1), 104.1);
    EXPECT_DOUBLE_EQ(screen.controls.number(QStringLiteral("ImNumber2"), 3), 126.3);
    EXPECT_DOUBLE_EQ(screen.controls.number(QStringLiteral("ImNumber2"), 4), 85.7); // 85,714

    // Circumstances 95 (c) and 105 (d): two cases with a circumstance correction.
    EXPECT_TRUE(visible("DouleClickPanel", 0));
    EXPECT_EQ(screen.controls.colour({QStringLiteral("ImNumber1"), kSlot[2].circumstance}), QColor(255, 192, 192));
    EXPECT_EQ(screen.controls.colour({QStringLiteral("ImNumber1"), kSlot[1].circumstance}), QColor(255, 255, 255));

    EXPECT_EQ(caption("Label3", 0), QStringLiteral("99,100"));
    EXPECT_EQ(caption("Label3", 3), QStringLiteral("101,700"));
    EXPECT_EQ(caption("Label3", 4), QStringLiteral("100,000"));
    EXPECT_EQ(caption("Lbl", 1), QStringLiteral("85,700"));
    EXPECT_EQ(caption("Lbl", 2), QStringLiteral("70,000"));
    EXPECT_EQ(screen.summary.GetText(2, 3), QStringLiteral("100000"));
}

TEST_F(SalesCalcTest, FourthCaseCountsOnlyWithFourCaseComparison) {
    typeFiveCases();
    gtSettings().SalesFourCases = 1;
    Keisan_SI_05(screen);
    EXPECT_EQ(screen.number(kAveragePrice), 97700); // (305,100 + 85,700) / 4; spare 2 never
}

TEST_F(SalesCalcTest, ZeroesDivideNothing) {
    // A slot without a price is emptied whatever its corrections say; no weights, no comparison price and
    // no target price give zeros and empty labels.
    type(2, {0, 90, 105, 95, 97, 110, true, true});
    type(1, {50000, 100, 100, 100, 100, 100});
    tick(0, 2);
    Keisan_SI_05(screen);
    const SalesSlotIndex &b = kSlot[1];
    for (int box : {b.price, b.circumstance, b.time, b.building, b.standard, b.estimated, b.areaDiff, b.corrected})
        EXPECT_EQ(screen.number(box), 0) << box;
    EXPECT_FALSE(mark(b.buildingMark));
    EXPECT_FALSE(mark(b.areaMark));
    EXPECT_FALSE(visible("ImNumber3", 2));
    EXPECT_FALSE(visible("ImNumber2", 2));
    EXPECT_TRUE(visible("ImNumber3", 1));
    EXPECT_EQ(screen.controls.number(QStringLiteral("ImNumber3"), 1), 0);
    EXPECT_EQ(screen.controls.number(QStringLiteral("ImNumber2"), 1), 0);
    EXPECT_EQ(screen.number(kWeightedAverage), 0);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(caption("Lbl2", i), QString());
    EXPECT_EQ(caption("Lbl", 0), QString()); // b's tick counts nothing
    EXPECT_EQ(caption("ChkCaption", 1), QString());
    EXPECT_EQ(screen.number(kAveragePrice), 50000);
    EXPECT_FALSE(visible("DouleClickPanel", 0));

    // Nothing at all: every result 0.
    ApproachScreen empty{QStringLiteral("SI_05")};
    Keisan_SI_05(empty);
    EXPECT_EQ(empty.number(kAveragePrice), 0);
    EXPECT_EQ(empty.summary.GetText(2, 3), QString());
}

TEST_F(SalesCalcTest, CircumstanceWarningNeedsTwoCorrectedCases) {
    struct Case {
        double first, second;
        bool warned;
    } cases[] = {{95, 105, true}, {95, 100, false}, {95, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        type(1, {50000, c.first, 100, 100, 100, 100});
        type(2, {60000, c.second, 100, 100, 100, 100});
        Keisan_SI_05(screen);
        EXPECT_EQ(visible("DouleClickPanel", 0), c.warned);
    }
}

TEST_F(SalesCalcTest, PriceBandRoundingWhenNotThreeDigits) {
    gtSettings().TopThreeDigits[3] = 0;
    type(1, {100000, 100, 102, 0, 98, 105});
    Keisan_SI_05(screen);
    EXPECT_TRUE(visible("MsgPanel", 1));
    EXPECT_EQ(corrected(1), RoundByMethodName(104082.0 * 100 / 105, 4));
}

// The 比較 group has its own tick boxes, average and weight, and counts in the weighted average without a
// weighted-price label of its own; the other groups' zero shares show no caption.
TEST_F(SalesCalcTest, FourthGroupWeighsWithItsOwnAverage) {
    typeFiveCases();
    tick(15, 2); // 比較: b and spare 2
    tick(15, 5);
    tick(0, 1); // 平均: a, weighted 0
    screen.setNumber(77, 40);
    screen.setNumber(75, 0);
    Keisan_SI_05(screen);
    EXPECT_EQ(caption("Lbl", 5), QStringLiteral("75,000"));
    EXPECT_EQ(caption("ChkCaption", 16), QStringLiteral("1.07"));
    EXPECT_EQ(screen.number(kWeightedAverage), 75000);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(caption("Lbl2", i), QString()) << i;
    EXPECT_EQ(caption("DouleClickPanel", 0), QStringLiteral("注意！事情補正の有る事例を、２事例以上採用しています。"));
}

} // namespace sales_calc_test
