#include "cases/CardBuffer.h"

#include <gtest/gtest.h>

using namespace doza;

namespace card_buffer_test {

constexpr CardClearRange kRanges[] = {
    {"N", 1, 6, CardClear::Number},       {"T", 0, 4, CardClear::Text},  {"T", 5, 6, CardClear::TextKeepFormat},
    {"T", 9, 9, CardClear::Text},         {"E", 3, 2, CardClear::Number}, // empty: the array is never named
    {"Fresh", 0, 2, CardClear::Number},
};

// A card as a loaded case leaves it: some slots of the ranges set, some not, others around them, colours and
// formats of its own, and a grid whose rows hold more than the cleared block.
void fill(CardBuffer &card) {
    for (int i : {0, 2, 3, 7})
        card.setNumber("N", i, 10 + i);
    card.setColour({"N", 2}, Qt::red, CardBuffer::ColourRole::Value);
    card.setColour({"N", 2}, Qt::blue);
    card.setColour({"N", 9}, Qt::red, CardBuffer::ColourRole::Value);
    for (int i : {1, 5, 6, 8, 9})
        card.setText("T", i, QStringLiteral("t%1").arg(i));
    card.setFormat({"T", 5}, QStringLiteral("9"));
    card.setFormat({"T", 1}, QStringLiteral("X"));
    for (int row = 0; row <= 4; ++row)
        for (int col : {1, 3, 6})
            card.setCell("G", col, row, QStringLiteral("%1,%2").arg(col).arg(row));
}

void expectSame(const CardBuffer &fast, const CardBuffer &slow) {
    EXPECT_EQ(fast.values(), slow.values());
    for (const char *array : {"N", "T", "E", "Fresh", "G"})
        for (int i = -1; i <= 10; ++i)
            for (int row : {-1, 0, 1, 2, 3, 4}) {
                const CardAddress a{QString::fromUtf8(array), i, row};
                EXPECT_EQ(fast.colour(a), slow.colour(a)) << array << i << row;
                EXPECT_EQ(fast.colour(a, CardBuffer::ColourRole::Value),
                          slow.colour(a, CardBuffer::ColourRole::Value)) << array << i << row;
                EXPECT_EQ(fast.format(a), slow.format(a)) << array << i << row;
            }
}

// The clear of a card in a batch (no form bound) leaves exactly what setting its slots one by one does, which is
// the way a bound form's card is cleared.
TEST(CardBufferTest, ClearOfAnUnboundCardLeavesWhatTheSlotBySlotClearLeaves) {
    CardBuffer fast, slow;
    fill(fast);
    fill(slow);
    std::vector<CardAddress> told;
    slow.setOnChanged([&](const CardAddress &a) { told.push_back(a); });
    const quint64 fastBefore = fast.generation(), slowBefore = slow.generation();

    ClearCardInputs(fast, kRanges);
    ClearCardInputs(slow, kRanges);
    ClearCardGrid(fast, "G", 3, 4, 1, 2);
    ClearCardGrid(slow, "G", 3, 4, 1, 2);
    ClearCardGrid(fast, "G", 2, 1, 3, 1); // no rows

    expectSame(fast, slow);
    EXPECT_EQ(fast.generation() - fastBefore, slow.generation() - slowBefore);
    EXPECT_EQ(told.size(), size_t(6 + 5 + 2 + 1 + 3 + 9));
    EXPECT_EQ(fast.value({"N", 1}), QVariant(0.0));
    EXPECT_EQ(fast.value({"T", 1}), QVariant(QString()));
    EXPECT_EQ(fast.format({"T", 1}), QStringLiteral("Ｚ"));
    EXPECT_EQ(fast.format({"T", 5}), QStringLiteral("9"));
    EXPECT_EQ(fast.cell("G", 3, 2), QString());
    EXPECT_EQ(fast.cell("G", 6, 2), QStringLiteral("6,2"));
    EXPECT_EQ(fast.cell("G", 1, 2), QStringLiteral("1,2"));

    // A second clear finds every slot in place.
    fill(fast);
    fill(slow);
    ClearCardInputs(fast, kRanges);
    ClearCardInputs(slow, kRanges);
    expectSame(fast, slow);
}

} // namespace card_buffer_test
