#include <gtest/gtest.h>

#include "approach/ui/SI_08_Focus.h"

namespace doza {
namespace {

struct Move {
    bool fromNumber;
    int index;
    double value;
    int key;
    PointFocus::Kind kind;
    int to;
};

TEST(SI_08FocusTest, EnterOrderOfBothHalves) {
    using K = PointFocus::Kind;
    const Move moves[] = {
        // Breakdown codes: a value goes to the rate, 0 or "+" to the text.
        {true, 13, 3, 13, K::Number, 14},
        {true, 13, 0, 13, K::Text, 3},
        {true, 13, 3, 107, K::Text, 3},
        {true, 31, 2, 13, K::Number, 32},
        {true, 93, 0, 13, K::Text, 41},
        {true, 41, 0, 13, K::Text, 17},
        {true, 54, 1, 13, K::Number, 55},
        {true, 62, 0, 13, K::Text, 24},
        {true, 72, 0, 13, K::Text, 29},
        {true, 104, 0, 107, K::Text, 48},
        {true, 82, 0, 13, K::Text, 34},
        // Era codes whatever the key.
        {true, 5, 0, 107, K::Text, 2},
        {true, 5, 5, 13, K::Number, 6},
        {true, 46, 0, 13, K::Text, 19},
        {true, 46, 5, 13, K::Number, 47},
        // Fixed moves.
        {true, 2, 0, 13, K::Number, 3},
        {true, 43, 0, 13, K::Number, 44},
        {true, 11, 0, 13, K::Number, 12},
        {true, 85, 0, 13, K::Number, 13},
        {true, 96, 0, 13, K::Number, 54},
        {true, 22, 0, 13, K::Number, 86},
        {true, 63, 0, 13, K::Number, 97},
        {true, 86, 0, 13, K::Text, 35},
        {true, 97, 0, 13, K::Text, 42},
        {true, 32, 0, 13, K::Text, 40},
        {true, 65, 0, 13, K::Text, 43},
        // The end of a block and the group values keep the focus.
        {true, 12, 0, 13, K::None, -1},
        {true, 53, 0, 13, K::None, -1},
        {true, 42, 0, 13, K::None, -1},
        {true, 83, 0, 13, K::None, -1},
        {true, 90, 0, 13, K::None, -1},
        {true, 105, 0, 13, K::None, -1},
        // Anything else to the next number.
        {true, 8, 0, 13, K::Number, 9},
        {true, 14, 0, 13, K::Number, 15},
        {true, 84, 0, 13, K::Number, 85},
        // Texts.
        {false, 0, 0, 13, K::Number, 0},
        {false, 1, 0, 13, K::Number, 3},
        {false, 19, 0, 13, K::Number, 47},
        {false, 7, 0, 13, K::Number, 22},
        {false, 41, 0, 13, K::Number, 94},
        {false, 40, 0, 13, K::Number, 93},
        {false, 34, 0, 13, K::Number, 83},
        {false, 47, 0, 13, K::Number, 104},
        {false, 48, 0, 13, K::Number, 105},
        {false, 100, 0, 13, K::Text, 101},
    };
    for (const Move &m : moves) {
        const PointFocus f = PointEnterNext(m.fromNumber, m.index, m.value, m.key);
        EXPECT_EQ(f.kind, m.kind) << (m.fromNumber ? "ImNumber1 " : "ImText1 ") << m.index;
        if (m.kind != K::None)
            EXPECT_EQ(f.index, m.to) << (m.fromNumber ? "ImNumber1 " : "ImText1 ") << m.index;
    }
}

TEST(SI_08FocusTest, MastersAndPairedTextsOfTheCodeInputs) {
    EXPECT_EQ(PointChoiceMasterNo(13), 40);
    EXPECT_EQ(PointChoiceMasterNo(62), 40);
    EXPECT_EQ(PointChoiceMasterNo(93), 41);
    EXPECT_EQ(PointChoiceMasterNo(64), 41);
    EXPECT_EQ(PointChoiceMasterNo(41), 42);
    EXPECT_EQ(PointChoiceMasterNo(74), 42);
    EXPECT_EQ(PointChoiceMasterNo(14), 0); // a rate
    EXPECT_EQ(PointMasterOf(43), PointMaster::PointNumber);
    EXPECT_EQ(PointMasterOf(46), PointMaster::Era);
    EXPECT_EQ(PointHalfOfCode(104), 2);
    EXPECT_EQ(PointHalfOfCode(5), 1);
    EXPECT_EQ(PointTextOfCode(2), 1);
    EXPECT_EQ(PointTextOfCode(43), 18);
    EXPECT_EQ(PointTextOfCode(23), 8);
    EXPECT_EQ(PointTextOfCode(74), 30);
    EXPECT_EQ(PointTextOfCode(8), -1);
}

} // namespace
} // namespace doza
