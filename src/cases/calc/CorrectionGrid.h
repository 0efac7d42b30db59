#pragma once
// The correction grids of the case cards (columns 1 condition group, 2 factor code, 3 chosen item, 4 the text
// of an "その他" item, 5 the row's rate): the per-row rule of the other-content cell and the check of the
// rows, on the card's record.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// Column 4 of the row is editable and white when column 3 reads "その他", else locked, light grey and emptied.
void HoseiGrid_SonotaCell(CardBuffer &card, const QString &grid, int row);

// The first problem of rows 1..rows of the grid, or the empty text.
QString HoseiGrid_CheckText(const CardBuffer &card, const QString &grid, int rows);

// Shows the first problem as the caption of the panel (panel, panelIndex), or hides the panel.
void ShowHoseiCheckLabel(CardBuffer &card, const QString &grid, int rows, const QString &panel, int panelIndex);

} // namespace doza
