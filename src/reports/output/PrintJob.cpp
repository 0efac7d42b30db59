/*
 * Carries a print job from a report form to preview, printer or PDF through one process-wide
 * context, printJob(). OpenReportPage starts the job if asked, takes the form from a cache of
 * parsed files and sets the page's scale, origin and fonts. CloseReportPage hands the drawn page
 * to the sink, and EndPrintRun or EndPrintJob finishes the output. A job that could not start
 * stays open but marked failed, so callers go on opening and closing pages while these are dropped
 * without further messages. The workbook mode passes through begin, close and end without touching
 * the job.
 */
#include "reports/output/PrintJob.h"

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/output/PdfSink.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <cmath>

namespace doza {

namespace {

// Indexed by the result of SinkSlot, so the three modes it returns must lie within 0 to 2. An
// empty entry means that MakeSink falls back to its own choice.
std::array<PageSinkFactory, 3> &factories() {
    static std::array<PageSinkFactory, 3> f;
    return f;
}

// Parsed forms by path, dropped when the file changes: a run opens the same few forms for every lot.
struct CachedForm {
    QDateTime modified;
    qint64 size = 0;
    ReportForm form;
    std::vector<std::pair<QString, QDateTime>> parts; // the included parts, with their times when read

    // An entry without objects never counts as current. That covers the blank entry OpenReportForm
    // inserts on first sight of a path. A change to an included part also makes the whole form
    // stale, though the form file itself is untouched.
    bool current(const QFileInfo &info) const {
        if (modified != info.lastModified() || size != info.size() || form.objects.empty())
            return false;
        for (const auto &[path, time] : parts)
            if (QFileInfo(path).lastModified() != time)
                return false;
        return true;
    }
};
// OpenReportForm keeps a reference into this hash while it loads, so no other form may be inserted
// during that time.
QHash<QString, CachedForm> &formCache() {
    static QHash<QString, CachedForm> cache;
    return cache;
}
// Paths whose load failure was already shown. A form used for many lots gives one message, until
// ResetPrintJob empties the set.
QSet<QString> &reportedForms() {
    static QSet<QString> reported;
    return reported;
}

void LetEventsRun() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Every mode other than preview and PDF falls to the printer, so callers sort out the workbook
// mode before they come here.
int SinkSlot(int mode) {
    return mode == kPrintPreview || mode == kPrintPdf ? mode : kPrintPrinter;
}

// A registered factory wins, even for PDF. Without one only PDF has a sink of its own; preview and
// printer give null, which BeginPrintJob reports as no printer found.
std::unique_ptr<PageSink> MakeSink(int mode) {
    const int slot = SinkSlot(mode);
    if (factories()[size_t(slot)])
        return factories()[size_t(slot)](slot);
    if (slot == kPrintPdf)
        return std::make_unique<PdfSink>(printJob().gszPdfPath);
    return nullptr;
}

// Half to even, as the report tool's settings take whole numbers.
int RoundEven(double v) {
    // nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// `files` holds whole file names in UTF-8 separated by "|". DuplexFormOffset returns `value`, and
// PageOrigin adds it on even pages only.
struct OffsetEntry {
    int value;
    const char *files;
};
// Mirrored-side corrections of the forms, by file name (the forms are read from "Zav_U8" only).
constexpr OffsetEntry kDuplexOffsets[] = {
    {-2000, "その他１２.crf"},
    {-1700, "その他１３.crf|その他１６.crf|その他１７.crf|その他１８.crf"},
    {-1300, "その他９.crf|その他１０.crf|その他１４.crf|その他１５.crf"},
    {-1200, "QvSI_F-8_13.crf|QvSI_02_1_13.crf|QvSI_02_1_14.crf|QvSI_02_1_14_H27.crf|QvSI_02_1.crf|"
            "QvSI_02_1_MARU.crf|QvSI_02_1_Nouchi.crf"},
    {-1100, "QvSI_F-2_13.crf|QvSI_F-2_14.crf|QvSI_F-2_08.crf|QvSI_F-2.crf|QvSI_F-2_Nouchi.crf|QvSI_F-3_13.crf|"
            "QvSI_F-3.crf|QvSI_F-3_14.crf|QvSI_F-3_Nouchi.crf|QvSI_F-4.crf|QvSI_F-5_13.crf|QvSI_F-5_13_2024.crf|"
            "QvSI_F-5_08.crf|QvSI_F-5.crf|QvSI_F-6_13.crf|QvSI_F-6.crf|QvSI_F-7_13.crf|QvSI_F-7.crf"},
    {-1000, "QvSI_F-1.crf|QvSI_F-1_H30.crf|QvSI_F-1_H30_Nouchi.crf|QvSI_SOK1.crf"},
    {-900, "QvSI_F-1_13.crf|QvSI_F-1_13_H30.crf|QvSI_F-1_14.crf|QvSI_F-1_14_H30.crf"},
    {-800, "標宅２.crf|その他２１.crf"},
    {-700, "QvSI_SOK2-1.crf|QvSI_SOK2-2.crf|その他２３.crf|その他２４.crf|その他２５.crf"},
    {-600, "その他１９.crf|その他２０.crf"},
    {-400, "その他８.crf"},
    {-200, "その他１１.crf|その他２２.crf"},
    {-100, "その他２.crf|その他２６.crf|その他２７.crf"},
    {-1, "F_11.crf"},
    {0, "F-1-4.crf|その他４.crf|その他５.crf|その他６.crf"},
    {100, "SI_02_M.crf|SI_02_1.crf|F-1-6.crf|その他３.crf"},
    {200, "QvCrd_S5_3_A3T_H30CO.crf|QvCrd_S5_3_A3T_H30KO.crf"},
    {300, "QvSI_F-11.crf"},
    {400, "F-2.crf|F-2-1.crf|F-2-6.crf|F-2_kuma.crf|位置図.crf"},
    {500, "SI_02_K.crf"},
    {600, "SI_02_T.crf|SI_02_Y.crf|現況写真.crf|その他１.crf"},
    {700, "F-3.crf|F-3-2.crf|F-3-6.crf|F-1-3.crf"},
    {800, "F-1.crf|F-1-2.crf|F-1-7.crf|F_12.crf"},
    {1100, "F-1-5.crf|QvCrd_T1_1_A3M_2027REA.crf|QvCrd_T1_1_A3T_2027REA.crf|QvCrd_S5_1_A3M_H30KO.crf|"
           "QvCrd_S5_1_A3M_H30CO.crf"},
};

// The overwrite question of a run before its PDF file is written; true when the file may be written.
bool MayWritePdf(PrintJobContext &job) {
    // Outside a PdfOverwriteScope an existing file is overwritten without a question.
    if (!job.askPdfOverwrite)
        return true;
    if (job.pdfRunStopped)
        return false;
    AppContext &app = appContext();
    // An answer of 2 in giMsg1Answer lets the file through unasked, as does a path where nothing
    // exists yet.
    if (app.giMsg1Answer == 2 || !QFileInfo::exists(job.gszPdfPath))
        return true;
    app.gszMsg1Text = QStringLiteral("「") + job.gszPdfPath + QStringLiteral("」は既に存在します。上書きしますか？");
    const int answer = AskOverwrite();
    // Answers 0 and 2 write the file and 1 keeps just this one. Anything else stops the run, and
    // later files are then refused above without a question.
    job.pdfRunStopped = answer != 0 && answer != 1 && answer != 2;
    return answer == 0 || answer == 2;
}

} // namespace

// giMsg1Answer is cleared so that a 2 left from an earlier run does not silence the question in
// this one. The flag is not counted, so scopes must not nest: the inner one would end the outer
// one's asking.
PdfOverwriteScope::PdfOverwriteScope() {
    printJob().askPdfOverwrite = true;
    printJob().pdfRunStopped = false;
    appContext().giMsg1Answer = 0;
}

// pdfRunStopped is left standing, so PdfRunStopped still answers after the scope has closed.
PdfOverwriteScope::~PdfOverwriteScope() {
    printJob().askPdfOverwrite = false;
}

bool PdfRunStopped() {
    return printJob().pdfRunStopped;
}

void ShowPdfFailure(const QString &path, const QString &reason) {
    MsgBox(QStringLiteral("「") + path + QStringLiteral("」\r\n\r\nＰＤＦファイルを作成できませんでした。\r\n") +
               reason,
           vbExclamation);
}

void ShowNoPdfData() {
    MsgBox(QStringLiteral("ＰＤＦファイルを作成するデータは、ありませんでした。\r\n\r\n"), vbInformation);
}

// Returns the replaced factory so that the caller can put it back. Passing an empty one restores
// MakeSink's fallback.
PageSinkFactory SetPageSinkFactory(int mode, PageSinkFactory factory) {
    PageSinkFactory previous = std::move(factories()[size_t(SinkSlot(mode))]);
    factories()[size_t(SinkSlot(mode))] = std::move(factory);
    return previous;
}

PrintJobContext &printJob() {
    static PrintJobContext job;
    return job;
}

// Everything but the two overwrite flags returns to its default, including the page count and the
// PDF path, so the path has to be set after this call. An unfinished sink is cancelled before the
// assignment drops it.
void ResetPrintJob() {
    PrintJobContext &job = printJob();
    if (job.sink)
        job.sink->cancel();
    const bool ask = job.askPdfOverwrite, stopped = job.pdfRunStopped; // the run's scope outlives its jobs
    job = PrintJobContext{};
    job.askPdfOverwrite = ask;
    job.pdfRunStopped = stopped;
    reportedForms().clear();
}

QString ReportFormFolder() {
    return QDir(AppPath()).filePath(QStringLiteral("Zav_U8"));
}

QString ReportFormPath(const QString &fileName) {
    // The screens name their forms as the old file system let them, without regard to letter case.
    return ResolvePath(QDir(ReportFormFolder()).filePath(fileName));
}

// The match is on the whole name and is case-sensitive, so "QvSI_F-1.crf" does not pick up
// "QvSI_F-1_13.crf". A form outside the folder or not listed gets 0, the same as the entries
// listed under 0.
int DuplexFormOffset(const QString &formPath) {
    const QString folder = ReportFormFolder() + u'/';
    if (!formPath.startsWith(folder))
        return 0;
    const QString name = formPath.mid(folder.size());
    for (const OffsetEntry &e : kDuplexOffsets)
        if (QString::fromUtf8(e.files).split(u'|').contains(name))
            return e.value;
    return 0;
}

int PageScale(int savedScale, bool fitOrLandscape, int formPaperCode, const QString &paperOverride) {
    int h = savedScale == 0 ? 100 : savedScale;
    if (fitOrLandscape && h == 100)
        h = 98;
    if (h < 50 || h > 400)
        h = 100;
    double factor = 1.0;
    if (!paperOverride.isEmpty()) {
        if (formPaperCode == kPaperA3)
            factor = paperOverride == u"B4" ? 0.86 : paperOverride == u"A4" ? 0.70 : 1.0;
        else if (formPaperCode == kPaperA4)
            factor = paperOverride == u"B4" ? 1.22 : paperOverride == u"A3" ? 1.41 : 1.0;
    } else {
        // With no paper chosen, the factor comes from the form's own size: an A3 form at 100 gives
        // 141.
        const QString own = PaperNameOfCode(formPaperCode);
        factor = own == u"B4" ? 1.22 : own == u"A3" ? 1.41 : 1.0;
    }
    return RoundEven(h * factor);
}

// Even duplex pages mirror the offset and add the form's correction and the width lost to scaling.
// With scale 90, width 20000, offsetX 500, shiftX 1 and correction -1100, an odd upright page gets
// (500 + 100) / 0.9 ≈ 667. An even one gets (-500 - 100 - 1100 + 2000) / 0.9 ≈ 333. Orientation 2
// does the same on y, still using the form's width. Any other orientation returns false under
// duplex and leaves x and y untouched.
bool PageOrigin(const OriginArgs &a, double &x, double &y) {
    const double s = (a.paperScale == 0 ? 100 : a.paperScale) / 100.0;
    const double shiftX = a.shiftX * 100, shiftY = a.shiftY * 100;
    const int lost = RoundEven(a.formWidth * (1.0 - s));
    if (a.duplex) {
        if (a.orientation == 1) {
            x = (a.oddPage ? a.offsetX + shiftX : -a.offsetX - shiftX + a.tableOffset + lost) / s;
            y = (a.offsetY + shiftY) / s;
        } else if (a.orientation == 2) {
            x = (a.offsetX + shiftX) / s;
            y = (a.oddPage ? a.offsetY + shiftY : -a.offsetY - shiftY + a.tableOffset + lost) / s;
        } else {
            return false;
        }
        return true;
    }
    // Fit uses a fixed origin and ignores offsets and shifts. Duplex is tested first, so it wins
    // when both are set.
    if (a.fit) {
        x = 900;
        y = 1100;
        return true;
    }
    x = (a.offsetX + shiftX) / s;
    y = (a.offsetY + shiftY) / s;
    return true;
}

bool BeginPrintJob(int mode, int /*pdfOption: the PDF writer has no such options*/) {
    if (mode == kPrintWorkbook)
        return true;
    PrintJobContext &job = printJob();
    // May be called for each page: while a job is open the call only reports its state, and a
    // different `mode` has no effect.
    if (job.jobOpen)
        return !job.failed;
    job.gbFirstPageOfJob = true;
    // Set before the checks below, so a failed start still counts as an open job. Later pages then
    // neither repeat the question nor the message, and EndPrintJob clears the state.
    job.jobOpen = true;
    job.jobMode = mode;
    job.failed = false;
    job.jobPages = 0;
    if (SinkSlot(mode) == kPrintPdf && job.gszPdfPath.isEmpty()) {
        job.failed = true; // no file was chosen: nothing to write, nothing to tell
        return false;
    }
    if (SinkSlot(mode) == kPrintPdf && !MayWritePdf(job)) {
        job.failed = true; // the file is kept: the pages are dropped
        return false;
    }
    job.sink = MakeSink(mode);
    if (!job.sink) {
        job.failed = true;
        MsgBox(QStringLiteral("プリンタが見つかりません。"), vbExclamation);
        return false;
    }
    if (!job.sink->begin()) {
        job.failed = true;
        if (SinkSlot(mode) == kPrintPdf)
            ShowPdfFailure(job.gszPdfPath, job.sink->error());
        else
            MsgBox(job.sink->error(), vbExclamation);
        return false;
    }
    return true;
}

std::unique_ptr<ReportPage> OpenReportForm(const QString &formPath) {
    LetEventsRun();
    const QFileInfo info(formPath);
    if (formPath.isEmpty() || !info.isFile())
        return nullptr;
    // Inserts a blank entry for a new path; it is removed again below if the form does not load.
    CachedForm &cached = formCache()[formPath];
    if (!cached.current(info)) {
        QString error;
        QStringList parts;
        std::optional<ReportForm> form = LoadReportForm(formPath, &error, &parts);
        if (!form) {
            formCache().remove(formPath);
            if (!reportedForms().contains(formPath)) {
                reportedForms().insert(formPath);
                MsgBox(formPath + QStringLiteral("が開けませんでした。\r\n") + error, vbExclamation);
            }
            return nullptr;
        }
        cached = CachedForm{info.lastModified(), info.size(), std::move(*form), {}};
        for (const QString &part : parts)
            cached.parts.emplace_back(part, QFileInfo(part).lastModified());
    }
    auto page = std::make_unique<ReportPage>(cached.form, formPath);
    page->setActiveLayer(kFirstLayer);
    page->baseFolder = workFile().gszWorkPath;
    return page;
}

// The result of BeginPrintJob is not looked at: a failed job still yields a page to draw on, and
// CloseReportPage drops it. Null comes back only when there is no form, and then before the page
// is counted, so odd and even stay in step.
std::unique_ptr<ReportPage> OpenReportPage(std::unique_ptr<ReportPage> page, const OpenPageArgs &a) {
    PrintJobContext &job = printJob();
    if (a.beginJob)
        BeginPrintJob(a.mode, a.pdfOption);
    if (!page)
        page = OpenReportForm(a.formPath);
    if (!page)
        return nullptr;
    const ReportForm &form = page->form();
    PageOutputSettings &out = page->output;
    out.paperName = a.paper.isEmpty() ? PaperNameOfCode(form.paperCode) : a.paper;
    out.paperCode = PaperCodeOfName(out.paperName);
    out.orientation = form.orientation;

    // A reference into the printer settings: an unset scale of 0 is stored there as 100, not just
    // used as such here.
    int &saved = printerSettings().giPaperScale;
    if (saved == 0)
        saved = 100;
    out.scale = PageScale(saved, a.fit || form.orientation == 2, form.paperCode, a.paper);

    OriginArgs o;
    o.offsetX = a.offsetX;
    o.offsetY = a.offsetY;
    o.shiftX = Val(PrinterSettingValue(QStringLiteral("PaperXidou"), a.formName));
    o.shiftY = Val(PrinterSettingValue(QStringLiteral("PaperYidou"), a.formName));
    o.tableOffset = DuplexFormOffset(a.formPath.isEmpty() ? page->path() : a.formPath);
    o.formWidth = form.width;
    o.orientation = form.orientation;
    o.duplex = a.duplex == 1;
    o.fit = a.fit;
    o.paperScale = saved;
    // Counted before the parity test, so the first page is odd. BeginPrintJob does not restart the
    // count, but ResetPrintJob does.
    ++job.giPageCount;
    o.oddPage = job.giPageCount % 2 == 1;
    double x = 0, y = 0;
    if (PageOrigin(o, x, y)) {
        out.originX = x;
        out.originY = y;
    }
    out.duplex = a.duplex == 1 ? 2 : 1;

    const QString face = gtSettings().MinchoFont == 1 ? QStringLiteral("ＭＳ 明朝") : QStringLiteral("ＭＳ ゴシック");
    // The face chosen in the settings replaces whatever the form names, for both zenName and
    // hanName of each text object.
    for (ReportObject &obj : page->objects())
        if (obj.carriesText())
            obj.font.zenName = obj.font.hanName = face;
    page->font.zenName = page->font.hanName = face; // what the drawer draws before it sets a font
    job.gbFirstPageOfJob = false;
    return page;
}

// Takes the page from the caller and leaves the pointer null, except in workbook mode, where it
// stays. Only pages that reach the sink are counted in jobPages, which decides in EndPrintJob
// whether a PDF is written.
void CloseReportPage(std::unique_ptr<ReportPage> &page, int mode) {
    if (mode == kPrintWorkbook)
        return;
    PrintJobContext &job = printJob();
    if (page && job.jobOpen && !job.failed && job.sink) {
        job.sink->addPage(*page);
        ++job.jobPages;
    }
    LetEventsRun();
    page.reset();
}

QString PrintEndStatus(int mode) {
    if (mode == kPrintPreview)
        return QStringLiteral("プレビュー終了しました！");
    if (mode == kPrintPdf)
        return QStringLiteral("PDF出力終了しました！");
    return PrintEndStatus();
}

QString PrintEndStatus() {
    return QStringLiteral("印刷終了しました！");
}

// Calls `told` exactly once when the run ends well and not at all when it fails. Having no open
// job counts as a good end here, while EndPrintJob returns false for it.
bool EndPrintRun(int mode, bool askOpenPdf, int copies, const std::function<void()> &told) {
    if (mode == kPrintWorkbook || !printJob().jobOpen) {
        if (told)
            told();
        return true;
    }
    bool toldOnce = false;
    const bool ended = EndPrintJob(mode, askOpenPdf, copies, [&] {
        toldOnce = true;
        if (told)
            told();
    });
    // A PDF without pages is not written (and said so), but the run has still ended.
    if (ended && !toldOnce && told)
        told();
    return ended;
}

bool EndPrintJob(int mode, bool askOpenPdf, int copies, const std::function<void()> &written) {
    if (mode == kPrintWorkbook)
        return true;
    PrintJobContext &job = printJob();
    if (!job.jobOpen)
        return false;
    // The sink and flags are taken out of the context before the sink is finished, so each return
    // below leaves no job open. The local pointer then destroys the sink.
    std::unique_ptr<PageSink> sink = std::move(job.sink);
    const bool failed = job.failed;
    const int openedMode = job.jobMode;
    job.jobOpen = false;
    job.failed = false;
    // No message here: BeginPrintJob has already told the user, or was silent because no file was
    // chosen or the file was kept.
    if (failed || !sink)
        return false;
    // Judged by the mode the job was opened with, not by the argument. This path returns true
    // without calling `written`, which is why EndPrintRun checks for it.
    if (SinkSlot(openedMode) == kPrintPdf && job.jobPages == 0) {
        // Nothing was drawn: a blank file would look like a finished document.
        sink->cancel();
        if (askOpenPdf)
            ShowNoPdfData();
        return true;
    }
    sink->setCopies(copies);
    if (!sink->end()) {
        if (SinkSlot(openedMode) == kPrintPdf)
            ShowPdfFailure(job.gszPdfPath, sink->error());
        else
            MsgBox(sink->error(), vbExclamation);
        return false;
    }
    // Comes before the offer to open the file, so the caller's notice is not held up by that
    // question.
    if (written)
        written();
    if (SinkSlot(openedMode) == kPrintPdf && !job.gszPdfPath.isEmpty() && askOpenPdf)
        OfferToOpenPdf(job.gszPdfPath);
    return true;
}

void OfferToOpenPdf(const QString &path) {
    const QString prompt =
        QStringLiteral("「") + path +
        QStringLiteral("」\r\n\r\nＰＤＦファイルを作成しました。\r\n\r\nこのまま、PDFファイルを開きます"
                       "か？\r\n※ＡＤＯＢＥ ＲＥＡＤＥＲ必須\r\n\r\n");
    // The second button is the default, so pressing Enter leaves the file unopened.
    if (MsgBox(prompt, vbYesNo | vbDefaultButton2) == vbYes)
        ShellOpenFile(nullptr, path, 1);
}

} // namespace doza
