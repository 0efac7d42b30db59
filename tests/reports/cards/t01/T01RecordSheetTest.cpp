#include "reports/cards/t01/T01RecordSheet.h"
#include "reports/cards/t01/T01SheetFixture.h"

namespace doza::test {
namespace {

class T01RecordSheetTest : public T01SheetFixture {
protected:
    // The text drawn at y whose box starts at x (left) or ends at x (right-aligned); "<none>" when nothing is.
    static QString at(const ReportPage &p, int x, int y) {
        for (const ReportPage::Placed &d : p.drawings()) {
            const PageDrawing &t = d.drawing;
            if (t.kind == PageDrawing::TextBox && t.y == y &&
                (t.alignment == kAlignRight ? t.x + t.width == x : t.x == x))
                return t.text;
        }
        return U("<none>");
    }
    static ReportPage sheet(const CardBuffer &c, const TransactionCardOptions &o) {
        std::vector<ReportPage> pages = drawOwn(PRN_01_4, c, o);
        EXPECT_EQ(pageForms(pages), QStringList{U(kT01RecordSheetForm)});
        return pages.empty() ? ReportPage(ReportForm{}) : pages[0];
    }
};

TEST_F(T01RecordSheetTest, CompleteCaseAtItsPlaces) {
    TransactionCardOptions o;
    o.SSCheck11 = true;
    o.SSCheck1 = false;
    o.SSCheck22 = false;
    const ReportPage p = sheet(completeCase(), o);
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

TEST_F(T01RecordSheetTest, ItemRulesOfTheSheet) {
    struct Case {
        const char *type;
        double building, landUnit, correction;
        const char *price, *unitPrice, *correctionText;
    };
    // Built-on types print a missing building price as "0"; the correction only when it differs.
    for (const Case &k : {Case{"貸家建付地 ", 0, 500, 500, "0", "0", "<none>"},
                          Case{"建付地", 0, 500, 400, "0", "0", "400"}, Case{"更地", 0, 500, 500, "", "", "<none>"}}) {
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
        int array, index, x, y, bytes, width;
    };
    // The location over 60 bytes, the road name over 22, the station over 18, the parties over 14.
    for (const Case &k :
         {Case{1, 6, 3600, 3000, 60, 300}, Case{1, 6, 3600, 3000, 61, 250}, Case{2, 6, 3600, 12800, 22, 300},
          Case{2, 6, 3600, 12800, 23, 280}, Case{2, 9, 7300, 13500, 19, 290}, Case{1, 9, 15300, 3000, 15, 290},
          Case{1, 9, 15300, 3000, 14, 300}}) {
        SCOPED_TRACE(testing::Message() << k.array << "/" << k.index << " " << k.bytes);
        CardBuffer c = completeCase();
        const QString text = QString(k.bytes / 2, QChar(u'あ')) + QString(k.bytes % 2, u'1');
        c.setText(U("ImT_T01_%1").arg(k.array), k.index, text);
        TransactionCardOptions o;
        o.SSCheck1 = false;
        const ReportPage p = sheet(c, o);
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
    c.setNumber(U("ImN_T01_1"), 18, 1);
    c.setText(U("ImT_T01_2"), 2, U("その他"));
    TransactionCardOptions o;
    o.SSCheck2 = true;
    o.SSCheck8 = true;
    o.SSCheck11 = false; // the old card follows SSCheck8
    std::vector<ReportPage> pages = drawOwn(PRN_01_1, c, o);
    ASSERT_EQ(pageForms(pages), QStringList{U(kT01OldCardForm)});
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
    ASSERT_NE(ellipse, p.drawings().end());
    EXPECT_EQ(ellipse->drawing.x, 1725);
    ExpectNoSkippedSteps();

    c.setNumber(U("ImN_T01_1"), 18, 0);
    c.setNumber(U("SSOption_T01_1"), 2, 1);
    c.setNumber(U("SSOption_T01_1"), 3, 0);
    p = drawOwn(PRN_01_1, c, o)[0];
    EXPECT_EQ(at(p, 1850, 750), U("<none>")); // a public case has no 秘
    EXPECT_EQ(at(p, 5600, 8600), U("0"));     // the building year in plain digits
    // The record sheet blanks that class and prints no municipality code.
    p = sheet(c, o);
    EXPECT_EQ(at(p, 7600, 12100), U(""));
    EXPECT_EQ(at(p, 9600, 1900), U("<none>"));
    EXPECT_EQ(at(p, 19800, 300), U("<none>"));
}

} // namespace
} // namespace doza::test
