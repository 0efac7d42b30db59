#pragma once
// The individuality-rate screen SI_12 without its window: the lot's 画地条件 rows compared with the standard
// plot of its use district, the decided and comparison-table rates, their totals and the appraised values,
// and under the Tokyo Bureau style the group breakdown. The batch of the factor-difference list runs on
// this record alone; the Qt screen binds its widgets to it.
#include <QString>
#include <optional>

#include "lots/IndividualityRecord.h"

namespace doza {

class IndividualityOpener;

struct IndividualityScreen {
    // vaSpread2, vaSpread3, vaSpread4; ImText1(1) use district, ImNumber1(2) its number (as text),
    // ImText1(2) the breakdown text (主税局内訳); block.key is the key the lot was loaded with.
    IndividualityBlock block;
    // The header ImText1(0), ImNumber1(0), ImNumber1(1).
    QString lotNo;
    double lotNo1 = 0;
    double lotNo2 = 0;
    bool loaded = false;                   // the first activation loaded the lot
    bool closeRequested = false;           // the activation refused the lot: close without saving
    IndividualityOpener *opener = nullptr; // goDialogCaller as the opener interface

    double useDistrictNo() const;
};

// Opening: the settings, "SI_12.MDB" when missing, and the header from the lot the opener set
// (approachContext().si12LotNo...).
void OpenIndividualityScreen(IndividualityScreen &screen, IndividualityOpener *opener);

// Activation. The first time: without "SI_04.MDB" the lot is refused (message, closeRequested, false);
// otherwise Load_SI_12. Every time: the comparison-table lookup of every row and the comparison total.
bool ActivateIndividualityScreen(IndividualityScreen &screen);

// Fills the record for the lot of its header from the price summary, "SI_12.MDB", the register and the
// factor-item set "SI_YOU_2.MDB". Messages for a missing municipality number, register or register row.
void Load_SI_12(IndividualityScreen &screen);

// Saves the record under the key it was loaded with (SI_12.MDB, the register items, the price summary) in one
// transaction. Nothing is saved before the lot was loaded; a failure is shown and leaves the files as they were.
// False when nothing was saved.
bool SI_12_SAVE(IndividualityScreen &screen);

// The total of column 9 (which 2) or 10 (any other) into row 15, the Tokyo rates under style 3, and the
// appraised value from the standard price (5, 2) into (7, 2) or (7, 3).
void KoseiRitu_Total(int which, IndividualityScreen &screen);

// The comparison-table rates of column 10: every row, or the one given.
void Get_Kakusa(IndividualityScreen &screen, std::optional<int> row = std::nullopt);
// A lookup followed by the comparison total, as the screen's recompute commands do.
void RecalcComparison(IndividualityScreen &screen, std::optional<int> row = std::nullopt);

// The comparison rates copied to the decided column, then the decided total.
void Copy_Vovov(IndividualityScreen &screen);
// Columns 9 and 10 from row 5 down (the totals included), the Tokyo group row and the breakdown text emptied.
void Clear_Kakusa(IndividualityScreen &screen);

// The breakdown text of the rows with a decided rate (and the Tokyo rows under style 3), joined by " ，".
// Empty when there is none.
QString UchiwakeText(const IndividualityScreen &screen);
// The text into the breakdown; none: the message, the text kept. False then.
bool Uchiwake_Fill(IndividualityScreen &screen);

// The decided individuality rate: vaSpread3 (6, 1) under style 3, else vaSpread2 (9, 15).
double DecidedIndividualityRate(const IndividualityScreen &screen);

// Closing: under the Tokyo Bureau style the decided total and its Tokyo rate are computed again first; then
// saves a loaded lot and hands the decided rate to the opener. Nothing goes back for a lot that was
// never loaded or not saved.
void CloseIndividualityScreen(IndividualityScreen &screen);

} // namespace doza
