// The key texts of the comparison-table and factor-item screens take what their fields hold (Text(100)): a longer
// name would fail the table's save.
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "appraisal/tables/ui/SI_HJN_1.h"
#include "appraisal/tables/ui/SI_HJN_3.h"
#include "appraisal/tables/ui/SI_WizHijunAll.h"
#include "appraisal/tables/ui/SI_YOU.h"
#include "appraisal/tables/ui/SI_YOUTOHJN.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace key_input_limits_test {

class KeyInputLimitsTest : public test::TestEnv {};

// Each case builds its own screen, looks up one input by object name and commits two texts into
// it, one on each side of the limit. An ASSERT ends the whole test at the first case it fails on,
// so the trace is needed to tell which screen and input that was.
TEST_F(KeyInputLimitsTest, TheKeyTextsTakeWhatTheirFieldsHold) {
    const struct {
        const char *screen;
        // The screens are of different classes, one with a constructor argument, so a case holds a
        // way to make its screen; only one exists at a time.
        std::function<QWidget *()> make;
        const char *input;
        int chars;
    } cases[] = {
        {"SI_HJN_1", [] { return new SI_HJN_1; }, "ImText1_0", ComparisonTableTextSize(QStringLiteral("用途区域"))},
        {"SI_HJN_1", [] { return new SI_HJN_1; }, "ImText1_1", ComparisonTableTextSize(QStringLiteral("条件"))},
        {"SI_HJN_1", [] { return new SI_HJN_1; }, "ImText1_2", ComparisonTableTextSize(QStringLiteral("項目名"))},
        {"SI_HJN_1", [] { return new SI_HJN_1; }, "ImText1_3", ComparisonTableTextSize(QStringLiteral("比準表名"))},
        {"SI_YOU", [] { return new SI_YOU(1); }, "ImText1_0", FactorItemSetTextSize(QStringLiteral("用途区域"))},
        {"SI_YOU", [] { return new SI_YOU(1); }, "ImText1_1", FactorItemSetTextSize(QStringLiteral("様式種類"))},
        {"SI_YOU", [] { return new SI_YOU(1); }, "ImText1_3", FactorItemSetTextSize(QStringLiteral("書式名"))},
        {"SI_HJN_3", [] { return new SI_HJN_3; }, "ImText1_0", ComparisonTableTextSize(QStringLiteral("用途区域"))},
        {"SI_HJN_3", [] { return new SI_HJN_3; }, "ImText1_3", ComparisonTableTextSize(QStringLiteral("比準表名"))},
        {"SI_WizHijunAll", [] { return new SI_WizHijunAll; }, "ImText1_0",
         ComparisonTableTextSize(QStringLiteral("比準表名"))},
        {"SI_YOUTOHJN", [] { return new SI_YOUTOHJN; }, "ImText1_1", ComparisonTableTextSize(QStringLiteral("比準表名"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.input);
        // The limit is looked up from the table's field, and the boundary texts below are built
        // from it. With 100 they are 101 and 100 characters long; another size stops the test
        // here.
        ASSERT_EQ(c.chars, 100);
        std::unique_ptr<QWidget> screen(c.make());
        auto *box = screen->findChild<QLineEdit *>(QString::fromUtf8(c.input));
        ASSERT_NE(box, nullptr);
        // Starting from an empty box lets the next check tell a refusal from a cut: the 101
        // characters must leave nothing behind, not their first 100.
        box->setText(QString());
        test::CommitInto(box, QString(c.chars + 1, u'表'));
        EXPECT_EQ(box->text(), QString());
        // Exactly the limit must go in whole. Each 表 is one QChar, so the length counts characters
        // and not encoded bytes.
        test::CommitInto(box, QString(c.chars, u'表'));
        EXPECT_EQ(box->text(), QString(c.chars, u'表'));
    }
}

} // namespace key_input_limits_test
} // namespace doza
