/*
 * Draws the rental card through S05_PRN_01_1 and checks its fields, its visible marks and its
 * handling of a damaged form. The case is the same numbered one the fixture supplies, but this
 * card splits dates, codes and case numbers into separate fields, and a zero or blank item often
 * leaves its field unwritten where another card would empty it. Most tests therefore mark the form
 * with "＊" before drawing. The failure test calls the drawer directly and reads the list of
 * skipped steps, which it has to clear itself.
 */
#include "reports/cards/s05/S05CardH28.h"
#include "reports/cards/s05/RentalCardFixture.h"

namespace doza::test {
namespace {

class S05CardH28Test : public RentalCardFixture {};

TEST_F(S05CardH28Test, CompleteCaseFillsItsOwnPage) {
    S05CardOptions o;
    o.SSCheck8 = true;
    o.SSOption5 = 2;
    CardBuffer c = completeCase();
    // The trailing blanks are there to be cut: the field is expected to end at "1-1".
    c.setText(U("ImT_S05_1"), 8, U("中央区1-1  "));
    ReportPage p = draw(S05_PRN_01_1, c, o);
    ExpectNoSkippedSteps();
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U(kS05H28CardForm));
    // This card moves its print origin by 500 both ways.
    EXPECT_EQ(p.output.originX, 500);
    EXPECT_EQ(p.output.originY, 500);
    // Value 2 of SSOption5 prints 再, and the ring around the label is shown with it.
    EXPECT_EQ(text(p, "焼区分ラベル"), U("再"));
    EXPECT_TRUE(shown(p, "焼区分マル"));
    EXPECT_EQ(text(p, "N_事例区分1"), U("秘"));
    EXPECT_TRUE(shown(p, "事例区分_秘"));
    EXPECT_EQ(text(p, "T_事例番号1"), U("t1-2"));
    EXPECT_EQ(text(p, "N_事例番号1"), U("5"));
    // The strike line and the hyphen exclude each other: a printed case number shows the hyphen, a
    // case number left out shows the line.
    EXPECT_FALSE(shown(p, "Line斜線事例番号"));
    EXPECT_TRUE(shown(p, "Labelハイフン事例番号"));
    EXPECT_EQ(text(p, "T_整理番号1"), U("A"));
    EXPECT_EQ(text(p, "N_市区町村コード1"), U("13101"));
    EXPECT_EQ(text(p, "T_所在及び地番1"), U("中央区1-1"));
    EXPECT_EQ(text(p, "N_月額支払賃料"), U("18"));
    EXPECT_EQ(text(p, "N_共益費_単価"), U("29"));
    EXPECT_EQ(text(p, "N_運用利回り"), U("16.00"));
    EXPECT_EQ(text(p, "N_契約面積"), U("11.00"));
    EXPECT_EQ(text(p, "N_補正率"), U("+26.0"));
    // The other-structure text gets wide brackets from the card; the item itself holds just
    // "t2-3".
    EXPECT_EQ(text(p, "T_構造_その他"), U("（t2-3）"));
    EXPECT_EQ(text(p, "N_建築時期_年"), U("4　年"));
    EXPECT_EQ(text(p, "N_建築時期_月"), U("5　月"));
    EXPECT_EQ(text(p, "N_最寄駅_道路距離"), U("10 m"));
    EXPECT_EQ(text(p, "その他特記"), U("t2-19"));
}

// Each field of the card from its own item of the case; no other field of the form is written.
TEST_F(S05CardH28Test, EveryFieldFromItsItem) {
    markUntouchedFields(kS05H28CardForm);
    S05CardOptions o;
    o.SSCheck8 = true;
    // Number i again prints as i + 1, with 共益費 (item 29) and its unit price (item 28) in reverse
    // order. Era, year, month and day have a field each, so the survey date is "t1-5", 6, 7 and 8.
    // 焼区分ラベル stays "＊" because SSOption5 is not set here, though SSCheck8 is on.
    const RentalFieldText fields[] = {
        {"焼区分ラベル", "＊"},
        {"N_事例区分1", "秘"},
        {"T_整理番号1", "A"},
        {"N_整理番号1", "5"},
        {"T_事例番号1", "t1-2"},
        {"N_事例番号1", "5"},
        {"N_市区町村コード1", "13101"},
        {"T_作成者1", "t1-3"},
        {"T_調査年月日_平成", "t1-5"},
        {"N_調査年月日_年", "6"},
        {"N_調査年月日_月", "7"},
        {"N_調査年月日_日", "8"},
        {"T_所在及び地番1", "t1-8"},
        {"T_住居表示", "t1-9"},
        {"T_ビル・アパート名", "t1-10"},
        {"T_土地の種別", "t1-12"},
        {"N_月額支払賃料", "18"},
        {"N_月額支払賃料_単価", "19"},
        {"N_保証金等", "22"},
        {"N_保証金等_単価", "23"},
        {"N_月額実質賃料", "20"},
        {"N_月額実質賃料_単価", "21"},
        {"N_権利金等", "24"},
        {"N_権利金等_単価", "25"},
        {"T_共益費との関係", "t1-30"},
        {"T_駐車場料金との関係", "t1-31"},
        {"N_共益費", "30"},
        {"N_共益費_単価", "29"},
        {"N_月額駐車場料金", "31"},
        {"T_賃貸水準", "t1-32"},
        {"T_契約形態", "t1-33"},
        {"T_賃貸時点_平成", "t1-17"},
        {"N_賃貸時点_年", "12"},
        {"N_賃貸時点_月", "13"},
        {"N_賃貸時点_日", "14"},
        {"N_契約期間", "15"},
        {"N_運用利回り", "16.00"},
        {"N_償却期間", "17"},
        {"T_用途", "t1-18"},
        {"T_用途_その他", "t1-19"},
        {"T_階層1", "t1-13"},
        {"N_階層_1", "9"},
        {"T_階層2", "t1-14"},
        {"N_階層_2", "10"},
        {"N_契約面積", "11.00"},
        {"T_方位", "t1-15"},
        {"T_間取り", "t1-16"},
        {"T_賃貸形式", "t1-20"},
        {"T_賃貸形式_その他", "t1-21"},
        {"T_内装", "t1-22"},
        {"T_内装_その他", "t1-23"},
        {"ＯＡフロアー", "t1-34"},
        {"オートロック", "t1-35"},
        {"ＥＶ", "t1-36"},
        {"T_設備等_その他", "t1-27"},
        {"T_事情", "t1-28"},
        {"T_事情の内容", "t1-29"},
        {"N_補正率", "+26.0"},
        {"T_全体建物_用途", "t2-0"},
        {"T_品等", "t2-1"},
        {"T_構造", "t2-2"},
        {"T_構造_その他", "（t2-3）"},
        {"N_階層_3", "1"},
        {"N_階層_4", "2"},
        {"N_述床面積", "3.00"},
        {"T_建築時期_年号", "t2-4"},
        {"N_建築時期_年", "4　年"},
        {"N_建築時期_月", "5　月"},
        {"T_最寄り駅", "t2-8"},
        {"T_最寄り駅_駅名", "t2-9"},
        {"T_最寄り駅_方位", "t2-10"},
        {"N_最寄駅_道路距離", "10 m"},
        {"T_最寄りバス停", "t2-11"},
        {"T_最寄りバス停_方位", "t2-12"},
        {"N_最寄バス停_道路距離", "11 m"},
        {"自然環境", "t2-13"},
        {"周辺利用状況", "t2-14"},
        {"T_区域区分", "t2-15"},
        {"T_用途地域", "t2-16"},
        {"N_建蔽率_指定", "12"},
        {"N_容積率_指定", "14"},
        {"その他特記", "t2-19"},
    };
    ExpectEveryField(draw(S05_PRN_01_1, completeCase(), o), fields);
    ExpectNoSkippedSteps();
}

TEST_F(S05CardH28Test, ValueRules) {
    markUntouchedFields(kS05H28CardForm);
    // The case class is chosen by which SSOption_S05_1 item is 1: item 4 prints 秘, item 3 prints
    // Ｑ, item 2 empties the field, and none leaves it as the form has it. Zeros differ by field: a
    // yield of 0 is not written, while a rate of 0 writes an empty text. A building year of 0
    // skips the year but still prints the era. Distances change unit with size, 850 giving "850 m"
    // and 1200 giving "1.2 ㎞". Texts made of blanks count as missing.
    const ValueRule cases[] = {
        {"ネット公開",
         [](CardBuffer &c) { c.setNumber(U("SSOption_S05_1"), 4, 0), c.setNumber(U("SSOption_S05_1"), 3, 1); },
         "N_事例区分1", "Ｑ"},
        {"協会公開",
         [](CardBuffer &c) { c.setNumber(U("SSOption_S05_1"), 4, 0), c.setNumber(U("SSOption_S05_1"), 2, 1); },
         "N_事例区分1", ""},
        {"no class", [](CardBuffer &c) { c.setNumber(U("SSOption_S05_1"), 4, 0); }, "N_事例区分1", "＊"},
        {"codes 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 2, 0), c.setNumber(U("ImN_S05_1"), 3, 0); },
         "N_市区町村コード1", "＊"},
        {"yield 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 15, 0); }, "N_運用利回り", "＊"},
        {"yield 4.5", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 15, 4.5); }, "N_運用利回り", "4.50"},
        {"building year 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_2"), 3, 0); }, "N_建築時期_年", "＊"},
        {"building month 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_2"), 4, 0); }, "N_建築時期_月", "＊"},
        {"station 850 m", [](CardBuffer &c) { c.setNumber(U("ImN_S05_2"), 9, 850); }, "N_最寄駅_道路距離", "850 m"},
        {"building year 0, era", [](CardBuffer &c) { c.setNumber(U("ImN_S05_2"), 3, 0); }, "T_建築時期_年号", "t2-4"},
        {"rate 5", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 25, 5); }, "N_補正率", "+5.0"},
        {"station 1200 m", [](CardBuffer &c) { c.setNumber(U("ImN_S05_2"), 9, 1200); }, "N_最寄駅_道路距離", "1.2 ㎞"},
        {"rate 0", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 25, 0); }, "N_補正率", ""},
        {"rate -3", [](CardBuffer &c) { c.setNumber(U("ImN_S05_1"), 25, -3); }, "N_補正率", "-3.0"},
        {"blank 設備他", [](CardBuffer &c) { c.setText(U("ImT_S05_1"), 27, U("   ")); }, "T_設備等_その他", "＊"},
        {"blank その他構造", [](CardBuffer &c) { c.setText(U("ImT_S05_2"), 3, U("  ")); }, "T_構造_その他", "＊"},
        {"共益費との関係 trimmed", [](CardBuffer &c) { c.setText(U("ImT_S05_1"), 30, U(" 含む ")); },
         "T_共益費との関係", "含む"},
    };
    expectValueRules(S05_PRN_01_1, cases);
    // Item 4 has to be cleared as well as item 3 set, because the complete case arrives with 秘
    // chosen. The 秘 mark is a form object of its own and has to be hidden, not just left without
    // text.
    CardBuffer c = completeCase();
    c.setNumber(U("SSOption_S05_1"), 4, 0);
    c.setNumber(U("SSOption_S05_1"), 3, 1);
    EXPECT_FALSE(shown(draw(S05_PRN_01_1, c, S05CardOptions()), "事例区分_秘"));
    ExpectNoSkippedSteps();
}

TEST_F(S05CardH28Test, OptionsLeaveItemsOut) {
    markUntouchedFields(kS05H28CardForm);
    S05CardOptions o;
    // Together these two options hold back the case number, the 整理番号 pair and 作成者, while the
    // remaining items still print.
    o.SSCheck14 = true;
    o.SSCheck18 = true;
    ReportPage p = draw(S05_PRN_01_1, completeCase(), o);
    // No case number: the strike line stands in the box.
    EXPECT_EQ(text(p, "T_事例番号1"), U("＊"));
    EXPECT_EQ(text(p, "N_事例番号1"), U("＊"));
    EXPECT_TRUE(shown(p, "Line斜線事例番号"));
    EXPECT_FALSE(shown(p, "Labelハイフン事例番号"));
    EXPECT_EQ(text(p, "T_整理番号1"), U("＊"));
    EXPECT_EQ(text(p, "N_整理番号1"), U("＊"));
    EXPECT_EQ(text(p, "T_作成者1"), U("＊"));
    EXPECT_FALSE(shown(p, "焼区分ラベル"));
    EXPECT_EQ(text(p, "T_土地の種別"), U("t1-12"));
    ExpectNoSkippedSteps();
}

// A field the form lacks is passed over and recorded; a form that cannot be read prints nothing for the case.
TEST_F(S05CardH28Test, FailingStepsAreSkipped) {
    std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U(kS05H28CardForm)));
    ASSERT_TRUE(form);
    // Removing one field from the form file makes the step that writes it fail, with the rest of
    // the form intact.
    std::erase_if(form->objects, [](const ReportObject &o) { return o.name == U("N_共益費"); });
    WriteReportForm(U(kS05H28CardForm), ReportFormText(*form).toUtf8());
    const S05CardOptions o;
    const CardBuffer c = completeCase();
    // The call is built by hand because draw() expects exactly one page, and the second half of
    // this test expects none.
    S05DrawCall call;
    call.options = &o;
    call.card = &c;
    call.mode = kPrintPreview;
    S05_PRN_01_1(call);
    std::vector<ReportPage> pages = TakeRecordedPages(nullptr);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    ASSERT_EQ(skippedSteps().size(), 1u);
    EXPECT_EQ(skippedSteps()[0].scope, U("PRN_01_1"));
    // The skipped step carries the field's name, and its scope the name of the drawer without the
    // S05 prefix.
    EXPECT_EQ(skippedSteps()[0].step, U("N_共益費"));
    // The unit price beside the missing field and the remarks are still written, so one failure
    // does not end the card.
    EXPECT_EQ(text(p, "N_共益費_単価"), U("29"));
    EXPECT_EQ(text(p, "その他特記"), U("t2-19"));
    // Cleared here so that the count of one after the second draw covers that draw alone.
    ClearSkippedSteps();

    // With the form file gone no page can be opened. The step recorded is then the form's file
    // name instead of a field, and no page reaches the recorder.
    QFile::remove(ReportFormPath(U(kS05H28CardForm)));
    S05_PRN_01_1(call);
    EXPECT_TRUE(TakeRecordedPages().empty());
    ASSERT_EQ(skippedSteps().size(), 1u);
    EXPECT_EQ(skippedSteps()[0].step, U(kS05H28CardForm));
    // Leaves no recorded step behind for whatever checks the list next.
    ClearSkippedSteps();
}

TEST_F(S05CardH28Test, DrawsOnTheCallersPageAndLeavesItOpen) {
    expectDrawsOnCallersPage(S05_PRN_01_1, kS05H28CardForm, "T_整理番号1", U("A"));
}

} // namespace
} // namespace doza::test
