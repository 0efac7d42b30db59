/*
 * Checks how a grid is split into pages, printed to PDF, and how cell fonts and long texts come
 * out. Page splitting is compared as plain numbers from GridPrintPages, while PrintGrid is judged
 * by its page count and the file it writes. For overflow the same grid is printed twice, each PDF
 * is turned into an image by pdftoppm, and dark pixels are counted where text may or may not run.
 */
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "grid/GridPrint.h"

using namespace doza;

TEST(GridPrint, PagesRunDownThenAcrossAndSkipHiddenParts) {
    GridModel g;
    g.SetMaxCols(6);
    g.SetMaxRows(100);
    g.SetColWidth(kGridAll, 10);  // 60 points a column
    g.SetRowHeight(kGridAll, 10); // 10 points a row
    g.SetRowHeight(0, 20);
    g.SetColWidth(0, 5); // 30 points of row captions
    g.SetColHidden(2, true);
    GridPrintOptions o;
    // 30 + 4 columns of 60 fit in 270 points; 20 + 25 rows of 10 fit in 270.
    auto pages = GridPrintPages(g, o, 270, 270);
    // 100 rows at 25 a page make 4 pages down, and columns 1 to 5, then 6, make 2 across: 4 x 2 =
    // 8. Both fits are exact, so a row or column that just reaches the limit still belongs to the
    // page.
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_EQ(pages[0].row1, 1);
    EXPECT_EQ(pages[0].row2, 25);
    EXPECT_EQ(pages[0].col1, 1);
    EXPECT_EQ(pages[0].col2, 5); // columns 1, 3, 4, 5 (2 hidden)
    EXPECT_EQ(pages[3].row1, 76);
    EXPECT_EQ(pages[4].col1, 6);

    // Only the used area; shrink to the page width.
    for (int r = 1; r <= 30; ++r)
        g.SetText(3, r, "x");
    o.usedAreaOnly = true;
    o.fitToPageWidth = true;
    double scale = 0;
    pages = GridPrintPages(g, o, 100, 1000, &scale);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].row2, 30);
    EXPECT_EQ(pages[0].col2, 3);
    EXPECT_NEAR(scale, 100.0 / 150.0, 1e-9); // captions 30 + columns 1 and 3
}

TEST(GridPrint, PrintsToAPdf) {
    GridModel g;
    g.SetMaxCols(3);
    g.SetMaxRows(200);
    g.SetCellType(GridBlock(2, kGridAll), kCellTypeCheckBox);
    for (int r = 1; r <= 200; ++r) {
        g.SetText(1, r, QStringLiteral("行%1").arg(r));
        g.SetText(2, r, r % 2 ? "1" : "0");
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("grid.pdf");
    QPdfWriter pdf(file);
    GridPrintOptions o;
    o.jobName = "チェックリスト";
    o.header = "/lチェックリスト/r/d /t";
    o.footer = "/c/p";
    o.pageStart = 2;
    const int printed = PrintGrid(g, pdf, o);
    EXPECT_GT(printed, 1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The writer is still alive here, so the start of the file must be on disk once PrintGrid
    // returns.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST(GridPrint, CellFontsAndTextsRunningOnOverEmptyCells) {
    GridModel g;
    g.SetMaxCols(4);
    g.SetMaxRows(2);
    g.SetColWidth(kGridAll, 10); // 60 points a column
    g.SetCellType(GridBlock(1, kGridAll), kCellTypeStaticText);
    // 25 full-width characters take about 200 points at 8 pixels and 225 at 9, enough to cross
    // columns 2 and 3 and enter column 4.
    const QString longText = QStringLiteral("配分法シートの備考は隣の空いた欄に続けて印刷される");
    g.SetText(1, 1, longText);
    g.SetText(1, 2, longText);
    g.SetText(3, 2, QStringLiteral("x")); // row 2 runs on over column 2 only
    g.SetFontName(GridBlock(1, 1), QStringLiteral("ＭＳ ゴシック"));
    g.SetFontSize(GridBlock(1, 1), 8);
    const QFont base;
    EXPECT_EQ(GridPrintFont(base, g, 1, 1).family(), QStringLiteral("IPAexGothic"));
    EXPECT_EQ(GridPrintFont(base, g, 1, 1).pixelSize(), 8);
    EXPECT_EQ(GridPrintFont(base, g, 1, 2).family(), base.family());
    EXPECT_EQ(GridPrintFont(base, g, 1, 2).pixelSize(), 9);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler's tools are not installed";
    QTemporaryDir dir;
    // Inked pixels of a grid row between two x, at 72 dpi (one pixel a point).
    auto inked = [&](bool overflow) {
        const QString file = dir.filePath(overflow ? "on.pdf" : "off.pdf");
        {
            QPdfWriter pdf(file);
            GridPrintOptions o;
            // Without captions, lines and margins, column 1 starts at x = 0 and column 2 at 60,
            // and cell text is the only ink.
            o.rowHeaders = o.colHeaders = o.gridLines = o.border = false;
            o.marginLeft = o.marginTop = 0;
            o.textOverflow = overflow;
            EXPECT_EQ(PrintGrid(g, pdf, o), 1);
        }
        QProcess r;
        // With -singlefile no page number is added, so the image is the given name plus .png.
        r.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                 file, file});
        EXPECT_TRUE(r.waitForFinished(60000));
        const QImage page(file + QStringLiteral(".png"));
        const int h = int(g.RowHeight(1));
        // The page and height are captured by value because the returned lambda outlives their
        // scope.
        return [page, h](int row, int x1, int x2) {
            int n = 0;
            for (int y = (row - 1) * h; y < row * h && y < page.height(); ++y)
                for (int x = x1; x < x2 && x < page.width(); ++x)
                    n += qGray(page.pixel(x, y)) < 128;
            return n;
        };
    };
    const auto clipped = inked(false), runOn = inked(true);
    EXPECT_EQ(clipped(1, 62, 240), 0);
    EXPECT_EQ(clipped(2, 62, 118), 0);
    EXPECT_GT(runOn(1, 62, 118), 0) << "over column 2";
    EXPECT_GT(runOn(1, 122, 178), 0) << "over column 3";
    EXPECT_GT(runOn(2, 62, 118), 0) << "over column 2";
    // Starts at 131, not 122, because the x in column 3 leaves its own ink just right of the edge
    // at 120.
    EXPECT_EQ(runOn(2, 131, 178), 0) << "stops before the filled column 3";
}
