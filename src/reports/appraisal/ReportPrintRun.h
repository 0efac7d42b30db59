#pragma once
// The print run of the report print dialog and its output commands. The run itself is installed by the module
// that draws the report pages; until then the commands do nothing.
#include <functional>

namespace doza {

struct ReportPrintState;

// nPrintKbn: 0 printer, 1 preview, 2 PDF, 3 Excel workbook; bTestPrint: a check print.
using ReportPrintRunner = std::function<void(ReportPrintState &state, int nPrintKbn, bool bTestPrint)>;
ReportPrintRunner SetReportPrintRunner(ReportPrintRunner runner);

// The run in print mode 0 or 1.
void PRN_MAIN(ReportPrintState &state, int nPrintKbn, bool bTestPrint);
// The PDF and Excel commands (their output conditions first, then the run in mode 2 or 3).
void PRN_PDF(ReportPrintState &state, bool bTestPrint);
void PRN_EXCEL(ReportPrintState &state);

} // namespace doza
