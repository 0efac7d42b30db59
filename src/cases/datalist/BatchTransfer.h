#pragma once
// The transfers of the case data list between indirect-method and rental cases: each ticked case is loaded on its
// card and written into the other kind's case file under the same key, the mapped items overwritten and every
// other stored item kept.
#include <QString>
#include <span>

#include "cases/datalist/DataListState.h"

namespace doza {

class CardBuffer;
class Database;
struct CaseKey;

namespace batch {

// Which way a transfer goes: 賃貸へ転送 (indirect-method cases into SI_S05.MDB) or 間接へ転送 (rental cases
// into SI_S02.MDB).
enum class TransferTo { Rental, Indirect };

// One loaded source card written into the open target file: header, value rows and code rows (no transaction).
void TransferCase(Database &target, TransferTo to, const CaseKey &key, const CardBuffer &source);

// DATA_CNV_S05 / DATA_CNV_S02: the ticked cases of the list into the target file (created when missing), each case
// its own unit; only when the list was opened from the source kind's card.
void DATA_CNV_S05(DataListState &state);
void DATA_CNV_S02(DataListState &state);

// The header fields and the value and code rows a transfer maps, for checks of the tables.
struct TransferField {
    const char *rental;
    const char *indirect;
};
struct TransferRows {
    int rentalPage, rentalIndex;
    int indirectPage, indirectIndex;
    int count = 1;
    bool toRentalOnly = false; // the rent-table totals: 賃貸へ転送 only
};
std::span<const TransferField> TransferFields();
std::span<const TransferRows> TransferValueRows();
std::span<const TransferRows> TransferCodeRows();

void RegisterTransferCommands();

} // namespace batch
} // namespace doza
