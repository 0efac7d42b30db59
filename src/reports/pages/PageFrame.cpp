/*
 * Draws the pages of the form set: it picks the form file for the report style, opens a report
 * page or selects a worksheet, and runs the blocks registered under the names the page lists.
 * InstallFormSetPages puts DrawFormSetPage behind the print run's drawer names. Page kind, sheet
 * name, block registry and open databases live in function statics, so they outlast a single page;
 * the frame empties the database cache after each block that ran. The remaining functions are
 * helpers with which blocks find a lot's row, name a sheet, narrow a font or format a value.
 */
#include "reports/pages/PageFrame.h"

#include "common/DbOpener.h"
#include "common/Rounding.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "common/PrintFormat.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageOpening.h"
#include "common/SettingsRecord.h"

#include <QFileInfo>
#include <QHash>
#include <array>

namespace doza {

namespace {

// PageEntryOf indexes this table by the enum value, so the rows must stay in the order of
// FormSetPage. A null sheet name sends the page to H24_OwnPageSheet in workbook mode.
const FormSetPageEntry kPageEntries[] = {
    {FormSetPage::Form1, "H24_Form1", kPageForm1, "様式1"},
    {FormSetPage::Form2, "H24_Form2", kPageForm2, "様式2"},
    {FormSetPage::Form3, "H24_Form3", kPageForm3, "様式3"},
    {FormSetPage::Supp1, "H24_Supp1", kPageSupp1, "補足1"},
    {FormSetPage::Supp2, "H24_Supp2", kPageSupp2, "補足2"},
    {FormSetPage::Supp3, "H24_Supp3", kPageSupp3, "補足3"},
    {FormSetPage::Supp4, "H24_Supp4", kPageSupp4, "補足4"},
    {FormSetPage::CaseSupp, "H24_CaseSuppABC", kPageCaseSupp, nullptr},
};

// The static is built on the first call, so a block can be registered during start-up whatever the
// order in which static objects are constructed.
QHash<QString, PageBlock> &blocks() {
    static QHash<QString, PageBlock> b;
    return b;
}

// The site's open databases by file name.
QHash<QString, Database> &cache() {
    static QHash<QString, Database> c;
    return c;
}

// One form per style (3, 6, 7), "" for none.
QString byStyle(int style, const char *tokyo, const char *standard, const char *farmland) {
    // A null name means the style has no such form. It comes back as an empty string, as does a
    // style outside the three, and DrawFormSetPage then passes over the page.
    const char *name = style == kStyleTokyo      ? tokyo
                       : style == kStyleStandard ? standard
                       : style == kStyleFarmland ? farmland
                                                 : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

// A call without options counts as coming from the report print dialog.
bool fromReportDialog(const PageDrawCall &call) {
    return !call.options || call.options->formName == QLatin1String(kReportPrintForm);
}

int dialogCheck(const PageDrawCall &call, int n) {
    return call.options ? call.options->Check(n) : 0;
}

void tellMissingSheet(const QString &name) {
    MsgBox(name + QStringLiteral("が開けませんでした。"), vbExclamation | vbOKOnly);
}

} // namespace

int &giPageKind() {
    static int kind = 0;
    return kind;
}

QString &gszXlsSheetName() {
    static QString name;
    return name;
}

const FormSetPageEntry &PageEntryOf(FormSetPage page) {
    return kPageEntries[static_cast<int>(page)];
}

// Only the standard style has variants; the other two styles have one fixed form per page, or
// none.
QString FormSetFormFile(FormSetPage page, int style, bool check10, bool fourCases, bool fromDialog) {
    switch (page) {
    case FormSetPage::Form1:
        return byStyle(style, "QvSI_F-1_13_H30.crf", "QvSI_F-1_H30.crf", "QvSI_F-1_H30_Nouchi.crf");
    case FormSetPage::Form2: {
        // The order of the tests decides: outside the report dialog both flags are ignored, and
        // inside it check10 wins over fourCases. With style 6, both flags set and the dialog
        // calling, the form is QvSI_F-2_14.crf.
        const char *standard = !fromDialog ? "QvSI_F-2.crf"
                               : check10   ? "QvSI_F-2_14.crf"
                               : fourCases ? "QvSI_F-2_08.crf"
                                           : "QvSI_F-2.crf";
        return byStyle(style, "QvSI_F-2_13.crf", standard, "QvSI_F-2_Nouchi.crf");
    }
    case FormSetPage::Form3:
        return byStyle(style, "QvSI_F-3_13.crf", check10 ? "QvSI_F-3_14.crf" : "QvSI_F-3.crf", "QvSI_F-3_Nouchi.crf");
    case FormSetPage::Supp1:
        return byStyle(style, nullptr, "QvSI_F-4.crf", nullptr);
    case FormSetPage::Supp2:
        return byStyle(style, "QvSI_F-5_13_2024.crf", fourCases ? "QvSI_F-5_08.crf" : "QvSI_F-5.crf", nullptr);
    case FormSetPage::Supp3:
        return byStyle(style, "QvSI_F-6_13.crf", "QvSI_F-6.crf", nullptr);
    case FormSetPage::Supp4:
        return byStyle(style, "QvSI_F-7_13.crf", "QvSI_F-7.crf", nullptr);
    case FormSetPage::CaseSupp:
        return byStyle(style, "QvSI_F-8_13.crf", nullptr, nullptr);
    }
    return QString();
}

// An empty function removes the entry. The return value is what stood there before, itself empty
// when there was nothing, so passing it back to SetPageBlock restores the former state.
PageBlock SetPageBlock(const QString &name, PageBlock block) {
    PageBlock previous = blocks().value(name);
    if (block)
        blocks().insert(name, std::move(block));
    else
        blocks().remove(name);
    return previous;
}

void ResetPageBlocks() {
    blocks().clear();
}

// The order of the names is the order of drawing. A name added here has no effect until a block is
// registered under exactly that text.
QStringList PageBlockNames(FormSetPage page, int style) {
    switch (page) {
    case FormSetPage::Form1:
        return {"CoverOptions", "IssuerHeader", "Conditions", "LotBlock", "DecisionBlock"};
    case FormSetPage::Form2:
        return {"LotBlock", "CaseComparison", "Income", "Cost", "DecisionBlock"};
    case FormSetPage::Form3: {
        QStringList names{"LotBlock", "MarketSentences", "PointPrices", "DecisionBlock"};
        if (style == kStyleTokyo)
            names << "TaxBureauFactors";
        else if (gtSettings().PrintIndividualityBreakdown == 1)
            names << "IndividualFactors";
        return names;
    }
    case FormSetPage::Supp1:
        return {"LotBlock", "PointPrices", "DecisionBlock"};
    case FormSetPage::Supp2:
        return {"LotBlock", "CaseComparison"};
    case FormSetPage::Supp3:
    case FormSetPage::Supp4:
        return {"LotBlock", "Income"};
    case FormSetPage::CaseSupp:
        return {"CaseSuppTitle", "LotBlock", "CaseCard"};
    }
    return {};
}

bool DrawFormSetPage(const PageDrawCall &call, FormSetPage which) {
    const FormSetPageEntry &entry = PageEntryOf(which);
    if (which == FormSetPage::CaseSupp && call.caseSlot == 0)
        return false;
    const SettingsRecord &s = gtSettings();
    // The style is read once here, so the form file and the block list below are chosen for the
    // same style.
    const int style = s.SummaryStyleNo;
    // The tax bureau's style has no 補足１: the page is left before anything is set.
    if (which == FormSetPage::Supp1 && style == kStyleTokyo)
        return false;
    // Set before the blocks run because they and H24_FitFieldFont branch on it. The returns
    // further down leave it at this page's kind even though nothing was drawn.
    giPageKind() = entry.kind;
    const bool fourCases = s.SalesFourCases == 1 && s.PrintStyleNo != 3; // not read for the 2027rivuvi print style
    const QString file = FormSetFormFile(which, style, dialogCheck(call, 10) == 1, fourCases, fromReportDialog(call));
    if (file.isEmpty())
        return false;
    const QString formPath = ReportFormPath(file);
    if (!QFileInfo(formPath).isFile())
        return false;

    // Exactly one of ctx.page and ctx.sheet is filled below, by mode. ctx.page only borrows from
    // the local unique_ptr, so a block must not keep it beyond its call.
    PageContext ctx{call};
    ctx.mode = call.mode;
    ctx.formPath = formPath;
    std::unique_ptr<ReportPage> page;
    if (call.mode == kPrintWorkbook) {
        ReportWorkbookContext &wb = reportWorkbook();
        if (entry.sheet) {
            gszXlsSheetName() = QString::fromUtf8(entry.sheet);
            if (!Excel_GetSheet(wb.goXlsBook.get(), wb.goXlsSheet, gszXlsSheetName())) {
                tellMissingSheet(gszXlsSheetName());
                return false;
            }
        } else if (!H24_OwnPageSheet(QStringLiteral("取引事例補足資料") + CaseSlotLetter(call.caseSlot), formPath,
                                     wb.goXlsSheet)) {
            return false;
        }
        ctx.sheet = wb.goXlsSheet;
    } else {
        page = OpenReportPage(nullptr, PageOpenArgs(call, formPath));
        if (!page)
            return false;
        ctx.page = page.get();
        if (which != FormSetPage::Form1 && which != FormSetPage::Form2)
            SetLineStyleUnlessExcel(*page, 1, 20, 0);
    }
    // 様式1 lays its page number out itself (Yokohama 2024 option).
    if (call.pageNo && which != FormSetPage::Form1)
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, QStringLiteral("頁"), *call.pageNo);
    // Workbook mode has no report page, so the default font is set for printed pages only, and
    // before any block writes.
    if (ctx.page) {
        QString face = DefaultReportFont();
        SetPrintFont(*ctx.page, 300, 300, face);
    }
    for (const QString &name : PageBlockNames(which, style)) {
        // QHash::value returns a copy, so a block that replaces or removes its own registry entry
        // while running does not destroy the function being executed. A name without a block
        // yields an empty function and is skipped.
        if (const PageBlock block = blocks().value(name)) {
            block(ctx);
            // A file is open only once at a time: the next block, or a service it calls, may open one this
            // block kept in the cache.
            H24_CloseCache();
        }
    }
    if (page)
        CloseReportPage(page, call.mode);
    return true;
}

void InstallFormSetPages() {
    for (const FormSetPageEntry &entry : kPageEntries) {
        // Captured by value, so each drawer keeps its own page after the loop has ended. The
        // drawer drops the bool that DrawFormSetPage returns.
        const FormSetPage which = entry.page;
        if (PageDrawerOf(QString::fromLatin1(entry.drawerName)))
            continue; // a drawer installed before (a test's) stays
        SetPageDrawer(QString::fromLatin1(entry.drawerName),
                      [which](const PageDrawCall &c) { DrawFormSetPage(c, which); });
    }
}

bool H24_OwnPageSheet(const QString &name, const QString &formPath, SheetRef &sheet) {
    gszXlsSheetName() = name;
    Workbook *book = reportWorkbook().goXlsBook.get();
    // A sheet that already bears the name is reused as it is; only a missing one is laid out from
    // the form.
    if (book && !book->sheet(name)) {
        const QFileInfo form(formPath);
        // A one-sheet template made up in memory. It names the form by file name alone, and the
        // form's folder is handed to the parser separately. The two-argument arg() fills both
        // places in one pass, so a percent sign in the sheet name is not taken for a placeholder.
        const QString text =
            QStringLiteral("DOZA-WORKBOOK 1\nsheet name=\"%1\" form=\"%2\"\n").arg(name, form.fileName());
        std::optional<Workbook> laidOut = ParseWorkbookTemplate(text, nullptr, form.absolutePath());
        if (laidOut && !laidOut->sheets.empty())
            book->sheets.push_back(std::move(laidOut->sheets.front()));
    }
    if (Excel_GetSheet(book, sheet, name))
        return true;
    tellMissingSheet(name);
    return false;
}

// Relies on the full-width letters having consecutive codes: slot 2 gives ａ + 1 = ｂ. Slots start
// at 1, and DrawFormSetPage turns slot 0 away before it gets here.
QString CaseSlotLetter(int slot) {
    return QString(QChar(u'ａ' + (slot - 1)));
}

QString H24_PageSheetName(const QString &name, int n) {
    return n <= 1 ? name : name + QStringLiteral(" (%1)").arg(n);
}

// Only a database that opened goes into the cache, so after a missing file or a failed open the
// next call tries again. Callers must test IsOpen on the result.
Database ReportDb(const QString &fileName) {
    auto found = cache().find(fileName);
    if (found != cache().end() && found->IsOpen())
        return *found;
    Database db;
    const QString path = LotFilePath(fileName);
    if (!QFileInfo(path).isFile())
        return db;
    if (DB_Open(db, path))
        cache().insert(fileName, db);
    return db;
}

// On success the recordset is handed over open, standing on the lot's row, and the caller closes
// it; on a miss it is closed here. A DbError passes through to the caller, which is the difference
// from ReportLotRowOrTell.
std::optional<Recordset> ReportLotRow(const QString &fileName, const LotKey &key) {
    Database db = ReportDb(fileName);
    if (!db.IsOpen())
        return std::nullopt;
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (!SeekLot(rs, key)) {
        rs.Close();
        return std::nullopt;
    }
    return rs;
}

std::optional<Recordset> ReportLotRowOrTell(const QString &fileName, const LotKey &key) {
    try {
        return ReportLotRow(fileName, key);
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(fileName));
        return std::nullopt;
    }
}

void H24_CloseCache() {
    // The try stands inside the loop so that one database failing to close does not keep the
    // others open. The handles are dropped afterwards in either case.
    for (Database &db : cache()) {
        try {
            if (db.IsOpen())
                DB_Close(db);
        } catch (const DbError &) {
            // closing never stops the run
        }
    }
    cache().clear();
}

void H24_FitFieldFont(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, const QString &value) {
    struct Row {
        int kind;
        int over;
        int zenWidth; // 0: unchanged
        int hanWidth;
    };
    // Every row that matches is applied in turn, so for one page kind the limits must rise: the
    // later row overwrites the width set by the earlier one. On kPageSupp2 a value of 20 bytes
    // gets full-width width 60; one of 24 bytes gets 60 first, then 50, and half-width width 30. A
    // value of exactly 14 bytes leaves the field untouched.
    static const Row rows[] = {
        {kPageForm3, 14, 0, 0},   {kPageSupp2, 14, 0, 0},    {kPageSupp2, 18, 60, 0},
        {kPageSupp2, 21, 50, 30}, {kPageCaseSupp, 14, 0, 0}, {kPageCaseSupp, 18, 60, 0},
    };
    const int height = giPageKind() == kPageForm3 ? 60 : 70;
    // Full-width characters count as two bytes, so eight of them make 16 and already exceed the
    // limit of 14.
    const qsizetype length = Cp932ByteLength(value);
    for (const Row &r : rows) {
        if (r.kind != giPageKind() || length <= r.over)
            continue;
        Out_SetProp(page, sheet, mode, field, kPropDefaultPitch, true);
        Out_SetProp(page, sheet, mode, field, kPropZenFontHeight, height);
        Out_SetProp(page, sheet, mode, field, kPropHanFontHeight, height);
        if (r.zenWidth)
            Out_SetProp(page, sheet, mode, field, kPropZenFontWidth, r.zenWidth);
        if (r.hanWidth)
            Out_SetProp(page, sheet, mode, field, kPropHanFontWidth, r.hanWidth);
    }
}

QString H24_CaseAreaText(double area, bool trailingBlank) {
    // SalesAreaRounding: 1 truncate to 1 ㎡, 2 round to 1 ㎡, 3 round to 10 ㎡; 0 two decimals.
    const int rule = gtSettings().SalesAreaRounding;
    if (rule < 1 || rule > 3)
        return FormatPrintNum(area, QStringLiteral("#,##0.00"));
    // An area of 1234.56 becomes 1,234 under rule 1, 1,235 under rule 2 and 1,230 under rule 3.
    // The two-decimal form above returns early and never gets the trailing blank.
    const double value = rule == 1 ? RoundValue(area, 2, 0) : RoundValue(area, 1, rule == 3 ? 1 : 0);
    QString text = FormatPrintNum(value, QStringLiteral("#,##0"));
    if (trailingBlank)
        text += QLatin1Char(' ');
    return text;
}

// Seek searches by the current index, so IDX1 is selected first, and the recordset stays on that
// index afterwards. A missing row, a null and a stored 0 all give 0, so the caller cannot tell
// them apart.
double H24_CaseValue(Recordset &values, const QString &kanri1, double kanri2, double pageNo, double valueNo) {
    values.SetIndex(QStringLiteral("IDX1"));
    values.Seek(QStringLiteral("="), kanri1, kanri2, pageNo, valueNo);
    if (values.NoMatch())
        return 0;
    const QVariant v = values.Value(QStringLiteral("値"));
    return v.isNull() ? 0 : v.toDouble();
}

} // namespace doza
