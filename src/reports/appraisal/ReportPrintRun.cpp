#include "reports/appraisal/ReportPrintRun.h"

#include <utility>

#include "reports/appraisal/ReportPrintState.h"

namespace doza {

namespace {

ReportPrintRunner &runner() {
    static ReportPrintRunner r;
    return r;
}

void run(ReportPrintState &state, int mode, bool check) {
    // Every run stores the case-area rounding first, so the pages read the chosen one.
    SAVE_SI_SET_1(state.caseAreaRounding);
    state.options.locationWithCity = state.options.Check(1);
    if (runner())
        runner()(state, mode, check);
}

} // namespace

ReportPrintRunner SetReportPrintRunner(ReportPrintRunner r) {
    return std::exchange(runner(), std::move(r));
}

void PRN_MAIN(ReportPrintState &state, int nPrintKbn, bool bTestPrint) {
    run(state, nPrintKbn, bTestPrint);
}

void PRN_PDF(ReportPrintState &state, bool bTestPrint) {
    run(state, 2, bTestPrint);
}

void PRN_EXCEL(ReportPrintState &state) {
    run(state, 3, false);
}

} // namespace doza
