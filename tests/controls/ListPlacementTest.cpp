// Where a floating list goes beside the input it serves.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/ListPlacement.h"

namespace doza {
namespace {

// A list never stands over the input it serves, wherever the rules put it: near the screen's bottom edge the
// rules' place above the input reaches it by the height of the list's title bar, and a place below it is moved
// back onto the screen over it. Only a screen with no room beside the input leaves it where the rules put it.
TEST(ListPlacement, TheListNeverCoversTheInputItServes) {
    QWidget owner, other;
    const QRect screen(0, 0, 1280, 1024);
    const QSize list(240, 236); // 216 pixels of list and a title bar of 20
    struct Case {
        const char *what;
        QRect anchor;
        QRect asked;
    } cases[] = {
        {"above, its frame reaching the input", {1040, 1000, 225, 20}, {1040, 768, 240, 236}},
        {"below, moved back onto the screen", {1040, 1000, 225, 20}, {1040, 1020, 240, 236}},
        {"a tall input, no room above or below", {30, 40, 150, 960}, {30, 788, 240, 236}},
        {"at the left edge, its list asked over it", {0, 500, 300, 20}, {0, 480, 240, 236}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ListPlaceRequest r;
        r.anchor = c.anchor;
        r.asked = c.asked;
        r.frame = QSize(0, 20);
        r.width = list.width();
        r.heights = {list.height() - 20};
        r.screen = screen;
        r.window = screen;
        r.inputs = {{&owner, c.anchor}, {&other, QRect(600, 1000, 225, 20)}};
        r.spared = {&owner};
        const ListPlace chosen = ChooseListPlace(r);
        EXPECT_FALSE(chosen.place.intersects(c.anchor)) << chosen.place.x() << "," << chosen.place.y() << " "
                                                        << chosen.place.width() << "x" << chosen.place.height();
        EXPECT_TRUE(screen.contains(chosen.place));
        EXPECT_EQ(chosen.height, list.height() - 20);
    }

    // The input fills the screen: the rules' place, on the screen.
    ListPlaceRequest r;
    r.anchor = screen;
    r.asked = QRect(40, 900, 240, 236);
    r.width = 240;
    r.heights = {236};
    r.screen = screen;
    r.window = screen;
    r.inputs = {{&owner, screen}};
    r.spared = {&owner};
    const ListPlace chosen = ChooseListPlace(r);
    EXPECT_EQ(chosen.place, QRect(40, 788, 240, 236));
    EXPECT_EQ(chosen.height, 236);
}

// A screen's own list floating beside its input goes with the screen when the user moves it, and closes with it.
TEST(ListPlacement, AnOwnListGoesWithItsScreenAndClosesWithIt) {
    QDialog screen;
    screen.setGeometry(100, 100, 400, 300);
    auto *number = new QLineEdit(&screen);
    number->setGeometry(20, 20, 80, 22);
    auto *name = new QLineEdit(&screen);
    name->setGeometry(110, 20, 200, 22);
    auto *list = new QListWidget(&screen);
    list->addItems({QStringLiteral("1|東町"), QStringLiteral("2|西町")});
    screen.show();
    QApplication::processEvents();
    PlaceOwnList(list, number, QRect(number->mapToGlobal(QPoint(0, 30)), QSize(150, 120)));
    list->show();
    const QPoint before = list->pos();
    const QPoint offset = before - number->mapToGlobal(QPoint(0, 0));
    screen.move(screen.pos() + QPoint(40, 25));
    QApplication::processEvents();
    EXPECT_EQ(list->pos() - number->mapToGlobal(QPoint(0, 0)), offset);
    EXPECT_TRUE(list->isVisible());
    // Taken past the screen's right edge, it is placed again: whole on the screen, off its input.
    const QRect room = list->screen()->geometry();
    screen.move(room.right() - 100, screen.y());
    QApplication::processEvents();
    EXPECT_TRUE(room.contains(list->frameGeometry()));
    EXPECT_FALSE(list->frameGeometry().intersects(QRect(number->mapToGlobal(QPoint(0, 0)), number->size())));
    EXPECT_TRUE(list->isVisible());
    screen.hide();
    EXPECT_FALSE(list->isVisible());
}

// The same for a screen shown as a sub-window of the main window: moved, it takes the list along; minimised, the
// list closes.
TEST(ListPlacement, AnOwnListGoesWithItsSubWindow) {
    QMainWindow main;
    main.setGeometry(50, 50, 900, 700);
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    auto *screen = new QWidget;
    screen->resize(400, 300);
    auto *number = new QLineEdit(screen);
    number->setGeometry(20, 20, 80, 22);
    auto *list = new QListWidget(screen);
    list->addItems({QStringLiteral("1|東町"), QStringLiteral("2|西町")});
    QMdiSubWindow *sub = area->addSubWindow(screen);
    main.show();
    sub->show();
    QApplication::processEvents();
    PlaceOwnList(list, number, QRect(number->mapToGlobal(QPoint(0, 30)), QSize(150, 120)));
    list->show();
    const QPoint offset = list->pos() - number->mapToGlobal(QPoint(0, 0));
    sub->move(sub->pos() + QPoint(60, 35));
    QApplication::processEvents();
    EXPECT_EQ(list->pos() - number->mapToGlobal(QPoint(0, 0)), offset);
    sub->showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
}

// A list at a grid cell stands off the row being edited, above or below it, where there is room: over the row it
// would hide the cells the user fills next (a code's rate and note beside it).
TEST(ListPlacement, AListAtAGridCellLeavesTheRowBeingEditedFree) {
    QWidget window;
    window.setGeometry(0, 0, 1024, 700);
    auto *grid = new QTableWidget(12, 5, &window);
    grid->setGeometry(10, 10, 1000, 300);
    auto *below = new QLineEdit(&window);
    below->setGeometry(10, 330, 300, 20);
    window.show();
    QCoreApplication::processEvents();
    for (int row : {0, 3, 7}) {
        SCOPED_TRACE(row);
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        const QRect anchor(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
        ListPlaceRequest r = ListPlaceRequestFor(grid, nullptr, anchor);
        r.asked = QRect(anchor.right() + 1, anchor.top(), 160, 120); // beside the cell, as the rules put it
        r.width = 160;
        r.heights = {120};
        const ListPlace chosen = ChooseListPlace(r);
        const QRect rowBand(grid->viewport()->mapToGlobal(QPoint(0, cell.top())), QSize(grid->viewport()->width(), cell.height()));
        EXPECT_FALSE(chosen.place.intersects(rowBand)) << chosen.place.x() << "," << chosen.place.y();
        EXPECT_FALSE(chosen.place.intersects(QRect(below->mapToGlobal(QPoint(0, 0)), below->size())));
        // Still the cell's list: just above or below the row.
        EXPECT_TRUE(chosen.place.top() == rowBand.bottom() + 1 || chosen.place.bottom() == rowBand.top() - 1)
            << chosen.place.y();
    }
}

} // namespace
} // namespace doza
