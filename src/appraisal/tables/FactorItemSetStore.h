#pragma once
// The factor-item set store: moves one set between its database and the working record of its kind, and
// resets the record. Interactive use saves the shown set before every load and overwrites without asking;
// batch use (workFile().gvBatchMode == 1) works on the caller's key and mdbPath and asks the overwrite
// question (appContext().giMsg1Answer) before it replaces an existing set.
#include <QString>

#include "factors/FactorItemSet.h"
#include "platform/db/Database.h"

namespace doza {

enum class YouinSaveResult {
    Saved,
    NoKey,    // a key part is empty (or, interactively, both are blank)
    Skipped,  // batch: an existing set was not overwritten
    NotOpened // the opener refused the file (it reported why)
};

// LoadDb_YOU_N: loads the set named by the key into the record (see the header comment for the modes).
void LoadDb_YOU(YouinItemSet &set);
// SaveDb_YOU_N: saves the record under its current key, all N rows, in one transaction.
YouinSaveResult SaveDb_YOU(YouinItemSet &set);
// ClearGrid_YOU_N: the record back to the kind's defaults; keepNumber keeps the 用途区域番号 input.
void ClearGrid_YOU(YouinItemSet &set, bool keepNumber = false);

// The parts of SaveDb_YOU for a caller that saves many sets in one transaction of its own: the kind's empty
// database created at the path, and the set's rows written into the open file (its key replaced).
void CreateYouinDb(int kind, const QString &path);
void WriteYouinSet(Database &db, const YouinItemSet &set);

// The path of the kind's database in the current folder (gszWorkPath + file name).
QString YouinDbPath(const YouinKind &kind);

} // namespace doza
