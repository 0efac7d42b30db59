#pragma once
// What a floating list shown for an input covers of the input's window, and clicks on its rows as the user
// gives them: a list over another input must take no click meant for that input.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include "controls/ListPlacement.h"

namespace doza::test {

// The inputs and buttons of the input's window under the shown list (screen pixels, frame and all), by name.
inline QStringList CoveredNames(const QWidget *list, const QWidget *input) {
    const QRect at = list->isWindow() ? list->frameGeometry() : QRect(list->mapToGlobal(QPoint(0, 0)), list->size());
    QStringList names;
    for (const QWidget *w : ControlsCoveredBy(input->window(), at, list, {input}))
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names;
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
// Returns what it covers.
inline QStringList ExpectNoClickTakenOverCovered(QAbstractItemView *view, const QWidget *list, QWidget *input) {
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
