#pragma once
// The summary tab of the report print dialog without its window: the summary list (vaSpread3), the print list
// (vaSpread4), the group choice and the three page inputs, and the summary print of the tab's buttons. The
// dialog binds its controls to this record; the site grid, the options and the status line come from the
// dialog's ReportPrintState.
#include <QString>
#include <QStringList>

#include "grid/GridModel.h"
#include "reports/appraisal/SummaryList.h"

namespace doza {

struct ReportPrintState;

struct SummaryTabState {
    SummaryTabState();

    GridModel vaSpread3;          // summary list
    GridModel vaSpread4;          // print list: the marked rows of the summary list
    SummaryPageRange range;       // ImNumber1(0) from, ImNumber1(1) to, ImNumber1(2) max
    QStringList groupItems;       // ComboGroup: "全て" and the group names
    QString group;                // the chosen item
    bool rowsOptionShown = false; // OptH24_TATE: current form set only
    bool parentMarkShown = true;  // Check4 "親に主を印刷する": 2009 form set only
};

// Rebuilds the summary list from the dialog's site list (current form set) or the parent/child setting (2009
// set), the page range, and then the group choice. False when a database was missing (told; the groups are
// then left as they are).
bool LOAD_SOK(ReportPrintState &st);
// The group items of "SokGroup.ini" with "全て" chosen, then Apply_Group.
void Init_GroupCombo(ReportPrintState &st);
// Marks the rows of the chosen group, rebuilds the print list and resets the page range.
void Apply_Group(ReportPrintState &st, const QString &choice);
// The rows option changed: the page range follows the marked rows of the summary list.
void SummaryRowsChanged(ReportPrintState &st);

// Prints pages from..to of the print list in mode 0 printer, 1 preview or 2 PDF (printJob().gszPdfPath set);
// summary styles other than 1, 2, 3, 6 and 7 print nothing.
void PrintSummaryTab(ReportPrintState &st, int mode);

} // namespace doza
