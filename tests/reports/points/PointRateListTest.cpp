// The correction-rate lists: the date rules of the forms, the corrected price, the page split and what a page
// and its rows show.
#include "reports/points/PointRateList.h"

#include "PointPrintFixture.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "support/PageCells.h"

using doza::U;

namespace doza::test {
namespace point_rate_list_test {

// The kind goes both to addPoint and to the printer. 公示地 prints on the QvSI_KOHOSEI forms and
// expects a January price date, 基準地 on the QvSI_COHOSEI forms and expects July, so a row's date
// has to follow the kind or the print stops to ask.
const QString kKouji = QStringLiteral("公示地");
const QString kKijun = QStringLiteral("基準地");

class PointRateListTest : public PointPrintFixture {
protected:
    void SetUp() override {
        PointPrintFixture::SetUp();
        // Captions and form years count from this year: 令和8 on the form without time correction,
        // 令和7 on the forms with it.
        titleInfo().gszPriceEra = U("令和");
        titleInfo().gdPriceYear = 8;
        gtSettings().TopThreeDigits[0] = 1; // 標準価格: three significant digits
    }
    // Hides the fixture's method of the same name, hence the qualified call. The blanks around 東京都
    // and the issue day 0 serve the header checks: the name prints trimmed, and the day stays
    // blank before 日.
    void addTitle() {
        PointPrintFixture::addTitle({{U("価格時点"), U("令和")},
                                     {U("価格年"), 8},
                                     {U("価格月"), 1},
                                     {U("提出先"), U(" 東京都 ")},
                                     {U("発行時点"), U("令和")},
                                     {U("発行年"), 8},
                                     {U("発行月"), 2},
                                     {U("発行日"), 0},
                                     {U("住所"), U("千代田区")},
                                     {U("名称"), U("鑑定所")},
                                     {U("資格"), U("不動産鑑定士 ")},
                                     {U("氏名"), U("山田")}});
    }
    // Each call builds its own printer, so no option carries over from an earlier print. Taking
    // the recorded pages also empties the record, which lets a test print several times and see
    // just the latest pages.
    std::vector<ReportPage> printTicked(const QString &kind, const PointRateListOptions &o) {
        PointRateListPrinter printer;
        printer.kind = kind;
        printer.options = o;
        printer.PrintTicked(dataList(), kPrintPreview);
        return TakeRecordedPages();
    }
};

TEST_F(PointRateListTest, DatesOfTheForms) {
    // The last argument is the month, and it decides at the era change of May 2019: a year before
    // January 令和2 is still 平成31, a year before July 令和2 is already 令和元.
    EXPECT_EQ(PrevYearEraText(U("令和"), 7, 1), U("令和6"));
    EXPECT_EQ(PrevYearEraText(U("令和"), 2, 1), U("平成31"));
    EXPECT_EQ(PrevYearEraText(U("令和"), 3, 1), U("令和2"));
    EXPECT_EQ(PrevYearEraText(U("令和"), 2, 7), U("令和元"));
    EXPECT_EQ(PriceDateKey(U("令和"), 8, 1, false), U("20260101"));
    // With the last argument true the key is a year earlier: 令和8 is 2026, so July gives 20250701.
    // Without an era or a year there is no key at all.
    EXPECT_EQ(PriceDateKey(U("令和"), 8, 7, true), U("20250701"));
    EXPECT_EQ(PriceDateKey(U(""), 8, 1, false), QString());
    EXPECT_EQ(PriceDateKey(U("令和"), 0, 1, false), QString());

    PointRateListOptions o;
    EXPECT_TRUE(MatchesFormYear(kKouji, o, U("令和"), 8, 1));
    EXPECT_FALSE(MatchesFormYear(kKouji, o, U("令和"), 7, 1));
    // The options are plain flags, not radio buttons, so the default choice 2 has to be cleared by
    // hand before another form is chosen. With 4 the expected year moves from 令和8 to 令和7.
    o.option[2] = false;
    o.option[4] = true;
    EXPECT_TRUE(MatchesFormYear(kKouji, o, U("令和"), 7, 1));
    EXPECT_TRUE(MatchesFormYear(kKijun, o, U("令和"), 7, 7)) << "July of the year before";
    EXPECT_FALSE(MatchesFormYear(kKijun, o, U("令和"), 7, 1));

    EXPECT_TRUE(PointRateOptionCaption(2).startsWith(U("令和8年公示地用（時点修正なし）総務省")));
    EXPECT_EQ(PointRateOptionCaption(4), U("令和7年公示地用（時点修正あり）一般"));
    EXPECT_EQ(PointRateOptionCaption(3), U("令和7年公示地用（時点修正あり）青森市"));
}

TEST_F(PointRateListTest, CorrectedPriceAndPages) {
    // Price times the time rate, divided by the standardization: 100,000 × 1.015 ÷ 1.02 =
    // 99,509.8, rounded to 99,500. A rate of 0 counts as not given and drops out of the sum; it
    // does not make the price zero.
    EXPECT_EQ(keisan1(100000, 101.5, 102.0), 99500) << "99,509.8 to three significant digits";
    EXPECT_EQ(keisan1(100000, 0, 102.0), 98000) << "98,039.2: the standardization alone";
    EXPECT_EQ(keisan1(100000, 101.5, 0), 102000) << "101,500: the time rate alone";
    // The first page takes four points because of its header, every further page seven: 4 + 7 = 11
    // still fit on two pages, the twelfth opens the third, and the nineteenth opens the fourth.
    const std::pair<int, int> pages[] = {{1, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 3}, {18, 3}, {19, 4}};
    for (const auto &[points, expected] : pages)
        EXPECT_EQ(PointRateListPages(points), expected) << points;
}

TEST_F(PointRateListTest, FivePointsMakeTwoPagesWithHeaderTitleAndRows) {
    addTitle();
    gtSettings().AppraiserTitle = 2; // (補)を＝で消す
    for (int i = 1; i <= 5; ++i) {
        // The fifth point differs in its middle number: 5 prints as it is, 20 prints as (林).
        const PointKey k = key(1, U("中央"), i == 5 ? 20 : 5, i);
        QVariantMap f{{U("価格１"), 100000}, {U("時点"), 101.5}, {U("標準化"), 102.0}, {U("備考"), U("b%1").arg(i)}};
        if (i == 2) {
            f.insert(U("標準化内訳1"), U("七文字の内訳だ")); // 14 bytes: narrowed
            // The rate prints with its sign as +2, and its presence takes the 標準画地 mark from point
            // 2 while point 1 keeps it.
            f.insert(U("標準化格差1"), 2);
            f.insert(U("標準化内訳2"), U("六文字の内訳")); // 12 bytes: as it is
        }
        addPoint(kKouji, k, f);
        // January 2026 is the date the default 公示地 form expects, so the print runs through without
        // a question.
        listRow(k, true, U("20260101"));
    }
    PointRateListOptions o;
    // Options 5, 6 and 7 are one choice about the form number: none, the fixed one, or the text in
    // imTxt. One flag is set and the default 5 cleared together.
    o.option[6] = true; // （別紙様式５）
    o.option[5] = false;
    o.check3 = false;
    const std::vector<ReportPage> pages = printTicked(kKouji, o);

    ASSERT_EQ(pages.size(), 2u);
    const ReportPage &p1 = pages[0], &p2 = pages[1];
    EXPECT_EQ(fileOf(p1), U("QvSI_KOHOSEI_1.crf"));
    EXPECT_EQ(fileOf(p2), U("QvSI_KOHOSEI_2.crf"));
    EXPECT_EQ(text(p1, U("頁番号")), U("№  1"));
    EXPECT_EQ(text(p2, U("頁番号")), U("№  2"));
    EXPECT_EQ(text(p1, U("別紙様式")), U("（別紙様式５）"));
    EXPECT_EQ(text(p1, U("LabelTitle")), U("令和８年地価公示(公示地)の補正率一覧表"));
    EXPECT_EQ(text(p1, U("公示年号")) + text(p1, U("公示年")), U("令和8"));
    // Era, year and month are three fields joined here, so 令和81 reads as 令和, 8 and 1.
    EXPECT_EQ(text(p2, U("補正年号")) + text(p2, U("補正年")) + text(p2, U("補正月")), U("令和81"));
    // The header of page 1.
    EXPECT_EQ(text(p1, U("提出先")), U("東京都"));
    EXPECT_TRUE(FieldVisible(p1, U("Label殿")));
    EXPECT_EQ(text(p1, U("発行年月日")), U("令和　８年　２月　日　"));
    EXPECT_EQ(text(p1, U("鑑定士資格")), U("不動産鑑定士(補)"));
    EXPECT_TRUE(FieldVisible(p1, U("Line鑑定士補1")));
    EXPECT_EQ(text(p1, U("氏名")), U("山田"));
    // Rows: the time rate is not printed on this form but enters the corrected price.
    EXPECT_EQ(text(p1, U("公示地番号Ａ1")), U("中央"));
    EXPECT_EQ(text(p1, U("公示地番号Ｂ1")), U("5 ― 1"));
    EXPECT_EQ(text(p1, U("公示価格1")), U("100,000"));
    EXPECT_EQ(text(p1, U("時点修正1")), QString());
    EXPECT_EQ(text(p1, U("標準化1")), U("102.0"));
    EXPECT_EQ(text(p1, U("補正後価格1")), U("99,500"));
    EXPECT_EQ(text(p1, U("標準画地-1")), U("標準画地"));
    EXPECT_EQ(text(p1, U("標準画地-2")), QString()) << "a point with a breakdown rate is no standard lot";
    EXPECT_EQ(text(p1, U("標準化格差2-1")), U("+2"));
    EXPECT_EQ(text(p1, U("備考-4")), U("b4"));
    // A form may lack a field, so both pointers are tested before use. The narrowed font keeps the
    // half width at half the full width, 89 to 178; the other text is just compared as different,
    // since its width comes from the form.
    const ReportObject *narrowed = p1.object(U("標準化内訳2-1")), *plain = p1.object(U("標準化内訳2-2"));
    ASSERT_TRUE(narrowed && plain);
    EXPECT_EQ(narrowed->font.zenWidth, 178);
    EXPECT_EQ(narrowed->font.hanWidth, 89);
    EXPECT_NE(plain->font.zenWidth, 178);
    // Row numbers start again on each page: the fifth point is row 1 of page 2.
    EXPECT_EQ(text(p2, U("公示地番号Ｂ1")), U("(林) ― 5"));
    EXPECT_EQ(text(p2, U("備考-1")), U("b5"));
}

// The header of every first page as it is painted: the appraiser's qualification and name stand clear of the
// correction date, whatever form the kind and the options pick.
TEST_F(PointRateListTest, TheAppraiserStandsClearOfTheCorrectionDate) {
    addTitle();
    // Each date is the one its form expects, January 令和8, January 令和7 and July 令和7. Another date
    // would bring up the question box instead of a page.
    const struct {
        QString kind;
        int option; // 総務省 2 or 青森市 3
        const char *date, *file;
    } forms[] = {{kKouji, 2, "20260101", "QvSI_KOHOSEI_1.crf"},
                 {kKouji, 3, "20250101", "QvSI_KOHOSEI_3.crf"},
                 {kKijun, 2, "20250701", "QvSI_COHOSEI_1.crf"}};
    for (const auto &f : forms) {
        SCOPED_TRACE(f.file);
        // The option gives the two 公示地 cases different keys, 3 and 4, so the second does not add a
        // record under the first one's key.
        const PointKey k = key(1, U("中央"), 5, f.option + 1);
        addPoint(f.kind, k, {{U("価格１"), 100000}, {U("時点"), 101.5}});
        listRow(k, true, U(f.date));
        PointRateListOptions o;
        o.option[2] = f.option == 2;
        o.option[3] = f.option == 3;
        o.check3 = false; // the name printed
        const ReportPage p = printTicked(f.kind, o).at(0);
        ASSERT_EQ(fileOf(p), U(f.file));
        std::map<QString, QRectF> at;
        // Unnamed texts are filed under their own words, so that fixed labels on the form can be
        // looked up as well as named fields.
        for (const PaintedText &t : PaintedTexts(p))
            at[t.name.isEmpty() ? t.text : t.name] = t.rect;
        // The forms do not all carry the same date fields, so a pair is compared only when both
        // were painted. Asking count first also keeps the map's index operator from adding an
        // empty rectangle that would intersect nothing.
        for (const char *appraiser : {"鑑定士資格", "氏名"})
            for (const char *date : {"補正時点", "補正年号", "補正年", "年", "補正月", "月1日"})
                if (at.count(U(appraiser)) && at.count(U(date)))
                    EXPECT_FALSE(at[U(appraiser)].intersects(at[U(date)])) << appraiser << " over " << date;
        // Without this the next form would also print this row, whose date does not fit it.
        dataList().list().SetMaxRows(0);
    }
}

TEST_F(PointRateListTest, BenchmarkTitlesAndTheFormNumberOptions) {
    addTitle();
    const PointKey k = key(1, U("中央"), 5, 1);
    addPoint(kKijun, k, {{U("価格１"), 50000}, {U("時点"), 99.0}});
    listRow(k, true, U("20250701"));
    PointRateListOptions o;
    o.option[0] = false;
    o.option[1] = true; // no page number
    ReportPage p = printTicked(kKijun, o).at(0);
    EXPECT_EQ(fileOf(p), U("QvSI_COHOSEI_1.crf"));
    EXPECT_EQ(text(p, U("LabelTitle")), U("令和７年地価調査(基準地)の時点修正率・補正率一覧表"));
    EXPECT_EQ(text(p, U("基準年号")) + text(p, U("基準年")), U("令和7"));
    // The correction runs between two dates, so the form carries two era and year pairs: the price
    // year 令和7 and the title year 令和8.
    EXPECT_EQ(text(p, U("時点年号1")) + text(p, U("時点年1")) + text(p, U("時点年号2")) + text(p, U("時点年2")),
              U("令和7令和8"));
    EXPECT_EQ(text(p, U("時点修正1")), U("99.0"));
    EXPECT_EQ(text(p, U("頁番号")), QString()) << "印刷しない keeps the form's content";
    EXPECT_FALSE(FieldVisible(p, U("別紙様式"))) << "なし hides the number";

    o.option[5] = false;
    o.option[7] = true;
    o.imTxt = U("様式Ａ");
    p = printTicked(kKijun, o).at(0);
    EXPECT_EQ(text(p, U("別紙様式")), U("様式Ａ"));
}

TEST_F(PointRateListTest, AMismatchedDateAsksAndNoTickWarns) {
    const PointKey k = key(1, U("中央"), 5, 1);
    addPoint(kKijun, k);
    listRow(k, true, U("20250101")); // January: the benchmark form expects July
    {
        // The responder has to stand before the print, because the box comes up inside
        // PrintTicked. Answering no gives up the whole print, so not even a first page is
        // recorded.
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("様式のタイトル年度と違うデータが存在しますが、"));
        EXPECT_TRUE(printTicked(kKijun, {}).empty());
        EXPECT_TRUE(boxes.allAnswered());
    }
    {
        // Yes prints the row despite its date.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("印刷しますか？"));
        EXPECT_EQ(printTicked(kKijun, {}).size(), 1u);
    }
    // Column 1 holds the tick. With the only row unticked the run stops at the warning, before any
    // date is compared.
    dataList().list().SetText(1, 1, U("0"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("選択するデータに印をつけてください。"));
    EXPECT_TRUE(printTicked(kKijun, {}).empty());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(PointRateListTest, TheShownPointIsCheckedAgainstTheFormAndPrintedWithHalfWidthNumber) {
    const PointKey k = key(1, U("中央"), 5, 1);
    addPoint(kKouji, k, {{U("価格１"), 80000}});
    PointRateListPrinter printer;
    printer.options.option[5] = false;
    printer.options.option[6] = true;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("様式のタイトル年度と違うデータですが、"));
        // PrintShown takes the date from its arguments and not from the list: 令和7 against the
        // form's 令和8 asks, and no leaves nothing recorded.
        printer.PrintShown(k, U("令和"), 7, 1, kPrintPreview);
        EXPECT_TRUE(TakeRecordedPages().empty());
    }
    // The fitting date needs no answer, so this call stands outside the responder's scope. The
    // same printer is used again after the refused run.
    printer.PrintShown(k, U("令和"), 8, 1, kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], U("別紙様式")), U("(別紙様式５)"));
    EXPECT_EQ(text(pages[0], U("公示価格1")), U("80,000"));
    EXPECT_EQ(printer.progress.status, U("印刷終了しました！"));
}

// The official forms with time correction, the header's choices, and a ticked point that is not in the file.
TEST_F(PointRateListTest, OfficialFormsWithTimeCorrectionAndTheHeaderChoices) {
    addTitle();
    gtSettings().AppraiserTitle = 1;      // 不動産鑑定士と印刷する
    gtSettings().CompanySpecialChars = 1; // 会社名は特殊文字で印刷する
    // Both keys are ticked in the list but just the second is stored, so the first row has nothing
    // to read from the point file.
    const PointKey missing = key(1, U("中央"), 5, 1), k = key(1, U("中央"), 5, 2);
    addPoint(kKouji, k, {{U("価格１"), 100000}, {U("時点"), 101.5}});
    listRow(missing, true, U("20250101"));
    listRow(k, true, U("20250101"));
    // Options 3 and 4 share one form file and differ in the title: 3 names 令和8 and the correction
    // rate alone, 4 names 令和7 and the time rate too.
    const struct {
        int option;
        const char *file;
        const char *title;
    } forms[] = {{3, "QvSI_KOHOSEI_3.crf", "令和８年地価公示(公示地)の補正率一覧表"},
                 {4, "QvSI_KOHOSEI_3.crf", "令和７年地価公示(公示地)の時点修正率・補正率一覧表"}};
    for (const auto &f : forms) {
        PointRateListOptions o;
        o.option[2] = false;
        o.option[f.option] = true;
        // Check2 off hides 殿 after the addressee, check3 on leaves the name out.
        o.check2 = false;
        o.check3 = true;
        // The first point is missing: its row stays empty, and the page carries no title.
        ReportPage p = printTicked(kKouji, o).at(0);
        EXPECT_EQ(fileOf(p), U(f.file)) << f.option;
        EXPECT_EQ(text(p, U("公示地番号Ａ1")), QString()) << f.option;
        EXPECT_EQ(text(p, U("LabelTitle")), QString()) << f.option;
        EXPECT_EQ(text(p, U("公示地番号Ｂ2")), U("5 ― 2")) << f.option;
        EXPECT_EQ(text(p, U("時点修正2")), U("101.5")) << f.option;
        // There is no standardization rate, so the price is 100,000 × 1.015 = 101,500, rounded to
        // 102,000.
        EXPECT_EQ(text(p, U("補正後価格2")), U("102,000")) << f.option;
        EXPECT_FALSE(FieldVisible(p, U("Label殿")));
        EXPECT_EQ(text(p, U("氏名")), QString());
        // With AppraiserTitle 1 the qualification prints as stored, trailing blank included, and
        // the line used with (補) stays hidden.
        EXPECT_EQ(text(p, U("鑑定士資格")), U("不動産鑑定士 "));
        EXPECT_FALSE(FieldVisible(p, U("Line鑑定士補1")));
        EXPECT_EQ(text(p, U("不動産名称特殊")), U("鑑定所"));
        EXPECT_EQ(text(p, U("不動産名称")), QString());

        // With the point found first, the title and the years of the form.
        dataList().list().SetText(1, 1, U("0"));
        // Unticking the first row makes the stored point the first one printed, and the first
        // point is what the title depends on. The row is ticked again below so that the next form
        // starts from the same list.
        p = printTicked(kKouji, o).at(0);
        EXPECT_EQ(text(p, U("LabelTitle")), U(f.title)) << f.option;
        EXPECT_EQ(text(p, U("公示年号")) + text(p, U("公示年")), U("令和7")) << f.option;
        dataList().list().SetText(1, 1, U("1"));
    }
}

} // namespace point_rate_list_test
} // namespace doza::test
