#include "controls/ToolBars.h"

#include <QAction>
#include <QWidget>
#include <map>

namespace doza {

QAction *NewToolAction(QObject *parent, const QString &id, const QString &caption, const ToolRun &run) {
    auto *a = new QAction(caption, parent);
    a->setObjectName(id);
    QObject::connect(a, &QAction::triggered, parent, [run, id] { RunGuarded([&] { run(id); }); });
    return a;
}

QAction *NewToolAction(QObject *parent, const ToolDef &tool, const ToolRun &run) {
    return NewToolAction(parent, U(tool.id), U(tool.caption), run);
}

std::vector<QAction *> AddTools(QWidget *bar, QObject *parent, std::span<const ToolDef> tools, const ToolRun &run) {
    std::vector<QAction *> actions;
    for (const ToolDef &t : tools) {
        QAction *a = NewToolAction(parent, t, run);
        bar->addAction(a);
        actions.push_back(a);
    }
    return actions;
}

std::function<void()> &ReturnToMenu(const QString &formName) {
    static std::map<QString, std::function<void()>> hooks;
    return hooks[formName];
}

void RunReturnToMenu(const QString &formName) {
    if (const std::function<void()> &show = ReturnToMenu(formName))
        show();
}

} // namespace doza
