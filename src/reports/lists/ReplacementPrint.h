#pragma once
// The print run of the replacement forms: the ticked lots of the replacement list in the chosen form kind,
// as one print job; kinds 1 to 3 draw a page per lot, the others one list over the ticked lots.
#include <QString>
#include <functional>

#include "reports/lists/ReplacementForms.h"

namespace doza {

class GridModel;
struct SitePrintProgress;

inline const QString kMsgTickAForm = QStringLiteral("印刷したい様式に印をつけて下さい。");

// The drawers the run calls; the defaults are the real ones. Tests put their own in.
struct ReplacementDrawers {
    std::function<void(const ReplacementOptions &, const ReplacementLot &, int)> pointCorrection, pointReport;
    std::function<void(const ReplacementOptions &, const QString &, int)> ministry;
    std::function<void(const ReplacementOptions &, int, int)> correctionRate;
};
// Installs the table (an empty member falls back to the real drawer); returns the previous one.
ReplacementDrawers SetReplacementDrawers(ReplacementDrawers drawers);

// "宅地12－3": the lot as the status line names it.
QString ReplacementLotLabel(const QString &lotNumber, double number1, double number2);

// PRN_MAIN: prints the ticked rows of the list; the list kinds see them copied into the work list, which
// options.workList then points at. Mode 0 printer, 1 preview, 2 PDF (gszPdfPath already set).
void PrintReplacementForms(const GridModel &list, GridModel &workList, ReplacementOptions options, int mode,
                           SitePrintProgress &progress);

} // namespace doza
