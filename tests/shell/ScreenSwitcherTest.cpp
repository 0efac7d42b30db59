#include <gtest/gtest.h>

#include "app/MenuFixture.h"

using namespace doza;

namespace {

class ScreenSwitcherTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            requests.push_back(r);
            // The pointer is null for a target that takes no row. Writing 7 shows whether a target
            // can move the caller's selection.
            if (r.row)
                *r.row = 7; // the target moves the caller's row
            return true;
        });
    }
    std::vector<ScreenOpenRequest> requests;
};

TEST_F(ScreenSwitcherTest, GroupEvaluationChoosesTheFactorScreen) {
    int maxRow = 10, row = 3;
    gtSettings().GroupEvaluation = 1;
    OpenEvaluationScreen(6, QStringLiteral("A-1"), 1, 2, maxRow, row);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].screen, QStringLiteral("SI_14"));
    EXPECT_TRUE(requests[0].plainShow);
    EXPECT_EQ(ScreenKeys(QStringLiteral("SI_14")).value(QStringLiteral("標準宅地番号")).toString(),
              QStringLiteral("A-1"));
    // The key goes only to the screen that is opened; the alternative of tab 6 stays untouched.
    EXPECT_TRUE(ScreenKeys(QStringLiteral("SI_11")).isEmpty());

    gtSettings().GroupEvaluation = 0;
    OpenEvaluationScreen(6, QStringLiteral("B-2"), 4, 5, maxRow, row);
    EXPECT_EQ(requests.back().screen, QStringLiteral("SI_11"));
    EXPECT_EQ(ScreenKeys(QStringLiteral("SI_11")).value(QStringLiteral("標準宅地番号２")).toDouble(), 5);
    EXPECT_EQ(ScreenKeys(QStringLiteral("SI_14")).value(QStringLiteral("標準宅地番号")).toString(),
              QStringLiteral("A-1"));
}

TEST_F(ScreenSwitcherTest, NumbersOutsideTheTabsDoNothing) {
    int maxRow = 1, row = 1;
    // Tabs run from 1 to 8, so these are the values just outside and a negative one. Neither a
    // request nor a key may result.
    for (qint16 n : {0, 9, -1}) {
        OpenEvaluationScreen(n, QStringLiteral("A"), 1, 1, maxRow, row);
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(ScreenKeys(QStringLiteral("SI_05")).isEmpty());
}

TEST_F(ScreenSwitcherTest, PriceListTakesTheKeyOnlyOthersTheRowsToo) {
    int maxRow = 10, row = 3;
    OpenEvaluationScreen(7, QStringLiteral("A-1"), 1, 2, maxRow, row);
    EXPECT_EQ(requests[0].screen, QStringLiteral("SI_13"));
    // The price list gets the three key parts and no row pointer, so row stays 3.
    EXPECT_EQ(requests[0].args, (QVariantList{QStringLiteral("A-1"), 1.0, 2.0}));
    EXPECT_EQ(row, 3);

    OpenEvaluationScreen(4, QString(), 0, 0, maxRow, row);
    EXPECT_EQ(requests[1].screen, QStringLiteral("SI_08"));
    // The arguments hold the row as it was before opening, 3, while the caller's variable becomes
    // 7 through the pointer. This screen also takes an empty text as sixth argument.
    EXPECT_EQ(requests[1].args, (QVariantList{QString(), 0.0, 0.0, 10, 3, QString()}));
    EXPECT_EQ(row, 7);

    // Indexed by tab number. The blanks at 0 and 6 are not used here: 0 is no tab and 6 depends on
    // the setting.
    const char *screens[] = {"", "SI_05", "SI_06", "SI_07", "SI_08", "SI_09", "", "SI_13", "SI_ALL"};
    for (qint16 n : {1, 2, 3, 5, 8}) {
        OpenEvaluationScreen(n, QStringLiteral("L"), 0, 0, maxRow, row);
        EXPECT_EQ(requests.back().screen, QString::fromLatin1(screens[n]));
        EXPECT_EQ(requests.back().args.size(), 5);
        EXPECT_EQ(ScreenKeys(QString::fromLatin1(screens[n])).value(QStringLiteral("標準宅地番号")).toString(),
                  QStringLiteral("L"));
    }
}

} // namespace
