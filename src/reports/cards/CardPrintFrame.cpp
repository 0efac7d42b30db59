/*
 * Runs the prints of a case-card dialog: the ticked rows of a list, the case already on the card,
 * or that case as a PDF. CardFrameTraits decides where the dialogs differ, and the derived class
 * draws through PrintLayouts. A run first resets the meter and page counter, then prints its sets
 * while one bStartDoc flag passes through the layouts, and finally ends the job. Mode, copies and
 * progress live in state and must be set before a run starts.
 */
#include "reports/cards/CardPrintFrame.h"

#include <QFileInfo>
#include <vector>

#include "cases/CardBatchRun.h"
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "grid/GridModel.h"
#include "platform/text/VbVariant.h"
#include "reports/cards/CardCaseLoad.h"
#include "reports/output/PrintJob.h"

namespace doza {

// The flags are positional, in the order CardFrameTraits declares them. A bool inserted in the
// middle of the struct would shift the later values in these rows without a compile error.
const CardFrameTraits kT01Frame{
    "Qv_SI_T01_P01", &transactionCardSession, "T01.MDB", false, false, true, false, false, true};
const CardFrameTraits kS01Frame{"Qv_SI_S01_P01", &directCardSession, "S01.MDB", true, false, false, true, false, false};
const CardFrameTraits kS02Frame{
    "Qv_SI_S02_P01", &indirectCardSession, "S02.MDB", true, true, false, true, false, false};
const CardFrameTraits kS05Frame{"Qv_SI_S05_P01", &rentalCardSession, "S05.MDB", false, false, true, true, true, true};

// Text is trimmed, then accepted as the word True in any letter case or as a number other than 0.
// So -1 counts, while 0, an empty cell and other words do not.
bool IsPrintListRowTicked(const GridModel &list, int row) {
    const QString text = list.GetText(1, row).trimmed();
    if (text.isEmpty())
        return false;
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool number = false;
    const double v = text.toDouble(&number);
    return number && v != 0;
}

// Rows are counted from 1 to MaxRows, the same range the print loops walk, so the total agrees
// with the rows they print.
int CountPrintListTicks(const GridModel &list) {
    int n = 0;
    for (int row = 1; row <= list.MaxRows(); ++row)
        n += IsPrintListRowTicked(list, row) ? 1 : 0;
    return n;
}

namespace {} // namespace

QString CasePrintingStatus(const CaseKey &key) {
    return QStringLiteral("ただ今、「") + key.kanri1 + QStringLiteral("－") + CaseKeyNumberText(key.kanri2) +
           QStringLiteral("」印刷中・・・");
}

void CardPrintRun::setStatus(const QString &text) {
    SetSitePrintStatus(state.progress, text);
}

bool CardPrintRun::CaseDbExists() const {
    const QString path = JireiDB_Path(QString::fromLatin1(m_traits.dbFile));
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Loads with the default options, so a missing case may raise the card's question and pictures are
// read as well.
void CardPrintRun::PrintListRow(const GridModel &, int, const CaseKey &key, int duplex, bool &bStartDoc) {
    CardBuffer &card = LoadCaseForPrint(m_traits.session(), key);
    PrintLayouts(card, duplex, bStartDoc);
}

int CardPrintRun::copies() const {
    return m_traits.hasCopies ? state.copies : 1;
}

// Three ticked cases with two copies give a meter maximum of 6 and two sets; in preview the same
// run gives 3 and one set.
int CardPrintRun::startRun(int casesPerCopy) {
    state.progress.meterValue = 0;
    printJob().giPageCount = 0;
    // A preview shows one set; its own copies field carries the count.
    const int loops = state.mode == kPrintPreview ? 1 : copies();
    state.progress.meterMax = casesPerCopy * loops;
    return loops;
}

bool CardPrintRun::endJob() {
    // The end is told once the document is complete, before the PDF is offered; a run that began nothing tells
    // it at once.
    return EndPrintRun(state.mode, m_traits.dialogAsksOpenPdf ? state.askOpenPdf : true, copies(),
                       [this] { setStatus(PrintEndStatus()); });
}

void CardPrintRun::PRN_MAIN(GridModel &list, int duplex) {
    // Counted before anything is touched, so a run without ticks leaves the meter, the page
    // counter and the running state as they were.
    const int ticked = CountPrintListTicks(list);
    if (ticked == 0)
        return;
    SitePrintRunning running(state.progress);
    // One run over the ticked cases: their files stay open and each file's layout is checked once, not per card.
    CardBatchRun batch;
    SitePrintProgress &meter = state.progress;
    // Declared outside the copy loop: the first layout printed clears it, and later cases and
    // copies continue the same document.
    bool bStartDoc = true;
    const int loops = startRun(ticked);
    std::vector<int> printed; // unticked once the printer has the whole document
    for (int copy = 0; copy < loops; ++copy) {
        for (int row = 1; row <= list.MaxRows(); ++row) {
            if (!IsPrintListRowTicked(list, row))
                continue;
            // Without the database the row prints nothing, but the meter still advances so that it
            // reaches its maximum.
            if (CaseDbExists()) {
                const CaseKey key = CaseListRowKey(list, row);
                setStatus(CasePrintingStatus(key));
                PrintListRow(list, row, key, duplex, bStartDoc);
            }
            // Rows are noted during the first set only, so each one appears once whatever the
            // number of copies.
            if (copy == 0)
                printed.push_back(row);
            ++meter.meterValue;
            if (meter.repaint)
                meter.repaint();
        }
    }
    // endJob stands first in the condition because it has to run in every mode; the tests after it
    // only decide about the ticks.
    if (endJob() && m_traits.clearTicksInPrinterMode && state.mode == kPrintPrinter)
        for (int row : printed)
            list.SetText(1, row, QStringLiteral("0"));
    if (m_traits.meterToZeroAtEnd)
        meter.meterValue = 0;
}

void CardPrintRun::PRN_MAIN2(CardBuffer &card, int duplex) {
    SitePrintRunning running(state.progress);
    SitePrintProgress &meter = state.progress;
    bool bStartDoc = true;
    const int loops = startRun(1);
    const bool exists = CaseDbExists();
    if (exists) {
        // The key is read back from the card's own inputs and serves the status text; no case is
        // loaded.
        const CaseKey key{card.text(QString::fromUtf8(m_traits.session().kind().keyTextArray), 0),
                          card.number(QString::fromUtf8(m_traits.session().kind().keyNumberArray), 0)};
        for (int copy = 0; copy < loops; ++copy) {
            // From the second copy on, the flag and page counter go back to their starting values,
            // so the next layout begins like the first.
            if (m_traits.beginEveryCopy && copy > 0) {
                bStartDoc = true;
                printJob().giPageCount = 0;
            }
            setStatus(CasePrintingStatus(key));
            PrintLayouts(card, duplex, bStartDoc);
        }
    }
    meter.meterValue = 1;
    if (meter.repaint)
        meter.repaint();
    // Only a dialog without shownEndsOnlyWithDb ends the job here when the database is absent.
    if (exists || !m_traits.shownEndsOnlyWithDb)
        endJob();
    else
        setStatus(PrintEndStatus()); // nothing was begun
}

bool CardPrintRun::CreatePDF(const QString &fileName, CardBuffer &card, int duplex) {
    // Lowered for the length of the run, because endJob reads it for dialogs whose traits follow
    // the flag; both ways out raise it again.
    state.askOpenPdf = false;
    state.mode = kPrintPdf;
    printJob().gszPdfPath = fileName;
    if (fileName.isEmpty()) {
        state.askOpenPdf = true;
        return false;
    }
    PRN_MAIN2(card, duplex);
    state.askOpenPdf = true;
    return true;
}

} // namespace doza
