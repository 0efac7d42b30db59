#include "handover/report_text/ImportStores.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void StoreCostRecord(ImportLot &) {}

void StorePointRecord(ImportLot &) {}

} // namespace doza
