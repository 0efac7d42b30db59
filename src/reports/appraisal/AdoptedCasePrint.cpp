#include "reports/appraisal/AdoptedCasePrint.h"

#include <utility>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "common/AddressText.h"
#include "common/CaseDbLocation.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/AdoptedCaseList.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/cards/CardCaseLoad.h"
#include "reports/cards/t01/T01CardDispatch.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kNothingTicked = QStringLiteral("印刷したい様式に印をつけて下さい。");
const QString kSettingsName = QString::fromLatin1(kReportPrintForm);

CaseCardLoader &loaderSlot() {
    static CaseCardLoader loader;
    return loader;
}

// The case goes onto the transaction card's own record, as the card screen would show it. Nothing of the card's
// previous case is saved on the way, except the edits of a card screen that is open and waiting to save them.
CardBuffer &loadTransactionCase(const CaseKey &key) {
    CaseCardSession &session = transactionCardSession();
    try {
        if (session.cardState == 0 && FindLoadedForm(QStringLiteral("SI_T01")) && !session.current.IsEmpty())
            session.Save(session.card);
    } catch (...) {
    }
    return LoadCaseForPrint(session, key, {.askWhenMissing = false, .showPictures = false, .unsaved = true});
}

CardBuffer &loadCase(const CaseKey &key) {
    return loaderSlot() ? loaderSlot()(key) : loadTransactionCase(key);
}

struct RunningFlag {
    bool &flag;
    explicit RunningFlag(bool &f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
};

} // namespace

CaseCardLoader SetCaseCardLoader(CaseCardLoader loader) {
    return std::exchange(loaderSlot(), std::move(loader));
}

QString AdoptedCasePrinter::Disp_CardPaper() {
    m_cards = ReadCardPrintOptions();
    return CardPaperLabel();
}

void AdoptedCasePrinter::PrintCommand(int mode) {
    m_state.giPrntKbn = mode;
    PRN_JIREI();
}

void AdoptedCasePrinter::PdfCommand(QWidget *owner) {
    m_state.giPrntKbn = 2;
    if (CountTickedCaseRows(m_list) == 0) {
        MsgBox(kNothingTicked, vbExclamation);
        return;
    }
    m_state.pu_iPdfKbn = 0;
    const QString last = ReadIni(QStringLiteral("FrmOutputPdf_SI_H24"), QStringLiteral("SavePdfFolder"));
    if (!last.isEmpty())
        m_state.pu_sPdfFolderPath = last;
    const QString answer = BrowseFromTyped(owner, m_state.pu_sPdfFolderPath);
    if (answer.isEmpty())
        return;
    m_state.pu_sPdfFolderPath = answer;
    PRN_JIREI();
}

void AdoptedCasePrinter::PRN_JIREI() {
    if (m_state.running)
        return;
    m_cards = ReadCardPrintOptions();
    const int duplex = m_cards.SSCheck4 ? 1 : 0;
    m_cards.PRNT_KBN = m_state.giPrntKbn;
    const bool pdf = m_state.giPrntKbn == 2;
    if (pdf && !Kill_JireiPdf(m_list, m_state.pu_sPdfFolderPath))
        return;
    m_pdfFailed = false;
    PRN_JIREI_A4(duplex);
    // A file that could not be written, or a run without the case database, has been told; it is not reported
    // as made.
    if (pdf && CountTickedCaseRows(m_list) > 0 && !m_pdfFailed &&
        MsgBox(QStringLiteral("PDFの作成が完了しました。\r\n\r\n") + m_state.pu_sPdfFolderPath +
                   QStringLiteral("を開きますか？"),
               vbOKCancel | vbInformation) == vbOK)
        ExploreFolder(nullptr, m_state.pu_sPdfFolderPath);
}

void AdoptedCasePrinter::setStatus(const QString &text) {
    m_state.status = text;
    if (m_state.repaint)
        m_state.repaint();
}

void AdoptedCasePrinter::PRN_JIREI_A4(int duplex) {
    const int total = CountTickedCaseRows(m_list);
    if (total == 0)
        return;
    RunningFlag running(m_state.running);
    // The card options as the card dialog keeps them at the start of the run.
    m_cards = ReadCardPrintOptions();
    m_cards.PRNT_KBN = m_state.giPrntKbn;
    const int mode = m_cards.PRNT_KBN;
    m_state.meterMax = total;
    m_state.meterValue = 0;
    bool bStartDoc = true;
    PrintJobContext &job = printJob();
    job.giPageCount = 0;
    QString paper;
    int scale = 100;
    PaperScaleFont(kSettingsName, paper, scale);

    // Without the case database no card can be made: said once, and the run does not go on to report success.
    const QString caseDb = JireiDB_Path(QStringLiteral("T01.MDB"));
    if (!FileExists(caseDb)) {
        MsgBox(DbError::make(dberr::FileNotFound, caseDb).description, vbExclamation | vbOKOnly);
        m_pdfFailed = true;
        return;
    }

    for (int row = 1; row <= m_list.MaxRows(); ++row) {
        if (!IsCaseRowTicked(m_list, row))
            continue;
        const LotKey site = CaseRowKey(m_list, row);
        job.gszPdfPath = Get_JireiPdfName(m_list, row, m_state.pu_sPdfFolderPath);
        ReportKey &key = reportKey();
        key.gdRptKeyCityNo = site.shikuNo;
        key.gszRptKeyCity = site.shiku;
        key.gszRptKeyLotNo = site.lotNo;
        key.gdRptKeyNo1 = site.lotNo1;
        key.gdRptKeyNo2 = site.lotNo2;
        setStatus(QStringLiteral("ただ今、「") + LotNumberDisplay(site.lotNo, site.lotNo1, site.lotNo2) +
                  QStringLiteral("」印刷中・・・"));
        for (int slot = 1; slot <= kCaseSlots; ++slot) {
            const CaseKey caseKey{m_list.GetText(CaseSlotTextCol(slot), row),
                                  Nz_Num(m_list.GetText(CaseSlotNumberCol(slot), row))};
            if (caseKey.kanri1.isEmpty() && caseKey.kanri2 == 0)
                continue;
            printCase(caseKey, row, duplex, bStartDoc);
        }
        if (mode == kPrintPdf) {
            if (job.jobOpen && !EndPrintJob(mode, false))
                m_pdfFailed = true;
            bStartDoc = true;
            job.giPageCount = 0;
        }
        ++m_state.meterValue;
        if (m_state.repaint)
            m_state.repaint();
    }
    // Every site's PDF is already closed; in PDF mode there is nothing left to end. The end is told only once
    // every document is complete.
    const auto told = [&] { setStatus(PrintEndStatus()); };
    if (mode != kPrintPdf)
        EndPrintRun(mode, false, 1, told);
    else if (!m_pdfFailed)
        told();
}

void AdoptedCasePrinter::printCase(const CaseKey &key, int row, int duplex, bool &bStartDoc) {
    CardBuffer &card = loadCase(key);
    const LotKey site = CaseRowKey(m_list, row);
    T01LayoutContext context;
    context.mode = m_cards.PRNT_KBN;
    context.styleVariant = gtSettings().SummaryStyleNo;
    context.printerKey = kSettingsName;
    context.siteNumber = LotNumberDisplay(site.lotNo, site.lotNo1, site.lotNo2);
    PrintT01Layouts(m_cards, card, duplex, bStartDoc, context);
}

} // namespace doza
