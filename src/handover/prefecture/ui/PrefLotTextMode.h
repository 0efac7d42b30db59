#pragma once
// Mode 5 of the prefectural import screen: the prefecture's 標準宅地.txt listed and its ticked lots stored.

namespace doza {

class GridModel;

// 208 columns titled with the file's headings (grid column c holds file column c - 1), columns 12 on hidden,
// no rows.
void InitTakuchiGrid(GridModel &grid);

// Puts the grid, the reader and the store into mode 5 of the prefectural import screen.
void InstallPrefLotTextImport();

} // namespace doza
