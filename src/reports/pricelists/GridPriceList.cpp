/*
 * Prints the ticked rows of a grid onto numbered line fields of a form, page after page, with one
 * loop serving two lists that differ in their traits. A kind names the form, the lines per page
 * and a field table; PRN_MAIN walks the rows, FieldValue turns each table entry into a text, and
 * the entry's name plus the line number selects the field on the page. Ticks are counted before
 * the job begins and removed only after EndPrintRun reports success, so a run that stops early can
 * be started again with the same rows.
 */
#include "reports/pricelists/GridPriceList.h"

#include <optional>
#include <vector>

#include "common/AddressText.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageOpening.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

using V = GridPriceValue;

// Both grids keep the tick in column 1 and the lot number in columns 3 to 5; FieldValue and
// PRN_MAIN rely on this without asking the kind.
constexpr int kTickColumn = 1;
constexpr int kPageOrigin = 500; // both lists sit 5 mm in from the page's corner
constexpr int kFontSize = 280;

constexpr GridPriceField kPriceListFields[] = {
    {u"主", V::ParentMark, 2},       {u"標準宅地番号", V::LotNumber},
    {u"用途区分", V::Text, 6},       {u"地積", V::Number, 23, u"0.00"},
    {u"標準", V::Text, 7},           {u"メモ標準", V::Text, 8},
    {u"単価", V::Text, 9},           {u"メモ単価", V::Text, 10},
    {u"比準価格", V::Text, 11},      {u"収益価格", V::Text, 12},
    {u"月額実質賃料", V::Text, 13},  {u"月額支払賃料", V::Text, 14},
    {u"積算価格", V::Text, 15},      {u"規準価格", V::Text, 16},
    {u"（比）準価格", V::Text, 17},  {u"地域格差", V::NonZeroText, 19},
    {u"個性率", V::NonZeroText, 18}, {u"相続路線価格", V::Text, 20},
    {u"総額", V::Text, 21},
};

// The column numbers repeat those of quick_table::Col, for example 20 for Official and 25 for
// Benchmark. Renumbering that enum without changing this table would print other columns under
// these names.
constexpr GridPriceField kQuickTableFields[] = {
    {u"主", V::ParentMark, 2},
    {u"NO", V::RunningNumber},
    {u"標準宅地番号", V::LotNumber},
    {u"標準", V::Text, 8},
    {u"標準変動率", V::Number, 9, u"0.0"},
    {u"比準価格", V::Text, 10},
    {u"比準価格割合", V::Number, 11, u"0.0"},
    {u"収益価格", V::Text, 12},
    {u"収益価格割合", V::Number, 13, u"0.0"},
    {u"規準価格", V::Text, 20},
    {u"規準価格割合", V::Number, 21, u"0.0"},
    {u"（比）準価格", V::Text, 25},
    {u"（比）準価格割合", V::Number, 26, u"0.0"},
    {u"個性率", V::Number, 28, u"0.0"},
    {u"１㎡当たり価格", V::Text, 29},
    {u"地積", V::Number, 31, u"#,##0.00"},
    {u"総額", V::Text, 30},
};

// The kinds hold only pointers and a span into static data, and GridPriceListPrinter keeps a
// reference to its kind, so a kind must outlive its printer. These two live as long as the
// program.
const GridPriceListKind kPriceList{u"SI_prn_04", u"【価格一覧表印刷】", u"価格一覧表印刷", u"SI_13.crf",
                                   11,           kPriceListFields};
const GridPriceListKind kQuickTable{
    u"SI_OPT_14_prn", u"【試算価格早見表表印刷】", u"試算価格早見表印刷", u"SI_OPT_14.crf", 35, kQuickTableFields};

QString S(const char16_t *text) {
    return QString::fromUtf16(text);
}

// The value of a cell: its plain number, separators and all ignored (an empty cell is 0).
double CellNumber(const GridModel &grid, int column, int row) {
    return Nz_Num(grid.GetText(column, row));
}

// Only the exact text "1" counts as a tick; an empty cell or "0" does not.
bool IsTicked(const GridModel &grid, int row) {
    return grid.GetText(kTickColumn, row) == u"1";
}

// The text of a line field; none when the row leaves the field as the form has it.
std::optional<QString> FieldValue(const GridPriceField &f, const GridModel &grid, int row, bool parentMarks,
                                  int runningNo) {
    // No value and an empty text differ here: an empty text is still written into the field, while
    // no value skips SetObjText altogether.
    switch (f.value) {
    case V::Text:
        return grid.DisplayText(f.column, row);
    case V::ParentMark:
        if (!parentMarks)
            return std::nullopt;
        return grid.DisplayText(f.column, row);
    case V::LotNumber:
        return LotNumberDisplay(grid.GetText(3, row), CellNumber(grid, 4, row), CellNumber(grid, 5, row));
    case V::Number:
        return FormatPrintNum(CellNumber(grid, f.column, row), S(f.format));
    case V::NonZeroText:
        // The test uses the cell's number but the print uses its displayed text, so a rate of 0 or
        // an empty cell leaves the form's field alone.
        if (CellNumber(grid, f.column, row) == 0)
            return std::nullopt;
        return grid.DisplayText(f.column, row);
    case V::RunningNumber:
        return QString::number(runningNo);
    }
    return std::nullopt;
}

} // namespace

const GridPriceListKind &PriceListPrintKind() {
    return kPriceList;
}

const GridPriceListKind &QuickTablePrintKind() {
    return kQuickTable;
}

bool PrintsParentMarks(const QString &simpleSortItem) {
    return simpleSortItem == u"親子順";
}

// With "中央", 5 and 2 the text reads ただ今、「中央5－2」印刷中・・・.
QString GridPriceListStatus(const QString &lotNo, double lotNo1, double lotNo2) {
    const QString pattern = QStringLiteral("######");
    return QStringLiteral("ただ今、「") + lotNo + VbFormat(lotNo1, pattern) + QStringLiteral("－") +
           VbFormat(lotNo2, pattern) + QStringLiteral("」印刷中・・・");
}

int GridPriceListPrinter::TickedRows(const GridModel &grid) {
    int ticked = 0;
    // Row 0 holds the captions, so counting starts at 1.
    for (int row = 1; row <= grid.MaxRows(); ++row)
        ticked += IsTicked(grid, row) ? 1 : 0;
    return ticked;
}

void GridPriceListPrinter::PRN_MAIN(GridModel &grid, int mode, bool parentMarks) {
    const int rows = grid.MaxRows();
    const int ticked = TickedRows(grid);
    if (ticked == 0) {
        Beep();
        MsgBox(QStringLiteral("印刷したい宅地に印をつけて下さい。"), vbExclamation | vbOKOnly);
        return;
    }
    // Both scopes are local objects, so the early returns below end them just as the normal end
    // does.
    SitePrintRunning running(progress);
    PrinterSettingsRunScope settingsScope;
    const int perPage = m_kind.linesPerPage;
    progress.meterValue = 0;
    // Rounds the page count up: with 11 lines a page, 11 ticks give 10 / 11 + 1 = 1 page and 12
    // give 11 / 11 + 1 = 2. There is at least one tick here, so the result is never 0.
    progress.meterMax = (ticked - 1) / perPage + 1;
    BeginPrintJob(mode);
    const QString formName = S(m_kind.formName);
    std::unique_ptr<ReportPage> page;
    int line = 1, pageNo = 0, printed = 0;
    std::vector<int> printedRows; // unticked once the document is complete
    for (int row = 1; row <= rows; ++row) {
        if (!IsTicked(grid, row))
            continue;
        SetSitePrintStatus(
            progress, GridPriceListStatus(grid.GetText(3, row), CellNumber(grid, 4, row), CellNumber(grid, 5, row)));
        // A page is opened only when a row is waiting for it, so a tick count that fills the last
        // page exactly is not followed by a blank page.
        if (line == 1) {
            const QString form = ReportFormPath(S(m_kind.formFile));
            if (!FileExists(form)) {
                // Nothing was drawn yet on this page: the job is dropped rather than shown or printed half.
                ResetPrintJob();
                return;
            }
            page = OpenDialogFormPage(form, formName, mode, kPageOrigin, kPageOrigin, kFontSize);
            if (!page) {
                ResetPrintJob();
                return;
            }
            SetObjText(*page, QStringLiteral("頁"), QString::number(++pageNo));
        }
        ++printed;
        const QString n = QString::number(line);
        for (const GridPriceField &f : m_kind.fields)
            if (const std::optional<QString> text = FieldValue(f, grid, row, parentMarks, printed))
                SetObjText(*page, S(f.name) + n, *text);
        printedRows.push_back(row);
        if (line == perPage) {
            CloseReportPage(page, mode);
            ++progress.meterValue;
            if (progress.repaint)
                progress.repaint();
            line = 1;
        } else {
            ++line;
        }
    }
    // The loop closes full pages only. With 12 ticks at 11 a page one line is left over and its
    // page is closed here; with 22 the remainder is 0 and the loop has already closed the last
    // page.
    if (ticked % perPage != 0) {
        CloseReportPage(page, mode);
        ++progress.meterValue;
    }
    SetSitePrintStatus(progress, QString());
    progress.meterValue = 0;
    if (progress.repaint)
        progress.repaint();
    // The end is told, and the rows unticked (in every mode: the list is done with them), only once the
    // document is complete.
    if (EndPrintRun(mode, true, 1, [&] { SetSitePrintStatus(progress, PrintEndStatus()); }))
        for (int row : printedRows)
            grid.SetText(kTickColumn, row, QStringLiteral("0"));
}

} // namespace doza
