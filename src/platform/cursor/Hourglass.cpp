/*
 * Works on Qt's stack of override cursors: a guard pushes a shape when built and pops it when
 * destroyed if that push went through, while SetHourglass keeps at most one entry of its own,
 * remembered in g_toggled.
 */
#include "platform/cursor/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace doza {

namespace {

bool g_toggled = false;

bool push(Qt::CursorShape shape = Qt::WaitCursor) {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QGuiApplication::setOverrideCursor(QCursor(shape));
    return true;
}

void pop() {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

HourglassCursor::HourglassCursor() : m_active(push()) {}

HourglassCursor::~HourglassCursor() {
    if (m_active)
        pop();
}

NormalCursor::NormalCursor() : m_active(push(Qt::ArrowCursor)) {}

NormalCursor::~NormalCursor() {
    if (m_active)
        pop();
}

void SetHourglass(bool on) {
    if (on == g_toggled)
        return;
    if (on) {
        // Stays false without a GUI application, so a later call with true tries again.
        g_toggled = push();
    } else {
        pop();
        g_toggled = false;
    }
}

bool IsHourglassSet() {
    return g_toggled;
}

} // namespace doza
