#pragma once
// What the screens' toolbars and captions share: UTF-8 and UTF-16 literals as text, a tool by ID that runs the
// screen's command of that ID, the error box of a failed command or event handler, and the hook that brings the
// main menu back when a screen closes to it.
#include <QString>
#include <exception>
#include <functional>
#include <span>
#include <vector>

#include "common/ErrorBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/db/DbError.h"

class QAction;
class QEvent;
class QObject;
class QToolButton;
class QWidget;

namespace doza {

// A tool: its ID (the action's objectName and the command it runs) and its caption.
struct ToolDef {
    const char *id;
    const char *caption;
};

using ToolRun = std::function<void(const QString &id)>;

// Shows the standard error box for a failure that reached a command or an event handler: a failure that
// carries an error number shows that number and its description (a file failure its own path when no path is
// given); any other shows the number 0 and its text. RunGuarded and the application's event dispatch report
// through it.
void ShowFailureBox(const std::exception &failure, const QString &path = QString());

// Held by the application object while it dispatches an event, for the error box. Focus coming back to a window
// (as it does when the box closes) is nothing the user did, so a failure there that repeats the box last shown
// is not shown again, which would be endless; after a key or a click of the user's every failure shows again.
class EventScope {
public:
    explicit EventScope(const QEvent &event);
    ~EventScope();
    EventScope(const EventScope &) = delete;
    EventScope &operator=(const EventScope &) = delete;

private:
    bool m_outer;
};

// Runs a screen's command from a slot or event filter: a failure that reaches it shows the standard error box
// instead of leaving the event handler. False when it did.
template <class Command> bool RunGuarded(Command &&command, const QString &path = QString()) {
    try {
        command();
        return true;
    } catch (const std::exception &e) {
        ShowFailureBox(e, path);
        return false;
    }
}

// A new action owned by `parent`, named `id`, captioned `caption`; triggering it runs run(id) under RunGuarded.
QAction *NewToolAction(QObject *parent, const QString &id, const QString &caption, const ToolRun &run);
QAction *NewToolAction(QObject *parent, const ToolDef &tool, const ToolRun &run);
// Each tool in order as a new action owned by `parent`, added to `bar` (a toolbar or menu); returns the actions.
std::vector<QAction *> AddTools(QWidget *bar, QObject *parent, std::span<const ToolDef> tools, const ToolRun &run);

// A command or option the program has no function behind: shown, never enabled, its tip says so. A menu shows
// the tip only when its tooltips are switched on (QMenu::setToolTipsVisible).
extern const char *const kUnavailableTip;
void MarkUnavailable(QAction *tool);
void MarkUnavailable(QWidget *control);

// A tool-bar button that opens its menu on a click and reads as a menu title: no drop-down arrow after the
// caption, which would look like a stray character beside it.
void ShowAsMenuTitle(QToolButton *button);

// What brings the main menu back when the named screen closes to it (set by the program at start; empty: nothing).
std::function<void()> &ReturnToMenu(const QString &formName);
// Runs the named screen's ReturnToMenu when there is one.
void RunReturnToMenu(const QString &formName);

} // namespace doza
