/*
 * Builds the printed pages of a comparison table as plain data and puts such a page on its report
 * form. HijunTablePages and HijunGraphPage read the database and fill HijunPrintPage records with
 * a form name, named fields and placed texts; OutputHijunPage opens the form and draws them.
 * RunHijunPrintJob walks the ticked list rows and hands each finished page to the caller's
 * callback, so the caller decides where a page goes. An empty value format suppresses the numbers
 * on both kinds of page.
 */
#include "appraisal/tables/ComparisonTablePrint.h"

#include <algorithm>
#include <map>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorLookups.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

constexpr double kWideBox = 10000;
constexpr double kNumberBox = 1000; // boxes of right-aligned numbers end at the given x
constexpr double kGraphListPitch = 500;

struct Layout {
    int lastRows; // N up to this
    const char *diagonalForm, *otherForm;
    double colPitch, rowPitch;
    // Rows, and likewise columns, shown on one page.
    int block;
};

// Up to 21 rows use the wide pitch on one page. Larger tables use the narrow pitch in blocks of
// 30, so 22 to 30 rows still fit on one page.
constexpr Layout kLayouts[] = {
    {21, "SI_HJN_1.crf", "SI_HJN_1.crf", 1000, 700, 21},
    {100, "SI_HJN_3.crf", "SI_HJN_5.crf", 700, 500, 30},
};

HijunPrintText Left(double x, double y, double width, const QString &text) {
    return {x, y, width, 1, text};
}

HijunPrintText RightAgainst(double x, double y, const QString &text) {
    // The box ends at x, so an x of 4900 covers 3900 to 4900.
    return {x - kNumberBox, y, kNumberBox, 2, text};
}

// The graph page passes the key to its form through these named fields, while the table pages
// place the same texts by position in PutKeyTexts.
std::vector<std::pair<QString, QString>> KeyFields(const HijunTableKey &key) {
    return {{U("用途"), key.gszHjnYoutoKuiki},
            {U("比準表名"), key.gszHjnHijunName},
            {U("条件"), key.gszHjnJoken},
            {U("項目名"), key.gszHjnKomokuName}};
}

// The key over the page, where the table pages and the graph pages show it.
void PutKeyTexts(HijunPrintPage &page, const HijunTableKey &key) {
    const double headerX[] = {3700, 9300, 17300, 22300};
    const QString headerText[] = {key.gszHjnYoutoKuiki, key.gszHjnHijunName, key.gszHjnJoken, key.gszHjnKomokuName};
    for (int i = 0; i < 4; ++i)
        page.texts.push_back(Left(headerX[i], 2300, kWideBox, headerText[i]));
}

bool FormPresent(const HijunPrintPage &page) {
    return FileExists(ReportFormPath(page.form));
}

bool KeyEmpty(const HijunTableKey &key) {
    // The condition is not tested, so a key that holds only 条件 counts as empty.
    return key.gszHjnYoutoKuiki.isEmpty() && key.gszHjnHijunName.isEmpty() && key.gszHjnKomokuName.isEmpty();
}

} // namespace

QString HijunValueFormat(int digits) {
    switch (digits) {
    case 1:
        return U("0");
    case 2:
        return U("0.0");
    case 3:
        return U("0.00");
    default:
        // Callers take an empty format as the sign to leave out differences and rates.
        return {};
    }
}

bool HijunHeadingDifferencesShown(Database &db, const HijunTableKey &key) {
    Recordset rs =
        db.OpenRecordset(U("SELECT 格差 FROM 見出しテーブル WHERE 用途区域 = ? AND 比準表名 = ? AND "
                           "項目名 = ? AND 格差 <> 0"),
                         RecordsetType::Snapshot, {key.gszHjnYoutoKuiki, key.gszHjnHijunName, key.gszHjnKomokuName});
    // One matching row is enough, so no value is read. As 条件 is not in the filter, a difference
    // under one condition also turns the column on for the tables of the other conditions.
    return !rs.IsEOF();
}

std::vector<HijunPrintPage> HijunTablePages(Database &db, const HijunTableKey &key) {
    if (KeyEmpty(key))
        return {};
    const std::optional<HijunTableHeader> header = ReadHijunHeader(db, key);
    const int n = header ? header->headingRows : 0;
    if (n < 1 || n > HijunTable::kRows)
        return {};
    const Layout &layout = n <= kLayouts[0].lastRows ? kLayouts[0] : kLayouts[1];
    std::vector<std::pair<int, int>> blocks;
    // The end of a block is capped at the table limit, not at n: 50 rows give 1-30 and 31-60, and
    // 95 rows end with 91-100. The same blocks serve rows and columns, so the page count is their
    // square, 4 and 16 pages here.
    for (int first = 1; first <= n; first += layout.block)
        blocks.emplace_back(first, std::min(first + layout.block - 1, HijunTable::kRows));
    const int count = int(blocks.size() * blocks.size());
    const QString format = HijunValueFormat(header->digits);
    const bool showKakusa = HijunHeadingDifferencesShown(db, key);
    const bool numeric = header->category == 2;

    // Keyed by row, so that a gap in the stored headings shows up as a failed lookup instead of
    // shifting later rows.
    std::map<int, HijunHeading> headings;
    for (HijunHeading &h : ReadHijunHeadings(db, key, n))
        headings[h.row] = std::move(h);
    std::map<std::pair<int, int>, double> cells;
    for (const HijunCell &c : ReadHijunCells(db, key, header->cellRows, header->lastColumn))
        cells[{c.row, c.col}] = c.rate;

    std::vector<HijunPrintPage> pages;
    // Columns are the outer loop, so pages first run down the rows: with 50 rows, page 2 holds
    // rows 31-60 of columns 1-30. Pages 1 and 4 have equal row and column blocks and take
    // diagonalForm.
    for (const auto &cols : blocks)
        for (const auto &rows : blocks) {
            HijunPrintPage page;
            page.form = U(rows == cols ? layout.diagonalForm : layout.otherForm);
            page.number = int(pages.size()) + 1;
            page.count = count;
            page.rows = rows;
            page.cols = cols;
            if (count > 1)
                page.texts.push_back(
                    Left(26500, 1500, 1200, VbFormat(page.number, U("##")) + U(" / ") + VbFormat(count, U("##"))));
            PutKeyTexts(page, key);
            // This matches the switch to the second layout, whose columns get their numbers drawn,
            // including those of the block past n.
            if (n >= 22)
                for (int col = cols.first; col <= cols.second; ++col)
                    page.texts.push_back(Left(7250 + layout.colPitch * (col - cols.first), 3800, layout.colPitch,
                                              VbFormat(col, U("##")) + U(".")));
            // A block can reach past n, so the rows stop at n. The first row of a block sits one
            // pitch below 3900, at 4600 in the first layout and 4400 in the second.
            for (int k = rows.first; k <= std::min(rows.second, n); ++k) {
                const double y = 3900 + layout.rowPitch * (k - rows.first + 1);
                page.texts.push_back(RightAgainst(k >= 100 ? 2100 : 2000, y, QString::number(k) + U(".")));
                // A row without a heading keeps its number and shows nothing else from the
                // headings.
                const auto h = headings.find(k);
                if (h == headings.end())
                    continue;
                const QString title = h->second.title;
                // The named fields carry the row number, 右1 or 左1 for row 1, and are filled only
                // when the table fits on one page.
                if (count == 1)
                    page.fields.emplace_back((numeric ? U("右") : U("左")) + QString::number(k),
                                             numeric ? U("～") + title : title);
                page.texts.push_back(numeric ? RightAgainst(4900, y, U("～") + title) : Left(2200, y, kWideBox, title));
                if (showKakusa && !format.isEmpty())
                    page.texts.push_back(RightAgainst(6900, y, VbFormat(h->second.kakusa, format)));
            }
            // Columns 1 and 2 of the table hold the title and the difference, so the rate of
            // printed column j is stored under j + 2. A lastColumn of 12 therefore ends at j = 10.
            // In the first layout the rates of j = 1 end at x = 7050 + 1000 = 8050.
            for (int i = rows.first; !format.isEmpty() && i <= std::min(rows.second, header->cellRows); ++i)
                for (int j = cols.first; j <= cols.second && j + 2 <= header->lastColumn; ++j) {
                    const auto cell = cells.find({i, j + 2});
                    if (cell == cells.end())
                        continue;
                    HijunPrintText t =
                        RightAgainst(7050 + layout.colPitch * (j - cols.first + 1),
                                     3900 + layout.rowPitch * (i - rows.first + 1), VbFormat(cell->second, format));
                    // Applies from 31 rows on; a table of 22 to 30 rows has the same pitch but one
                    // page, and keeps the default width.
                    if (count > 1)
                        t.fontWidth = 250;
                    page.texts.push_back(t);
                }
            pages.push_back(std::move(page));
        }
    return pages;
}

std::optional<HijunPrintPage> HijunGraphPage(Database &db, const HijunTableKey &key, bool lastRank) {
    if (KeyEmpty(key))
        return std::nullopt;
    const std::optional<HijunTableHeader> header = ReadHijunHeader(db, key);
    if (!header || header->category != 2)
        return std::nullopt;
    const int n = header->headingRows;
    const QString format = HijunValueFormat(header->digits);
    const bool showKakusa = HijunHeadingDifferencesShown(db, key) && !format.isEmpty();
    const std::vector<HijunHeading> headings = ReadHijunHeadings(db, key, n);

    HijunPrintPage page;
    // Below 21 rows the titles go into numbered fields of the form; from 21 on they are placed as
    // texts. A table of exactly 21 rows thus takes the first layout for its table page but the
    // larger form for its graph.
    page.form = U(n < 21 ? "SI_HJN_4.crf" : "SI_HJN_2.crf");
    page.fields = KeyFields(key);
    for (const HijunHeading &h : headings) {
        const QString title = U("～") + h.title;
        const QString kakusa = showKakusa ? VbFormat(h.kakusa, format) : QString();
        if (n < 21) {
            page.fields.emplace_back(U("F_KA_") + QString::number(h.row), title);
            if (showKakusa)
                page.fields.emplace_back(U("F_KAKUSA_") + QString::number(h.row), kakusa);
        } else if (h.row <= 30) {
            // At the table pages' pitch of 5 mm: at 7 mm rows past 23 would fall below the paper.
            const double y = 3900 + kGraphListPitch * h.row;
            // The list ends with row 30 at y = 3900 + 500 * 30 = 18900; the graph still uses the
            // rows after it.
            page.texts.push_back(RightAgainst(4900, y, title));
            if (showKakusa)
                page.texts.push_back(RightAgainst(7300, y, kakusa));
        }
    }
    // A row missing from the headings has no line in the list but still counts as a point. The
    // vector is set even with too few points, and the page then prints without a curve.
    page.graph = HijunGraphPointsOfHeadings(headings, n, lastRank);
    return page;
}

bool OutputHijunPage(const HijunPrintPage &page, int mode) {
    std::unique_ptr<ReportPage> sheet = OpenTablePrintPage(page.form, mode, U("SI_HJN_P01"));
    if (!sheet)
        return false;
    for (const auto &[name, text] : page.fields)
        SetObjText(*sheet, name, text);
    DrawPrintTexts(*sheet, page.texts);
    if (page.graph) {
        DrawHijunGraph(*sheet, *page.graph);
        ShiftLayerPos(*sheet, kFirstLayer, 0, 0, 0);
    }
    // Closing comes last, since the fields, texts and graph all need the open sheet.
    CloseReportPage(sheet, mode);
    return true;
}

int RunHijunPrintJob(GridModel &list, const HijunPrintOptions &options,
                     const std::function<void(const HijunPrintPage &)> &page, const PrintProgress &progress,
                     const std::function<void()> &begin, int mode) {
    return RunTickedRowsJob(
        list,
        [&](int row, const PrintStatus &status) {
            const HijunTableKey key{list.GetText(2, row), list.GetText(3, row), list.GetText(4, row),
                                    list.GetText(5, row)};
            // The database is opened once per ticked row, and both kinds of page are built and
            // handed on while it is open.
            WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
                status(U("ただ今、「") + key.gszHjnYoutoKuiki + U("－") + key.gszHjnHijunName + U("－") +
                       key.gszHjnKomokuName + U("」印刷中・・・"));
                if (options.tables) {
                    // All pages are built before the first is handed on, so the form check can
                    // cover them together. With no pages all_of is true and the loop does nothing.
                    const std::vector<HijunPrintPage> pages = HijunTablePages(db, key);
                    // A form file missing skips the whole table, not some of its pages.
                    if (std::all_of(pages.begin(), pages.end(), FormPresent))
                        for (const HijunPrintPage &p : pages)
                            page(p);
                }
                // The graph page has its own form check, so a missing table form does not hold it
                // back.
                if (options.graph)
                    if (const std::optional<HijunPrintPage> p = HijunGraphPage(db, key, options.lastRank))
                        if (FormPresent(*p))
                            page(*p);
            });
        },
        progress, begin, mode);
}

} // namespace doza
