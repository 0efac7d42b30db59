/*
 * Draws page 3 of the card through S02_PRN_01_3 and checks the recorded text boxes by text, line
 * and edge. SetUp fills card c and options o, a test changes them, and print() then runs the
 * drawer and hands back its single page. The helpers boxes, textsAt and rightAt turn that page
 * into lists the tests can compare, so changes to c or o must come before print(). Coordinates are
 * the recorded drawing units, and a moved item fails even when its text is right.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "cases/IndirectCard.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/s02/S02Pages34.h"

namespace doza {
namespace s02_page3_test {

using doza::U;

// A drawn text: where it ends (right-aligned) or starts (left) and its line.
struct Drawn {
    // For a right-aligned box, end is x plus width, the edge the digits line up on; for a
    // left-aligned one x is the edge to compare.
    QString text;
    int x, y, end;
    bool right;
};
// Keeps the drawing order, which the list comparisons and the line2 indexes below depend on.
std::vector<Drawn> boxes(const ReportPage &p) {
    std::vector<Drawn> out;
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.kind == PageDrawing::TextBox)
            out.push_back({d.drawing.text, d.drawing.x, d.drawing.y, d.drawing.x + d.drawing.width,
                           d.drawing.alignment == kAlignRight});
    return out;
}
// Matches y exactly and mixes left- and right-aligned boxes, so an expected list must name them in
// the order they were drawn.
QStringList textsAt(const ReportPage &p, int y) {
    QStringList out;
    for (const Drawn &d : boxes(p))
        if (d.y == y)
            out << d.text;
    return out;
}
QString rightAt(const ReportPage &p, int y, int end) {
    for (const Drawn &d : boxes(p))
        if (d.right && d.y == y && d.end == end)
            return d.text;
    return QStringLiteral("<none>");
}

class S02Page3Test : public test::CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        // The key 間, 7 is what the heading check at y 100 expects as 【 間 － 7 】.
        c = card(indirectCardSession(), CaseKey{"間", 7});
        c.setText("ImT_S02_1", 2, "A");
        c.setNumber("ImN_S02_1", 4, 12);
        // These loops fill all the indexes the tests read, so an item missing from the page points
        // to the drawer and not to an empty field.
        for (int i = 0; i <= 18; ++i)
            c.setNumber("ImN_S02_5", i, 1);
        for (int i = 0; i <= 10; ++i)
            c.setNumber("ImN_S02_7", i, 1000);
        for (int i = 0; i <= 12; ++i)
            c.setNumber("ImN_S02_8", i, 1.5);
        c.setText("ImT_S02_7", 0, "特記");
        o.SSCheck4 = true;
        o.SSCheck5 = true;
        o.SSCheck10 = true;
    }
    // The pages the drawer left for the case.
    std::vector<ReportPage> drawPages(bool *begun = nullptr) {
        // The drawer gets a pointer to this flag and clears it when it begins a job; begun is
        // therefore the negation of start after the call.
        bool start = true;
        S02PageCall call;
        call.options = &o;
        call.card = &c;
        call.bStartDoc = &start;
        call.mode = kPrintPreview;
        S02_PRN_01_3(call);
        if (begun)
            *begun = !start;
        // Taking the pages must leave none behind: a test may print twice, and print() expects
        // exactly one form.
        return test::TakeRecordedPages();
    }
    ReportPage print() {
        bool begun = false;
        std::vector<ReportPage> pages = drawPages(&begun);
        EXPECT_TRUE(begun);
        EXPECT_EQ(pageForms(pages), QStringList{"QvCRD_S2_3.crf"});
        // A function that returns a value cannot use ASSERT, so a missing page is reported above
        // and an empty one returned to keep pages[0] from being read out of range.
        return pages.empty() ? ReportPage(ReportForm{}) : pages[0];
    }
    // Fills one grid row: condition, content, the text for an "その他" content, and rate. Column 2 is
    // not set.
    void row(int r, const char *condition, const char *content, const char *other, const char *rate) {
        c.setCell("vaSpread_S02_8", 1, r, U(condition));
        c.setCell("vaSpread_S02_8", 3, r, U(content));
        c.setCell("vaSpread_S02_8", 4, r, U(other));
        c.setCell("vaSpread_S02_8", 5, r, U(rate));
    }

    CardBuffer c;
    S02CardOptions o;
};

TEST_F(S02Page3Test, CompleteCasePrintsEveryBlockAndShiftsTheLayer) {
    row(1, "街路", "幅員", "", "2");
    const ReportPage p = print();
    EXPECT_EQ(textsAt(p, 400), QStringList{U("秘")});
    EXPECT_EQ(rightAt(p, 100, 18800), U("【 間 － 7 】"));
    EXPECT_EQ(textsAt(p, 500), (QStringList{"A", "12"}));
    // The same stored 1 prints as "1.0" here and as "1" in the next check, because the items have
    // their own number formats.
    EXPECT_EQ(rightAt(p, 1900, 9800), "1.0");
    EXPECT_EQ(rightAt(p, 7800, 16700), "1");
    EXPECT_EQ(rightAt(p, 15800, 8900), "1,000");
    // This item has two decimals and no thousands separator, unlike the 1,000 below it.
    EXPECT_EQ(rightAt(p, 15200, 8900), "1000.00");
    EXPECT_EQ(textsAt(p, 16500), QStringList{U("特記")});
    // The value before /100 is ImN_S02_8(5) and the rate in brackets ImN_S02_8(4); both are 1.5
    // here, and the bracket adds two decimals.
    EXPECT_TRUE(textsAt(p, 18600).contains(U("×　1.5/100 (1.50%)")));
    EXPECT_TRUE(textsAt(p, 18950).contains(U("◆その他  1.5")));
    EXPECT_EQ(textsAt(p, 19300), (QStringList{U("(標準化補正)"), U("･街路"), U("幅員"), "2.0"}));
    EXPECT_EQ(p.layers().front().shiftX, 400);
    test::ExpectNoSkippedSteps();
}

// At -1 neither of the two boxes at y 15800 is drawn. At 0 both are: the price shows "0" and the
// price per area is an empty box.
TEST_F(S02Page3Test, LandNetIncomeDecidesTheLowerBlock) {
    const struct {
        double land;
        const char *price, *perArea;
    } cases[] = {{-1, "<none>", "<none>"}, {0, "0", ""}};
    for (const auto &k : cases) {
        // Index 4 is the land's net income under test; 5 to 10 are zeroed so that no earlier
        // amount shows, while index 2 keeps its 1000 for the check at y 11800.
        for (int i = 4; i <= 10; ++i)
            c.setNumber("ImN_S02_7", i, i == 4 ? k.land : 0);
        c.setNumber("ImN_S02_5", 4, 0); // a zero rent change still prints
        const ReportPage p = print();
        EXPECT_EQ(rightAt(p, 15800, 8900), U(k.price)) << k.land;
        EXPECT_EQ(rightAt(p, 15800, 17800), U(k.perArea)) << k.land;
        EXPECT_EQ(rightAt(p, 11800, 17800), "1,000") << k.land;
        EXPECT_EQ(rightAt(p, 1900, 18700), "0.0");
    }
}

// Rows 1, 2 and 4 fill the three slots at y 19300, so rows 5 and 6 move to the next line at 19550.
// If the empty row 3 took a slot, row 4 would start that line instead.
TEST_F(S02Page3Test, BreakdownRowsTakeThreeSlotsALine) {
    row(1, "街路", "幅員", "", "1");
    row(2, "交通", "駅", "", "2");
    row(4, "環境", "その他", "", "3"); // row 3 empty: no slot
    row(5, "画地", "その他", "角地", "4");
    row(6, "行政", "容積", "", "5");
    const ReportPage p = print();
    std::vector<Drawn> line2;
    for (const Drawn &d : boxes(p))
        if (d.y == 19550)
            line2.push_back(d);
    // Two rows of three texts (condition, content, rate) make six boxes; the indexes below need
    // this count, hence ASSERT.
    ASSERT_EQ(line2.size(), 6u);
    EXPECT_EQ(line2[0].text, U("･画地"));
    EXPECT_EQ(line2[0].x, 5400 - 2000);
    // Row 5 has "その他" as content and 角地 in column 4, and the column 4 text is printed in its
    // place.
    EXPECT_EQ(line2[1].text, U("角地"));
    EXPECT_EQ(line2[4].text, U("容積"));
    EXPECT_EQ(line2[4].x, 10800 - 800);
    EXPECT_TRUE(textsAt(p, 19300).contains(U("その他"))); // "その他" with nothing in column 4
    EXPECT_TRUE(textsAt(p, 19800).isEmpty());
}

// With the three options cleared together, the summary from y 18300 down, the 秘 mark at 400 and
// the case key at 100 all disappear. The grid row is filled to show that its texts go too.
TEST_F(S02Page3Test, WithoutTheSummaryThePageEndsAfterTheRemarks) {
    o.SSCheck4 = false;
    o.SSCheck5 = false;
    o.SSCheck10 = false;
    row(1, "街路", "幅員", "", "1");
    const ReportPage p = print();
    for (const Drawn &d : boxes(p))
        EXPECT_LT(d.y, 18300) << d.text.toStdString();
    EXPECT_TRUE(textsAt(p, 400).isEmpty());
    EXPECT_TRUE(textsAt(p, 100).isEmpty());
    test::ExpectNoSkippedSteps();
}

// Neighbouring fields hold different numbers, so two swapped items fail. For example ImN_S02_5(3)
// is 13 and prints "13.0" at y 4000, while ImN_S02_5(11) is 21 and prints left of item 8 at y
// 6600.
TEST_F(S02Page3Test, EveryItemAndSummaryTextAtItsPlace) {
    for (int i = 0; i <= 18; ++i)
        c.setNumber("ImN_S02_5", i, 10 + i);
    for (int i = 0; i <= 10; ++i)
        c.setNumber("ImN_S02_7", i, 1000 + i);
    // Index 3 is the divisor in 100/98.5, 4 the monthly rate, 5 the dividend in 101.2/100, 6 the
    // divisor in 100/102.0, and 7 to 12 are the six factors on the ◆ line.
    const double corrections[] = {12345, 0.9876, 23456, 98.5, -0.25, 101.2, 102, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i <= 12; ++i)
        c.setNumber("ImN_S02_8", i, corrections[i]);
    const ReportPage p = print();
    EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(500.0, 800.0));
    const struct {
        int y, end;
        const char *text;
    } rights[] = {{1900, 9800, "10.0"},    {2600, 9800, "11"},       {3300, 9800, "12"},     {4000, 9800, "13.0"},
                  {1900, 18700, "14.0"},   {2600, 18700, "15"},      {3300, 18700, "16"},    {4000, 18700, "17.0000"},
                  {6600, 9600, "21"},      {6600, 12200, "18"},      {6600, 15500, "19.00"}, {6600, 18500, "20.00"},
                  {7800, 9600, "26.0000"}, {7800, 12200, "22.0000"}, {7800, 13400, "23"},    {7800, 15500, "24.0000"},
                  {7800, 16700, "25"},     {8500, 9600, "27"},       {9000, 9100, "28"},     {10400, 17800, "1,000"},
                  {11100, 17800, "1,001"}, {11800, 17800, "1,002"},  {12500, 17800, "1,003"}, {13200, 17800, "1,004"},
                  {13900, 17800, "1,005"}, {14500, 17800, "1,007"},  {15200, 8900, "1008.00"}, {15800, 8900, "1,009"},
                  {15800, 17800, "1,010"}, {500, 18300, "12"},       {18600, 5000, "12,345"}};
    for (const auto &r : rights)
        EXPECT_EQ(rightAt(p, r.y, r.end), U(r.text)) << r.y << "/" << r.end;
    EXPECT_FALSE(textsAt(p, 13900).contains("1,006")); // ⑤ × α stays off the page
    const struct {
        int x, y;
        const char *text;
    } lefts[] = {{14000, 500, "A"},
                 {4000, 16500, "特記"},
                 {2000, 18300, "土地に帰属する純収益(円/㎡)"},
                 {6000, 18300, "　未収入期間後の純収益(修正率)"},
                 {6000, 18600, "×　23,456　(0.9876)"},
                 {10000, 18300, "　　事情補正"},
                 {10000, 18600, "×　100/98.5"},
                 {12000, 18300, "　　時点修正(月率変動率)"},
                 {12000, 18600, "×　101.2/100 (-0.25%)"},
                 {15000, 18300, "　　標準化補正"},
                 {15000, 18600, "×　100/102.0"},
                 {1700, 18950, "(相乗積)"},
                 {3400, 18950, "◆街路  1.0"},
                 {5900, 18950, "◆交通接近  2.0"},
                 {8400, 18950, "◆環境  3.0"},
                 {10900, 18950, "◆画地  4.0"},
                 {13400, 18950, "◆行政  5.0"},
                 {15900, 18950, "◆その他  6.0"},
                 {1700, 19300, "(標準化補正)"}};
    for (const auto &l : lefts) {
        // The list is kept in a local because both iterators of the search must come from one
        // living vector.
        const auto b = boxes(p);
        const auto it = std::find_if(b.begin(), b.end(), [&](const Drawn &d) { return d.text == U(l.text); });
        // Stops the test before the end iterator would be dereferenced below.
        ASSERT_NE(it, b.end()) << l.text;
        EXPECT_EQ(std::pair(it->x, it->y), std::pair(l.x, l.y)) << l.text;
        EXPECT_FALSE(it->right) << l.text;
    }
    // The summary's font (250 × 250) holds to the end of the page; the items above keep the default.
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.kind == PageDrawing::TextBox && d.drawing.y >= 18300)
            EXPECT_EQ(std::pair(d.drawing.font.zenWidth, d.drawing.font.zenHeight), std::pair(250, 250))
                << d.drawing.text.toStdString();
    // An empty grid leaves only the labels and the correction values.
    for (const Drawn &d : boxes(p))
        if (d.y >= 19300)
            EXPECT_EQ(d.text, U("(標準化補正)"));
}

// Row 2 has only a full-width and a plain space in column 4, which counts as blank, so "その他"
// itself is printed. Row 3 has the rate "0", which still prints as "0.0".
TEST_F(S02Page3Test, TwelveBreakdownRowsFillFourLinesAndBlankOtherKeepsTheContent) {
    for (int r = 1; r <= 13; ++r)
        row(r, "街路", r == 2 ? "その他" : "幅員", r == 2 ? "　 " : "", r == 3 ? "0" : "1");
    const ReportPage p = print();
    EXPECT_EQ(textsAt(p, 19300), (QStringList{U("(標準化補正)"), U("･街路"), U("幅員"), "1.0", U("･街路"), U("その他"),
                                             "1.0", U("･街路"), U("幅員"), "0.0"}));
    // Lines are 250 apart from 19300, so the fourth is at 19300 + 3 × 250 = 20050, and three rows
    // of three texts give nine boxes.
    EXPECT_EQ(textsAt(p, 20050).size(), 9); // the fourth line holds rows 10 to 12
    EXPECT_TRUE(textsAt(p, 20300).isEmpty()); // row 13 is not visited
}

TEST_F(S02Page3Test, MissingFormDrawsNothing) {
    ASSERT_TRUE(QFile::remove(path(U("Zav_U8/QvCRD_S2_3.crf"))));
    // Starts as true so that the false expected below can come only from drawPages having written
    // it.
    bool begun = true;
    EXPECT_TRUE(drawPages(&begun).empty());
    EXPECT_FALSE(begun); // no job was asked for
}

} // namespace s02_page3_test
} // namespace doza
