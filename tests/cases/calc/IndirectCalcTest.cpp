#include <gtest/gtest.h>

#include "cases/IndirectCard.h"
#include "cases/calc/IndirectCalc.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace indirect_calc_test {

const QString kGrid = QStringLiteral("vaSpread_S02_4");

// A rented building on 公簿 1,000 ㎡ less 50 ㎡ of private road: three floors of offices, a whole-building row
// and a parking row, with every rate of pages 4 to 6 entered.
CardBuffer WorkedCard() {
    CardBuffer card;
    ClearIndirectCard(card);
    card.setNumber("SSOption_S02_3", 0, 1);
    card.setNumber("SSOption_S02_3", 1, 0);
    card.setNumber("ImN_S02_3", 0, 1000);
    card.setNumber("ImN_S02_3", 1, 1200);
    card.setNumber("ImN_S02_3", 2, 50);
    auto row = [&](int r, const char *kind, const QStringList &cells) {
        card.setCell(kGrid, 2, r, U(kind));
        for (int c = 0; c < cells.size(); ++c)
            card.setCell(kGrid, c + 3, r, cells[c]);
    };
    // 下階, 上階, ①, ②, ③, ④, ⑤, ⑥, ⑥
    row(1, "", {"1", "3", "400", "85", "", "3000", "", "10", "2"});
    row(2, "一括", {"1", "2", "100", "", "90", "1000", "", "", ""});
    row(3, "駐車", {"", "", "200", "", "", "", "50000", "", ""});
    const struct {
        const char *array;
        int index;
        double value;
    } inputs[] = {
        {"ImN_S02_4", 3, 2},     {"ImN_S02_4", 5, 10},   {"ImN_S02_4", 6, 2},       {"ImN_S02_4", 10, 500000},
        {"ImN_S02_5", 0, 5},     {"ImN_S02_5", 1, 60},   {"ImN_S02_5", 3, 1},       {"ImN_S02_5", 4, 1},
        {"ImN_S02_5", 5, 50},    {"ImN_S02_5", 6, 15},   {"ImN_S02_5", 8, 200000},  {"ImN_S02_5", 10, 5},
        {"ImN_S02_6", 1, 5},     {"ImN_S02_6", 5, 3},    {"ImN_S02_6", 7, 300000},  {"ImN_S02_6", 9, 50},
        {"ImN_S02_6", 10, 14.3}, {"ImN_S02_6", 13, 0.1}, {"ImN_S02_6", 15, 100000}, {"ImN_S02_6", 17, 20},
        {"ImN_S02_6", 20, 0.3},  {"ImN_S02_1", 14, 5},
    };
    for (const auto &in : inputs)
        card.setNumber(in.array, in.index, in.value);
    card.setCell("vaSpread_S02_8", 1, 1, U("街路"));
    card.setCell("vaSpread_S02_8", 5, 1, U("3"));
    return card;
}

struct Expect {
    const char *array;
    int index;
    double value;
};

void ExpectAll(const CardBuffer &card, std::initializer_list<Expect> expected) {
    for (const Expect &e : expected)
        EXPECT_DOUBLE_EQ(card.number(e.array, e.index), e.value) << e.array << "(" << e.index << ")";
}

class IndirectCalcTest : public test::TestEnv {};

TEST_F(IndirectCalcTest, WorkedCase) {
    CardBuffer card = WorkedCard();
    Keisan_Card_S02(card);

    // Row 1: ③ 400 × 85 % = 340.00, ⑤ 1,020,000, ⑦ ten months, ⑧ two months. Row 2 keeps its entered ③.
    EXPECT_EQ(card.cell(kGrid, 7, 1), U("340"));
    EXPECT_EQ(card.cell(kGrid, 9, 1), U("1020000"));
    EXPECT_EQ(card.cell(kGrid, 12, 1), U("10200000"));
    EXPECT_EQ(card.cell(kGrid, 13, 1), U("2040000"));
    EXPECT_EQ(card.cell(kGrid, 7, 2), U("90"));
    EXPECT_EQ(card.cell(kGrid, 9, 2), U("90000"));
    EXPECT_EQ(card.cell(kGrid, 9, 3), U("50000")); // parking: kept, not totalled
    // Row 1 stands for floors 1 to 3, 一括 once, parking only in the building's floor area.
    EXPECT_EQ(card.cell(kGrid, 5, 8), U("1300"));
    EXPECT_EQ(card.cell(kGrid, 6, 8), U("85.4"));
    EXPECT_EQ(card.cell(kGrid, 7, 8), U("1110"));
    EXPECT_EQ(card.cell(kGrid, 8, 8), U("10000"));
    EXPECT_EQ(card.cell(kGrid, 9, 8), U("3150000"));
    EXPECT_EQ(card.cell(kGrid, 12, 8), U("30600000"));
    EXPECT_EQ(card.cell(kGrid, 13, 8), U("6120000"));

    ExpectAll(card, {
                        {"ImN_S02_1", 11, 1300},
                        // Gross income; 新築修正 empty leaves it as it is.
                        {"ImN_S02_4", 0, 3150000},
                        {"ImN_S02_4", 1, 37800000},
                        {"ImN_S02_4", 2, 30600000},
                        {"ImN_S02_4", 4, 612000},
                        {"ImN_S02_4", 7, 6120000},
                        {"ImN_S02_4", 8, 0.1113},
                        {"ImN_S02_4", 9, 681156},
                        {"ImN_S02_4", 11, 39593156},
                        {"ImN_S02_4", 12, 41677}, // ÷ 950 ㎡
                        {"ImN_S02_4", 20, 39593156},
                        {"ImN_S02_4", 22, 39593156},
                        // Building share: 1,300 + 200 ㎡ parking at 200,000 円 plus 5 % fees.
                        {"ImN_S02_5", 2, 40},
                        {"ImN_S02_5", 7, 0.9558},
                        {"ImN_S02_5", 9, 1500},
                        {"ImN_S02_5", 11, 315000000},
                        {"ImN_S02_5", 12, 0.0467},
                        {"ImN_S02_5", 13, 60},
                        {"ImN_S02_5", 14, 0.0906},
                        {"ImN_S02_5", 15, 40},
                        {"ImN_S02_5", 16, 0.0643},
                        {"ImN_S02_5", 17, 20254500},
                        {"ImN_S02_5", 18, 21321},
                        // Expenses, the bad-debt and vacancy allowances included; the tax is cut to hundreds.
                        {"ImN_S02_6", 0, 39593156},
                        {"ImN_S02_6", 2, 1979658},
                        {"ImN_S02_6", 6, 1134000},
                        {"ImN_S02_6", 11, 2252200},
                        {"ImN_S02_6", 14, 315000},
                        {"ImN_S02_6", 18, 1979658},
                        {"ImN_S02_6", 21, 945000},
                        {"ImN_S02_6", 23, 9005516},
                        {"ImN_S02_6", 24, 9479},
                        {"ImN_S02_6", 25, 22.7},
                        // Land.
                        {"ImN_S02_7", 2, 30587640},
                        {"ImN_S02_7", 4, 10333140},
                        {"ImN_S02_7", 5, 9876415},
                        {"ImN_S02_7", 7, 10396},
                        {"ImN_S02_7", 8, 4},
                        {"ImN_S02_7", 9, 246910375},
                        {"ImN_S02_7", 10, 260000},
                        // Corrections.
                        {"ImN_S02_8", 0, 10877},
                        {"ImN_S02_8", 1, 0.9558},
                        {"ImN_S02_8", 2, 10396},
                        {"ImN_S02_8", 3, 105},
                        {"ImN_S02_8", 7, 3},
                    });
    EXPECT_EQ(card.text("Label5", 0), U("収益価格= 246,910,375円 （ 260,000円／㎡）"));
    EXPECT_EQ(card.text("Label5", 0), IndirectIncomePriceLine(card));
}

// The land area follows the option; without one every per-㎡ value is 0 while the amounts stand.
TEST_F(IndirectCalcTest, LandArea) {
    const struct {
        double registered, measured;
        double perSquareMetre; // 4(12)
    } cases[] = {
        {1, 0, 41677}, // 39,593,156 ÷ 950
        {0, 1, 34429}, // ÷ 1,150
        {0, 0, 0},
    };
    for (const auto &c : cases) {
        CardBuffer card = WorkedCard();
        card.setNumber("SSOption_S02_3", 0, c.registered);
        card.setNumber("SSOption_S02_3", 1, c.measured);
        Keisan_Card_S02(card);
        EXPECT_EQ(card.number("ImN_S02_4", 12), c.perSquareMetre);
        EXPECT_EQ(card.number("ImN_S02_4", 11), 39593156);
        if (c.perSquareMetre == 0) {
            for (const auto &[array, index] : {std::pair{"ImN_S02_5", 18},
                                               {"ImN_S02_6", 24},
                                               {"ImN_S02_6", 25},
                                               {"ImN_S02_7", 7},
                                               {"ImN_S02_7", 10},
                                               {"ImN_S02_8", 0}})
                EXPECT_EQ(card.number(array, index), 0) << array << index;
            EXPECT_EQ(card.number("ImN_S02_7", 9), 246910375);
        }
    }
}

// 新築修正 and 事情補正 read an empty input as "not entered"; a land income of 0 gives 0 per ㎡ on page 8.
TEST_F(IndirectCalcTest, EmptyCorrectionsAndZeroIncome) {
    CardBuffer card = WorkedCard();
    card.setNumber("ImN_S02_4", 21, 90);
    card.setNumber("ImN_S02_1", 14, 0);
    Keisan_Card_S02(card);
    EXPECT_EQ(card.number("ImN_S02_4", 22), 35633840); // 39,593,156 × 0.9
    EXPECT_EQ(card.number("ImN_S02_6", 4), 90);
    EXPECT_EQ(card.number("ImN_S02_6", 6), 1020600); // 37,800,000 × 0.9 × 3 %
    EXPECT_EQ(card.number("ImN_S02_8", 3), 100);

    CardBuffer empty;
    ClearIndirectCard(empty);
    empty.setNumber("ImN_S02_3", 1, 500);
    Keisan_Card_S02(empty);
    EXPECT_EQ(empty.number("ImN_S02_7", 4), 0);
    EXPECT_EQ(empty.number("ImN_S02_8", 0), 0);
    EXPECT_EQ(empty.number("ImN_S02_8", 2), 0);
    EXPECT_EQ(empty.number("ImN_S02_8", 3), 100);
    EXPECT_EQ(empty.cell(kGrid, 5, 8), QString());
    EXPECT_EQ(empty.text("Label5", 0), U("収益価格= 0円 （ 0円／㎡）"));
}

// Floors counted by 区分 and 下階/上階: a reversed or half-given range counts once, 立駐 not at all.
TEST_F(IndirectCalcTest, FloorCounting) {
    const struct {
        const char *kind, *lower, *upper;
        const char *totalArea; // row 8, column 5, of one row with ① 100
    } cases[] = {
        {"", "2", "5", "400"},     {"", "5", "2", "100"},  {"", "", "4", "100"},
        {"一括", "1", "9", "100"}, {"立駐", "1", "3", ""}, {"店舗", "1", "2", "200"},
    };
    for (const auto &c : cases) {
        CardBuffer card;
        card.setCell(kGrid, 2, 1, U(c.kind));
        card.setCell(kGrid, 3, 1, U(c.lower));
        card.setCell(kGrid, 4, 1, U(c.upper));
        card.setCell(kGrid, 5, 1, U("100"));
        card.setNumber("ImN_S02_1", 11, 77);
        Keisan_Card_S02(card);
        EXPECT_EQ(card.cell(kGrid, 5, 8), U(c.totalArea)) << c.kind << c.lower << c.upper;
        // 延床面積 keeps what it held while the total is 0.
        EXPECT_EQ(card.number("ImN_S02_1", 11), *c.totalArea ? card.cell(kGrid, 5, 8).toDouble() : 77);
    }
}

// The card saves what it shows recomputed.
TEST_F(IndirectCalcTest, SessionRecomputesBeforeSaving) {
    CaseCardSession &s = indirectCardSession();
    ASSERT_TRUE(s.recalc);
    EXPECT_FALSE(s.recalcAfterLoad);
    CardBuffer card = WorkedCard();
    s.recalc(card, true);
    EXPECT_EQ(card.number("ImN_S02_7", 9), 246910375);
}

} // namespace indirect_calc_test
