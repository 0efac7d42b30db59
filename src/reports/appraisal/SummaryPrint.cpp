/*
 * Prints the summary sheet as a run of pages, from the print list that the caller has filled.
 * PrintSummarySheet walks the page range and draws each page as a header page, a list page of the
 * current form set through H24_Summary, or a page of the 2009 set through H21_Summary. Style 1 has
 * no separate header page and lists rows from page 1 on. H24_Summary opens and closes its
 * databases for every page, taking lot details from the register and amounts from the price file.
 * Status, meter and header blocks go through hooks that may be left unset.
 */
#include "reports/appraisal/SummaryPrint.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/SummaryList.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/H21Summary.h"
#include "reports/pages/PageFrame.h"

namespace doza {

namespace {

const char *const kDialogForm = "SI_prn_01";
constexpr int kPageOffsetY = 500; // the summary pages sit 5 mm lower than the form's origin
constexpr int kPageOffsetX = 500; // and, in the current set's list pages, 5 mm further right

void Say(const SummaryPrintHooks &h, const QString &text) {
    if (h.status)
        h.status(text);
}

void Meter(const SummaryPrintHooks &h, int value) {
    if (h.progress)
        h.progress(value);
}

// Opens a page with the paper set for the print dialog. The result can be null, which
// DrawHeaderPage tests before drawing.
std::unique_ptr<ReportPage> OpenSummaryPage(const QString &formFile, const SummaryPrintOptions &o) {
    QString paper;
    int scale = 100;
    double x = 0, y = 0;
    LoadPrinterSettings(QString::fromUtf8(kDialogForm), paper, scale, x, y);
    OpenPageArgs a;
    a.formPath = ReportFormPath(formFile);
    a.mode = o.mode;
    a.offsetY = kPageOffsetY;
    a.duplex = o.duplex ? 1 : 0;
    a.beginJob = true;
    a.paper = paper;
    a.formName = QString::fromUtf8(kDialogForm);
    return OpenReportPage(nullptr, a);
}

void SetText(ReportPage *page, int mode, const char *field, const QVariant &value) {
    Out_SetText(page, SheetRef{}, mode, QString::fromUtf8(field), value);
}

// The page number and the title that every summary page carries.
void PageHeading(ReportPage *page, const SummaryPrintOptions &o, int pageNumber, bool firstPage) {
    // Hiding the number takes precedence over printing one. A pageNumber of 0 writes nothing and
    // leaves the field as the form has it.
    if (o.hidePageNumber)
        Out_SetProp(page, SheetRef{}, o.mode, QStringLiteral("頁"), kPropVisible, false);
    else if (pageNumber > 0)
        SetText(page, o.mode, "頁", pageNumber);
    if (firstPage && o.summaryTitle)
        SetText(page, o.mode, "Label2", QStringLiteral("総括表"));
}

void HeaderBlocks(ReportPage &page, const SummaryPrintOptions &o, const SummaryPrintHooks &h) {
    if (h.issuerBlock)
        h.issuerBlock(page, o.mode);
    if (h.conditionsBlock)
        h.conditionsBlock(page, o.mode);
}

// The header page of style 2 and of the current form set; false when its form is missing.
bool DrawHeaderPage(const SummaryPrintOptions &o, const SummaryPrintHooks &h) {
    const QString form = SummaryHeaderForm(o.style);
    if (!FileExists(ReportFormPath(form)))
        return false;
    std::unique_ptr<ReportPage> page = OpenSummaryPage(form, o);
    if (!page)
        return false;
    PageHeading(page.get(), o, o.pageNumbers ? 1 : 0, true);
    HeaderBlocks(*page, o, h);
    CloseReportPage(page, o.mode);
    return true;
}

// Groups the digits by thousands, so 1234567 becomes "1,234,567"; Nz_Num comes first because the
// field may be Null.
QString Money(const QVariant &v) {
    return VbFormat(Nz_Num(v), QStringLiteral("###,###,###,###"));
}

// The rows of one list page of the current form set: how many, and where row i stands.
struct SummaryLayout {
    int rows;
    int step;
    int base;
    // Takes i from 1. Both layouts put row 1 at 4000; the last row is at 22000 with ten rows and
    // at 26800 with twenty.
    int rowY(int i) const { return step * i + base; }
};
SummaryLayout LayoutOf(bool tenRows) {
    return tenRows ? SummaryLayout{10, 2000, 2000} : SummaryLayout{20, 1200, 2800};
}

constexpr int kParentMarkX = 1400;
constexpr int kParentMarkWidth = 1000;

// One lot row of a current-set list page from the register and the price summary (either may lack the lot).
void PutSummaryRow(ReportPage &page, int mode, int i, const LotKey &key, Recordset *reg, Recordset &prices,
                   bool cityInLocation) {
    // The form's fields carry the row number at their end, so 地積 in row 3 is written to "地積3".
    const QString n = QString::number(i);
    auto put = [&](const QString &field, const QVariant &value) {
        Out_SetText(&page, SheetRef{}, mode, field + n, value);
    };
    // A null reg means the register could not be opened. The two seeks are independent, so a lot
    // missing from one source still shows what the other has.
    if (reg && SeekLot(*reg, key)) {
        const Recordset &r = *reg;
        std::optional<QString> abbreviation;
        // Left without a value unless the setting is 1, which keeps "no abbreviation wanted" apart
        // from an abbreviation that is empty.
        if (gtSettings().LotNumberAbbrev == 1)
            abbreviation = Nz_Str(r.Value(QStringLiteral("略称")));
        PutLotNumberFields(&page, Nz_Str(r.Value(QStringLiteral("標準宅地番号"))),
                           Nz_Num(r.Value(QStringLiteral("標準宅地番号1"))),
                           Nz_Num(r.Value(QStringLiteral("標準宅地番号2"))), i, abbreviation);
        const QString place = Nz_Str(r.Value(QStringLiteral("所在地番")));
        put(QStringLiteral("所在地番"),
            CityLocationText(cityInLocation ? 1 : 0, Nz_Num(r.Value(QStringLiteral("市区町村№"))), place));
        put(QStringLiteral("地積"), AreaText(Nz_Num(r.Value(QStringLiteral("地積")))));
        put(QStringLiteral("住居表示"), Nz_Str(r.Value(QStringLiteral("住居表示"))));
    }
    if (SeekLot(prices, key)) {
        put(QStringLiteral("標準価格"), Money(prices.Value(QStringLiteral("標準価格"))));
        put(QStringLiteral("鑑定総額"), Money(prices.Value(QStringLiteral("総額"))));
        put(QStringLiteral("鑑定価格"), Money(prices.Value(QStringLiteral("鑑定価格"))));
    }
}

} // namespace

QString SummaryHeaderForm(int style) {
    return style == 2 ? QStringLiteral("F-1-4.crf") : QStringLiteral("QvSI_SOK1.crf");
}

// In style 1 the first page has a form of its own because it holds fewer rows than the pages after
// it. Style 2 uses the same list form as style 1, and its page 1 comes from SummaryHeaderForm.
QString SummaryListForm(int style, bool tenRows, int page) {
    if (style == 1 && page == 1)
        return QStringLiteral("F-1-3.crf");
    if (IsH21SummaryStyle(style))
        return QStringLiteral("F-1-2.crf");
    return tenRows ? QStringLiteral("QvSI_SOK2-2.crf") : QStringLiteral("QvSI_SOK2-1.crf");
}

// Draws one list page and returns true once the page could be opened, even if reading the tables
// then fails. The price file and the form are required; the register is optional.
bool H24_Summary(const GridModel &printList, const SummaryPrintOptions &o, int pageNo,
                 std::optional<int> pageNumberMarker) {
    const QString pricePath = LotFilePath(QStringLiteral("SI_00.MDB"));
    if (!FileExists(pricePath))
        return false;
    QString paper;
    int fontScale = 100;
    PaperScaleFont(QString::fromUtf8(kDialogForm), paper, fontScale);
    // The page kind is shared state, so it is set before the page is opened and stays set after
    // this function returns.
    giPageKind() = kPageSummaryNext;
    const SummaryLayout layout = LayoutOf(o.tenRows);
    const QString formPath = ReportFormPath(SummaryListForm(o.style, o.tenRows, pageNo));
    if (!FileExists(formPath))
        return false;

    Database reg;
    Recordset regRs;
    // A missing register leaves the register's fields of every row empty; the opener tells of it.
    const QString regPath = RegisterDbPath(titleInfo().gdShikuNo);
    const bool haveRegister = DB_OpenReadOnly(reg, regPath);
    Database prices;
    // The register may already be open at this point and must be closed before leaving.
    if (!DB_OpenReadOnly(prices, pricePath)) {
        if (haveRegister)
            DB_Close(reg);
        return false;
    }
    OpenPageArgs a;
    a.formPath = formPath;
    a.mode = o.mode;
    a.offsetX = kPageOffsetX;
    a.offsetY = kPageOffsetY;
    a.duplex = o.duplex ? 1 : 0;
    a.beginJob = true;
    a.paper = paper;
    a.formName = QString::fromUtf8(kDialogForm);
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, a);
    const bool drawn = page != nullptr;
    if (page) {
        QString face = DefaultReportFont();
        SetPrintFont(*page, 300, 300, face);
        if (o.hidePageNumber)
            Out_SetProp(page.get(), SheetRef{}, o.mode, QStringLiteral("頁"), kPropVisible, false);
        // The marker only says whether a number is wanted; the number written is pageNo.
        if (pageNumberMarker)
            SetText(page.get(), o.mode, "頁", pageNo);
        try {
            if (haveRegister)
                regRs = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            Recordset priceRs = prices.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            const bool markParents = o.style == kStyleFarmland && o.parentMark;
            for (int i = 1; i <= layout.rows; ++i) {
                // Page 1 is the header, so list rows start on page 2: with 20 rows a page, page 3
                // begins at 20 * (3 - 2) + 1 = 21. Positions beyond the end of the list stay
                // blank. SummaryPageRows and SummaryPageCount use the same split and have to
                // change with this one.
                const int r = layout.rows * (pageNo - 2) + i;
                if (r < 1 || r > printList.MaxRows())
                    continue;
                if (markParents && printList.GetText(kSokParent, r) == QLatin1String("1"))
                    DrawTextBox(*page, kParentMarkX, layout.rowY(i), kParentMarkWidth, 0, 1, QStringLiteral("主"));
                PutSummaryRow(*page, o.mode, i, SummaryRowKey(printList, r), haveRegister ? &regRs : nullptr, priceRs,
                              o.cityInLocation);
            }
            priceRs.Close();
        } catch (const DbError &) {
            // a damaged table leaves the rest of the page empty; the page is still put out
        }
        // Stands after the try block so that a page cut short by a database error is still closed
        // and put out.
        CloseReportPage(page, o.mode);
    }
    if (haveRegister) {
        regRs.Close();
        DB_Close(reg);
    }
    DB_Close(prices);
    return drawn;
}

// A pageNumber of 0 stands for no number and becomes an empty optional for the current set. The
// 2009 set gets the options and hooks instead.
bool DrawSummaryListPage(const GridModel &printList, const SummaryPrintOptions &o, int pageNo, int pageNumber,
                         const SummaryPrintHooks &h) {
    if (IsCurrentSummaryStyle(o.style))
        return H24_Summary(printList, o, pageNo, pageNumber > 0 ? std::optional<int>(pageNumber) : std::nullopt);
    return H21_Summary(printList, o, pageNo, h);
}

// Returns true for a style that has no summary sheet, since there is nothing to print. False comes
// only from a header page that could not be drawn; the results of list pages are not checked, so
// the run goes on past one that fails.
bool PrintSummarySheet(const GridModel &printList, const SummaryPrintOptions &options, const SummaryPrintHooks &h) {
    if (!IsH21SummaryStyle(options.style) && !IsCurrentSummaryStyle(options.style))
        return true;
    SummaryPrintOptions o = options;
    // A page input left at 0 counts as 1, so 0 to 0 prints page 1. A range whose start lies after
    // its end draws no page.
    if (o.from == 0)
        o.from = 1;
    if (o.to == 0)
        o.to = 1;
    printJob().giPageCount = 0;
    // Every page opens the files again: a file that cannot be opened is told once per run.
    DbRefusalToldOnceScope toldOnce;
    Meter(h, 1);
    Say(h, QStringLiteral("ただ今、「 【総括表】 」印刷中・・・"));
    // The run is keyed by the site in the first row of the print list.
    if (h.setReportKey)
        h.setReportKey(SummaryRowKey(printList, 1));

    BeginPrintJob(o.mode);
    int printed = 0;
    for (int p = o.from; p <= o.to; ++p) {
        // Tested before the header case because page 1 of this style already lists rows.
        if (o.style == 1) {
            DrawSummaryListPage(printList, o, p, o.pageNumbers ? p : 0, h);
        } else if (p == 1) {
            if (!DrawHeaderPage(o, h)) {
                // Nothing has been drawn in this job before the header page: drop it.
                ResetPrintJob();
                Say(h, QString());
                Meter(h, 0);
                return false;
            }
        } else if (IsCurrentSummaryStyle(o.style)) {
            // The dialog always numbers the list pages of the current set.
            H24_Summary(printList, o, p, p);
        } else {
            DrawSummaryListPage(printList, o, p, o.pageNumbers ? p : 0, h);
        }
        // Counts pages handled in this run, not page numbers: a duplex run from 2 to 7 ends a job
        // after pages 3 and 5. The last pair is left to EndPrintRun, which is why the test below
        // needs p < o.to.
        ++printed;
        // Duplex printers take the job two sides at a time.
        if (o.duplex && o.mode == kPrintPrinter && printed % 2 == 0 && p < o.to)
            EndPrintJob(o.mode);
    }
    // Cleared before EndPrintRun, whose callback sets the closing status; in the reverse order
    // that text would be wiped at once.
    Say(h, QString());
    Meter(h, 0);
    // The end is told only once the document is complete.
    EndPrintRun(o.mode, o.mode == kPrintPdf, 1, [&] { Say(h, PrintEndStatus()); });
    return true;
}

} // namespace doza
