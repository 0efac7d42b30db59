/*
 * Checks the cost screen's arithmetic without a window or database: each test fills the numbered
 * boxes of an ApproachScreen for SI_07, calls one formula function and reads the results from the
 * same screen. Keisan_SI_07 goes from land, works and extra costs to the replacement cost and the
 * price, and also sets the warning panel and the summary grid. MokuhyoKakusa_SI_07 works backwards
 * from a target price to an area difference.
 */
#include <gtest/gtest.h>

#include <map>

#include "approach/ApproachScreen.h"
#include "approach/CostApproach.h"
#include "approach/CostFormulas.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

struct KeisanCase {
    const char *name;
    std::map<int, double> inputs; // ImNumber1 index -> value
    bool mark;                    // Check1(0) before
    bool notComputable;           // Option1(2)
    // From here on the fields are expected results. areaDiff is box 17 after the run: an empty box
    // becomes 100 unless the mark is ticked.
    double land, works, extra, effective, areaDiff;
    bool markAfter;
    double replacement, price;
};

// In "corrections" the land is 20000 * 105 / 80 = 26250, the works 10000 * 100 / 125 = 8000 and
// the extra 3000 * 110 / 100 = 3300. Their sum 37550 becomes the price 37600, as prices keep three
// significant digits. Corrections left at 0 change nothing. In "maturity 50.35", 1300 * 0.5035 =
// 654.55 gives 655.
const KeisanCase kKeisanCases[] = {
    {"all zero", {}, false, false, 0, 0, 0, 0, 100, false, 0, 0},
    {"ratio 0.8",
     {{3, 30000}, {7, 15000}, {11, 5000}, {15, 0.8}},
     false,
     false,
     30000,
     15000,
     5000,
     62500,
     100,
     false,
     62500,
     62500},
    {"corrections",
     {{3, 20000}, {4, 80}, {5, 105}, {7, 10000}, {8, 125}, {11, 3000}, {13, 110}},
     false,
     false,
     26250,
     8000,
     3300,
     37550,
     100,
     false,
     37550,
     37600},
    {"half away from zero", {{3, 1001}, {4, 200}}, false, false, 501, 0, 0, 501, 100, false, 501, 501},
    {"maturity 100", {{3, 123456}, {19, 100}}, false, false, 123456, 0, 0, 123456, 100, false, 123456, 123000},
    {"maturity 50.35", {{3, 1300}, {19, 50.35}}, false, false, 1300, 0, 0, 1300, 100, false, 1300, 655},
    {"area difference", {{3, 50000}, {17, 125}}, false, false, 50000, 0, 0, 50000, 125, false, 40000, 40000},
    {"mark ticked keeps 0", {{3, 50000}}, true, false, 50000, 0, 0, 50000, 0, true, 50000, 50000},
    {"typed difference unticks", {{3, 50000}, {17, 80}}, true, false, 50000, 0, 0, 50000, 80, false, 62500, 62500},
    {"not computable", {{3, 50000}}, false, true, 50000, 0, 0, 50000, 100, false, 50000, 0},
};

TEST(CostKeisan, WorkedCases) {
    for (const KeisanCase &c : kKeisanCases) {
        SCOPED_TRACE(c.name);
        ApproachScreen s(QStringLiteral("SI_07"));
        for (const auto &[i, v] : c.inputs)
            s.setNumber(i, v);
        s.setChecked(QStringLiteral("Check1"), 0, c.mark);
        s.setChecked(QStringLiteral("Option1"), 2, c.notComputable);
        s.setText(2, QStringLiteral("理由"));
        Keisan_SI_07(s);
        EXPECT_EQ(s.number(6), c.land);
        EXPECT_EQ(s.number(10), c.works);
        EXPECT_EQ(s.number(14), c.extra);
        EXPECT_EQ(s.number(16), c.effective);
        EXPECT_EQ(s.number(17), c.areaDiff);
        EXPECT_EQ(s.checked(QStringLiteral("Check1"), 0), c.markAfter);
        EXPECT_EQ(s.number(18), c.replacement);
        EXPECT_EQ(s.number(20), c.price);
        EXPECT_EQ(s.summary.GetText(4, 3), GridNumberText(c.price));
    }
}

TEST(CostKeisan, NotComputableWithoutReasonShowsTheWarning) {
    ApproachScreen s(QStringLiteral("SI_07"));
    const CardAddress panel{QStringLiteral("MsgPanel"), 0};
    s.setChecked(QStringLiteral("Option1"), 2, true);
    // Blanks alone count as no reason. The panel hides again once a reason is typed, and also when
    // another method is chosen while the text is still empty.
    s.setText(2, QStringLiteral("  "));
    Keisan_SI_07(s);
    EXPECT_TRUE(s.controls.visible(panel));
    EXPECT_EQ(s.controls.text(panel.array, 0), U("↓算定方法が【算定不可能】で文章が未入力です。"));
    s.setText(2, U("市街化調整区域のため"));
    Keisan_SI_07(s);
    EXPECT_FALSE(s.controls.visible(panel));
    s.setText(2, QString());
    s.setChecked(QStringLiteral("Option1"), 2, false);
    s.setChecked(QStringLiteral("Option1"), 0, true);
    Keisan_SI_07(s);
    EXPECT_FALSE(s.controls.visible(panel));
}

// The price is rounded before it is divided by the target: 123456 becomes 123000, which over
// 100000 gives 123.0, where the unrounded price would give 123.5. The starting value 7 shows
// whether the box was written at all.
TEST(CostKeisan, TargetDifference) {
    struct Case {
        double effective, maturity, target, before, after;
    } cases[] = {
        {50000, 0, 40000, 7, 125.0}, // the cost price without area difference over the target
        {50000, 0, 0, 7, 7},         // no target: kept
        {0, 0, 40000, 7, 7},         // no price: kept, no division
        {123456, 100, 100000, 7, 123.0},
        {50000, 80, 30000, 7, 133.3}, // 40000 / 30000
    };
    for (const Case &c : cases) {
        ApproachScreen s(QStringLiteral("SI_07"));
        s.setNumber(16, c.effective);
        s.setNumber(19, c.maturity);
        s.controls.setNumber(QStringLiteral("ImNumber2"), 1, c.target);
        s.controls.setNumber(QStringLiteral("ImNumber2"), 0, c.before);
        MokuhyoKakusa_SI_07(s);
        EXPECT_EQ(s.controls.number(QStringLiteral("ImNumber2"), 0), c.after) << c.effective << " " << c.target;
    }
}

} // namespace
} // namespace doza
