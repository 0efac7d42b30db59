#pragma once
// The renumbering run: its rows as the grid holds them and its step on the case database, before the follow-ups.
#include <QString>
#include <vector>

#include "cases/renumber/RenumberFollowUps.h"

namespace doza {

class GridModel;

// The rows of the grid marked "1", top to bottom.
std::vector<RenumberRow> MarkedRenumberRows(const GridModel &grid);
// Empties every mark and marks the rows with an entry in the new-number columns; returns how many.
int MarkRenumberRows(GridModel &grid);

// The run after the questions ("Henkan"): false, nothing changed, when the case database is missing, a file of the
// run cannot be opened or the work folder cannot be written, or when any step fails (every file is put back and
// the error box shown).
bool Henkan(const KeyChangeRun &run, GridModel &grid, int *converted = nullptr);

// The folder under the work folder where a run keeps its copies until it has committed.
inline constexpr char16_t kRenumberRunFolder[] = u"KeyChangeRun";

} // namespace doza
