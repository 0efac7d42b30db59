/*
 * Checks the effective rent calculation as bare arithmetic on a value array, then through the
 * rental card. Inputs and results share one array that ChintaiKeisan changes in place, so each
 * test fills the inputs, calculates once and reads the result slots. The last test wraps that call
 * between reading the card and writing it back.
 */
#include <gtest/gtest.h>

#include "cases/rental/EffectiveRent.h"

namespace doza {
namespace effective_rent_test {

// Row one: 1,000,000 at 5 % gives 4,167 a month, 500,000 spread over 10 years at 5 % gives 5,396,
// and with the 100,000 paid that is 109,563, or 2,191 per ㎡ over 50.
struct Case {
    const char *name;
    double a, c, d, r, n, area, bBefore;
    double aSqm, cSqm, dSqm, b, bSqm;
};

// Ａ, Ｃ, Ｄ, ｒ, ｎ, χ and the Ｂ the calculator held → per-㎡ values and Ｂ.
const Case kCases[] = {
    {"key money amortised", 100000, 1000000, 500000, 5, 10, 50, 0, 2000, 20000, 10000, 109563, 2191},
    {"no period: deposit only", 100000, 1000000, 500000, 5, 0, 50, 0, 2000, 20000, 10000, 104167, 2083},
    {"no yield keeps B", 100000, 1000000, 500000, 0, 10, 50, 0, 2000, 20000, 10000, 0, 0},
    {"no yield keeps a typed B", 100000, 0, 0, 0, 0, 50, 120000, 2000, 0, 0, 120000, 2400},
    {"no area: B without per-m2", 100000, 1000000, 500000, 5, 10, 0, 0, 0, 0, 0, 109563, 0},
};

TEST(EffectiveRentTest, KeisanTable) {
    for (const Case &k : kCases) {
        SCOPED_TRACE(k.name);
        ChintaiValues v{};
        v[0] = k.a;
        v[2] = k.c;
        v[4] = k.d;
        v[6] = k.r;
        v[7] = k.n;
        v[8] = k.area;
        // Slot 9 is both input and result: without a yield the amount already there survives, and
        // 120,000 / 50 still gives 2,400.
        v[9] = k.bBefore;
        ChintaiKeisan(v);
        EXPECT_EQ(v[1], k.aSqm);
        EXPECT_EQ(v[3], k.cSqm);
        EXPECT_EQ(v[5], k.dSqm);
        EXPECT_EQ(v[9], k.b);
        EXPECT_EQ(v[10], k.bSqm);
    }
}

TEST(EffectiveRentTest, ZeroAmountKeepsItsPerSquareMetreValue) {
    ChintaiValues v{};
    v[1] = 777;
    v[8] = 50;
    v[2] = 1000;
    // Slot 0 is zero, so slot 1 is left alone, while 1,000 / 50 fills slot 3.
    ChintaiKeisan(v);
    EXPECT_EQ(v[1], 777);
    EXPECT_EQ(v[3], 20);
}

TEST(EffectiveRentTest, CardRoundTripTakesOnlyTheSixInputs) {
    CardBuffer card;
    const QString n1 = QStringLiteral("ImN_S05_1");
    card.setNumber(n1, 10, 50);
    card.setNumber(n1, 15, 5);
    card.setNumber(n1, 16, 10);
    card.setNumber(n1, 17, 100000);
    card.setNumber(n1, 18, 1); // derived values stay out
    card.setNumber(n1, 19, 99);
    card.setNumber(n1, 21, 1000000);
    card.setNumber(n1, 23, 500000);
    ChintaiValues v = ChintaiFromCard(card);
    // The 1 and 99 on the card must not get in, or an old result would pass as a typed rent.
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[9], 0);
    ChintaiKeisan(v);
    ChintaiToCard(v, card);
    EXPECT_EQ(card.number(n1, 18), 2000);
    EXPECT_EQ(card.number(n1, 19), 109563);
    EXPECT_EQ(card.number(n1, 20), 2191);
    EXPECT_EQ(card.number(n1, 22), 20000);
    EXPECT_EQ(card.number(n1, 24), 10000);
    EXPECT_EQ(card.number(n1, 10), 50);
    EXPECT_EQ(card.number(n1, 16), 10);
}

} // namespace effective_rent_test
} // namespace doza
