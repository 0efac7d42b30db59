/*
 * Draws the rental card through S05_PRN_01_3 and compares the recorded page with texts worked out
 * from completeCase(). There text i of list p reads "tp-i" and number i holds i + 1, apart from a
 * few items set by hand, so a printed value tells which item it came from. Tests that need to tell
 * an emptied field from an untouched one first write "＊" into the form file, which has to happen
 * before the draw. Fields are read by name, while the correction chain is checked as free drawings
 * by position.
 */
#include "reports/cards/s05/S05CardH23.h"
#include "reports/cards/s05/RentalCardFixture.h"

namespace doza::test {
namespace {

class S05CardH23Test : public RentalCardFixture {
protected:
    // Matches the exact position and returns the first hit, or null when nothing was drawn there.
    // The result points into the page, so the page has to stay alive while it is used.
    static const PageDrawing *drawingAt(const ReportPage &p, int x, int y) {
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.x == x && d.drawing.y == y)
                return &d.drawing;
        return nullptr;
    }
};

TEST_F(S05CardH23Test, CompleteCaseFillsItsOwnPage) {
    S05CardOptions o;
    // Value 1 puts 焼 in the label. With the default options the label is left as the form has it,
    // as the field list in the next test shows.
    o.SSOption5 = 1;
    ReportPage p = draw(S05_PRN_01_3, completeCase(), o);
    ExpectNoSkippedSteps();
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U(kS05H23CardForm));
    EXPECT_EQ(p.output.originX, 0);
    EXPECT_EQ(p.output.originY, 0);
    EXPECT_EQ(text(p, "焼区分ラベル"), U("焼"));
    EXPECT_EQ(text(p, "N_事例区分1"), U("秘"));
    EXPECT_EQ(text(p, "整理番号"), U("A － 5"));
    EXPECT_EQ(text(p, "事例番号"), U("t1-2 － 5"));
    // Codes 13 and 101 are joined as two and three digits.
    EXPECT_EQ(text(p, "市区町村ｺｰﾄﾞ"), U("13101"));
    // Era text and year are joined without a gap: "t1-5" followed by year 6 reads "t1-56年". The
    // next line is "t1-17" followed by 12, and its month 13 shows that the numbers are printed
    // without a range check.
    EXPECT_EQ(text(p, "調査年月日"), U("t1-56年7月8日"));
    EXPECT_EQ(text(p, "賃貸時点"), U("t1-1712年13月14日"));
    EXPECT_EQ(text(p, "階層１"), U("t1-13 9"));
    EXPECT_EQ(text(p, "月額支払賃料"), U("18"));
    EXPECT_EQ(text(p, "運用利回り"), U("16.00"));
    EXPECT_EQ(text(p, "延床面積"), U("3.00"));
    EXPECT_EQ(text(p, "構造"), U("t2-2"));
    // Era "t2-4", year 4 and month 5, followed by two wide blanks that belong to the expected
    // text.
    EXPECT_EQ(text(p, "建築時期"), U("t2-44年5月　　"));
    EXPECT_EQ(text(p, "最寄りバス停道路距離"), U("11 m"));
    EXPECT_EQ(text(p, "備考"), U("t2-20"));
    // Without SSCheck4 the card consists of form fields alone and nothing is drawn freely.
    EXPECT_TRUE(p.drawings().empty());
}

// Each field of the card from its own items of the case; no other field of the form is written.
TEST_F(S05CardH23Test, EveryFieldFromItsItems) {
    markUntouchedFields(kS05H23CardForm);
    // Most numbers follow the i + 1 rule: 運用利回り is item 15, hence 16.00, and 補正率 is item 25, hence
    // +26.0 with its sign. Amounts usually come one item before their unit price, but 共益費 is the
    // reverse: 30 is item 29 and its unit price 29 is item 28. 指定容積率 is 14 because item 12,
    // holding 13, is not printed here.
    const RentalFieldText fields[] = {
        {"焼区分ラベル", "＊"},
        {"N_事例区分1", "秘"},
        {"整理番号", "A － 5"},
        {"事例番号", "t1-2 － 5"},
        {"市区町村ｺｰﾄﾞ", "13101"},
        {"所在及び地番", "t1-8"},
        {"住居表示", "t1-9"},
        {"ビル・アパート名", "t1-10"},
        {"調査年月日", "t1-56年7月8日"},
        {"土地の種別", "t1-12"},
        {"月額支払賃料", "18"},
        {"月額支払賃料単価", "19"},
        {"保証金等", "22"},
        {"保証金等単価", "23"},
        {"月額実質賃料", "20"},
        {"月額実質賃料単価", "21"},
        {"権利金等", "24"},
        {"権利金等単価", "25"},
        {"共益費との関係", "t1-30"},
        {"共益費", "30"},
        {"共益費単価", "29"},
        {"駐車場料金との関係", "t1-31"},
        {"月額駐車場料金", "31"},
        {"賃料水準", "t1-32"},
        {"契約形態", "t1-33"},
        {"賃貸時点", "t1-1712年13月14日"},
        {"契約期間", "15"},
        {"運用利回り", "16.00"},
        {"償却期間", "17"},
        {"用途", "t1-18"},
        {"用途その他", "t1-19"},
        {"階層１", "t1-13 9"},
        {"階層２", "t1-14 10"},
        {"契約面積", "11.00"},
        {"方位", "t1-15"},
        {"間取り", "t1-16"},
        {"賃貸形式", "t1-20"},
        {"賃貸形式その他", "t1-21"},
        {"内装", "t1-22"},
        {"内装その他", "t1-23"},
        {"ＯＡフロアー", "t1-34"},
        {"オートロック", "t1-35"},
        {"ＥＶ", "t1-36"},
        {"その他", "t1-27"},
        {"事情の有無", "t1-28"},
        {"事情の内容", "t1-29"},
        {"補正率", "+26.0"},
        {"建物用途", "t2-0"},
        {"品等", "t2-1"},
        {"構造", "t2-2"},
        {"階層地上", "1"},
        {"階層地下", "2"},
        {"延床面積", "3.00"},
        {"建築時期", "t2-44年5月　　"},
        {"最寄り駅路線名", "t2-8"},
        {"最寄り駅名", "t2-9"},
        {"最寄り駅方位", "t2-10"},
        {"最寄り駅道路距離", "10 m"},
        {"最寄りバス停名", "t2-11"},
        {"最寄りバス停方位", "t2-12"},
        {"最寄りバス停道路距離", "11 m"},
        {"日照・景観等の自然環境", "t2-13"},
        {"周辺の利用状況", "t2-14"},
        {"区域区分", "t2-15"},
        {"主たる用途地域", "t2-16"},
        {"指定建蔽率", "12"},
        {"指定容積率", "14"},
        {"その他特記事項", "t2-19"},
        {"備考", "t2-20"},
    };
    // The check works both ways: a field missing from the list has to show "＊" still, and a listed
    // name the form lacks makes the count of found fields fall short.
    ExpectEveryField(draw(S05_PRN_01_3, completeCase(), S05CardOptions()), fields);
    ExpectNoSkippedSteps();
}

TEST_F(S05CardH23Test, ValueRules) {
    markUntouchedFields(kS05H23CardForm);
    // Each rule starts from a fresh complete case and reads one field. An expected "" means the
    // card wrote an empty text, "＊" that it did not write at all: a yield of 0 empties its field,
    // while a building year of 0 leaves 建築時期 alone. 不詳 is the exception, as the era is then
    // printed by itself even with year 0, trailing blank included. Year 1 of the survey date
    // becomes 元, and codes 1 and 100 are padded to 01 and 100.
    const ValueRule cases[] = {
        {"codes 1 and 100",
         [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 2, 1), c.setNumber(U("ImN_S05_1"), 3, 100); }, "市区町村ｺｰﾄﾞ",
         "01100"},
        {"codes 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 2, 0), c.setNumber(U("ImN_S05_1"), 3, 0); },
         "市区町村ｺｰﾄﾞ", ""},
        {"survey year 1", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 5, 1); }, "調査年月日", "t1-5元年7月8日"},
        {"survey date all 0",
         [](CardBuffer &c) {
             // Zero parts drop their digits but keep the era and the unit signs, unlike the
             // building date, which is not written when its year is 0.
             for (int i : {5, 6, 7})
                 c.setNumber(U("ImN_S05_1"), i, 0);
         },
         "調査年月日", "t1-5年月日"},
        {"case number 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 4, 0); }, "事例番号", "t1-2 － 0"},
        {"構造 その他",
         [](CardBuffer &c) { c.setText(U("ImT_S05_2"), 2, U("その他")), c.setText(U("ImT_S05_2"), 3, U("鉄骨造")); },
         "構造", "鉄骨造"},
        {"建築和暦 不詳",
         [](CardBuffer &c) { c.setText(U("ImT_S05_2"), 4, U("不詳 ")), c.setNumber(U("ImN_S05_2"), 3, 0); }, "建築時期",
         "不詳 "},
        {"building year 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_2"), 3, 0); }, "建築時期", "＊"},
        {"building month 0",
         [](CardBuffer &c) {
             // A month of 0 drops the month together with its sign, so 平成, 10 and 0 give 平成10年.
             c.setText(U("ImT_S05_2"), 4, U("平成")), c.setNumber(U("ImN_S05_2"), 3, 10),
                 c.setNumber(U("ImN_S05_2"), 4, 0);
         },
         "建築時期", "平成10年"},
        {"yield 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 15, 0); }, "運用利回り", ""},
        {"rate 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 25, 0); }, "補正率", ""},
        {"floor 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 9, 0); }, "階層２", "t1-14 "},
    };
    expectValueRules(S05_PRN_01_3, cases);
    S05CardOptions noKeys;
    // SSCheck7 holds back both numbers that identify the case, and the rest of the card is still
    // filled.
    noKeys.SSCheck7 = true;
    ReportPage p = draw(S05_PRN_01_3, completeCase(), noKeys);
    EXPECT_EQ(text(p, "整理番号"), U("＊"));
    EXPECT_EQ(text(p, "事例番号"), U("＊"));
    EXPECT_EQ(text(p, "土地の種別"), U("t1-12"));
    ExpectNoSkippedSteps();
}

TEST_F(S05CardH23Test, CorrectionChainReplacesTheRemarks) {
    markUntouchedFields(kS05H23CardForm);
    S05CardOptions o;
    o.SSCheck4 = true;
    CardBuffer c = completeCase();
    // These four numbers feed the chain: items 0 and 1 give "1,234 (2)", item 2 the 事情補正 divisor,
    // item 4 the 時点修正 factor and item 3 its monthly rate. Item 1 keeps its 2, and item 5 keeps its
    // 6 for 標準化補正.
    c.setNumber(U("ImN_S05_3"), 0, 1234);
    // A divisor of 0 is printed as "100/0.0": the chain shows the factors as text.
    c.setNumber(U("ImN_S05_3"), 2, 0);
    c.setNumber(U("ImN_S05_3"), 4, 101.5);
    c.setNumber(U("ImN_S05_3"), 3, 0.25);
    ReportPage p = draw(S05_PRN_01_3, c, o);
    ExpectNoSkippedSteps();
    // SSCheck4 draws the chain instead of 備考, so the remarks field is not written.
    EXPECT_EQ(text(p, "備考"), U("＊"));
    // Five columns, each with a heading at y 26000 and a value 300 below it. The count has to stop
    // the test here, because the loop below indexes the drawings by the length of its own table.
    ASSERT_EQ(p.drawings().size(), 10u);
    const PageDrawing *rent = drawingAt(p, 3000, 26300);
    ASSERT_TRUE(rent);
    EXPECT_EQ(rent->text, U("1,234 (2)"));
    EXPECT_EQ(rent->alignment, kAlignRight);
    EXPECT_EQ(rent->width, 2000);
    EXPECT_EQ(rent->font.zenWidth, 250);
    // Listed in drawing order, since entry i is compared with drawing i. The last result, "1,200
    // (1,000)", is copied from the two Label2_S05_3 texts and not calculated from the factors
    // beside it.
    const struct {
        int x, y, width, align;
        const char *text;
    } texts[] = {
        {2000, 26000, 10000, kAlignLeft, "　実質賃料(支払賃料)円/㎡"},
        {3000, 26300, 2000, kAlignRight, "1,234 (2)"},
        {6000, 26000, 10000, kAlignLeft, "　　事情補正"},
        {6000, 26300, 10000, kAlignLeft, "×　100/0.0"},
        {8000, 26000, 10000, kAlignLeft, "　　時点修正(月率変動率)"},
        {8000, 26300, 10000, kAlignLeft, "×　101.5/100 (0.25%)"},
        {11000, 26000, 10000, kAlignLeft, "　　標準化補正"},
        {11000, 26300, 10000, kAlignLeft, "×　100/6.0"},
        {13000, 26000, 10000, kAlignLeft, "　　補正後価格(支払賃料)円/㎡ "},
        {13000, 26300, 20000, kAlignLeft, "＝　1,200 (1,000)"},
    };
    for (size_t i = 0; i < std::size(texts); ++i) {
        const PageDrawing &d = p.drawings()[i].drawing;
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(std::tuple(d.x, d.y, d.width, d.alignment),
                  std::tuple(texts[i].x, texts[i].y, texts[i].width, texts[i].align));
        EXPECT_EQ(d.text, U(texts[i].text));
        EXPECT_EQ(d.font.zenHeight, 250);
    }
}

TEST_F(S05CardH23Test, DrawsOnTheCallersPageAndLeavesItOpen) {
    expectDrawsOnCallersPage(S05_PRN_01_3, kS05H23CardForm, "整理番号", U("A － 5"));
}

} // namespace
} // namespace doza::test
