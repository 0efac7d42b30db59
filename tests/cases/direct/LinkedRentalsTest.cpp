/*
 * Checks the three rental-case slots of a direct-method card: linking a case, locking what came
 * from it, releasing it, applying a selection and highlighting the listed cases that use the same
 * rental case. Slot n owns fourteen numbers from 14 * (n - 1) and two texts from 2 * (n - 1), and
 * the first of each holds the key. Chintai_Chk derives the locks from these keys, so the tests run
 * it after linking or releasing and before they look at locks. Message boxes are answered in
 * advance through MsgBoxResponder.
 */
#include "cases/direct/LinkedRentals.h"

#include <QFile>

#include "cases/direct/DirectOpsFixture.h"
#include "grid/GridModel.h"

using namespace doza;
using doza::U;

namespace linked_rentals_test {

const QString kT = U("ImT_S01_2");
const QString kN = U("ImN_S01_2");

class LinkedRentalsTest : public test::DirectOpsFixture {
protected:
    // A linked item remains enabled but read-only, with a yellow ground and a blue value. All four
    // properties must agree.
    static bool locked(const CardBuffer &card, const CardAddress &a) {
        return card.enabled(a) && card.readOnly(a) && card.colour(a) == QColor(0xFF, 0xFF, 0x80) &&
               card.colour(a, CardBuffer::ColourRole::Value) == QColor(0, 0, 0xFF);
    }
    static bool free(const CardBuffer &card, const CardAddress &a) {
        return card.enabled(a) && !card.readOnly(a) && card.colour(a) == QColor(0xFF, 0xFF, 0xFF) &&
               card.colour(a, CardBuffer::ColourRole::Value) == QColor(0, 0, 0);
    }
};

TEST(LinkedRentalsSlots, SlotOfEachRentPageControl) {
    // The borders of the blocks matter most: number 13 is the last of slot 1, 14 the first of slot
    // 2, 41 the last of slot 3, and 42 already belongs to no slot.
    const struct {
        const char *array;
        int index;
        int slot;
    } cases[] = {
        {"ImT_S01_2", 0, 1},      {"ImT_S01_2", 3, 2},      {"ImT_S01_2", 5, 3},      {"ImT_S01_2", 6, 0},
        {"ImN_S01_2", 13, 1},     {"ImN_S01_2", 14, 2},     {"ImN_S01_2", 41, 3},     {"ImN_S01_2", 42, 0},
        {"SSCheck_S01_2", 1, 2},  {"SSCheck_S01_2", 3, 0},  {"cmdClear_S01_2", 8, 1}, {"cmdClear_S01_2", 10, 3},
        {"cmdClear_S01_2", 7, 0}, {"CSCmdBtn_S01_2", 0, 0}, {"ImN_S01_1", 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S01_SlotOf({U(c.array), c.index}), c.slot) << c.array << " " << c.index;
    EXPECT_EQ(S01_SlotOf(CardAddress::Cell(U("ImN_S01_2"), 3, 1)), 0); // a grid cell is no control
}

TEST_F(LinkedRentalsTest, LinkCopiesTheCaseAndLocksItsItems) {
    // The last argument is the base of the stored figures: 1000 gives 1012 and so on, which shows
    // from which field a number was copied.
    rental("R1", 2, "賃1", 1000);
    CardBuffer card;
    ClearDirectCard(card);
    card.setNumber(kN, 14 + 9, 80); // ⑥ of №ｂ, reset by the link
    card.setNumber(kN, 14 + 12, 7); // ⑨ of №ｂ, not copied
    KAN_S05_GET(card, 2, {U("R1"), 2});

    EXPECT_EQ(card.text(kT, 2), U("R1"));
    EXPECT_EQ(card.number(kN, 14), 2);
    EXPECT_EQ(card.text(kT, 3), U("賃1"));
    // The source fields have gaps (1014 is followed by 1030, and 1033 is absent), so a mapping
    // shifted by one place would fail.
    const double copied[] = {1012, 1013, 1014, 1030, 1031, 1032, 1034, 1035};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(card.number(kN, 15 + i), copied[i]) << i;
    // The link sets the three corrections to 100, overwriting the 80 entered above.
    for (int i : {23, 24, 25})
        EXPECT_EQ(card.number(kN, i), 100) << i;
    EXPECT_EQ(card.number(kN, 26), 7);
    EXPECT_EQ(card.number(kN, 1), 0); // №ａ untouched

    // A key without a case: only the key; a key holding only 管理２ counts as linked.
    card.setNumber(kN, 1, 55);
    // No case is found, so ⑥ stays 0 instead of becoming 100, and the 55 survives.
    KAN_S05_GET(card, 1, {QString(), 9});
    EXPECT_EQ(card.number(kN, 0), 9);
    EXPECT_EQ(card.number(kN, 1), 55);
    EXPECT_EQ(card.number(kN, 9), 0);

    Chintai_Chk(card);
    for (int slot : {1, 2}) {
        // First number of the slot, for example 14 for slot 2. Its texts are 2 (key) and 3 (name).
        const int s = 14 * (slot - 1);
        for (int i = 1; i <= 8; ++i)
            EXPECT_TRUE(locked(card, {kN, s + i})) << slot << " " << i;
        EXPECT_TRUE(locked(card, {kT, 2 * slot - 1})) << slot;
        for (int i : {0, 9, 10, 11, 12})
            EXPECT_TRUE(card.enabled({kN, s + i}) && !card.readOnly({kN, s + i}))
                << slot << " " << i; // key and ⑥ to ⑧ stay editable
        EXPECT_TRUE(card.enabled({kT, 2 * slot - 2}) && !card.readOnly({kT, 2 * slot - 2}));
    }
    // Slot 3 has no key and therefore stays writable.
    EXPECT_TRUE(free(card, {kN, 29}));
    EXPECT_TRUE(free(card, {kT, 5}));

    // Released: the values stay, now writable and white.
    {
        MsgBoxResponder r;
        r.answer(vbYes, U("ｂ事例の管理番号を解除してもいいですか？"));
        EXPECT_TRUE(S01_ReleaseSlot(card, 2));
    }
    // The release emptied the key; this run turns the locks of slot 2 back into free inputs.
    Chintai_Chk(card);
    EXPECT_EQ(card.text(kT, 2), QString());
    EXPECT_EQ(card.number(kN, 14), 0);
    EXPECT_EQ(card.number(kN, 18), 1030);
    EXPECT_EQ(card.text(kT, 3), U("賃1"));
    EXPECT_TRUE(free(card, {kN, 18}));
    EXPECT_TRUE(free(card, {kT, 3}));
}

TEST_F(LinkedRentalsTest, WithoutTheRentalDatabaseNothingChanges) {
    // With the file gone not even the key is written, unlike a search in an existing database that
    // finds no case.
    QFile::remove(rentalPath);
    CardBuffer card;
    card.setNumber(kN, 1, 5);
    KAN_S05_GET(card, 1, {U("R1"), 2});
    EXPECT_EQ(card.text(kT, 0), QString());
    EXPECT_EQ(card.number(kN, 0), 0);
    EXPECT_EQ(card.number(kN, 9), 0);
}

TEST_F(LinkedRentalsTest, SelectionChangesOnlyTheSlotsTheDialogChanged) {
    rental("R1", 1, "賃1", 1000);
    rental("R2", 2, "賃2", 2000);
    rental("R3", 3, "賃3", 3000);
    CardBuffer card;
    ClearDirectCard(card);
    KAN_S05_GET(card, 1, {U("R1"), 1});
    KAN_S05_GET(card, 2, {U("R2"), 2});
    card.setNumber(kN, 9, 90);      // ⑥ of №ａ edited after the link
    card.setNumber(kN, 14 + 12, 7); // ⑨ of №ｂ
    // The slots as the card holds them now. The array is edited below to stand for the user's
    // choice in the dialog.
    std::array<CaseSlot, 3> picked = S01_SelectionSlots(card);
    EXPECT_EQ(picked[1].caseNo, U("賃2"));
    // Number 17 of the card, the fourth of slot 2: base 2000 plus 14.
    EXPECT_EQ(picked[1].caseNo2, 2014);

    // The same slots again: nothing changes, ⑥ keeps its edit.
    {
        MsgBoxResponder r;
        // Linking №ａ again would put ⑥ back from 90 to 100, so an unchanged slot must be skipped.
        EXPECT_FALSE(S01_ApplySelection(card, picked));
    }
    EXPECT_EQ(card.number(kN, 9), 90);

    // №ｂ removed (Cancel keeps it), №ｃ chosen.
    picked[1] = CaseSlot{};
    // The key carries trailing blanks, yet the case is found and the card stores "R3".
    picked[2] = CaseSlot{U("R3  "), 3, U("賃3"), 3014, {}};
    {
        MsgBoxResponder r;
        r.answer(vbCancel, U("№ｂの事例をクリアしても良いですか？"));
        // True because №ｃ changed, although clearing №ｂ was refused.
        EXPECT_TRUE(S01_ApplySelection(card, picked));
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(card.text(kT, 2), U("R2"));
    EXPECT_EQ(card.text(kT, 4), U("R3"));
    EXPECT_EQ(card.number(kN, 28 + 4), 3030);
    EXPECT_EQ(card.number(kN, 9), 90);

    // OK clears all fourteen numbers, both texts and the slash tick.
    card.setNumber(U("SSCheck_S01_2"), 1, 1);
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("№ｂの事例をクリアしても良いですか？"));
        // The selection still has №ｂ empty while the card kept R2, so the question comes again.
        EXPECT_TRUE(S01_ApplySelection(card, picked));
    }
    // Includes number 26, the 7 that linking left alone: clearing reaches further than linking.
    for (int i = 14; i <= 27; ++i)
        EXPECT_EQ(card.number(kN, i), 0) << i;
    EXPECT_EQ(card.text(kT, 2), QString());
    EXPECT_EQ(card.text(kT, 3), QString());
    EXPECT_EQ(card.number(U("SSCheck_S01_2"), 1), 0);
    EXPECT_EQ(card.text(kT, 0), U("R1"));
}

// Three direct-method cases: the first uses R1 in slot a, the second in slot c, the third another case.
TEST_F(LinkedRentalsTest, CaseListHighlightsTheCasesUsingTheRentalCase) {
    const CaseKey cases[] = {{U("D1"), 1}, {U("D2"), 0}, {U("D3"), 3}};
    // D3 uses R1 with 管理２ 2 and must stay white, since both parts of the key have to match.
    const CaseKey uses[][2] = {{{U("R1"), 1}, {U("R9"), 9}}, {{U("R8"), 8}, {U("R1"), 1}}, {{U("R1"), 2}, {}}};
    for (int c = 0; c < 3; ++c) {
        CardBuffer card;
        ClearDirectCard(card);
        // Zero-based slots ａ and ｃ, giving texts 0 and 4 and numbers 0 and 28.
        const int slots[] = {0, 2};
        for (int u = 0; u < 2; ++u) {
            card.setText(kT, 2 * slots[u], uses[c][u].kanri1);
            card.setNumber(kN, 14 * slots[u], uses[c][u].kanri2);
        }
        saveDirect(cases[c], card);
    }
    GridModel list;
    list.SetMaxCols(8);
    list.SetMaxRows(4);
    for (int row = 1; row <= 3; ++row) {
        list.SetText(2, row, cases[row - 1].kanri1);
        list.SetText(3, row, QString::number(cases[row - 1].kanri2));
    }
    // Row 4 names a case that was never saved; it has to stay white.
    list.SetText(2, 4, U("無い事例"));

    CardBuffer shown;
    shown.setText(kT, 4, U("R1"));
    shown.setNumber(kN, 28, 1);
    // Slot 3 is marked, yet D1 is highlighted for its use in slot ａ: the position of the rental
    // case does not matter.
    S01_MarkSlot(shown, 3, &list);
    // Checked in the first and last column, as the colour covers the whole row.
    const long expected[] = {0xFFFF80, 0xFFFF80, 0xFFFFFF, 0xFFFFFF};
    for (int row = 1; row <= 4; ++row)
        for (int col : {1, 8})
            EXPECT_EQ(list.BackColor(col, row), expected[row - 1]) << row << " " << col;
    EXPECT_TRUE(shown.visible({U("shpJirei_S01_2"), 3}));
    EXPECT_FALSE(shown.visible({U("shpJirei_S01_2"), 1}));

    // No slot marked: every row white again.
    S01_MarkSlot(shown, 0, &list);
    EXPECT_EQ(list.BackColor(2, 1), 0xFFFFFF);
    EXPECT_FALSE(shown.visible({U("shpJirei_S01_2"), 3}));
}

} // namespace linked_rentals_test
