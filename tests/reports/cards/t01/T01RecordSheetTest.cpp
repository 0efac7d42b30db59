/*
 * Checks the transaction record sheet drawn by PRN_01_4, whose items are mostly text boxes at
 * fixed positions, and how the older card of PRN_01_1 differs from it. A test adjusts completeCase
 * and the options, draws through sheet or drawOwn, and then looks a drawing up by position with
 * at, by text with drawn, or walks the whole list in order. The position checks cover single items
 * and the order check ties every text box to its input. Further tests cover blanking rules, the
 * narrower fonts of long texts and the handling of pending events.
 */
#include <QTimer>

#include "reports/cards/t01/T01RecordSheet.h"
#include "reports/cards/t01/T01SheetFixture.h"

#include "common/EraMaster.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"

namespace doza::test {
namespace {

class T01RecordSheetTest : public T01SheetFixture {
protected:
    // The text drawn at y whose box starts at x (left) or ends at x (right-aligned); "<none>" when nothing is.
    static QString at(const ReportPage &p, int x, int y) {
        // The first match in drawing order wins. For right-aligned text the right edge is
        // compared, so the x values in the tests below are the edge the text is set against, not
        // always the left side of its box.
        for (const ReportPage::Placed &d : p.drawings()) {
            const PageDrawing &t = d.drawing;
            if (t.kind == PageDrawing::TextBox && t.y == y &&
                (t.alignment == kAlignRight ? t.x + t.width == x : t.x == x))
                return t.text;
        }
        // The marker separates an item that was not drawn from one drawn with an empty text, which
        // comes back as an empty string. Several tests rely on that difference.
        return U("<none>");
    }
    static ReportPage sheet(const CardBuffer &c, const TransactionCardOptions &o) {
        std::vector<ReportPage> pages = drawOwn(PRN_01_4, c, o);
        EXPECT_EQ(pageForms(pages), QStringList{U(kT01RecordSheetForm)});
        // This function returns a value, so a fatal assertion cannot be used here. If no page was
        // printed, the form check above reports it and an empty page lets the test go on without
        // indexing an empty vector.
        return pages.empty() ? ReportPage(ReportForm{}) : pages[0];
    }
};

TEST_F(T01RecordSheetTest, CompleteCaseAtItsPlaces) {
    TransactionCardOptions o;
    o.SSCheck11 = true;
    o.SSCheck1 = false;
    o.SSCheck22 = false;
    const ReportPage p = sheet(completeCase(), o);
    // Numbers follow completeCase: the total price 28 is item 17 of ImN_T01_1, 10 + 17 + 1. The
    // correction is item 13, 24, and prints because item 12, the unit price, is 23.
    const std::tuple<int, int, const char *> expected[] = {
        {19800, 300, "【 中央 － 7 】"}, // key line, top right
        {2900, 1900, "T1-2"},            // case number
        {7200, 1900, "15"},
        {17800, 1900, "16"}, // survey date
        {18500, 1900, "17"},
        {19300, 1900, "18"},
        {3600, 3000, "T1-6"},
        {15300, 3000, "T1-9"}, // seller
        {15300, 3700, "T1-10"},
        {7100, 6500, "28"},  // total price
        {19300, 6500, "24"}, // the vacant-land correction differs from the unit price
        {6000, 27700, "49"}, // coverage and floor-area ratios
        {8000, 27700, "50"},
        {12000, 27700, "51"},
        {14100, 27700, "52"},
        {16500, 27700, "T3-24"}, // fire district
    };
    for (const auto &[x, y, text] : expected)
        EXPECT_EQ(at(p, x, y), U(text)) << x << "," << y;
    EXPECT_TRUE(drawn(p, U("｢T1-7｣")));
    EXPECT_TRUE(drawn(p, U("(T1-8)")));
    EXPECT_EQ(FieldText(p, U("特記事項")), U("T1-15"));
    EXPECT_EQ(FieldText(p, U("付近の目標物")), U("T1-33"));
    EXPECT_EQ(p.layers().front().shiftX, -100);
    ExpectNoSkippedSteps();
}

// Every item of the sheet in drawing order, from the control the sheet names, with its format and alignment; the
// parties option 全て印刷しない blanks both names but still prints their attributes.
TEST_F(T01RecordSheetTest, EveryItemInDrawingOrder) {
    const CardBuffer c = completeCase(); // texts "T<array>-<index>", numbers 10 × array + index + 1
    const auto T = [](int a, int i) { return U("T%1-%2").arg(a).arg(i); };
    // The expected text is built with the formatting function itself, so this test pins which
    // input is printed and where it comes in the order; the wording of a distance is not its
    // concern.
    const auto D = [](double v) { return DistanceText_Case(QVariant(v)); };
    for (const int parties : {0, 2}) {
        SCOPED_TRACE(parties);
        TransactionCardOptions o;
        o.SSCheck11 = true;
        o.SSCheck22 = false;
        o.Option1 = parties;
        // A suppressed name is still drawn as an empty box, so the number of drawings is the same
        // in both passes and the items after it keep their index.
        const QString seller = parties == 2 ? QString() : T(1, 9);
        const QString buyer = parties == 2 ? QString() : T(1, 10);
        const char L = 'L', R = 'R';
        // Comparing in order matters because values repeat: 31 is item 20 of ImN_T01_1 (10 + 20 +
        // 1) and also item 10 of ImN_T01_2 (20 + 10 + 1), so the text alone would not tell which
        // input was drawn. The numbers at the line ends count the items after the key line.
        const std::vector<std::pair<QString, char>> expected = {
            {U("【 中央 － 7 】"), R},
            {T(1, 2), L}, {U("15"), R}, {T(1, 3), L}, {T(1, 5), L}, {U("16"), R}, {U("17"), R}, {U("18"), R}, // 1-7
            {CodePrintText(1, 13, 101, T(1, 6)), L}, {U("｢T1-7｣"), L}, {U("(T1-8)"), L},                     // 8-10
            {seller, L}, {buyer, L}, {U("更地"), L}, {T(1, 14), L},                                          // 11-14
            {U("28"), R}, {U("22"), R}, {U("23"), R}, {U("25"), R}, {U("26"), R}, {U("27"), R}, {U("24"), R}, // 15-21
            {T(1, 16), L}, {U("29"), R}, {U("30"), R}, {U("31.00"), R}, {T(1, 17), L},                       // 23-27
            {U("33"), R}, {U("34"), R}, {U("32.00"), R}, {T(1, 19), L},                                      // 28-31
            {T(1, 20), L}, {U("35"), R}, {U("36"), R}, {U("37"), R}, {T(1, 21), L}, {T(1, 22), L},           // 32-37
            {PriceKindText(T(1, 23), T(1, 24), T(1, 25)), L}, {SignedRateText(QVariant(38.0), 1), R},       // 38-39
            {T(1, 26), L}, {T(1, 27), L}, {T(1, 28), L}, {T(1, 29), L},                                      // 40-43
            {LotUseNoText(41), R}, {U("42"), R}, {CityNameWithPrefKind(T(1, 30), 45), L},                   // 44-46
            {LotUseNoText(45), R}, {U("46"), R}, {T(1, 31), L}, {T(1, 32), L},                               // 47-50
            {T(2, 0), L}, {T(2, 1), L}, {U("21.0"), R}, {T(2, 2), L}, {T(2, 3), L}, {T(2, 4), L},            // 52-57
            {T(2, 5), L}, {T(2, 6), L}, {T(2, 7), L}, {U("22.0"), R}, {T(2, 8), L}, {T(2, 10), L},           // 58-63
            {T(2, 9), L}, {T(2, 11), L}, {D(23), R}, {D(24), R}, {T(2, 12), L}, {T(2, 13), L},               // 64-69
            {D(25), R}, {D(26), R}, {T(2, 14), L}, {D(27), R}, {T(2, 15), L}, {D(28), R},                    // 70-75
            {T(2, 16), L}, {D(29), R}, {T(2, 17), L}, {T(2, 18), L}, {T(2, 19), L},                          // 76-80
            {T(2, 20), L}, {T(2, 21), L}, {T(2, 22), L}, {T(2, 23), L}, {D(30), R}, {T(2, 24), L},           // 81-86
            {U("31.00"), R}, {U("32.00"), R}, {U("33.00"), R}, {U("34.0"), R}, {U("35.0"), R},               // 87-91
            {SlopeText(T(3, 0), 36, 37, 0), L}, {T(3, 1), L}, {T(3, 2), L}, {U("38"), R},                    // 92-95
            {T(3, 3), L}, {T(3, 4), L},                                                                      // 96-97
            {T(3, 5), L}, {U("39.0"), R}, {T(3, 6), L}, {T(3, 7), L}, {U("40.0"), R}, {T(3, 8), L},          // 98-103
            {T(3, 9), L}, {U("41.0"), R}, {T(3, 10), L}, {T(3, 11), L}, {U("42.00"), R}, {T(3, 12), L},      // 104-109
            {T(3, 13), L}, {T(3, 14), L},                                                                    // 110-111
            {T(3, 15), L}, {U("43 種"), R}, {T(3, 17), L}, {U("44 m"), R},                                   // 112-115
            {T(3, 18), L}, {U("45 種"), R}, {T(3, 20), L}, {U("46 m"), R},                                   // 116-119
            {T(3, 21), L}, {U("47 種"), R}, {T(3, 23), L}, {U("48 m"), R},                                   // 120-123
            {T(3, 27), L}, {U("49"), R}, {U("50"), R}, {U("51"), R}, {U("52"), R}, {T(3, 24), L},            // 124-129
        };
        const ReportPage p = sheet(c, o);
        std::vector<std::pair<QString, char>> got;
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox)
                got.emplace_back(d.drawing.text, d.drawing.alignment == kAlignRight ? R : L);
        // A fatal check, because the loop below indexes got by the length of expected.
        ASSERT_EQ(got.size(), expected.size());
        // The index equals the item number up to 21, is one less from 23 and two less from 52,
        // since the numbers at the line ends skip 22 and 51. A failure at drawing 50 therefore
        // concerns item 52.
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << "drawing " << i;
        EXPECT_EQ(drawn(p, T(2, 0))->width, 15000); // the wide boxes of the area character and the environment
        EXPECT_EQ(drawn(p, T(2, 24))->width, 15000);
        EXPECT_EQ(drawn(p, T(2, 1))->width, 10000);
    }
    // No front road: the direction reads "接面道路なし".
    CardBuffer noRoad = completeCase();
    noRoad.setNumber(U("SSCheck_T01_2"), 0, 1);
    EXPECT_TRUE(drawn(sheet(noRoad, TransactionCardOptions{}), U("接面道路なし")));
}

// A drawer on its own page lets the pending window messages run once after closing it (the dialog's meter repaints).
TEST_F(T01RecordSheetTest, OwnPageDrawersLetPendingMessagesRun) {
    const std::pair<void (*)(const T01CardCall &), const char *> drawers[] = {
        {PRN_01_4, "PRN_01_4"}, {PRN_01_1, "PRN_01_1"}, {PRN_01_3, "PRN_01_3"},
        {PRN_01_5_M, "PRN_01_5_M"}, {PRN_01_5, "PRN_01_5"},
    };
    for (const auto &[drawer, name] : drawers) {
        bool ran = false;
        // A zero timer fires only when events are processed, and the test runs no event loop of
        // its own. The flag can thus become true only if the drawer lets events through; the timer
        // is queued before the call so that it is already pending then.
        QTimer::singleShot(0, [&ran] { ran = true; });
        EXPECT_EQ(drawOwn(drawer, completeCase(), TransactionCardOptions{}).size(), 1u) << name;
        EXPECT_TRUE(ran) << name;
    }
}

TEST_F(T01RecordSheetTest, ItemRulesOfTheSheet) {
    // One row gives the land type and its amounts, followed by the three texts expected from them.
    // The building figure is used for both the price and the unit price.
    struct Case {
        const char *type;
        double building, landUnit, correction;
        const char *price, *unitPrice, *correctionText;
    };
    // Built-on types print a missing building price as "0"; the correction only when it differs.
    for (const Case &k : {Case{"貸家建付地 ", 0, 500, 500, "0", "0", "<none>"},
                          Case{"建付地", 0, 500, 400, "0", "0", "400"}, Case{"更地", 0, 500, 500, "", "", "<none>"}}) {
        // The trailing blank in the first type must not matter: 貸家建付地 still counts as built-on and
        // prints 0. Its correction equals the land unit price, 500 and 500, so no box is drawn,
        // whereas 500 against 400 prints 400. For 更地 the price boxes are drawn but empty.
        SCOPED_TRACE(k.type);
        CardBuffer c = completeCase();
        c.setText(U("ImT_T01_1"), 12, U(k.type));
        c.setNumber(U("ImN_T01_1"), 14, k.building);
        c.setNumber(U("ImN_T01_1"), 15, k.building);
        c.setNumber(U("ImN_T01_1"), 12, k.landUnit);
        c.setNumber(U("ImN_T01_1"), 13, k.correction);
        c.setNumber(U("ImN_T01_1"), 0, 0); // 管理２ 0: nothing after the dash
        // District 2 with kind 0 and height class "無": its name and height only.
        c.setNumber(U("ImN_T01_3"), 14, 0);
        c.setText(U("ImT_T01_3"), 20, U("無"));
        TransactionCardOptions o;
        o.SSCheck11 = true;
        const ReportPage p = sheet(c, o);
        EXPECT_EQ(at(p, 11200, 7200), U(k.price));
        EXPECT_EQ(at(p, 13500, 7200), U(k.unitPrice));
        EXPECT_EQ(at(p, 19300, 6500), U(k.correctionText));
        EXPECT_EQ(at(p, 19800, 300), U("【 中央 －  】"));
        EXPECT_EQ(at(p, 3600, 22600), U("T3-18"));
        EXPECT_EQ(at(p, 10500, 22600), U("<none>"));
        EXPECT_EQ(at(p, 11600, 22600), U("<none>"));
        EXPECT_EQ(at(p, 16500, 22600), U("46 m"));
        EXPECT_FALSE(drawn(p, U("｢T1-7｣"))); // address and replotting left out by default
    }
}

TEST_F(T01RecordSheetTest, LongTextsNarrowTheFont) {
    struct Case {
        // The bytes are the length to build and the width is the font width expected for it. A
        // length at the limit keeps 300, and one byte more takes the narrower width of that item,
        // which is not the same for all: 250 for the location, 280 for the road name, 240 for the
        // nearby standard point.
        int array, index, x, y, bytes, width;
    };
    // The location over 60 bytes, the road name over 22, the station, its line and the bus stop over 18, the
    // parties over 14, the nearby standard point over 16.
    for (const Case &k :
         {Case{1, 6, 3600, 3000, 60, 300}, Case{1, 6, 3600, 3000, 61, 250}, Case{2, 6, 3600, 12800, 22, 300},
          Case{2, 6, 3600, 12800, 23, 280}, Case{2, 9, 7300, 13500, 19, 290}, Case{1, 9, 15300, 3000, 15, 290},
          Case{1, 9, 15300, 3000, 14, 300}, Case{1, 10, 15300, 3700, 15, 290}, Case{1, 29, 3600, 5200, 17, 240},
          Case{1, 29, 3600, 5200, 16, 300}, Case{2, 8, 3600, 13500, 19, 290}, Case{2, 8, 3600, 13500, 18, 300},
          Case{2, 12, 3600, 14200, 19, 290}}) {
        SCOPED_TRACE(testing::Message() << k.array << "/" << k.index << " " << k.bytes);
        CardBuffer c = completeCase();
        // Builds a text of exactly the wanted length from two-byte characters, with a one-byte
        // digit when it is odd: 23 gives 11 characters and a 1. Every limit here is even, so the
        // digit is what crosses it.
        const QString text = QString(k.bytes / 2, QChar(u'あ')) + QString(k.bytes % 2, u'1');
        c.setText(U("ImT_T01_%1").arg(k.array), k.index, text);
        TransactionCardOptions o;
        o.SSCheck1 = false;
        const ReportPage p = sheet(c, o);
        // The replaced text looks like no other on the sheet, so it can be found by content.
        const PageDrawing *d = drawn(p, text);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->x, k.x);
        EXPECT_EQ(d->font.zenWidth, k.width);
        ASSERT_TRUE(drawn(p, U("更地")));
        EXPECT_EQ(drawn(p, U("更地"))->font.zenWidth, 300); // the next item is back to the default
    }
}

TEST_F(T01RecordSheetTest, OldStyleCardDiffers) {
    CardBuffer c = completeCase();
    // Year 1 is the special case of an era year and prints as 元. It is set back to 0 further down,
    // where the digits are expected.
    c.setNumber(U("ImN_T01_1"), 18, 1);
    c.setText(U("ImT_T01_2"), 2, U("その他"));
    TransactionCardOptions o;
    o.SSCheck2 = true;
    o.SSCheck8 = true;
    o.SSCheck11 = false; // the old card follows SSCheck8
    std::vector<ReportPage> pages = drawOwn(PRN_01_1, c, o);
    ASSERT_EQ(pageForms(pages), QStringList{U(kT01OldCardForm)});
    // A reference into pages, so the later assignment to p replaces the page in place. The ellipse
    // iterator belongs to the first page's drawings and must not be used after that assignment.
    ReportPage &p = pages[0];
    EXPECT_EQ(at(p, 1850, 750), U("秘"));
    EXPECT_EQ(at(p, 19800, 300), U("【 中央 － 7 】"));
    EXPECT_EQ(at(p, 9600, 1900), U("13101"));
    EXPECT_EQ(at(p, 3500, 4800), U("宅地"));
    EXPECT_EQ(at(p, 5600, 8600), U("元"));
    EXPECT_EQ(at(p, 7600, 12100), U("その他")); // station-square class unchanged
    const auto ellipse = std::find_if(p.drawings().begin(), p.drawings().end(), [](const ReportPage::Placed &d) {
        return d.drawing.kind == PageDrawing::Ellipse;
    });
    // Checked before the iterator is dereferenced, since find_if returns end when no ellipse was
    // drawn.
    ASSERT_NE(ellipse, p.drawings().end());
    EXPECT_EQ(ellipse->drawing.x, 1725);
    ExpectNoSkippedSteps();

    c.setNumber(U("ImN_T01_1"), 18, 0);
    // Swaps the confidential pair of completeCase to make the case public, so the second print
    // must lose the 秘.
    c.setNumber(U("SSOption_T01_1"), 2, 1);
    c.setNumber(U("SSOption_T01_1"), 3, 0);
    p = drawOwn(PRN_01_1, c, o)[0];
    EXPECT_EQ(at(p, 1850, 750), U("<none>")); // a public case has no 秘
    EXPECT_EQ(at(p, 5600, 8600), U("0"));     // the building year in plain digits
    // The record sheet blanks that class and prints no municipality code.
    p = sheet(c, o);
    // An empty string and not the marker: the box for the class is still drawn, only its text その他
    // is removed.
    EXPECT_EQ(at(p, 7600, 12100), U(""));
    EXPECT_EQ(at(p, 9600, 1900), U("<none>"));
    EXPECT_EQ(at(p, 19800, 300), U("<none>"));
}

} // namespace
} // namespace doza::test
