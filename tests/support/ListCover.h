#pragma once
// What a floating list shown for an input covers of the input's window, and clicks on its rows as the user
// gives them: a list over another input must take no click meant for that input.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#include "controls/ListPlacement.h"
#include "controls/Twips.h"

namespace doza::test {

inline QRect ListPlaceOf(const QWidget *list) {
    return list->isWindow() ? list->frameGeometry() : QRect(list->mapToGlobal(QPoint(0, 0)), list->size());
}

inline QString NameOf(const QWidget *w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The inputs and buttons of the input's window under the shown list (screen pixels, frame and all), by name.
inline QStringList CoveredNames(const QWidget *list, const QWidget *input) {
    QStringList names;
    for (const QWidget *w : ControlsCoveredBy(input->window(), ListPlaceOf(list), list, {input}))
        names << NameOf(w);
    return names;
}

// The captions (labels showing a text) of the input's window that the user sees, in screen pixels.
inline QList<InputPlace> CaptionsOf(const QWidget *window, const QWidget *list) {
    QList<InputPlace> captions;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        const QRect seen = l->visibleRegion().boundingRect();
        if (l->isVisible() && !l->text().trimmed().isEmpty() && l != list && !list->isAncestorOf(l) && !seen.isEmpty())
            captions.push_back({l, QRect(l->mapToGlobal(seen.topLeft()), seen.size())});
    }
    return captions;
}

// The captions of the input's window under the shown list, by name and text.
inline QStringList CoveredCaptionNames(const QWidget *list, const QWidget *input) {
    QStringList names;
    for (const InputPlace &c : CaptionsOf(input->window(), list))
        if (c.place.intersects(ListPlaceOf(list)))
            names << NameOf(c.control) + QLatin1Char('\'') + c.control->property("text").toString() +
                         QLatin1Char('\'');
    return names;
}

// A place for the list beside its input, found by trying every place two pixels apart along its edges: whole on
// the screen, off the input and touching it (below, above, on its right or left), covering no input or button of
// the window (with `captionsToo`, no caption either). The list is tried at its size.
inline std::optional<QRect> FreePlaceNear(const QAbstractItemView *, const QWidget *list, const QWidget *input,
                                          bool captionsToo) {
    const QRect anchor(input->mapToGlobal(QPoint(0, 0)), input->size());
    const QSize size = ListPlaceOf(list).size();
    const QRect screen = input->screen()->geometry();
    QList<QRect> kept;
    const auto spared = [input](const QWidget *w) {
        return w == input || w->isAncestorOf(input) || input->isAncestorOf(w);
    };
    for (const InputPlace &i : VisibleInputs(input->window(), list))
        if (!spared(i.control))
            kept << i.place;
    if (captionsToo)
        for (const InputPlace &c : CaptionsOf(input->window(), list))
            kept << c.place;
    QList<QRect> tried;
    for (int y : {anchor.bottom() + 1, anchor.top() - size.height()})
        for (int x = anchor.left() - size.width() + 1; x <= anchor.right(); x += 2)
            tried << QRect(QPoint(x, y), size);
    for (int x : {anchor.right() + 1, anchor.left() - size.width()})
        for (int y = anchor.top() - size.height() + 1; y <= anchor.bottom(); y += 2)
            tried << QRect(QPoint(x, y), size);
    for (const QRect &r : tried)
        if (screen.contains(r) && !r.intersects(anchor) &&
            std::none_of(kept.begin(), kept.end(), [&r](const QRect &k) { return k.intersects(r); }))
            return r;
    return std::nullopt;
}

// The shown list covers an input, or a caption, only where no place beside its input leaves them free.
inline void ExpectNothingCoveredWhereRoomIs(const QAbstractItemView *view, const QWidget *list, const QWidget *input) {
    const auto room = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QRect at = ListPlaceOf(list);
    if (const QStringList covered = CoveredNames(list, input); !covered.isEmpty())
        if (const auto free = FreePlaceNear(view, list, input, false))
            ADD_FAILURE() << "the list at " << room(at).toStdString() << " covers "
                          << covered.join(QStringLiteral(", ")).toStdString() << " while "
                          << room(*free).toStdString() << " is free";
    if (const QStringList covered = CoveredCaptionNames(list, input); !covered.isEmpty())
        if (const auto free = FreePlaceNear(view, list, input, true))
            ADD_FAILURE() << "the list at " << room(at).toStdString() << " covers the captions "
                          << covered.join(QStringLiteral(", ")).toStdString() << " while "
                          << room(*free).toStdString() << " leaves every caption and input free";
}

// The shown list stands next to what it serves (`anchor`, screen pixels): off it and touching it, below, above,
// on its right or left, but for the few pixels its rules may leave (80 twips above an input near the screen's
// foot); never far off, where it would not be read as that input's list.
inline void ExpectListNextTo(const QWidget *list, const QRect &anchor) {
    const QRect at = ListPlaceOf(list);
    EXPECT_FALSE(at.intersects(anchor)) << "the list stands over what it serves";
    const int dx = std::max({0, anchor.left() - at.right() - 1, at.left() - anchor.right() - 1});
    const int dy = std::max({0, anchor.top() - at.bottom() - 1, at.top() - anchor.bottom() - 1});
    EXPECT_TRUE(dx <= 6 && dy <= 6) << "the list stands " << dx << " across and " << dy << " down from what it serves";
}

// The shown list `width` pixels wide (its own frame left out), off the input or grid cell it serves (`anchor`,
// screen pixels) and whole on its screen.
inline void ExpectListBeside(const QWidget *list, const QRect &anchor, int width) {
    EXPECT_EQ(list->width(), width) << PixelsToTwips(width) << " twips wide expected";
    const QRect at = ListPlaceOf(list);
    EXPECT_FALSE(at.intersects(anchor)) << "the list stands over what it serves";
    EXPECT_TRUE(list->screen()->geometry().contains(at)) << "the list passes the screen's edge";
}

// A screen's own shown list stands off the input it serves (a grid: its current cell) and whole inside its window
// (a list floating as a window of its own: on its screen).
inline void ExpectOwnListClearOf(const QWidget *list, const QWidget *input) {
    QRect served(input->mapToGlobal(QPoint(0, 0)), input->size());
    if (const auto *view = qobject_cast<const QAbstractItemView *>(input)) {
        const QRect cell = view->visualRect(view->currentIndex());
        served = QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    const QRect at = ListPlaceOf(list);
    EXPECT_FALSE(at.intersects(served)) << "the list stands over what it serves";
    const QWidget *window = list->isWindow() ? nullptr : list->window();
    const QRect room =
        window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : list->screen()->geometry();
    EXPECT_TRUE(room.contains(at)) << "the list is cut by the edge of its window";
}

// A grid cell (counted from 1) of a view in screen pixels.
inline QRect CellOnScreen(const QAbstractItemView *view, int col, int row) {
    const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
    return QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

// A left click (double: a double click) on a row of the list, as the user gives it.
inline void ClickRow(QAbstractItemView *view, int row, bool twice = false) {
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    const QPoint global = view->viewport()->mapToGlobal(at);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// Where the shown list still covers an input of its window (a dense card has no free room beside the input at
// the list's size), a single click on a row takes nothing: the list stays open and the input keeps its text.
// It covers an input or a caption only where no place near its input spares them. Returns what it covers.
inline QStringList ExpectNoClickTakenOverCovered(QAbstractItemView *view, const QWidget *list, QWidget *input) {
    ExpectNothingCoveredWhereRoomIs(view, list, input);
    const QStringList covered = CoveredNames(list, input);
    if (covered.isEmpty() || view->model()->rowCount() == 0)
        return covered;
    const QVariant before = input->property("text");
    ClickRow(view, 0);
    if (!list->isVisible() || input->property("text") != before)
        ADD_FAILURE() << "a single click over " << covered.join(QStringLiteral(", ")).toStdString() << " took a row";
    return covered;
}

} // namespace doza::test
