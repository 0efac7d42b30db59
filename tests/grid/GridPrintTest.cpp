#include <QFile>
#include <QPdfWriter>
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
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}
