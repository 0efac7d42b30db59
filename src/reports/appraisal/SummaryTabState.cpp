/*
 * Fills the summary tab's record in a chain: the site rows give the keys for the summary list, the
 * chosen group marks its rows, and the marked rows make the print list. Each step that changes the
 * number of rows ends in setRange, which keeps the range and the dialog's page maximum equal.
 */
#include "reports/appraisal/SummaryTabState.h"

#include <vector>

#include "common/ErrorBox.h"
#include "platform/db/DbError.h"
#include "reports/appraisal/PrintGroup.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

int style() {
    return gtSettings().SummaryStyleNo;
}

void setRange(SummaryTabState &t, int pageCount, int &pages) {
    t.range = FullPageRange(pageCount);
    pages = t.range.max;
}

} // namespace

SummaryTabState::SummaryTabState() : group(QString::fromUtf8(kAllGroups)) {
    SetupSummaryListGrid(vaSpread3);
    SetupPrintListGrid(vaSpread4);
}

bool LoadSummaryTab(SummaryTabState &t, const GridModel &sites, bool tenRows, int &pages) {
    const int s = style();
    t.rowsOptionShown = IsCurrentSummaryStyle(s);
    t.parentMarkShown = !t.rowsOptionShown;
    std::vector<LotKey> keys;
    for (int row = 1; row <= sites.MaxRows(); ++row)
        keys.push_back(SiteRowKey(sites, row));
    bool ok = false;
    // On a database error the list is emptied, so the page count below is taken for 0 rows, and ok
    // stays false, which skips the group step.
    try {
        ok = LoadSummaryList(t.vaSpread3, s, gtSettings().SummaryOrder, keys);
    } catch (const DbError &e) {
        ShowErrorBox(e);
        t.vaSpread3.SetMaxRows(0);
    }
    setRange(t, SummaryPageCount(s, tenRows, t.vaSpread3.MaxRows()), pages);
    if (ok)
        InitSummaryGroups(t, tenRows, pages);
    return ok;
}

void InitSummaryGroups(SummaryTabState &t, bool tenRows, int &pages) {
    t.groupItems = GroupChoiceItems(SokGroupIniPath());
    ApplySummaryGroup(t, QString::fromUtf8(kAllGroups), tenRows, pages);
}

void ApplySummaryGroup(SummaryTabState &t, const QString &choice, bool tenRows, int &pages) {
    t.group = choice;
    setRange(t, ApplyGroup(t.vaSpread3, t.vaSpread4, choice, SokGroupIniPath(), style(), tenRows), pages);
}

// Counts the marks only; the print list is not rebuilt here.
void SummaryMarksChanged(SummaryTabState &t, bool tenRows, int &pages) {
    setRange(t, SummaryPageCount(style(), tenRows, CountMarked(t.vaSpread3, kSokMark)), pages);
}

} // namespace doza
