#include "controls/Application.h"

#include "controls/ToolBars.h"

namespace doza {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event) {
    const EventScope scope(*event);
    bool handled = true;
    const bool ran = RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    // A window whose close handling failed stays open, so what it shows is not dropped behind the error box;
    // the user closes it again.
    if (!ran && event->type() == QEvent::Close)
        event->ignore();
    return handled;
}

} // namespace doza
