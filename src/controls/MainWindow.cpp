#include "controls/MainWindow.h"

#include <QApplication>
#include <QMdiArea>

#include "common/Context.h"
#include "controls/DialogButtons.h"
#include "controls/WidgetMsgBox.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

void InstallWidgetServices() {
    SetMsgBoxHandler(&ShowWidgetMsgBox);
    InstallNoAutoDefaultButtons();
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_mdi(new QMdiArea(this)) {
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setCentralWidget(m_mdi);
    resize(1024, 768);
}

} // namespace doza

namespace doza {

MainWindow *FindMainWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<MainWindow *>(w))
            return m;
    return nullptr;
}

} // namespace doza

namespace doza {

bool ProgramEnding() {
    const MainWindow *main = FindMainWindow();
    return main && main->ending();
}

} // namespace doza
