/*
 * Collects the pages of the flagged check lists in one page vector and later sends copies of them
 * to a printer, a PDF file, the preview or a painter. CreateCrForm has to run first, since the
 * output methods work only on the pages it left in m_pages. A list is built either by its own
 * function or by a replacement held in a process-wide table. Output never changes the stored
 * pages: paper and origin are set on a copy, so the same pages can be previewed and then printed.
 * Lengths passed on as origins are hundredths of a millimetre.
 */
#include "reports/checks/ClsPrint.h"

#include <QPaintDevice>
#include <QPainter>
#include <exception>
#include <memory>

#include "common/PrinterSettings.h"
#include "controls/PagePrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

// Shared by every ClsPrint object; an empty entry means that the list's own function in kLists is
// used.
std::array<ReviewListBuilder, kReviewListCount> &builders() {
    static std::array<ReviewListBuilder, kReviewListCount> all;
    return all;
}

using ListBody = bool (*)(CheckListRun &);
// The index is the list's flag, so this order has to match ReviewListTitle and the ticks of
// ReviewOptions.
constexpr std::array<ListBody, kReviewListCount> kLists{MakeList_CaseCorrection, MakeList_SameCaseStandardization,
                                                        MakeList_AreaFactorRepresentative,
                                                        MakeList_AreaFactorDesignated, MakeList_CaseTimeCorrection};

// Paper codes the printer takes from a form; anything else prints on A4.
int PrintPaperCode(int code) {
    return code == kPaperA3 || code == kPaperA5 || code == kPaperB4 || code == kPaperB5 ? code : kPaperA4;
}

// The preview keeps the previous paper for a code it does not know (43 postcard, 256 user size).
int PreviewPaperCode(int code, int previous) {
    switch (code) {
    case kPaperA3:
    case kPaperA4:
    case kPaperA5:
    case kPaperB4:
    case kPaperB5:
    case 43:
    case 256:
        return code;
    default:
        return previous;
    }
}

// Overwrites the output settings of the page it is given, so callers pass a copy. An orientation
// other than 2 in the form counts as portrait.
void SetPaper(ReportPage &page, int code, double originX, double originY) {
    PageOutputSettings &out = page.output;
    out.paperCode = code;
    out.paperName = PaperNameOfCode(code);
    out.orientation = page.form().orientation == 2 ? 2 : 1;
    out.scale = 100;
    out.originX = originX;
    out.originY = originY;
    out.duplex = 1;
}

} // namespace

// After the swap the parameter holds the former builder, which is what goes back to the caller. A
// flag outside 0 to 4 changes nothing and gives an empty builder.
ReviewListBuilder SetReviewListBuilder(int flag, ReviewListBuilder builder) {
    if (flag < 0 || flag >= kReviewListCount)
        return {};
    std::swap(builders()[size_t(flag)], builder);
    return builder;
}

QString ReviewListTitle(int flag) {
    switch (flag) {
    case 0:
        return QStringLiteral("取引事例に係る補正内容の審査");
    case 1:
        return QStringLiteral("同一事例の標準化補正等審査");
    case 2:
        return QStringLiteral("同一評価員における地域要因の整合性審査(代表標準地又は標準地)");
    case 3:
        return QStringLiteral("同一評価員における地域要因の整合性審査(指定基準地)");
    case 4:
        return QStringLiteral("取引事例に係る時点修正率の審査");
    default:
        return QString();
    }
}

bool ClsPrint::CreateCrForm(const std::array<bool, kReviewListCount> &flags, const QString & /*path*/,
                            const ReviewOptions &options, GridModel &work,
                            const std::function<void(const QString &)> &status) {
    const auto say = [&status](const QString &text) {
        if (status)
            status(text);
    };
    // Pages of an earlier run go first, so a second call never adds to the old lists.
    m_pages.pages().clear();
    say(QStringLiteral("出力準備中・・・"));
    // The name the lists will print on: a printer removed since it was chosen gives way to the default one.
    OutputPrinterName = ReportPrinterName(OutputPrinterName, InstalledPrinterNames(), DefaultPrinterName());
    for (int flag = 0; flag < kReviewListCount; ++flag) {
        if (!flags[size_t(flag)])
            continue;
        const QString title = QStringLiteral("【") + ReviewListTitle(flag) + QStringLiteral("】");
        say(title + QStringLiteral("ﾃﾞｰﾀ作成中・・・"));
        std::vector<ReportPage> &all = m_pages.pages();
        // Marks where this list's pages begin, for taking them out again if it fails.
        const size_t before = all.size();
        bool built = false;
        try {
            // A replacement fills a vector of its own that is taken over only on success, while
            // the lists in kLists append straight to m_pages.
            if (const ReviewListBuilder &replacement = builders()[size_t(flag)]) {
                std::vector<ReportPage> pages;
                ReviewListRun run{options, work, say, pages};
                built = replacement(run);
                if (built)
                    for (ReportPage &page : pages)
                        all.push_back(std::move(page));
            } else {
                CheckListRun run{options, work, m_pages, say};
                built = kLists[size_t(flag)](run);
            }
        } catch (const std::exception &) {
            built = false;
        }
        // The lists trap their own errors; one that still fails keeps none of its pages and stops the rest.
        if (!built) {
            // With 4 pages before and 6 now, the fifth and sixth are erased. The min keeps the
            // start within the vector should a list have left fewer pages than it found.
            all.erase(all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end());
            MsgBox(title + QStringLiteral("の作成に失敗しました。"), vbCritical);
            return false;
        }
    }
    return true;
}

// The pointer leads into the page vector and is good only until pages are added or cleared.
const ReportPage *ClsPrint::page(int number) const {
    const std::vector<ReportPage> &all = m_pages.pages();
    return number >= 1 && number <= int(all.size()) ? &all[size_t(number - 1)] : nullptr;
}

int ClsPrint::GetPaperDirect(int number) const {
    const ReportPage *p = page(number);
    return p && p->form().orientation == 2 ? 2 : 1;
}

// The printer choice goes into the shared settings before BeginPrintJob. EndPrintJob is called
// even when the job could not begin.
bool ClsPrint::output(int mode) {
    PrinterSettingsContext &printer = printerSettings();
    printer.gszOutPrinterName = OutputPrinterName;
    printer.giPaperBin = PaperBin;
    printer.gszPaperBinName = PaperBinName;
    if (!BeginPrintJob(mode)) {
        EndPrintJob(mode);
        return false;
    }
    // The preview draws from 5 mm above and left of the paper's corner, moved by the start offsets.
    const bool preview = mode == kPrintPreview;
    // With PaperStartX = 3 the origin is -500 + 300 = -200, which is 2 mm left of the corner.
    // Printer and PDF output start at 0.
    const double originX = preview ? -500 + PaperStartX * 100 : 0;
    const double originY = preview ? -500 + PaperStartY * 100 : 0;
    int paper = kPaperA4;
    for (const ReportPage &built : m_pages.pages()) {
        auto out = std::make_unique<ReportPage>(built);
        // In the preview, `paper` carries over from page to page: a form with an unknown code
        // after an A3 one is shown on A3, and as the first page on A4.
        paper = preview ? PreviewPaperCode(built.form().paperCode, paper) : PrintPaperCode(built.form().paperCode);
        SetPaper(*out, paper, originX, originY);
        CloseReportPage(out, mode);
    }
    return EndPrintJob(mode, mode == kPrintPdf);
}

bool ClsPrint::PrintAll(bool pdf) {
    // Having no pages is not an error, so the result is true; only the PDF case calls
    // ShowNoPdfData.
    if (m_pages.pages().empty()) {
        if (pdf)
            ShowNoPdfData();
        return true;
    }
    return output(pdf ? kPrintPdf : kPrintPrinter);
}

bool ClsPrint::PreviewAll() {
    if (m_pages.pages().empty())
        return true;
    return output(kPrintPreview);
}

bool ClsPrint::PrintSingle(int number) {
    const ReportPage *p = page(number);
    if (!p)
        return false;
    PrinterSettingsContext &printer = printerSettings();
    // The settings are shared with other output, so the chosen printer is put back below, whether
    // or not the job began.
    const QString chosen = printer.gszOutPrinterName;
    printer.gszOutPrinterName.clear(); // the default printer, not the chosen one
    bool done = BeginPrintJob(kPrintPrinter);
    if (done) {
        auto out = std::make_unique<ReportPage>(*p);
        SetPaper(*out, PrintPaperCode(p->form().paperCode), 0, 0);
        CloseReportPage(out, kPrintPrinter);
    }
    // EndPrintJob stands on the left of && so that it also runs when BeginPrintJob failed.
    done = EndPrintJob(kPrintPrinter) && done;
    printer.gszOutPrinterName = chosen;
    return done;
}

void ClsPrint::DrawPicture(int number, QPainter &painter) const {
    const ReportPage *p = page(number);
    if (!p || !painter.device())
        return;
    ReportPage out(*p);
    SetPaper(out, PrintPaperCode(p->form().paperCode), 0, 0);
    // Has to follow SetPaper, which takes the orientation from the form.
    out.output.orientation = 1;
    // Turns hundredths of a millimetre into device pixels: at 96 dpi, 2540 units are one inch and
    // become 96 pixels.
    PaintReportPage(painter, out, painter.device()->logicalDpiX() / 2540.0);
}

void ClsPrint::DestroyCrForm() {
    m_pages.pages().clear();
}

} // namespace doza
