#pragma once
// Process-wide state that the original kept in module globals. One accessor per group so tests can reset it.
#include <QString>

namespace doza {

// Configured folders (no trailing separator) and the program folder.
struct FolderContext {
    QString programFolder; // where the executable and its shipped files live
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

// The program folder: the executable's folder unless a test or the start-up set another one.
QString AppPath();
void SetAppPath(const QString &folder);

// Program title as shown in captions and messages.
inline const char *kAppTitle = "Doza2027";

// Resets every context to its start-up state (tests).
void ResetContexts();

} // namespace doza
