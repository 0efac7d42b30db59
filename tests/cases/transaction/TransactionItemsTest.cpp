/*
 * Checks the transaction card's tables and two small rules without a window or a database. The
 * first test gathers addresses from the screen's item table and from the storage description into
 * two sets and compares them in both directions, so an input added to one side alone fails. The
 * others call the land-type check and the map condition directly on literal values.
 */
#include <gtest/gtest.h>

#include <set>

#include "cases/TransactionCard.h"
#include "cases/transaction/TransactionCaseList.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The screen's items and the storage tables describe the same inputs: every stored input has its widget and
// every widget but the one unstored text has its storage.
TEST(TransactionItemsTest, ScreenItemsAndStorageCoverTheSameInputs) {
    const CardKind &kind = TransactionCardKind();
    std::set<CardAddress> items;
    for (const TransactionCardItem &item : TransactionCardItems()) {
        // The insert reports false for an address already in the set, so an input listed twice
        // fails here.
        EXPECT_TRUE(items.insert({U(item.array), item.index}).second) << item.array << item.index;
        EXPECT_GE(item.page, 1);
        EXPECT_LE(item.page, 5);
        EXPECT_FALSE(QString::fromUtf8(item.caption).isEmpty());
    }
    std::set<CardAddress> storedInputs = {{U("ImT_T01_1"), 0}, {U("ImN_T01_1"), 0}}; // the key
    // Header entries can also name arrays that do not start with Im; those are skipped and need no
    // screen item.
    for (const CardFieldItem &f : kind.header)
        if (QString::fromUtf8(f.array).startsWith(U("Im")))
            storedInputs.insert({U(f.array), f.index});
    for (const CardValueRange &r : kind.values)
        for (int i = r.first; i <= r.last; ++i)
            storedInputs.insert({U(r.array), i});
    for (const CardAddress &a : storedInputs)
        EXPECT_TRUE(items.contains(a)) << a.array.toStdString() << a.index;
    for (const CardAddress &a : items)
        if (!(a == CardAddress{U("ImT_T01_3"), 28}))
            EXPECT_TRUE(storedInputs.contains(a)) << a.array.toStdString() << a.index;
    // Every code row belongs to a text input of its page.
    for (const CardCodeRange &r : kind.codes)
        for (int i = r.first; i <= r.last; ++i)
            EXPECT_TRUE(items.contains({QStringLiteral("ImT_T01_%1").arg(r.page), i})) << r.page << ":" << i;
}

TEST(TransactionItemsTest, LandTypes) {
    // Trailing blanks and a suffix in brackets still match, so the check is not plain equality.
    EXPECT_TRUE(IsProspectiveLandType(U("宅地見込地  ")));
    EXPECT_TRUE(IsProspectiveLandType(U("宅地見込地（森林）")));
    EXPECT_FALSE(IsProspectiveLandType(U("宅地")));
}

TEST(TransactionItemsTest, MapNeedsTheSwitchAKeyAndAPlace) {
    struct Case {
        const char *keyText;
        double x, y, pref;
        const char *address;
        bool expected;
    };
    // Either both coordinates or a prefecture with an address will do: 1/0 with neither prefecture
    // nor address fails, 0/0 with 13 and 本町 passes. The last row has both and fails on its empty
    // key alone.
    const Case cases[] = {
        {"A", 1, 1, 0, "", true},   {"A", 1, 0, 0, "", false},     {"A", 0, 0, 13, "本町", true},
        {"A", 0, 0, 13, "", false}, {"", 1, 1, 13, "本町", false},
    };
    for (const Case &c : cases) {
        CardBuffer card;
        card.setText("ImT_T01_1", 0, U(c.keyText));
        card.setNumber("ImN_T01_3", 24, c.x);
        card.setNumber("ImN_T01_3", 25, c.y);
        card.setNumber("ImN_T01_1", 2, c.pref);
        card.setText("ImT_T01_1", 6, U(c.address));
        EXPECT_EQ(TransactionMapAvailable(card, U("On")), c.expected) << c.keyText << c.x << c.address;
        // With an empty switch even the rows expected to pass above must fail.
        EXPECT_FALSE(TransactionMapAvailable(card, QString()));
    }
}

} // namespace
} // namespace doza
