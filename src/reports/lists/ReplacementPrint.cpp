/*
 * Runs the print of the ticked lots: it collects the rows, settles which drawers to use and hands
 * one body to RunListJob. Inside that body the form kind decides the path: a drawer call per lot,
 * or a copy of the rows into the work list followed by a single list drawer. The drawer table is
 * shared state within this file, and a run works on its own copy of it, so an exchange takes
 * effect from the next run. Status text and meter go through the caller's SitePrintProgress.
 */
#include "reports/lists/ReplacementPrint.h"

#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/ReplacementList.h"
#include "reports/output/PrintJob.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// Returned by reference, so that SetReplacementDrawers can overwrite the table in place.
ReplacementDrawers &installed() {
    static ReplacementDrawers drawers;
    return drawers;
}

// Fills the gaps in a copy. The stored table keeps its empty members, so SetReplacementDrawers
// hands back exactly what was installed.
ReplacementDrawers Effective() {
    ReplacementDrawers d = installed();
    if (!d.pointCorrection)
        d.pointCorrection = Opt05_PointCorrectionPage;
    if (!d.pointReport)
        d.pointReport = Opt05_PointReportPage;
    if (!d.ministry)
        d.ministry = Opt05_MinistryPointList;
    if (!d.correctionRate)
        d.correctionRate = Opt05_CorrectionRateList;
    return d;
}

// The callback is optional; calling an empty std::function would throw.
void Repaint(SitePrintProgress &progress) {
    if (progress.repaint)
        progress.repaint();
}

void PrintLots(const GridModel &list, const std::vector<int> &rows, const ReplacementOptions &options, int mode,
               SitePrintProgress &progress, const ReplacementDrawers &drawers) {
    using namespace replacement;
    const QString form =
        options.kind == 1 ? QStringLiteral(" 【差し替え様式】 ") : QStringLiteral(" 【評価書様式(提出先入)1ﾎﾟｲﾝﾄ毎】 ");
    for (int row : rows) {
        ReplacementLot lot;
        lot.shikuNo = titleInfo().gdShikuNo;
        lot.cityName = titleInfo().gszCityName;
        lot.lotNumber = RTrimBlanks(list.GetText(kColLotNo, row));
        lot.number1 = Val(list.GetText(kColNo1, row));
        lot.number2 = Val(list.GetText(kColNo2, row));
        lot.ryaku = list.GetText(kColRyaku, row);
        // Without page numbering lot.page stays unset, which the drawer can tell from a typed
        // number.
        if (options.pageNumbers)
            lot.page = Val(list.GetText(kColPage, row));
        SetSitePrintStatus(progress, QStringLiteral("ただ今、「") +
                                         ReplacementLotLabel(lot.lotNumber, lot.number1, lot.number2) + form +
                                         QStringLiteral("」印刷中・・・"));
        (options.kind == 1 ? drawers.pointCorrection : drawers.pointReport)(options, lot, mode);
        // Counted after the drawer returns, so the meter shows finished lots.
        ++progress.meterValue;
        Repaint(progress);
    }
}

// Empties the grid first, so no row of an earlier run remains. The vector counts from 0 and the
// grid from 1: ticked rows 2 and 5 become work rows 1 and 2.
void CopyToWorkList(const GridModel &list, const std::vector<int> &rows, GridModel &work) {
    work.SetMaxRows(0);
    work.SetMaxCols(replacement::kListCols);
    work.SetMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i)
        for (int c = 1; c <= replacement::kListCols; ++c)
            work.SetText(c, i + 1, list.GetText(c, rows[i]));
}

// Translates the form kind into the drawer's own argument. The rate-list codes do not follow the
// kinds in step: 6, 7 and 8 give 1, 2 and 3, but 11 gives 4. An unlisted kind draws nothing.
void PrintList(const ReplacementOptions &options, int mode, const ReplacementDrawers &drawers) {
    switch (options.kind) {
    case 4:
        drawers.ministry(options, QStringLiteral("公示1月"), mode);
        break;
    case 5:
        drawers.ministry(options, QStringLiteral("調査1月"), mode);
        break;
    case 9:
        drawers.ministry(options, QStringLiteral("公示7月"), mode);
        break;
    case 10:
        drawers.ministry(options, QStringLiteral("調査7月"), mode);
        break;
    case 6:
        drawers.correctionRate(options, 1, mode);
        break;
    case 7:
        drawers.correctionRate(options, 2, mode);
        break;
    case 8:
        drawers.correctionRate(options, 3, mode);
        break;
    case 11:
        drawers.correctionRate(options, 4, mode);
        break;
    default:
        break;
    }
}

} // namespace

ReplacementDrawers SetReplacementDrawers(ReplacementDrawers drawers) {
    ReplacementDrawers previous = installed();
    installed() = std::move(drawers);
    return previous;
}

QString ReplacementLotLabel(const QString &lotNumber, double number1, double number2) {
    return RTrimBlanks(lotNumber) + VbFormat(number1, QStringLiteral("######")) + QStringLiteral("－") +
           VbFormat(number2, QStringLiteral("######"));
}

// `options` is taken by value: the workList pointer set below stays in this call and does not
// reach the caller's options.
void PrintReplacementForms(const GridModel &list, GridModel &workList, ReplacementOptions options, int mode,
                           SitePrintProgress &progress) {
    const std::vector<int> rows = TickedRows(list);
    // Leaves before the progress or a job is touched.
    if (rows.empty()) {
        Beep();
        MsgBox(kMsgTickAForm, vbExclamation);
        return;
    }
    const ReplacementDrawers drawers = Effective();
    // Lives until the function returns, so it spans the whole job, also when a drawer throws.
    SitePrintRunning running(progress);
    progress.meterMax = int(rows.size());
    progress.meterValue = 0;
    Repaint(progress);
    RunListJob(
        mode,
        [&] {
            if (options.kind >= 1 && options.kind <= 3) {
                PrintLots(list, rows, options, mode, progress, drawers);
            } else {
                // The copy has to be complete before PrintList, because the list drawers take
                // their rows from options.workList alone.
                CopyToWorkList(list, rows, workList);
                options.workList = &workList;
                PrintList(options, mode, drawers);
            }
            progress.meterValue = 0;
            Repaint(progress);
            return true;
        },
        true, [&] { SetSitePrintStatus(progress, PrintEndStatus()); }); // once the document is complete
}

} // namespace doza
