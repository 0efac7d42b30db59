#include "controls/Application.h"

#include "common/ReportFonts.h"
#include "controls/OpenEditors.h"
#include "controls/ToolBars.h"

namespace doza {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    InstallFontFallbacks();
}

bool Application::notify(QObject *receiver, QEvent *event) {
    const EventScope scope(*event);
    bool handled = true;
    const bool ran = RunGuarded([&] {
        EndOpenEditorsBefore(receiver, *event);
        handled = QApplication::notify(receiver, event);
    });
    // A window whose close handling failed stays open, so what it shows is not dropped behind the error box.
    // Closed again it goes even when the handling fails once more: no window may hold the program.
    if (!ran && event->type() == QEvent::Close) {
        if (m_keptOpen != receiver) {
            m_keptOpen = receiver;
            event->ignore();
        } else {
            m_keptOpen = nullptr;
            event->accept();
        }
    }
    return handled;
}

} // namespace doza
