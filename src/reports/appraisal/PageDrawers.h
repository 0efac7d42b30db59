#pragma once
// The page drawers of the print runs by name, what a drawer receives and the key of the site being printed.
// The modules that draw the pages install their drawers here; the runs look them up.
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

} // namespace doza
