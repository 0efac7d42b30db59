#include "controls/KeyboardState.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status) clash with Qt's names: it comes after every Qt header, here alone.
#include <X11/XKBlib.h>

namespace doza {

std::optional<bool> NumLockOn() {
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    const Atom name = XInternAtom(display, "Num Lock", False);
    Bool on = False;
    if (!XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on == True;
}

} // namespace doza
