#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/S05PrintFixture.h"

namespace doza::test {
namespace {

class S05CardMaruTest : public S05PrintFixture {
protected:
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
    circles.sort();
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
    c.setText(U("ImT_S05_2"), 2, U("SRC")); // half-width: no circle
    c.setText(U("ImT_S05_1"), 12, U("宅地"));
    S05CardOptions o;
    o.SSCheck8 = false;
    const ReportPage page = draw(c, o);
    for (const char *f : {"N_整理番号1", "N_月額支払賃料", "N_契約面積", "N_補正率", "N_建築時期_年", "N_建築時期_月",
                          "N_最寄駅_道路距離", "T_事例番号1"})
        EXPECT_EQ(FieldText(page, U(f)), QString()) << f;
    EXPECT_EQ(FieldText(page, U("N_市区町村コード1")), U("00005"));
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
    const Row rows[] = {{"住宅地（優良）", "(   住宅地（   　　　優良　   　　）   )"},
                        {"林地", "(　　　　　　　　　　林地　　　　　　　)"},
                        {"工業地（流通業務）", nullptr}};
    for (const Row &r : rows) {
        CardBuffer c = completeCase();
        c.setText(U("ImT_S05_1"), 12, U(r.land));
        const ReportPage page = draw(c);
        const QStringList circles = shownCircles(page);
        EXPECT_EQ(circles.contains(U("土地の種別TXT_M")), r.text != nullptr) << r.land;
        EXPECT_EQ(FieldText(page, U("土地の種別TXT")), r.text ? U(r.text) : QString()) << r.land;
        EXPECT_EQ(circles.filter(U("土地の種別_")).size(), r.text ? 0 : 1) << r.land;
    }
    // Each of the 73 circles starts hidden.
    CardPageArgs args;
    args.form = U("QvCRD_S5_1_A4M_H30CO.crf");
    args.beginJob = false;
    ReportPage fresh = *OpenCardPage(args);
    S05_PRN_01_4_Cla(fresh);
    EXPECT_EQ(shownCircles(fresh), (QStringList{U("焼区分マル"), U("事例区分_秘")}));
    EXPECT_TRUE(fresh.unknownNames().isEmpty());
}

} // namespace
} // namespace doza::test
