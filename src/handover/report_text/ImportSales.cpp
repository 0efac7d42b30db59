#include "handover/report_text/ImportStores.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void SI_05_put(ImportLot &) {}

void StoreAreaFactorRows(ImportLot &, Database &, int) {}

QString CaseDateKind(const ImportLot &) {
    return {};
}

} // namespace doza
