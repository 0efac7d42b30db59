#include "common/Context.h"
#include "common/PickList.h"
#include "common/TimeCorrection.h"

namespace doza {

namespace {
FolderContext g_folders;
WorkFileContext g_work;
PickListState g_pickList;
} // namespace

FolderContext &folders() { return g_folders; }
WorkFileContext &workFile() { return g_work; }
PickListState &pickList() { return g_pickList; }

void ResetContexts()
{
    g_folders = FolderContext{};
    SetAppPath(QString());
    g_work = WorkFileContext{};
    g_pickList = PickListState{};
    timeCorrectionPeriod() = TimeCorrectionPeriod{};
}

} // namespace doza
