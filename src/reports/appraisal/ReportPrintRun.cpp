#include "reports/appraisal/ReportPrintRun.h"

#include <QCoreApplication>
#include <map>
#include <utility>
#include <vector>

#include "approach/CostApproach.h"
#include "chain/CostRecalc.h"
#include "chain/IncomeRecalc.h"
#include "chain/LotChecks.h"
#include "chain/LotRecalc.h"
#include "chain/PointRecalc.h"
#include "chain/SalesRecalc.h"
#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/PicturePages.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "reports/output/RunHeap.h"
#include "reports/pages/PageFrame.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"
#include "shell/MenuDispatch.h"

namespace doza {

namespace {

const QString kNothingTicked = QStringLiteral("印刷したい様式に印をつけて下さい。");

OutputConditionsAsker &pdfAsker() {
    static OutputConditionsAsker a;
    return a;
}

OutputConditionsAsker &excelAsker() {
    static OutputConditionsAsker a;
    return a;
}

struct Dispatch {
    QString mark;
    QStringList drawerNames; // called in order, each on its own
    bool pageNoAlways = false;
    int caseSlot = 0;
};

std::optional<Dispatch> dispatchOf(const QString &rawTitle, int style) {
    const QString title = rawTitle.trimmed();
    static const std::map<QString, std::pair<QString, QString>> simple{
        {QStringLiteral("様式１(表紙)"), {QStringLiteral("【様式１】"), QStringLiteral("H24_Form1")}},
        {QStringLiteral("様式２(１)"), {QStringLiteral("【様式２】"), QStringLiteral("H24_Form2")}},
        {QStringLiteral("様式３(２)"), {QStringLiteral("【様式３】"), QStringLiteral("H24_Form3")}},
        {QStringLiteral("補足１(公基)"), {QStringLiteral("【補足１】"), QStringLiteral("H24_Supp1")}},
        {QStringLiteral("補足２(取引)"), {QStringLiteral("【補足２】"), QStringLiteral("H24_Supp2")}},
        {QStringLiteral("補足３(直１)"), {QStringLiteral("【補足３】"), QStringLiteral("H24_Supp3")}},
        {QStringLiteral("補足４(直２)"), {QStringLiteral("【補足４】"), QStringLiteral("H24_Supp4")}},
        {QStringLiteral("要因別内訳"), {QStringLiteral("【要因別内訳】"), QStringLiteral("H24_FactorBreakdown")}},
        {QStringLiteral("H21様式１"), {QStringLiteral("【様式１】"), QStringLiteral("H21_Form1")}},
        {QStringLiteral("H21様式２"), {QStringLiteral("【様式２】"), QStringLiteral("H21_Form2")}},
        {QStringLiteral("H21様式３"), {QStringLiteral("【様式３】"), QStringLiteral("H21_Form3")}},
        {QStringLiteral("H21要因別総括表"), {QStringLiteral("【要因別総括表】"), QStringLiteral("H21_FactorSummary")}},
        {QStringLiteral("H21要因別総括"), {QStringLiteral("【要因別総括表】"), QStringLiteral("H21_FactorSummary")}},
        {QStringLiteral("H21要因別内訳"), {QStringLiteral("【要因別内訳】"), QStringLiteral("H21_FactorBreakdown")}},
        {QStringLiteral("H21直接法内訳表"), {QStringLiteral("【直接法内訳表】"), QStringLiteral("H21_DirectSheet")}},
    };
    if (const auto it = simple.find(title); it != simple.end())
        return Dispatch{it->second.first, {it->second.second}};
    if (title == u"様式４(標宅)") {
        if (style == 7)
            return Dispatch{QStringLiteral("【様式４】"), {QStringLiteral("H24_Form4_Nouchi")}, true};
        return Dispatch{
            QStringLiteral("【様式４】"), {QStringLiteral("H24_Form4"), QStringLiteral("PrintPicturePages")}, true};
    }
    if (title == u"H21標準宅地調書")
        return Dispatch{QStringLiteral("【標準宅地調書】"),
                        {QStringLiteral("PrintLotRecordPage"), QStringLiteral("PrintPicturePages")},
                        true};
    const QString slots = QStringLiteral("ａｂｃ");
    for (int i = 0; i < 3; ++i)
        if (title == QStringLiteral("取引事例補足資料") + slots[i])
            return Dispatch{
                QStringLiteral("【") + title + QStringLiteral("】"), {QStringLiteral("H24_CaseSuppABC")}, false, i + 1};
    for (const char *t : {"H21取引事例①", "H21取引事例②", "H21取引事例③"})
        if (title == QString::fromUtf8(t))
            return Dispatch{QStringLiteral("【") + title + QStringLiteral("】"), {QStringLiteral("H21_TransCases")}};
    if (title == u"H21間接法カード" || title == u"H21間接法内訳表")
        return Dispatch{QStringLiteral("【") + title + QStringLiteral("】"), {QStringLiteral("H21_IndirectCards")}};
    return std::nullopt;
}

QString withSeparator(const QString &folder) {
    return folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
}

void setStatus(ReportPrintState &st, const QString &text) {
    st.status = text;
    if (st.repaint)
        st.repaint();
}

// A blank back page so that the next site starts on a front page.
void addBlankPreviewPage() {
    PrintJobContext &job = printJob();
    if (!job.jobOpen || !job.sink)
        return;
    job.sink->addPage(ReportPage(ReportForm{}));
    ++job.jobPages;
    ++job.giPageCount;
}

// A storage error inside one step of the run is shown and the run goes on with the next step.
template <class F> void showingStorageErrors(F &&f) {
    try {
        f();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
}

// The drawers of a title that take part: installed, and the picture pages only with Check6 outside Excel.
QStringList applicableDrawers(const Dispatch &d, const ReportPrintState &st, int mode) {
    QStringList names;
    for (const QString &name : d.drawerNames) {
        if (name == u"PrintPicturePages" && (!st.options.Check(6) || mode == 3))
            continue;
        if (PageDrawerOf(name))
            names << name;
    }
    return names;
}

// Lets the site's workbook go; the Excel folder stays as set.
void releaseWorkbook() {
    ReportWorkbookContext &wb = reportWorkbook();
    wb.goXlsBook.reset();
    wb.goXlsSheet = SheetRef{};
}

// A ticked cell that the run will draw: a known title with a drawer that takes part in this mode. Hidden columns
// without a title and titles without a drawer keep their ticks and draw nothing.
bool willDraw(const ReportPrintState &st, int col, int row, int mode, int style) {
    if (!IsTicked(st.vaSpread1, col, row))
        return false;
    const auto d = dispatchOf(st.vaSpread1.GetText(col, 0), style);
    return d && !applicableDrawers(*d, st, mode).isEmpty();
}

bool rowWillDraw(const ReportPrintState &st, int row, int mode, int style) {
    for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
        if (willDraw(st, col, row, mode, style))
            return true;
    return false;
}

struct RunningFlag {
    bool &flag;
    explicit RunningFlag(bool &f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
};

} // namespace

void InstallPicturePageDrawer() {
    SetPageDrawer(QStringLiteral("PrintPicturePages"), [](const PageDrawCall &c) {
        PicturePageCall call = PicturePageCallOf(QString::fromLatin1(kReportPrintForm), c.key);
        call.cityNameOption = c.locationFlag;
        call.printPictures = c.options ? c.options->Check(6) : 1;
        call.mode = c.mode;
        call.duplex = c.duplex != 0;
        PrintPicturePages(call);
    });
}

QString PageStatusMark(const QString &title) {
    const auto d = dispatchOf(title, gtSettings().SummaryStyleNo);
    return d ? d->mark : QString();
}

OutputConditionsAsker SetPdfConditionsAsker(OutputConditionsAsker asker) {
    return std::exchange(pdfAsker(), std::move(asker));
}

OutputConditionsAsker SetExcelConditionsAsker(OutputConditionsAsker asker) {
    return std::exchange(excelAsker(), std::move(asker));
}

int CountTickedPages(const ReportPrintState &st) {
    int count = 0;
    for (int row = 1; row <= st.vaSpread1.MaxRows(); ++row)
        for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
            if (IsTicked(st.vaSpread1, col, row))
                ++count;
    return count;
}

int CountPagesToDraw(const ReportPrintState &st, int nPrintKbn) {
    const int style = gtSettings().SummaryStyleNo;
    int count = 0;
    for (int row = 1; row <= st.vaSpread1.MaxRows(); ++row)
        for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
            count += willDraw(st, col, row, nPrintKbn, style);
    return count;
}

void PRN_MAIN(ReportPrintState &st, int mode, bool testPrint) {
    if (st.running)
        return;
    RunningFlag running(st.running);
    RunHeapScope keepHeap; // page buffers reuse the memory of the pages before (see RunHeap.h)
    // The checks and pages of every site read the same few files over and over: they stay open for the run.
    DbKeepOpenScope keepFilesOpen;
    // Every site's pages read the same files: one that cannot be opened or read is told once for the run.
    DbRefusalToldOnceScope toldOnce;
    PrinterSettingsRunScope readSettingsOnce;   // every page asks for the same report's printer settings
    const PdfOverwriteScope askBeforeOverwrite; // the run names its PDF files itself
    PrintJobContext &job = printJob();
    job.giRptPrintMode = mode;
    showingStorageErrors([&] { SAVE_SI_SET_1(st.caseAreaRounding); });
    const int duplex = st.options.Check(12) ? 1 : 0;
    job.giPageCount = 0;
    menuContext().giReturnScreen = 21;

    const int total = CountTickedPages(st);
    st.meterValue = 0;
    if (CountPagesToDraw(st, mode) == 0) {
        Beep();
        MsgBox(kNothingTicked, vbExclamation);
        job.giRptPrintMode = 0;
        return;
    }
    st.meterMax = total;
    st.ssCheck.SetMaxRows(0);
    setStatus(st, QString());

    const bool onePdf = mode == 2 && st.pu_iPdfKbn == 1;
    const bool pdfPerSite = mode == 2 && st.pu_iPdfKbn != 1;
    const QString pdfFolder = withSeparator(st.pu_sPdfFolderPath);
    if (onePdf)
        job.gszPdfPath = pdfFolder + st.pu_sHyokainNo + QStringLiteral("評価書.pdf");
    if ((mode == 0 || mode == 1 || onePdf) && !BeginPrintJob(mode)) {
        EndPrintJob(mode, false); // closes the refused job, so the next run begins its own
        job.giRptPrintMode = 0;
        return;
    }

    setStatus(st, QStringLiteral("ただ今、印刷準備中・・・"));
    st.options.locationWithCity = st.options.Check(1);
    const CheckSink sink{CheckSink::Form::PrintDialog, &st.ssCheck};
    const int style = gtSettings().SummaryStyleNo;
    bool firstSite = true;
    bool pdfFailed = false;      // a site's file that could not be made (told by the job) is not reported as made
    bool workbookFailed = false; // likewise a site's workbook that could not be saved
    bool printFailed = false;    // a duplex site's document the printer did not take
    int pdfWritten = 0;
    // A page loses its tick once the document holding it is complete: a site's own file, workbook or duplex
    // document at the site's end, the run's one document at the run's end.
    std::vector<std::pair<int, int>> drawnInRun; // row, column
    const auto untick = [&](int row, const std::vector<int> &cols) {
        for (int col : cols)
            Check_Column(st.vaSpread1, col, 0, row);
    };

    for (int row = 1; row <= st.vaSpread1.MaxRows(); ++row) {
        job.giPageCount = 0;
        const LotKey key = SiteRowKey(st.vaSpread1, row);
        reportKey() = {key.shikuNo, RTrimBlanks(key.shiku), RTrimBlanks(key.lotNo), key.lotNo1, key.lotNo2};
        const QString label = SiteNumberText(key.lotNo, key.lotNo1, key.lotNo2);
        // A site whose ticks draw nothing gets no check, no file and no workbook.
        if (!rowWillDraw(st, row, mode, style))
            continue;

        setStatus(st, QStringLiteral("ただ今、「") + label + QStringLiteral("」チェック中・・・"));
        showingStorageErrors([&] { LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2); });
        if (firstSite)
            showingStorageErrors([&] { LotCheck_SI_01(&sink, mode); });
        firstSite = false;
        showingStorageErrors([&] {
            RunLotChainSteps(&sink, label, key);
            LotCheck_Prices(&sink, label, key);
        });
        if (titleInfo().prefectureNo == 8 && gtSettings().AreaNoDecimals == 1)
            AppendCheckMessage(&sink,
                               QStringLiteral("【設定事項-印刷-地積の印刷表示】を「●.00印刷する」にしてください。"));

        if (pdfPerSite) {
            job.gszPdfPath = pdfFolder + st.pu_sHyokainNo + QStringLiteral("の") +
                             LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2) + QStringLiteral("評価書.pdf");
            if (!BeginPrintJob(2)) {
                if (PdfRunStopped()) {
                    EndPrintJob(2, false);
                    break;
                }
                pdfFailed = true;
            }
        } else if (mode == 3) {
            ReportWorkbookContext &wb = reportWorkbook();
            if (!Excel_OpenWorkbook(wb.goXlsBook, ExcelFolder() + QStringLiteral("/2027標準様式.xls"),
                                    st.excelPassword)) {
                MsgBox(QStringLiteral("更新元のエクセルファイルが開けませんでした。"), vbExclamation);
                setStatus(st, QString());
                releaseWorkbook();
                job.giRptPrintMode = 0;
                return;
            }
        } else if ((mode == 0 || mode == 1) && !job.jobOpen) {
            // A duplex printer run ends each site's document; the next site begins its own.
            BeginPrintJob(mode);
        }

        int sitePages = 0;
        std::vector<int> drawnColumns;
        for (int col = kFirstPageCol; col <= kLastPageCol; ++col) {
            if (!IsTicked(st.vaSpread1, col, row))
                continue;
            const QString title = st.vaSpread1.GetText(col, 0);
            const auto d = dispatchOf(title, style);
            const QStringList names = d ? applicableDrawers(*d, st, mode) : QStringList();
            if (!names.isEmpty()) {
                setStatus(st, QStringLiteral("ただ今、「") + label + d->mark + QStringLiteral("」印刷中・・・"));
                PageDrawCall call;
                call.state = &st;
                call.options = &st.options;
                call.title = title.trimmed();
                if (st.options.Check(3) || d->pageNoAlways)
                    call.pageNo = st.vaSpread2.GetText(col, row);
                call.mode = mode;
                call.duplex = duplex;
                call.testPrint = testPrint;
                call.key = reportKey().key();
                call.caseSlot = d->caseSlot;
                call.locationFlag = st.options.locationWithCity;
                for (const QString &name : names)
                    if (const PageDrawer drawer = PageDrawerOf(name))
                        showingStorageErrors([&] { drawer(call); });
                drawnColumns.push_back(col);
                ++st.meterValue;
                ++sitePages;
                if (st.repaint)
                    st.repaint();
            }
            if (st.giPrntKbn != 1 && st.giPrntKbn != 2)
                QCoreApplication::processEvents();
        }
        H24_CloseCache(); // the site's databases stay open only while its pages are drawn

        if (mode == 3) {
            ReportWorkbookContext &wb = reportWorkbook();
            if (QString why;
                !Excel_SaveAs(wb.goXlsBook.get(), withSeparator(st.excelFolder) + label + QStringLiteral(".xls"),
                              st.excelPassword, &why)) {
                MsgBox(QStringLiteral("更新後のファイルを閉じて、再実行を行ってください。") + QStringLiteral("\r\n") +
                           why,
                       vbExclamation);
                // Nothing of the site was written: its pages keep their ticks for the run again.
                workbookFailed = true;
            } else {
                untick(row, drawnColumns);
            }
            releaseWorkbook();
        } else if (mode == 0 && duplex) {
            if (sitePages > 0 && !EndPrintJob(0, false))
                printFailed = true;
            else
                untick(row, drawnColumns);
        } else if (pdfPerSite) {
            if (job.jobOpen) {
                const bool anyPage = job.jobPages > 0; // a site's PDF without pages is not written
                if (!EndPrintJob(2, false)) {
                    pdfFailed = true;
                } else {
                    untick(row, drawnColumns);
                    if (anyPage)
                        ++pdfWritten;
                }
            }
        } else {
            if (mode == 1 && duplex && sitePages > 0 && job.giPageCount % 2 == 1)
                addBlankPreviewPage();
            for (int col : drawnColumns)
                drawnInRun.emplace_back(row, col);
        }
    }

    st.meterValue = 0;
    // The end is told only once every document of the run is complete.
    const std::function<void()> told = [&] { setStatus(st, PrintEndStatus()); };
    if (mode == 0 || mode == 1 || onePdf) {
        if (EndPrintRun(mode, true, 1, printFailed ? std::function<void()>() : told))
            for (const auto &[row, col] : drawnInRun)
                Check_Column(st.vaSpread1, col, 0, row);
    }
    else if (!pdfFailed && !workbookFailed && !PdfRunStopped())
        told();
    if (pdfPerSite && !pdfFailed && !PdfRunStopped() && pdfWritten == 0) {
        ShowNoPdfData();
    } else if (pdfPerSite && !pdfFailed && !PdfRunStopped()) {
        if (MsgBox(QStringLiteral("PDFの作成が完了しました。\n") + st.pu_sPdfFolderPath +
                       QStringLiteral("に作成されています。\n\nフォルダを開きますか？"),
                   vbOKCancel | vbInformation) == vbOK)
            ExploreFolder(nullptr, st.pu_sPdfFolderPath);
    }
    if (mode == 3 && !workbookFailed) {
        QString text =
            QStringLiteral("EXCELの作成が完了しました。\n") + st.excelFolder + QStringLiteral("に作成されています。");
        if (st.options.Check(6))
            text += QStringLiteral("\n ※標準宅地位置図は、Excel出力されません。\n");
        if (MsgBox(text + QStringLiteral("\n\nフォルダを開きますか？"), vbOKCancel | vbInformation) == vbOK)
            ExploreFolder(nullptr, st.excelFolder);
    }
    job.giRptPrintMode = 0;
    if (st.ssCheck.MaxRows() > 0 && st.selectTab)
        st.selectTab(4);
}

void PRN_PDF(ReportPrintState &st, bool testPrint) {
    if (CountPagesToDraw(st, 2) == 0) {
        MsgBox(kNothingTicked, vbExclamation);
        return;
    }
    if (!pdfAsker() || !pdfAsker()(st))
        return;
    if (!st.pu_sHyokainNo.isEmpty() && !st.pu_sPdfFolderPath.isEmpty())
        PRN_MAIN(st, 2, testPrint);
}

void PRN_EXCEL(ReportPrintState &st, bool testPrint) {
    if (!excelAsker() || !excelAsker()(st))
        return;
    st.giPrntKbn = 0;
    PRN_MAIN(st, 3, testPrint);
}

} // namespace doza
