#include "handover/report_text/ImportStores.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void SI_01_put(ImportLot &) {}

void SI_10_put(ImportLot &) {}

void SI_04_put(ImportLot &) {}

void SI_02_put(ImportLot &) {}

LotKey ImportedLotKey(const ClsTVovovFmt2024 &) {
    return {};
}

} // namespace doza
