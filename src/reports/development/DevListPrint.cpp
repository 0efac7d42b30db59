/*
 * Prints the ticked cases of the list, one block of lines per case, on as many pages as the count
 * needs. PRN_MAIN walks the rows once, opening each page with PRN_01_1_START, drawing its cases
 * with PRN_01_1 and outputting it with PRN_01_1_END. The card record is reused from case to case,
 * so a line has to be drawn before the next case is loaded. Positions and number formats come from
 * two tables; ticks, loader and status text are shared with the card print.
 */
#include "reports/development/DevListPrint.h"

#include <QCoreApplication>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "common/IniFiles.h"
#include "common/PrintFormat.h"
#include "grid/GridModel.h"
#include "reports/PrintTexts.h"
#include "reports/development/DevCardPrint.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kDevListPrintForm);

// Each rule stands for one print format in NumberText; a new rule needs its own case there, or its
// numbers come out as empty text.
enum class ListRule { Whole, Money, Area, Rate, Signed };

// A right-aligned number of a line: its input, rule, right edge and offset below the line's origin.
struct ListNumber {
    const char *array;
    int index;
    ListRule rule;
    int right;
    int offset;
};

constexpr ListNumber kNumbers[] = {
    {"ImN_Z01_1", 4, ListRule::Whole, 5000, 2100},    {"ImN_Z01_1", 8, ListRule::Area, 11100, 2100},
    {"ImN_Z01_5", 0, ListRule::Money, 16700, 1600},   {"ImN_Z01_5", 4, ListRule::Money, 16700, 2100},
    {"ImN_Z01_5", 1, ListRule::Rate, 17750, 1600},    {"ImN_Z01_5", 3, ListRule::Rate, 17750, 1900},
    {"ImN_Z01_5", 2, ListRule::Signed, 17900, 2200},  {"ImN_Z01_5", 5, ListRule::Money, 20300, 1600},
    {"ImN_Z01_5", 9, ListRule::Money, 20300, 2100},   {"ImN_Z01_5", 6, ListRule::Rate, 21300, 1600},
    {"ImN_Z01_5", 8, ListRule::Rate, 21300, 1900},    {"ImN_Z01_5", 7, ListRule::Signed, 21450, 2200},
    {"ImN_Z01_5", 10, ListRule::Money, 23700, 1600},  {"ImN_Z01_5", 14, ListRule::Money, 23700, 2100},
    {"ImN_Z01_5", 11, ListRule::Rate, 24750, 1600},   {"ImN_Z01_5", 13, ListRule::Rate, 24750, 1900},
    {"ImN_Z01_5", 12, ListRule::Signed, 24900, 2200}, {"ImN_Z01_5", 15, ListRule::Rate, 26800, 1600},
    {"ImN_Z01_5", 16, ListRule::Money, 26800, 2100},  {"ImN_Z01_4", 0, ListRule::Rate, 14200, 2600},
    {"ImN_Z01_4", 1, ListRule::Rate, 20300, 2600},    {"ImN_Z01_4", 2, ListRule::Rate, 27500, 2600},
    {"ImN_Z01_4", 4, ListRule::Rate, 14200, 3100},    {"ImN_Z01_4", 5, ListRule::Rate, 20300, 3100},
    {"ImN_Z01_4", 6, ListRule::Rate, 27500, 3100},
};

// The standardization items of the correction sheet: left edges and offsets.
struct ListText {
    int index;
    int left;
    int offset;
};
// The offsets 2600 and 3100 match those of the ImN_Z01_4 entries in kNumbers, so each text shares
// its row with numbers; move both together.
constexpr ListText kItems[] = {
    {0, 8700, 2600}, {1, 14500, 2600}, {2, 20600, 2600}, {3, 8700, 3100}, {4, 14500, 3100}, {5, 20600, 3100},
};

QString NumberText(double v, ListRule rule) {
    switch (rule) {
    case ListRule::Whole:
        return FormatPrintNum(v, QStringLiteral("#"));
    case ListRule::Money:
        return FormatPrintNum(v, QStringLiteral("#,###"));
    case ListRule::Area:
        return FormatPrintNum(v, QStringLiteral("#,##0.00"));
    case ListRule::Rate:
        return FormatPrintNum(v, QStringLiteral("0.0"));
    case ListRule::Signed:
        return SignedText(v, 0, QStringLiteral("0.00"));
    }
    return {};
}

void SetListFont(ReportPage &page, int width) {
    QString face;
    SetPrintFont(page, width, 300, face);
}

} // namespace

void LoadDevListPrintOptions(DevListPrintOptions &o, const QString &iniFile) {
    // Nothing saved yet: the options keep the values they came with.
    if (ReadIni(kSection, QStringLiteral("SSCheck1"), iniFile).isEmpty())
        return;
    o.SSCheck1 = ReadIni(kSection, QStringLiteral("SSCheck1"), iniFile).trimmed().toDouble() != 0;
    o.SSCheck2 = ReadIni(kSection, QStringLiteral("SSCheck2"), iniFile).trimmed().toDouble() != 0;
}

void SaveDevListPrintOptions(const DevListPrintOptions &o, const QString &iniFile) {
    // Loading takes a nonempty SSCheck1 as the sign of saved options, so this key has to be
    // written even when the check is off. The mode is not saved.
    WriteIni(kSection, QStringLiteral("SSCheck1"), iniFile, o.SSCheck1 ? QStringLiteral("-1") : QStringLiteral("0"));
    WriteIni(kSection, QStringLiteral("SSCheck2"), iniFile, o.SSCheck2 ? QStringLiteral("-1") : QStringLiteral("0"));
}

std::unique_ptr<ReportPage> PRN_01_1_START(int pageNo, int duplex, int mode) {
    OpenPageArgs args;
    args.formPath = ReportFormPath(QString::fromLatin1(kDevListForm));
    args.mode = mode;
    args.offsetX = 500;
    args.offsetY = 500;
    args.duplex = duplex;
    args.formName = kSection;
    args.beginJob = true;
    args.pdfOption = 0;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    // The null page goes back to PRN_MAIN, which then goes through this page's rows without
    // drawing.
    if (!page)
        return page;
    SetListFont(*page, 300);
    DrawTextBox(*page, 0, 2100, 27500, 0, 2, QString::number(pageNo));
    return page;
}

void PRN_01_1(ReportPage &page, const CardBuffer &card, int line, int pageNo, const DevListPrintOptions &options) {
    // Lines count from 1, so the first block starts 2000 down, leaving the top of the page to the
    // heading and page number.
    const int origin = 2000 * line;
    const QString t1 = QStringLiteral("ImT_Z01_1"), n1 = QStringLiteral("ImN_Z01_1");
    SetListFont(page, 300);
    DrawTextBox(page, 0, origin + 2100, 1900, 0, 2,
                FormatPrintNum(line + (pageNo - 1) * kDevListLinesPerPage, QStringLiteral("#")));
    DrawTextBox(page, 2300, origin + 1600, 10000, 0, 1, card.text(t1, 2));
    // The location is set in a narrower font than the rest; the width must go back to 300 before
    // the numbers are drawn.
    SetListFont(page, 280);
    DrawTextBox(page, 5500, origin + 1600, 10000, 0, 1,
                CodePrintText(options.SSCheck1 ? 1 : 0, card.number(n1, 2), card.number(n1, 3), card.text(t1, 6)));
    SetListFont(page, 300);
    for (const ListNumber &n : kNumbers)
        DrawTextBox(page, 0, origin + n.offset, n.right, 0, 2,
                    NumberText(card.number(QString::fromUtf8(n.array), n.index), n.rule));
    for (const ListText &t : kItems)
        DrawTextBox(page, t.left, origin + t.offset, 10000, 0, 1, card.text(QStringLiteral("ImT_Z01_4"), t.index));
}

void PRN_01_1_END(std::unique_ptr<ReportPage> &page, int duplex, int pageNo, int mode) {
    if (!page)
        return;
    // In a duplex run page 2 moves by -1500 and page 3 stays; without duplex no page moves. The
    // shift comes after the drawing because it has to take the finished rows along.
    if (duplex != 0 && pageNo % 2 == 0) // the back of the sheet moves as a whole, rows and all
        ShiftLayerWithDrawings(*page, kFirstLayer, -1500, 0);
    CloseReportPage(page, mode);
    // Lets waiting window events run between pages, so the window can repaint during a long list.
    QCoreApplication::processEvents();
}

void DevListPrinter::PRN_MAIN(GridModel &list, int duplex) {
    const int count = CountDevListTicks(list);
    if (count == 0)
        return;
    SitePrintRunning running(progress);
    const int mode = options.mode;
    progress.meterMax = count;
    progress.meterValue = 0;
    // Rounds up: 8 cases give 7 / 8 + 1 = 1 page, 9 give 8 / 8 + 1 = 2.
    const int pages = (count - 1) / kDevListLinesPerPage + 1;
    printJob().giPageCount = 0;
    // k is the list row and runs on from page to page, while j counts the lines of the current
    // page. Resetting k for each page would print the first cases again.
    int k = 0;
    const int last = list.MaxRows();
    std::vector<int> printed; // unticked once the printer has the whole document
    for (int p = 1; p <= pages; ++p) {
        std::unique_ptr<ReportPage> page = PRN_01_1_START(p, duplex, mode);
        int j = 0;
        // A page ends at eight drawn lines or at the end of the list. With 9 ticks, page 2 takes
        // one case and then passes over the remaining rows until k reaches the last one.
        while (j < kDevListLinesPerPage && k < last) {
            ++k;
            if (!IsDevListRowTicked(list, k))
                continue;
            ++j;
            if (DevCaseDbExists()) {
                const CaseKey key = CaseListRowKey(list, k);
                SetSitePrintStatus(progress, DevPrintingStatus(key));
                const CardBuffer &card = LoadDevCardCase(key);
                // Without a page the case is still loaded and counted, so the progress goes on to
                // its maximum.
                if (page)
                    PRN_01_1(*page, card, j, p, options);
            }
            printed.push_back(k);
            ++progress.meterValue;
            if (progress.repaint)
                progress.repaint();
        }
        PRN_01_1_END(page, duplex, p, mode);
    }
    // The end is told, and a printer run's rows unticked, only once the document is complete.
    if (EndPrintRun(mode, true, 1, [&] { SetSitePrintStatus(progress, PrintEndStatus()); }) && mode == kPrintPrinter)
        for (int row : printed)
            list.SetText(1, row, QStringLiteral("0"));
}

} // namespace doza
