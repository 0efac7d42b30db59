#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "determination/AreaDifferenceTotals.h"
#include "grid/GridModel.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class AreaTotals : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSettings();
        ResetApproachContext();
    }
    void TearDown() override {
        ResetSettings();
        ResetApproachContext();
    }
    void setSalesWords(const char *combine, const char *digits, const char *method) {
        gtSettings().SalesRules(1, 1) = U(combine);
        gtSettings().SalesRules(1, 2) = U(digits);
        gtSettings().SalesRules(1, 3) = U(method);
    }
    QString at(int col, int row) const { return hosei.factor.GetText(col, row); }
    void put(int col, int row, const char *text) { hosei.factor.SetText(col, row, U(text)); }

    CorrectionScreen hosei;
};

TEST(AreaTotalWords, SubtotalsCombinedAndRounded) {
    const std::array<double, 5> none{};
    const std::array<double, 5> two{-2.5, 0, 1.0, 0, 0};
    const struct {
        const char *combine, *digits, *method;
        const std::array<double, 5> &subtotals;
        double expected;
    } cases[] = {
        {"和", "整数", "四捨五入", none, 100},
        {"積", "整数", "四捨五入", none, 100},
        {"和", "整数", "四捨五入", two, 99}, // 98.5
        {"和", "小数１位", "四捨五入", two, 98.5},
        {"積", "小数１位", "四捨五入", two, 98.5}, // 98.475
        {"積", "小数１位", "切り捨て", two, 98.4},
        {"積", "小数１位", "切り上げ", two, 98.5},
        {"積", "整数", "四捨五入", two, 98},
        {"積", "桁", "四捨五入", two, 98},             // any other digits word: units
        {"積 ", "小数１位 ", "切り捨て  ", two, 98.4}, // trailing blanks ignored
        {"", "整数", "四捨五入", two, 0},
        {"差", "整数", "四捨五入", two, 0},
        {"和", "整数", "丸め", two, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(AreaTotalOfGroups({U(c.combine), U(c.digits), U(c.method)}, c.subtotals), c.expected)
            << c.combine << c.digits << c.method;
}

TEST(AreaTotalWords, EachKindReadsItsOwnGrid) {
    SettingsRecord s;
    s.SalesRules(1, 1) = U("和");
    s.IncomeRules(1, 2) = U("小数１位");
    s.CostRules(1, 3) = U("切り捨て ");
    s.KijunRules(3, 1) = U("差");
    EXPECT_EQ(AreaWords(s, AdoptedKind::Sales).combine, U("和"));
    EXPECT_EQ(AreaWords(s, AdoptedKind::Income).digits, U("小数１位"));
    EXPECT_EQ(AreaWords(s, AdoptedKind::Development).method, U("切り捨て"));
    EXPECT_EQ(AreaWords(s, AdoptedKind::Point).combine, U("差"));
    EXPECT_EQ(KindOfSlot(8), AdoptedKind::Sales);
    EXPECT_EQ(KindOfSlot(4), AdoptedKind::Income);
    EXPECT_EQ(KindOfSlot(7), AdoptedKind::Point);
    EXPECT_EQ(KindOfSlot(10), AdoptedKind::None);
    EXPECT_EQ(BlockOfSlot(8), 16);
    EXPECT_EQ(BlockOfSlot(4), 24);
    EXPECT_EQ(SlotOfBlock(36), 7);
    EXPECT_EQ(SlotOfBlock(5), 0);
}

TEST_F(AreaTotals, GroupsSumOnlyFactorRows) {
    setSalesWords("和", "小数１位", "四捨五入");
    put(6, 4, "-0.04");
    put(6, 10, "-0.04"); // 街路 −0.08 → −0.1
    put(6, 20, "2");
    put(6, 37, "1.5abc"); // leading number
    put(6, 40, "x");      // not a number: 0
    put(6, 56, "-3");
    put(6, 80, "0.5");
    put(6, 3, "50"); // heading rows and row 2 do not count and are overwritten
    put(6, 2, "50");
    KEISAN(hosei, 6, 1);
    EXPECT_EQ(at(6, 3), "-0.1");
    EXPECT_EQ(at(6, 19), "2");
    EXPECT_EQ(at(6, 36), "1.5");
    EXPECT_EQ(at(6, 55), "-3");
    EXPECT_EQ(at(6, 73), "0.5");
    EXPECT_EQ(at(6, 2), "100.9");
}

TEST_F(AreaTotals, EmptyCombinationWordGivesZeroInEveryColumnOfTheKind) {
    setSalesWords("", "整数", "四捨五入");
    put(5, 4, "-2");
    for (int col : {5, 6, 7})
        KEISAN(hosei, col, 1);
    for (int col : {5, 6, 7})
        EXPECT_EQ(at(col, 2), "0") << col;
    EXPECT_EQ(at(5, 3), "-2");
    // The income case keeps its own words (the defaults).
    KEISAN(hosei, 26, 4);
    EXPECT_EQ(at(26, 2), "100");
}

TEST_F(AreaTotals, AreaMarkOnTheDecidedColumn) {
    // Total 100 with the mark set: the decided total becomes 0 and the mark stays.
    put(8, 2, "1");
    KEISAN(hosei, 9, 2);
    EXPECT_EQ(at(9, 2), "0");
    EXPECT_EQ(at(8, 2), "1");
    // The comparison-table and parent/child columns are never zeroed by the mark.
    KEISAN(hosei, 10, 2);
    KEISAN(hosei, 11, 2);
    EXPECT_EQ(at(10, 2), "100");
    EXPECT_EQ(at(11, 2), "100");
    EXPECT_EQ(at(8, 2), "1");
    // A total of 99 clears the mark and stays.
    put(9, 20, "-1");
    KEISAN(hosei, 9, 2);
    EXPECT_EQ(at(9, 2), "99");
    EXPECT_EQ(at(8, 2), "0");
}

TEST_F(AreaTotals, AutoCopyAlsoTotalsTheDecidedColumn) {
    put(10, 4, "-3");
    put(9, 4, "-5");
    KEISAN(hosei, 10, 2);
    EXPECT_EQ(at(10, 2), "97");
    EXPECT_EQ(at(9, 2), QString()); // box not ticked: only the column asked for

    hosei.controls.setNumber("Check1", 0, 1);
    KEISAN(hosei, 10, 2);
    EXPECT_EQ(at(9, 2), "95");
    put(9, 4, "-6");
    put(10, 4, "-1");
    KEISAN(hosei, 9, 2); // a decided column recalculates nothing else
    EXPECT_EQ(at(9, 2), "94");
    EXPECT_EQ(at(10, 2), "97");
    // A slot outside 1–9 runs only the second step, by the block of the column (the benchmark point here).
    put(38, 4, "4");
    put(37, 4, "2");
    KEISAN(hosei, 38, 0);
    EXPECT_EQ(at(38, 2), QString());
    EXPECT_EQ(at(37, 2), "102");
}

TEST_F(AreaTotals, BusyOnlyWhileARoutineRuns) {
    EXPECT_FALSE(KeisanBusy());
    bool seen = false;
    hosei.controls.setOnChanged([&](const CardAddress &) { seen = seen || KeisanBusy(); });
    KEISAN(hosei, 5, 1);
    EXPECT_TRUE(seen); // the averages are written inside the run
    EXPECT_FALSE(KeisanBusy());
}

} // namespace
