#pragma once
// The record of the summary tab of the report print dialog: the summary list (vaSpread3), the print list
// (vaSpread4), the group choice and the three page inputs, and how they are filled. It takes the dialog's site
// list and rows option as values; `pages` is the dialog's copy of the page maximum, set with every new range.
#include <QString>
#include <QStringList>

#include "grid/GridModel.h"
#include "reports/appraisal/SummaryList.h"

namespace doza {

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

// Rebuilds the summary list from the site list (current form set) or the parent/child setting (2009 set), the
// page range, and then the group choice. False when a database was missing (told; the groups are then left as
// they are).
bool LoadSummaryTab(SummaryTabState &t, const GridModel &sites, bool tenRows, int &pages);
// The group items of "SokGroup.ini" with "全て" chosen, then ApplySummaryGroup.
void InitSummaryGroups(SummaryTabState &t, bool tenRows, int &pages);
// Marks the rows of the chosen group, rebuilds the print list and resets the page range.
void ApplySummaryGroup(SummaryTabState &t, const QString &choice, bool tenRows, int &pages);
// The rows option changed: the page range follows the marked rows of the summary list.
void SummaryMarksChanged(SummaryTabState &t, bool tenRows, int &pages);

} // namespace doza
