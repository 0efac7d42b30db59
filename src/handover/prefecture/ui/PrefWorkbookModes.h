#pragma once
// The import screen's two workbook modes: 0 the price list, 1 the time-correction rates.

namespace doza {

class GridModel;

// The grid of mode 0: 49 columns, the tick first, the four prices as number cells.
void InitPriceListGrid(GridModel &grid);
// The grid of mode 1: 13 columns, the tick first, the two prices as number cells.
void InitRateImportGrid(GridModel &grid);

// Installs modes 0 and 1 on the import screen.
void InstallPrefWorkbookModes();

} // namespace doza
