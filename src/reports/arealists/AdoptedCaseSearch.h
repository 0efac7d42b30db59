#pragma once
// The adopted-case search without its window: transaction cases of the work folder found by conditions or
// listed in full, a lot's own adopted cases, and the lots whose sales comparison adopts the ticked cases, each
// written into the screen's two grids.
#include <QString>

#include "grid/GridPrint.h"
#include "lots/LotKey.h"

namespace doza {

class GridModel;

namespace adopted_case {

// The case grid (vaSpread1).
enum CaseCol : int {
    Tick = 1,
    Kanri1,
    Kanri2,
    CaseNo,
    CaseNoNumber,
    Location,
    Price,
    CorrectedPrice,
    Zoning,
    LandType,
    Appraiser,
};
inline constexpr int kCaseCols = 11;

// The adopted-lot grid (vaSpread2).
enum LotCol : int {
    CaseKanri1 = 1,
    CaseKanri2,
    ShikuNo,
    Shiku,
    ToCase,
    LotNo,
    LotNo1,
    LotNo2,
    SlotSymbol,
    AreaDifference,
    ToReport,
};
inline constexpr int kLotCols = 11;

// Grey line under the lots of one case.
inline constexpr long kGroupLineColor = 0x808080;

// The extraction conditions as the inputs hold them.
struct CaseConditions {
    double prefecture = 0, municipality = 0;
    QString kanri;                       // 管理１ Like the text
    QString location, station, busStop;  // contained
    QString zoning, appraiser, landType; // equal
    double priceFrom = 0, priceTo = 0;   // page 1 value 12; 0 = no bound

    // Both codes given.
    bool municipalityApplies() const { return prefecture != 0 && municipality != 0; }
    // A text or a price bound given.
    bool othersGiven() const;
};

// Case database, sales-comparison database and the register of the open work file.
QString CaseDbPath();
QString SalesComparisonDbPath();
QString RegisterPath();

// Columns, captions and widths of the two grids (no rows).
void SetUpCaseGrid(GridModel &cases);
void SetUpLotGrid(GridModel &lots);
// SPREAD_INIT: the cell texts cleared and the data rows given the cell types of their columns.
void SPREAD_INIT(GridModel &cases);

// DATA_KENSAKU: the cases that meet the conditions, in key order. -1 when the case database is missing or
// cannot be opened (the grid untouched); else the rows listed, after "対象データが存在しません！" when 0.
int DATA_KENSAKU(const CaseConditions &conditions, GridModel &cases);
// DATA_LOAD: every case. -1 as DATA_KENSAKU; 0 after the message (the grid keeps its rows and the current case
// key of the case card is cleared); else the rows, the active cell on column 1 of the row that was active
// (the last row when that lay beyond it).
int DATA_LOAD(GridModel &cases);
// LOAD_LOT_CASES: the cases in the five slots of the lot's sales-comparison record, ticked, filled from the
// case database where it holds them. The number of rows.
int LOAD_LOT_CASES(const QString &lotNo, double lotNo1, double lotNo2, GridModel &cases);

enum class AdoptingResult { Done, NoSalesComparison, NoRegister, Failed };
// Kensaku_SI_05 without its messages: for each ticked case, slot by slot, the lots that adopt it and stand in
// the register, a grey line under each case's group. `fourCases` names slot 4 "ｄ" (else "予備1").
AdoptingResult FindAdoptingLots(const GridModel &cases, GridModel &lots, bool fourCases);
// The symbol of a slot 1 to 5.
QString SlotSymbolText(int slot, bool fourCases);

// Display order: option 0 by 管理 then 番号, 1 by 事例 then its number.
void SortCases(GridModel &cases, int option);
// Ticks every row from `from` to `to` (nothing when `to` lies above `from`).
void TickRange(GridModel &cases, int from, int to);
void TickAll(GridModel &cases, bool on);

// The print of the adopted-lot list (job name, page header, margins, used area only).
GridPrintOptions AdoptedLotPrintOptions();

} // namespace adopted_case
} // namespace doza
