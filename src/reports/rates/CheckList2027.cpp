/*
 * Gathers the lines of a check list from a wizard grid and writes them page by page into the
 * numbered fields of a report form. The two public functions differ in the rows and columns they
 * take; both hand their lines to one routine that opens, fills and closes the pages and then ends
 * the print job. The installer gives the wizard the one-column list as a callback.
 */
#include "reports/rates/CheckList2027.h"

#include <QDateTime>
#include <memory>
#include <vector>

#include "cases/rates/wizard/CheckListPrint.h"
#include "common/ErrorBox.h"
#include "common/TextBytes.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"

namespace doza {

namespace {

// Also the highest field number used: the line counter runs from 1 to 35 and starts again on the
// next page.
constexpr int kLinesPerPage = 35;
// Character width of the full-width glyphs for lines too long for the normal width.
constexpr int kNarrowWidth = 250;

QString LineField(const char16_t *base, int line) {
    return QString::fromUtf16(base) + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

// One printed line: the grid row it came from, the category (two-column form only) and the content.
struct CheckLine {
    // Printed as it stands, so the printed numbers have gaps where hidden rows were left out.
    int row;
    QString category;
    QString content;
};

bool PrintLines(int mode, const std::vector<CheckLine> &lines, const QString &formFile, bool withCategory,
                int narrowAbove) {
    if (lines.empty()) {
        MsgBox(QStringLiteral("印刷したい宅地に印をつけて下さい"), vbExclamation);
        return false;
    }
    // Rounds up: 35 lines give 34 / 35 + 1 = 1 page, 36 lines give 2.
    const int pages = (int(lines.size()) - 1) / kLinesPerPage + 1;
    bool produced = true;
    std::unique_ptr<ReportPage> page;
    int pageNo = 0, line = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Zero means that no page is open, at the start and after each close.
        if (line == 0) {
            OpenPageArgs args;
            args.formPath = ReportFormPath(formFile);
            args.mode = mode;
            args.offsetX = 500;
            args.offsetY = 500;
            args.beginJob = true;
            args.formName = QStringLiteral("KAN_WizHendo");
            page = OpenReportPage(nullptr, args);
            ++pageNo;
            // Leaves the loop instead of returning, so that a job opened for earlier pages is
            // still ended below.
            if (!page) {
                produced = false;
                break;
            }
            // Each page is stamped with the time it is opened.
            Out_SetText(page.get(), SheetRef(), mode, QStringLiteral("印刷日付"),
                        CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
            Out_SetText(page.get(), SheetRef(), mode, QStringLiteral("ページ番号"),
                        QString::number(pageNo) + QStringLiteral("/") + QString::number(pages));
        }
        ++line;
        const CheckLine &l = lines[i];
        Out_SetText(page.get(), SheetRef(), mode, LineField(u"行番号", line), QString::number(l.row));
        if (withCategory)
            Out_SetText(page.get(), SheetRef(), mode, LineField(u"区分", line), l.category);
        const QString content = LineField(u"内容", line);
        // The limit counts bytes and is exclusive: with 170, a content of 170 bytes keeps the
        // normal width and one of 171 is narrowed.
        if (AnsiByteLen(l.content) > narrowAbove)
            Out_SetProp(page.get(), SheetRef(), mode, content, kPropZenFontWidth, kNarrowWidth);
        Out_SetText(page.get(), SheetRef(), mode, content, l.content);
        // With 36 lines the first page closes at i = 34, and the second opens and closes at i =
        // 35.
        if (line == kLinesPerPage || i + 1 == lines.size()) {
            CloseReportPage(page, mode);
            line = 0;
        }
    }
    if (!printJob().jobOpen)
        return false;
    const bool ended = EndPrintJob(mode, true, 1);
    return produced && ended;
}

} // namespace

// Hidden rows are printed here too, unlike in the two-column list.
bool H24_CheckList2027(int mode, const GridModel &grid) {
    std::vector<CheckLine> lines;
    for (int j = 1; j <= grid.MaxRows(); ++j)
        lines.push_back({j, QString(), grid.GetText(1, j)});
    return PrintLines(mode, lines, QStringLiteral("CheckList1_2027.crf"), false, 170);
}

bool H24_CheckList2027Kubun(int mode, const GridModel &grid) {
    std::vector<CheckLine> lines;
    for (int j = 1; j <= grid.MaxRows(); ++j)
        if (!grid.RowHidden(j))
            lines.push_back({j, grid.GetText(1, j), grid.GetText(2, j)});
    return PrintLines(mode, lines, QStringLiteral("CheckList2_2027.crf"), true, 160);
}

void InstallRateCheckLists() {
    // The path is stored before printing starts; in the other modes the stored path stays as it
    // was.
    SetWizardCheckListPrinter([](int mode, const GridModel &grid, const QString &pdfPath) {
        if (mode == kPrintPdf)
            printJob().gszPdfPath = pdfPath;
        return H24_CheckList2027(mode, grid);
    });
}

} // namespace doza
