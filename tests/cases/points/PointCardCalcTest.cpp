#include <gtest/gtest.h>

#include "cases/points/PointCard.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"

namespace doza {
namespace {

class PointCardCalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSettings();
        ResetTitleInfo();
    }
    void TearDown() override {
        ResetSettings();
        ResetTitleInfo();
    }
    void rules(int column, const char *combine, const char *digits, const char *method) {
        gtSettings().KijunRules(column, 1) = QString::fromUtf8(combine);
        gtSettings().KijunRules(column, 2) = QString::fromUtf8(digits);
        gtSettings().KijunRules(column, 3) = QString::fromUtf8(method);
    }
};

TEST_F(PointCardCalcTest, TimeCorrectionCombinesTheFiveRatesByTheSettings) {
    struct Case {
        const char *combine, *digits, *method;
        double expected;
    };
    PointCard c;
    c.number[14] = 1.5;
    c.number[15] = 2.0;
    for (const Case t : {Case{"積", "小数１位", "四捨五入", 103.5}, Case{"和", "小数１位", "四捨五入", 103.5},
                         Case{"積", "整数", "四捨五入", 104}, Case{"積", "小数１位", "切り捨て", 103.5},
                         Case{"積", "整数", "切り捨て", 103}, Case{"積", "小数１位", "丸め", 0},
                         Case{"差", "小数１位", "四捨五入", 0}}) {
        SCOPED_TRACE(testing::Message() << t.combine << t.digits << t.method);
        rules(1, t.combine, t.digits, t.method);
        KJN_RecalcCard(c, false);
        EXPECT_DOUBLE_EQ(c.number[7], t.expected);
    }
}

TEST_F(PointCardCalcTest, StandardizationGroupsRowsByCategoryAndMultipliesLotRows) {
    PointCard c;
    c.number[6] = 1000;
    c.text[13] = QStringLiteral("画地");
    c.number[25] = -5;
    c.text[14] = QStringLiteral(" 画地 ");
    c.number[26] = 3;
    c.text[15] = QStringLiteral("街路");
    c.number[27] = 1.5;
    c.text[16] = QStringLiteral("街路");
    c.number[28] = 1.0;
    c.number[29] = 9; // no category: counts nowhere
    c.text[18] = QStringLiteral("交通接近");
    c.number[30] = -2;
    KJN_RecalcCard(c, false);
    EXPECT_DOUBLE_EQ(c.number[31], 2.5);
    EXPECT_DOUBLE_EQ(c.number[32], -2);
    EXPECT_DOUBLE_EQ(c.number[33], 0);
    EXPECT_DOUBLE_EQ(c.number[34], -2.1) << "0.95 × 1.03 × 100 = 97.85 → 97.9 − 100";
    EXPECT_DOUBLE_EQ(c.number[8], 98.3) << "102.5 × 0.98 × 0.979 = 98.34…";

    c.number[6] = 0;
    KJN_RecalcCard(c, false);
    EXPECT_DOUBLE_EQ(c.number[8], 0) << "a point without a price";
    EXPECT_DOUBLE_EQ(c.number[34], -2.1);
    rules(2, "和", "小数１位", "四捨五入");
    c.number[6] = 1000;
    KJN_RecalcCard(c, false);
    EXPECT_DOUBLE_EQ(c.number[8], 98.4);
}

TEST_F(PointCardCalcTest, ChangeAgainstThePreviousYear) {
    struct Case {
        double price, previous, expected;
    };
    for (const Case t :
         {Case{1020, 1000, 2.0}, Case{1020, 0, 0}, Case{0, 1000, 0}, Case{980, 1000, -2.0}, Case{100000, 10, 0}}) {
        PointCard c;
        c.number[38] = 77;
        c.number[6] = t.price;
        c.number[37] = t.previous;
        KJN_RecalcCard(c, false);
        EXPECT_DOUBLE_EQ(c.number[38], t.expected) << t.price << " / " << t.previous;
    }
}

TEST_F(PointCardCalcTest, TheCandidateMonthlyRateAndItsLabels) {
    titleInfo().gdPriceYearAD = 2020;
    titleInfo().gdPriceMonth = 1;
    PointCard c;
    c.number[3] = 1988;
    c.number[4] = 31;
    c.number[5] = 1;
    c.number[14] = 2.4;
    c.number[39] = 9.99;
    KJN_RecalcCard(c, false);
    EXPECT_DOUBLE_EQ(c.number[7], 102.4);
    EXPECT_EQ(c.candidateLabel, QStringLiteral("(候補= 0.20 )"));
    EXPECT_EQ(c.formulaLabel, QStringLiteral("(102.4-100)/12"));
    EXPECT_DOUBLE_EQ(c.number[39], 9.99) << "not assigned";
    KJN_RecalcCard(c, true);
    EXPECT_DOUBLE_EQ(c.number[39], 0.2);

    c.alwaysAssign = true;
    c.number[14] = 3.6;
    KJN_RecalcCard(c, false);
    EXPECT_DOUBLE_EQ(c.number[39], 0.3) << "候補値を常に代入";

    c.number[5] = 0; // a date part missing
    KJN_RecalcCard(c, false);
    EXPECT_DOUBLE_EQ(c.number[39], 0);
    EXPECT_EQ(c.candidateLabel, QStringLiteral("(候補= 0.00 )"));
    EXPECT_EQ(c.formulaLabel, QString());
}

} // namespace
} // namespace doza
