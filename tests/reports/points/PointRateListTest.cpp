// The correction-rate lists: the date rules of the forms, the corrected price, the page split and what a page
// and its rows show.
#include "reports/points/PointRateList.h"

#include "PointPrintFixture.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {
namespace {

const QString kKouji = QStringLiteral("公示地");
const QString kKijun = QStringLiteral("基準地");

QString S(const char *s) {
    return QString::fromUtf8(s);
}

class PointRateListTest : public PointPrintFixture {
protected:
    void SetUp() override {
        PointPrintFixture::SetUp();
        titleInfo().gszPriceEra = S("令和");
        titleInfo().gdPriceYear = 8;
        gtSettings().TopThreeDigits[0] = 1; // 標準価格: three significant digits
    }
    void addTitle() {
        PointPrintFixture::addTitle({{S("価格時点"), S("令和")},
                                     {S("価格年"), 8},
                                     {S("価格月"), 1},
                                     {S("提出先"), S(" 東京都 ")},
                                     {S("発行時点"), S("令和")},
                                     {S("発行年"), 8},
                                     {S("発行月"), 2},
                                     {S("発行日"), 0},
                                     {S("住所"), S("千代田区")},
                                     {S("名称"), S("鑑定所")},
                                     {S("資格"), S("不動産鑑定士 ")},
                                     {S("氏名"), S("山田")}});
    }
    std::vector<ReportPage> printTicked(const QString &kind, const PointRateListOptions &o) {
        PointRateListPrinter printer;
        printer.kind = kind;
        printer.options = o;
        printer.PrintTicked(dataList(), kPrintPreview);
        return TakeRecordedPages();
    }
};

TEST_F(PointRateListTest, DatesOfTheForms) {
    EXPECT_EQ(PrevYearEraText(S("令和"), 7, 1), S("令和6"));
    EXPECT_EQ(PrevYearEraText(S("令和"), 2, 1), S("平成31"));
    EXPECT_EQ(PrevYearEraText(S("令和"), 3, 1), S("令和2"));
    EXPECT_EQ(PrevYearEraText(S("令和"), 2, 7), S("令和元"));
    EXPECT_EQ(PriceDateKey(S("令和"), 8, 1, false), S("20260101"));
    EXPECT_EQ(PriceDateKey(S("令和"), 8, 7, true), S("20250701"));
    EXPECT_EQ(PriceDateKey(S(""), 8, 1, false), QString());
    EXPECT_EQ(PriceDateKey(S("令和"), 0, 1, false), QString());

    PointRateListOptions o;
    EXPECT_TRUE(MatchesFormYear(kKouji, o, S("令和"), 8, 1));
    EXPECT_FALSE(MatchesFormYear(kKouji, o, S("令和"), 7, 1));
    o.option[2] = false;
    o.option[4] = true;
    EXPECT_TRUE(MatchesFormYear(kKouji, o, S("令和"), 7, 1));
    EXPECT_TRUE(MatchesFormYear(kKijun, o, S("令和"), 7, 7)) << "July of the year before";
    EXPECT_FALSE(MatchesFormYear(kKijun, o, S("令和"), 7, 1));

    EXPECT_TRUE(PointRateOptionCaption(2).startsWith(S("令和8年公示地用（時点修正なし）総務省")));
    EXPECT_EQ(PointRateOptionCaption(4), S("令和7年公示地用（時点修正あり）一般"));
    EXPECT_EQ(PointRateOptionCaption(3), S("令和7年公示地用（時点修正あり）青森市"));
}

TEST_F(PointRateListTest, CorrectedPriceAndPages) {
    EXPECT_EQ(keisan1(100000, 101.5, 102.0), 99500) << "99,509.8 to three significant digits";
    EXPECT_EQ(keisan1(100000, 0, 102.0), 98000) << "98,039.2: the standardization alone";
    EXPECT_EQ(keisan1(100000, 101.5, 0), 102000) << "101,500: the time rate alone";
    const std::pair<int, int> pages[] = {{1, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 3}, {18, 3}, {19, 4}};
    for (const auto &[points, expected] : pages)
        EXPECT_EQ(PointRateListPages(points), expected) << points;
}

TEST_F(PointRateListTest, FivePointsMakeTwoPagesWithHeaderTitleAndRows) {
    addTitle();
    gtSettings().AppraiserTitle = 2; // (補)を＝で消す
    for (int i = 1; i <= 5; ++i) {
        const PointKey k = key(1, S("中央"), i == 5 ? 20 : 5, i);
        QVariantMap f{{S("価格１"), 100000}, {S("時点"), 101.5}, {S("標準化"), 102.0}, {S("備考"), S("b%1").arg(i)}};
        if (i == 2) {
            f.insert(S("標準化内訳1"), S("七文字の内訳だ")); // 14 bytes: narrowed
            f.insert(S("標準化格差1"), 2);
            f.insert(S("標準化内訳2"), S("六文字の内訳")); // 12 bytes: as it is
        }
        addPoint(kKouji, k, f);
        listRow(k, true, S("20260101"));
    }
    PointRateListOptions o;
    o.option[6] = true; // （別紙様式５）
    o.option[5] = false;
    o.check3 = false;
    const std::vector<ReportPage> pages = printTicked(kKouji, o);

    ASSERT_EQ(pages.size(), 2u);
    const ReportPage &p1 = pages[0], &p2 = pages[1];
    EXPECT_EQ(fileOf(p1), S("QvSI_KOHOSEI_1.crf"));
    EXPECT_EQ(fileOf(p2), S("QvSI_KOHOSEI_2.crf"));
    EXPECT_EQ(text(p1, S("頁番号")), S("№  1"));
    EXPECT_EQ(text(p2, S("頁番号")), S("№  2"));
    EXPECT_EQ(text(p1, S("別紙様式")), S("（別紙様式５）"));
    EXPECT_EQ(text(p1, S("LabelTitle")), S("令和８年地価公示(公示地)の補正率一覧表"));
    EXPECT_EQ(text(p1, S("公示年号")) + text(p1, S("公示年")), S("令和8"));
    EXPECT_EQ(text(p2, S("補正年号")) + text(p2, S("補正年")) + text(p2, S("補正月")), S("令和81"));
    // The header of page 1.
    EXPECT_EQ(text(p1, S("提出先")), S("東京都"));
    EXPECT_TRUE(FieldVisible(p1, S("Label殿")));
    EXPECT_EQ(text(p1, S("発行年月日")), S("令和　８年　２月　日　"));
    EXPECT_EQ(text(p1, S("鑑定士資格")), S("不動産鑑定士(補)"));
    EXPECT_TRUE(FieldVisible(p1, S("Line鑑定士補1")));
    EXPECT_EQ(text(p1, S("氏名")), S("山田"));
    // Rows: the time rate is not printed on this form but enters the corrected price.
    EXPECT_EQ(text(p1, S("公示地番号Ａ1")), S("中央"));
    EXPECT_EQ(text(p1, S("公示地番号Ｂ1")), S("5 ― 1"));
    EXPECT_EQ(text(p1, S("公示価格1")), S("100,000"));
    EXPECT_EQ(text(p1, S("時点修正1")), QString());
    EXPECT_EQ(text(p1, S("標準化1")), S("102.0"));
    EXPECT_EQ(text(p1, S("補正後価格1")), S("99,500"));
    EXPECT_EQ(text(p1, S("標準画地-1")), S("標準画地"));
    EXPECT_EQ(text(p1, S("標準画地-2")), QString()) << "a point with a breakdown rate is no standard lot";
    EXPECT_EQ(text(p1, S("標準化格差2-1")), S("+2"));
    EXPECT_EQ(text(p1, S("備考-4")), S("b4"));
    const ReportObject *narrowed = p1.object(S("標準化内訳2-1")), *plain = p1.object(S("標準化内訳2-2"));
    ASSERT_TRUE(narrowed && plain);
    EXPECT_EQ(narrowed->font.zenWidth, 178);
    EXPECT_EQ(narrowed->font.hanWidth, 89);
    EXPECT_NE(plain->font.zenWidth, 178);
    EXPECT_EQ(text(p2, S("公示地番号Ｂ1")), S("(林) ― 5"));
    EXPECT_EQ(text(p2, S("備考-1")), S("b5"));
}

TEST_F(PointRateListTest, BenchmarkTitlesAndTheFormNumberOptions) {
    addTitle();
    const PointKey k = key(1, S("中央"), 5, 1);
    addPoint(kKijun, k, {{S("価格１"), 50000}, {S("時点"), 99.0}});
    listRow(k, true, S("20250701"));
    PointRateListOptions o;
    o.option[0] = false;
    o.option[1] = true; // no page number
    ReportPage p = printTicked(kKijun, o).at(0);
    EXPECT_EQ(fileOf(p), S("QvSI_COHOSEI_1.crf"));
    EXPECT_EQ(text(p, S("LabelTitle")), S("令和７年地価調査(基準地)の時点修正率・補正率一覧表"));
    EXPECT_EQ(text(p, S("基準年号")) + text(p, S("基準年")), S("令和7"));
    EXPECT_EQ(text(p, S("時点年号1")) + text(p, S("時点年1")) + text(p, S("時点年号2")) + text(p, S("時点年2")),
              S("令和7令和8"));
    EXPECT_EQ(text(p, S("時点修正1")), S("99.0"));
    EXPECT_EQ(text(p, S("頁番号")), QString()) << "印刷しない keeps the form's content";
    EXPECT_FALSE(FieldVisible(p, S("別紙様式"))) << "なし hides the number";

    o.option[5] = false;
    o.option[7] = true;
    o.imTxt = S("様式Ａ");
    p = printTicked(kKijun, o).at(0);
    EXPECT_EQ(text(p, S("別紙様式")), S("様式Ａ"));
}

TEST_F(PointRateListTest, AMismatchedDateAsksAndNoTickWarns) {
    const PointKey k = key(1, S("中央"), 5, 1);
    addPoint(kKijun, k);
    listRow(k, true, S("20250101")); // January: the benchmark form expects July
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, S("様式のタイトル年度と違うデータが存在しますが、"));
        EXPECT_TRUE(printTicked(kKijun, {}).empty());
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, S("印刷しますか？"));
        EXPECT_EQ(printTicked(kKijun, {}).size(), 1u);
    }
    dataList().list().SetText(1, 1, S("0"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, S("選択するデータに印をつけてください。"));
    EXPECT_TRUE(printTicked(kKijun, {}).empty());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PointRateListTest, TheShownPointIsCheckedAgainstTheFormAndPrintedWithHalfWidthNumber) {
    const PointKey k = key(1, S("中央"), 5, 1);
    addPoint(kKouji, k, {{S("価格１"), 80000}});
    PointRateListPrinter printer;
    printer.options.option[5] = false;
    printer.options.option[6] = true;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, S("様式のタイトル年度と違うデータですが、"));
        printer.PrintShown(k, S("令和"), 7, 1, kPrintPreview);
        EXPECT_TRUE(TakeRecordedPages().empty());
    }
    printer.PrintShown(k, S("令和"), 8, 1, kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], S("別紙様式")), S("(別紙様式５)"));
    EXPECT_EQ(text(pages[0], S("公示価格1")), S("80,000"));
    EXPECT_EQ(printer.progress.status, S("印刷終了しました！"));
}

} // namespace
} // namespace doza::test
