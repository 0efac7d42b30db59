/*
 * Draws the PRN_01_6 card from a filled case buffer and a set of print options, then reads the
 * finished page back by field name. The tests share supplement(), so each one varies just the
 * buffer and the options and compares texts, drawings or fonts. A complete case sets the baseline,
 * a reduced one shows which fields turn blank, and long texts show where a font is narrowed. A
 * field can be looked up after drawing even if it was left empty.
 */
#include "reports/cards/t01/T01SupplementCard.h"
#include "reports/cards/t01/T01MapPage.h"
#include "reports/cards/t01/T01SheetFixture.h"

namespace doza::test {
namespace {

class T01SupplementCardTest : public T01SheetFixture {
protected:
    // If no page was drawn, the form list check fails and an empty page comes back, so the
    // caller's own checks still run without indexing an empty vector.
    static ReportPage supplement(const CardBuffer &c, const TransactionCardOptions &o, const QString &lot = {}) {
        std::vector<ReportPage> pages = drawOwn(PRN_01_6, c, o, lot);
        EXPECT_EQ(pageForms(pages), QStringList{U(kT01SupplementForm)});
        return pages.empty() ? ReportPage(ReportForm{}) : pages[0];
    }
    static bool hasEllipse(const ReportPage &p) {
        return std::any_of(p.drawings().begin(), p.drawings().end(),
                           [](const ReportPage::Placed &d) { return d.drawing.kind == PageDrawing::Ellipse; });
    }
};

TEST_F(T01SupplementCardTest, CompleteCaseFillsTheReportCard) {
    TransactionCardOptions o;
    o.SSCheck15 = o.SSCheck2 = true;
    o.SSCheck1 = false;
    const ReportPage p = supplement(completeCase(), o, U("中央-12"));
    // 建築時期 joins three parts: the text "T1-16", number 18 with 年 and number 19 with 月, hence
    // "T1-16" + "29年" + "30月". The next test zeroes number 18 and the year part disappears.
    const std::pair<const char *, const char *> expected[] = {
        {"Label1", "取引事例カード"},
        {"標準宅地番号", "中央-12"},
        {"T_整理番号1", "中央"},
        {"N_整理番号2", "7"},
        {"T_所在及び地番", "T1-6"}, // 地番 and the other parcel texts are not added here
        {"T_土地の種別", "宅地"},
        {"N_取引価格総額", "28"},
        {"N_更地価格等補正", "24"},
        {"N_取引価格建物総額", "25"},
        {"T_建築時期", "T1-1629年30月"},
        {"N_契約日_年", "49"},
        {"N_契約日_月", "48"},
        {"N_登記原因日_年", "35"},
        {"N_最寄駅_道路距離", "23"},
        {"N_最寄バス停_直線距離", "26"},
        {"N_特定道路までの距離", "22.0 m"},
        {"N_地積", "31.00"}, // 公簿
        {"N_その他の地域・地区等_種1", "43 種"},
        {"N_その他の地域・地区等_高低差3", "48 m"},
        {"N_容積率_特例", "57"},
        {"T_その他特記事項", "T1-15"},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(FieldText(p, U(name)), U(text)) << name;
    EXPECT_FALSE(p.object(U("T_所在及び地番"))->defaultPitch);
    // The mark is a drawing on the page and not a field of the form, so it is looked up by its
    // text.
    const PageDrawing *mark = drawn(p, U("秘"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->x, 2200);
    EXPECT_TRUE(mark->font.bold);
    EXPECT_TRUE(hasEllipse(p));
    EXPECT_EQ(p.layers().front().shiftX, -100);
    ExpectNoSkippedSteps();
}

TEST_F(T01SupplementCardTest, MarksKeyAndConditionalFields) {
    CardBuffer c = completeCase();
    c.setNumber(U("ImN_T01_3"), 12, 0); // kind 0: no lone " 種"
    c.setNumber(U("ImN_T01_1"), 18, 0); // 建築時期 without its year
    c.setNumber(U("ImN_T01_1"), 19, 4);
    c.setNumber(U("ImN_T01_2"), 2, 0); // a station with distance 0 prints "0"
    // The station name decides how a 0 distance is treated: blank while the name is empty, "0"
    // once 駅 is set further down.
    c.setText(U("ImT_T01_2"), 9, QString());
    c.setNumber(U("ImN_T01_2"), 3, 0); // ...no station and 0 leaves the field
    c.setNumber(U("SSOption_T01_1"), 0, 0);
    c.setNumber(U("SSOption_T01_1"), 1, 1); // 実測
    TransactionCardOptions o;
    o.SSCheck2 = false; // 非公開 without the option: no 秘
    ReportPage p = supplement(c, o);
    for (const char *name : {"T_整理番号1", "N_整理番号2", "Label整理番号", "N_その他の地域・地区等_種1",
                             "N_最寄駅_道路距離", "N_最寄駅_直線距離"})
        EXPECT_EQ(FieldText(p, U(name)), QString()) << name;
    EXPECT_EQ(FieldText(p, U("T_建築時期")), U("T1-164月"));
    EXPECT_EQ(FieldText(p, U("N_地積")), U("32.00"));
    EXPECT_FALSE(hasEllipse(p));

    c.setText(U("ImT_T01_2"), 9, U("駅"));
    c.setNumber(U("SSOption_T01_1"), 1, 0); // neither basis: the area is not set
    p = supplement(c, o);
    EXPECT_EQ(FieldText(p, U("N_最寄駅_道路距離")), U("0"));
    EXPECT_EQ(FieldText(p, U("N_地積")), QString());
    ExpectNoSkippedSteps();
}

TEST_F(T01SupplementCardTest, LongTextsNarrowTheirFields) {
    struct Case {
        const char *field;
        int array, index, bytes, width;
    };
    for (const Case &k : {Case{"T_所在及び地番", 1, 6, 60, 300}, Case{"T_所在及び地番", 1, 6, 62, 250},
                          Case{"T_前面道路_名称", 2, 6, 22, 300}, Case{"T_前面道路_名称", 2, 6, 23, 280},
                          Case{"T_最寄駅_駅名", 2, 9, 20, 290}, Case{"T_最寄バス停", 2, 12, 18, 300}}) {
        SCOPED_TRACE(testing::Message() << k.field << " " << k.bytes);
        CardBuffer c = completeCase();
        // Each あ counts two bytes and an odd byte is filled with a half-width 1, so 23 bytes are
        // 11 あ and one 1, just past the 22 that still fit.
        c.setText(U("ImT_T01_%1").arg(k.array), k.index,
                  QString(k.bytes / 2, QChar(u'あ')) + QString(k.bytes % 2, u'1'));
        TransactionCardOptions o;
        // With the municipality's text in front, the location would be longer than the byte count
        // under test.
        o.SSCheck1 = false;
        const ReportPage p = supplement(c, o);
        const ReportObject *field = p.object(U(k.field));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->font.zenWidth, k.width);
        // Narrowing changes the width alone; the height stays at 300.
        if (k.width != 300)
            EXPECT_EQ(field->font.zenHeight, 300);
        // The next field keeps the form's own font.
        EXPECT_EQ(p.object(U("T_系統連続性"))->font.zenWidth, 300);
        EXPECT_EQ(p.object(U("N_最寄駅_道路距離"))->font.zenWidth, 300);
    }
}

} // namespace
} // namespace doza::test
