#pragma once
// Screens opened offscreen as the main menu opens them: a new form from its factory, then its Disp with the
// menu's arguments; the main menu that closing a screen shows is a stand-in that goes again at once.
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "controls/FormHelpers.h"
#include "shell/ScreenSwitcher.h"

namespace doza::bench {

inline bool OpenLikeTheMenu(const ScreenOpenRequest &request) {
    QWidget *form = FindLoadedForm(request.screen);
    if (!form)
        form = NewFormInstance(request.screen);
    return form && InvokeFormOperation(form, request.operation.toLatin1(), request.args);
}

// The menu's opener and screen check, and the stand-in main menu.
inline void OpenScreensLikeTheMenu() {
    RegisterFormFactory(QStringLiteral("SI_MENU1"), [] {
        auto *menu = new QWidget;
        QTimer::singleShot(0, menu, [menu] { menu->close(); });
        return menu;
    });
    SetScreenOpener(OpenLikeTheMenu);
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
}

// Closed, with what its closing left to do.
inline void CloseScreen(QWidget *form) {
    if (form)
        form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace doza::bench
