#include "common/Context.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/TimeCorrection.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {
FolderContext g_folders;
WorkFileContext g_work;
PickListState g_pickList;
} // namespace

FolderContext &folders() { return g_folders; }
WorkFileContext &workFile() { return g_work; }
PickListState &pickList() { return g_pickList; }

QString WorkFolderPath() {
    return AddBackslash(folders().gszDataPath) +
           VbFormat(static_cast<double>(workFile().glFileNo), QStringLiteral("0000")) + QLatin1Char('/');
}

void ResetContexts()
{
    g_folders = FolderContext{};
    SetAppPath(QString());
    g_work = WorkFileContext{};
    g_pickList = PickListState{};
    timeCorrectionPeriod() = TimeCorrectionPeriod{};
}

} // namespace doza
