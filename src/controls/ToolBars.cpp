/*
 * Shows failures in a box without repeating one that merely comes back with the focus, and builds
 * tool actions whose handlers run through RunGuarded. ShowFailureBox reduces an exception to
 * number, description and path, and compares it with the last one shown on this thread. EventScope
 * keeps the state for that comparison and has to live as long as the dispatch of its event. Apart
 * from this, a map keeps one return hook per form name.
 */
#include "controls/ToolBars.h"

#include <QAction>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <optional>

#include "common/CsvReader.h"
#include "common/TextFile.h"
#include "platform/fs/FsError.h"
#include "platform/instance/InstanceMarker.h"

namespace doza {

namespace {

// The number and description of a failure; a file failure names its own file.
ErrInfo failureInfo(const std::exception &failure, QString &path) {
    if (const auto *e = dynamic_cast<const DbError *>(&failure))
        return {e->number, e->description};
    if (const auto *e = dynamic_cast<const FsError *>(&failure)) {
        // A path given by the caller wins; the error's own path only fills an empty one, and
        // reaches the box through the reference.
        if (path.isEmpty())
            path = e->path;
        return {e->number, e->description};
    }
    if (const auto *e = dynamic_cast<const TextFileError *>(&failure))
        return {e->number, e->description};
    if (const auto *e = dynamic_cast<const CsvReaderError *>(&failure))
        return {e->number, e->description};
    if (const auto *e = dynamic_cast<const TraceLogError *>(&failure))
        return e->info();
    if (const auto *e = dynamic_cast<const InstanceMarkerError *>(&failure))
        return {e->number(), QString::fromUtf8(e->what())};
    // A type not tested above has no number of its own and is shown with 0.
    return {0, QString::fromUtf8(failure.what())};
}

// Per thread: the application object dispatches the events of Qt's own worker threads too.
thread_local bool g_refocusing = false;          // the innermost event dispatched gives a window its focus back
thread_local std::optional<ErrInfo> g_lastShown; // forgotten at the user's next key or click outside the box
// A count, not a flag, as a second box may open while the first is still up.
thread_local int g_boxesOpen = 0;

// Focus moved by Tab or a click does not count, only focus that returns with its window or after a
// popup closes.
bool isRefocus(const QEvent &event) {
    if (event.type() == QEvent::WindowActivate)
        return true;
    if (event.type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

bool isUserInput(const QEvent &event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace

void ShowFailureBox(const std::exception &failure, const QString &path) {
    QString where = path;
    const ErrInfo err = failureInfo(failure, where);
    // Say a focus handler fails and its box is shown: closing the box returns the focus, the
    // handler fails again, and without this test the box would come back each time. The path is
    // not compared.
    if (g_refocusing && g_lastShown && g_lastShown->number == err.number && g_lastShown->description == err.description)
        return;
    // Recorded before the box opens, because events that run while it is up may bring the same
    // failure.
    g_lastShown = err;
    ++g_boxesOpen;
    const auto closed = qScopeGuard([] { --g_boxesOpen; });
    ShowErrorBox(err, where);
}

// Dispatches nest, so the outer value is kept and put back at the end. An ordinary event sent from
// within a refocus clears the flag for its own length only.
EventScope::EventScope(const QEvent &event) : m_outer(g_refocusing) {
    g_refocusing = isRefocus(event);
    // The key or click that closes the box is no new step of the user's.
    if (isUserInput(event) && g_boxesOpen == 0)
        g_lastShown.reset();
}

EventScope::~EventScope() {
    g_refocusing = m_outer;
}

QAction *NewToolAction(QObject *parent, const QString &id, const QString &caption, const ToolRun &run) {
    auto *a = new QAction(caption, parent);
    a->setObjectName(id);
    // The lambda holds copies of run and id, so the caller's may go; with parent as context, the
    // connection ends when parent is destroyed.
    QObject::connect(a, &QAction::triggered, parent, [run, id] { RunGuarded([&] { run(id); }); });
    return a;
}

const char *const kUnavailableTip = "この機能は使用できません。";

void MarkUnavailable(QAction *tool) {
    tool->setEnabled(false);
    tool->setToolTip(QString::fromUtf8(kUnavailableTip));
}

void MarkUnavailable(QWidget *control) {
    control->setEnabled(false);
    control->setToolTip(QString::fromUtf8(kUnavailableTip));
}

void ShowAsMenuTitle(QToolButton *button) {
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
}

QAction *NewToolAction(QObject *parent, const ToolDef &tool, const ToolRun &run) {
    return NewToolAction(parent, U(tool.id), U(tool.caption), run);
}

// The actions belong to parent, not to the bar, and come back in the order of the definitions.
std::vector<QAction *> AddTools(QWidget *bar, QObject *parent, std::span<const ToolDef> tools, const ToolRun &run) {
    std::vector<QAction *> actions;
    for (const ToolDef &t : tools) {
        QAction *a = NewToolAction(parent, t, run);
        bar->addAction(a);
        actions.push_back(a);
    }
    return actions;
}

// A form is registered by assigning to the returned reference, which stays valid as other names
// are added. Asking for an unknown name creates an empty hook, which RunReturnToMenu passes over.
std::function<void()> &ReturnToMenu(const QString &formName) {
    static std::map<QString, std::function<void()>> hooks;
    return hooks[formName];
}

void RunReturnToMenu(const QString &formName) {
    if (const std::function<void()> &show = ReturnToMenu(formName))
        show();
}

} // namespace doza
