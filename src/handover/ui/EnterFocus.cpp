/*
 * Lets Enter act as a move to the next field, for use inside a form's event filter.
 */
#include "handover/ui/EnterFocus.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "controls/FocusOrder.h"

namespace doza {

bool MoveFocusOnEnter(QObject *watched, QEvent *event, QWidget *box, QWidget *next) {
    if (watched != box || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Key_Enter is the one on the keypad.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    SetFocusPair(box, next);
    return true;
}

} // namespace doza
