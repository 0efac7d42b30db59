/*
 * Checks the direct income calculation of a rental building, from the floor breakdown through
 * income, building share and expenses to the income price. Keisan_Card_S01 reads and writes one
 * CardBuffer, so entered values and results lie side by side in the same numbered fields. One full
 * card is followed through all pages, and the other tests set just the few fields that their edge
 * case needs. Two further entry points, for rent conversion and for the standard floor, are called
 * on their own. The method for the expense bases comes from the global settings, not from the
 * card.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "cases/calc/DirectCalc.h"
#include "common/SettingsRecord.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace direct_calc_test {

// Number fields of the six pages. A failure message such as "3(22)" means index 22 of the third
// page.
const QString kP1 = QStringLiteral("ImN_S01_1");
const QString kP2 = QStringLiteral("ImN_S01_2");
const QString kP3 = QStringLiteral("ImN_S01_3");
const QString kP4 = QStringLiteral("ImN_S01_4");
const QString kP5 = QStringLiteral("ImN_S01_5");
const QString kP6 = QStringLiteral("ImN_S01_6");
// The floor breakdown. Cells are addressed by column first and then row, and row 8 holds the
// totals.
const QString kGrid = QStringLiteral("vaSpread_S01_3");

// Passed as the callback that Keisan_Card_S01 requires. It gives 0 whatever the card holds.
int NoRow(const CardBuffer &) {
    return 0;
}

// One line of the breakdown as entered. Areas and rents are per floor, and low and high give the
// range of floors.
struct FloorRow {
    const char *kind;
    double low, high, area, leasable, unitRent, depositMonths, keyMonths;
};

void SetRow(CardBuffer &card, int row, const FloorRow &r) {
    // A 0 is written as an empty cell, so in the tables below 0 means "not entered".
    auto cell = [&](int col, double v) { card.setCell(kGrid, col, row, v == 0 ? QString() : QString::number(v)); };
    card.setCell(kGrid, 2, row, U(r.kind));
    cell(3, r.low);
    cell(4, r.high);
    cell(6, r.area);
    // Columns 11, 14 and 15 are not set here, because the calculation fills them.
    cell(9, r.leasable);
    cell(10, r.unitRent);
    cell(12, r.depositMonths);
    cell(13, r.keyMonths);
}

double Cell(const CardBuffer &card, int col, int row) {
    return card.cell(kGrid, col, row).toDouble();
}

class DirectCalcTest : public test::TestEnv {
protected:
    // A building of 1,500 ㎡ on 500 ㎡ of land with a parking floor, its gross income, building share and
    // expenses.
    static CardBuffer WorkedCard() {
        CardBuffer card;
        // Building area 300 ㎡, coverage 60 %, floor area ratio 200 % and 500 ㎡ of land.
        for (auto [i, v] : {std::pair{7, 300.0}, {14, 60}, {16, 200}, {17, 500}})
            card.setNumber(kP1, i, v);
        SetRow(card, 1, {"", 1, 1, 300, 240, 2000, 6, 2});
        SetRow(card, 2, {"", 2, 5, 300, 255, 2100, 6, 0});
        SetRow(card, 3, {"駐車", 0, 0, 250, 0, 0, 0, 0});
        for (auto [i, v] : {std::pair{13, 100.0},
                            {16, 10000},
                            {17, 5},
                            {29, 120000},
                            {18, 50000},
                            {20, 5},
                            {31, 10},
                            {3, 2},
                            {5, 10},
                            {6, 2},
                            {25, 1000000}})
            card.setNumber(kP3, i, v);
        for (auto [i, v] :
             {std::pair{0, 5.0}, {1, 40}, {19, 35}, {3, 1}, {4, 1}, {5, 50}, {20, 30}, {6, 15}, {8, 100000}, {10, 3}})
            card.setNumber(kP4, i, v);
        for (auto [i, v] : {std::pair{1, 1.0},
                            {4, 3},
                            {6, 1500000},
                            {8, 60},
                            {9, 14},
                            {12, 0.1},
                            {19, 0.3},
                            {21, 200000},
                            {14, 99999},
                            {16, 12}})
            card.setNumber(kP5, i, v);
        card.setNumber(kP6, 13, 2);
        return card;
    }
};

TEST_F(DirectCalcTest, WorkedCardFromBreakdownToIncomePrice) {
    CardBuffer card = WorkedCard();
    Keisan_Card_S01(card, true, NoRow);

    // Row 1 once, row 2 for floors 2 to 5, the parking row only in the building's floor area.
    EXPECT_EQ(Cell(card, 11, 1), 480000);
    // Six months of the 480,000 monthly rent as deposit. The next column is two months as key
    // money.
    EXPECT_EQ(Cell(card, 14, 1), 2880000);
    EXPECT_EQ(Cell(card, 15, 1), 960000);
    EXPECT_EQ(card.cell(kGrid, 15, 2), QString()); // no key money: what was entered stays
    // Row 2 counts four times: area 300 + 4 × 300 = 1,500, leasable 240 + 4 × 255 = 1,260, rent
    // 480,000 + 4 × 535,500 = 2,622,000. Column 7 is 1,260 / 1,500 = 84 %, and column 10 adds the
    // unit rents of all five floors.
    const std::pair<int, double> totals[] = {{6, 1500},     {9, 1260},      {7, 84},     {10, 10400},
                                             {11, 2622000}, {14, 15732000}, {15, 960000}};
    for (auto [col, v] : totals)
        EXPECT_EQ(Cell(card, col, 8), v) << col;
    EXPECT_EQ(card.number(kP1, 13), 1500);
    EXPECT_EQ(card.number(kP1, 22), 84);
    // 1,500 ㎡ exceed 200 % of 500 ㎡; 300 ㎡ of building area do not exceed 60 %.
    EXPECT_TRUE(card.visible({"MsgPanel_S01_1", 2}));
    EXPECT_TRUE(card.visible({"MsgPanel_S01_1", 4}));
    EXPECT_FALSE(card.visible({"MsgPanel_S01_1", 1}));

    // Rent 31,464,000 and 1,512,000 make 3(19) = 32,976,000. The losses in 3(21) are 5 % of that
    // plus 10 % of 720,000, in all 1,720,800. With 3(30) added and the losses and the 50,000 of
    // 3(18) taken off, 3(22) is 31,925,200. The deposit yield 298,908, the key money share 101,506
    // and 18,000 then bring the total to 32,343,614.
    const std::pair<int, double> page3[] = {
        {0, 2622000},  {1, 31464000}, {14, 1260},  {15, 1512000}, {10, 720000},   {19, 32976000}, {30, 720000},
        {21, 1720800}, {23, 95},      {24, 95},    {26, 90},      {22, 31925200}, {2, 15732000},  {4, 298908},
        {7, 960000},   {8, 0.1113},   {9, 101506}, {27, 2},       {28, 18000},    {11, 32343614}, {12, 64687}};
    for (auto [i, v] : page3)
        EXPECT_DOUBLE_EQ(card.number(kP3, i), v) << "3(" << i << ")";

    // The investment is 100,000 × 1,750 ㎡ with 3 % added, 180,250,000, cut to three digits. The
    // area includes the 250 ㎡ of parking. The rate 4(16) weights the three component rates by
    // their shares: 0.4 × 0.0467 + 0.35 × 0.0581 + 0.25 × 0.0906 = 0.0617.
    const std::pair<int, double> page4[] = {{2, 25},      {7, 0.9558},    {9, 1750},  {11, 180000000}, {12, 0.0467},
                                            {21, 0.0581}, {14, 0.0906},   {13, 40},   {15, 25},        {22, 35},
                                            {16, 0.0617}, {17, 11106000}, {18, 22212}};
    for (auto [i, v] : page4)
        EXPECT_DOUBLE_EQ(card.number(kP4, i), v) << "4(" << i << ")";

    // 貸倒れ準備費 (5(14)) and the vacancy loss (5(17)) stay out of ⑦.
    const std::pair<int, double> page5[] = {{0, 180000000}, {2, 1800000}, {3, 33696000},  {5, 1010880},  {7, 180000000},
                                            {10, 1512000},  {13, 180000}, {15, 32343614}, {17, 2695301}, {20, 540000},
                                            {22, 6742880},  {23, 13486},  {24, 20.8}};
    for (auto [i, v] : page5)
        EXPECT_DOUBLE_EQ(card.number(kP5, i), v) << "5(" << i << ")";
    EXPECT_FALSE(card.visible({"Label_SYU_Check101", 0}));
    EXPECT_FALSE(card.visible({"Label_SONOTA_Check102", 0}));

    // Income less expenses and building share leaves 14,494,734. Times 0.9558 that is 13,854,067,
    // and divided by 5 % − 1 % = 4 % it gives the price of 346,351,675. Per ㎡ it is shown to three
    // digits.
    const std::pair<int, double> page6[] = {
        {0, 32343614}, {1, 6742880}, {2, 25600734},  {3, 11106000}, {4, 14494734},   {6, 0.9558},   {5, 13854067},
        {7, 27708},    {8, 4},       {9, 346351675}, {10, 693000},  {12, 180000000}, {11, 3600000}, {14, 4.06}};
    for (auto [i, v] : page6)
        EXPECT_DOUBLE_EQ(card.number(kP6, i), v) << "6(" << i << ")";
    EXPECT_EQ(card.text("Label5", 0), U("収益価格= 346,351,675円 （ 693,000円／㎡）"));
}

TEST_F(DirectCalcTest, OldMethodSwitchesExpenseBasesBackAndForth) {
    CardBuffer card = WorkedCard();
    gtSettings().OldRepairCalc = 1;
    Keisan_Card_S01(card, true, NoRow);
    // The old method takes 1 % of the total income where the new one takes 1 % of the investment.
    // The 3 % item is based on the paid rent alone instead of 33,696,000.
    EXPECT_EQ(card.number(kP5, 0), 32343614); // 総収益
    EXPECT_EQ(card.number(kP5, 2), 323436);
    EXPECT_EQ(card.number(kP5, 3), 31464000); // 年額支払賃料
    EXPECT_EQ(card.number(kP5, 5), 943920);
    EXPECT_TRUE(card.visible({"Label_SYU_Check101", 0}));
    EXPECT_TRUE(card.visible({"Label_SONOTA_Check102", 0}));

    // The same card is calculated again, so the bases and labels from the first run have to be
    // overwritten and not kept as entered values.
    gtSettings().OldRepairCalc = 0;
    Keisan_Card_S01(card, true, NoRow);
    EXPECT_EQ(card.number(kP5, 0), 180000000);
    EXPECT_EQ(card.number(kP5, 3), 33696000);
    EXPECT_FALSE(card.visible({"Label_SYU_Check101", 0}));
}

TEST_F(DirectCalcTest, FloorCountingByClass) {
    // An ordinary or 地下 range counts each floor, 2 to 9 as eight. A 一括 row or a reversed range
    // counts once, and parking rows count once, outside the floor total.
    struct Case {
        FloorRow row;
        double floorTotal, parkingArea;
    } cases[] = {
        {{"一括", 2, 9, 100, 0, 0, 0, 0}, 100, 0}, {{"", 2, 9, 100, 0, 0, 0, 0}, 800, 0},
        {{"", 9, 2, 100, 0, 0, 0, 0}, 100, 0},     {{"地下", 1, 2, 100, 0, 0, 0, 0}, 200, 0},
        {{"駐車", 1, 3, 300, 0, 0, 0, 0}, 0, 300}, {{"立駐", 0, 0, 300, 0, 0, 0, 0}, 0, 300},
    };
    for (const Case &c : cases) {
        CardBuffer card;
        card.setNumber(kP1, 13, 0);
        SetRow(card, 1, c.row);
        Keisan_Card_S01(card, true, NoRow);
        EXPECT_EQ(Cell(card, 6, 8), c.floorTotal) << c.row.kind;
        // 4(9) is the floor total plus the parking area, so the difference isolates the parking
        // part.
        EXPECT_EQ(card.number(kP4, 9) - c.floorTotal, c.parkingArea) << c.row.kind;
    }
}

TEST_F(DirectCalcTest, EmptyBreakdownKeepsEnteredFloorArea) {
    CardBuffer card;
    card.setNumber(kP1, 13, 1234.5);
    card.setNumber(kP1, 22, 80);
    Keisan_Card_S01(card, true, NoRow);
    // Without rows the entered floor area is kept and also feeds 4(9). The leasable ratio is a
    // pure result, so the entered 80 is replaced by 0.
    EXPECT_EQ(card.number(kP1, 13), 1234.5);
    EXPECT_EQ(card.number(kP1, 22), 0);
    EXPECT_EQ(Cell(card, 6, 8), 0);
    EXPECT_EQ(Cell(card, 7, 8), 0);
    EXPECT_EQ(card.number(kP4, 9), 1234.5);
    // No land area: every per-㎡ value is 0.
    EXPECT_EQ(card.text("Label5", 0), U("収益価格= 0円 （ 0円／㎡）"));
}

TEST_F(DirectCalcTest, AreaWarningsUseSpecialRatioFirst) {
    // The limits are 60 % of 500 ㎡ = 300 ㎡ for the building, and the ratio times 500 ㎡ for the
    // floors. Reaching a limit exactly gives no warning.
    struct Case {
        double coverage, ratio, specialRatio, buildingArea;
        bool overCoverage, overFloorArea;
    } cases[] = {
        {60, 200, 0, 300, false, false},   // 1,000 ㎡ permitted for 1,000 ㎡
        {60, 150, 0, 301, true, true},     // 750 ㎡ permitted
        {60, 150, 250, 300, false, false}, // the special ratio permits 1,250 ㎡
    };
    for (const Case &c : cases) {
        CardBuffer card;
        card.setNumber(kP1, 14, c.coverage);
        card.setNumber(kP1, 16, c.ratio);
        card.setNumber(kP1, 24, c.specialRatio);
        card.setNumber(kP1, 17, 500);
        card.setNumber(kP1, 7, c.buildingArea);
        // Four floors of 250 ㎡ give the 1,000 ㎡ that every case is measured with.
        SetRow(card, 1, {"", 1, 4, 250, 0, 0, 0, 0});
        Keisan_Card_S01(card, true, NoRow);
        EXPECT_EQ(card.visible({"MsgPanel_S01_1", 1}), c.overCoverage);
        EXPECT_EQ(card.visible({"MsgPanel_S01_1", 2}), c.overFloorArea);
        EXPECT_EQ(card.visible({"MsgPanel_S01_1", 4}), c.overFloorArea);
    }
}

TEST_F(DirectCalcTest, RentComparisonRowsAndRange) {
    // An index of 0 is skipped and does not turn the rent into 0. The second index multiplies,
    // while the others used here divide.
    struct Case {
        double rents[2], indexes[6]; // ③ to ⑧
        double effective, paid, ticked;
    } cases[] = {
        {{2000.4, 0}, {0, 0, 0, 0, 0, 0}, 2000, 0, 1},
        // 2,000 × 100/110 × 102 % × 100/95 = 1,952.15…
        {{2000, 1900}, {110, 102, 0, 0, 95, 0}, 1952, 1855, 0},
        {{0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0, 0},
        {{3000, 0}, {0, 0, 80, 125, 0, 50}, 6000, 0, 1}, // 3,000 × 100/80 × 100/125 × 100/50
    };
    for (const Case &c : cases) {
        CardBuffer card;
        card.setNumber(kP2, 18, c.rents[0]); // case №ｂ
        card.setNumber(kP2, 19, c.rents[1]);
        for (int j = 0; j < 6; ++j)
            card.setNumber(kP2, 20 + j, c.indexes[j]);
        Keisan_Card_S01(card, true, NoRow);
        EXPECT_EQ(card.number(kP2, 26), c.effective);
        EXPECT_EQ(card.number(kP2, 27), c.paid);
        // The tick is set when a case has an effective rent but no paid rent.
        EXPECT_EQ(card.number("SSCheck_S01_2", 1), c.ticked);
        // With a single case the average equals that case's own result.
        EXPECT_EQ(card.number(kP2, 46), c.effective);
        EXPECT_EQ(card.number(kP2, 47), c.paid);
    }

    // Two cases: averages half away from zero, the standard rent against the range of the results.
    for (auto [standard, outside] : {std::pair{2100.0, false}, {2000, false}, {2102, true}, {1999, true}}) {
        CardBuffer card;
        // The results are 2,000 and 2,101, so the average 2,050.5 rounds up to 2,051. Both ends of
        // the range count as inside it.
        card.setNumber(kP2, 4, 2000);
        card.setNumber(kP2, 32, 2101);
        card.setNumber(kP2, 33, 1000);
        card.setNumber(kP2, 42, standard);
        card.setNumber(kP2, 44, 3);
        Keisan_Card_S01(card, true, NoRow);
        EXPECT_EQ(card.number(kP2, 46), 2051);
        // The second case has no paid rent and is left out of the average, which would otherwise
        // be 500.
        EXPECT_EQ(card.number(kP2, 47), 1000);
        EXPECT_EQ(card.visible({"SSPanel1_S01_2", 1}), outside) << standard;
        EXPECT_FALSE(card.visible({"SSPanel1_S01_2", 3}));
    }
    CardBuffer noFloor;
    // With no standard floor set, panel 3 appears. Panel 1 stays hidden because there is nothing
    // to compare.
    Keisan_Card_S01(noFloor, true, NoRow);
    EXPECT_TRUE(noFloor.visible({"SSPanel1_S01_2", 3}));
    EXPECT_FALSE(noFloor.visible({"SSPanel1_S01_2", 1}));
}

TEST_F(DirectCalcTest, PaidAndEffectiveRentConversion) {
    // Twelve months of effective rent are divided by 12 plus the yearly yield of the deposit and
    // key money in months. The way back adds a twelfth of that yield to the paid rent. The panel
    // shows when both rents are entered and disagree, and a rate of 0 switches the conversion off.
    struct Case {
        double effective, paid, r, n, deposit, keyMoney;
        double paidCandidate, effectiveCandidate;
        bool panel;
    } cases[] = {
        // 25,440 / 12.12 = 2,099.0; back: 2,099 + 2,099 × 6 × 0.02 / 12 = 2,119.99 → equal, 2(54) kept.
        {2120, 2099, 2, 0, 6, 0, 2099, 777, false},
        {2120, 2000, 2, 0, 6, 0, 2099, 2020, true},
        {2120, 2000, 0, 10, 6, 2, 0, 0, false},
        // Key money 2 months over 10 years at 2 % (factor 0.1113): 25,440 / 12.3426 = 2,061.2.
        {2120, 0, 2, 10, 6, 2, 2061, 0, false},
        {2120, 2061, 2, 10, 6, 2, 2061, 777, false}, // 2,061 + 2,061 × 0.3426 / 12 = 2,119.8: kept
    };
    for (const Case &c : cases) {
        CardBuffer card;
        card.setNumber(kP2, 42, c.effective);
        card.setNumber(kP2, 43, c.paid);
        card.setNumber(kP2, 48, c.r);
        card.setNumber(kP2, 49, c.n);
        card.setNumber(kP2, 50, c.deposit);
        card.setNumber(kP2, 51, c.keyMoney);
        // 777 is a marker: if it is still there afterwards, the calculation did not write 2(54).
        card.setNumber(kP2, 54, 777);
        Keisan_JituChin_S01(card);
        EXPECT_EQ(card.number(kP2, 52), c.paidCandidate) << c.paid;
        EXPECT_EQ(card.number(kP2, 54), c.effectiveCandidate) << c.paid;
        EXPECT_EQ(card.visible({"PanelJituChin_S01_2", 0}), c.panel) << c.paid;
    }
}

TEST_F(DirectCalcTest, StandardFloorTransfer) {
    // The arguments are the class of row 2, the standard floor above or below ground, and the paid
    // rent. Row 2 spans floors 3 to 8 and has 6 and 2 months.
    auto card = [](const char *kind, double above, double below, double paid) {
        CardBuffer c;
        c.setNumber(kP2, 42, 2120);
        c.setNumber(kP2, 43, paid);
        c.setNumber(kP2, 44, above);
        c.setNumber(kP2, 45, below);
        c.setNumber(kP3, 5, 10);
        c.setNumber(kP3, 6, 2);
        SetRow(c, 1, {"", 1, 1, 0, 0, 0, 3, 0});
        SetRow(c, 2, {kind, 3, 8, 0, 0, 0, 6, 2});
        SetRow(c, 3, {"", 5, 5, 0, 0, 0, 9, 9}); // later rows never replace the first match
        return c;
    };
    // Floor 5 lies in row 2: 2(43) 2,000 differs from 2,061, so ｒ, ｎ and the months move over.
    CardBuffer moved = card("一括", 5, 0, 2000);
    Keisan_KijunKai_S01(moved);
    // The rate and the years come from page 3, the months from the matched row. The conversion
    // then runs with them and gives 2,061.
    EXPECT_EQ(moved.number(kP2, 48), 2);
    EXPECT_EQ(moved.number(kP2, 49), 10);
    EXPECT_EQ(moved.number(kP2, 50), 6);
    EXPECT_EQ(moved.number(kP2, 51), 2);
    EXPECT_EQ(moved.number(kP2, 52), 2061);
    EXPECT_FALSE(moved.visible({"SSPanel1_S01_3", 1}));

    // The floor below ground, 4, is matched in the 地下 row, and here the paid rent is not entered
    // at all.
    CardBuffer basement = card("地下", 0, 4, 0);
    Keisan_KijunKai_S01(basement);
    EXPECT_EQ(basement.number(kP2, 50), 6);

    struct Unchanged {
        const char *kind;
        double above, below, paid;
    } unchanged[] = {
        {"", 5, 0, 2061}, // the paid rent already matches
        {"", 0, 4, 2000}, // a basement floor is only sought in 地下 rows
        {"", 5, 1, 2000}, // both floors set
        {"", 0, 0, 2000},
    };
    for (const Unchanged &u : unchanged) {
        CardBuffer c = card(u.kind, u.above, u.below, u.paid);
        Keisan_KijunKai_S01(c);
        // 2(50) is not set beforehand, so 0 shows that no months were moved over.
        EXPECT_EQ(c.number(kP2, 50), 0) << u.kind << u.above << u.paid;
    }
    // A 立駐 row is no candidate; row 3 covers floor 5 by its one floor.
    CardBuffer third = card("立駐", 5, 0, 2000);
    // An upper floor of 0 makes this a row for floor 5 alone. Row 2 also spans floor 5 but is
    // passed over because of its class.
    SetRow(third, 3, {"", 5, 0, 0, 0, 0, 9, 0});
    Keisan_KijunKai_S01(third);
    EXPECT_EQ(third.number(kP2, 50), 9);
}

TEST_F(DirectCalcTest, ChecksRunOnlyOnceLoaded) {
    CardBuffer card;
    const CardAddress message{"ImTErrMsg", 3};
    // Hidden at the start, so the message can become visible only through a calculation that runs
    // the checks. The first call passes true and skips them.
    card.setVisible(message, false);
    Keisan_Card_S01(card, true, NoRow);
    EXPECT_FALSE(card.visible(message));
    Keisan_Card_S01(card, false, NoRow);
    EXPECT_TRUE(card.visible(message));
    EXPECT_EQ(card.value(message).toString(), U("注意![想定建物の状況]－②建築面積が未入力です！"));
}

TEST_F(DirectCalcTest, BuildingShareEdgeCases) {
    // The edges lie where a formula would divide by zero or a share is missing: such results
    // become 0. Otherwise the equipment share is what frame and finish leave of 100, as in 100 −
    // 40 − 35 = 25.
    struct Case {
        double r, g, m, na, frame, finish, cost;
        double alpha, frameRate, equipmentShare, investment;
    } cases[] = {
        {5, 0, 0, 50, 40, 35, 123456.789, 1, 0.0548, 25, 123000000},
        {5, 5, 2, 50, 0, 35, 0, 0, 0, 0, 0},        // r = g: α 0; no frame share: no equipment share
        {5, 1, 3, 0, 40, 0, 0.9994, 0, 0, 60, 999}, // na 0: α 0; below 1,000 yen to the yen
    };
    for (const Case &c : cases) {
        CardBuffer card;
        // With no breakdown this entered area is used, so 123,456.789 × 1,000 = 123,456,789 is cut
        // to 123,000,000.
        card.setNumber(kP1, 13, 1000);
        for (auto [i, v] :
             {std::pair{0, c.r}, {4, c.g}, {3, c.m}, {5, c.na}, {1, c.frame}, {19, c.finish}, {8, c.cost}})
            card.setNumber(kP4, i, v);
        Keisan_Card_S01(card, true, NoRow);
        EXPECT_DOUBLE_EQ(card.number(kP4, 7), c.alpha);
        EXPECT_DOUBLE_EQ(card.number(kP4, 12), c.frameRate);
        EXPECT_EQ(card.number(kP4, 2), c.equipmentShare);
        EXPECT_EQ(card.number(kP4, 11), c.investment);
    }
}

TEST_F(DirectCalcTest, BuildingTaxTruncatedBelowHundredYen) {
    // 100,000,000 × 60 % × 14/1000 = 840,000; 123,000,000 × 61 % × 13.7/1000 = 1,027,911.
    for (auto [cost, rate, perMille, tax] : {std::tuple{100000.0, 60.0, 14.0, 840000.0}, {123000, 61, 13.7, 1027900}}) {
        CardBuffer card;
        card.setNumber(kP1, 13, 1000);
        card.setNumber(kP4, 8, cost);
        card.setNumber(kP5, 8, rate);
        card.setNumber(kP5, 9, perMille);
        Keisan_Card_S01(card, true, NoRow);
        EXPECT_EQ(card.number(kP5, 10), tax);
        // No other expense is entered, so the total equals the tax.
        EXPECT_EQ(card.number(kP5, 22), tax);
    }
}

} // namespace direct_calc_test
