#include "reports/cards/s05/S05CardH23.h"
#include "reports/cards/s05/RentalCardFixture.h"

namespace doza::test {
namespace {

class S05CardH23Test : public RentalCardFixture {
protected:
    static const PageDrawing *drawingAt(const ReportPage &p, int x, int y) {
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.x == x && d.drawing.y == y)
                return &d.drawing;
        return nullptr;
    }
};

TEST_F(S05CardH23Test, CompleteCaseFillsItsOwnPage) {
    S05CardOptions o;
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
    EXPECT_EQ(text(p, "市区町村ｺｰﾄﾞ"), U("13101"));
    EXPECT_EQ(text(p, "調査年月日"), U("t1-56年7月8日"));
    EXPECT_EQ(text(p, "賃貸時点"), U("t1-1712年13月14日"));
    EXPECT_EQ(text(p, "階層１"), U("t1-13 9"));
    EXPECT_EQ(text(p, "月額支払賃料"), U("18"));
    EXPECT_EQ(text(p, "運用利回り"), U("16.00"));
    EXPECT_EQ(text(p, "延床面積"), U("3.00"));
    EXPECT_EQ(text(p, "構造"), U("t2-2"));
    EXPECT_EQ(text(p, "建築時期"), U("t2-44年5月　　"));
    EXPECT_EQ(text(p, "最寄りバス停道路距離"), U("11 m"));
    EXPECT_EQ(text(p, "備考"), U("t2-20"));
    EXPECT_TRUE(p.drawings().empty());
}

TEST_F(S05CardH23Test, ValueRules) {
    markUntouchedFields(kS05H23CardForm);
    const ValueRule cases[] = {
        {"codes 1 and 100",
         [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 2, 1), c.setNumber(U("ImN_S05_1"), 3, 100); }, "市区町村ｺｰﾄﾞ",
         "01100"},
        {"codes 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 2, 0), c.setNumber(U("ImN_S05_1"), 3, 0); },
         "市区町村ｺｰﾄﾞ", ""},
        {"survey year 1", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 5, 1); }, "調査年月日", "t1-5元年7月8日"},
        {"survey date all 0",
         [](CardBuffer &c) {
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
    c.setNumber(U("ImN_S05_3"), 0, 1234);
    c.setNumber(U("ImN_S05_3"), 2, 0);
    c.setNumber(U("ImN_S05_3"), 4, 101.5);
    c.setNumber(U("ImN_S05_3"), 3, 0.25);
    ReportPage p = draw(S05_PRN_01_3, c, o);
    ExpectNoSkippedSteps();
    EXPECT_EQ(text(p, "備考"), U("＊"));
    ASSERT_EQ(p.drawings().size(), 10u);
    const PageDrawing *rent = drawingAt(p, 3000, 26300);
    ASSERT_TRUE(rent);
    EXPECT_EQ(rent->text, U("1,234 (2)"));
    EXPECT_EQ(rent->alignment, kAlignRight);
    EXPECT_EQ(rent->width, 2000);
    EXPECT_EQ(rent->font.zenWidth, 250);
    EXPECT_EQ(drawingAt(p, 6000, 26300)->text, U("×　100/0.0"));
    EXPECT_EQ(drawingAt(p, 8000, 26300)->text, U("×　101.5/100 (0.25%)"));
    EXPECT_EQ(drawingAt(p, 11000, 26300)->text, U("×　100/6.0"));
    EXPECT_EQ(drawingAt(p, 13000, 26000)->text, U("　　補正後価格(支払賃料)円/㎡ "));
    EXPECT_EQ(drawingAt(p, 13000, 26300)->text, U("＝　1,200 (1,000)"));
}

TEST_F(S05CardH23Test, DrawsOnTheCallersPageAndLeavesItOpen) {
    expectDrawsOnCallersPage(S05_PRN_01_3, kS05H23CardForm, "整理番号", U("A － 5"));
}

} // namespace
} // namespace doza::test
