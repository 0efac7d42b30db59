#pragma once

class QEvent;
class QObject;
class QWidget;

namespace doza {

// For an event filter: Return or Enter pressed in `box` moves the focus on to `next` (through SetFocusPair)
// and is taken; true then.
bool MoveFocusOnEnter(QObject *watched, QEvent *event, QWidget *box, QWidget *next);

} // namespace doza
