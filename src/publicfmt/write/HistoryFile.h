#pragma once
// The history file "KOTEI_RIREKI.txt": one line of the viewing-history layout per ticked row of the history
// list, written into the work folder for the copy step.
#include <QString>

#include "publicfmt/PubRun.h"

namespace doza {

class GridModel;

inline constexpr const char16_t *kHistoryFileName = u"KOTEI_RIREKI.txt";

// The standard-lot number of the file: the lot text and its first number, then "-" and the second number
// when that is not 0 (the "-" only behind a text that is not empty).
QString HistoryLotNumber(const QString &lotNo, const QString &lotNo1, const QString &lotNo2);

enum class HistoryFileResult { Written, Stopped, CannotOpen, WriteFailed };

// JIREI_PRF: the file is created anew in `workFolder` (without a trailing separator) and every ticked row of
// the list becomes a line, in row order; each written row is unticked. The stop request is asked before each
// row; a stop keeps the lines written and the later ticks. A file that cannot be created ends the run with
// every row still ticked; a line that cannot be written removes the file and ticks again the rows the run
// unticked. `dbName` is the case database the run names
// ("SI_T01.MDB"); the lines come from the list alone.
HistoryFileResult JIREI_PRF(const QString &workFolder, const QString &dbName, GridModel &grid, int selectedCount,
                            const PubRunHooks &hooks);

} // namespace doza
