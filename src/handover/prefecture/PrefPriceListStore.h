#pragma once
// The store of the price-list workbook's import grid into the register and price-comparison records,
// plus what the two workbook stores share: the checks before anything is written and the lot key of a row.
#include <QString>
#include <functional>
#include <optional>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// Stores the ticked rows, each lot's register, remark and price-comparison rows as one unit, and tells the
// outcome. A failure ends the run with its description: the lots stored before it stay stored, the lot being
// written stays as it was.
void ImportPriceList(GridModel &grid);

// The checks both workbook stores make before they write: a ticked row, the title page and its municipality,
// a lot number on every ticked row. The key of the title's municipality with an empty lot number, or none after
// the message. Database failures go to the caller.
std::optional<LotKey> PrefStoreMunicipality(const GridModel &grid, int lotNoColumn);

// Runs a workbook store under the wait pointer: the checks first (PrefStoreMunicipality), then `write` with the
// municipality's key; `write` stores each row as its own unit and keeps in `row` the grid row it is storing. A false
// from `write` ends quietly (the opener has told the user); a failure thrown ends with its description and the row
// it stopped at (the rows before it stay stored); otherwise the completion message.
void RunPrefWorkbookStore(const GridModel &grid, int lotNoColumn,
                          const std::function<bool(const LotKey &, int &row)> &write);

// The key of a grid row: the municipality's, 標準宅地番号 the text of the column as it is, both number parts 0.
LotKey PrefRowLotKey(const LotKey &municipality, const GridModel &grid, int row, int lotNoColumn);

} // namespace doza
