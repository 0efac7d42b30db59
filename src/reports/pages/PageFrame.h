#pragma once
// The frame every page of the current form set (report styles "2027rivuvi様式", "2027標準様式", "2027農地様式")
// is drawn in: the form file by report style, the worksheet in workbook mode, the page number, the default font
// and pen, the blocks in order, closing; plus the databases a site's pages read, kept open until the site ends.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/output/ReportFields.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace doza {

// The page being drawn; blocks shared by several pages tell them apart by it. It keeps its value after the page.
enum PageKind : int {
    kPageForm1 = 1,
    kPageForm2 = 2,
    kPageForm3 = 3,
    kPageSupp1 = 4,
    kPageSupp2 = 5,
    kPageSupp3 = 6,
    kPageSupp4 = 7,
    kPageCaseSupp = 8,
    kPageSummaryNext = 12,
};
int &giPageKind();
// The worksheet selected for the current page in print mode 3.
QString &gszXlsSheetName();

// Report styles of the settings' 総括表設定 that have pages in this set.
enum : int { kStyleTokyo = 3, kStyleStandard = 6, kStyleFarmland = 7 };

enum class FormSetPage { Form1, Form2, Form3, Supp1, Supp2, Supp3, Supp4, CaseSupp };

struct FormSetPageEntry {
    FormSetPage page;
    const char *drawerName; // the page drawer's name in the print run
    int kind;
    const char *sheet; // worksheet of the template in print mode 3; the case supplements make their own
};
const FormSetPageEntry &PageEntryOf(FormSetPage page);

// The form file name of the page, or "" when the style has none. check10 is the dialog's "横浜市様式（2024仕様）";
// fourCases the setting "標準様式の比準は4事例にする"; fromReportDialog whether the report print dialog calls.
QString FormSetFormFile(FormSetPage page, int reportStyle, bool check10, bool fourCases, bool fromReportDialog);

// What a block of a page works with.
struct PageContext {
    const PageDrawCall &call;
    ReportPage *page = nullptr; // null in print mode 3
    SheetRef sheet;             // the page's worksheet in print mode 3
    int mode = 0;
    QString formPath; // the page's form file (the case comparison reads which one)
};
using PageBlock = std::function<void(PageContext &)>;

// Blocks are installed by name by the modules that draw them; a page passes over a block not installed.
// Names: "CoverOptions", "IssuerHeader", "Conditions", "LotBlock", "DecisionBlock", "CaseComparison", "Income",
// "Cost", "MarketSentences", "PointPrices", "TaxBureauFactors", "IndividualFactors", "CaseSuppTitle", "CaseCard".
PageBlock SetPageBlock(const QString &name, PageBlock block);
void ResetPageBlocks();
// The block names of the page in order, for the report style and settings.
QStringList PageBlockNames(FormSetPage page, int reportStyle);

// Draws one page: kind, form file, worksheet or report page, page number, pen and font, blocks, close. False when
// the page was passed over (no form for the style, a missing file, a missing worksheet after its message).
bool DrawFormSetPage(const PageDrawCall &call, FormSetPage page);

// Print mode 3, a page the report template has no worksheet for (取引事例補足資料, 要因別内訳): the workbook's sheet
// of that name, or a new sheet of that name laid out as the page's form, so that the page never writes into
// another page's sheet. It becomes goXlsSheet. False, after the message the frame gives for a missing sheet,
// when there is no workbook or the form cannot be read.
bool H24_OwnPageSheet(const QString &name, const QString &formPath, SheetRef &sheet);
// "ａ", "ｂ", "ｃ" for the case slots 1 to 3 of the case supplements.
QString CaseSlotLetter(int slot);
// The worksheet name of page n (from 1) of a page that may take several: "name", "name (2)", "name (3)" ...
QString H24_PageSheetName(const QString &name, int n);

// Installs the page drawers "H24_Form1" .. "H24_Supp4" and "H24_CaseSuppABC" in the print run, where no drawer
// of that name is installed yet.
void InstallFormSetPages();

// The work folder's databases a block reads, opened once and shared by the routines the block calls; the frame
// closes them (H24_CloseCache) after each block, and the print run after each site. A file that does not exist
// gives a closed handle (the block draws nothing from it); a refused open was told by DB_Open.
Database ReportDb(const QString &fileName);
// The lot's row of 主テーブル in a database of the cache; nothing when the file or the row is missing.
std::optional<Recordset> ReportLotRow(const QString &fileName, const LotKey &key);
// The same for a block that draws on without that file: one that opens but cannot be read is told with its path
// (once per print run) and gives nothing too.
std::optional<Recordset> ReportLotRowOrTell(const QString &fileName, const LotKey &key);
// Closes every database of the cache; harmless when empty.
void H24_CloseCache();

// Narrows a named field for a long value by the page kind (Shift-JIS bytes); writes nothing.
void H24_FitFieldFont(ReportPage *page, const SheetRef &sheet, int mode, const QString &field, const QString &value);
// An area by the setting of the case-area display ("#,##0" forms, optional trailing blank, or "#,##0.00").
QString H24_CaseAreaText(double area, bool trailingBlank);
// The 値 of one row of a case value table (IDX1 = 管理１, 管理２, 頁番号, 値番号), 0 when there is none.
double H24_CaseValue(Recordset &values, const QString &kanri1, double kanri2, double pageNo, double valueNo);

} // namespace doza
