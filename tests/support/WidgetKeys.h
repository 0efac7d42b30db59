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

// Whether the input method is on once the widget has taken the focus, as the user finds it on entering.
inline bool InputMethodOnEntering(QWidget *w) {
    w->setFocus();
    QCoreApplication::processEvents();
    return w->testAttribute(Qt::WA_InputMethodEnabled);
}

// A key pressed in the widget (Up, Down, Esc …), through the application's dispatch as a user's key.
inline void PressKey(QWidget *w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

// A left click at a point of the widget (its middle when none is given): it takes the focus when it takes it by
// a click (Qt gives the focus only for clicks from the window system), then press and release.
inline void ClickAsUser(QWidget *w, QPointF at) {
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

inline void ClickAsUser(QWidget *w) {
    ClickAsUser(w, QRectF(w->rect()).center());
}

} // namespace doza::test
