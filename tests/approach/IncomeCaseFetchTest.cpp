#include <gtest/gtest.h>

#include "approach/IncomeApproach.h"
#include "approach/IncomeFixture.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {
namespace income_case_fetch_test {

const QString N1 = QStringLiteral("ImNumber1");
const QString N2 = QStringLiteral("ImNumber2");

class IncomeCaseFetchTest : public test::IncomeFixture {
protected:
    bool editable(int i) const { return !screen.controls.readOnly({N1, i}) && screen.controls.enabled({N1, i}); }
    // Locked is read-only, not disabled: the case's figures still take the focus.
    bool locked(const QString &array, int i) const {
        return screen.controls.readOnly({array, i}) && screen.controls.enabled({array, i});
    }
    bool locked(int i) const { return locked(N1, i); }
    // The direct card: each (page, value) carries a value of its own so a swapped row shows.
    const Values direct = {{{6, 0}, 1000000}, {{6, 1}, 300000},   {{6, 2}, 700000},  {{6, 3}, 200000}, {{6, 4}, 500000},
                           {{6, 5}, 480000},  {{6, 6}, 0.96},     {{6, 7}, 4800},    {{4, 0}, 5.2},    {{4, 4}, 1.1},
                           {{6, 8}, 4.1},     {{6, 9}, 11707317}, {{6, 10}, 117000}, {{1, 17}, 100}};
    const Values indirect = {{{8, 0}, 4321},  {{8, 1}, 0.97}, {{8, 2}, 4191}, {{8, 3}, 98}, {{8, 5}, 103.5},
                             {{8, 6}, 96.26}, {{5, 0}, 6.0},  {{5, 4}, 1.5},  {{7, 8}, 4.5}};
};

TEST_F(IncomeCaseFetchTest, DirectCaseFillsAndLocksItsInputsAndWarnsOfAnotherArea) {
    addCase("SI_S01", "D-1", 3, direct);
    MsgBoxResponder boxes;
    screen.controls.setNumber(N2, 2, 100); // the same area to the last decimal: no box
    GetCase_SI_06_S01(screen, "D-1", 3);
    EXPECT_EQ(screen.text(1), "D-1");
    EXPECT_EQ(screen.number(2), 3);
    const std::pair<int, double> expected[] = {{3, 1000000}, {4, 300000},    {5, 700000}, {6, 200000}, {7, 500000},
                                               {8, 0.96},    {9, 480000},    {10, 4800},  {21, 5.2},   {22, 1.1},
                                               {23, 4.1},    {25, 11707317}, {24, 117000}};
    for (auto [i, v] : expected) {
        EXPECT_DOUBLE_EQ(screen.number(i), v) << i;
        EXPECT_TRUE(locked(i)) << i;
    }
    EXPECT_TRUE(editable(13));

    // Another area: the values are taken all the same, with a warning.
    screen.controls.setNumber(N2, 2, 1234.5);
    boxes.answer(vbOK, "採用している直接法マスタの地積 100.00㎡ と、計算に用いる標準宅地調書の地積 1,234.50㎡ "
                       "が違います。確認をしてください。");
    screen.setNumber(3, 0);
    GetCase_SI_06_S01(screen, "D-1", 3);
    EXPECT_EQ(screen.number(3), 1000000);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].buttons, vbOKOnly | vbExclamation);

    // A card gone from the file empties the key but keeps the values and the lock.
    GetCase_SI_06_S01(screen, "D-9", 1);
    EXPECT_EQ(screen.text(1), "");
    EXPECT_EQ(screen.number(2), 0);
    EXPECT_EQ(screen.number(3), 1000000);
    EXPECT_TRUE(locked(3));

    // No key: nothing is read and everything is editable again.
    GetCase_SI_06_S01(screen, "", 0);
    EXPECT_TRUE(editable(3));
    EXPECT_TRUE(editable(24));
    EXPECT_EQ(screen.number(3), 1000000);
}

TEST_F(IncomeCaseFetchTest, AMissingCaseFileLeavesTheScreenAlone) {
    MsgBoxResponder boxes;
    screen.setText(1, "D-1");
    screen.setNumber(3, 5);
    GetCase_SI_06_S01(screen, "D-1", 3);
    GetCase_SI_06_S02(screen, "I-1", 1);
    EXPECT_EQ(screen.text(1), "D-1");
    EXPECT_EQ(screen.number(3), 5);
    EXPECT_TRUE(editable(3));
    EXPECT_TRUE(editable(13));

    // A key given by its number alone counts as a key.
    addCase("SI_S02", "", 7, indirect, "西町1-2");
    GetCase_SI_06_S02(screen, "", 7);
    EXPECT_EQ(screen.text(3), "西町1-2");
    EXPECT_TRUE(locked(13));
}

TEST_F(IncomeCaseFetchTest, IndirectCaseRoundsItsStandardizationAndTakesRatesOnlyUnderItsMethod) {
    addCase("SI_S02", "I-1", 2, indirect, "西町1-2");
    MsgBoxResponder boxes;
    // Under the direct method r, g and the rate stay those of the direct case.
    screen.setChecked("Option1", 0, true);
    screen.setNumber(21, 5.2);
    screen.setNumber(22, 1.1);
    screen.setNumber(23, 4.1);
    GetCase_SI_06_S02(screen, "I-1", 2);
    EXPECT_EQ(screen.text(2), "I-1");
    EXPECT_EQ(screen.number(11), 2);
    EXPECT_EQ(screen.text(3), "西町1-2");
    const std::pair<int, double> expected[] = {{13, 4321}, {14, 0.97}, {15, 4191}, {16, 98}, {17, 103.5},
                                               {18, 96.3}, {21, 5.2},  {22, 1.1},  {23, 4.1}};
    for (auto [i, v] : expected)
        EXPECT_DOUBLE_EQ(screen.number(i), v) << i;
    for (int i : {13, 14, 15, 16, 17, 18, 21, 22, 23})
        EXPECT_TRUE(locked(i)) << i;
    EXPECT_TRUE(locked("ImText1", 3));
    EXPECT_TRUE(editable(19)); // the area difference stays an input

    // Under the indirect method they come from the card; the standardization by the settings' words.
    screen.setChecked("Option1", 0, false);
    screen.setChecked("Option1", 1, true);
    gtSettings().IncomeRules(2, 2) = "整数";
    gtSettings().IncomeRules(2, 3) = "切り上げ";
    GetCase_SI_06_S02(screen, "I-1", 2);
    EXPECT_DOUBLE_EQ(screen.number(18), 97);
    EXPECT_DOUBLE_EQ(screen.number(21), 6.0);
    EXPECT_DOUBLE_EQ(screen.number(22), 1.5);
    EXPECT_DOUBLE_EQ(screen.number(23), 4.5);

    // A card gone from the file empties the key but keeps the values and the lock.
    GetCase_SI_06_S02(screen, "I-9", 1);
    EXPECT_EQ(screen.text(2), "");
    EXPECT_EQ(screen.number(11), 0);
    EXPECT_EQ(screen.text(3), "西町1-2");
    EXPECT_DOUBLE_EQ(screen.number(13), 4321);
    EXPECT_TRUE(locked(13));
    EXPECT_TRUE(locked("ImText1", 3));

    GetCase_SI_06_S02(screen, "", 0);
    for (int i : {13, 18, 21, 23})
        EXPECT_TRUE(editable(i)) << i;
    EXPECT_FALSE(screen.controls.readOnly({"ImText1", 3}));
}

} // namespace income_case_fetch_test
} // namespace doza
