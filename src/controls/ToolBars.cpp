#include "controls/ToolBars.h"

#include <QAction>
#include <QWidget>
#include <map>

#include "common/CsvReader.h"
#include "common/TextFile.h"
#include "platform/fs/FsError.h"
#include "platform/instance/InstanceMarker.h"

namespace doza {

void ShowFailureBox(const std::exception &failure, const QString &path) {
    if (const auto *e = dynamic_cast<const DbError *>(&failure))
        ShowErrorBox(*e, path);
    else if (const auto *e = dynamic_cast<const FsError *>(&failure))
        ShowErrorBox(e->number, e->description, path.isEmpty() ? e->path : path);
    else if (const auto *e = dynamic_cast<const TextFileError *>(&failure))
        ShowErrorBox(*e, path);
    else if (const auto *e = dynamic_cast<const CsvReaderError *>(&failure))
        ShowErrorBox(*e, path);
    else if (const auto *e = dynamic_cast<const TraceLogError *>(&failure))
        ShowErrorBox(e->info(), path);
    else if (const auto *e = dynamic_cast<const InstanceMarkerError *>(&failure))
        ShowErrorBox(e->number(), QString::fromUtf8(e->what()), path);
    else
        ShowErrorBox(0, QString::fromUtf8(failure.what()), path);
}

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
