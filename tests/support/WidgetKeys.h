#pragma once
// Typing into the widgets of a screen as the user does: key events, so the widgets' own signals follow.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace doza::test {

// Replaces the text of the input by typing it character by character.
inline void TypeInto(QLineEdit *e, const QString &text) {
    e->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &del);
    for (QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &key);
    }
}

// The Enter key pressed in the widget.
inline void PressEnter(QWidget *w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &key);
}

} // namespace doza::test
