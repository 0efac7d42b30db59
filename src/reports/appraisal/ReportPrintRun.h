#pragma once
// The print run of the report print dialog: for every site with a ticked page the check chain runs (its messages
// fill the dialog's check list), then the ticked pages are drawn from left to right by the drawer that the page
// title names. Drawers are installed by name by the modules that draw the pages; each drawer of a title is called
// when it is installed, and a title none of whose drawers is installed is passed over like an unknown title (its
// tick stays).
#include <QString>
#include <functional>
#include <optional>

#include "lots/LotKey.h"

namespace doza {

struct ReportPrintState;
struct ReportPrintOptions;

// The key of the site being printed, read by the page drawers.
struct ReportKey {
    double gdRptKeyCityNo = 0;
    QString gszRptKeyCity;
    QString gszRptKeyLotNo;
    double gdRptKeyNo1 = 0;
    double gdRptKeyNo2 = 0;
    LotKey key() const { return {gdRptKeyCityNo, gszRptKeyCity, gszRptKeyLotNo, gdRptKeyNo1, gdRptKeyNo2}; }
};
ReportKey &reportKey();

// What a drawer receives.
struct PageDrawCall {
    ReportPrintState *state = nullptr; // the dialog's record: options, grids, check list
    const ReportPrintOptions *options = nullptr;
    QString title;                 // the page title of the column
    std::optional<QString> pageNo; // the page-number text, none when page numbers are off
    int mode = 0;                  // print mode 0 to 3
    int duplex = 0;                // 1 when Check12 was ticked at the start of the run
    bool testPrint = false;        // a check print
    LotKey key;
    int caseSlot = 0;     // 1 to 3 for 取引事例補足資料ａ to ｃ
    int locationFlag = 1; // the run's copy of Check1
    // The record page (PrintLotRecordPage) as the record print dialog calls it: page-number source 2 takes the
    // page-number text and the report dialog's Check3, source 0 the calling dialog's page-number option
    // (SSOption1: 0 nothing, 1 整理番号, 2 略称); roadContinuity false leaves out the traffic and access conditions
    // and the road continuity.
    int pageNoSource = 2;
    int pageNoOption = 1;
    int pageNumber = 0;
    bool roadContinuity = true;
};
using PageDrawer = std::function<void(const PageDrawCall &)>;

// Installs the drawer of that name ("H24_Form1", "H24_Form4", "H24_Form4_Nouchi", "PrintPicturePages",
// "PrintLotRecordPage", "H21_Form1", ...); an empty drawer removes it. Returns the previous one.
PageDrawer SetPageDrawer(const QString &drawerName, PageDrawer drawer);
void ResetPageDrawers();
// The installed drawer of that name, empty when none is installed.
PageDrawer PageDrawerOf(const QString &drawerName);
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

// Number of ticked page cells of all sites.
int CountTickedPages(const ReportPrintState &state);

} // namespace doza
