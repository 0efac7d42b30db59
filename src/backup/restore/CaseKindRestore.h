#pragma once
// The case kinds of the restore screens, one entry per kind: its listing of the case-card text backup and its
// restore run. A kind whose card text reader is not in the program yet has neither; the screens then say so
// and read nothing. Adding a kind is filling its entry.
#include <QString>

namespace doza {

class GridModel;
class MasterRestore;

struct CaseKindRestore {
    const char *caller;
    // Fills the grid (laid out by LayOutRestoreGrid) from the text file; the rows listed, 0 for none. A file
    // that ends inside a record throws TableTextError.
    int (*list)(GridModel &grid, const QString &path, int fileFormat, bool zipScreen) = nullptr;
    // Restores the ticked rows of the screen's grid, which stands in file order; the rows restored. Checks the
    // whole file before it stores the first record.
    int (*restore)(MasterRestore &screen) = nullptr;
};

// What a restore screen says for a kind without its reader.
inline constexpr const char *kCaseKindNotReady = "この事例のファイル復元は、まだ使用できません。";

// The entry of a case-kind caller name ("SI_T01" …); null for other names.
const CaseKindRestore *FindCaseKindRestore(const QString &caller);

} // namespace doza
