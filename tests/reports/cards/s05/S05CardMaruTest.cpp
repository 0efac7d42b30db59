/*
 * Draws the rental card through S05_PRN_01_4, which marks choices by showing named circles that
 * lie hidden on the form. The tests compare the names of the visible circles with those the case's
 * words call for, and check the text fields beside them. S05_PRN_01_4_Cla hides the choice
 * circles, so a circle visible afterwards was either switched on by an item or starts shown by
 * design. The case comes from S05PrintFixture and holds realistic values rather than numbered
 * texts.
 */
#include <QRegularExpression>
#include <list>

#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/RentalCardFixture.h"
#include "reports/cards/s05/S05PrintFixture.h"

namespace doza::test {
namespace {

class S05CardMaruTest : public S05PrintFixture {
protected:
    // Expects one page on this card's form. If none was recorded it returns an empty page, so the
    // test reports failures instead of reading the front of an empty vector.
    ReportPage draw(const CardBuffer &c, const S05CardOptions &o = allItems()) {
        S05_PRN_01_4(drawCall(o, c));
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pageForms(pages), QStringList{U("QvCRD_S5_1_A4M_H30CO.crf")});
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }
    // The circles of the form that are shown.
    static QStringList shownCircles(const ReportPage &page) {
        QStringList out;
        for (const ReportObject &o : page.objects())
            if (o.kind == ReportObjectKind::Ellipse && o.visible && !o.name.isEmpty())
                out << o.name;
        return out;
    }
};

TEST_F(S05CardMaruTest, ACompleteCaseFillsTheCardAndShowsOnlyItsChoices) {
    const ReportPage page = draw(completeCase());
    ExpectNoSkippedSteps();
    struct Expect {
        const char *field, *text;
    };
    // Numbers take the format of their field: thousands are grouped (250,000), areas and yields
    // have two decimals (85.50), the rate has a sign and one decimal (-5.0), and a long distance
    // switches to "1.2 ㎞".
    const Expect texts[] = {
        {"N_事例区分1", "秘"},         {"T_整理番号1", "賃貸"},        {"N_整理番号1", "12"},
        {"T_事例番号1", "Ｒ"},         {"N_事例番号1", "7"},           {"N_市区町村コード1", "13101"},
        {"T_作成者1", "鑑定太郎"},     {"N_調査年月日_年", "6"},       {"T_所在及び地番1", "中央町一丁目１番２"},
        {"N_月額支払賃料", "250,000"}, {"N_保証金等_単価", "17,543"},  {"T_共益費との関係", "含む"},
        {"N_運用利回り", "4.50"},      {"N_契約面積", "85.50"},        {"T_用途_その他", "診療所"},
        {"N_補正率", "-5.0"},          {"N_述床面積", "1,234.56"},     {"N_建築時期_年", "10　年"},
        {"N_建築時期_月", "7　月"},    {"N_最寄駅_道路距離", "450 m"}, {"N_最寄バス停_道路距離", "1.2 ㎞"},
        {"N_建蔽率_指定", "80"},       {"N_容積率_指定", "400"},       {"その他特記", "角地"},
        {"焼区分ラベル", "再"},
    };
    for (const Expect &e : texts)
        EXPECT_EQ(FieldText(page, U(e.field)), U(e.text)) << e.field;
    QStringList circles = shownCircles(page);
    // Both lists are sorted because the form's object order has no meaning here. Comparing whole
    // lists also catches a circle that should have stayed hidden.
    circles.sort();
    // An item's named choice and its その他 circle can stand together, since they come from two
    // items: 用途_事務所 from the use and 用途_その他 from the free text 診療所.
    QStringList expected{U("焼区分マル"),          U("事例区分_秘"),         U("土地の種別_普通"), U("賃料水準_高い"),
                         U("契約形態_定期借家"),   U("用途_事務所"),         U("用途_その他"),     U("階層_地上１"),
                         U("階層_地下２"),         U("賃貸形式_１棟貸し"),   U("賃貸形式_その他"), U("内装_スケルトン"),
                         U("内装_その他"),         U("設備等_ＯＡフロアー"), U("設備等_ＥＶ"),     U("設備等_その他"),
                         U("事情の有無_有"),       U("品等_中位"),           U("構造_ＳＲＣ"),     U("構造_その他"),
                         U("区域区分_非線引区域"), U("用途地域_近商")};
    expected.sort();
    EXPECT_EQ(circles, expected);
    EXPECT_TRUE(FieldVisible(page, U("Labelハイフン事例番号")));
    EXPECT_FALSE(FieldVisible(page, U("Line斜線事例番号")));
}

TEST_F(S05CardMaruTest, ZerosBlanksAndValuesOutsideTheListsPrintNothing) {
    CardBuffer c = card(rentalCardSession(), {U("賃貸"), 0});
    c.setNumber(U("SSOption_S05_1"), 2, 0); // no case class
    c.setNumber(U("ImN_S05_1"), 3, 5);      // municipality alone: still five digits
    c.setText(U("ImT_S05_1"), 19, U("   "));
    // Choice words are compared as written, so half-width SRC does not match the full-width ＳＲＣ
    // and shows no circle.
    c.setText(U("ImT_S05_2"), 2, U("SRC")); // half-width: no circle
    c.setText(U("ImT_S05_1"), 12, U("宅地"));
    S05CardOptions o;
    o.SSCheck8 = false;
    const ReportPage page = draw(c, o);
    for (const char *f : {"N_整理番号1", "N_月額支払賃料", "N_契約面積", "N_補正率", "N_建築時期_年", "N_建築時期_月",
                          "N_最寄駅_道路距離", "T_事例番号1"})
        EXPECT_EQ(FieldText(page, U(f)), QString()) << f;
    EXPECT_EQ(FieldText(page, U("N_市区町村コード1")), U("00005"));
    // 焼区分マル also starts shown, but with SSCheck8 off it is hidden along with its label, which is
    // why it is missing from this list.
    EXPECT_EQ(shownCircles(page), QStringList{U("事例区分_秘")}); // as designed: no class set
    EXPECT_FALSE(FieldVisible(page, U("焼区分ラベル")));
    EXPECT_TRUE(FieldVisible(page, U("Line斜線事例番号")));
    EXPECT_FALSE(FieldVisible(page, U("Labelハイフン事例番号")));
    // 運用利回り of 0 and a blank other-use leave their objects untouched.
    EXPECT_EQ(page.unknownNames(), QStringList());
}

TEST_F(S05CardMaruTest, OlderLandClassesPrintTheirTextInTheSpareSlot) {
    struct Row {
        const char *land, *text;
    };
    // A null text marks a class that has a circle of its own, so the spare slot has to stay empty
    // for it. The runs of half-width and wide blanks differ from row to row and are compared
    // exactly, so they must not be evened out.
    const Row rows[] = {{"住宅地（優良）", "(   住宅地（   　　　優良　   　　）   )"},
                        {"住宅地（準優良）", "(   住宅地（   　　準優良　   　　）   )"},
                        {"住宅地（標準）", "(   住宅地（   　　　標準   　　　）   )"},
                        {"住宅地（その他）", "(   住宅地（   　　その他　   　　）   )"},
                        {"商業地（一般高度）", "(   商業地（   　　一般高度　   　）   )"},
                        {"商業地（業務高度）", "(   商業地（   　　業務高度　   　）   )"},
                        {"商業地（複合高度）", "(   商業地（   　　複合高度　  　 ）   )"},
                        {"工業地（工業）", "(   工業地（   　　　工業　   　　）   )"},
                        {"工業地（大工業）", "(   工業地（   　　大工業　   　　）   )"},
                        {"工業地（中工業）", "(   工業地（   　　中工業　   　　）   )"},
                        {"工業地（小工業）", "(   工業地（   　　小工業　   　　）   )"},
                        {"宅地見込地（森林）", "(   　　　　  宅地見込地（森林）   　  )"},
                        {"林地", "(　　　　　　　　　　林地　　　　　　　)"},
                        {"現況林地", "(　　　　　　　　　現況林地　　　　　　)"},
                        {"工業地（流通業務）", nullptr}};
    for (const Row &r : rows) {
        CardBuffer c = completeCase();
        c.setText(U("ImT_S05_1"), 12, U(r.land));
        const ReportPage page = draw(c);
        const QStringList circles = shownCircles(page);
        // 土地の種別TXT_M is the circle around the spare slot, shown just when a text is printed there.
        EXPECT_EQ(circles.contains(U("土地の種別TXT_M")), r.text != nullptr) << r.land;
        EXPECT_EQ(FieldText(page, U("土地の種別TXT")), r.text ? U(r.text) : QString()) << r.land;
        // The trailing underscore keeps 土地の種別TXT_M out of this filter. A class therefore shows
        // either the spare slot with no regular circle, or exactly one regular circle.
        EXPECT_EQ(circles.filter(U("土地の種別_")).size(), r.text ? 0 : 1) << r.land;
    }
    // Each of the 73 circles starts hidden.
    CardPageArgs args;
    args.form = U("QvCRD_S5_1_A4M_H30CO.crf");
    // The page is opened without starting a print job, because only the hiding step is run on it.
    args.beginJob = false;
    ReportPage fresh = *OpenCardPage(args);
    S05_PRN_01_4_Cla(fresh);
    EXPECT_EQ(shownCircles(fresh), (QStringList{U("焼区分マル"), U("事例区分_秘")}));
    // No unknown name means that the hiding step asked for no circle the form lacks.
    EXPECT_TRUE(fresh.unknownNames().isEmpty());
}

// Each word of every choice item, compared trimmed, shows its own circle and no other of its item.
TEST_F(S05CardMaruTest, EveryChoiceWordShowsItsCircle) {
    // The choice items are emptied first, so that a circle of the item under test can come from no
    // other item with the same prefix, such as 用途 and its free text.
    CardBuffer base = completeCase();
    for (int i : {12, 13, 14, 18, 19, 20, 21, 22, 23, 27, 28, 32, 33})
        base.setText(U("ImT_S05_1"), i, QString());
    // The three equipment items are set to 無, which shows no circle, instead of being emptied.
    for (int i : {34, 35, 36})
        base.setText(U("ImT_S05_1"), i, U("無"));
    for (int i : {1, 2, 3, 15, 16})
        base.setText(U("ImT_S05_2"), i, QString());
    // `page` and `index` name the text item to set, and `prefix` limits the comparison to the
    // circles of that choice. An empty `shown` means the word may show none of them.
    struct Row {
        int page, index;
        const char *value, *prefix;
        QStringList shown;
    };
    std::vector<Row> rows;
    const struct {
        const char *area, *word;
    } landWords[] = {{"住宅地", "高級"},   {"住宅地", "共同"},       {"住宅地", "戸建"},    {"住宅地", "混在"},
                     {"住宅地", "農家"},   {"住宅地", "別荘その他"}, {"商業地", "高度"},    {"商業地", "オフィス街"},
                     {"商業地", "準高度"}, {"商業地", "普通"},       {"商業地", "近隣"},    {"商業地", "路線"},
                     {"工業地", "工場"},   {"工業地", "家内"},       {"工業地", "流通業務"}};
    // The rows hold bare pointers, so the composed words need an owner that outlives the loop
    // below. A list leaves its elements in place while it grows.
    std::list<QByteArray> keep;
    for (const auto &l : landWords) {
        // Area and word are joined in wide brackets: 住宅地 and 高級 give "住宅地（高級）", whose circle is
        // 土地の種別_高級, without the area.
        keep.push_back((U(l.area) + U("（") + U(l.word) + U("）")).toUtf8());
        rows.push_back({1, 12, keep.back().constData(), "土地の種別_", {U("土地の種別_") + U(l.word)}});
    }
    // Added blanks, as in " その他 " and " 地下 ", check the trimming. Several words may share one
    // circle: 非線引都市計画区域 and 未線引都市計画区域 both show 区域区分_非線引区域. A circle's name may also differ from
    // its word, as 一棟貸し shows １棟貸し. The same word in items 13 and 14 leads to different circles,
    // 階層_地上１ and 階層_地上２.
    const Row more[] = {
        {1, 12, " その他 ", "土地の種別_", {U("土地の種別_その他")}},
        {1, 12, "宅地", "土地の種別_", {}},
        {1, 32, "標準", "賃料水準_", {U("賃料水準_標準")}},
        {1, 32, " 高い", "賃料水準_", {U("賃料水準_高い")}},
        {1, 32, "安い", "賃料水準_", {U("賃料水準_安い")}},
        {1, 32, "普通", "賃料水準_", {}},
        {1, 33, "普通借家", "契約形態_", {U("契約形態_普通借家")}},
        {1, 33, "定期借家 ", "契約形態_", {U("契約形態_定期借家")}},
        {1, 18, "居宅", "用途_", {U("用途_居宅")}},
        {1, 18, "事務所", "用途_", {U("用途_事務所")}},
        {1, 18, "店舗", "用途_", {U("用途_店舗")}},
        {1, 18, "倉庫", "用途_", {U("用途_倉庫")}},
        {1, 18, "工場", "用途_", {U("用途_工場")}},
        {1, 19, "診療所", "用途_", {U("用途_その他")}},
        {1, 13, "地上", "階層_", {U("階層_地上１")}},
        {1, 13, "地下", "階層_", {U("階層_地下１")}},
        {1, 14, "地上", "階層_", {U("階層_地上２")}},
        {1, 14, " 地下 ", "階層_", {U("階層_地下２")}},
        {1, 20, "各階の部分", "賃貸形式_", {U("賃貸形式_各階の部分")}},
        {1, 20, "フロア貸し", "賃貸形式_", {U("賃貸形式_フロア貸し")}},
        {1, 20, "一棟貸し", "賃貸形式_", {U("賃貸形式_１棟貸し")}},
        {1, 21, "倉庫併用", "賃貸形式_", {U("賃貸形式_その他")}},
        {1, 22, "標準的仕様", "内装_", {U("内装_標準的仕様")}},
        {1, 22, "スケルトン", "内装_", {U("内装_スケルトン")}},
        {1, 23, "改装", "内装_", {U("内装_その他")}},
        {1, 34, "有", "設備等_", {U("設備等_ＯＡフロアー")}},
        {1, 35, " 有", "設備等_", {U("設備等_オートロック")}},
        {1, 36, "有", "設備等_", {U("設備等_ＥＶ")}},
        {1, 27, "防犯カメラ", "設備等_", {U("設備等_その他")}},
        {1, 28, "無", "事情の有無_", {U("事情の有無_無")}},
        {1, 28, "有", "事情の有無_", {U("事情の有無_有")}},
        {2, 1, "上位", "品等_", {U("品等_上位")}},
        {2, 1, "中位", "品等_", {U("品等_中位")}},
        {2, 1, "下位", "品等_", {U("品等_下位")}},
        {2, 2, "ＳＲＣ", "構造_", {U("構造_ＳＲＣ")}},
        {2, 2, "ＲＣ", "構造_", {U("構造_ＲＣ")}},
        {2, 2, "Ｓ", "構造_", {U("構造_Ｓ")}},
        {2, 2, "ＬＳ", "構造_", {U("構造_ＬＳ")}},
        {2, 2, "Ｗ", "構造_", {U("構造_Ｗ")}},
        {2, 2, "Ｂ", "構造_", {U("構造_Ｂ")}},
        {2, 2, "RC", "構造_", {}},
        {2, 3, "一部Ｓ造", "構造_", {U("構造_その他")}},
        {2, 15, "市街化区域", "区域区分_", {U("区域区分_市街化区域")}},
        {2, 15, "市街化調整区域", "区域区分_", {U("区域区分_市街化調整区域")}},
        {2, 15, "非線引区域", "区域区分_", {U("区域区分_非線引区域")}},
        {2, 15, "非線引都市計画区域", "区域区分_", {U("区域区分_非線引区域")}},
        {2, 15, "未線引都市計画区域", "区域区分_", {U("区域区分_非線引区域")}},
        {2, 15, "準都計", "区域区分_", {U("区域区分_準都計")}},
        {2, 15, "準都市計画区域", "区域区分_", {U("区域区分_準都計")}},
        {2, 15, "都計外", "区域区分_", {U("区域区分_都計外")}},
        {2, 15, "都市計画区域外", "区域区分_", {U("区域区分_都計外")}},
    };
    rows.insert(rows.end(), std::begin(more), std::end(more));
    // The zone words carry full-width digits and match the end of the circle's name exactly, so
    // the expected name is built from the word.
    for (const char *z : {"１低専", "２低専", "１中専", "２中専", "１住居", "２住居", "準住居", "近商", "商業", "工専",
                          "工業", "準工", "田園住"})
        rows.push_back({2, 16, z, "用途地域_", {U("用途地域_") + U(z)}});
    // 無指定 is a zone without a circle.
    rows.push_back({2, 16, "無指定", "用途地域_", {}});
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        // A fresh copy for each row, so that no word tried earlier is still set.
        CardBuffer c = base;
        c.setText(U("ImT_S05_%1").arg(r.page), r.index, U(r.value));
        // The pattern is anchored at the start of the name. Circles outside the prefix, such as
        // the two shown by design, do not take part.
        EXPECT_EQ(shownCircles(draw(c)).filter(QRegularExpression(U("^") + U(r.prefix))), r.shown);
    }
}

// Zero codes and yields, blank other-texts, no case class and a class of neither list leave the form's texts.
TEST_F(S05CardMaruTest, ItemsLeftOutKeepTheFormsText) {
    MarkUntouchedFields(kS05MaruForm);
    CardBuffer c = completeCase();
    // Both codes have to be 0 for the field to be left alone, as a municipality code by itself is
    // still printed, padded with zeros.
    c.setNumber(U("ImN_S05_1"), 2, 0);
    c.setNumber(U("ImN_S05_1"), 3, 0);
    c.setNumber(U("ImN_S05_1"), 15, 0);
    for (int i : {19, 21, 23, 27})
        c.setText(U("ImT_S05_1"), i, U("  "));
    c.setText(U("ImT_S05_2"), 3, U("   "));
    // 宅地 has neither a circle nor a text for the spare slot, so the slot keeps its "＊".
    c.setText(U("ImT_S05_1"), 12, U("宅地"));
    // The complete case has its class in item 4, so clearing that item leaves no class at all.
    c.setNumber(U("SSOption_S05_1"), 4, 0);
    const ReportPage page = draw(c);
    for (const char *f : {"N_市区町村コード1", "N_運用利回り", "T_用途_その他", "T_賃貸形式_その他", "T_内装_その他",
                          "T_設備等_その他", "T_構造_その他", "土地の種別TXT", "N_事例区分1"})
        EXPECT_EQ(FieldText(page, U(f)), U("＊")) << f;
    // An ordinary field is still filled, which shows that the marks above were left by rule and
    // not because the card was never drawn.
    EXPECT_EQ(FieldText(page, U("T_所在及び地番1")), U("中央町一丁目１番２"));
    ExpectNoSkippedSteps();
}

// A circle the form lacks is recorded and passed over; the circles after it in the list are hidden all the same.
TEST_F(S05CardMaruTest, AMissingCircleHidesTheRestAllTheSame) {
    std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U(kS05MaruForm)));
    ASSERT_TRUE(form);
    std::erase_if(form->objects, [](const ReportObject &o) { return o.name == U("賃料水準_高い"); });
    WriteReportForm(U(kS05MaruForm), ReportFormText(*form).toUtf8());
    CardBuffer c = completeCase();
    // With the choices emptied no item shows a circle, so a visible one would be one the hiding
    // step did not reach. Item 32 has to be among them: its word could ask for the removed circle
    // and record a second skipped step. Item 35 can stay, as the complete case shows no オートロック
    // circle.
    for (int i : {12, 13, 14, 18, 19, 20, 21, 22, 23, 27, 28, 32, 33, 34, 36})
        c.setText(U("ImT_S05_1"), i, QString());
    for (int i : {1, 2, 3, 15, 16})
        c.setText(U("ImT_S05_2"), i, QString());
    const S05CardOptions o = allItems();
    S05_PRN_01_4(drawCall(o, c));
    const std::vector<ReportPage> pages = TakeRecordedPages(nullptr);
    ASSERT_EQ(pages.size(), 1u);
    // These two start shown by design. Any further name would mean that hiding stopped at the
    // missing circle.
    EXPECT_EQ(shownCircles(pages[0]), (QStringList{U("焼区分マル"), U("事例区分_秘")}));
    // One entry, named after the removed circle, shows that the hiding step recorded the gap once
    // and went on.
    ASSERT_EQ(skippedSteps().size(), 1u);
    EXPECT_EQ(skippedSteps()[0].step, U("賃料水準_高い"));
    // The recorded step was expected, so it is cleared before the test ends.
    ClearSkippedSteps();
}

} // namespace
} // namespace doza::test
