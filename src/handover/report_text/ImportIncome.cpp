#include "handover/report_text/ImportStores.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void SI_06_put(ImportLot &) {}

void StoreDirectIncomeCase(ImportLot &) {}

} // namespace doza
