/*
 * Checks the row commands of two grids on the indirect case card, the correction grid with 12 rows
 * and the income grid with 7, plus the standardisation computed from the correction rows. A test
 * fills a grid with values that encode their row, queues the answer to the confirmation box, runs
 * the command and then reads back which row landed where. Moving a row turns zeros into empty
 * cells, so the helpers tell a moved row from one left in place or copied. Computed fields such as
 * ImN_S02_8(7) also serve as evidence of whether a command recomputed.
 */
#include <gtest/gtest.h>
#include <vector>

#include "cases/IndirectCard.h"
#include "cases/calc/Standardization.h"
#include "cases/indirect/IndirectGrids.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

const QString kHosei = QStringLiteral("vaSpread_S02_8");
const QString kIncome = QStringLiteral("vaSpread_S02_4");

class IndirectGridsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ClearIndirectCard(card);
    }
    // Twelve correction rows "r": 条件 街路, code 10r (0 on even rows), 内容 "内容r", rate r (0 on rows 3, 6, 9, 12).
    void fillHosei() {
        // Cells are addressed column first, then row. The patterns of codes and rates differ, so a
        // shifted row can be recognised: row 3 has code 30 and rate 0, row 4 has code 0 and rate
        // 4. Column 4 is not filled.
        for (int r = 1; r <= 12; ++r) {
            card.setCell(kHosei, 1, r, U("街路"));
            card.setCell(kHosei, 2, r, r % 2 ? QString::number(10 * r) : QStringLiteral("0"));
            card.setCell(kHosei, 3, r, U("内容") + QString::number(r));
            card.setCell(kHosei, 5, r, r % 3 ? QString::number(r) : QStringLiteral("0"));
        }
    }
    // Row r as it was filled, after moving: zeros arrive empty.
    void expectHoseiRow(int row, int from) {
        // The row argument is where to look and from is the row it was filled as. For from = 3 the
        // code must read 30 and the rate must be empty, because 3 is divisible by 3 and was filled
        // with 0.
        EXPECT_EQ(card.cell(kHosei, 1, row), U("街路")) << row;
        EXPECT_EQ(card.cell(kHosei, 2, row), from % 2 ? QString::number(10 * from) : QString()) << row;
        EXPECT_EQ(card.cell(kHosei, 3, row), U("内容") + QString::number(from)) << row;
        EXPECT_EQ(card.cell(kHosei, 5, row), from % 3 ? QString::number(from) : QString()) << row;
    }
    void expectEmptyRow(const QString &grid, int row, int cols) {
        for (int c = 1; c <= cols; ++c)
            EXPECT_TRUE(card.cell(grid, c, row).isEmpty()) << grid.toStdString() << " " << row << "," << c;
    }
    CardBuffer card;
};

TEST_F(IndirectGridsTest, HoseiInsertMovesRowsDownAndEmptiesTheActiveRow) {
    fillHosei();
    {
        // The box lives in its own block so that its queued answer belongs to one command. The
        // expected text contains the row number, which also checks that the right row is
        // announced.
        MsgBoxResponder box;
        box.answer(vbOK, U("12行目に行を挿入しても良いですか？"));
        S02_HoseiRowInsert(card, 12);
    }
    // On the last row there is nothing below to push down, so the insert only empties row 12.
    for (int r = 1; r <= 11; ++r)
        EXPECT_EQ(card.cell(kHosei, 3, r), U("内容") + QString::number(r)); // nothing moved
    expectEmptyRow(kHosei, 12, 5);

    // The grid is filled again because the first command emptied row 12, and the second part needs
    // a full grid to show the last row falling off.
    fillHosei();
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("1行目に行を挿入しても良いですか？"));
        S02_HoseiRowInsert(card, 1);
    }
    expectEmptyRow(kHosei, 1, 5);
    for (int r = 2; r <= 12; ++r)
        expectHoseiRow(r, r - 1); // row 12 is lost
}

TEST_F(IndirectGridsTest, HoseiDeleteMovesRowsUpAndEmptiesTheLastRow) {
    fillHosei();
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("1行目を削除しても良いですか？"));
        EXPECT_TRUE(S02_HoseiRowDelete(card, 1, true));
    }
    // The rows close the gap from below: row 1 now holds what was filled as row 2, and row 11 what
    // was row 12.
    for (int r = 1; r <= 11; ++r)
        expectHoseiRow(r, r + 1);
    expectEmptyRow(kHosei, 12, 5);

    fillHosei();
    {
        MsgBoxResponder box;
        box.answer(vbOK);
        EXPECT_TRUE(S02_HoseiRowDelete(card, 12, true));
    }
    // Deleting the last row has no row below to pull up, so it just empties row 12 and leaves row
    // 11 alone.
    expectEmptyRow(kHosei, 12, 5);
    EXPECT_EQ(card.cell(kHosei, 3, 11), U("内容11"));
}

TEST_F(IndirectGridsTest, CancelledInsertRecomputesCancelledDeleteDoesNot) {
    card.setCell(kHosei, 1, 1, U("街路"));
    card.setCell(kHosei, 5, 1, U("2"));
    {
        MsgBoxResponder box;
        box.answer(vbCancel);
        S02_HoseiRowInsert(card, 1);
    }
    EXPECT_EQ(card.cell(kHosei, 5, 1), U("2"));
    EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 7), 2); // the street sum: recomputed

    // The rate is changed to 4 without a recompute, so the sum still reads 2. If the cancelled
    // delete recomputed, the sum would become 4.
    card.setCell(kHosei, 5, 1, U("4"));
    {
        MsgBoxResponder box;
        box.answer(vbCancel);
        EXPECT_FALSE(S02_HoseiRowDelete(card, 1, true));
    }
    EXPECT_EQ(card.cell(kHosei, 5, 1), U("4"));
    EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 7), 2); // not recomputed

    MsgBoxResponder none; // rows outside 1..12 ask nothing
    S02_HoseiRowInsert(card, 0);
    EXPECT_FALSE(S02_HoseiRowDelete(card, 13, true));
    EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 7), 2);
}

TEST_F(IndirectGridsTest, DeleteHoseiRowNeverAsksAndSetsTheFlagAgain) {
    fillHosei();
    card.setCell(kHosei, 1, 12, QString()); // rows 1..12 still hold data through the other columns
    // The flag is passed by reference and decides whether S02_HoseiRowDelete asks first.
    // DeleteHoseiRow has to work without a question and still leave the flag true for the user's
    // next delete.
    bool flag = true;
    {
        MsgBoxResponder none;
        DeleteHoseiRow(card, 2, flag);
    }
    EXPECT_TRUE(flag);
    expectHoseiRow(2, 3);
    // Row 12 is empty now: beyond the filled rows nothing happens.
    const QString row11 = card.cell(kHosei, 3, 11);
    {
        MsgBoxResponder none;
        DeleteHoseiRow(card, 12, flag);
        DeleteHoseiRow(card, 0, flag);
    }
    EXPECT_EQ(card.cell(kHosei, 3, 11), row11);
    // The user's next 行削除 asks again.
    MsgBoxResponder box;
    // The text is given without a row number, so only this part of the question is matched.
    box.answer(vbCancel, U("行目を削除しても良いですか？"));
    EXPECT_FALSE(S02_HoseiRowDelete(card, 1, flag));
    // Without this check, a false result could also come from a delete that gave up before asking.
    EXPECT_TRUE(box.allAnswered());
}

// A small let building: 100 ㎡ measured, one floor of 100 ㎡ at 1,000 円/㎡, so that the land's net income per
// ㎡ is not 0 and the standardisation shows.
TEST_F(IndirectGridsTest, StandardisationFollowsTheRowCommandsUnderEitherRule) {
    card.setNumber("ImN_S02_3", 1, 100);
    card.setCell(kIncome, 3, 1, U("1"));
    card.setCell(kIncome, 4, 1, U("1"));
    card.setCell(kIncome, 5, 1, U("100"));
    card.setCell(kIncome, 6, 1, U("100"));
    card.setCell(kIncome, 8, 1, U("1000"));
    card.setNumber("ImN_S02_4", 21, 100);
    card.setNumber("ImN_S02_5", 0, 5);
    card.setCell(kHosei, 1, 1, U("画地"));
    card.setCell(kHosei, 5, 1, U("10"));
    card.setCell(kHosei, 1, 2, U(" 画地 ")); // compared trimmed
    card.setCell(kHosei, 5, 2, U("-5"));
    card.setCell(kHosei, 1, 4, U("街路"));
    card.setCell(kHosei, 5, 4, U("2"));
    // Within 画地 the two rates multiply under both rules: 1.10 x 0.95 = 1.045, giving 4.5 where
    // adding would give 5. The rule only joins the groups: 積 gives 1.045 x 1.02 = 1.0659, rounded
    // to 106.6, and 和 gives 100 + 4.5 + 2 = 106.5.
    const struct {
        const char *rule;
        double total;
    } cases[] = {{"積", 106.6}, {"和", 106.5}};
    for (const auto &c : cases) {
        gtSettings().IncomeRules(2, 1) = U(c.rule);
        MsgBoxResponder box;
        box.answer(vbOK);
        // The insert is what triggers the calculation. On the second pass it pushes the 街路 row on
        // from 5 to 6, which changes no result because rows are grouped by condition, not by
        // position.
        S02_HoseiRowInsert(card, 3); // moves the 街路 row to 5
        ASSERT_NE(card.number("ImN_S02_8", 0), 0);
        EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 10), 4.5) << c.rule;
        EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 7), 2) << c.rule;
        EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 6), c.total) << c.rule;
    }
}

// Each condition into its own breakdown item; rates without a leading number, unknown conditions and an unknown
// combination rule count for nothing.
TEST_F(IndirectGridsTest, StandardisationGroupsAndRules) {
    // Items 7 to 12 stand for 街路, 交通接近, 環境, 画地, 行政 and その他. In the first case 1.25 is rounded to
    // 1.3 before joining: 1.013 x 0.99 gives 100.3, while the unrounded rate would give 100.2. In
    // the second, 3abc counts as 3, so the total is 100 + 2 + 3 + 1 = 106. An unknown rule gives
    // total 0 but still fills the items.
    const struct {
        const char *rule;
        std::vector<std::pair<const char *, const char *>> rows; // 条件, 率
        double items[6];                                          // ImN_S02_8(7) to (12)
        double total;
    } cases[] = {
        {"積", {{"環境", "1.25"}, {"その他", "-1"}, {"交通接近", "x5"}}, {0, 0, 1.3, 0, 0, -1}, 100.3},
        {"和", {{"街路", "2"}, {"交通接近", "3abc"}, {"行政", "1"}}, {2, 3, 0, 0, 1, 0}, 106},
        {"差", {{"街路", "2"}}, {2, 0, 0, 0, 0, 0}, 0},
        {"積", {{"街路", "0"}, {"未定", "4"}}, {0, 0, 0, 0, 0, 0}, 100},
        {"和", {}, {0, 0, 0, 0, 0, 0}, 100},
    };
    for (const auto &c : cases) {
        // Cases have different row counts, so the card is cleared to keep rows of a longer case
        // out of the next one.
        ClearIndirectCard(card);
        gtSettings().IncomeRules(2, 1) = U(c.rule);
        card.setNumber("ImN_S02_8", 0, 1000);
        // The items start at 99 so that an expected 0 proves the calculation wrote it.
        for (int i = 7; i <= 12; ++i)
            card.setNumber("ImN_S02_8", i, 99);
        int row = 0;
        for (const auto &[condition, rate] : c.rows) {
            ++row;
            card.setCell(kHosei, 1, row, U(condition));
            card.setCell(kHosei, 5, row, U(rate));
        }
        Keisan_HyojunHosei(card, U("SI_S02_8"));
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 7 + i), c.items[i]) << c.rule << " item " << 7 + i;
        EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 6), c.total) << c.rule;
    }
}

class IncomeGridTest : public IndirectGridsTest {
protected:
    // Rows 1..7: tick "1"/"0", 区分 "Kr", numbers "r0c" with column 6 "0" (moves as empty).
    void fillIncome() {
        // A number cell holds row x 100 + column, so row 3, column 5 reads 305 and shows its
        // origin after a move.
        for (int r = 1; r <= 7; ++r) {
            card.setCell(kIncome, 1, r, r % 2 ? U("1") : U("0"));
            card.setCell(kIncome, 2, r, U("K") + QString::number(r));
            for (int c = 3; c <= 13; ++c)
                card.setCell(kIncome, c, r, c == 6 ? U("0") : QString::number(r * 100 + c));
        }
    }
    // Pass moved as true for a row that was shifted, where the 0 in column 6 becomes empty, and
    // false for one left alone or copied. The tick in column 1 keeps its 0 in either case.
    void expectIncomeRow(int row, int from, bool moved) {
        EXPECT_EQ(card.cell(kIncome, 1, row), from % 2 ? U("1") : U("0")) << row;
        EXPECT_EQ(card.cell(kIncome, 2, row), U("K") + QString::number(from)) << row;
        EXPECT_EQ(card.cell(kIncome, 3, row), QString::number(from * 100 + 3)) << row;
        EXPECT_EQ(card.cell(kIncome, 6, row), moved ? QString() : U("0")) << row;
    }
};

TEST_F(IncomeGridTest, RowCommands) {
    fillIncome();
    {
        MsgBoxResponder none; // 同上 on row 1: nothing asked, the card only recomputed
        S02_IncomeRowCommand(card, S02IncomeRowCommand::Ditto, 1);
    }
    for (int r = 1; r <= 7; ++r)
        expectIncomeRow(r, r, false);
    EXPECT_GT(card.number("ImN_S02_4", 0), 0); // recomputed: ⑤計

    {
        MsgBoxResponder box;
        // The question names the source row, so 同上 on row 7 asks about row 6. With no row below to
        // take it, the old content of row 7 is overwritten.
        box.answer(vbOK, U("6行目のデータを複写しても良いですか？"));
        S02_IncomeRowCommand(card, S02IncomeRowCommand::Ditto, 7);
    }
    for (int r = 1; r <= 6; ++r)
        expectIncomeRow(r, r, false);
    for (int c = 1; c <= 13; ++c)
        EXPECT_EQ(card.cell(kIncome, c, 7), card.cell(kIncome, c, 6)) << c; // copied unchanged

    fillIncome();
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("7行目に行を挿入しても良いですか？"));
        S02_IncomeRowCommand(card, S02IncomeRowCommand::Insert, 7);
    }
    expectEmptyRow(kIncome, 7, 13);
    expectIncomeRow(6, 6, false);

    fillIncome();
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("1行目を削除しても良いですか？"));
        S02_IncomeRowCommand(card, S02IncomeRowCommand::Delete, 1);
    }
    for (int r = 1; r <= 6; ++r)
        expectIncomeRow(r, r + 1, true);
    expectEmptyRow(kIncome, 7, 13);

    fillIncome();
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("3行目のデータを複写しても良いですか？"));
        // 同上 in the middle of the grid combines an insert with a copy: rows 4 to 6 move to 5 to 7,
        // the old row 7 is lost, and row 3 is then copied into row 4. The copy keeps its 0 while
        // the moved rows lose theirs.
        S02_IncomeRowCommand(card, S02IncomeRowCommand::Ditto, 4);
    }
    expectIncomeRow(4, 3, false); // row 3 copied as it is
    expectIncomeRow(5, 4, true);  // the old row 4 moved down
    expectIncomeRow(7, 6, true);
    MsgBoxResponder none;
    S02_IncomeRowCommand(card, S02IncomeRowCommand::Insert, 8); // the totals row: nothing
}

TEST_F(IndirectGridsTest, SectionButtons) {
    for (int i = 15; i <= 22; ++i)
        card.setNumber("ImN_S02_1", i, i);
    card.setText("ImT_S02_1", 22, U("中央５－１"));
    card.setCode(22, 1, 5);
    card.setText("ImT_S02_1", 23, U("中央（県）"));
    card.setCode(23, 1, 6);
    // The flag picks one of two points. With false, numbers 15 to 18 and the text and code at 22
    // are cleared, while number 19 and the code at 23 must stay for the call with true.
    S02_ClearNearbyPoint(card, false);
    for (int i = 15; i <= 18; ++i)
        EXPECT_EQ(card.number("ImN_S02_1", i), 0);
    EXPECT_EQ(card.number("ImN_S02_1", 19), 19);
    EXPECT_TRUE(card.text("ImT_S02_1", 22).isEmpty());
    EXPECT_EQ(card.code(22, 1), 0);
    EXPECT_EQ(card.code(23, 1), 6);
    S02_ClearNearbyPoint(card, true);
    EXPECT_EQ(card.number("ImN_S02_1", 22), 0);
    EXPECT_EQ(card.code(23, 1), 0);

    // The fill reaches one past the cleared range on both sides. Texts and codes go from 4 to 10
    // but numbers only from 8 to 10, so text 3, number 7 and index 11 of both must survive.
    for (int i = 3; i <= 11; ++i) {
        card.setText("ImT_S02_3", i, U("x"));
        card.setCode(i, 3, i);
        card.setNumber("ImN_S02_3", i, i);
    }
    S02_ClearSideRoads(card);
    EXPECT_EQ(card.text("ImT_S02_3", 3), U("x"));
    EXPECT_EQ(card.text("ImT_S02_3", 11), U("x"));
    for (int i = 4; i <= 10; ++i) {
        EXPECT_TRUE(card.text("ImT_S02_3", i).isEmpty()) << i;
        EXPECT_EQ(card.code(i, 3), 0) << i;
    }
    EXPECT_EQ(card.number("ImN_S02_3", 7), 7);
    EXPECT_EQ(card.number("ImN_S02_3", 8), 0);
    EXPECT_EQ(card.number("ImN_S02_3", 10), 0);
    EXPECT_EQ(card.number("ImN_S02_3", 11), 11);

    card.setText("ImT_S02_1", 0, U("中央"));
    card.setNumber("ImN_S02_1", 0, 12);
    {
        MsgBoxResponder box;
        box.answer(vbCancel, U("管理番号を事例番号へコピーします。よろしいですか？"));
        // Cancelling must return false and leave the case number empty. After OK, text 0 is copied
        // to text 2 and number 0 to number 4.
        EXPECT_FALSE(S02_KeyToCaseNumber(card));
    }
    EXPECT_TRUE(card.text("ImT_S02_1", 2).isEmpty());
    MsgBoxResponder box;
    box.answer(vbOK);
    EXPECT_TRUE(S02_KeyToCaseNumber(card));
    EXPECT_EQ(card.text("ImT_S02_1", 2), U("中央"));
    EXPECT_EQ(card.number("ImN_S02_1", 4), 12);
}

} // namespace
} // namespace doza
