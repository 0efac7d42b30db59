/*
 * Checks the supplement pages of the direct capitalisation method, which print one rental case
 * from SI_S01.MDB. The lot's income row names the method and the case, directCase stores the
 * case's texts and numbered figures, and draw gives back the page whose fields are compared. Tests
 * that store several cases in turn remove SI_S01.MDB before writing the next one. The summary
 * style in the global settings decides which fields are filled and when long texts shrink.
 */
#include "IncomePageFixture.h"

namespace doza::test {
namespace {

// Starts each test with a lot that uses the direct method, 算定方法 1. The case itself is left to the
// test, so one can also run without it.
class DirectCapDetailTest : public IncomePageFixture {
protected:
    void SetUp() override {
        IncomePageFixture::SetUp();
        // 直管理 is stored with trailing blanks here, while the last test stores it without them.
        income({{U("算定方法"), 1.0}, {U("直管理"), U("K1  ")}, {U("直番号"), 5.0}, {U("理由"), U("直接法")}});
    }
    // Text columns of an ordinary case. The map is returned by value, so a test can change its own
    // copy without touching the others.
    static Fields header() {
        return {{U("用途２"), U("事務所")},
                {U("構造２"), U("RC")},
                {U("区域区分"), U("市街化区域")},
                {U("用途地域"), U("商業")},
                {U("地域地区"), U("その他")},
                {U("その他地域地区"), U("高度地区")},
                {U("防火区分"), U("防火")},
                {U("道路種類"), U("市道")},
                {U("最有効使用の判定"), U("店舗付事務所")},
                {U("有効率の理由"), U("標準的")},
                {U("算出区分１"), U("1F")},
                {U("算出区分２"), U("2F")},
                {U("収益用途１"), U("店舗")},
                {U("共益費の算出根拠"), U("近隣の水準")},
                {U("貸倒損失の算出根拠"), U("敷金で担保")},
                {U("公租公課"), U("実額")},
                {U("rivuvi指定建ぺい率"), 60.0},
                {U("rivuvi特例容積率"), 0.0},
                {U("地域スラッシュ１"), 1}};
    }
};

TEST_F(DirectCapDetailTest, Supp3PrintsTheBuildingTheRentsAndTheGrossIncome) {
    // An entry is a group, a number within it and the value. Figures left out count as 0, which
    // mostly prints as an empty field, though N_年額支払賃料 prints 0.
    directCase(header(),
               {{1, 7, 300.5}, {1, 10, 3},     {1, 11, 1},       {1, 13, 900},  {1, 15, 400},      {1, 17, 250.25},
                {1, 18, 12.5}, {1, 19, 20},    {1, 20, 6},       {1, 22, 85.5}, {3, 101, 1},       {3, 103, 1},
                {3, 106, 300}, {3, 110, 3000}, {3, 112, 3},      {3, 113, 0},   {3, 114, 2160000}, {3, 201, 0},
                {3, 203, 2},   {3, 806, 300},  {3, 811, 720000}, {3, 13, 200},  {3, 14, 300},      {3, 15, 60000},
                {3, 19, 100},  {3, 2, 5},      {3, 9, 1000},     {3, 5, 20},    {3, 6, 1.5},       {3, 7, 3000},
                {3, 24, 2},    {3, 8, 0.0123}, {3, 11, 8640000}, {3, 12, 28800}});
    const ReportPage p = draw(FormSetPage::Supp3);
    // The keys are pointers, so the map is ordered by address and not by name. That does no harm,
    // because each field is checked on its own.
    const std::map<const char *, QString> expected{
        {"T_用途", U("事務所")},
        {"N_建築面積", "300.50"},
        {"T_構造・階層", "RC  3 F 1 B"},
        {"N_延床面積", "900.00"},
        {"T_用途地域等", U("商業\r\n高度地区\r\n防火")},
        {"N_基準建ぺい率", ""},
        {"N_指定容積率", "400"},
        {"N_地積", "250.25"},
        {"N_間口", "12.5"},
        {"N_奥行", "20.0"},
        {"T_前面道路", U("市道")},
        {"N_前面道路_距離", "6.0"},
        {"N_特定道路までの距離", ""},
        {"N_有効率", "85.5"},
        {"T_区分1", U("○ 1F")},
        {"T_区分2", U("2F")},
        {"N_下階1", "1"},
        {"N_上階1", ""},
        {"N_下階2", "2"},
        {"T_内訳用途1", U("店舗")},
        {"N_内訳床面積1", "300.00"},
        {"N_内訳1㎡当たり月額支払賃料1", "3,000"},
        {"N_保証金等月数1", "3.0"},
        {"N_権利金等月数1", ""},
        {"N_保証金等1", "2,160,000"},
        {"N_内訳床面積計", "300.00"},
        {"N_内訳月額支払賃料計", "720,000"},
        {"N_内訳_年額支払賃料", ""},
        {"N_年額支払賃料", "0"},
        {"N_内訳_共益費1", "200"},
        {"N_内訳_共益費2", "300.00"},
        {"N_共益費", "60,000"},
        {"T_共益費の算出根拠", U("近隣の水準")},
        {"T_貸倒れ損失", U("敷金で担保")},
        {"N_内訳_損失相当額1", ""},       // (3, 20) and (3, 21) are 0
        {"N_内訳_保証金等の運用益1", ""}, // (3, 4) is 0
        {"N_償却年数", "20"},
        {"N_運用利回り", "1.50"},
        {"N_内訳_権利金等の運用益1", "3,000"},
        {"N_内訳_権利金等の運用益2", "2.0"},
        {"N_内訳_権利金等の運用益3", "0.0123"},
        {"N_権利金等の運用益", "1,000"},
        {"N_総収益", "8,640,000"},
        {"N_総収益_単価", "28,800"},
    };
    for (const auto &[name, value] : expected)
        EXPECT_EQ(text(p, name), value) << name;
    // The five characters make 10 bytes; the test with long texts uses 42 bytes and gets 270.
    EXPECT_EQ(p.object(U("T_貸倒れ損失"))->font.zenWidth, 200); // short: the form's own font
}

TEST_F(DirectCapDetailTest, TaxBureauStylePrintsTheRentCasesAndItsOwnRatios) {
    gtSettings().SummaryStyleNo = kStyleTokyo;
    Fields h = header();
    // The area, the empty zoning and 指定無 together produce the short zoning text checked near the
    // end.
    h[U("区域区分")] = U("市街化調整区域");
    h[U("用途地域")] = QString();
    h[U("防火区分")] = U("指定無");
    h[U("最有効使用の判定")] = QString(40, QChar(0x4E8B)); // 80 bytes
    // Zeros print differently by field: (2, 6) gives 0.0 under 事情補正1, while (2, 9) gives a slash
    // under 建物格差修正1. Only the first rent case has figures, so the second row tests the empty one.
    directCase(h, {{1, 18, 12.5},
                   {2, 4, 3500},
                   {2, 5, 3000},
                   {2, 6, 0},
                   {2, 7, 101.5},
                   {2, 9, 0},
                   {2, 10, 95},
                   {2, 12, 3400},
                   {2, 13, 2900},
                   {2, 18, 5000},
                   {2, 42, 3450},
                   {2, 44, 4},
                   {2, 45, 2}});
    const ReportPage p = draw(FormSetPage::Supp3);
    EXPECT_EQ(text(p, "N_指定建ぺい率"), "60");
    EXPECT_EQ(text(p, "N_特例的容積率"), "");
    EXPECT_EQ(text(p, "N_事例の実質賃料1"), "3,500");
    EXPECT_EQ(text(p, "N_事情補正1"), "0.0");
    EXPECT_EQ(text(p, "N_時点修正1"), "101.5");
    EXPECT_EQ(text(p, "N_建物格差修正1"), U("／  "));
    EXPECT_EQ(text(p, "N_地域要因1"), U("／")); // 地域スラッシュ１ is set
    EXPECT_EQ(text(p, "N_査定支払1"), "2,900");
    EXPECT_EQ(text(p, "N_事例の実質賃料2"), ""); // both assessed rents 0: the row stays empty
    EXPECT_EQ(text(p, "N_事情補正2"), "");
    EXPECT_EQ(text(p, "N_実質賃料"), "3,450");
    EXPECT_EQ(text(p, "N_支払賃料"), "");
    EXPECT_EQ(text(p, "N_基準階Ｆ"), "4");
    EXPECT_EQ(text(p, "N_基準階B"), U("Ｂ 2"));

    // Outside the urbanisation area with no zoning: the area and one blank; "無" drops the fire line.
    EXPECT_EQ(text(p, "T_用途地域等"), U("市街化調整区域 \r\n高度地区"));
    // Points into p, so it can be used only as long as that page exists.
    const ReportObject *building = p.object(U("T_想定建物の概要"));
    EXPECT_TRUE(building->defaultPitch);
    // 80 bytes already shrink the text in this style; the standard style in the next test leaves
    // the same text at 220.
    EXPECT_EQ(building->font.zenHeight, 230);
    EXPECT_EQ(building->font.hanHeight, 230);
}

TEST_F(DirectCapDetailTest, LongTextsNarrowTheirFields) {
    Fields h = header();
    h[U("最有効使用の判定")] = QString(40, QChar(0x4E8B));   // 80 bytes: within the standard style's 90
    h[U("貸倒損失の算出根拠")] = QString(21, QChar(0x4E8B)); // 42 bytes
    h[U("区域区分")] = U("市街化調整区域");
    h[U("用途地域")] = U("第一種低層");
    h[U("地域地区")] = QString();
    h[U("防火区分")] = U("無");
    directCase(h, {});
    ReportPage p = draw(FormSetPage::Supp3);
    EXPECT_EQ(p.object(U("T_想定建物の概要"))->font.zenHeight, 220);
    // The 42 bytes change the width alone; the height stays at 300.
    EXPECT_EQ(p.object(U("T_貸倒れ損失"))->font.zenWidth, 270);
    EXPECT_EQ(p.object(U("T_貸倒れ損失"))->font.zenHeight, 300);
    // A zoning line over 22 bytes (two lines when wrapped at 20): the narrow pitch.
    const ReportObject *zoning = p.object(U("T_用途地域等"));
    // The line is 14 + 1 + 10 = 25 bytes long, over the limit of 22. The empty 地域地区 and the fire
    // value 無 add no lines.
    EXPECT_EQ(zoning->text, U("市街化調整区域 第一種低層"));
    EXPECT_TRUE(zoning->defaultPitch);
    EXPECT_EQ(zoning->font.zenHeight, 70);
    EXPECT_EQ(zoning->font.hanHeight, 70);

    // Four lines when wrapped: the smaller font wins.
    QFile::remove(LotFilePath(U("SI_S01.MDB")));
    // Two more lines are added to the zoning line, which itself wraps into two, and that makes the
    // four.
    h[U("地域地区")] = U("高度地区");
    h[U("防火区分")] = U("準防火");
    directCase(h, {});
    p = draw(FormSetPage::Supp3);
    // Fetched again because p now holds a new page and the old pointer is no longer valid.
    zoning = p.object(U("T_用途地域等"));
    EXPECT_EQ(zoning->text, U("市街化調整区域 第一種低層\r\n高度地区\r\n準防火"));
    EXPECT_EQ(zoning->font.zenHeight, 220);
    EXPECT_EQ(zoning->font.hanHeight, 110);
}

TEST_F(DirectCapDetailTest, Supp4PrintsExpensesAlwaysAndTheResultByItsSigns) {
    // Net income below 0 stops after its own line. A negative site income still prints the site
    // lines but no yield or price, and only when both are positive does the whole result appear.
    const struct {
        double net, site;
        const char *netText;
        bool siteLine, priceLine;
    } cases[] = {{-100, 5, "-100", false, false}, {1000, -1, "1,000", true, false}, {1000, 800, "1,000", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.net << " " << c.site);
        QFile::remove(LotFilePath(U("SI_S01.MDB")));
        directCase(header(), {{5, 2, 0},
                              {5, 1, 5.5},
                              {5, 22, 123456},
                              {4, 4, 0},
                              {4, 7, 0.95123},
                              {6, 0, 100},
                              {6, 1, 200},
                              {6, 2, c.net},
                              {6, 3, 50},
                              {6, 4, c.site},
                              {6, 5, 760},
                              {6, 8, 4.25},
                              {6, 9, 17882},
                              {6, 10, 71}});
        const ReportPage p = draw(FormSetPage::Supp4);
        EXPECT_EQ(text(p, "N_修繕費"), "0");
        EXPECT_EQ(text(p, "N_内訳_修繕費1"), "");
        EXPECT_EQ(text(p, "N_内訳_修繕費2"), "5.5");
        EXPECT_EQ(text(p, "N_総費用_合計"), "123,456");
        EXPECT_EQ(text(p, "T_公租公課_土地"), U("実額"));
        EXPECT_EQ(text(p, "N_賃料の変動率"), "0.0");
        // Cut to four places from 0.95123.
        EXPECT_EQ(text(p, "N_未収入期間を考慮した修正率"), "0.9512");
        EXPECT_EQ(text(p, "N_総収益"), "100");
        EXPECT_EQ(text(p, "N_純収益"), c.netText);
        EXPECT_EQ(text(p, "N_建物等に帰属する純収益"), c.siteLine ? "50" : "");
        // Only emptiness is compared, because the site income differs from case to case.
        EXPECT_EQ(text(p, "N_標準的画地の純収益").isEmpty(), !c.siteLine);
        // The stored 4.25 is exact in binary, so this settles that a half is rounded up: 4.3, not
        // 4.2.
        EXPECT_EQ(text(p, "N_還元利回り"), c.priceLine ? "4.3" : "");
        EXPECT_EQ(text(p, "N_収益価格"), c.priceLine ? "17,882" : "");
    }
}

TEST_F(DirectCapDetailTest, TheStructureLineStartsWithTheFloorsWhenItHasNoText) {
    // Floors follow the structure after two blanks, and basements alone after one. A count of 0
    // drops its part, and with an empty structure no blank is left in front. A structure made of
    // blanks is not the same as an empty one: it gives two blanks before 4 F.
    const struct {
        const char *structure;
        double floors, basements;
        const char *shown;
    } cases[] = {{"", 3, 1, "3 F 1 B"}, {"", 0, 2, "2 B"}, {"  ", 4, 0, "  4 F"}, {"S", 0, 0, "S"},
                   {"", 0, 0, ""},        {"RC", 4, 0, "RC  4 F"}, {"RC", 0, 1, "RC 1 B"}};
    for (const auto &c : cases) {
        // The previous pass may have left the file open in the cache, and Windows doesn't delete a
        // file that is open without delete sharing.
        H24_CloseCache();
        QFile::remove(LotFilePath(U("SI_S01.MDB")));
        Fields h = header();
        h[U("構造２")] = U(c.structure);
        directCase(h, {{1, 10, c.floors}, {1, 11, c.basements}});
        const ReportPage p = draw(FormSetPage::Supp3);
        EXPECT_EQ(text(p, "T_構造・階層"), U(c.shown)) << c.structure << c.floors << c.basements;
    }
}

// The site's area: with two decimals set always two places and 0 as "0.00"; otherwise the places it has and 0 empty.
TEST_F(DirectCapDetailTest, AreaFollowsTheTwoDecimalsSetting) {
    // The same three areas run under both values, so differences in the printed text come from the
    // setting alone.
    const struct {
        int decimals;
        double area;
        const char *shown;
    } cases[] = {{1, 0, "0.00"}, {1, 1234.5, "1,234.50"}, {1, 200, "200.00"},
                 {0, 0, ""},     {0, 1234.5, "1,234.5"},  {0, 200, "200"}};
    for (const auto &c : cases) {
        H24_CloseCache();
        QFile::remove(LotFilePath(U("SI_S01.MDB")));
        gtSettings().StandardScaleDecimals = c.decimals;
        directCase(header(), {{1, 17, c.area}});
        const ReportPage p = draw(FormSetPage::Supp3);
        EXPECT_EQ(text(p, "N_地積"), U(c.shown)) << c.decimals << " " << c.area;
    }
}

// The assumed building's text shrinks by its length without trailing blanks: the tax-bureau style in two steps.
TEST_F(DirectCapDetailTest, AssumedBuildingShrinksByItsLength) {
    // The pairs stand on both sides of each step. In the tax-bureau style 60 bytes keep the form's
    // font, 62 and 114 give 230, and 116 give 210. The standard style keeps it up to 90 bytes and
    // has 230 from 92 on, still at 160. Thirty characters with four blanks would be 64 bytes, but
    // count as 60.
    const struct {
        int style;
        int chars;    // full-width characters, two bytes each
        int trailing; // blanks after them
        int height;   // 0: the form's own
    } cases[] = {{kStyleTokyo, 30, 0, 0},      {kStyleTokyo, 30, 4, 0},   {kStyleTokyo, 31, 0, 230},
                 {kStyleTokyo, 57, 0, 230},    {kStyleTokyo, 58, 0, 210}, {kStyleStandard, 45, 0, 0},
                 {kStyleStandard, 46, 0, 230}, {kStyleStandard, 80, 0, 230}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.chars << " " << c.trailing);
        gtSettings().SummaryStyleNo = c.style;
        // Replaces the case and draws again, so both pages of one pass differ in the building text
        // only.
        auto draw3 = [&](const QString &building) {
            H24_CloseCache();
            QFile::remove(LotFilePath(U("SI_S01.MDB")));
            Fields h = header();
            h[U("最有効使用の判定")] = building;
            directCase(h, {});
            return draw(FormSetPage::Supp3);
        };
        // A page with no building text shows the form's own font, against which the cases with
        // height 0 are compared.
        const ReportPage own = draw3(QString());
        const ReportPage p = draw3(QString(c.chars, QChar(0x4E8B)) + QString(c.trailing, u' '));
        const ReportObject *o = p.object(U("T_想定建物の概要"));
        const ReportObject *form = own.object(U("T_想定建物の概要"));
        ASSERT_TRUE(o && form);
        EXPECT_EQ(o->font.zenHeight, c.height ? c.height : form->font.zenHeight);
        EXPECT_EQ(o->font.hanHeight, c.height ? c.height : form->font.hanHeight);
        // Shrinking also switches the field to default pitch; otherwise the form's value has to
        // remain.
        EXPECT_EQ(o->defaultPitch, c.height ? true : form->defaultPitch);
    }
}

TEST_F(DirectCapDetailTest, MissingCaseOrOtherMethodLeavesTheCaseFieldsEmpty) {
    ReportPage p = draw(FormSetPage::Supp3); // no SI_S01.MDB
    EXPECT_EQ(text(p, "T_用途"), "");
    Database db;
    // The file now exists with its tables but holds no case, which has to look the same as no file
    // at all.
    Create_ShuekiDB(U("SI_S01"), LotFilePath(U("SI_S01.MDB")), db);
    p = draw(FormSetPage::Supp4); // the case is not in it
    EXPECT_EQ(text(p, "N_純収益"), "");

    directCase(header(), {{6, 2, 1000}});
    QFile::remove(LotFilePath(U("SI_06.MDB")));
    // The row still names case K1 and number 5, as SetUp's did, so only 算定方法 2 can keep the stored
    // 1,000 off the page. SetUp's own row went with SI_06.MDB.
    income({{U("算定方法"), 2.0}, {U("直管理"), U("K1")}, {U("直番号"), 5.0}});
    p = draw(FormSetPage::Supp4); // the indirect method: no case
    EXPECT_EQ(text(p, "N_純収益"), "");
    gtSettings().SummaryStyleNo = kStyleFarmland; // no supplements in this style
    // Built by hand, because draw() is for pages that do get drawn and here the call has to return
    // false.
    PageDrawCall c;
    c.key = lot();
    c.mode = kPrintPreview;
    EXPECT_FALSE(DrawFormSetPage(c, FormSetPage::Supp3));
}

} // namespace
} // namespace doza::test
