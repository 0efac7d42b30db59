#include "reports/cards/t01/T01CardH30.h"
#include "cases/TransactionCard.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/PrintTexts.h"
#include "reports/output/PrintJob.h"

namespace doza::test {
namespace {

class T01CardH30Test : public CardPrintFixture {
protected:
    // Every item the card reads holds a value, so every field of the form is written.
    static CardBuffer completeCase() {
        CardBuffer c;
        for (const char *a : {"ImT_T01_1", "ImT_T01_2", "ImT_T01_3", "ImT_T01_4", "ImT_T01_5"})
            for (int i = 0; i <= 47; ++i)
                c.setText(U(a), i, U("t") + U(a).right(1) + U("-") + QString::number(i));
        for (const char *a : {"ImN_T01_1", "ImN_T01_2", "ImN_T01_3", "ImN_T01_4", "ImN_T01_5"})
            for (int i = 0; i <= 42; ++i)
                c.setNumber(U(a), i, i + 1);
        c.setText(U("ImT_T01_1"), 0, U("A"));
        c.setNumber(U("ImN_T01_1"), 0, 5);
        c.setNumber(U("ImN_T01_1"), 2, 13);
        c.setNumber(U("ImN_T01_1"), 3, 101);
        c.setNumber(U("SSOption_T01_1"), 2, 0);
        c.setNumber(U("SSOption_T01_1"), 3, 1);
        return c;
    }
    static TransactionCardOptions allItems() {
        TransactionCardOptions o;
        o.SSCheck22 = false;
        return o;
    }
    ReportPage draw(const CardBuffer &c, const TransactionCardOptions &o) {
        T01CardCall call;
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        PRN_01_3(call);
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }
    static QString text(const ReportPage &p, const char *name) { return FieldText(p, U(name)); }
    static QStringList drawn(const ReportPage &p) {
        QStringList out;
        for (const ReportPage::Placed &d : p.drawings())
            out << d.drawing.text;
        return out;
    }
    static const PageDrawing *drawingAt(const ReportPage &p, int x, int y) {
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.x == x && d.drawing.y == y)
                return &d.drawing;
        return nullptr;
    }
};

TEST_F(T01CardH30Test, CompleteCaseFillsItsOwnPage) {
    ReportPage p = draw(completeCase(), allItems());
    ExpectNoSkippedSteps();
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U(kT01H30CardForm));
    EXPECT_EQ(p.output.originX, 200);
    EXPECT_EQ(p.output.originY, 0);
    EXPECT_EQ(text(p, "整理番号"), U("A － 5"));
    EXPECT_EQ(text(p, "事例番号"), U("t1-2 － 5"));
    EXPECT_EQ(text(p, "市区町村ｺｰﾄﾞ"), U("13101"));
    EXPECT_EQ(text(p, "N_事例区分"), U("秘"));
    EXPECT_TRUE(FieldVisible(p, U("事例区分_秘")));
    EXPECT_EQ(text(p, "所在及び地番"), U("t1-6t1-36t1-47"));
    EXPECT_EQ(text(p, "住居表示"), U("｢t1-7｣"));
    EXPECT_EQ(text(p, "仮換地番号"), U("(t1-8)"));
    EXPECT_EQ(text(p, "調査年月日"), U("t1-56年7月8日"));
    EXPECT_EQ(text(p, "総額"), U("18"));
    EXPECT_EQ(text(p, "建築面積"), U("21.00"));
    EXPECT_EQ(text(p, "事情補正率"), U("+28.0"));
    EXPECT_EQ(text(p, "最寄駅道路距離"), U("3 m"));
    EXPECT_EQ(text(p, "その他地域・地区等種類１"), U("13 種"));
    EXPECT_EQ(text(p, "その他地域・地区等距離１"), U("14 m"));
    EXPECT_EQ(text(p, "相続税路線価年度"), U("t1-4242年度"));
    EXPECT_EQ(text(p, "備考"), U("t3-25"));
    EXPECT_EQ(text(p, "その他特記事項3"), U("t3-30"));
    EXPECT_TRUE(p.drawings().empty());
}

// Every field of the card with the complete case's value (texts "t<page>-<index>", numbers index + 1).
TEST_F(T01CardH30Test, EveryFieldHoldsItsItem) {
    const std::pair<const char *, QString> fields[] = {
        {"整理番号", U("A － 5")}, {"事例番号", U("t1-2 － 5")}, {"N_事例区分", U("秘")}, {"市区町村ｺｰﾄﾞ", U("13101")},
        {"調査年月日", U("t1-56年7月8日")}, {"所在及び地番", U("t1-6t1-36t1-47")}, {"住居表示", U("｢t1-7｣")},
        {"仮換地番号", U("(t1-8)")}, {"所有者（前）", U("t1-9")}, {"所有者（後）", U("t1-10")},
        {"土地の種別", U("t1-11")}, {"類型", U("t1-12")}, {"現況地目", U("t1-14")}, {"総額", U("18")},
        {"T_配分法の適用", U("t1-37")}, {"土地価格", U("12")}, {"土地単価", U("13")}, {"建物価格", U("15")},
        {"建物単価", U("16")}, {"その他価格", U("17")}, {"更地価格等補正", U("14")}, {"T_地代区分", U("t1-39")},
        {"地代価格", U("41")}, {"借地開始時期", U("t1-4037年")}, {"相続税路線価年度", U("t1-4242年度")},
        {"相続税路線価", U("43")}, {"建築時期", U("t1-1619年20月")}, {"建築面積", U("21.00")}, {"構造", U("t1-17")},
        {"地上", U("23")}, {"地下", U("24")}, {"延床面積", U("22.00")}, {"用途", U("t1-19")},
        {"契約日", U("t1-4139年38月40日")}, {"登記原因日", U("t1-2025年26月27日")}, {"事情の有無", U("t1-22")},
        {"事情の内容", PriceKindText(U("t1-23"), U("t1-24"), U("t1-25"))}, {"事情補正率", U("+28.0")},
        {"契約当事者", U("t1-26")}, {"自己取扱", U("t1-27")}, {"事例収集源その他", U("t1-28")}, {"買主", U("t1-31")},
        {"売主", U("t1-32")}, {"地域の特性", U("t2-0")}, {"前面道路方位", U("t2-1")}, {"前面道路幅員", U("1.0")},
        {"駅前区分", U("t2-2")}, {"前面道路歩道の状態", U("t2-3")}, {"前面道路舗装の状態", U("t2-4")},
        {"前面道路種類", U("t2-5")}, {"前面道路道路名", U("t2-6")}, {"前面道路系統連続性", U("t2-7")},
        {"前面道路特定道路距離", U("2.0")}, {"最寄駅路線名", U("t2-8")}, {"最寄駅駅名", U("t2-9")},
        {"最寄駅方位", U("t2-10")}, {"最寄駅近接区分", U("t2-11")}, {"最寄駅道路距離", U("3 m")},
        {"最寄駅直線距離", U("4 m")}, {"最寄バス停停留所名", U("t2-12")}, {"最寄バス停方位", U("t2-13")},
        {"最寄バス停道路距離", U("5 m")}, {"最寄バス停直線距離", U("6 m")}, {"公共施設名", U("t2-14")},
        {"公共施設名道路距離", U("7 m")}, {"商業施設名", U("t2-15")}, {"商業施設名道路距離", U("8 m")},
        {"その他施設名", U("t2-16")}, {"その他施設名道路距離", U("9 m")}, {"日照・通風等", U("t2-17")},
        {"地質・地盤・地勢等", U("t2-18")}, {"隣接不動産等周囲の状態", U("t2-19")}, {"水道", U("t2-20")},
        {"公共下水道", U("t2-22")}, {"ガス", U("t2-21")}, {"危険・嫌悪施設名", U("t2-23")},
        {"危険・嫌悪施設名道路距離", U("10 m")}, {"公簿", U("1.00")}, {"実測", U("2.00")}, {"うち私道", U("3.00")},
        {"間口", U("4.0")}, {"奥行", U("5.0")}, {"高低差", SlopeText(U("t3-0"), 6, 7, 0)}, {"傾斜度", U("t3-1")},
        {"傾斜度方位", U("t3-2")}, {"傾斜度角度", U("8")}, {"形状", U("t3-3")}, {"接面状況", U("t3-4")},
        {"接面状況方位１", U("t3-5")}, {"接面状況距離１", U("9.0")}, {"接面状況舗装１", U("t3-6")},
        {"接面状況方位２", U("t3-7")}, {"接面状況距離２", U("10.0")}, {"接面状況舗装２", U("t3-8")},
        {"接面状況方位３", U("t3-9")}, {"接面状況距離３", U("11.0")}, {"接面状況舗装３", U("t3-10")},
        {"セットバックの有無", U("t3-11")}, {"セットバックの有無面積", U("12.00")}, {"画地条件その他", U("t3-12")},
        {"区域区分", U("t3-13")}, {"主たる用途地域", U("t3-14")}, {"その他地域・地区等１", U("t3-15")},
        {"その他地域・地区等種類１", U("13 種")}, {"その他地域・地区等高低１", U("t3-17")},
        {"その他地域・地区等距離１", U("14 m")}, {"その他地域・地区等２", U("t3-18")},
        {"その他地域・地区等種類２", U("15 種")}, {"その他地域・地区等高低２", U("t3-20")},
        {"その他地域・地区等距離２", U("16 m")}, {"その他地域・地区等３", U("t3-21")},
        {"その他地域・地区等種類３", U("17 種")}, {"その他地域・地区等高低３", U("t3-23")},
        {"その他地域・地区等距離３", U("18 m")}, {"指定建蔽率", U("19")}, {"基準建蔽率", U("20")},
        {"指定容積率", U("21")}, {"基準容積率", U("22")}, {"防火地域", U("t3-24")},
        {"取引価格その他特記事項", U("t1-15")}, {"その他特記事項1", U("t3-26")}, {"その他特記事項2", U("t3-29")},
        {"その他特記事項3", U("t3-30")}, {"備考", U("t3-25")},
    };
    const ReportPage p = draw(completeCase(), allItems());
    for (const auto &[field, value] : fields)
        EXPECT_EQ(text(p, field), value) << field;

    // The class suffix stays for a class of 0; the その他 district takes its own text; a height of 無 prints nothing.
    CardBuffer c = completeCase();
    c.setNumber(U("ImN_T01_3"), 12, 0);
    c.setText(U("ImT_T01_3"), 18, U("その他の地区"));
    c.setText(U("ImT_T01_3"), 20, U("無"));
    const ReportPage q = draw(c, allItems());
    EXPECT_EQ(text(q, "その他地域・地区等種類１"), U(" 種"));
    EXPECT_EQ(text(q, "その他地域・地区等２"), U("t3-19"));
    EXPECT_EQ(text(q, "その他地域・地区等高低２"), QString());
}

TEST_F(T01CardH30Test, ValueRules) {
    struct Case {
        const char *what;
        void (*change)(CardBuffer &);
        const char *field;
        const char *expected;
    };
    const Case cases[] = {
        {"both codes 0", [](CardBuffer &c) { c.setNumber(U("ImN_T01_1"), 2, 0), c.setNumber(U("ImN_T01_1"), 3, 0); },
         "市区町村ｺｰﾄﾞ", ""},
        {"貸家建付地 with no building price",
         [](CardBuffer &c) { c.setText(U("ImT_T01_1"), 12, U("貸家建付地 ")), c.setNumber(U("ImN_T01_1"), 14, 0); },
         "建物価格", "0"},
        {"更地 with no building price",
         [](CardBuffer &c) { c.setText(U("ImT_T01_1"), 12, U("更地")), c.setNumber(U("ImN_T01_1"), 15, 0); },
         "建物単価", ""},
        {"更地価格等補正 equal to the unit price", [](CardBuffer &c) { c.setNumber(U("ImN_T01_1"), 13, 13); },
         "更地価格等補正", ""},
        {"契約日 without a day",
         [](CardBuffer &c) { c.setText(U("ImT_T01_1"), 41, U("令和")), c.setNumber(U("ImN_T01_1"), 39, 0); }, "契約日",
         "令和39年38月"},
        {"survey year 1", [](CardBuffer &c) { c.setNumber(U("ImN_T01_1"), 5, 1); }, "調査年月日", "t1-5元年7月8日"},
        {"接面道路なし", [](CardBuffer &c) { c.setNumber(U("SSCheck_T01_2"), 0, 1); }, "前面道路方位", "接面道路なし"},
        {"舗装 無", [](CardBuffer &c) { c.setText(U("ImT_T01_3"), 6, U("無")); }, "接面状況舗装１", ""},
        {"その他 配分法", [](CardBuffer &c) { c.setText(U("ImT_T01_1"), 37, U("その他")); }, "T_配分法の適用", "t1-38"},
        {"公開", [](CardBuffer &c) { c.setNumber(U("SSOption_T01_1"), 2, 1), c.setNumber(U("SSOption_T01_1"), 3, 0); },
         "N_事例区分", ""},
    };
    for (const Case &k : cases) {
        CardBuffer c = completeCase();
        k.change(c);
        ReportPage p = draw(c, allItems());
        EXPECT_EQ(text(p, k.field), U(k.expected)) << k.what;
    }
    // No era and no year: the road-price year keeps the form's text.
    CardBuffer c = completeCase();
    c.setText(U("ImT_T01_1"), 42, QString());
    c.setNumber(U("ImN_T01_1"), 41, 0);
    EXPECT_EQ(text(draw(c, allItems()), "相続税路線価年度"), QString());
    ExpectNoSkippedSteps();
}

TEST_F(T01CardH30Test, OptionsLeaveItemsOut) {
    TransactionCardOptions o; // SSCheck22 ticked as the dialog ticks it
    o.SSCheck7 = true;
    o.Option1 = 1;
    CardBuffer c = completeCase();
    c.setText(U("ImT_T01_1"), 32, U(" 個人 "));
    c.setText(U("ImT_T01_1"), 31, U("法人"));
    ReportPage p = draw(c, o);
    EXPECT_EQ(text(p, "所在及び地番"), U("t1-6"));
    EXPECT_EQ(text(p, "住居表示"), QString());
    EXPECT_EQ(text(p, "仮換地番号"), QString());
    EXPECT_EQ(text(p, "整理番号"), QString());
    EXPECT_EQ(text(p, "事例番号"), QString());
    EXPECT_EQ(text(p, "所有者（前）"), QString());
    EXPECT_EQ(text(p, "所有者（後）"), U("t1-10"));

    o.SSCheck6 = true;
    o.Option1 = 0;
    p = draw(c, o);
    EXPECT_EQ(text(p, "所有者（後）"), QString());
    ExpectNoSkippedSteps();
}

TEST_F(T01CardH30Test, CorrectionBlockReplacesTheRemarks) {
    TransactionCardOptions o = allItems();
    o.SSCheck3 = true;
    o.SSCheck21 = true;
    CardBuffer c = completeCase();
    c.setText(U("ImT_T01_1"), 11, U("宅地"));
    for (int r = 1; r <= 12; ++r)
        c.setCell(U("vaSpread_T01_4"), 1, r, QString());
    for (int r : {1, 4, 9, 10}) {
        c.setCell(U("vaSpread_T01_4"), 1, r, U("条件%1").arg(r));
        c.setCell(U("vaSpread_T01_4"), 3, r, r == 4 ? U("その他 ") : U("内容%1").arg(r));
        c.setCell(U("vaSpread_T01_4"), 4, r, U("別%1").arg(r));
        c.setCell(U("vaSpread_T01_4"), 5, r, U("-%1").arg(r));
    }
    c.setNumber(U("SSCheck_T01_4"), 0, 1);
    c.setNumber(U("ImN_T01_4"), 1, 1234567);
    c.setNumber(U("ImN_T01_4"), 2, 0);
    ReportPage p = draw(c, o);
    ExpectNoSkippedSteps();
    for (const char *f : {"その他特記事項1", "その他特記事項2", "その他特記事項3", "備考"})
        EXPECT_EQ(text(p, f), QString()) << f;
    const PageDrawing *price = drawingAt(p, 1500, 26600);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->text, U("1,234,567"));
    EXPECT_EQ(price->alignment, kAlignRight);
    EXPECT_EQ(price->font.zenWidth, 250);
    ASSERT_TRUE(drawingAt(p, 4300, 26600));
    EXPECT_EQ(drawingAt(p, 4300, 26600)->text, U("×　100/0.0"));
    ASSERT_TRUE(drawingAt(p, 9300, 26600));
    EXPECT_EQ(drawingAt(p, 9300, 26600)->text, U("×　100/ －"));
    EXPECT_EQ(drawingAt(p, 13300, 26300)->text, U("　　推定価格(円/㎡) "));
    // Rows 1, 4 and 9 fill the first line; row 10 starts the second.
    EXPECT_EQ(drawingAt(p, 5400 - 1700, 27300)->text, U("･条件1"));
    EXPECT_EQ(drawingAt(p, 10800 - 500, 27300)->text, U("別4"));
    EXPECT_EQ(drawingAt(p, 16200 - 1700, 27300)->text, U("･条件9"));
    EXPECT_EQ(drawingAt(p, 5400 - 1700, 27550)->text, U("･条件10"));
    const PageDrawing *rate = nullptr;
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.y == 27550 && d.drawing.x == 0)
            rate = &d.drawing;
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->width, 5400 + 3500);
    EXPECT_EQ(rate->text, U("-10.0"));
    EXPECT_EQ(drawn(p).filter(U("◆")).size(), 6);
    // Price level: road price 18, price year 15 month 16 with the era of page 4.
    const PageDrawing *level = drawingAt(p, 2000, 28500);
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->text.startsWith(U("路線価 価格年t4-5")));
    EXPECT_TRUE(level->text.endsWith(U("＝価格比23.00")));

    // Prospective land: page 5, three factors; the formula left out keeps the factors and the rows.
    o.SSCheck14 = true;
    c.setText(U("ImT_T01_1"), 11, U("宅地見込地（森林）"));
    p = draw(c, o);
    const QStringList texts = drawn(p);
    EXPECT_FALSE(texts.contains(U("　　取引価格")));
    EXPECT_TRUE(texts.contains(U("(相乗積)")));
    EXPECT_EQ(texts.filter(U("◆")), (QStringList{U("◆画地  8.0"), U("◆行政  9.0"), U("◆その他  10.0")}));
    EXPECT_TRUE(texts.contains(U("(標準化補正)")));
    ExpectNoSkippedSteps();
}

TEST_F(T01CardH30Test, DrawsOnTheCallersPageAndLeavesItOpen) {
    std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U(kT01H30CardForm)));
    ASSERT_TRUE(form);
    ReportPage page(*form);
    const CardBuffer c = completeCase();
    const TransactionCardOptions o = allItems();
    T01CardCall call;
    call.options = &o;
    call.card = &c;
    call.crfrm = &page;
    PRN_01_3(call);
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(FieldText(page, U("整理番号")), U("A － 5"));
    EXPECT_TRUE(page.unknownNames().isEmpty()) << page.unknownNames().join(u',').toStdString();
}

} // namespace
} // namespace doza::test
