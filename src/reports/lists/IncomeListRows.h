#pragma once
// The rows of the income-price breakdown list: one per direct-method case of the work folder's "SI_S01.MDB",
// the price point of the title page, the expected prices from the price summary, and the ticks by use class
// or by adoption. Everything works on the list grid (columns of IncomeListFigures.h).
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

namespace incomelist {

// The use class of the list: 0 none chosen, 1 住宅地, 2 商業地.
enum UseClass : int { kUseNone = 0, kUseResidential = 1, kUseCommercial = 2 };

// The era text and era year of the price point on the title page ("SI_01.MDB", 頁番号 1); empty and 0
// without the file or the row.
struct PricePoint {
    QString era;
    double year = 0;
};
PricePoint LoadPricePoint();

// Fills the grid from the case database, synchronising every listed lot's adopted case from the register
// in between (one transaction), then reads the synchronised cases again. False, with the message and a
// beep, when the database is missing or holds no case; the grid then keeps its rows.
bool LoadCases(GridModel &grid);

// Column 29 of every row whose lot the price summary holds := its 標準価格, and the row's figures again.
// A missing file or a failing read changes nothing.
void LoadStandardPrices(GridModel &grid);

// The lot key of a row: the work file's municipality with columns 3, 4 and 5.
LotKey RowLotKey(const GridModel &grid, int row);

// The ticks by use class: 住宅地 ticks the rows of "住宅", 商業地 those of "商業"; none leaves them.
void TickByUse(GridModel &grid, int useClass);
// Ticks (or unticks) rows first to last, clipped to the grid.
void SetTicks(GridModel &grid, int first, int last, bool on);
void InvertTicks(GridModel &grid);

// Unticks every row, then ticks the rows of the cases the lots of "SI_06.MDB" adopt whose lot is in its
// register; the number of rows ticked.
int TickAdoptedCases(GridModel &grid, double prefCode);
// Whether the row's lot is in the register of the row's municipality (column 33, named by the prefecture's
// municipality master).
bool LotInRegister(const GridModel &grid, int row, double prefCode);

} // namespace incomelist
} // namespace doza
