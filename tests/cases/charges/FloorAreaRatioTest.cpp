// The floor-area ratio of a front road and the setback area.
#include <gtest/gtest.h>

#include "cases/charges/FloorAreaRatio.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Checks the ratio figures and captions for roads on either side of the 12 m limit, then the
// setback area on its own. LegalMultiplier turns a zoning name into a factor, which RecalcYouseki
// combines with width, distance and designated ratio. A narrower road gets the lower of base and
// designated ratio.
TEST(FloorAreaRatioTest, SpecificRoadAdditionAndBaseRatio) {
    struct Case {
        double width, distance;
        const char *zoning;
        // In the first row alpha is (12 − 8) × (70 − 30) / 70 = 2.2857, cut to 2.28; (8 + 2.28) ×
        // 40 = 411.2 then gives base 411. With designated 0 the base itself is the result.
        double designated, alpha, base, result;
    } cases[] = {
        {8, 30, "１住居", 0, 2.28, 411, 411},
        {6.0, 63, "１住居", 0, 0.60, 264, 264}, // 263.99999… is rounded to four decimals before the cut
        {6, 70, "１住居", 0, 0, 240, 240},
        {5.9, 30, "１住居", 0, 0, 236, 236},
        {8, 0, "１住居", 0, 0, 320, 320},
        {8, 30, "１住居", 300, 2.28, 411, 300},
        {8, 30, "１住居", 500, 2.28, 411, 411},
        {8, 0, "商業", 0, 0, 480, 480},
        {8, 0, "１住専  ", 0, 0, 320, 320},
        {8, 0, "第一種住居地域", 0, 0, 480, 480}, // written out in full: not recognised
    };
    for (const Case &c : cases) {
        const FloorAreaRatioResult r = RecalcYouseki(c.width, c.distance, LegalMultiplier(U(c.zoning)), c.designated);
        EXPECT_FALSE(r.wide);
        EXPECT_DOUBLE_EQ(r.alpha, c.alpha) << c.width << " " << c.distance;
        EXPECT_EQ(r.base, c.base) << c.width << " " << c.distance << " " << c.zoning;
        EXPECT_EQ(r.result, c.result) << c.designated;
    }
    const FloorAreaRatioResult capped = RecalcYouseki(8, 30, 4, 300);
    EXPECT_EQ(capped.resultCaption, U(" 指定容積率優先(300)＜基準容積率　＝"));
    EXPECT_EQ(capped.frameCaption, U("※幅員１２ｍ未満の敷地、特定道路に近い敷地の容積率算出"));
    EXPECT_EQ(RecalcYouseki(8, 0, 0, 0).base, 0); // no zoning chosen yet
}

TEST(FloorAreaRatioTest, WideRoadsGiveTheDesignatedRatio) {
    // A width of exactly 12 already counts as wide.
    const FloorAreaRatioResult r = RecalcYouseki(12, 30, 6, 400);
    EXPECT_TRUE(r.wide);
    EXPECT_EQ(r.result, 400);
    EXPECT_EQ(r.resultCaption, U("指定容積率(400)　＝　基準容積率　＝"));
    // Unlike on a narrow road, a missing designated ratio does not fall back to the base here.
    EXPECT_EQ(RecalcYouseki(15, 0, 6, 0).result, 0);
}

TEST(FloorAreaRatioTest, SetbackArea) {
    // (4 − 3) × 50 % × 10 = 5.
    EXPECT_DOUBLE_EQ(SetbackArea(4.0, 3.0, 50, 10.0), 5.0);
    EXPECT_DOUBLE_EQ(SetbackArea(4.0, 2.5, 100, 7.3), 10.95);
    EXPECT_EQ(SetbackArea(4.0, 4.0, 50, 10.0), 0);
    EXPECT_EQ(SetbackArea(4.0, 4.5, 50, 10.0), 0);
    EXPECT_EQ(SetbackArea(4.0, 3.9999, 50, 0.01), 0); // below a hundredth of a square metre
}

} // namespace
} // namespace doza
