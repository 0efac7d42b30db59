#pragma once
// The case kinds of the restore screens, one entry per kind: its card session, the drawing kind its set
// carries and the cell types of its candidate grid. The record readers and listings come from the kinds
// table of the card text backup.
#include <QString>

namespace doza {

class CaseCardSession;
class GridModel;
class MasterRestore;

struct CaseKindRestore {
    const char *caller;
    CaseCardSession &(*session)();
    // The drawing kind of the case drawing store; null for a kind without drawings.
    const char *drawingKind;
    // The case fixes of the restored database run for it ("SI_T01.MDB", "SI_Z01.MDB").
    bool transaction;
    bool development;
};

// The entry of a case-kind caller name ("SI_T01" …); null for other names.
const CaseKindRestore *FindCaseKindRestore(const QString &caller);

// Fills the kind's grid from the text file in file order (SPREAD_INIT: the typed columns cleared and typed,
// the rows of cases the listing hides hidden); the rows listed, 0 for none. A damaged file throws
// CardTextError and leaves the grid as it was.
int ListCaseKind(const CaseKindRestore &kind, GridModel &grid, const QString &path, int fileFormat, bool zipScreen);

// Restores the ticked rows of the screen's grid, which stands in file order: every record is read, the ticked
// ones saved through the kind's card session with the overwrite question, then the fixes of the case
// database, the drawings and (ZIP screen) the PDF folder. The rows restored; -1 when the run stopped before
// it stored anything (a refused tag, a damaged file, Cancel at the location question).
int RestoreCaseKind(const CaseKindRestore &kind, MasterRestore &screen);

} // namespace doza
