#pragma once
// Record class of one row of 標準宅地, the standard-lot table of another evaluation system's database
// ("Kohyo2012D.mdb"), keyed by 価格時点 and 標準宅地番号. That file is only read: OpsStaging.h copies its table
// into a database of this system's engine, on which the class reads as on any other table.
#include <span>

#include "exchange/TableRecord.h"

namespace doza {

// The 255 columns in table order.
std::span<const TableColumnDef> OpsLotColumns();

class ClsTHyojunTakuchiOPS : public TableRecord {
public:
    ClsTHyojunTakuchiOPS();

    // The row of the record's 価格時点 and 標準宅地番号; false (values unchanged) when there is none or on any
    // failure.
    bool ReadPrimary(Database &obDB);
    // As the framework's, except that a Boolean column takes its field's value unchanged (a tick stays True).
    bool RsToObj(Recordset &obRs);
};

} // namespace doza
