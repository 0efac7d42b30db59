#pragma once
// The individuality block of the determination screen (個性率の内訳) and its record "SI_12.MDB": the
// breakdown rows with their factor items and conditions, the two rate totals, the prices derived from them
// and the Tokyo Bureau group factors and breakdown. The decision record holds the block and loads and saves
// it with the lot; the screen binds its grids to the block's grid models.
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "grid/GridModel.h"
#include "lots/LotKey.h"

namespace doza {

struct IndividualityBlock {
    // vaSpread2: rows 2 and 3 the prices, 5 to 14 the factor rows, 15 the combination word and the totals.
    static constexpr int kBreakdownCols = 10;
    static constexpr int kBreakdownRows = 15;
    static constexpr int kFirstFactorRow = 5;
    static constexpr int kFactorItems = 10;
    static constexpr int kTotalRow = 15;
    // vaSpread3: one row of 街路, 交通, 環境, 行政, その他, 個性率, 比準個性率.
    static constexpr int kTokyoFactorCols = 7;
    // vaSpread4: 条件, 和積, 内容, 格差; stored as 行番号 101 onward.
    static constexpr int kTokyoRowCols = 4;
    static constexpr int kTokyoRows = 10;
    static constexpr int kTokyoRowBase = 100;

    IndividualityBlock();

    LotKey key;                 // the individuality key (shared with the individuality-rate screen)
    GridModel breakdown;        // vaSpread2
    GridModel tokyoFactors;     // vaSpread3
    GridModel tokyoRows;        // vaSpread4
    QString tokyoBreakdownText; // ImText1(4), 主税局内訳
    QString useDistrict;        // Label5(0)
    QString useDistrictNo;      // Label5(1)
    QString youinWarning;       // LabelYouin
    bool youinWarningShown = true;
    bool loading = false; // gbGridLoading: the screen's grid events do nothing meanwhile
    // The figures read into the breakdown's number cells, which show them rounded ("0.00", "0.0"), each
    // with the text it shows as: while a cell still shows that text, its figure is the one read.
    std::map<std::pair<int, int>, std::pair<double, QString>> readFigures;
    // Set by the decision record: resets the grids keeping the key (its grid set-up with mode 1).
    std::function<void()> resetGrids;
};

// Fills the block for the lot of the decision screen's title (ImText1(0), ImNumber1(0), ImNumber1(1)): prices
// from the price summary, the stored breakdown and Tokyo rows, the factor items of the lot's use district and
// comparison table from "SI_YOU_2.MDB", and the conditions of the register items from the register.
// Creates "SI_12.MDB" when missing. A lot whose number is empty does nothing. The rows the block showed before
// are emptied first, so nothing of another lot stays where this lot has no row.
void LoadIndividualityRecord(IndividualityBlock &block, const QString &lotNo, double lotNo1, double lotNo2);

// Writes the block under its key into "SI_12.MDB", the conditions of every row naming a register item into
// the register, and the individuality rate and appraised value into the price summary, in one transaction.
// A block without a lot does nothing. Failures are thrown, leaving every file as it was. False when nothing
// was saved (no lot, or a file the opener refused).
bool SaveIndividualityRecord(IndividualityBlock &block);

// The figure read into a breakdown cell while the cell still shows it; none once it shows anything else.
std::optional<double> ReadFigure(const IndividualityBlock &block, int col, int row);
// The number of a breakdown cell: its figure read, else the number of its text.
double BreakdownNumber(const IndividualityBlock &block, int col, int row);

// Empties what the block holds of a lot (prices, item rows with their conditions and rates, totals, the Tokyo
// Bureau grids and text); the headings stay.
void ClearIndividualityRows(IndividualityBlock &block);

} // namespace doza
