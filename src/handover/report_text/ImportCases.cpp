#include "handover/report_text/ImportStores.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void StoreTransactionCase(ImportLot &, const QString &) {}

void CODE_YOUIN(ImportLot &, double) {}

} // namespace doza
