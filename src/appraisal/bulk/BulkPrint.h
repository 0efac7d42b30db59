#pragma once
// Printing of the bulk display: one page per lot, filled from what the screen shows ("SI_ALL_1.crf", or
// "SI_ALL_1_Nouchi.crf" for the farmland style), for the lot on the screen or for every ticked lot.
#include <QString>

#include <functional>
#include <vector>

#include "appraisal/bulk/BulkDisplayView.h"

namespace doza {

// The "QvPrinter.ini" key of the bulk display's print settings.
inline const QString kBulkPrintFormName = QStringLiteral("SI_ALL");

// Key parts 3 to 5 of a lot-list row (columns 2 to 4).
struct BulkLotKey {
    QString lotNo;
    double lotNo1 = 0;
    double lotNo2 = 0;
};

// The form file of the current report style.
QString BulkPrintFormFile();

// An option button of the panel ("SSOpt1_06(0)") reads as selected when its field text is "1", "-1" or
// "True" (any case).
bool BulkOptionSelected(const BulkDisplayView &view, const QString &control);

// Draws the page of the lot the view shows into the open job. Sets *printMode to 1 (preview) and opens the
// page in that mode. A missing form file draws nothing (false).
bool PRN_SI_ALL(const BulkDisplayView &view, const BulkLotKey &key, int *printMode = nullptr);

// What the print run needs of the screen.
struct BulkPrintRun {
    int rowCount = 0;                          // rows of the lot list
    int activeRow = 0;                         // the row whose lot the screen shows (1-based; 0 none)
    std::function<bool(int row)> ticked;       // column 1 of the row is ticked
    std::function<BulkLotKey(int row)> rowKey; // columns 2 to 4 of the row
    std::function<void(int row)> loadRow;      // shows the row's lot on the screen (zpfData_Load)
    const BulkDisplayView *view = nullptr;
    std::function<void(int value, int maximum)> meter; // progress meter (shown from the first call)
    std::function<void()> repaint;                     // repaints the screen between lots
    int *printMode = nullptr;                          // the screen's BulkPrintMode
};

// The print run: every ticked lot, each loaded on the screen first and the lot shown before the run loaded
// again afterwards; without ticks the lot on the screen. Ends with the preview shown. Returns the number of
// pages drawn.
int PRN_MAIN(const BulkPrintRun &run);

} // namespace doza
