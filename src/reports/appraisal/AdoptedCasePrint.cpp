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
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/AdoptedCaseList.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/output/PrintJob.h"
#include "common/SettingsRecord.h"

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
    CardBuffer &card = session.card;
    const int state = session.cardState;
    try {
        if (state == 0 && FindLoadedForm(QStringLiteral("SI_T01")) && !session.current.IsEmpty())
            session.Save(card);
    } catch (...) {
    }
    card.setText(QStringLiteral("ImT_T01_1"), 0, key.kanri1);
    card.setNumber(QStringLiteral("ImN_T01_1"), 0, key.kanri2);
    session.cardState = 1;
    CaseLoadOptions options;
    options.noQuestion = true;
    try {
        session.Load(card, options);
    } catch (...) {
        // An unreadable case prints as an empty card.
    }
    session.cardState = state;
    return card;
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
    return CardPaperLabel(m_cards);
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
    QString answer;
    if (!m_state.pu_sPdfFolderPath.trimmed().isEmpty() && FolderExists(m_state.pu_sPdfFolderPath)) {
        answer = BrowseForFolder(owner, QString(), m_state.pu_sPdfFolderPath, true, false);
    } else {
        QString title = QStringLiteral("ﾌｫﾙﾀﾞを選択してください");
        answer = BrowseForFolderAt(owner, title, QString(), false);
    }
    if (answer.isEmpty())
        return;
    m_state.pu_sPdfFolderPath = answer;
    PRN_JIREI();
}

void AdoptedCasePrinter::PRN_JIREI() {
    if (m_state.running)
        return;
    m_cards = ReadCardPrintOptions();
    const int duplex = m_cards.SSCheck4 != 0 ? 1 : 0;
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

CardDrawCall AdoptedCasePrinter::callFor(int duplex, int bStartDoc, CardBuffer &card, int row) const {
    CardDrawCall call;
    call.duplex = duplex;
    call.bStartDoc = bStartDoc;
    call.mode = m_cards.PRNT_KBN;
    call.pdfQuality = m_cards.imNumber2;
    call.options = &m_cards;
    call.card = &card;
    call.site = CaseRowKey(m_list, row);
    return call;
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
    int bStartDoc = -1;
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
        setStatus(QStringLiteral("印刷終了しました！"));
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
            bStartDoc = -1;
            job.giPageCount = 0;
        }
        ++m_state.meterValue;
        if (m_state.repaint)
            m_state.repaint();
    }
    // Every site's PDF is already closed; in PDF mode there is nothing left to end.
    if (mode != kPrintPdf && job.jobOpen)
        EndPrintJob(mode, false);
    setStatus(QStringLiteral("印刷終了しました！"));
}

void AdoptedCasePrinter::printCase(const CaseKey &key, int row, int duplex, int &bStartDoc) {
    CardBuffer &card = loadCase(key);
    if (gtSettings().SummaryStyleNo == 3) {
        if (m_cards.Prints(QStringLiteral("SSOption6"))) {
            const LotKey site = CaseRowKey(m_list, row);
            drawOwn(QStringLiteral("PRN_01_6"), LotNumberDisplay(site.lotNo, site.lotNo1, site.lotNo2), duplex,
                    bStartDoc, card, row);
        }
        return;
    }
    const bool circle = m_cards.SSCheck13 != 0;
    const int paperChoice = m_cards.SSOptPaperSize;
    if (paperChoice < 1 || paperChoice > 3) {
        if (m_cards.Prints(QStringLiteral("SSOption1")))
            drawOwn(circle ? QStringLiteral("PRN_01_5_M") : QStringLiteral("PRN_01_5"), QString(), duplex, bStartDoc,
                    card, row);
        if (m_cards.Prints(QStringLiteral("SSOption3")))
            drawOwn(QStringLiteral("PRN_01_3"), QString(), duplex, bStartDoc, card, row);
        if (m_cards.Prints(QStringLiteral("SSOption4")))
            drawOwn(QStringLiteral("PRN_01_4"), QString(), duplex, bStartDoc, card, row);
        if (m_cards.Prints(QStringLiteral("SSOption2")))
            drawOwn(QStringLiteral("PRN_01_2"), QString(), duplex, bStartDoc, card, row);
        return;
    }
    const QString paper = paperChoice == 1   ? QStringLiteral("B4")
                          : paperChoice == 2 ? QStringLiteral("A3")
                                             : QStringLiteral("A4");
    if (m_cards.Prints(QStringLiteral("SSOption1"))) {
        if (circle)
            drawCombined(QStringLiteral("QvCrd_T1_1_A3M_2027REA.crf"), QStringLiteral("PRN_01_5_M"), QString(), paper,
                         duplex, bStartDoc, card, row);
        else
            drawCombined(QStringLiteral("QvCrd_T1_1_A3T_2027COREA.crf"), QStringLiteral("PRN_01_5"), QString(), paper,
                         duplex, bStartDoc, card, row);
    }
    if (m_cards.Prints(QStringLiteral("SSOption3")))
        drawCombined(QStringLiteral("QvCrd_T1_3_A3T_H30CO.crf"), QStringLiteral("PRN_01_3"),
                     QStringLiteral("QvCrd_T1_3_A3T_H30CO.crf"), paper, duplex, bStartDoc, card, row);
    if (m_cards.Prints(QStringLiteral("SSOption4")))
        drawCombined(QStringLiteral("QvCrd_T1_4_A3T_H23KO.crf"), QStringLiteral("PRN_01_4"), QString(), paper, duplex,
                     bStartDoc, card, row);
}

bool AdoptedCasePrinter::drawOwn(const QString &drawer, const QString &text, int duplex, int &bStartDoc,
                                 CardBuffer &card, int row) {
    const CardDrawer draw = CardDrawerOf(drawer);
    if (!draw)
        return false;
    CardDrawCall call = callFor(duplex, bStartDoc, card, row);
    call.text = text;
    draw(call);
    // Only a page that was really output has begun the job.
    if (printJob().jobOpen)
        bStartDoc = 0;
    return true;
}

void AdoptedCasePrinter::drawCombined(const QString &form, const QString &cardDrawer, const QString &mapText,
                                      const QString &paper, int duplex, int &bStartDoc, CardBuffer &card, int row) {
    const CardDrawer drawCard = CardDrawerOf(cardDrawer);
    if (!drawCard)
        return;
    OpenPageArgs args;
    args.formPath = ReportFormPath(form);
    args.mode = m_cards.PRNT_KBN;
    args.offsetX = 500;
    args.offsetY = 400;
    args.duplex = duplex;
    args.pageValue = 0;
    args.textOption = -1;
    args.beginJob = bStartDoc == -1;
    args.paper = paper;
    args.formName = kSettingsName;
    args.pdfOption = m_cards.imNumber2;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (!page)
        return;
    CardDrawCall call = callFor(duplex, bStartDoc, card, row);
    call.crfrm = page.get();
    drawCard(call);
    if (const CardDrawer drawMap = CardDrawerOf(QStringLiteral("PRN_01_2"))) {
        call.text = mapText;
        drawMap(call);
    }
    CloseReportPage(page, args.mode);
    if (printJob().jobOpen)
        bStartDoc = 0;
}

} // namespace doza
