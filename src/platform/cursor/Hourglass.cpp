#include "platform/cursor/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace doza {

namespace {

bool g_toggled = false;

bool push() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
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

void SetHourglass(bool on) {
    if (on == g_toggled)
        return;
    if (on) {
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
