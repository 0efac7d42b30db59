#pragma once
// The grids of modes 2 to 4 of the prefectural import screen and the installation of their steps.

namespace doza {

class GridModel;

// The grid of each mode laid out empty in the screen's common style.
void InitAppraiserGrid(GridModel &grid);
void InitSentenceGrid(GridModel &grid);
void InitIncomeGrid(GridModel &grid);

// Installs modes 2 to 4 into the prefectural import screen.
void InstallPrefTextImports();

} // namespace doza
