#pragma once
// What the area-factor correction screen exchanges with others: the hand-back of the case results to the
// approach screen that opened it, the balance-review values of the option databases and the published-level
// price and rate of the sales list.
#include <QString>

namespace doza {

struct ApproachScreen;
struct CorrectionScreen;
struct LotKey;

// Data_OUT: the results go into the caller's record by its name, then the caller recomputes; other callers
// (the bulk display, none) get nothing.
void Data_OUT(CorrectionScreen &hosei, ApproachScreen *caller);
void DATA_OUT_T01(const CorrectionScreen &hosei, ApproachScreen &caller);
void DATA_OUT_S02(const CorrectionScreen &hosei, ApproachScreen &caller);
void DATA_OUT_Z01(const CorrectionScreen &hosei, ApproachScreen &caller);
void DATA_OUT_K01(const CorrectionScreen &hosei, ApproachScreen &caller);

// The balance-review values: "SI_OPT_10.MDB" into columns 16 and 25 of the sales list and the lot's
// appraised unit price per individuality rate into column 17; "SI_OPT_11.MDB" into column 14 of the income
// list. Missing files and rows leave the cells as they are.
void GET_MIKOMI10(CorrectionScreen &hosei, const LotKey &lot);
void GET_MIKOMI11(CorrectionScreen &hosei);
// Columns 16 and 25 of the sales list back into the rows of "SI_OPT_10.MDB" that exist.
void PutBalanceValues(const CorrectionScreen &hosei);

// A change of column 8, 16 or 25 of the sales list: the published-level rate or price follows from the other,
// then the row's comparison column is totalled again. Other lists and columns do nothing.
void Hosei_PublishedLevelChanged(CorrectionScreen &hosei, int col, int row);

} // namespace doza
