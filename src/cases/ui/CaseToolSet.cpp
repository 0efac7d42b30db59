/*
 * Turns a static table of tools into one QAction per tool and puts those same actions on the
 * button bar and in the menus, so that a change to an action shows in both places at once. The
 * constructor fills the map that everything else reads. The table is kept as a span, so its
 * storage must outlive the set.
 */
#include "cases/ui/CaseToolSet.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include "shell/ScreenSwitcher.h"

namespace doza {

CaseToolSet::CaseToolSet(QWidget *owner, std::span<const CaseMasterTool> tools,
                         const std::function<void(const QString &)> &run)
    : m_tools(tools) {
    for (const CaseMasterTool &t : tools) {
        if (!t.id)
            continue;
        const QString id = QString::fromUtf8(t.id);
        auto *action = new QAction(QString::fromUtf8(t.caption), owner);
        action->setObjectName(id);
        // The lambda holds its own copies of run and id, so the caller's function object may go
        // after construction. With owner as context, the connection ends when owner is destroyed.
        QObject::connect(action, &QAction::triggered, owner, [run, id] { run(id); });
        m_actions[id] = action;
    }
}

QAction *CaseToolSet::tool(const QString &id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CaseToolSet::setEnabled(const QString &id, bool on, bool usable) const {
    QAction *action = tool(id);
    if (!action)
        return;
    // A tool that names no screen counts as existing, so only on and usable decide for it.
    bool exists = true;
    for (const CaseMasterTool &t : m_tools)
        if (t.id && t.screen && id == QString::fromUtf8(t.id))
            exists = ScreenAvailable(QString::fromUtf8(t.screen));
    action->setEnabled(on && usable && exists);
}

QToolBar *CaseToolSet::makeBar(QWidget *owner) const {
    auto *bar = new QToolBar(owner);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    // A separator is held back until the next tool that goes on the bar. Separators in a row, at
    // the end or around menu-only tools therefore leave no stray lines.
    bool separator = false;
    for (const CaseMasterTool &t : m_tools) {
        if (!t.id) {
            separator = true;
            continue;
        }
        if (!t.bar)
            continue;
        if (separator)
            bar->addSeparator();
        separator = false;
        bar->addAction(m_actions.at(QString::fromUtf8(t.id)));
    }
    return bar;
}

QMenu *CaseToolSet::addMenu(QMenuBar *bar, const CaseMasterMenu &m) const {
    QMenu *menu = m.title ? bar->addMenu(QString::fromUtf8(m.title)) : nullptr;
    // Generic because QMenu and QMenuBar each bring their own addSeparator. The ids must be in the
    // tool table, since at() throws for an unknown one.
    const auto fill = [&](auto *target) {
        for (const char *id : m.items) {
            if (id)
                target->addAction(m_actions.at(QString::fromUtf8(id)));
            else
                target->addSeparator();
        }
    };
    if (menu)
        fill(menu);
    else
        fill(bar);
    return menu;
}

} // namespace doza
