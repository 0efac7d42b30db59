/*
 * Prints the ticked cases of a list as a table, several cases to a page. PRN_MAIN works out the
 * page count, then for each page opens the form, loads cases one after another onto the kind's
 * card, has drawRow write each into its slot, and closes the page. One cursor moves through the
 * list across page breaks, while the slot number starts again on each page. ListFrameTraits
 * supplies the case database, the rows per page and the page number's place for each kind.
 */
#include "reports/cards/lists/CaseListFrame.h"

#include <QFileInfo>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/StepLog.h"
#include "grid/GridModel.h"
#include "reports/cards/CardCaseLoad.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/CardPrintFrame.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

// formName, title, session, dbFile, duplexCheck, hasCityName, hasPaper, rowsA4, rowsB4, pageNoWidth, pageNoY,
// shortMenu, stayOpenAfterPreview, meterToZeroAtEnd, recolours
const ListFrameTraits kT01ListFrame{"Qv_SI_T01_P02",
                                    "取引事例カード（宅地・見込地）一覧印刷",
                                    &transactionCardSession,
                                    "T01.MDB",
                                    2,
                                    true,
                                    true,
                                    8,
                                    14,
                                    27500,
                                    1900,
                                    false,
                                    false,
                                    false,
                                    true};
// Values are matched to members by position, and neighbours often share a type, so swapping two
// numbers or two bools here compiles and changes the layout or the run.
const ListFrameTraits kS01ListFrame{"Qv_SI_S01_P02",
                                    "収益事例（直接法） 一覧印刷",
                                    &directCardSession,
                                    "S01.MDB",
                                    1,
                                    false,
                                    false,
                                    16,
                                    16,
                                    27500,
                                    2100,
                                    false,
                                    false,
                                    false,
                                    true};
// Of the four kinds, this is the one that returns the meter to 0 when the list is done.
const ListFrameTraits kS02ListFrame{"Qv_SI_S02_P02",
                                    "収益事例カード（間接法） 一覧印刷",
                                    &indirectCardSession,
                                    "S02.MDB",
                                    2,
                                    true,
                                    false,
                                    8,
                                    8,
                                    27500,
                                    2100,
                                    true,
                                    true,
                                    true,
                                    false};
// The page number box is wider here, 28400 against 27500 for the other kinds.
const ListFrameTraits kS05ListFrame{"Qv_SI_S05_P02",
                                    "収益事例カード（賃貸事例） 一覧印刷",
                                    &rentalCardSession,
                                    "S05.MDB",
                                    2,
                                    true,
                                    true,
                                    16,
                                    21,
                                    28400,
                                    2100,
                                    false,
                                    false,
                                    false,
                                    true};

// This figure sets both the page count and the highest slot passed to drawRow, so it has to agree
// with the number of rows on the form. For the T01 list it is 14 on B4 and 8 otherwise.
int CaseListRun::rowsPerPage() const {
    return b4() ? m_traits.rowsB4 : m_traits.rowsA4;
}

// Asked again for each ticked row, so a database that disappears during a run stops the loading
// from that row on.
bool CaseListRun::CaseDbExists() const {
    const QString path = JireiDB_Path(QString::fromLatin1(m_traits.dbFile));
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Opens one page and numbers it. The result is null when the form cannot be opened, and PRN_MAIN
// then goes on through the rows without drawing them.
std::unique_ptr<ReportPage> CaseListRun::PRN_01_START(int pageNo, int duplex) {
    CardPageArgs args;
    args.form = pageForm();
    args.mode = mode;
    args.duplex = duplex;
    args.beginJob = true;
    // An empty name leaves the paper to the form's own setting.
    args.paper = b4() ? QStringLiteral("B4") : QString();
    args.printerKey = QString::fromLatin1(m_traits.formName);
    args.pdfQuality = 0;
    std::unique_ptr<ReportPage> page = OpenCardPage(args);
    if (!page)
        return page;
    // A failure in writing the number is recorded and absorbed, so the page is still returned and
    // its rows can be drawn.
    ignoringErrors(QStringLiteral("ページ番号"), [&] {
        // The B4 form has a named object for the number; on the other paper it is drawn as text at
        // the place the traits give.
        if (b4()) {
            SetObjText(*page, QStringLiteral("ページ番号"), QString::number(pageNo));
            return;
        }
        QString face;
        // The font has to be set before the box is drawn, since DrawTextBox takes no font of its
        // own.
        SetPrintFont(*page, 300, 300, face);
        DrawTextBox(*page, 0, m_traits.pageNoY, m_traits.pageNoWidth, 0, 2, QString::number(pageNo));
    });
    return page;
}

void CaseListRun::PRN_01_END(std::unique_ptr<ReportPage> &page, int duplex, int pageNo, int) {
    if (!page)
        return;
    // With duplex 1, pages 2, 4, 6 and so on are backs. The shift comes after the rows are drawn
    // and before the page is closed, so that it carries the rows along.
    if (duplex == 1 && pageNo % 2 == 0) // the back of the sheet moves as a whole, rows and all
        ShiftLayerWithDrawings(*page, kFirstLayer, -1500, 0);
    CloseCardPage(page, mode);
}

// Walks the list once, filling pages in grid order. Rows are remembered by number and unticked
// after the job has ended, so a document that fails leaves the selection ready for another try.
void CaseListRun::PRN_MAIN(GridModel &list, int duplex) {
    SitePrintProgress &meter = progress;
    // The meter is cleared before the count, so a call without ticks still sets the value to 0 and
    // then returns.
    meter.meterValue = 0;
    const int ticked = CountPrintListTicks(list);
    if (ticked == 0)
        return;
    SitePrintRunning running(meter);
    StepScope scope(QString::fromLatin1(m_traits.formName));
    meter.meterMax = ticked;
    const int rows = rowsPerPage();
    // Rounds up without an empty last page: with 8 rows, 16 ticks give 15 / 8 + 1 = 2 pages and 17
    // give 16 / 8 + 1 = 3. The subtraction relies on ticked being at least 1, which the return
    // above ensures.
    const int pages = (ticked - 1) / rows + 1;
    // Reset before the first page is opened, so the count starts afresh for this run.
    printJob().giPageCount = 0;
    // Number of the last row looked at; it is raised before use, so the first row read is 1.
    // Keeping it outside the page loop lets the next page carry on where this one filled up.
    int cursor = 0;
    std::vector<int> printed; // unticked once the printer has the whole document
    for (int p = 1; p <= pages; ++p) {
        std::unique_ptr<ReportPage> page = PRN_01_START(p, duplex);
        int slot = 0;
        while (slot < rows && cursor < list.MaxRows()) {
            ++cursor;
            // An unticked row moves the cursor but takes no slot, so the printed rows close up.
            if (!IsPrintListRowTicked(list, cursor))
                continue;
            // Slots run from 1 to rows. The slot is taken before the load, which is what leaves a
            // gap when the case cannot be loaded.
            ++slot;
            if (CaseDbExists()) {
                const CaseKey key = CaseListRowKey(list, cursor);
                SetSitePrintStatus(meter, CasePrintingStatus(key));
                // A load that failed leaves the card with the case before: its slot stays empty rather than
                // showing that case twice.
                const size_t failures = skippedSteps().size();
                const CardBuffer &card = LoadCaseForPrint(m_traits.session(), key);
                // LoadCaseForPrint absorbs its errors and always returns a card, so the number of
                // skipped steps is what shows a failure: 3 before and 4 after means the row is not
                // drawn.
                if (page && skippedSteps().size() == failures)
                    drawRow(*page, card, slot, p);
            }
            // A row is noted once it has been dealt with, including one whose slot stayed empty.
            printed.push_back(cursor);
            ++meter.meterValue;
            if (meter.repaint)
                meter.repaint();
        }
        PRN_01_END(page, duplex, p, pages);
    }
    // The end is told, and a printer run's rows unticked, only once the document is complete.
    if (EndPrintRun(mode, true, 1, [&] { SetSitePrintStatus(meter, PrintEndStatus()); }) && mode == kPrintPrinter)
        for (int row : printed)
            list.SetText(1, row, QStringLiteral("0"));
    // This comes after the end of the job has been told, and the extra repaint makes the cleared
    // meter visible.
    if (m_traits.meterToZeroAtEnd) {
        meter.meterValue = 0;
        if (meter.repaint)
            meter.repaint();
    }
}

} // namespace doza
