#pragma once
// The factor-item rows of the correction grids and the heading lists of their condition cells.
#include <QString>

namespace doza {

class GridModel;
struct ApproachScreen;
struct CorrectionScreen;

// Fills the factor-item arrays from the set (用途区域, 書式名) of the open work folder, writes the item names
// of the spare rows into column 1 of the grid and formats its value cells; the set's row count, 0 without a
// set.
int Set_Hosei_Komoku(const QString &youtoKuiki, const QString &shoshikiName, GridModel &grid);

// The condition cells of the correction grid offer the comparison-table headings of their factor as a list.
void Set_Hosei_KakutiComboList(ApproachScreen &screen, CorrectionScreen &hosei);

} // namespace doza
