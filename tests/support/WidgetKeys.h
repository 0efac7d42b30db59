#pragma once
// Typing into and clicking the widgets of a screen as the user does: key and mouse events, so the widgets' own
// signals follow inside the application's dispatch of the event.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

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

// Text as the input method hands it over when the user confirms a conversion, at the caret.
inline void CommitInto(QWidget *w, const QString &text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(w, &commit);
}

// The Enter key pressed in the widget.
inline void PressEnter(QWidget *w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &key);
}

// A key pressed in the widget (Up, Down, Esc …), through the application's dispatch as a user's key.
inline void PressKey(QWidget *w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

// A left click in the middle of the widget: it takes the focus when it takes it by a click (Qt gives the focus
// only for clicks from the window system), then press and release.
inline void ClickAsUser(QWidget *w) {
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace doza::test
