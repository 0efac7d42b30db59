/*
 * Checks S01_LotPrefill, which fills a card from two sources, the title page and the lot's
 * register row, and returns the case key it formed from the lot. The fixture's title() and
 * registerLot() write those sources, so a test chooses which of them exist. The results are read
 * back from the card buffer, as texts, numbers and codes.
 */
#include "cases/direct/DirectLotPrefill.h"

#include "cases/direct/DirectOpsFixture.h"

using namespace doza;
using doza::U;

namespace direct_lot_prefill_test {

const QString kT = U("ImT_S01_1");
const QString kN = U("ImN_S01_1");

class DirectLotPrefillTest : public test::DirectOpsFixture {};

TEST_F(DirectLotPrefillTest, KeyAndItemsOfTheLot) {
    title();
    // The first key part is the lot text followed by the first number in full-width digits, and a
    // zero number adds nothing: 中央 with 5 gives 中央５, with 0 just 中央. The second number becomes the
    // second key part unchanged, 0 included.
    const struct {
        const char *lotNo;
        double no1, no2;
        const char *kanri1;
    } cases[] = {{"中央", 5, 3, "中央５"}, {"中央", 0, 3, "中央"}, {"東", 12, 0, "東１２"}};
    for (const auto &c : cases) {
        const LotKey key = lot(U(c.lotNo), c.no1, c.no2);
        registerLot(key, {{"担当鑑定士№", 4}, {"担当鑑定士", U("鑑定 太郎")}, {"分科会№", 2}, {"分科会", U("第二")}});
        CardBuffer card;
        const std::optional<CaseKey> made = S01_LotPrefill(card, key);
        SCOPED_TRACE(c.kanri1);
        ASSERT_TRUE(made);
        EXPECT_EQ(*made, (CaseKey{U(c.kanri1), c.no2}));
        EXPECT_EQ(card.text(kT, 0), U(c.kanri1));
        EXPECT_EQ(card.number(kN, 0), c.no2);
        EXPECT_EQ(card.text(kT, 2), U(c.lotNo));
        EXPECT_EQ(card.number(kN, 4), c.no1);
        EXPECT_EQ(card.number(kN, 5), c.no2);
        EXPECT_EQ(card.number(kN, 3), 7);
        EXPECT_EQ(card.code(3, 1), 4);
        EXPECT_EQ(card.text(kT, 3), U("鑑定 太郎"));
        EXPECT_EQ(card.code(4, 1), 2);
        EXPECT_EQ(card.text(kT, 4), U("第二"));
        EXPECT_EQ(card.text(kT, 1), U("令和"));
        EXPECT_EQ(card.number(kN, 1), 9);
        EXPECT_EQ(card.code(1, 1), 2018);
        EXPECT_EQ(card.number(kN, 2), 13);
    }
}

TEST_F(DirectLotPrefillTest, MissingTitleOrRegisterLeavesItsItems) {
    CardBuffer card;
    card.setText(kT, 0, U("元"));
    card.setNumber(kN, 0, 1);
    card.setText(kT, 1, U("平成"));
    MsgBoxResponder r; // no box at all
    EXPECT_FALSE(S01_LotPrefill(card, lot(U("中央"), 5, 3)));
    EXPECT_EQ(card.text(kT, 1), U("平成"));

    title();
    // The stored row differs only in its second number, 4 against 3, so the lot isn't found.
    registerLot(lot(U("中央"), 5, 4));
    EXPECT_FALSE(S01_LotPrefill(card, lot(U("中央"), 5, 3)));
    EXPECT_EQ(card.text(kT, 0), U("元"));
    EXPECT_EQ(card.number(kN, 0), 1);
    EXPECT_EQ(card.text(kT, 2), QString());
    EXPECT_EQ(card.text(kT, 1), U("令和")); // the title still fills its items
}

} // namespace direct_lot_prefill_test
