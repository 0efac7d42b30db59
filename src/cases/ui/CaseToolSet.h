#pragma once
// The tools of a card's button bar and menus, described once as a table: one action per tool serves the bar and
// every menu, so the two never disagree.
#include <QString>
#include <functional>
#include <map>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace doza {

// A tool of the toolbar and menus. `screen`: the form the command opens; the tool stays disabled while the
// program has no such screen. `bar`: shown on the button bar (else only in its menu). `menu`: the menu's index
// in CaseMasterLayout::menus (-1 = none).
struct CaseMasterTool {
    const char *id;
    const char *caption;
    const char *screen = nullptr;
    bool bar = true;
    int menu = 0;
};

// A menu listed item by item (an id nullptr is a separator); without a title the items go onto the bar itself.
struct CaseMasterMenu {
    const char *title;
    std::span<const char *const> items;
};

class CaseToolSet {
public:
    // One action per tool of `tools` (an id nullptr is a separator), child of `owner` and named by its id; a
    // triggered one runs `run(id)`.
    CaseToolSet(QWidget *owner, std::span<const CaseMasterTool> tools, const std::function<void(const QString &)> &run);

    QAction *tool(const QString &id) const;
    const std::map<QString, QAction *> &actions() const { return m_actions; }
    // Enabled only when `on`, `usable` and the tool's screen exists; an unknown id does nothing.
    void setEnabled(const QString &id, bool on, bool usable = true) const;
    // The button bar "SSActiveToolBars1": the bar's tools in the table's order, a separator where the table has
    // one before the next of them.
    QToolBar *makeBar(QWidget *owner) const;
    // A menu of the bar with the listed tools; nullptr when the entry has no title and its tools go onto the bar.
    QMenu *addMenu(QMenuBar *bar, const CaseMasterMenu &menu) const;

private:
    std::span<const CaseMasterTool> m_tools;
    std::map<QString, QAction *> m_actions;
};

} // namespace doza
