/*
 * Checks the rules of the two correction pages, 4 and 5, on a card buffer alone, with no form or
 * database. Each test fills inputs or grid rows, calls one page function and reads the derived
 * numbers back from the same buffer. Functions that ask first are given their answers by a
 * MsgBoxResponder.
 */
#include <gtest/gtest.h>

#include "cases/TransactionCard.h"
#include "cases/transaction/CorrectionPages.h"
#include "common/Context.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace correction_pages_test {

const QString kGrid4 = QStringLiteral("vaSpread_T01_4");

class CorrectionPagesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The unit price is 100,000 and number 4 is 100 on both pages, so an estimated price other
        // than 100,000 comes from what a test changes. A test that replaces the card loses these
        // values.
        gtSettings().SalesRules(2, 1) = U("和");
        card.setNumber("ImN_T01_1", 12, 100000);
        card.setNumber("ImN_T01_4", 4, 100);
        card.setNumber("ImN_T01_5", 4, 100);
    }
    // Column 4 is left unset, which is why the fourth cell is empty in the row texts compared
    // below.
    void row(int r, const char *group, const char *code, const char *content, const char *rate) {
        card.setCell(kGrid4, 1, r, U(group));
        card.setCell(kGrid4, 2, r, U(code));
        card.setCell(kGrid4, 3, r, U(content));
        card.setCell(kGrid4, 5, r, U(rate));
    }
    QStringList rowText(int r) const {
        QStringList cells;
        for (int col = 1; col <= 5; ++col)
            cells << card.cell(kGrid4, col, r);
        return cells;
    }
    CardBuffer card;
};

TEST_F(CorrectionPagesTest, TatetsukeBoxSetsTheCorrectionAndTheEstimatedPriceFollows) {
    card.setNumber("ImN_T01_4", 5, 80); // a reduction the user entered
    RecalcCorrectionPage(card, 4);
    // 100,000 × 100 / 80 = 125,000, as the reduction is a percentage that the price is divided by.
    EXPECT_EQ(card.number("ImN_T01_4", 7), 125000);

    TatetsukeCheckChanged(card, true);
    EXPECT_EQ(card.number("ImN_T01_4", 5), 0);
    EXPECT_EQ(card.number("SSCheck_T01_4", 0), 1);
    EXPECT_EQ(card.number("ImN_T01_4", 7), 100000); // no longer divided

    TatetsukeCheckChanged(card, false);
    // Clearing the box sets the neutral 100 and does not bring back the 80 entered before, so the
    // price stays at 100,000.
    EXPECT_EQ(card.number("ImN_T01_4", 5), 100);
    EXPECT_EQ(card.number("SSCheck_T01_4", 0), 0);
    EXPECT_EQ(card.number("ImN_T01_4", 7), 100000);
}

TEST_F(CorrectionPagesTest, CopySoroKakakuFillsThePageOfTheLandType) {
    struct Case {
        int formNo;
        const char *landType;
        int page;
    };
    // Form number 0 lets the land type decide: one starting with 宅地見込地, blanks around it ignored,
    // goes to page 5 and 宅地 to page 4. Form numbers 4 and 5 name the page whatever the land type
    // is, and 3 copies nothing and returns 0.
    for (const Case c : {Case{0, "宅地見込地（森林）", 5}, Case{0, " 宅地見込地 ", 5}, Case{0, "宅地", 4},
                         Case{4, "宅地見込地", 4}, Case{5, "宅地", 5}, Case{3, "宅地", 0}}) {
        SCOPED_TRACE(c.formNo);
        // The card is shared by all rounds of the loop, so it is emptied first or a page filled
        // earlier would look filled again.
        CardBuffer fresh;
        card = fresh;
        card.setText("ImT_T01_1", 11, U(c.landType));
        card.setText("ImT_T01_1", 42, U("令和"));
        card.setCode(42, 1, 2018);
        card.setNumber("ImN_T01_1", 41, 5);
        card.setNumber("ImN_T01_1", 42, 120000);
        // Both pages start with values of their own. On the chosen page 15 and 18 are overwritten
        // while 20 is kept and enters the price, and on the other page nothing may change.
        for (const char *numbers : {"ImN_T01_4", "ImN_T01_5"}) {
            card.setNumber(numbers, 15, 7);
            card.setNumber(numbers, 18, 0.9);
            card.setNumber(numbers, 20, 102);
        }
        EXPECT_EQ(CopySoroKakaku(card, c.formNo, false), c.page);
        for (int page : {4, 5}) {
            const QString numbers = QStringLiteral("ImN_T01_%1").arg(page);
            if (page != c.page) {
                EXPECT_EQ(card.number(numbers, 15), 7);
                EXPECT_EQ(card.number(numbers, 18), 0.9);
                EXPECT_EQ(card.text(QStringLiteral("ImT_T01_%1").arg(page), 5), QString());
                continue;
            }
            EXPECT_EQ(card.text(QStringLiteral("ImT_T01_%1").arg(page), 5), U("令和"));
            EXPECT_EQ(card.code(5, page), 2018);
            EXPECT_EQ(card.number(numbers, 14), 5);
            EXPECT_EQ(card.number(numbers, 15), 1);
            EXPECT_EQ(card.number(numbers, 17), 120000);
            EXPECT_EQ(card.number(numbers, 18), 1.25);
            EXPECT_EQ(card.number(numbers, 21), 153000); // 120,000 × 1.25 × 102 %: the card recomputed
        }
    }
    // The last round copied nothing, but the source date and price are still on the card, and the
    // question is built from them.
    EXPECT_EQ(CopySoroKakakuQuestion(card), U("令和5年 1月 120,000円/㎡を複写しても良いですか？"));
}

TEST_F(CorrectionPagesTest, DeletedRowMovesTheRowsBelowUpAndRecomputes) {
    row(1, "街路", "11", "幅員", "2");
    row(2, "環境", "31", "騒音", "-3");
    row(3, "画地", "41", "角地", "0");
    row(4, "行政", "71", "地域", "-1");
    RecalcCorrectionPage(card, 4);
    EXPECT_EQ(card.number("ImN_T01_4", 10), -3);

    MsgBoxResponder boxes;
    // The same question is answered twice. Cancel has to leave row 2 as it was before OK removes
    // it.
    boxes.answer(vbCancel, U("2行目を削除しても良いですか？")).answer(vbOK, U("2行目を削除しても良いですか？"));
    EXPECT_FALSE(HoseiGridDeleteRow(card, 4, 2, true));
    EXPECT_EQ(rowText(2), (QStringList{U("環境"), "31", U("騒音"), "", "-3"}));
    EXPECT_TRUE(HoseiGridDeleteRow(card, 4, 2, true));
    EXPECT_TRUE(boxes.allAnswered());

    EXPECT_EQ(rowText(1), (QStringList{U("街路"), "11", U("幅員"), "", "2"}));
    EXPECT_EQ(rowText(2), (QStringList{U("画地"), "41", U("角地"), "", ""})); // a moved 0 shows empty
    EXPECT_EQ(rowText(3), (QStringList{U("行政"), "71", U("地域"), "", "-1"}));
    for (int r = 4; r <= 12; ++r)
        EXPECT_EQ(rowText(r), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(card.number("ImN_T01_4", 10), 0); // 環境 is gone from the breakdown
    // The 行政 row moved from row 4 to row 3 and still counts, so the breakdown goes by the group in
    // the row and not by its position.
    EXPECT_EQ(card.number("ImN_T01_4", 12), -1);
}

TEST_F(CorrectionPagesTest, BatchDeletionAsksNothingAndIgnoresRowsOutsideTheData) {
    row(1, "街路", "11", "幅員", "2");
    row(2, "環境", "31", "騒音", "-3");
    MsgBoxResponder boxes; // any box fails the test
    // The data ends at row 2, so 3 is the first row past it although the grid itself goes on to
    // 12.
    for (int r : {0, -1, 3, 13})
        EXPECT_FALSE(DeleteHoseiRow(card, r)) << r;
    EXPECT_EQ(card.lastDataRow(kGrid4), 2);
    EXPECT_TRUE(DeleteHoseiRow(card, 1));
    EXPECT_EQ(rowText(1), (QStringList{U("環境"), "31", U("騒音"), "", "-3"}));
    EXPECT_EQ(card.lastDataRow(kGrid4), 1);
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(CorrectionPagesTest, GridListsFollowTheColumnAndTheRowsGroup) {
    folders().gszUnifiedCodePath = path("CODE");
    // The blanks around the group must be ignored when its list is looked up.
    card.setCell(kGrid4, 1, 2, U(" 交通接近 "));
    card.setCell("vaSpread_T01_5", 1, 2, U("街路")); // no group of page 5
    card.setCell("vaSpread_T01_5", 1, 3, U("その他"));

    HoseiGridList l = HoseiGridListFor(card, 4, 1, 1);
    EXPECT_EQ(l.kind, HoseiGridList::Groups);
    EXPECT_EQ(l.listIndex, 101);
    EXPECT_EQ(l.groups, (QStringList{U("街路"), U("交通接近"), U("環境"), U("画地"), U("行政"), U("その他")}));
    EXPECT_EQ(HoseiGridListFor(card, 5, 1, 1).groups, (QStringList{U("画地"), U("行政"), U("その他")}));

    l = HoseiGridListFor(card, 4, 2, 2);
    EXPECT_EQ(l.kind, HoseiGridList::Contents);
    EXPECT_EQ(l.listIndex, 102);
    // In both file names the last two digits are the group's place in its page's list: 交通接近 is
    // second on page 4, giving 02, and その他 is third on page 5, giving 03.
    EXPECT_EQ(l.master, path("CODE") + U("/CODE_026_010102.MDB"));
    EXPECT_EQ(HoseiGridListFor(card, 5, 2, 3).master, path("CODE") + U("/CODE_026_020103.MDB"));

    // No group, or a group the page lacks: no list, but the list is taken from whatever it served.
    for (const auto &[page, row] : {std::pair{4, 1}, std::pair{5, 2}}) {
        l = HoseiGridListFor(card, page, 2, row);
        EXPECT_EQ(l.kind, HoseiGridList::None);
        EXPECT_EQ(l.listIndex, 102);
    }
    // These columns have no list at all and return 0, unlike the contents column, which keeps 102
    // even when its row has nothing to offer.
    for (int col : {3, 4, 5})
        EXPECT_EQ(HoseiGridListFor(card, 4, col, 2).listIndex, 0);
}

TEST_F(CorrectionPagesTest, EnterOrderSkipsTheDayAndLeavesForThePageButtons) {
    struct Case {
        int page;
        int index;
        int next;
    };
    // Usually the next input is the index plus one. From 15 the order goes to 17, passing over the
    // day, and -1 means the focus leaves the inputs, at 6 and 13 on page 4 and at 5 and 9 on page
    // 5.
    for (const Case c : {Case{4, 3, 4}, Case{4, 6, -1}, Case{4, 13, -1}, Case{4, 15, 17}, Case{4, 7, 8}, Case{5, 5, -1},
                         Case{5, 9, -1}, Case{5, 15, 17}, Case{5, 6, 7}})
        EXPECT_EQ(CorrectionPageNextInput(c.page, c.index), c.next) << c.page << ":" << c.index;
}

} // namespace correction_pages_test
