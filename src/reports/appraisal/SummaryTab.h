#pragma once
// The summary tab of the report print dialog without its window, on the dialog's ReportPrintState: its record
// (SummaryTabState.h) with the dialog's site grid and options, and the summary print of the tab's buttons.
#include <QString>

namespace doza {

struct ReportPrintState;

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
