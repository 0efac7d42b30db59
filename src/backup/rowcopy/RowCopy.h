#pragma once
// The copy of one work-file row's data into another row: the files of the source's work folder into the
// target's, and the source's catalogue entry onto the target row.
#include <QString>
#include <functional>

#include "shell/WorkFileCatalogue.h"

namespace doza {

// Writes one row of the work-file list (its columns 1 to 5) after the copy.
using ListRowWriter = std::function<void(int row, const CatalogueRow &entry)>;

// Asks, then copies row `from` to row `to` (glFileNo becomes `to` once the question is answered with OK).
// True when copied; false when declined or the target folder could not be made anew.
bool Data_Copy_VOVOV(int from, int to, const ListRowWriter &writeListRow);

} // namespace doza
