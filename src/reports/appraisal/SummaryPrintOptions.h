#pragma once
// What the summary run hands its pages: the dialog's controls they read and the hooks for the blocks, status and
// report key that live with other pages.
#include <QString>
#include <functional>

#include "lots/LotKey.h"

namespace doza {

class ReportPage;

// The dialog's controls that the run and the page drawers read.
struct SummaryPrintOptions {
    int style = 6;               // StyleVariant
    int mode = 0;                // 0 printer, 1 preview, 2 PDF (printJob().gszPdfPath set)
    int from = 1, to = 1;        // page inputs; 0 is read as 1
    bool tenRows = false;        // OptH24_TATE(1) "10行"
    bool duplex = false;         // Check12
    bool cityInLocation = false; // Check1: location = municipality name + 所在地番
    bool pageNumbers = false;    // Check3 "ページ番号をつける"
    bool hidePageNumber = false; // Check11 "ページ番号を印刷しない"
    bool summaryTitle = false;   // Check8 "タイトルは総括表にする"
    bool parentMark = false;     // Check4 "親に主を印刷する"
};

struct SummaryPrintHooks {
    std::function<void(const QString &)> status; // the dialog's status line
    std::function<void(int)> progress;           // the progress meter, range 0 to 1
    std::function<void(const LotKey &)> setReportKey;
    // The issuer and the appraisal-conditions blocks of the header page (and of page 1 of style 1).
    std::function<void(ReportPage &, int mode)> issuerBlock;
    std::function<void(ReportPage &, int mode)> conditionsBlock;
};

} // namespace doza
