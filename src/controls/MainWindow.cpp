#include "controls/MainWindow.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "common/Context.h"
#include "controls/DialogButtons.h"
#include "controls/WidgetMsgBox.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

void InstallWidgetServices() {
    SetMsgBoxHandler(&ShowWidgetMsgBox);
    InstallNoAutoDefaultButtons();
}

namespace {

std::vector<MainWindow *> &mainWindows() {
    static std::vector<MainWindow *> windows;
    return windows;
}

// Keeps the screens of the area as they showed themselves. The area takes the maximised state from a window
// whenever another is maximised: it is given back when the window comes to the front again. And the area
// shows its windows again when one closes: one whose screen hid itself inside it (kept for its caller) stays
// out of sight rather than coming back as an empty captioned frame.
class SubWindowKeeper : public QObject {
public:
    explicit SubWindowKeeper(QMdiArea *area) : QObject(area), m_area(area), m_viewport(area->viewport()) {
        m_viewport->installEventFilter(this);
        connect(area, &QMdiArea::subWindowActivated, this, &SubWindowKeeper::activated);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_viewport && event->type() == QEvent::ChildAdded) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(event)->child()))
                watch(sub);
        } else if (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent) {
            if (!qobject_cast<QMdiSubWindow *>(watched))
                watched->setProperty(kHiddenItself, event->type() == QEvent::HideToParent);
        } else if (event->type() == QEvent::Hide && qobject_cast<QMdiSubWindow *>(watched)) {
            // The area leaves a window that hid itself the active one: the window in front before it comes back.
            QTimer::singleShot(0, this, [this] { activateFrontWindow(); });
        } else if (event->type() == QEvent::Show) {
            auto *sub = qobject_cast<QMdiSubWindow *>(watched);
            if (sub && hidItself(sub))
                QTimer::singleShot(0, sub, [sub = QPointer<QMdiSubWindow>(sub)] {
                    if (sub && hidItself(sub))
                        sub->hide();
                });
        }
        return false;
    }

private:
    static constexpr const char *kKeepMaximised = "dozaKeepMaximised";
    static constexpr const char *kHiddenItself = "dozaHiddenItself";

    static bool hidItself(const QMdiSubWindow *sub) {
        const QWidget *form = sub->widget();
        return form && form->isHidden() && form->property(kHiddenItself).toBool();
    }

    void watch(QMdiSubWindow *sub) {
        if (sub->property("dozaWatched").toBool())
            return;
        sub->setProperty("dozaWatched", true);
        sub->installEventFilter(this);
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this, sub = QPointer<QMdiSubWindow>(sub)](Qt::WindowStates before, Qt::WindowStates now) {
                    if (!sub)
                        return;
                    if (now.testFlag(Qt::WindowMaximized)) {
                        sub->setProperty(kKeepMaximised, true);
                    } else if (before.testFlag(Qt::WindowMaximized) && !now.testFlag(Qt::WindowMinimized)) {
                        // Restored by the user it stays in front; restored for another window it has lost it.
                        QTimer::singleShot(0, sub, [this, sub] {
                            if (sub && m_area->activeSubWindow() == sub && !sub->isMaximized())
                                sub->setProperty(kKeepMaximised, false);
                        });
                    }
                });
    }
    void activateFrontWindow() {
        const QMdiSubWindow *active = m_area->activeSubWindow();
        if (active && active->isVisible())
            return;
        const QList<QMdiSubWindow *> history = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.crbegin(); it != history.crend(); ++it) {
            if ((*it)->isVisible() && (*it)->isEnabled() && !(*it)->isMinimized()) {
                m_area->setActiveSubWindow(*it);
                return;
            }
        }
    }
    void activated(QMdiSubWindow *sub) {
        if (!sub)
            return;
        watch(sub);
        if (QWidget *form = sub->widget(); form && !form->property("dozaWatched").toBool()) {
            form->setProperty("dozaWatched", true);
            form->installEventFilter(this);
        }
        if (sub->property(kKeepMaximised).toBool() && sub->isVisible() && !sub->isMaximized() && !sub->isMinimized())
            sub->showMaximized();
    }

    QMdiArea *m_area;
    // Kept apart from the area: its windows still send events while the area is being destroyed, when it can no
    // longer be asked for its viewport.
    QObject *m_viewport;
};

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_mdi(new QMdiArea(this)) {
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setCentralWidget(m_mdi);
    resize(1024, 768);
    // Closing a screen brings back the one it was opened from, not the oldest window of the area.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    new SubWindowKeeper(m_mdi);
    mainWindows().push_back(this);
}

MainWindow::~MainWindow() {
    // Gone from here as from the top-level windows, before its screens go with it.
    std::erase(mainWindows(), this);
}

} // namespace doza

namespace doza {

MainWindow *FindMainWindow() {
    // The main windows made, not every widget of the program looked at: screens ask at every open.
    for (MainWindow *m : mainWindows())
        if (m->isWindow())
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
