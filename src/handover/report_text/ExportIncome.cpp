#include "handover/report_text/ExportColumns.h"

#include "exchange/report/ReportTextRecord.h"

namespace doza {

void FillIncomeColumns(ClsTVovovFmt2024 &, const LotKey &) {}

} // namespace doza
