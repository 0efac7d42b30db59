#include "common/Context.h"
#include "common/PickList.h"
#include "common/TimeCorrection.h"
#include "settings/DefaultInfo.h"

#include <QCoreApplication>

namespace doza {

namespace {
FolderContext g_folders;
WorkFileContext g_work;
PickListState g_pickList;
} // namespace

FolderContext &folders() { return g_folders; }
WorkFileContext &workFile() { return g_work; }
PickListState &pickList() { return g_pickList; }

QString AppPath()
{
    if (g_folders.programFolder.isEmpty() && QCoreApplication::instance())
        g_folders.programFolder = QCoreApplication::applicationDirPath();
    return g_folders.programFolder;
}

void SetAppPath(const QString &folder) { g_folders.programFolder = folder; }

void ResetContexts()
{
    g_folders = FolderContext{};
    g_work = WorkFileContext{};
    g_pickList = PickListState{};
    timeCorrectionPeriod() = TimeCorrectionPeriod{};
    ResetSettingsContexts();
}

} // namespace doza
