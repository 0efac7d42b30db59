#pragma once
// The renumbering run's rows as the grid holds them, and its steps on the case database.
#include <QString>
#include <vector>

#include "cases/renumber/KeyChangeKinds.h"

namespace doza {

class GridModel;

// One marked row: the key before the run, what was typed, and whether the case step refused the new key.
struct RenumberRow {
    int gridRow = 0;
    QString curKey1;
    double curKey2 = 0;
    QString newKey1;
    double newKey2 = 0;
    QString newCase;
    double newCaseNo = 0;
    bool refused = false;

    bool HasNewKey() const { return !newKey1.isEmpty() || newKey2 != 0; }
    bool HasNewCaseNumber() const { return !newCase.isEmpty() || newCaseNo != 0; }
    // Takes part in the correction, drawing and approach steps.
    bool TakesPart() const { return !refused && HasNewKey() && (newKey1 != curKey1 || newKey2 != curKey2); }
};

// The rows of the grid marked "1", top to bottom.
std::vector<RenumberRow> MarkedRenumberRows(const GridModel &grid);
// Empties every mark and marks the rows with an entry in the new-number columns; returns how many.
int MarkRenumberRows(GridModel &grid);

// The box of a new key that another case, correction or drawing row already has.
void ShowKeyAlreadyUsed(const RenumberRow &row);

// The run after the questions ("Henkan"): false, nothing changed, when the case database is missing, a file of the
// run cannot be opened or the work folder cannot be written, or when any step fails (every file is put back and
// the error box shown).
bool Henkan(const KeyChangeRun &run, GridModel &grid, int *converted = nullptr);

// The folder under the work folder where a run keeps its copies until it has committed.
inline constexpr char16_t kRenumberRunFolder[] = u"KeyChangeRun";

} // namespace doza
