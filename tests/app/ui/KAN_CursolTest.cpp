/*
 * Runs the cursor-direction dialog once per table row, checking which option it shows first and
 * what Disp answers after closing, with or without a new choice.
 */
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ui/KAN_Cursol.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class EnterDirection : public test::TestEnv {};

} // namespace

TEST_F(EnterDirection, ShowsTheGivenDirectionAndAnswersTheOneSelectedAtClosing) {
    struct Case {
        int given;
        int choose; // -1: leave as shown
        int answer;
    };
    const Case cases[] = {{1, -1, 1}, {0, -1, 0}, {0, 1, 1}, {1, 0, 0}, {7, -1, 0}};
    for (const Case &c : cases) {
        KAN_Cursol dlg;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(dlg.windowTitle(), "カーソルの動き");
            // A given 7 is neither 0 nor 1, so option 0 must be checked and 0 answered.
            EXPECT_TRUE(dlg.Option1(c.given == 1 ? 1 : 0)->isChecked()) << c.given;
            if (c.choose >= 0)
                dlg.Option1(c.choose)->setChecked(true);
            dlg.close();
        });
        EXPECT_EQ(dlg.Disp(c.given), c.answer) << c.given << " " << c.choose;
    }
}
