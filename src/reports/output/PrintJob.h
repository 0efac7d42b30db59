#pragma once
// The print job every document goes through: BeginPrintJob, per page OpenReportPage, the filling of its
// named fields, CloseReportPage, and EndPrintJob. Modes: 0 printer, 1 preview, 2 PDF file, 3 workbook (the
// four calls do nothing; the field writers fill the workbook instead).
#include "reports/output/PageSink.h"
#include "reports/output/ReportForm.h"

#include <functional>
#include <memory>

namespace doza {

enum PrintMode : int { kPrintPrinter = 0, kPrintPreview = 1, kPrintPdf = 2, kPrintWorkbook = 3 };

// Makes the sink of a mode (0 printer, 1 preview, 2 PDF). The screens register the printer and the
// preview; the PDF sink is built in. Tests replace them with a recording sink.
using PageSinkFactory = std::function<std::unique_ptr<PageSink>(int mode)>;
PageSinkFactory SetPageSinkFactory(int mode, PageSinkFactory factory);

// The job state the pages and the runs share (one job at a time).
struct PrintJobContext {
    int giRptPrintMode = 0; // mode of the appraisal-report or register run in progress
    int giPageCount = 0;    // pages opened since the caller last set it to 0 (odd/even side of duplex)
    bool gbFirstPageOfJob = false;
    QString gszPdfPath;   // the PDF file of a mode-2 job
    bool jobOpen = false; // a document is open (begun and not ended)
    int jobMode = 0;
    std::unique_ptr<PageSink> sink;
    bool failed = false;          // the open document could not be started; its pages are dropped
    int jobPages = 0;             // pages handed to the open document
    bool askPdfOverwrite = false; // see PdfOverwriteScope
    bool pdfRunStopped = false;   // "中止" answered to the overwrite question of the run
};
PrintJobContext &printJob();
// Ends nothing: drops an open job (tests, and a run that stops on an error).
void ResetPrintJob();

// While alive, a PDF job whose file exists asks the program's overwrite question first ("「path」は既に存在
// します。上書きしますか？"): for runs that name their files themselves (a save dialog has asked already).
// "いいえ" keeps the file and drops the job's pages; "すべて上書き" holds for the rest of the run; after "中止"
// (or a closed box) the run writes no PDF any more and PdfRunStopped() says so.
class PdfOverwriteScope {
public:
    PdfOverwriteScope();
    ~PdfOverwriteScope();
    PdfOverwriteScope(const PdfOverwriteScope &) = delete;
    PdfOverwriteScope &operator=(const PdfOverwriteScope &) = delete;
};
bool PdfRunStopped();

// Starts a job; a job already open goes on. False when its document could not be started (the reason
// has been shown).
bool BeginPrintJob(int mode, int pdfOption = 0);
// "「path」… ＰＤＦファイルを作成できませんでした。" with the reason: every PDF writer tells the user this way.
void ShowPdfFailure(const QString &path, const QString &reason);
// A PDF run that drew no page: no file was written.
void ShowNoPdfData();
// "「path」… ＰＤＦファイルを作成しました。… 開きますか？" after a PDF is complete; Yes opens it.
void OfferToOpenPdf(const QString &path);

struct OpenPageArgs {
    QString formPath;
    int mode = 0;
    int offsetX = 0, offsetY = 0; // the page's own origin, 1/100 mm
    int duplex = 0;               // 1: both sides
    int pageValue = 0;
    int textOption = -1;
    bool beginJob = false;
    QString paper;    // "A4", "B4", "A3" or empty (the form's own)
    QString formName; // the "QvPrinter.ini" key of the printing screen
    bool fit = false;
    int pdfOption = 0;
};

// Opens the form file as a page (or takes the caller's page) and sets it up for output; none when the form
// cannot be opened.
std::unique_ptr<ReportPage> OpenReportPage(std::unique_ptr<ReportPage> page, const OpenPageArgs &args);
// Outputs the page into the job's document and releases it. Mode 3: nothing.
void CloseReportPage(std::unique_ptr<ReportPage> &page, int mode);
// Finishes the job: the preview is shown, the PDF completed (and offered to be opened when askOpenPdf),
// the printer document ended. False when the document could not be completed. A PDF job without pages
// writes no file (and says so when askOpenPdf). `written` runs once the document is complete, before the PDF
// is offered: a dialog's status line then no longer reads as printing under the question.
bool EndPrintJob(int mode, bool askOpenPdf = false, int copies = 1, const std::function<void()> &written = {});
// The status line once a job of the mode is complete: "印刷終了しました！", "プレビュー終了しました！" or
// "PDF出力終了しました！"; a preview or a file is not told as printed.
QString PrintEndStatus(int mode);
// "印刷終了しました！": the end of a run whose dialog tells it so in every mode.
QString PrintEndStatus();
// Ends a run's job: an open one through EndPrintJob, `told` running once its document is complete; a run that
// opened none (nothing to print, or a workbook) or a PDF without pages is told at once. False when the open
// job's document could not be completed: nothing is told, and the run's rows keep their ticks.
bool EndPrintRun(int mode, bool askOpenPdf, int copies, const std::function<void()> &told);

// The form file opened as a page; none when the path is empty, the file is missing or cannot be read (a
// damaged file is reported once per path).
std::unique_ptr<ReportPage> OpenReportForm(const QString &formPath);
// "Zav_U8" in the program folder, and a form file in it.
QString ReportFormFolder();
QString ReportFormPath(const QString &fileName);

// Correction of a form on the mirrored side of duplex pages (1/100 mm); 0 for a form not listed.
int DuplexFormOffset(const QString &formPath);

// The scale of a page in percent: the saved scale (0 read as 100), 98 for a landscape or fitted page at
// 100, 100 outside 50 to 400, then converted for the paper override (or the form's own B4 and A3 paper).
int PageScale(int savedScale, bool fitOrLandscape, int formPaperCode, const QString &paperOverride);

struct OriginArgs {
    int offsetX = 0, offsetY = 0;  // the caller's offsets
    double shiftX = 0, shiftY = 0; // the screen's shifts in mm
    int tableOffset = 0;           // DuplexFormOffset
    int formWidth = 0;
    int orientation = 1;
    bool duplex = false;
    bool fit = false;
    bool oddPage = true;
    int paperScale = 100;
};
// The page origin in 1/100 mm; false when the page keeps its own origin.
bool PageOrigin(const OriginArgs &args, double &x, double &y);

} // namespace doza
