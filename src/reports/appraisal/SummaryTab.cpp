/*
 * Connects the dialog's ReportPrintState to the summary list functions and to the summary print.
 * The list functions hand on st.summary, the rows option and st.summaryPages, so a new page range
 * also reaches the dialog's copy of the maximum. The print copies the control states into a
 * SummaryPrintOptions, wraps status line, meter and header blocks as hooks, and runs
 * PrintSummarySheet on the print list vaSpread4.
 */
#include "reports/appraisal/SummaryTab.h"

#include "common/ErrorBox.h"
#include "platform/db/DbError.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/appraisal/SummaryList.h"
#include "reports/appraisal/SummaryPrint.h"
#include "reports/appraisal/SummaryTabState.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/H21IssuerBlocks.h"
#include "reports/pages/IssuerBlocks.h"
#include "reports/pages/PageFrame.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

bool tenRows(const ReportPrintState &st) {
    return st.options.OptH24_TATE == 1;
}

} // namespace

bool LOAD_SOK(ReportPrintState &st) {
    return LoadSummaryTab(st.summary, st.vaSpread1, tenRows(st), st.summaryPages);
}

void Init_GroupCombo(ReportPrintState &st) {
    InitSummaryGroups(st.summary, tenRows(st), st.summaryPages);
}

void Apply_Group(ReportPrintState &st, const QString &choice) {
    ApplySummaryGroup(st.summary, choice, tenRows(st), st.summaryPages);
}

void SummaryRowsChanged(ReportPrintState &st) {
    SummaryMarksChanged(st.summary, tenRows(st), st.summaryPages);
}

void PrintSummaryTab(ReportPrintState &st, int mode) {
    // A call that arrives while a run is still on, for example out of a repaint, is dropped.
    if (st.running)
        return;
    const ReportPrintOptions &o = st.options;
    SummaryPrintOptions p;
    p.style = gtSettings().SummaryStyleNo;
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
    // The header blocks receive the dialog's options by address, so the location choice is kept
    // there as well as in p.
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
    // Writes the shared report key. The conditions blocks below read it back when they are called,
    // so the key has to be set before them.
    hooks.setReportKey = [](const LotKey &k) { reportKey() = {k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2}; };
    // The header page's blocks read the work folder's databases through the pages' cache: closed again at once.
    // The 2009 styles draw their own blocks, which open and close what they read.
    if (IsH21SummaryStyle(p.style)) {
        hooks.issuerBlock = [&o](ReportPage &page, int mode) {
            H21_IssuerBlock(H21Page{&o, &page, mode, reportKey().key()});
        };
        hooks.conditionsBlock = [&o](ReportPage &page, int mode) {
            H21_ConditionsBlock(H21Page{&o, &page, mode, reportKey().key()});
        };
    } else {
        hooks.issuerBlock = [&o](ReportPage &page, int mode) {
            H24_IssuerBlock(&o, &page, SheetRef{}, mode);
            H24_CloseCache();
        };
        hooks.conditionsBlock = [&o](ReportPage &page, int mode) {
            H24_ConditionsBlock(&o, &page, SheetRef{}, mode, reportKey().key());
            H24_CloseCache();
        };
    }

    bool &running = st.running;
    running = true;
    try {
        PrintSummarySheet(st.summary.vaSpread4, p, hooks);
    } catch (const DbError &e) {
        // After a database error the print job is reset, and the lines below still clear the
        // running flag, correct the range and empty the meter, as after a normal run.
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
