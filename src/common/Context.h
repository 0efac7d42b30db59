#pragma once
// Process-wide state that the original kept in module globals. One accessor per group so tests can reset it.
#include "platform/instance/ProgramFolder.h"

#include <QString>

namespace doza {

// Configured folders (no trailing separator); the program folder is AppPath().
struct FolderContext {
    QString gszRootPath;
    QString gszDataPath;
    QString gszCaseMasterPath;
    QString gszLotMasterPath;
    QString gszUnifiedCodePath;
    QString gszLotCodePath;
    QString gszCaseSentencePath;
    QString gszLotSentencePath;
    int giJireiStoreMode = 0;
};

// The work file that is open (0 = none).
struct WorkFileContext {
    long glFileNo = 0;
    // The current folder: the open work folder, or the data folder's template folder while the work-file
    // list is shown; empty until either is set.
    QString gszWorkPath;
    // gvBatchMode: 1 while a wizard or a restore drives the record stores (no questions, no automatic saves).
    int gvBatchMode = 0;
};

FolderContext &folders();
WorkFileContext &workFile();

// The open work file's folder: data folder, the work-file number as "0000", and a final separator.
QString WorkFolderPath();

// Resets every context to its start-up state (tests).
void ResetContexts();

} // namespace doza
