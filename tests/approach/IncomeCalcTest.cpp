#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "approach/IncomeApproach.h"
#include "common/SettingsRecord.h"

using namespace doza;

namespace income_calc_test {

const QString N1 = QStringLiteral("ImNumber1");
const QString N2 = QStringLiteral("ImNumber2");

class IncomeCalcTest : public ::testing::Test {
protected:
    void SetUp() override { gtSettings() = SettingsRecord(); }
    void TearDown() override { gtSettings() = SettingsRecord(); }

    ApproachScreen s{QStringLiteral("SI_06")};
    double n(int i) const { return s.number(i); }
    void method(int option) {
        for (int i = 0; i < 4; ++i)
            s.setChecked(QStringLiteral("Option1"), i, i == option);
    }
};

TEST_F(IncomeCalcTest, DirectChainAgainstWorkedCases) {
    struct Case {
        double gross, expenses, building, alpha, area, r, g;
        double net, lotNet, netTotal, unit, capRate, total, value;
    };
    const Case cases[] = {
        // The worked example of the method.
        {1000000, 300000, 200000, 1, 100, 5.0, 1.0, 700000, 500000, 500000, 5000, 4.0, 12500000, 125000},
        // α rounds the total to the yen, 5.25 − 0.8 rounds half up to 4.5, the price to three digits.
        {2345678, 812345, 456789, 0.9567, 165.37, 5.25, 0.8, 1533333, 1076544, 1029930, 6228, 4.5, 22887333, 138000},
        // No area: no unit income, no price, the total keeps what it held.
        {1000000, 300000, 200000, 1, 0, 5.0, 1.0, 700000, 500000, 500000, 0, 4.0, 777, 0},
        // r = g: no capitalization rate, no price.
        {1000000, 300000, 200000, 1, 100, 3.0, 3.0, 700000, 500000, 500000, 5000, 0, 777, 0},
    };
    for (const Case &c : cases) {
        s.controls.clear();
        method(0);
        s.setNumber(3, c.gross);
        s.setNumber(4, c.expenses);
        s.setNumber(6, c.building);
        s.setNumber(8, c.alpha);
        s.controls.setNumber(N2, 2, c.area);
        s.setNumber(21, c.r);
        s.setNumber(22, c.g);
        s.setNumber(24, 999); // an earlier price
        s.setNumber(25, 777); // an earlier total
        Keisan_SI_06(s);
        const QString at = QString::number(c.gross) + "/" + QString::number(c.area);
        EXPECT_EQ(n(5), c.net) << at.toStdString();
        EXPECT_EQ(n(7), c.lotNet) << at.toStdString();
        EXPECT_EQ(n(9), c.netTotal) << at.toStdString();
        EXPECT_EQ(n(10), c.unit) << at.toStdString();
        EXPECT_DOUBLE_EQ(n(23), c.capRate) << at.toStdString();
        EXPECT_EQ(n(25), c.total) << at.toStdString();
        EXPECT_EQ(n(24), c.value) << at.toStdString();
    }
}

TEST_F(IncomeCalcTest, IndirectChainAppliesFactorsAndTheAreaMark) {
    struct Case {
        double net, alpha, circumstance, time, standardize, areaDiff;
        bool mark;
        double unit, areaAfter;
        bool markAfter;
        double lotNet, value;
    };
    const Case cases[] = {
        {4321, 0.97, 98, 103.5, 96.3, 105, false, 4191, 105, false, 4377, 97300},
        // Factors of 0 count as no correction; an area difference of 0 without the mark becomes 100.
        {5000, 1, 0, 0, 0, 0, false, 5000, 100, false, 5000, 111000},
        // With the mark the area difference stays 0 and is left out.
        {5000, 1, 100, 100, 100, 0, true, 5000, 0, true, 5000, 111000},
        // An area difference typed in clears the mark.
        {5000, 1, 100, 100, 100, 80, true, 5000, 80, false, 6250, 139000},
    };
    for (const Case &c : cases) {
        s.controls.clear();
        method(1);
        s.setNumber(13, c.net);
        s.setNumber(14, c.alpha);
        s.setNumber(16, c.circumstance);
        s.setNumber(17, c.time);
        s.setNumber(18, c.standardize);
        s.setNumber(19, c.areaDiff);
        s.setChecked("Check1", 0, c.mark);
        s.setNumber(21, c.net == 4321 ? 5.25 : 5.0);
        s.setNumber(22, c.net == 4321 ? 0.8 : 0.5);
        s.setNumber(25, 777);
        Keisan_SI_06(s);
        EXPECT_EQ(n(15), c.unit) << c.net;
        EXPECT_EQ(n(19), c.areaAfter) << c.net;
        EXPECT_EQ(s.checked("Check1", 0), c.markAfter) << c.net;
        EXPECT_EQ(n(20), c.lotNet) << c.net;
        EXPECT_EQ(n(24), c.value) << c.net;
        EXPECT_EQ(n(25), 0) << c.net; // the direct total has no place under the indirect method
    }
}

TEST_F(IncomeCalcTest, MethodsStylesAndTheMethodNote) {
    auto run = [&](int option, int style, const QString &reason = QString()) {
        s.controls.clear();
        method(option);
        gtSettings().SummaryStyleNo = qint16(style);
        s.setText(4, reason);
        s.setNumber(9, 500000); // a direct net total the chain will recompute from its inputs
        s.setNumber(3, 1000000);
        s.setNumber(4, 500000);
        s.setNumber(8, 1);
        s.controls.setNumber(N2, 2, 100);
        s.setNumber(21, 5);
        s.setNumber(22, 1);
        s.setNumber(24, 999);
        s.setNumber(25, 777);
        // The farmland chain.
        s.setNumber(26, 312.4);
        s.setNumber(27, 45.3);
        s.setNumber(29, 120.2);
        s.setNumber(30, 30.6);
        s.setNumber(33, 4.5);
        s.setNumber(34, 1.2);
        Keisan_SI_06(s);
    };
    struct Case {
        int option, style;
        double value, total;
    };
    const Case cases[] = {
        {-1, 6, 999, 777},                      // no method: the earlier price stays
        {3, 6, 999, 777},                       // 斜線印刷 likewise
        {0, 6, 125000, 12500000}, {2, 6, 0, 0}, // 算定不可能
        {0, 7, 6273, 12500000},                 // farmland style: the farmland value whatever the method
        {-1, 7, 6273, 777},       {2, 7, 0, 0}, // ... but 算定不可能 still gives none
    };
    for (const Case &c : cases) {
        run(c.option, c.style, "理由あり");
        EXPECT_EQ(n(24), c.value) << c.option << "/" << c.style;
        EXPECT_EQ(n(25), c.total) << c.option << "/" << c.style;
        EXPECT_EQ(s.summary.GetText(3, 3), c.value == 0 ? QString() : QString::number(c.value));
    }
    EXPECT_EQ(n(28), 358);
    EXPECT_EQ(n(31), 207);
    EXPECT_NEAR(n(32), 3.3, 1e-9); // not rounded
    EXPECT_EQ(n(35), 6273);

    const QString panel = QStringLiteral("MsgPanel");
    run(2, 6, "  ");
    EXPECT_TRUE(s.controls.visible({panel, 0}));
    run(2, 6, "理由");
    EXPECT_FALSE(s.controls.visible({panel, 0}));
    run(0, 6);
    EXPECT_FALSE(s.controls.visible({panel, 0}));

    // No farmland rate: no farmland value.
    s.setNumber(33, 2);
    s.setNumber(34, 2);
    Keisan_SI_06(s);
    EXPECT_EQ(n(35), 0);
}

TEST_F(IncomeCalcTest, TargetDifferenceLeavesOutTheAreaDifference) {
    auto fill = [&](double target, double areaDiff) {
        s.controls.clear();
        s.setNumber(13, 4321);
        s.setNumber(14, 0.97);
        s.setNumber(16, 98);
        s.setNumber(17, 103.5);
        s.setNumber(18, 96.3);
        s.setNumber(19, areaDiff);
        s.setNumber(21, 5.25);
        s.setNumber(22, 0.8);
        s.controls.setNumber(N2, 0, 55.5);
        s.controls.setNumber(N2, 1, target);
        MokuhyoKakusa_SI_06(s);
        return s.controls.number(N2, 0);
    };
    // 4191 corrected to 4596, capitalized at 4.5 % to 102,000: 106.25 % of 96,000 rounds to 106.3.
    EXPECT_DOUBLE_EQ(fill(96000, 100), 106.3);
    EXPECT_DOUBLE_EQ(fill(96000, 70), 106.3);
    EXPECT_DOUBLE_EQ(fill(0, 100), 55.5); // no target: unchanged
    s.controls.clear();
    s.controls.setNumber(N2, 0, 55.5);
    s.controls.setNumber(N2, 1, 96000);
    s.controls.setText(N1, 13, QStringLiteral("abc")); // unreadable input counts as 0
    MokuhyoKakusa_SI_06(s);
    EXPECT_DOUBLE_EQ(s.controls.number(N2, 0), 55.5);
    // r = g: nothing to compare.
    s.setNumber(13, 4321);
    s.setNumber(14, 1);
    s.setNumber(21, 3);
    s.setNumber(22, 3);
    MokuhyoKakusa_SI_06(s);
    EXPECT_DOUBLE_EQ(s.controls.number(N2, 0), 55.5);
}

} // namespace income_calc_test
