#pragma once
// The decision of a standard lot ("SI_09.MDB"): what the appraiser settles on the decision screen (market
// text, standard price, individuality rate, appraised value, total, road price) with the screen's working
// record, its load, the recomputation of its derived values, and its save together with the individuality
// block, the price summary and the child lots' prices in one transaction.
#include <QString>
#include <array>
#include <functional>

#include "grid/GridModel.h"
#include "lots/IndividualityRecord.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "lots/PriceSummary.h"

namespace doza {

// The decision screen's inputs, labels and grids as the services address them. The screen binds its controls
// to it; the individuality block (vaSpread2 to vaSpread4, ImText1(4), LabelYouin) is loaded and saved with it.
struct DecisionEntry {
    DecisionEntry();
    DecisionEntry(const DecisionEntry &) = delete;
    DecisionEntry &operator=(const DecisionEntry &) = delete;

    // The screen's lot key: parts 1 and 2 from the work file's municipality, 3 to 5 from the title inputs.
    LotKey key;
    // ImNumber1(0) to ImNumber1(8): 0 and 1 the title's 標準宅地番号１ and ２, 2 標準価格, 3 個性率, 4 総額,
    // 5 鑑定価格, 6 路線価, 7 路線時価, 8 路線価比.
    std::array<double, 9> number{};
    // ImText1(0) to ImText1(5): 0 the title's 標準宅地番号, 1 標準価格文章, 2 鑑定価格文章, 3 個性率文章,
    // 5 市場の特性; ImText1(4) is the block's Tokyo Bureau breakdown text and text[4] stays unused.
    std::array<QString, 6> text;
    bool entered = false; // Check2 ("●入力済印")
    QString tableCaption; // Label2(26): the comparison-table name in force for the lot
    QString useCaption;   // Label2(25): the lot's use district
    GridModel priceLine;  // vaSpread5: the lot's price line
    // The summary panel over priceLine: Label5(0) use district, Label5(1) its number, ImText1(100) location.
    LotSummaryPanel panel;
    // The individuality breakdown (vaSpread2), the Tokyo Bureau grids (vaSpread3, vaSpread4), ImText1(4) and
    // the warning line LabelYouin, with the individuality record's own key.
    IndividualityBlock block;
    ParentChildTab parentChildTab; // MenuTab(5)

    // The comparison-table lookup of the breakdown's differences (column 10), which the screen brings.
    std::function<void(DecisionEntry &)> lookupDifferences;
};

// The decision screen's record (one decision screen at a time; the services of the screen reach it here).
DecisionEntry &decisionEntry();
void ResetDecisionEntry();

// Loads the lot the title inputs show: its summary panel (after recomputing the lot), its decision record, the
// summary's four prices over the record's, the individuality block, the rate totals and the derived values.
void LoadDecision(DecisionEntry &entry);
// Saves the record, the lot's summary row, the child lots' copied texts and derived prices, and the
// individuality block in one transaction; a failure is shown and leaves every file as it was. False when
// nothing was saved.
bool SaveDecision(DecisionEntry &entry);
// Totals the breakdown's column 10 (which 1) or column 9 (which 2) into row 15 (and the Tokyo Bureau rate),
// then derives the prices from them.
void TotalDecisionRates(DecisionEntry &entry, int which);
// 路線時価, 路線価比, the individuality rate (100 when the grid gives 0), the appraised unit price, the
// second-rate price and the total, and the four prices copied into the price line.
void CalcRoutePriceRatio(DecisionEntry &entry);
// Clears the inputs (keepKey 0 also the lot number and parts 3 to 5 of the key) and sets up the grids.
void ClearDecisionScreen(DecisionEntry &entry, qint16 keepKey);
// After a load that failed: everything of the lot shown before goes (inputs, price line, panel, breakdown),
// the key stays.
void ClearUnreadDecision(DecisionEntry &entry);
// Clears the rate columns of the breakdown and makes its price cells edit cells; mode 2 stops there; modes
// 0 and 1 also clear the Tokyo grids and the breakdown text and show the warning line, mode 0 also parts 3
// to 5 of the individuality key.
void SetupDecisionGrid(DecisionEntry &entry, int mode);

} // namespace doza
