#include "handover/report_text/ImportStores.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void StoreDecisionRecord(ImportLot &) {}

void StoreIndividualityRows(ImportLot &) {}

} // namespace doza
