#include "handover/report_text/ExportColumns.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void FillCostColumns(ClsTVovovFmt2024 &, const LotKey &) {}

void FillPublishedPointColumns(ClsTVovovFmt2024 &, const LotKey &) {}

void FillDecisionColumns(ClsTVovovFmt2024 &, const LotKey &) {}

} // namespace doza
