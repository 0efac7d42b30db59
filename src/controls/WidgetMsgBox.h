#pragma once
// The VB message box drawn with Qt widgets: the handler that the user interface installs for MsgBox.
#include "platform/msgbox/MsgBox.h"

class QWidget;

namespace doza {

// Shows the box modally over the active window and returns the VB result of the button pressed.
int ShowWidgetMsgBox(const MsgBoxCall &call);

} // namespace doza
