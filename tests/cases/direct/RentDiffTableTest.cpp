/*
 * Drives the rent difference table through a fixture that supplies the card, the register and
 * title files and a beep counter. Activate fills the subject column, the case contents and the
 * summary rows. Typed differences then pass through KEISAN, directly or by way of SheetChanged,
 * into totals, indexes and trial rents. Results reach the card either through a confirmed transfer
 * or through Close, which can also keep just the grid. The table works on the fixture's own card,
 * so the tests change the card before activating and read the same card after a transfer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "RentDiffFixture.h"
#include "cases/direct/RentDiffTable.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;

namespace {

using T = RentDiffTable;

// Shortens reading the two grids: the detail sheet, whose rows are comparison items, and the
// summary, which has one row per case. Both helpers take the column before the row, as GetText
// does.
class RentDiffTableTest : public test::RentDiffFixture {
protected:
    QString cell(const T &t, int col, int row) const { return t.sheet.rows.GetText(col, row); }
    QString caseCell(const T &t, int col, int j) const { return t.cases.GetText(col, j); }
};

// The difference is taken in months and split into years and a remainder, both carrying the sign.
// 1998/4 to 2026/7 is 339 months, so 28 years and 3 months; 2027/9 to 2026/7 is -14 months, so -1
// year and -2 months. A part that is zero is left out of the text, unless both are, which gives
// "0".
TEST(RentDiffElapsed, MonthsToYearsAndMonths) {
    struct Case {
        double y1, m1, y2, m2;
        const char *text;
    } const cases[] = {
        {1998, 4, 2026, 7, "28年3ケ月"}, {2025, 7, 2026, 7, "1年"},        {2026, 2, 2026, 7, "5ケ月"},
        {2026, 7, 2026, 7, "0"},         {2027, 9, 2026, 7, "-1年-2ケ月"}, {2026, 13, 2026, 7, "0"}, // no date
    };
    for (const Case &c : cases)
        EXPECT_EQ(Keika_KEISAN(c.y1, c.m1, c.y2, c.m2), QString::fromUtf8(c.text)) << c.y1 << "/" << c.m1;
}

TEST_F(RentDiffTableTest, FirstActivationFillsSubjectCasesAndResults) {
    putRegister();
    T t(card);
    t.Activate();

    // Summary rows from the card; ｂ is empty and its group locked.
    EXPECT_EQ(caseCell(t, T::Key1Col, 1), U("R1"));
    EXPECT_EQ(caseCell(t, T::NameCol, 1), U("事例A"));
    EXPECT_EQ(caseCell(t, T::NumberCol, 1), U("11"));
    EXPECT_EQ(caseCell(t, T::BuildingCol, 1), U("Ａビル"));
    EXPECT_EQ(caseCell(t, T::UseCol, 1), U("事務所"));
    EXPECT_EQ(caseCell(t, T::BuildingCol, 3), U("Ｃ荘"));
    EXPECT_TRUE(caseCell(t, T::Key1Col, 2).isEmpty());
    for (int col : {9, 10, 11})
        EXPECT_TRUE(t.sheet.rows.Lock(col, 5)) << col;
    EXPECT_FALSE(t.sheet.rows.Lock(T::DiffCol(1), 5));
    EXPECT_FALSE(t.sheet.rows.Lock(T::ContentCol(3), 5));
    EXPECT_FALSE(t.sheet.rows.Lock(T::kSubjectCol, 28));
    EXPECT_TRUE(t.sheet.rows.Lock(T::kSubjectCol, 2)); // filled from the card
    EXPECT_TRUE(t.sheet.rows.Lock(T::DiffCol(1), 1));  // a total

    // Subject column; the lot text with a quote still finds its register row.
    const int s = T::kSubjectCol;
    EXPECT_EQ(cell(t, s, 2), U("850.50"));
    EXPECT_EQ(cell(t, s, 3), U("ＳＲＣ 8F"));
    EXPECT_EQ(cell(t, s, 9), U("6.0"));
    EXPECT_EQ(cell(t, s, 20), U("市街化区域"));
    EXPECT_EQ(cell(t, s, 21), U("商業"));
    EXPECT_EQ(cell(t, s, 29), U("ＳＲＣ 3F"));
    EXPECT_EQ(cell(t, s, 27), U("南東"));
    EXPECT_EQ(cell(t, s, 10), U("東駅"));
    EXPECT_EQ(cell(t, s, 11), U("1,200"));
    EXPECT_EQ(t.sheet.rows.BackColor(s, 27), 0xFFFFFF);
    EXPECT_TRUE(t.sheet.rows.Lock(s, 10));

    // Case ａ's content column.
    const int a = T::ContentCol(1);
    EXPECT_EQ(cell(t, a, 2), U("1234.50"));
    EXPECT_EQ(cell(t, a, 3), U("ＲＣ 5F1B"));
    EXPECT_EQ(cell(t, a, 4), U("28年3ケ月")); // 平成10年4月 to 令和8年 and the title's month 7
    EXPECT_EQ(cell(t, a, 5), U("中"));
    EXPECT_EQ(cell(t, a, 10), U("西駅"));
    EXPECT_EQ(cell(t, a, 11), U("800"));
    EXPECT_EQ(cell(t, a, 13), U("120"));
    EXPECT_EQ(cell(t, a, 19), U("商業地"));
    EXPECT_EQ(cell(t, a, 25), U("25.50"));
    EXPECT_EQ(cell(t, a, 27), U("南"));
    // Case ｃ: no completion month leaves 経過年数; a stored contract area of 0 shows.
    const int c = T::ContentCol(3);
    EXPECT_EQ(cell(t, c, 4), U(""));
    EXPECT_EQ(cell(t, c, 25), U("0.00"));
    EXPECT_EQ(cell(t, c, 2), U(""));

    // ａ: 時点 102 → 2000 × 1.02; ｃ without corrections keeps 3000, its paid rent 0 stays 0.
    EXPECT_EQ(caseCell(t, T::TrialEffectiveCol, 1), U("2040"));
    EXPECT_EQ(caseCell(t, T::TrialPaidCol, 1), U("1836"));
    EXPECT_EQ(caseCell(t, T::TrialEffectiveCol, 3), U("3000"));
    EXPECT_EQ(caseCell(t, T::TrialPaidCol, 3), U("0"));
    EXPECT_EQ(caseCell(t, T::AreaIndexCol, 1), U("100"));
    // The mean of the two trial effective rents: (2040 + 3000) / 2 = 2520. The empty ｂ does not
    // count in the divisor.
    EXPECT_EQ(t.numbers[0], 2520);
    EXPECT_EQ(t.numbers[1], 1836); // the 0 of ｃ is not averaged
    EXPECT_EQ(t.numbers[2], 2500);
    EXPECT_EQ(t.numbers[3], 2300);
    EXPECT_EQ(t.floorCaption, U("※基準階 3 F "));
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(QFileInfo::exists(LotFilePath(U("SI_S01_H.MDB")))); // made by the first load
}

TEST_F(RentDiffTableTest, RegisterCellsStayOpenWithoutARecordAndUntouchedWithoutALot) {
    {
        T t(card); // lot named, no register file
        t.Activate();
        // A named lot with no register record gets this colour and an unlocked cell, so the user
        // can type the value.
        EXPECT_EQ(t.sheet.rows.BackColor(T::kSubjectCol, 27), 0x80FFFF);
        EXPECT_FALSE(t.sheet.rows.Lock(T::kSubjectCol, 11));
        EXPECT_EQ(t.priceMonth, 7);
    }
    // A blank lot text with both numbers 0 means that no lot is named. GET_TAISHOU must then leave
    // the register cells with their lock and without the input colour.
    card.setText("ImT_S01_1", 2, U(" "));
    card.setNumber("ImN_S01_1", 4, 0);
    card.setNumber("ImN_S01_1", 5, 0);
    T t(card);
    t.GET_TAISHOU();
    EXPECT_NE(t.sheet.rows.BackColor(T::kSubjectCol, 27), 0x80FFFF);
    EXPECT_TRUE(t.sheet.rows.Lock(T::kSubjectCol, 27));
}

TEST_F(RentDiffTableTest, PriceMonthDefaultsToJulyAndZeroBecomesJanuary) {
    T t(card);
    // With the title file gone, the 7 can come only from the default and not from a stored month.
    QFile::remove(LotFilePath(U("SI_01.MDB")));
    t.Get_SI_01();
    EXPECT_EQ(t.priceMonth, 7);
    makeTitle(0);
    t.Get_SI_01();
    EXPECT_EQ(t.priceMonth, 1);
}

// Totals rounded to one decimal before the index; the neighbourhood box refuses area differences.
TEST_F(RentDiffTableTest, TotalsIndexesAndTheNeighbourhoodRule) {
    // Each index is 100 plus its total, and the trial rent divides the time-corrected 2040 by the
    // indexes. A building total of 5 gives 2040 × 100/105 = 1942.86, shown as 1943. A ticked box
    // without area differences sets the area index to 0, which means "not applied": it is left out
    // of the division.
    struct Case {
        const char *name;
        std::vector<std::pair<int, const char *>> diffs; // row, typed difference
        bool box;
        const char *building, *area, *floor; // totals in rows 1, 8, 24
        const char *buildingIndex, *areaIndex, *floorIndex, *flag, *trial;
        int beeps;
    } const cases[] = {
        {"box without area differences", {{2, "5"}}, true, "5", "0", "0", "105", "0", "100", "1", "1943", 0},
        {"box with area differences", {{9, "3"}, {10, "-1"}}, true, "0", "2", "0", "100", "102", "100", "0", "2000", 1},
        // Area differences beep whether the box was ticked or not.
        {"area differences without the box", {{9, "3"}}, false, "0", "3", "0", "100", "103", "100", "0", "1981", 1},
        {"half away from zero",
         {{2, "0.25"}, {3, "0.2"}, {25, "-0.25"}, {26, "-0.2"}},
         false,
         "0.5",
         "0",
         "-0.5",
         "100.5",
         "100",
         "99.5",
         "0",
         "2040",
         0},
        {"text counts as 0", {{2, "abc"}, {27, "2"}}, false, "0", "0", "2", "100", "100", "102", "0", "2000", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and outlives each pass of the loop, so without this
        // reset one row's beep would count in the next.
        beeps = 0;
        T t(card);
        t.Activate();
        const int col = T::DiffCol(1);
        for (auto [row, text] : c.diffs)
            t.sheet.rows.SetText(col, row, U(text));
        // The content column stands directly left of the difference column, and its cell in the
        // area head row holds the neighbourhood box as "1" or "0". It is set before KEISAN, which
        // reads it together with the differences.
        t.sheet.rows.SetText(col - 1, T::kAreaHeadRow, c.box ? U("1") : U("0"));
        t.KEISAN(col, 1);
        EXPECT_EQ(cell(t, col, 1), U(c.building));
        EXPECT_EQ(cell(t, col, T::kAreaHeadRow), U(c.area));
        EXPECT_EQ(cell(t, col, 24), U(c.floor));
        EXPECT_EQ(caseCell(t, T::BuildingIndexCol, 1), U(c.buildingIndex));
        EXPECT_EQ(caseCell(t, T::AreaIndexCol, 1), U(c.areaIndex));
        EXPECT_EQ(caseCell(t, T::FloorIndexCol, 1), U(c.floorIndex));
        EXPECT_EQ(caseCell(t, T::NeighbourCol, 1), U(c.flag));
        EXPECT_EQ(caseCell(t, T::TrialEffectiveCol, 1), U(c.trial));
        EXPECT_EQ(beeps, c.beeps);
        // A refused box is also cleared in the sheet. This matters for the row that starts ticked;
        // in the other beeping row the cell was "0" already.
        if (c.beeps)
            EXPECT_EQ(cell(t, col - 1, T::kAreaHeadRow), U("0"));
    }
}

// 事情補正 and 標準化補正 divide (100 ÷ index), 時点修正 multiplies (index ÷ 100); the floor caption names
// the floors below ground too.
TEST_F(RentDiffTableTest, CorrectionsDivideTimeMultipliesAndTheFloorCaptionNamesBothKinds) {
    card.setNumber("ImN_S01_2", 6, 90);
    card.setNumber("ImN_S01_2", 8, 110);
    card.setNumber("ImN_S01_2", 45, 1);
    T t(card);
    t.Activate();
    EXPECT_EQ(caseCell(t, T::TrialEffectiveCol, 1), U("2061")); // 2000 × 100/90 × 1.02 × 100/110
    EXPECT_EQ(caseCell(t, T::TrialPaidCol, 1), U("1855"));
    EXPECT_EQ(t.floorCaption, U("※基準階 3 F 1 B "));
    // With no floor above ground the caption drops that part entirely instead of showing 0 F. A
    // new table is activated below so that the caption is built from the changed card.
    card.setNumber("ImN_S01_2", 44, 0);
    T below(card);
    below.Activate();
    EXPECT_EQ(below.floorCaption, U("※基準階 1 B "));
}

TEST_F(RentDiffTableTest, EmptySlotsAreNeverComputedNorTransferred) {
    T t(card);
    t.Activate();
    t.KEISAN(T::DiffCol(2), 2);
    EXPECT_TRUE(caseCell(t, T::TrialEffectiveCol, 2).isEmpty());
    // No expectation follows: the call only has to return without touching a case row that does
    // not exist.
    t.KEISAN(T::DiffCol(1), 0); // case 0 is none
    MsgBoxResponder boxes;      // no box for ｂ
    t.CaseClicked(T::TransferCol, 2);
    t.JIREI_OUT(2, false);
    // A slot takes 14 numbers in this array, so offset 12, the trial effective rent, is 12 for ａ,
    // 26 for ｂ and 40 for ｃ.
    EXPECT_EQ(card.number("ImN_S01_2", 14 + 12), 0);

    // This also replaces the card under the earlier table, which must not be used from here on.
    card = CardBuffer(); // no case at all: nothing computed
    T none(card);
    none.Activate();
    EXPECT_EQ(none.numbers[0], 0);
    EXPECT_TRUE(none.cases.GetText(T::TrialEffectiveCol, 1).isEmpty());
}

TEST_F(RentDiffTableTest, TransferCellAsksAndWritesTheSlot) {
    T t(card);
    t.Activate();
    t.sheet.rows.SetText(T::ContentCol(1), T::kAreaHeadRow, U("1"));
    t.sheet.rows.SetText(T::DiffCol(1), 2, U("5"));
    // Setting the text is followed by the change handler, which recomputes the case. The inputs
    // equal the "box without area differences" row above, hence 105, 0, 100 and 1943 below.
    t.SheetChanged(T::DiffCol(1), 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("ａ事例の結果を事例マスタに代入しても良いですか？"));
        t.CaseClicked(T::TransferCol, 1);
    }
    // No is tried before Yes because the slot is still 0 here; after a transfer this check could
    // not tell a refused write from an earlier one.
    EXPECT_EQ(card.number("ImN_S01_2", 12), 0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes).answer(vbOK, U("ａ事例を転送しました"));
        t.CaseClicked(T::TransferCol, 1);
    }
    EXPECT_EQ(card.number("ImN_S01_2", 9), 105);
    EXPECT_EQ(card.number("ImN_S01_2", 10), 0);
    EXPECT_EQ(card.number("ImN_S01_2", 11), 100);
    EXPECT_EQ(card.number("ImN_S01_2", 12), 1943);
    // The paid rent goes through the same indexes: 1836 × 100/105 = 1748.57, rounded to 1749.
    EXPECT_EQ(card.number("ImN_S01_2", 13), 1749);
    EXPECT_EQ(card.number("SSCheck_S01_2", 0), 1);
}

TEST_F(RentDiffTableTest, ClosingWithNoSavesTheGridAndReopeningShowsIt) {
    {
        T t(card);
        t.Activate();
        t.sheet.rows.SetText(T::DiffCol(1), 2, U("5"));
        t.sheet.rows.SetText(T::ContentCol(1), 6, U("角地"));
        t.sheet.rows.SetText(T::ContentCol(3), 2, U("手入力"));
        t.sheet.rows.SetText(T::kSubjectCol, 28, U("北"));
        t.SheetChanged(T::DiffCol(1), 2);
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("計算表の結果を事例マスタに転送して閉じますか？"));
        t.Close();
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_TRUE(boxes.calls()[0].prompt.endsWith(U("『いいえ』を押すと事例マスタに転送せずに閉じます\r\n")));
    }
    // No keeps the grid for the next opening, yet the case's result fields on the card stay
    // unwritten.
    EXPECT_EQ(card.number("ImN_S01_2", 12), 0);

    T again(card);
    again.Activate();
    EXPECT_EQ(cell(again, T::DiffCol(1), 2), U("5"));
    EXPECT_EQ(cell(again, T::ContentCol(1), 6), U("角地"));
    EXPECT_EQ(cell(again, T::ContentCol(3), 2), U("手入力")); // a 延床面積 of 0 leaves it
    EXPECT_EQ(cell(again, T::kSubjectCol, 28), U("北"));
    // The index is computed again from the restored difference of 5 during Activate, with no
    // change event needed.
    EXPECT_EQ(caseCell(again, T::BuildingIndexCol, 1), U("105"));

    MsgBoxResponder boxes; // Yes: every linked slot quietly
    boxes.answer(vbYes);
    again.Close();
    // Yes on closing writes ａ and ｃ, the two linked slots, after a single question. The box is not
    // ticked here, but ａ still gives 1943, since an area index of 100 divides to no effect.
    EXPECT_EQ(card.number("ImN_S01_2", 12), 1943);
    EXPECT_EQ(card.number("ImN_S01_2", 28 + 12), 3000);
}

} // namespace
