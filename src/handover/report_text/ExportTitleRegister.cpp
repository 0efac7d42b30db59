#include "handover/report_text/ExportColumns.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void FillTitleCoverColumns(ClsTVovovFmt2024 &, const LotKey &) {}

void FillRegisterColumns(ClsTVovovFmt2024 &, const LotKey &) {}

} // namespace doza
