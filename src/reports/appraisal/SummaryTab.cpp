#include "reports/appraisal/SummaryTab.h"

#include <vector>

#include "common/ErrorBox.h"
#include "platform/db/DbError.h"
#include "reports/appraisal/PrintGroup.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintRun.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/appraisal/SummaryPrint.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/IssuerBlocks.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

bool tenRows(const ReportPrintState &st) {
    return st.options.OptH24_TATE == 1;
}

int style() {
    return gtSettings().SummaryStyleNo;
}

void setRange(ReportPrintState &st, int pageCount) {
    st.summary.range = FullPageRange(pageCount);
    st.summaryPages = st.summary.range.max;
}

} // namespace

SummaryTabState::SummaryTabState() : group(QString::fromUtf8(kAllGroups)) {
    SetupSummaryListGrid(vaSpread3);
    SetupPrintListGrid(vaSpread4);
}

bool LOAD_SOK(ReportPrintState &st) {
    SummaryTabState &t = st.summary;
    const int s = style();
    t.rowsOptionShown = IsCurrentSummaryStyle(s);
    t.parentMarkShown = !t.rowsOptionShown;
    std::vector<LotKey> sites;
    for (int row = 1; row <= st.vaSpread1.MaxRows(); ++row)
        sites.push_back(SiteRowKey(st.vaSpread1, row));
    bool ok = false;
    try {
        ok = LoadSummaryList(t.vaSpread3, s, gtSettings().SummaryOrder, sites);
    } catch (const DbError &e) {
        ShowErrorBox(e);
        t.vaSpread3.SetMaxRows(0);
    }
    setRange(st, SummaryPageCount(s, tenRows(st), t.vaSpread3.MaxRows()));
    if (ok)
        Init_GroupCombo(st);
    return ok;
}

void Init_GroupCombo(ReportPrintState &st) {
    st.summary.groupItems = GroupChoiceItems(SokGroupIniPath());
    Apply_Group(st, QString::fromUtf8(kAllGroups));
}

void Apply_Group(ReportPrintState &st, const QString &choice) {
    SummaryTabState &t = st.summary;
    t.group = choice;
    setRange(st, ApplyGroup(t.vaSpread3, t.vaSpread4, choice, SokGroupIniPath(), style(), tenRows(st)));
}

void SummaryRowsChanged(ReportPrintState &st) {
    setRange(st, SummaryPageCount(style(), tenRows(st), CountMarked(st.summary.vaSpread3, kSokMark)));
}

void PrintSummaryTab(ReportPrintState &st, int mode) {
    if (st.running)
        return;
    const ReportPrintOptions &o = st.options;
    SummaryPrintOptions p;
    p.style = style();
    p.mode = mode;
    p.from = st.summary.range.from;
    p.to = st.summary.range.to;
    p.tenRows = tenRows(st);
    p.duplex = o.Check(12) != 0;
    p.cityInLocation = o.Check(1) != 0;
    p.pageNumbers = o.Check(3) != 0;
    p.hidePageNumber = o.Check(11) != 0;
    p.summaryTitle = o.Check(8) != 0;
    p.parentMark = o.Check(4) != 0;
    st.options.locationWithCity = o.Check(1);

    SummaryPrintHooks hooks;
    hooks.status = [&st](const QString &text) {
        st.status = text;
        if (st.repaint)
            st.repaint();
    };
    hooks.progress = [&st](int value) {
        st.meterMax = 1;
        st.meterValue = value;
        if (st.repaint)
            st.repaint();
    };
    hooks.setReportKey = [](const LotKey &k) { reportKey() = {k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2}; };
    // The header page's blocks read the work folder's databases through the pages' cache: closed again at once.
    hooks.issuerBlock = [&o](ReportPage &page, int mode) {
        H24_IssuerBlock(&o, &page, SheetRef{}, mode);
        H24_CloseCache();
    };
    hooks.conditionsBlock = [&o](ReportPage &page, int mode) {
        H24_ConditionsBlock(&o, &page, SheetRef{}, mode, reportKey().key());
        H24_CloseCache();
    };

    bool &running = st.running;
    running = true;
    try {
        PrintSummarySheet(st.summary.vaSpread4, p, hooks);
    } catch (const DbError &e) {
        ShowErrorBox(e);
        ResetPrintJob();
    }
    running = false;
    // A 0 in from or to has been read as 1.
    st.summary.range.from = std::max(1, st.summary.range.from);
    st.summary.range.to = std::max(1, st.summary.range.to);
    st.meterValue = 0;
}

} // namespace doza
