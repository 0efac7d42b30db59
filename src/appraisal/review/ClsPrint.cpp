/*
 * Builds the check lists of the report review with exchangeable builder functions and sends their
 * pages through one print job. The builders sit in one table shared by the whole program, indexed
 * by list number, so they must be installed before CreateCrForm runs. CreateCrForm gathers the
 * pages in m_pages, and PrintAll and PreviewAll both pass them to output. Output works on copies,
 * so the same pages can go out again until DestroyCrForm or the next CreateCrForm clears them.
 */
#include "appraisal/review/ClsPrint.h"

#include <memory>

#include "common/PrinterSettings.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

// The table is created at the first call, so a builder can be installed even while other static
// objects are still being set up. Its entries start as empty functions, which CreateCrForm skips.
std::array<ReviewListBuilder, kReviewListCount> &builders() {
    static std::array<ReviewListBuilder, kReviewListCount> all;
    return all;
}

const QString kReportName = QStringLiteral("SI_UT_003");

} // namespace

ReviewListBuilder SetReviewListBuilder(int flag, ReviewListBuilder builder) {
    if (flag < 0 || flag >= kReviewListCount)
        return {};
    // After the swap the parameter holds the former builder, so a caller can put it back later by
    // passing the returned value in again.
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

int ClsPrint::CreateCrForm(const std::array<bool, kReviewListCount> &flags, const QString & /*path*/,
                           const ReviewOptions &options, GridModel &work,
                           const std::function<void(const QString &)> &status) {
    // The status callback may be empty. The wrapper tests it once here, so builders can call
    // run.status without a check.
    const auto say = [&status](const QString &text) {
        if (status)
            status(text);
    };
    m_pages.clear();
    say(QStringLiteral("出力準備中・・・"));
    for (int flag = 0; flag < kReviewListCount; ++flag) {
        if (!flags[size_t(flag)])
            continue;
        const QString title = QStringLiteral("【") + ReviewListTitle(flag) + QStringLiteral("】");
        say(title + QStringLiteral("ﾃﾞｰﾀ作成中・・・"));
        const ReviewListBuilder &build = builders()[size_t(flag)];
        if (!build)
            continue;
        // A list that fails keeps none of its pages.
        std::vector<ReportPage> built;
        // The run refers to locals of this loop pass, so a builder must not keep it after
        // returning.
        ReviewListRun run{options, work, say, built};
        if (!build(run)) {
            MsgBox(title + QStringLiteral("の作成に失敗しました。"), vbCritical);
            // Pages of earlier lists stay. With lists 0, 1 and 2 flagged and 1 failing, m_pages
            // holds the pages of list 0 and list 2 is not tried.
            break;
        }
        for (ReportPage &page : built)
            m_pages.push_back(std::move(page));
    }
    return 0;
}

bool ClsPrint::output(int mode) {
    PrinterSettingsContext &printer = printerSettings();
    printer.gszOutPrinterName = OutputPrinterName;
    printer.giPaperBin = PaperBin;
    printer.gszPaperBinName = PaperBinName;
    if (!BeginPrintJob(mode))
        return false;
    printJob().giPageCount = 0;
    for (const ReportPage &built : m_pages) {
        OpenPageArgs args;
        args.mode = mode;
        args.formName = kReportName;
        // The page keeps its own paper unless one of the sizes the job knows is chosen.
        if (PaperSize == QLatin1String("B4") || PaperSize == QLatin1String("A3"))
            args.paper = PaperSize;
        // Opening consumes the page it is given, so it gets a copy and m_pages stays whole for
        // another output.
        std::unique_ptr<ReportPage> page = OpenReportPage(std::make_unique<ReportPage>(built), args);
        if (page)
            CloseReportPage(page, mode);
    }
    return EndPrintJob(mode, mode == kPrintPdf);
}

bool ClsPrint::PrintAll(bool pdf) {
    // Having no pages counts as success, not as an error. Only the PDF case tells the user.
    if (m_pages.empty()) {
        if (pdf)
            MsgBox(QStringLiteral("ＰＤＦファイルを作成するデータは、ありませんでした。"), vbInformation);
        return true;
    }
    return output(pdf ? kPrintPdf : kPrintPrinter);
}

void ClsPrint::PreviewAll() {
    if (m_pages.empty())
        return;
    output(kPrintPreview);
}

void ClsPrint::DestroyCrForm() {
    m_pages.clear();
}

} // namespace doza
