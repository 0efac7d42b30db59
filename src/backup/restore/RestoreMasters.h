#pragma once
// The masters the two restore screens bring back from the master copy's text files, chosen by the caller
// name: the candidate grid, the text file, the newest backup tag each screen reads, the archive names and the
// messages. Case kinds are listed and restored through CaseKindRestore.h; the others through RestoreListings.h
// and RestoreRuns.h.
#include "cases/cardtext/TransactionCardText.h" // IsNewAllocationLayout
#include <QString>

namespace doza {

struct RestoreMaster {
    const char *caller;       // gszCallerName
    int grid;                 // vaSpread1(grid)
    bool caseKind;            // one of the five case-card kinds
    const char *file0;        // text file, this system's names (giCaseFileFormat 0)
    const char *file1;        // the sibling system's names; empty when the master has only one naming
    // The missing-file message; for a case kind the card it names, told as of this or the sibling system.
    const char *missing;
};

// Null for a caller name no restore serves.
const RestoreMaster *FindRestoreMaster(const QString &caller);

// The text file of the master; for "SI_OPT_008" "SI_HOSEI05.TXT" only while the bulk area-factor screen's
// case-kind choice reads "取引事例" (else empty: no file is looked for).
QString RestoreTextFile(const RestoreMaster &master, int fileFormat, const QString &areaCaseKind);
QString RestoreMissingMessage(const RestoreMaster &master, int fileFormat, const QString &areaCaseKind);

// Whether the screen reads a file of that tag: not greater than the newest tag the screen accepts for the master
// and the naming (CardTextTagAccepted).
bool RestoreTagAccepted(const RestoreMaster &master, bool zipScreen, int fileFormat, const QString &tag);

// What the names of the master's archives begin with (mode 1: the case archives of the bulk backups).
QString ArchivePrefix(const QString &caller, int mode, int fileFormat, const QString &areaCaseKind);


} // namespace doza
