/*
 * Checks the comparison table graph from its input to its pixels. Points come from a grid, from a
 * list of headings or from a stored table; HijunGraphPlot turns them into positions in drawing
 * units, and DrawHijunGraph paints them on a screen picture, a paper image or a PDF page. The
 * window tests then run the same chain through SI_HJN_G with its last rank switch. Most pixel
 * checks use the plot corners (1500, 10500) and (21000, 500) for the screen and (9500, 16300) and
 * (26500, 3300) for paper.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableGraph.h"
#include "appraisal/tables/ui/SI_HJN_G.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Builds points whose labels are just their numbers. The two lists must be equally long, as c
// alone sets the count.
std::vector<HijunGraphPoint> Points(const std::vector<double> &c, const std::vector<double> &d) {
    std::vector<HijunGraphPoint> points;
    for (size_t i = 0; i < c.size(); ++i)
        points.push_back({c[i], d[i], QString::number(c[i]), QString::number(d[i])});
    return points;
}

// Writes titles to column 1 and differences to column 2 from row 1 on; other rows stay as they
// were.
void FillHeadings(GridModel &g, const std::vector<std::pair<const char *, const char *>> &rows) {
    for (int r = 1; r <= int(rows.size()); ++r) {
        g.SetText(1, r, U(rows[r - 1].first));
        g.SetText(2, r, U(rows[r - 1].second));
    }
}

// The screen palette as the tests use it: grey background, cyan graph segments, red step boxes and
// yellow marks.
const QColor kGrey(55, 55, 55), kCyan(0, 255, 255), kRed(255, 0, 0), kYellow(255, 255, 0);

// Whether the colour appears within a pixel of (x, y): aliased lines may fall on either neighbour.
bool ColourNear(const QImage &img, int x, int y, const QColor &colour) {
    // The colour must match exactly, so a blended pixel does not count. The valid check allows
    // points on the image edge, where some neighbours fall outside.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.valid(x + dx, y + dy) && img.pixelColor(x + dx, y + dy) == colour)
                return true;
    return false;
}

// One differing pixel is enough to fail, which makes this the test for "nothing was drawn".
bool Uniform(const QImage &img, const QColor &colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != colour)
                return false;
    return true;
}

// One pixel for every ten units of the rendering.
QImage Render(const std::vector<HijunGraphPoint> &points, HijunGraphMedium medium, bool *drawn = nullptr) {
    // The size follows the medium, so a position in units divided by 10 is the pixel to look at:
    // (21000, 500) is pixel (2100, 50).
    const QSizeF units = HijunGraphUnits(medium);
    QImage img(int(units.width() / 10), int(units.height() / 10), QImage::Format_RGB32);
    // White beforehand shows the difference between the media: the screen drawing clears to its
    // own grey, the paper drawing leaves what is there.
    img.fill(Qt::white);
    QPainter p(&img);
    const bool ok = DrawHijunGraph(p, QRectF(img.rect()), points, medium);
    if (drawn)
        *drawn = ok;
    return img;
}

// A step moves by the change in absolute value, divided by the distance between the first and last
// value, times the plot size of 19500 by 10000. For -10, 10, 20 the distance is 30: the first step
// is 0 wide because both magnitudes are 10, the second is 10 / 30 of 19500 = 6500, from 1500 to
// 8000.
TEST(ComparisonTableGraphTest, PlotStepsRightAndUpByMagnitudes) {
    struct Case {
        const char *name;
        std::vector<double> c, d;
        std::vector<QPointF> expected; // empty: no graph
    };
    const std::vector<Case> cases = {
        {"descending through zero: four equal steps",
         {2, 1, 0, -1, -2},
         {0, 10, 20, 30, 40},
         {{1500, 10500}, {6375, 8000}, {11250, 5500}, {16125, 3000}, {21000, 500}}},
        {"opposite signs share one x", {-10, 10, 20}, {0, 10, 20}, {{1500, 10500}, {1500, 5500}, {8000, 500}}},
        {"differences 0 -5 -12 -20 rise by 5, 7 and 8 twentieths",
         {1, 2, 3, 4},
         {0, -5, -12, -20},
         {{1500, 10500}, {8000, 8000}, {14500, 4500}, {21000, 500}}},
        {"down and up again still rises, leaving the plot area",
         {1, 2, 3},
         {0, 10, 5},
         {{1500, 10500}, {11250, -9500}, {21000, -19500}}},
        {"one point", {1}, {5}, {}},
        {"zero category span", {5, 7, 5}, {0, 10, 20}, {}},
        {"zero difference span: first and last equal", {1, 2, 3}, {3, 8, 3}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QPointF> at = HijunGraphPlot(Points(c.c, c.d), HijunGraphMedium::Screen);
        // Stops the test on a wrong count, since the loop indexes the expected list by the size of
        // the result.
        ASSERT_EQ(at.size(), c.expected.size());
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].x(), c.expected[i].x(), 1e-9) << i;
            EXPECT_NEAR(at[i].y(), c.expected[i].y(), 1e-9) << i;
        }
    }
    // Paper keeps its own origin and plot size.
    const std::vector<QPointF> paper = HijunGraphPlot(Points({0, 100}, {0, 50}), HijunGraphMedium::Paper);
    // The plot on paper is 17000 wide and 13000 high, and two points always span it from corner to
    // corner.
    ASSERT_EQ(paper.size(), 2u);
    EXPECT_EQ(paper[0], QPointF(9500, 16300));
    EXPECT_EQ(paper[1], QPointF(26500, 3300));
}

TEST(ComparisonTableGraphTest, GridPointsCountBlankRowsAsZeroAndHonourTheLastRankSwitch) {
    HijunTable table;
    // The number is read from the title whatever surrounds it: a leading space and the trailing 未満
    // are ignored and a minus sign is kept.
    FillHeadings(table.SS1(), {{"100未満", "0.0"}, {"", ""}, {" 300未満", "5.50"}, {"-20", "-7"}});
    table.SS1().SetText(2, 10, U("9")); // a difference without a title does not extend the table

    // The last titled row, 4, sets the count, so the blank row 2 becomes a point at 0, 0 instead
    // of being skipped.
    const std::vector<HijunGraphPoint> on = HijunGraphPointsOfGrid(table.SS1(), true);
    ASSERT_EQ(on.size(), 4u);
    EXPECT_EQ(on[0].category, 100);
    EXPECT_EQ(on[1].category, 0);
    EXPECT_EQ(on[1].kakusa, 0);
    EXPECT_EQ(on[2].category, 300);
    EXPECT_EQ(on[3].category, -20);
    EXPECT_EQ(on[0].kakusaLabel, U("0.0")); // the first as displayed
    // Later labels are rebuilt from the number, so 5.50 loses its final zero, while the first
    // label keeps the text of the grid.
    EXPECT_EQ(on[2].kakusaLabel, U("5.5"));
    EXPECT_EQ(on[3].categoryLabel, U("-20"));

    // With the switch off the last row, -20, is dropped and three points remain.
    EXPECT_EQ(HijunGraphPointsOfGrid(table.SS1(), false).size(), 3u);
    EXPECT_TRUE(HijunGraphPointsOfGrid(HijunTable().SS1(), true).empty());
}

TEST(ComparisonTableGraphTest, StoredHeadingsGiveThePaperPoints) {
    // Each heading is row number, title and difference. Row 2 is left out on purpose: the count of
    // 4 passed below makes the function fill the gap with zeros.
    const std::vector<HijunHeading> headings = {{1, U("50未満  "), -10}, {3, U("150未満"), 10}, {4, U("200"), 20}};
    const std::vector<HijunGraphPoint> points = HijunGraphPointsOfHeadings(headings, 4, false);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].categoryLabel, U("50未満")); // the first as stored, right-trimmed
    EXPECT_EQ(points[0].kakusaLabel, U("-10"));
    EXPECT_EQ(points[1].category, 0); // row 2 missing
    // Only the first label keeps 未満; here the last label is the bare number of row 3, as row 4 is
    // dropped with the switch off.
    EXPECT_EQ(points[2].categoryLabel, U("150"));
    EXPECT_EQ(HijunGraphPointsOfHeadings(headings, 4, true).size(), 4u);
}

TEST(ComparisonTableGraphTest, ScreenRenderingPutsEachElementWhereTheGeometrySays) {
    bool drawn = false;
    const QImage img = Render(Points({0, 100}, {0, 50}), HijunGraphMedium::Screen, &drawn);
    EXPECT_TRUE(drawn);
    // The single segment from (1500, 10500) to (21000, 500).
    EXPECT_TRUE(ColourNear(img, 1125, 550, kCyan));
    // A second point on the segment: 540 is 390 of 1950 pixels along, one fifth, so y is 1050 -
    // 200 = 850.
    EXPECT_TRUE(ColourNear(img, 540, 850, kCyan));
    // The step box: top at y2 and both sides from the base line.
    EXPECT_TRUE(ColourNear(img, 1125, 50, kRed));
    EXPECT_TRUE(ColourNear(img, 150, 700, kRed));
    EXPECT_TRUE(ColourNear(img, 2100, 700, kRed));
    // The marks, and the cleared background away from every element.
    EXPECT_TRUE(ColourNear(img, 2100, 50, kYellow));
    EXPECT_TRUE(ColourNear(img, 150, 1050, kYellow));
    // At x 1600 the segment passes at about y 306, so this pixel lies inside the step box just
    // above the line and shows that the box is not filled. The next one is outside the plot, below
    // and to the right.
    EXPECT_EQ(img.pixelColor(1600, 300), kGrey);
    EXPECT_EQ(img.pixelColor(2190, 1190), kGrey);
}

TEST(ComparisonTableGraphTest, NoGraphClearsTheScreenAndLeavesThePaperBlank) {
    // Starts as true so that the first check proves the function reported false.
    bool drawn = true;
    // Equal categories give a zero distance, and the single point below has no step at all; both
    // count as no graph.
    EXPECT_TRUE(Uniform(Render(Points({5, 5}, {0, 10}), HijunGraphMedium::Screen, &drawn), kGrey));
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(Uniform(Render(Points({5}, {0}), HijunGraphMedium::Paper, &drawn), Qt::white));
    EXPECT_FALSE(drawn);
}

TEST(ComparisonTableGraphTest, PaperRenderingDrawsInBlackOnThePage) {
    // The corners (9500, 16300) and (26500, 3300) become pixels (950, 1630) and (2650, 330), with
    // the segment's midpoint at (1800, 980).
    const QImage img = Render(Points({0, 100}, {0, 50}), HijunGraphMedium::Paper);
    EXPECT_TRUE(ColourNear(img, 1800, 1630, Qt::black));     // base line
    EXPECT_TRUE(ColourNear(img, 950, 1000, Qt::black));      // vertical axis / step box side
    EXPECT_TRUE(ColourNear(img, 1800, 980, Qt::black));      // segment midpoint
    EXPECT_TRUE(ColourNear(img, 2650, 900, Qt::black));      // right side of the step box
    EXPECT_EQ(img.pixelColor(2800, 900), QColor(Qt::white)); // right of the plot area
}

// Gives the file tests the path function of TestEnv for their files.
class ComparisonTableGraphFileTest : public test::TestEnv {};

TEST_F(ComparisonTableGraphFileTest, SameGraphPrintsToAPdfPage) {
    const QString pdf = path(U("graph.pdf"));
    {
        // The block ends the painter first and then the writer, in reverse order of declaration.
        // The page must be finished before the file size is read below.
        QPdfWriter writer(pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter p(&writer);
        // The target is the whole page in the writer's own resolution; the drawing scales its
        // units to the rectangle it is given.
        EXPECT_TRUE(DrawHijunGraph(p, QRectF(0, 0, writer.width(), writer.height()), Points({0, 50, 100}, {0, 20, 50}),
                                   HijunGraphMedium::Paper));
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(ComparisonTableGraphFileTest, StoredTableHasPointsOnlyWhenNumeric) {
    const QString file = path(U("SI_HJN.MDB"));
    CreateDb_SI_HJN(file);
    Database db = Database::OpenDatabase(file);
    HijunTableKey numeric{U("普通住宅地区"), U("2027標準"), U("画地条件"), U("間口"), 2, 5};
    HijunTableKey text = numeric;
    text.gszHjnKomokuName = U("方位");
    // Both tables get the same headings and differ only in item name and category type, so the
    // type alone decides whether points come back.
    for (const HijunTableKey *key : {&numeric, &text}) {
        HijunTable t;
        t.SelectOption(HijunTable::Option2, key == &numeric ? 2 : 1);
        FillHeadings(t.SS1(), {{"4未満", "-10"}, {"8未満", "-5"}, {"12", "0"}});
        WriteHijunTable(db, *key, t);
    }
    const auto points = HijunGraphPointsOfStoredTable(db, numeric, false);
    ASSERT_TRUE(points);
    // Of the titles 4, 8 and 12 the last is dropped with the switch off, leaving 8 at the back.
    ASSERT_EQ(points->size(), 2u);
    EXPECT_EQ(points->front().categoryLabel, U("4未満"));
    EXPECT_EQ(points->back().category, 8);
    // No result, as opposed to an empty list, stands for a table that is not numeric, and equally
    // for one that is not stored.
    EXPECT_FALSE(HijunGraphPointsOfStoredTable(db, text, true));
    HijunTableKey missing = numeric;
    missing.gszHjnKomokuName = U("奥行");
    EXPECT_FALSE(HijunGraphPointsOfStoredTable(db, missing, true));
}

TEST(ComparisonTableGraphWindowTest, NonNumericTableIsRefusedAndTheWindowCloses) {
    HijunTable table;
    table.SelectOption(HijunTable::Option2, 1);
    FillHeadings(table.SS1(), {{"1", "0"}, {"2", "10"}});
    MsgBoxResponder responder;
    // The answer has to be queued before the form is shown, because the refusal comes up while the
    // window opens.
    responder.answer(vbOK, U("カテゴリータイプが数値のものだけ表示します。"));
    SI_HJN_G form(table);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_FALSE(form.isVisible());
    // The picture is still cleared to the background although the graph was refused.
    EXPECT_TRUE(Uniform(form.picture(), kGrey));
}

TEST(ComparisonTableGraphWindowTest, LastRankSwitchRedrawsFromTheEditedGrid) {
    // The form reads this table again at each drawing, so it is declared first and outlives the
    // form.
    HijunTable table;
    table.SelectOption(HijunTable::Option2, 2);
    // With the last rank the categories are 5, 5, 10: the first step has no width and goes
    // straight up, the second crosses the full width.
    FillHeadings(table.SS1(), {{"5未満", "0"}, {"5未満", "10"}, {"10未満", "20"}});
    MsgBoxResponder responder;
    SI_HJN_G form(table);
    form.show();
    QApplication::processEvents();
    EXPECT_FALSE(form.Chk1()->isChecked());
    EXPECT_TRUE(Uniform(form.picture(), kGrey)); // without the last rank both categories are 5

    form.Chk1()->click();
    EXPECT_TRUE(form.Chk1()->isChecked());
    // The midpoint of that segment is (11250, 3000), which times 0.03 is about (337, 90).
    EXPECT_TRUE(ColourNear(form.picture(), 337, 90, kCyan)); // (1500, 5500) to (21000, 500) at 0.03 px/unit

    form.Chk1()->click();
    EXPECT_TRUE(Uniform(form.picture(), kGrey)); // not the previous graph

    // Each drawing reads the grid afresh, unsaved edits included.
    table.SS1().SetText(1, 2, U("1未満"));
    // The first two categories are now 5 and 1, so a graph exists without the last rank too. Two
    // clicks force fresh drawings and leave the switch off.
    form.Chk1()->click();
    form.Chk1()->click();
    EXPECT_FALSE(form.Chk1()->isChecked());
    EXPECT_FALSE(Uniform(form.picture(), kGrey));
    // A numeric table never brings up a box, not even while there is no graph to draw.
    EXPECT_TRUE(responder.calls().empty());
}

} // namespace
} // namespace doza
