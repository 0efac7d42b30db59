/*
 * Drives RowRangeTick over a six-row list held in memory and checks which rows a Shift release
 * ticks. Row changes are fed in by hand through RowChanged; the release comes either as a direct
 * Release call, which returns how many rows it ticked, or as a mouse event sent to one of the
 * surfaces.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "controls/RowRangeTick.h"

using namespace doza;

namespace {

// Six rows; the ticks as a string of 0 and 1, row 1 first.
struct Ticks {
    std::vector<bool> rows = std::vector<bool>(6, false);
    int ticks = 0; // calls of the tick callback
    bool applies = true;
    // The callbacks capture this, so the Ticks object must outlive the RowRangeTick that uses
    // them. Rows count from 1 and the vector from 0: row 3 is rows[2].
    RowRangeTick::Rows callbacks() {
        return {[this] { return int(rows.size()); }, [this](int r) { return bool(rows[size_t(r - 1)]); },
                [this](int r) {
                    rows[size_t(r - 1)] = true;
                    ++ticks;
                },
                [this] { return applies; }};
    }
    std::string text() const {
        std::string s;
        for (bool b : rows)
            s += b ? '1' : '0';
        return s;
    }
};

} // namespace

TEST(RowRangeTick, ShiftAloneTicksTheUntickedRowsFromTheRowLeftDown) {
    struct Case {
        const char *what;
        int left, entered;
        Qt::KeyboardModifiers mods;
        const char *before;
        const char *after;
        int calls;
    };
    // The row left belongs to the range: 2 to 4 ticks rows 2, 3 and 4, and with row 3 ticked
    // before, the count falls from 3 to 2. Ends outside the list are cut: 5 to 9 ticks rows 5 and
    // 6.
    const Case cases[] = {
        {"down", 2, 4, Qt::ShiftModifier, "000000", "011100", 3},
        {"ticked rows are left alone", 2, 4, Qt::ShiftModifier, "001000", "011100", 2},
        {"keypad Shift counts as Shift", 1, 2, Qt::ShiftModifier | Qt::KeypadModifier, "000000", "110000", 2},
        {"upwards nothing", 4, 2, Qt::ShiftModifier, "000000", "000000", 0},
        {"without Shift nothing", 2, 4, Qt::NoModifier, "000000", "000000", 0},
        {"Shift with Ctrl nothing", 2, 4, Qt::ShiftModifier | Qt::ControlModifier, "000000", "000000", 0},
        {"from the caption row: data rows only", 0, 2, Qt::ShiftModifier, "000000", "110000", 2},
        {"past the last row: up to the last", 5, 9, Qt::ShiftModifier, "000000", "000011", 2},
    };
    for (const Case &c : cases) {
        Ticks t;
        for (size_t i = 0; i < 6; ++i)
            t.rows[i] = c.before[i] == '1';
        QWidget surface;
        RowRangeTick range({&surface}, t.callbacks());
        range.RowChanged(c.left, c.entered);
        EXPECT_EQ(range.Release(c.mods), c.calls) << c.what;
        EXPECT_EQ(t.text(), c.after) << c.what;
    }
}

TEST(RowRangeTick, KeepsTheLastRowChangeAndTicksOnAReleaseOverAnySurface) {
    Ticks t;
    QWidget main, frozen;
    // The first surface becomes the parent and deletes the range. It is declared after t and so
    // destroyed before it, while the callbacks' target still lives.
    auto *range = new RowRangeTick({&main, &frozen}, t.callbacks());
    EXPECT_EQ(range->parent(), &main);
    range->RowChanged(1, 3);
    range->RowChanged(3, 3); // a move within the row keeps the range
    EXPECT_EQ(range->rowLeft(), 1);
    EXPECT_EQ(range->rowEntered(), 3);
    t.applies = false; // e.g. not in the tick column
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                   Qt::ShiftModifier);
    QCoreApplication::sendEvent(&frozen, &up);
    EXPECT_EQ(t.text(), "000000");
    t.applies = true;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    QCoreApplication::sendEvent(&frozen, &press); // only the release ticks
    EXPECT_EQ(t.text(), "000000");
    QCoreApplication::sendEvent(&frozen, &up);
    EXPECT_EQ(t.text(), "111000");
    // The range ticks once during the release and again from the event loop: row 3, cleared here,
    // must be back after processEvents. Without the second pass the list's own toggle would leave
    // that row unticked.
    t.rows[2] = false; // the list's own toggle of the tick cell released over
    QCoreApplication::processEvents();
    EXPECT_EQ(t.text(), "111000");
}
