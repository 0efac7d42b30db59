/*
 * Prints the bulk display, one page per lot, from the texts that a BulkDisplayView hands out.
 * PRN_MAIN picks the rows, opens the print job and, through the caller's loadRow, brings each lot
 * onto the view before PRN_SI_ALL opens the form, has the Put functions fill it and closes the
 * page. A value goes from cell text to number to formatted text to a named object of the page. The
 * view shows one lot at a time, so loading and filling must alternate. SummaryStyleNo 7 switches
 * both the form and the direct income fields, and the two must stay in step.
 */
#include "appraisal/bulk/BulkPrint.h"

#include <QCoreApplication>

#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "common/RecordHelpers.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// These names are matched as text by the view. BulkDisplay answers an unknown name with empty
// text, so a misspelt one gives no error, just missing values on the page.
const QString kPriceGrid = QStringLiteral("vaSpread2(0)");
const QString kCaseGrid = QStringLiteral("vaSpread2(1)");
const QString kDirectGrid = QStringLiteral("vaSpread2(2)");
const QString kIndirectGrid = QStringLiteral("vaSpread2(3)");
const QString kPointGrid = QStringLiteral("vaSpread2(4)");
const QString kBreakdownGrid = QStringLiteral("vaSpread2(5)");
const QString kCostGrid = QStringLiteral("vaSpread2(6)");
const QString kStandardGrid = QStringLiteral("vaSpread2(7)");
const QString kIndividualGrid = QStringLiteral("vaSpread2(8)");
const QString kFarmGrid = QStringLiteral("vaSpread2(9)");

// Under VB's format rules a # place prints a digit only where there is one, while a 0 place is
// always filled: 1234.5 comes out as "1,234.50" with kArea.
const QString kAmount = QStringLiteral("###,###,###");
const QString kBigAmount = QStringLiteral("###,###,###,###");
const QString kRate = QStringLiteral("##0.0");
const QString kArea = QStringLiteral("###,###,##0.00");
const QString kNumber = QStringLiteral("######");
const QString kAverage = QStringLiteral("##,###,###");

// The page being filled and the view it is filled from.
class PageFiller {
public:
    // Page and view are held by reference, so both must outlive the filler; PRN_SI_ALL keeps it on
    // its stack next to the open page.
    PageFiller(ReportPage &page, const BulkDisplayView &view) : m_page(page), m_view(view) {}

    void set(const QString &name, const QString &text) { SetObjText(m_page, name, text); }
    QString cell(const QString &grid, int col, int row) const { return m_view.cell(grid, col, row); }
    // The view gives text only, so the number is read back from what the screen shows, with the
    // screen's rounding in it.
    double num(const QString &grid, int col, int row) const { return Nz_Num(cell(grid, col, row)); }
    double fieldNum(const QString &control) const { return Nz_Num(m_view.field(control)); }
    QString field(const QString &control) const { return m_view.field(control); }

    void shown(const QString &name, const QString &grid, int col, int row) { set(name, cell(grid, col, row)); }
    void trimmed(const QString &name, const QString &grid, int col, int row) { set(name, Trim(cell(grid, col, row))); }
    void pattern(const QString &name, const QString &grid, int col, int row, const QString &format) {
        set(name, VbFormat(num(grid, col, row), format));
    }
    // Nothing at all for 0 (the pattern would print "0.0").
    void patternNonZero(const QString &name, const QString &grid, int col, int row, const QString &format) {
        // The test is on the unrounded value: 0 leaves the object untouched, but 0.04 passes and
        // comes out as "0.0" with kRate.
        const double value = num(grid, col, row);
        if (value != 0)
            set(name, VbFormat(value, format));
    }
    // The rate, or "／" when the correction's mark cell holds 1.
    void rateOrSlash(const QString &name, const QString &grid, int col, int markCol, int row) {
        // The mark wins over the rate: with 1 in markCol the slash is printed even if col holds a
        // number.
        if (num(grid, markCol, row) == 1)
            set(name, QStringLiteral("／"));
        else
            pattern(name, grid, col, row, kRate);
    }

    const BulkDisplayView &view() const { return m_view; }

private:
    ReportPage &m_page;
    const BulkDisplayView &m_view;
};

void PutLotFields(PageFiller &f) {
    f.set(QStringLiteral("所在"), f.field(QStringLiteral("ImTxt02(1)")));
    f.set(QStringLiteral("所有"), f.field(QStringLiteral("ImTxt02(3)")));
    f.set(QStringLiteral("地積"), AreaText(f.fieldNum(QStringLiteral("ImNum02(0)"))));
    f.set(QStringLiteral("用途区分"), f.field(QStringLiteral("ImTxt02(4)")));
    // A scale of 0 leaves the field untouched. The setting value 1 selects two decimals, so 165.5
    // prints as "165.50"; any other value takes the FormatDecimalText path with 0.
    const double standard = f.fieldNum(QStringLiteral("ImNum02(1)"));
    if (standard != 0)
        f.set(QStringLiteral("標準的画地の規模"),
              gtSettings().StandardScaleDecimals == 1 ? VbFormat(standard, kArea) : FormatDecimalText(standard, 0));
    f.set(QStringLiteral("対象地の規模"), AreaText(f.fieldNum(QStringLiteral("ImNum02(2)"))));
}

// In the price grid row 2 holds the prices and row 4 the appraised prices and ratios; columns 5 to
// 9 of both rows belong to the same five methods.
void PutPriceFields(PageFiller &f) {
    const QString &g = kPriceGrid;
    f.pattern(QStringLiteral("標準価格Ａ"), g, 1, 2, kAmount);
    f.pattern(QStringLiteral("標準価格Ｂ"), g, 2, 2, kAmount);
    f.patternNonZero(QStringLiteral("Ａ／Ｂ"), g, 3, 2, kRate);
    f.pattern(QStringLiteral("標準価格"), g, 4, 2, kAmount);
    const QString tablePrices[] = {QStringLiteral("表－比準価格"), QStringLiteral("表－収益価格"),
                                   QStringLiteral("表－積算価格"), QStringLiteral("表－公示価格"),
                                   QStringLiteral("表－基準価格")};
    // The array order is the column order: i = 0 reads column 5 and i = 4 reads column 9.
    // Reordering the names would put prices under the wrong heading.
    for (int i = 0; i < 5; ++i)
        f.pattern(tablePrices[i], g, 5 + i, 2, kAmount);
    f.set(QStringLiteral("表－個性率"), VbFormat(f.fieldNum(QStringLiteral("ImNum12(0)")), kRate));
    f.pattern(QStringLiteral("鑑定価格Ｃ"), g, 1, 4, kAmount);
    f.pattern(QStringLiteral("鑑定価格Ｄ"), g, 2, 4, kAmount);
    f.patternNonZero(QStringLiteral("Ｃ／Ｄ"), g, 3, 4, kRate);
    f.pattern(QStringLiteral("鑑定価格"), g, 4, 4, kAmount);
    const QString ratios[] = {QStringLiteral("標準価格／比準"), QStringLiteral("収益／標準価格"),
                              QStringLiteral("積算／標準価格"), QStringLiteral("公示／標準価格"),
                              QStringLiteral("基準／標準価格")};
    for (int i = 0; i < 5; ++i)
        f.patternNonZero(ratios[i], g, 5 + i, 4, kRate);
    f.set(QStringLiteral("表－鑑定評価額"), VbFormat(f.fieldNum(QStringLiteral("ImNum09(0)")), kBigAmount));
    f.set(QStringLiteral("中庸値"), VbFormat(f.fieldNum(QStringLiteral("ImNum05(0)")), kAverage));
    f.set(QStringLiteral("比準価格"), VbFormat(f.fieldNum(QStringLiteral("ImNum05(1)")), kAverage));
    // The caption itself is taken from the panel, so the page names the price with the wording
    // that the screen shows for this lot.
    f.set(QStringLiteral("Label254"), f.field(QStringLiteral("Label3(37)")));
    f.set(QStringLiteral("重視平均"), VbFormat(f.fieldNum(QStringLiteral("ImNum05(2)")), kAverage));
    // This is the same cell as the first of the ratios above, but printed in brackets and without
    // the test for 0.
    f.set(QStringLiteral("比準価格率"), QStringLiteral("(") + VbFormat(f.num(g, 5, 4), kRate) + QStringLiteral(")"));
}

void PutStandardization(PageFiller &f, int slot) {
    const QString &g = kStandardGrid;
    // Each case owns five neighbouring columns of the grid: slot 1 starts at column 1, slot 2 at 6
    // and slot 3 at 11, so slot 3 ends at column 15.
    const int b = 5 * slot - 4;
    for (int j = 1; j <= 12; ++j) {
        const QString suffix = QString::number(slot) + QStringLiteral("-") + QString::number(j);
        // The condition and its rate are printed for the first six rows only, while the division,
        // breakdown and rate columns run through all twelve. For slot 2 and row 7 just the three
        // "2-7" fields from columns 8 to 10 are set.
        if (j <= 6) {
            f.shown(QStringLiteral("取引標準条件") + suffix, g, b, j);
            f.pattern(QStringLiteral("取引標準格差") + suffix, g, b + 1, j, kRate);
        }
        f.shown(QStringLiteral("取引標準区分") + suffix, g, b + 2, j);
        f.trimmed(QStringLiteral("取引標準内訳") + suffix, g, b + 3, j);
        f.patternNonZero(QStringLiteral("取引標準率") + suffix, g, b + 4, j, kRate);
    }
}

void PutCases(PageFiller &f) {
    const QString &g = kCaseGrid;
    for (int n = 1; n <= 3; ++n) {
        // A case without a price in column 10 is skipped together with its standardization. The
        // cases do not move up: with row 2 empty, row 3 still prints in the third place.
        if (f.num(g, 10, n) == 0)
            continue;
        const QString s = QString::number(n);
        f.trimmed(QStringLiteral("取引管理-") + s, g, 2, n);
        f.pattern(QStringLiteral("取引番号-") + s, g, 3, n, kNumber);
        f.trimmed(QStringLiteral("取引所在-") + s, g, 6, n);
        f.pattern(QStringLiteral("取引地積-") + s, g, 7, n, kArea);
        f.trimmed(QStringLiteral("取引日-") + s, g, 8, n);
        f.trimmed(QStringLiteral("取引類型-") + s, g, 9, n);
        f.pattern(QStringLiteral("取引価格-") + s, g, 10, n, kAmount);
        f.pattern(QStringLiteral("取引事情-") + s, g, 11, n, kRate);
        f.pattern(QStringLiteral("取引時点-") + s, g, 12, n, kRate);
        // Column 14 is the mark for the rate in column 13, as column 19 is for column 18 below;
        // the marks themselves are not printed.
        f.rateOrSlash(QStringLiteral("取引建付-") + s, g, 13, 14, n);
        f.pattern(QStringLiteral("取引標準-") + s, g, 15, n, kRate);
        f.pattern(QStringLiteral("取引推定-") + s, g, 16, n, kAmount);
        f.rateOrSlash(QStringLiteral("取引地域-") + s, g, 18, 19, n);
        f.pattern(QStringLiteral("取引推定標準-") + s, g, 20, n, kAmount);
        f.pattern(QStringLiteral("取引率-") + s, g, 21, n, kRate);
        PutStandardization(f, n);
    }
}

// Option 0 is tested first and returns, so at most one method is printed; with neither option
// selected no income field is set.
void PutIncome(PageFiller &f) {
    auto name = [](const char16_t *base, int i) { return QString::fromUtf16(base) + QString::number(i); };
    if (BulkOptionSelected(f.view(), QStringLiteral("SSOpt1_06(0)"))) {
        // The farmland form reuses the names 直接法-1 to 直接法-10 for the columns of another grid, with
        // their own patterns. The return keeps the ordinary direct values from overwriting them.
        if (gtSettings().SummaryStyleNo == 7) {
            const QString patterns[] = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00"),
                                        QStringLiteral("#,###"),    QStringLiteral("#,##0.00"),
                                        QStringLiteral("#,##0.00"), QStringLiteral("#,###"),
                                        QStringLiteral("#,##0.0"),  QStringLiteral("#,##0.0"),
                                        QStringLiteral("#,##0.0"),  QStringLiteral("#,###")};
            // Field i reads column 5 + i with patterns[i - 1]: field 1 is column 6 and field 10 is
            // column 15. Names, columns and patterns have to be changed together.
            for (int i = 1; i <= 10; ++i)
                f.pattern(name(u"直接法-", i), kFarmGrid, 5 + i, 2, patterns[i - 1]);
            return;
        }
        const QString &g = kDirectGrid;
        f.trimmed(name(u"直接法-", 1), g, 2, 2);
        f.pattern(name(u"直接法-", 2), g, 3, 2, kNumber);
        // From field 3 on the column is the field number plus 3, as columns 4 and 5 of the grid
        // are not printed.
        for (int i = 3; i <= 7; ++i)
            f.pattern(name(u"直接法-", i), g, i + 3, 2, kBigAmount);
        f.pattern(name(u"直接法-", 8), g, 11, 2, QStringLiteral("##0.0000"));
        f.pattern(name(u"直接法-", 9), g, 12, 2, kBigAmount);
        for (int i = 10; i <= 12; ++i)
            f.pattern(name(u"直接法-", i), g, i + 3, 2, kRate);
        f.pattern(name(u"直接法-", 13), g, 16, 2, kArea);
        f.pattern(name(u"直接法-", 14), g, 17, 2, kBigAmount);
        return;
    }
    // The indirect method does not look at SummaryStyleNo: its field names and columns are the
    // same for both forms.
    if (BulkOptionSelected(f.view(), QStringLiteral("SSOpt1_06(1)"))) {
        const QString &g = kIndirectGrid;
        f.trimmed(name(u"間接法-", 1), g, 2, 2);
        f.pattern(name(u"間接法-", 2), g, 3, 2, kNumber);
        f.pattern(name(u"間接法-", 3), g, 6, 2, kBigAmount);
        f.pattern(name(u"間接法-", 4), g, 7, 2, QStringLiteral("##0.0000"));
        f.pattern(name(u"間接法-", 5), g, 8, 2, kBigAmount);
        for (int i = 6; i <= 9; ++i)
            f.pattern(name(u"間接法-", i), g, i + 3, 2, kRate);
        f.pattern(name(u"間接法-", 10), g, 13, 2, kBigAmount);
        for (int i = 11; i <= 13; ++i)
            f.pattern(name(u"間接法-", i), g, i + 3, 2, kRate);
        f.pattern(name(u"間接法-", 14), g, 17, 2, kBigAmount);
    }
}

void PutCost(PageFiller &f) {
    const QString &g = kCostGrid;
    auto name = [](int i) { return QStringLiteral("造成-") + QString::number(i); };
    // Option 2 means that the cost method is not applied: the first field carries that word and
    // the remaining cost fields are not touched.
    if (BulkOptionSelected(f.view(), QStringLiteral("SSOpt1_07(2)"))) {
        f.set(name(1), QStringLiteral("不適用"));
        return;
    }
    // Options 0 and 1 print the same cells in the same way. Without this test a panel with no
    // option selected would still print its cost row.
    if (!BulkOptionSelected(f.view(), QStringLiteral("SSOpt1_07(0)")) &&
        !BulkOptionSelected(f.view(), QStringLiteral("SSOpt1_07(1)")))
        return;
    f.trimmed(name(1), g, 2, 2);
    f.pattern(name(2), g, 3, 2, kNumber);
    // Field numbers and their columns; the field 18 does not exist (its column 21 is the slash mark of 17).
    struct Column {
        int field, col;
        const char *format;
    };
    // The column is the field number plus 3 in each entry, for example field 15 from column 18.
    // Field 17 is left out here because its rate depends on a mark.
    static const Column columns[] = {{3, 6, "###,###,###,###"},
                                     {4, 7, "##0.0"},
                                     {5, 8, "##0.0"},
                                     {6, 9, "###,###,###,###"},
                                     {7, 10, "###,###,###,###"},
                                     {8, 11, "##0.0"},
                                     {9, 12, "##0.0"},
                                     {10, 13, "###,###,###,###"},
                                     {11, 14, "###,###,###,###"},
                                     {12, 15, "##0.0"},
                                     {13, 16, "##0.0"},
                                     {14, 17, "###,###,###,###"},
                                     {15, 18, "##0.000"},
                                     {16, 19, "###,###,###,###"},
                                     {19, 22, "###,###,###,###"},
                                     {20, 23, "##0.0"},
                                     {21, 24, "###,###,###,###"}};
    for (const Column &c : columns)
        f.pattern(name(c.field), g, c.col, 2, QString::fromLatin1(c.format));
    f.rateOrSlash(name(17), g, 20, 21, 2);
}

// One published point: row 1 the official point ("公示"), row 2 the benchmark point ("基準").
void PutPoint(PageFiller &f, int row) {
    const QString &g = kPointGrid;
    // Column 13, the ratio to the standard price, decides whether the point is printed at all; at
    // 0 its breakdown is skipped too.
    if (f.num(g, 13, row) == 0)
        return;
    const bool official = row == 1;
    const QString p = official ? QStringLiteral("公示") : QStringLiteral("基準");
    const QString city = f.cell(g, 3, row);
    const double use = f.num(g, 4, row);
    // The use number from column 4 selects the wording of the name and the number, and the two
    // kinds of point use different text functions for it.
    f.set(p + QStringLiteral("－番号1"), Trim(official ? CityNameText(city, use) : CityNameWithPrefKind(city, use)));
    f.set(p + QStringLiteral("－番号2"), official ? LotUseNoText2(use) : LotUseNoText(use));
    f.set(p + QStringLiteral("－番号3"), FormatPrintNum(f.num(g, 5, row), QStringLiteral("#")));
    f.trimmed(p + QStringLiteral("－発表時点"), g, 6, row);
    f.pattern(p + QStringLiteral("－発表価格"), g, 7, row, kAmount);
    f.pattern(p + QStringLiteral("－時点"), g, 8, row, kRate);
    f.pattern(p + QStringLiteral("－標準化"), g, 9, row, kRate);
    f.pattern(p + QStringLiteral("－地域"), g, 10, row, kRate);
    f.pattern(p + QStringLiteral("－価格"), g, 12, row, kAmount);
    f.pattern(p + QStringLiteral("－価格／標準価格"), g, 13, row, kRate);
    // The breakdown grid holds both points side by side, in pairs of text and rate: the official
    // point has columns 1 to 6, the benchmark point 7 to 12. For the benchmark's 標準 part (k = 1)
    // the text is in column 9 and the rate in column 10.
    const int base = official ? 0 : 6;
    const QString parts[] = {QStringLiteral("時点"), QStringLiteral("標準"), QStringLiteral("地域")};
    for (int j = 1; j <= 5; ++j) {
        const QString s = QString::number(j);
        for (int k = 0; k < 3; ++k) {
            f.shown(p + parts[k] + QStringLiteral("内訳") + s, kBreakdownGrid, base + 2 * k + 1, j);
            f.patternNonZero(p + parts[k] + QStringLiteral("率-") + s, kBreakdownGrid, base + 2 * k + 2, j, kRate);
        }
    }
}

void PutIndividuality(PageFiller &f) {
    const QString &g = kIndividualGrid;
    for (int j = 1; j <= 10; ++j) {
        const QString s = QString::number(j);
        f.shown(QStringLiteral("個性率要因-") + s, g, 1, j);
        f.trimmed(QStringLiteral("個性率内訳-") + s, g, 2, j);
        f.patternNonZero(QStringLiteral("個性率距離-") + s, g, 3, j, QStringLiteral("##0.00"));
        f.patternNonZero(QStringLiteral("個性率-") + s, g, 4, j, kRate);
    }
    // PutPriceFields prints this same rate under another name even when it is 0; here a 0 leaves
    // the field untouched.
    const double rate = f.fieldNum(QStringLiteral("ImNum12(0)"));
    if (rate != 0)
        f.set(QStringLiteral("個性率"), VbFormat(rate, kRate));
}

} // namespace

// The choice must follow the same setting as the farmland branch of PutIncome, since the values
// written there are meant for this form.
QString BulkPrintFormFile() {
    return gtSettings().SummaryStyleNo == 7 ? QStringLiteral("SI_ALL_1_Nouchi.crf") : QStringLiteral("SI_ALL_1.crf");
}

// Besides the "1" of BulkDisplay this accepts VB's spellings of true, "-1" and "True" in any case.
// Other text counts as not selected, including the empty text of an unknown control name.
bool BulkOptionSelected(const BulkDisplayView &view, const QString &control) {
    const QString text = view.field(control).trimmed();
    return text == QLatin1String("1") || text == QLatin1String("-1") ||
           text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool PRN_SI_ALL(const BulkDisplayView &view, const BulkLotKey &key, int *printMode) {
    int localMode = kPrintPreview;
    int &mode = printMode ? *printMode : localMode;
    // Set before the first return, so the caller's variable holds the preview mode even when no
    // page could be opened.
    mode = kPrintPreview;
    const QString form = ReportFormPath(BulkPrintFormFile());
    if (!FileExists(form))
        return false;
    QString paper;
    int scale = 100;
    PaperScaleFont(kBulkPrintFormName, paper, scale);
    OpenPageArgs args;
    args.formPath = form;
    args.mode = mode;
    args.paper = paper;
    args.formName = kBulkPrintFormName;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (!page)
        return false;
    // The lot number comes from the key and the rest from the view, so the caller must pass the
    // key of the lot that the view is showing.
    PutLotNumberFields(page.get(), key.lotNo, key.lotNo1, key.lotNo2, 0);
    // The fillers write separate object names and only read the view, so their order is free, but
    // they must all run before the page is closed.
    PageFiller filler(*page, view);
    PutLotFields(filler);
    PutPriceFields(filler);
    PutCases(filler);
    PutIncome(filler);
    PutCost(filler);
    PutPoint(filler, 1);
    PutPoint(filler, 2);
    PutIndividuality(filler);
    CloseReportPage(page, mode);
    return true;
}

// Returns the number of pages produced, not of rows tried; 0 also stands for nothing to print and
// for a job that did not begin.
int PRN_MAIN(const BulkPrintRun &run) {
    int localMode = kPrintPreview;
    int &mode = run.printMode ? *run.printMode : localMode;
    // Every print command of the screen goes to the preview; the page procedure would switch to it anyway.
    mode = kPrintPreview;
    // The ticks are read once before any lot is loaded, which fixes the meter's total and keeps
    // loading from changing the selection midway.
    std::vector<int> rows;
    for (int row = 1; row <= run.rowCount; ++row)
        if (run.ticked && run.ticked(row))
            rows.push_back(row);
    const bool bulk = !rows.empty();
    const int total = bulk ? int(rows.size()) : 1;
    auto meter = [&](int value) {
        if (run.meter)
            run.meter(value, total);
    };
    auto step = [&](int done) {
        meter(done);
        if (run.repaint)
            run.repaint();
        // Pending events are handled so that the progress becomes visible, while user input is
        // held back: a click must not change the lot in the middle of the run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    meter(0);
    // The active row matters here only when nothing is ticked; a run over ticked rows may start
    // with no active row.
    if (!run.view || (!bulk && run.activeRow < 1)) {
        meter(0);
        return 0;
    }
    if (!BeginPrintJob(mode)) {
        meter(0);
        return 0;
    }
    int pages = 0;
    if (bulk) {
        // The row shown is printed as it is; every other one is loaded first.
        int shown = run.activeRow;
        int done = 0;
        for (int row : rows) {
            // With row 5 active and rows 2 and 5 ticked, row 2 is loaded, and then row 5 again
            // because the view has moved on. Comparing with activeRow instead of shown would print
            // lot 2 twice.
            if (row != shown && run.loadRow) {
                run.loadRow(row);
                shown = row;
            }
            // A page that fails is not counted and does not stop the run; the meter still
            // advances, because it counts rows.
            if (PRN_SI_ALL(*run.view, run.rowKey ? run.rowKey(row) : BulkLotKey{}, &mode))
                ++pages;
            step(++done);
        }
        // Brings the view back to the lot the user had open, unless the last row printed was that
        // one.
        if (shown != run.activeRow && run.activeRow >= 1 && run.loadRow)
            run.loadRow(run.activeRow);
    } else {
        // No load here: the active row is taken to be the lot already on the view.
        if (PRN_SI_ALL(*run.view, run.rowKey ? run.rowKey(run.activeRow) : BulkLotKey{}, &mode))
            ++pages;
        step(1);
    }
    // Closes the job begun above, after the last page; the early returns leave before a job is
    // open and so do not need it.
    EndPrintJob(mode, true, 1);
    meter(0);
    return pages;
}

} // namespace doza
