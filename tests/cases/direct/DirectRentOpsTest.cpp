#include "cases/direct/DirectRentOps.h"

#include "cases/CaseMasterCommon.h"
#include "cases/direct/DirectOpsFixture.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"

using namespace doza;
using doza::U;

namespace direct_rent_ops_test {

const QString kR = U("ImN_S01_2");
const QString kGrid = U("vaSpread_S01_3");

CardBuffer EmptyCard() {
    CardBuffer card;
    ClearDirectCard(card);
    return card;
}

// Rows 1 to 5 of the breakdown: the row's number in column 3, a text in column 5, "0" in column 6.
CardBuffer NumberedRows() {
    CardBuffer card = EmptyCard();
    for (int row = 1; row <= 5; ++row) {
        card.setCell(kGrid, 2, row, U("住%1").arg(row));
        card.setCell(kGrid, 3, row, QString::number(row));
        card.setCell(kGrid, 5, row, U("用%1").arg(row));
        card.setCell(kGrid, 6, row, U("0"));
    }
    card.setCell(kGrid, 1, 2, U("1"));
    return card;
}

// Column 3 of rows 1 to 5 (0 for an empty row).
std::vector<int> Column3(const CardBuffer &card) {
    std::vector<int> out;
    for (int row = 1; row <= 5; ++row)
        out.push_back(card.cell(kGrid, 3, row).toInt());
    return out;
}

TEST(DirectRentOps, GridRowCommands) {
    const struct {
        int command, row, answer;
        std::vector<int> rows;
        const char *question; // nullptr: no question
    } cases[] = {
        {0, 5, vbOK, {1, 2, 3, 4, 0}, "5行目に行を挿入しても良いですか？"},
        {0, 2, vbOK, {1, 0, 2, 3, 4}, "2行目に行を挿入しても良いですか？"},
        {0, 2, vbCancel, {1, 2, 3, 4, 5}, "行を挿入"},
        {1, 1, vbOK, {2, 3, 4, 5, 0}, "1行目を削除しても良いですか？"},
        {1, 5, vbOK, {1, 2, 3, 4, 0}, "5行目を削除"},
        {2, 3, vbOK, {1, 2, 2, 3, 4}, "2行目のデータを複写しても良いですか？"},
        {2, 1, vbOK, {1, 2, 3, 4, 5}, nullptr},
        {0, 6, vbOK, {1, 2, 3, 4, 5}, nullptr},
        {1, 8, vbOK, {1, 2, 3, 4, 5}, nullptr},
        {2, 7, vbOK, {1, 2, 3, 4, 5}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " row " << c.row);
        CardBuffer card = NumberedRows();
        MsgBoxResponder r;
        if (c.question)
            r.answer(c.answer, U(c.question));
        S01_GridRowCommand(card, c.command, c.row);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(Column3(card), c.rows);
    }

    // What a moved row carries: texts as they are, a 0 as the empty cell; 同上 never copies the tick.
    CardBuffer card = NumberedRows();
    MsgBoxResponder r;
    r.answer(vbOK).answer(vbOK);
    S01_GridRowCommand(card, 0, 1);
    EXPECT_EQ(card.cell(kGrid, 5, 2), U("用1"));
    EXPECT_EQ(card.cell(kGrid, 6, 2), QString());
    EXPECT_EQ(card.cell(kGrid, 1, 3), U("1"));
    card.setCell(kGrid, 6, 3, U("0"));
    S01_GridRowCommand(card, 2, 4); // row 4 from row 3 (the ticked one)
    EXPECT_EQ(card.cell(kGrid, 1, 4), QString());
    EXPECT_EQ(card.cell(kGrid, 2, 4), U("住2"));
    EXPECT_EQ(card.cell(kGrid, 6, 4), U("0")); // 同上 copies as it is
    EXPECT_EQ(card.cell(kGrid, 1, 5), QString());
}

TEST(DirectRentOps, RatioArithmeticAndMonths) {
    CardBuffer card = EmptyCard();
    int checks = 0;
    DirectOpsHooks hooks;
    hooks.ruleCheck = [&] { ++checks; };
    card.setCell(kGrid, 6, 1, U("120"));
    card.setCell(kGrid, 9, 1, U("100"));
    S01_GridCellChanged(card, 9, 1, hooks);
    EXPECT_EQ(card.cell(kGrid, 7, 1), U("83.33"));
    card.setCell(kGrid, 7, 1, U("50"));
    S01_GridCellChanged(card, 7, 1, hooks);
    EXPECT_EQ(card.cell(kGrid, 9, 1), U("60"));
    card.setCell(kGrid, 6, 1, QString());
    S01_GridCellChanged(card, 6, 1, hooks);
    EXPECT_EQ(card.cell(kGrid, 7, 1), QString()); // ② 0: ③ 0
    EXPECT_EQ(checks, 3);

    // Months 0 clear their amount; an amount typed with months 0 stays. Row 6 has no rule check.
    card.setCell(kGrid, 14, 6, U("50000"));
    S01_GridCellChanged(card, 12, 6, hooks);
    EXPECT_EQ(card.cell(kGrid, 14, 6), QString());
    card.setCell(kGrid, 15, 2, U("30000"));
    S01_GridCellChanged(card, 15, 2, hooks);
    EXPECT_EQ(card.cell(kGrid, 15, 2), U("30000"));
    EXPECT_EQ(checks, 3);
}

TEST(DirectRentOps, CandidateIntoTheBreakdown) {
    // An empty grid: row 1 becomes the standard floor, "地下" when only the basement floor is given.
    CardBuffer card = EmptyCard();
    card.setNumber(kR, 45, 2);
    card.setNumber(kR, 52, 2400);
    card.setNumber(kR, 50, 3);
    card.setNumber(kR, 51, 1);
    {
        MsgBoxResponder r;
        r.answer(vbYes, U("候補値 2,400円/㎡に確定し、\r\n\r\n総収益算出内訳に代入しても良いですか？"));
        EXPECT_TRUE(S01_CandidateToBreakdown(card, true));
    }
    EXPECT_EQ(card.number(kR, 43), 2400);
    const char *row1[] = {"1", "地下", "2", "2"};
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(card.cell(kGrid, col, 1), U(row1[col - 1])) << col;
    EXPECT_EQ(card.cell(kGrid, 10, 1), U("2400"));
    EXPECT_EQ(card.cell(kGrid, 12, 1), U("3"));
    EXPECT_EQ(card.cell(kGrid, 13, 1), U("1"));

    // The found standard-floor row takes the rent and months, its amounts emptied.
    card.setNumber(kR, 52, 2600);
    card.setCell(kGrid, 14, 1, U("99"));
    EXPECT_TRUE(S01_CandidateToBreakdown(card, false));
    EXPECT_EQ(card.cell(kGrid, 10, 1), U("2600"));
    EXPECT_EQ(card.cell(kGrid, 14, 1), QString());

    // A grid with only a parking row and no standard floor refuses, changing nothing.
    CardBuffer parking = EmptyCard();
    parking.setNumber(kR, 44, 3);
    parking.setNumber(kR, 52, 2400);
    parking.setCell(kGrid, 2, 1, U("駐車"));
    parking.setCell(kGrid, 6, 1, U("30"));
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("(２)総収益算出内訳に、基準階の行が見つかりませんでした。"));
        EXPECT_FALSE(S01_CandidateToBreakdown(parking, false));
    }
    EXPECT_EQ(parking.number(kR, 43), 0);
    EXPECT_EQ(parking.cell(kGrid, 10, 1), QString());

    // No keeps everything.
    CardBuffer asked = EmptyCard();
    asked.setNumber(kR, 54, 2700);
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("候補値 2,700円/㎡を、\r\n\r\n月額実質賃料に代入しても良いですか？"));
        EXPECT_FALSE(S01_CandidateToEffective(asked, true));
    }
    EXPECT_EQ(asked.number(kR, 42), 0);
}

// ｒ 5 % without deposit or key money: the effective rent equals the paid rent.
TEST(DirectRentOps, StandardFloorRentCarriedBetweenTheSections) {
    CardBuffer card = EmptyCard();
    card.setNumber(kR, 48, 5);
    card.setNumber(kR, 44, 3);
    card.setNumber(kR, 43, 2500);
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("基準階の月額支払賃料が変更されました。\r\n月額実質賃料に代入しますか？"));
        S01_StandardFloorRentEntered(card);
    }
    EXPECT_EQ(card.number(kR, 42), 0);
    {
        MsgBoxResponder r;
        r.answer(vbYes, U("月額実質賃料に代入しますか？"));
        S01_StandardFloorRentEntered(card);
    }
    EXPECT_EQ(card.number(kR, 42), 2500);
    EXPECT_EQ(card.cell(kGrid, 1, 1), U("1"));
    EXPECT_EQ(card.cell(kGrid, 3, 1), U("3"));
    EXPECT_EQ(card.cell(kGrid, 10, 1), U("2500"));
    // Nothing differs any more: no question.
    {
        MsgBoxResponder r;
        S01_StandardFloorRentEntered(card);
    }

    // The grid's standard-floor rent changed: asked, then carried into both rents and the rule check.
    int checks = 0;
    DirectOpsHooks hooks;
    hooks.ruleCheck = [&] { ++checks; };
    S01_GridCellChanged(card, 10, 1, hooks); // equal to (43): nothing
    card.setCell(kGrid, 10, 1, U("2800"));
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("基準階もしくは月額支払賃料が変更されました。\r\n月額実質賃料に代入しますか？"));
        S01_GridCellChanged(card, 10, 1, hooks);
    }
    EXPECT_EQ(card.number(kR, 43), 2500);
    EXPECT_EQ(checks, 0);
    {
        MsgBoxResponder r;
        r.answer(vbYes, U("基準階もしくは月額支払賃料が変更されました。"));
        S01_GridCellChanged(card, 10, 1, hooks);
    }
    EXPECT_EQ(card.number(kR, 43), 2800);
    EXPECT_EQ(card.number(kR, 42), 2800);
    EXPECT_EQ(card.cell(kGrid, 10, 1), U("2800"));
    EXPECT_EQ(checks, 1);

    // ｒ and ｎ of section 1 follow into section 2.
    card.setNumber(kR, 49, 10);
    S01_RentValueChanged(card, 49);
    EXPECT_EQ(card.number(U("ImN_S01_3"), 3), 5);
    EXPECT_EQ(card.number(U("ImN_S01_3"), 6), 5);
    EXPECT_EQ(card.number(U("ImN_S01_3"), 5), 10);
}

TEST(DirectRentOps, CaptionAndSlashTicks) {
    CardBuffer card = EmptyCard();
    card.setNumber(kR, 44, 3);
    card.setNumber(kR, 43, 2500);
    S01_RentValueChanged(card, 43);
    EXPECT_EQ(card.text(U("Kijunkai_S01_3"), 0), U("※基準階 3 F  【月額支払賃料 2,500 円/㎡】"));
    card.setNumber(kR, 44, 0);
    card.setNumber(kR, 45, 1);
    card.setNumber(kR, 43, 0);
    EXPECT_EQ(S01_KijunkaiCaption(card), U("※基準階 1 B  【月額支払賃料 0 円/㎡】"));

    for (int i : {10, 24, 38})
        card.setNumber(kR, i, 100);
    card.setNumber(U("SSCheck_S01_2"), 1, 1);
    S01_SlashTicks(card);
    EXPECT_EQ(card.number(kR, 10), 100);
    EXPECT_EQ(card.number(kR, 24), 0);
    EXPECT_EQ(card.number(kR, 38), 100);
}

class DirectRentButtons : public test::DirectOpsFixture {};

TEST_F(DirectRentButtons, ButtonsOfTheRentSection) {
    CardBuffer card = EmptyCard();
    int remarks = 0, opened = 0;
    DirectOpsHooks hooks;
    hooks.remark = [&] { ++remarks; };
    hooks.openRental = [&](const S01MasterEdit &) { ++opened; };
    hooks.yieldPicker = [] { return std::optional<std::array<double, 4>>({4.5, 10, 3, 2}); };

    // Without a marked slot 事例ｸﾘｱ and マスタ編集 refuse; a slot without key cannot be edited.
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("事例が選択されていません。")).answer(vbOK, U("事例が選択されていません。"));
        r.answer(vbOK, U("先に賃貸事例の管理番号を代入してください。"));
        S01_RentButton(card, 0, 0, hooks);
        S01_RentButton(card, 5, 0, hooks);
        S01_RentButton(card, 5, 2, hooks);
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(remarks, 0);
    EXPECT_EQ(opened, 0);

    // 利回り表: the row's ｒ, ｎ, Ｃm, Ｄm.
    S01_RentButton(card, 4, 0, hooks);
    EXPECT_EQ(card.number(kR, 48), 4.5);
    EXPECT_EQ(card.number(kR, 51), 2);
    EXPECT_EQ(remarks, 1);

    // マスタ編集 hands the slot's case over.
    card.setText(U("ImT_S01_2"), 2, U("R'1"));
    card.setNumber(kR, 14, 4);
    S01_RentButton(card, 5, 2, hooks);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ScreenKeys(U("SI_S05")).value(U("管理１")).toString(), U("R'1"));
    EXPECT_EQ(ScreenKeys(U("SI_S05")).value(U("管理２")).toDouble(), 4);
    EXPECT_EQ(menuContext().giReturnScreen, 4);
    EXPECT_EQ(menuContext().giMenuScreenNo, 6);
    EXPECT_EQ(caseMasterContext().giS01Section, 2);
    ResetScreenKeys();
    ResetMenuContext();
    ResetCaseMasterContext();

    // 事例解除 keeps the values; 事例ｸﾘｱ empties the slot.
    card.setNumber(kR, 18, 1500);
    {
        MsgBoxResponder r;
        r.answer(vbYes, U("ｂ事例の管理番号を解除してもいいですか？"));
        S01_RentButton(card, 1, 2, hooks);
    }
    EXPECT_EQ(card.text(U("ImT_S01_2"), 2), QString());
    EXPECT_EQ(card.number(kR, 18), 1500);
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("№ｂの事例をクリアしても良いですか？"));
        S01_RentButton(card, 0, 2, hooks);
    }
    EXPECT_EQ(card.number(kR, 18), 0);
}

// 代入 copies an average into the standard floor's rent only when there is one and the user says yes (No the
// default); 事例解除 answered no and DeleteJirei (no question) keep or clear the slots as they say.
TEST_F(DirectRentButtons, AveragesIntoTheStandardFloorAndTheSlotsClearedWithoutAsking) {
    const struct {
        int button, from, to;
        const char *question;
    } cases[] = {
        {6, 46, 42, "試算実質賃料の平均値を\r\n\r\n基準階の月額実質賃料に代入しても良いですか？\r\n\r\n"},
        {8, 47, 43, "試算支払賃料の平均値を\r\n\r\n基準階の月額支払賃料に代入しても良いですか？\r\n\r\n"},
    };
    DirectOpsHooks hooks;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        CardBuffer card = EmptyCard();
        {
            MsgBoxResponder r; // no average: nothing is asked
            S01_RentButton(card, c.button, 0, hooks);
        }
        card.setNumber(kR, c.from, 2345);
        card.setNumber(kR, c.to, 1000);
        MsgBoxResponder r;
        r.answer(vbNo, U(c.question)).answer(vbYes, U(c.question));
        S01_RentButton(card, c.button, 0, hooks);
        card.setNumber(kR, c.from, 2345); // the recomputation derives the averages again from the empty slots
        EXPECT_EQ(card.number(kR, c.to), 1000);
        S01_RentButton(card, c.button, 0, hooks);
        EXPECT_EQ(card.number(kR, c.to), 2345);
        ASSERT_EQ(r.calls().size(), 2u);
        EXPECT_EQ(MsgBoxIcon(r.calls()[0].buttons), vbQuestion);
        EXPECT_EQ(MsgBoxDefaultButton(r.calls()[0].buttons), 1);
    }

    // 利回り表 closed without a row changes nothing; 格差計算表 shows the table; 計算表 only recomputes.
    {
        CardBuffer card = EmptyCard(), recomputed = EmptyCard();
        for (int i = 48; i <= 51; ++i) {
            card.setNumber(kR, i, i);
            recomputed.setNumber(kR, i, i);
        }
        int tables = 0;
        DirectOpsHooks h;
        h.yieldPicker = [] { return std::optional<std::array<double, 4>>(); };
        h.diffTable = [&] { ++tables; };
        MsgBoxResponder r;
        S01_RentButton(card, 4, 0, h);
        S01_RentButton(recomputed, 3, 0, h);
        for (int i = 48; i <= 51; ++i)
            EXPECT_EQ(card.number(kR, i), recomputed.number(kR, i)) << i;
        EXPECT_EQ(tables, 0);
        S01_RentButton(card, 7, 0, h);
        EXPECT_EQ(tables, 1);
    }

    CardBuffer card = EmptyCard();
    for (int slot = 0; slot < 3; ++slot) {
        card.setText(U("ImT_S01_2"), 2 * slot, U("R"));
        card.setNumber(kR, 14 * slot, slot + 1);
        card.setNumber(kR, 14 * slot + 4, 1500);
    }
    {
        MsgBoxResponder r;
        r.answer(vbNo, U("ａ事例の管理番号を解除してもいいですか？"));
        S01_UnlinkButton(card, 1, hooks);
    }
    EXPECT_EQ(card.text(U("ImT_S01_2"), 0), U("R"));
    EXPECT_EQ(card.number(kR, 0), 1);
    {
        MsgBoxResponder r; // no question
        DeleteJirei(card);
    }
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(card.text(U("ImT_S01_2"), 2 * slot), QString()) << slot;
        EXPECT_EQ(card.number(kR, 14 * slot), 0) << slot;
        EXPECT_EQ(card.number(kR, 14 * slot + 4), 0) << slot;
    }
}

} // namespace direct_rent_ops_test
