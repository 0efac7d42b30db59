#include "app/ui/NetDialogs.h"

#include <QApplication>
#include <QMainWindow>

#include "app/VersionCheck.h"
#include "app/ui/FrmConnect.h"
#include "app/ui/FrmVerCheck.h"
#include "controls/FormHelpers.h"
#include "shell/CaseServiceLogin.h"
#include "shell/ui/FrmCaselibLogin.h"

namespace doza {

namespace {

// The dialogs sit over the active window, else over the main window.
QWidget *owner() {
    if (QWidget *w = QApplication::activeWindow())
        return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

void InstallNetDialogs() {
    VersionCheckHooks &hooks = versionCheckHooks();
    hooks.showConnectDialog = [] {
        FrmConnect dialog(owner());
        return dialog.Disp();
    };
    hooks.showUpdateDialog = [](int mode) {
        FrmVerCheck dialog(owner());
        return dialog.Disp(mode);
    };
    hooks.showCheckingPanel = [](bool visible) {
        if (QWidget *list = FindLoadedForm(QStringLiteral("SI_FILE"))) {
            if (QWidget *panel = list->findChild<QWidget *>(QStringLiteral("SSConnect"))) {
                panel->setVisible(visible);
                // The check blocks the event loop; paint the panel before it starts.
                if (visible)
                    panel->repaint();
            }
        }
    };
    SetCaselibLoginDialog([] {
        FrmCaselibLogin dialog(owner());
        return dialog.Disp();
    });
}

} // namespace doza
