// Where a floating list goes beside the input it serves.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

#include "controls/ListPlacement.h"

namespace doza {
namespace {

// Beside the input: off it, touching it (below, above, on its right or left, or at a corner) but for the few
// pixels the rules may leave (80 twips above an input near the screen's foot).
bool Touches(const QRect &input, const QRect &list) {
    const int dx = std::max({0, input.left() - list.right() - 1, list.left() - input.right() - 1});
    const int dy = std::max({0, input.top() - list.bottom() - 1, list.top() - input.bottom() - 1});
    return !list.intersects(input) && dx <= 6 && dy <= 6;
}

// A list stands next to the input it serves, whole on the screen and off it; on a dense card it covers another
// input there rather than take free room far off (the top right of the card), where no one would read it as
// the input's list. Where a place beside it is free, that one, below before above, right and left.
TEST(ListPlacement, TheListStandsNextToItsInput) {
    const QRect screen(0, 0, 1280, 1024);
    // A card of inputs 215 x 20 every 27 pixels, three columns, free only at the top right (877-1100, 90-280).
    std::vector<std::unique_ptr<QWidget>> owned;
    QList<InputPlace> card;
    for (int y = 230; y + 20 < 1024; y += 27)
        for (int x : {220, 650, 1015}) {
            owned.push_back(std::make_unique<QWidget>());
            card.push_back({owned.back().get(), QRect(x, y, 215, 20)});
        }
    for (int x : {220, 650}) {
        owned.push_back(std::make_unique<QWidget>());
        card.push_back({owned.back().get(), QRect(x, 200, 215, 20)});
    }
    const auto inputAt = [&](QPoint p) {
        for (const InputPlace &i : card)
            if (i.place.contains(p))
                return i;
        return InputPlace{};
    };
    struct Case {
        const char *what;
        QPoint input; // a point of the input served
    } cases[] = {
        {"類型, mid card", {230, 425}},
        {"管理番号, top of the card", {230, 205}},
        {"価格年 元号, right column", {1020, 257}},
        {"形状, at the display's foot", {660, 1000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const InputPlace served = inputAt(c.input);
        ASSERT_TRUE(served.control);
        ListPlaceRequest r;
        r.anchor = served.place;
        // The rules' place: below the input, above it near the screen's foot.
        r.asked = QRect(served.place.left(), served.place.bottom() + 1, 240, 236);
        if (r.asked.bottom() > screen.bottom())
            r.asked.moveBottom(served.place.top() - 6);
        r.ruled = r.asked;
        r.frame = QSize(0, 20);
        r.width = 240;
        r.heights = {216, 170, 110};
        r.screen = screen;
        r.window = screen;
        r.inputs = card;
        r.spared = {served.control};
        const ListPlace chosen = ChooseListPlace(r);
        EXPECT_TRUE(Touches(served.place, chosen.place))
            << chosen.place.x() << "," << chosen.place.y() << " " << chosen.place.width() << "x" << chosen.place.height();
        EXPECT_TRUE(screen.contains(chosen.place));
        EXPECT_GE(chosen.height, 110);
    }

    // Room free of inputs beside the input: taken, below first, else above, else on the right.
    QWidget owner, other;
    const QRect input(400, 500, 100, 20);
    struct Free {
        const char *what;
        QList<QRect> others;
        QRect expected;
    } frees[] = {
        {"below free", {QRect(400, 470, 100, 20), QRect(510, 500, 100, 20)}, QRect(400, 520, 240, 236)},
        {"above free", {QRect(400, 530, 100, 20), QRect(510, 500, 100, 20)}, QRect(400, 264, 240, 236)},
        {"right free", {QRect(400, 530, 100, 20), QRect(400, 470, 100, 20)}, QRect(500, 500, 240, 236)},
    };
    for (const Free &f : frees) {
        SCOPED_TRACE(f.what);
        ListPlaceRequest r;
        r.anchor = input;
        r.asked = QRect(input.left(), input.bottom() + 1, 240, 236);
        r.width = 240;
        r.heights = {236};
        r.screen = screen;
        r.window = screen;
        r.inputs = {{&owner, input}};
        for (const QRect &o : f.others)
            r.inputs.push_back({&other, o});
        r.spared = {&owner};
        EXPECT_EQ(ChooseListPlace(r).place, f.expected);
    }
}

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

// A grid cell's list leaves the cell's row free: over the row it hides the cells the user types into next (a
// condition's rate beside it), which count as more than any other input it covers above or below the row, even
// where room beside the cell on its row covers no input at all.
TEST(ListPlacement, CoveringSomeInputAnywayAGridListLeavesItsRowFree) {
    QWidget window;
    window.setGeometry(0, 0, 420, 400);
    auto *above = new QLineEdit(&window); // the condition line above the grid
    above->setGeometry(10, 10, 400, 50); // room between it and the grid, beside the row only
    auto *grid = new QTableWidget(3, 4, &window);
    grid->setGeometry(10, 100, 400, 130);
    for (int y = 220; y + 30 < 400; y += 40)
        for (int x : {10, 140, 270})
            (new QPushButton(QStringLiteral("代入"), &window))->setGeometry(x, y, 120, 30);
    window.show();
    QCoreApplication::processEvents();
    const int last = grid->rowCount() - 1; // the row at the grid's foot
    const QRect cell = grid->visualRect(grid->model()->index(last, 0));
    ASSERT_TRUE(grid->viewport()->rect().contains(cell));
    const QRect anchor(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    ListPlaceRequest r = ListPlaceRequestFor(grid, nullptr, anchor);
    ASSERT_FALSE(r.row.isNull());
    r.screen = QRect(window.mapToGlobal(QPoint(0, 0)), window.size()); // no room outside the window
    r.asked = QRect(anchor.right() + 1, anchor.top(), 160, 150); // beside the cell, as the rules put it
    r.ruled = r.asked;
    r.width = 160;
    r.heights = {150};
    const ListPlace chosen = ChooseListPlace(r);
    EXPECT_FALSE(chosen.place.intersects(r.row)) << chosen.place.x() << "," << chosen.place.y();
    EXPECT_TRUE(Touches(anchor, chosen.place)) << chosen.place.x() << "," << chosen.place.y();
}

} // namespace
} // namespace doza
