#pragma once
// The print run of the report print dialog: for every site with a ticked page the check chain runs (its messages
// fill the dialog's check list), then the ticked pages are drawn from left to right by the drawer that the page
// title names. Drawers are installed by name by the modules that draw the pages; each drawer of a title is called
// when it is installed, and a title none of whose drawers is installed is passed over like an unknown title (its
// tick stays).
#include <QString>
#include <functional>

namespace doza {

struct ReportPrintState;

// Installs the picture pages of a site (photos, location map, drawings) as the drawer "PrintPicturePages".
void InstallPicturePageDrawer();

// The status mark of a page title ("【様式１】"), empty for a title the run does not know.
QString PageStatusMark(const QString &title);

// nPrintKbn: 0 printer, 1 preview, 2 PDF, 3 Excel workbook; bTestPrint: a check print.
void PRN_MAIN(ReportPrintState &state, int nPrintKbn, bool bTestPrint);

// The output conditions asked before a PDF or Excel run. The PDF asker fills pu_iPdfKbn, pu_sHyokainNo and
// pu_sPdfFolderPath and answers whether the user started; the Excel asker fills the Excel folder and password and
// answers false when cancelled. Without an asker the commands start nothing.
using OutputConditionsAsker = std::function<bool(ReportPrintState &state)>;
OutputConditionsAsker SetPdfConditionsAsker(OutputConditionsAsker asker);
OutputConditionsAsker SetExcelConditionsAsker(OutputConditionsAsker asker);

// The PDF and Excel commands: their output conditions first, then the run in mode 2 or 3.
void PRN_PDF(ReportPrintState &state, bool bTestPrint);
void PRN_EXCEL(ReportPrintState &state, bool bTestPrint = false);

// Number of ticked page cells of all sites (the meter's maximum).
int CountTickedPages(const ReportPrintState &state);
// Number of ticked page cells that a run in this mode draws: a known title with a drawer that takes part. A run
// with none says that nothing is ticked.
int CountPagesToDraw(const ReportPrintState &state, int nPrintKbn);

} // namespace doza
