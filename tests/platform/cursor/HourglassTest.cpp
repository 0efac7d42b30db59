/*
 * Checks through Qt's override cursor that scoped guards nest and that the on/off toggle keeps a
 * state of its own beside them.
 */
#include "platform/cursor/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace doza {
namespace {

bool waiting() {
    const QCursor *c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

TEST(HourglassTest, NestedGuardsAndToggle) {
    ASSERT_FALSE(waiting());
    {
        HourglassCursor outer;
        EXPECT_TRUE(waiting());
        {
            HourglassCursor inner;
            EXPECT_TRUE(waiting());
        }
        EXPECT_TRUE(waiting());
    }
    EXPECT_FALSE(waiting());

    // Switching on twice counts once: the single switch-off that follows must already bring the
    // normal cursor back.
    SetHourglass(true);
    SetHourglass(true);
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(IsHourglassSet());
    SetHourglass(false);
    EXPECT_FALSE(waiting());
    SetHourglass(false); // must not pop a cursor it did not set
    {
        HourglassCursor guard;
        SetHourglass(false);
        EXPECT_TRUE(waiting());
    }
    EXPECT_FALSE(waiting());
}

} // namespace
} // namespace doza
