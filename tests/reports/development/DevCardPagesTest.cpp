/*
 * Fills a card buffer, draws one page of the development card from it and compares the resulting
 * fields, circles and drawings. Pages 1 and 2 exist in a plain style that writes words and in a
 * style that circles preprinted ones; page 3 carries the two maps. Buffer values are addressed by
 * array name and index, so the tests also pin which index feeds which field. Many tests change the
 * same buffer step by step and draw again, so an expectation may rest on values set earlier in
 * that test. Options left at their defaults matter too, since some marks are on unless switched
 * off.
 */
#include <span>
#include <tuple>

#include "reports/development/DevCardPage1.h"
#include "reports/development/DevCardPage1Maru.h"
#include "reports/development/DevCardPage2.h"
#include "reports/development/DevCardPage2Maru.h"
#include "reports/development/DevCardPage3.h"
#include "reports/development/DevListPrint.h"
#include "reports/development/DevPrintFixture.h"
#include "reports/output/PrintJob.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "storage/SentenceDbs.h"

namespace doza::test {
namespace {

class DevCardPagesTest : public DevPrintFixture {
protected:
    // Each field with its expected text.
    static void expectTexts(const ReportPage &p, std::span<const std::pair<const char *, QString>> expected) {
        // The field name is added to each failure, because all rows of a table share this one
        // check.
        for (const auto &[field, value] : expected)
            EXPECT_EQ(text(p, field), value) << field;
    }
};

// A choice word on the card and the circles it shows.
struct ChoiceCase {
    const char *array;
    int index;
    const char *value;
    // Compared as a whole and in the order of the form's list of circles, so a circle that shows
    // without reason fails as surely as a missing one.
    QStringList visible;
};

// Every object a drawer writes, shows or hides is on its form, and every form reads.
TEST_F(DevCardPagesTest, FormsHoldEveryObjectTheirDrawersName) {
    // A drawer addresses objects by name, so a renamed object on a form would go unnoticed until
    // that page is drawn. The list form has no names to check here and only has to load.
    const std::pair<const char *, QStringList> forms[] = {
        {kDevPage1Form, DevCardPage1Names()}, {kDevPage1MaruForm, DevCardPage1MaruNames()},
        {kDevPage2Form, DevCardPage2Names()}, {kDevPage2MaruForm, DevCardPage2MaruNames()},
        {kDevPage3Form, DevCardPage3Names()}, {kDevListForm, QStringList()},
    };
    for (const auto &[file, names] : forms) {
        QString error;
        const std::optional<ReportForm> form = LoadReportForm(ReportFormPath(QString::fromLatin1(file)), &error);
        ASSERT_TRUE(form) << file << ": " << error.toStdString();
        for (const QString &n : names)
            EXPECT_TRUE(form->find(n)) << file << " lacks " << n.toStdString();
    }
    // The fixed counts guard the circle lists themselves: a circle missing from them would escape
    // the visibility checks of the other tests.
    EXPECT_EQ(DevCardPage1MaruCircles().size(), 32);
    EXPECT_EQ(DevCardPage2MaruCircles().size(), 78);
    EXPECT_EQ(LoadReportForm(ReportFormPath(QString::fromLatin1(kDevListForm)))->orientation, 2);
}

TEST_F(DevCardPagesTest, PlainPageOneHeaderAndNumbers) {
    CardBuffer c = card();
    c.setText(U("ImT_Z01_1"), 2, U("造成"));
    c.setNumber(U("ImN_Z01_1"), 4, 17);
    // Zero is treated differently by field: index 11 prints as 0, while index 8, the total
    // developed area, stays blank.
    c.setNumber(U("ImN_Z01_1"), 11, 0);
    c.setNumber(U("ImN_Z01_1"), 8, 0);
    // The rate is held as a difference from 100, so -5 prints as 95.0 and, further down, 0 prints
    // as 100.0.
    c.setNumber(U("ImN_Z01_1"), 32, -5);
    c.setText(U("ImT_Z01_1"), 14, U("売主"));
    for (int r = 1; r <= 14; ++r) {
        // Grid cells are addressed by column and then row: column 1 holds the item, column 2 the
        // amount.
        c.setCell(U(kDirectCostGrid), 1, r, U("項目%1").arg(r));
        c.setCell(U(kDirectCostGrid), 2, r, QString::number(1000 * r));
    }
    // Case number off: the strike line stands in its place and the fields keep the form's empty text.
    ReportPage p = draw(PRN_01_1, c);
    EXPECT_TRUE(shown(p, "Line斜線事例番号"));
    EXPECT_FALSE(shown(p, "Labelハイフン事例番号"));
    EXPECT_EQ(text(p, "T_事例番号1"), QString());
    EXPECT_EQ(text(p, "N_事例番号2"), QString());
    EXPECT_EQ(text(p, "N_市区町村コード"), QString());
    EXPECT_EQ(text(p, "N_既存公共用地面積"), U("0"));
    EXPECT_EQ(text(p, "N_造成全面積"), QString());
    EXPECT_EQ(text(p, "N_事情補正率"), U("95.0"));
    EXPECT_EQ(text(p, "T_契約当事者"), U("契約当事者 ( 売主 )"));
    EXPECT_EQ(text(p, "T_整理番号1"), U("中央"));
    EXPECT_EQ(text(p, "N_整理番号2"), U("4"));
    EXPECT_EQ(text(p, "T_直接工事費_項目12"), U("項目12"));
    EXPECT_EQ(text(p, "N_直接工事費_実額14"), U("14,000"));
    EXPECT_EQ(text(p, "N_標準化補正率"), U("100.0"));
    EXPECT_FALSE(shown(p, "焼区分ラベル"));
    EXPECT_FALSE(shown(p, "焼区分マル"));
    EXPECT_FALSE(shown(p, "事例区分_秘"));

    DevCardPrintOptions o;
    // SSCheck8 asks for the case number on page 1. The fields and their hyphen then replace the
    // strike line; the two never show together.
    o.SSCheck8 = true;
    // The value 2 prints 再 with its circle; the value 1 prints 焼 in the test of the circled page.
    o.SSOption5 = 2;
    // The municipality code is put together as 13 * 1000 + 5 = 13005. With the second part at 0
    // the prefecture alone still gives 13000.
    c.setNumber(U("ImN_Z01_1"), 2, 13);
    c.setNumber(U("ImN_Z01_1"), 3, 5);
    c.setNumber(U("ImN_Z01_1"), 32, 0);
    // A party word is wrapped as 契約当事者 ( … ), but その他 stands alone, and the text at index 15 then
    // prints as the other source.
    c.setText(U("ImT_Z01_1"), 14, U("その他"));
    c.setText(U("ImT_Z01_1"), 15, U("登記簿"));
    // These two option values together turn the case from public to confidential; the later tests
    // use the same pair.
    c.setNumber(U("SSOption_Z01_1"), 2, 0);
    c.setNumber(U("SSOption_Z01_1"), 3, 1);
    p = draw(PRN_01_1, c, o);
    EXPECT_FALSE(shown(p, "Line斜線事例番号"));
    EXPECT_TRUE(shown(p, "Labelハイフン事例番号"));
    EXPECT_EQ(text(p, "T_事例番号1"), U("造成"));
    EXPECT_EQ(text(p, "N_事例番号2"), U("17"));
    EXPECT_EQ(text(p, "N_市区町村コード"), U("13005"));
    EXPECT_EQ(text(p, "N_事情補正率"), U("100.0"));
    EXPECT_EQ(text(p, "T_契約当事者"), U("その他"));
    EXPECT_EQ(text(p, "T_事例収集源その他"), U("登記簿"));
    EXPECT_EQ(text(p, "焼区分ラベル"), U("再"));
    EXPECT_TRUE(shown(p, "焼区分マル"));
    EXPECT_EQ(text(p, "N_事例区分"), U("秘"));
    EXPECT_TRUE(shown(p, "事例区分_秘"));

    c.setNumber(U("ImN_Z01_1"), 3, 0);
    c.setText(U("ImT_Z01_1"), 14, QString());
    // Drawn with default options again, but the buffer keeps what was set before: the code still
    // has its 13, and an empty party word leaves no empty brackets behind.
    p = draw(PRN_01_1, c);
    EXPECT_EQ(text(p, "N_市区町村コード"), U("13000"));
    EXPECT_EQ(text(p, "T_契約当事者"), QString());
}

TEST_F(DevCardPagesTest, PlainPageTwoCostPriceFontsAndMarks) {
    CardBuffer c = card();
    // The cost price is the amount times the depreciation rate: 12,345,678 * 90 / 100 =
    // 11,111,110.2, of which three leading digits are kept, giving 11,100,000.
    c.setNumber(U("ImN_Z01_5"), 16, 12345678);
    c.setNumber(U("ImN_Z01_4"), 14, 90);
    // Total ④ is worked out while drawing, 1,000 + 200 = 1,200, and is not read from the buffer.
    c.setNumber(U("ImN_Z01_5"), 4, 1000);
    c.setNumber(U("ImN_Z01_5"), 9, 200);
    c.setText(U("ImT_Z01_2"), 1, U("南"));
    // 27 and 28 characters lie on either side of the limit: the shorter text keeps the form's font
    // width, the longer one is narrowed to 265.
    c.setText(U("ImT_Z01_2"), 22, QString(27, QChar(u'あ')));
    c.setText(U("ImT_Z01_2"), 23, QString(28, QChar(u'い')));
    ReportPage p = draw(PRN_01_2, c);
    EXPECT_EQ(text(p, "N_積算価格"), U("11,100,000"));
    EXPECT_EQ(text(p, "N_減価修正"), U("90.0"));
    EXPECT_EQ(text(p, "N_合計④"), U("1,200"));
    EXPECT_EQ(text(p, "T_前面道路_方位"), U("南"));
    EXPECT_NE(p.object(U("T_周辺地域の状態"))->font.zenWidth, 265);
    EXPECT_EQ(p.object(U("T_市街化進行の程度"))->font.zenWidth, 265);
    EXPECT_TRUE(p.drawings().empty()); // public case, no management number asked

    // Without a depreciation rate there is no cost price either, so both fields are blank and no 0
    // is printed.
    c.setNumber(U("ImN_Z01_4"), 14, 0);
    // The check for no adjoining road takes precedence over the direction 南, which is still in the
    // buffer.
    c.setNumber(U("SSCheck_Z01_2"), 0, 1);
    c.setNumber(U("SSOption_Z01_1"), 2, 0);
    c.setNumber(U("SSOption_Z01_1"), 3, 1);
    DevCardPrintOptions o;
    o.SSCheck9 = true;
    p = draw(PRN_01_2, c, o);
    EXPECT_EQ(text(p, "N_積算価格"), QString());
    EXPECT_EQ(text(p, "N_減価修正"), QString());
    EXPECT_EQ(text(p, "T_前面道路_方位"), U("接面道路なし"));
    EXPECT_EQ(drawnTexts(p), (QStringList{U("秘"), U("【 中央 － 4 】")}));

    // SSCheck5 controls only the confidential mark; the management number asked for by SSCheck9
    // stays.
    o.SSCheck5 = false;
    p = draw(PRN_01_2, c, o);
    EXPECT_EQ(drawnTexts(p), QStringList{U("【 中央 － 4 】")});
}

TEST_F(DevCardPagesTest, PageThreeOptions) {
    Database db;
    Create_MapDB(caseFolder + U("/SI_Map.mdb"), db);
    db.Close();
    // The map record is found by the management number, so 中央 and 4 have to match those of the
    // card.
    InsertRows(caseFolder + U("/SI_Map.mdb"), U("INSERT INTO 図形１ VALUES (?, ?, ?, ?, ?, ?)"),
               {{U("造成事例"), U("中央"), 4.0, 0.0, U("pos.jpg"), U("ter.bmp")}});
    for (const char *name : {"pos.jpg", "ter.bmp"}) {
        QFile f(caseFolder + U("/") + U(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the leading signature of each picture type is real, enough to tell JPEG from
        // bitmap. The padding must not start with a hex digit, as the escape \xE0 would swallow
        // it.
        f.write(QByteArray(name).endsWith("jpg") ? QByteArray("\xFF\xD8\xFF\xE0xxxx", 8)
                                                 : QByteArray("BMxxxxxxxxxxxx"));
    }
    CardBuffer c = card();
    c.setText(U("ImT_Z01_1"), 3, U("鑑定士"));
    c.setNumber(U("ImN_Z01_3"), 15, 2500);
    c.setNumber(U("ImN_Z01_3"), 16, 10000);
    c.setNumber(U("SSOption_Z01_1"), 2, 0);
    c.setNumber(U("SSOption_Z01_1"), 3, 1);
    struct Case {
        bool scalesOff, drawingsOn, noAuthor, credit;
    };
    // Each option is seen both on and off over the three rows, and the second row keeps the maps
    // while dropping the scales, so the two are shown to be independent.
    for (const Case &k :
         {Case{false, true, false, true}, Case{true, true, true, false}, Case{false, false, false, true}}) {
        DevCardPrintOptions o;
        o.SSCheck4 = k.scalesOff;
        o.SSCheck3 = k.drawingsOn;
        o.SSCheck17 = k.noAuthor;
        o.SSCheck11 = k.credit;
        o.SSCheck5 = false;
        o.Cbo0 = U("地理院タイル");
        const ReportPage p = draw(PRN_01_3, c, o);
        SCOPED_TRACE(testing::Message() << k.scalesOff << k.drawingsOn << k.noAuthor << k.credit);
        EXPECT_EQ(text(p, "N2_位置図_縮尺"), k.scalesOff ? QString() : U("2,500"));
        EXPECT_EQ(text(p, "N2_地形図_縮尺"), k.scalesOff ? QString() : U("10,000"));
        EXPECT_EQ(QFileInfo(p.object(U("位置図"))->pictureFile).fileName(), k.drawingsOn ? U("pos.jpg") : QString());
        EXPECT_EQ(QFileInfo(p.object(U("地形図"))->pictureFile).fileName(), k.drawingsOn ? U("ter.bmp") : QString());
        EXPECT_EQ(text(p, "T2_作成者"), k.noAuthor ? QString() : U("鑑定士"));
        EXPECT_EQ(text(p, "許諾番号"), k.credit ? U("地理院タイル") : QString());
        // The confidential category is marked whatever SSCheck5 says.
        EXPECT_EQ(text(p, "N2_事例区分"), U("秘"));
        EXPECT_TRUE(shown(p, "事例区分_秘2"));
        // The case number on this page is asked for by SSCheck10, which stays off here, so the
        // strike line remains.
        EXPECT_TRUE(shown(p, "Line斜線事例番号"));
    }
}

TEST_F(DevCardPagesTest, CircledPageOneShowsOnlyTheChosenCircles) {
    const QStringList circles = DevCardPage1MaruCircles();
    CardBuffer c = card();
    ReportPage p = draw(PRN_01_4, c);
    // Every circle has to be hidden when nothing is chosen, as the forms hold all of them and the
    // drawer reveals the chosen ones.
    EXPECT_TRUE(visibleOf(p, circles).isEmpty());
    EXPECT_TRUE(shown(p, "Label_契約当事者"));

    // Blanks around the land type and after the party word are ignored in the comparison, so
    // padded values still find their circle.
    c.setText(U("ImT_Z01_1"), 8, U("  住宅地（戸建）  "));
    c.setText(U("ImT_Z01_1"), 14, U("売主  "));
    c.setText(U("ImT_Z01_1"), 16, U("造成業者"));
    c.setText(U("ImT_Z01_1"), 21, U("有"));
    c.setText(U("ImT_Z01_1"), 22, U("限定価格"));
    c.setText(U("ImT_Z01_1"), 23, U("隣地併合"));
    c.setText(U("ImT_Z01_1"), 17, U("工務店"));
    p = draw(PRN_01_4, c);
    EXPECT_EQ(visibleOf(p, circles),
              (QStringList{U("土地の種別_戸建"), U("素地_契約当事者_売主"), U("造成_契約当事者_造成業者"),
                           U("事情の有無_有"), U("事情の内容_限定価格")}));
    EXPECT_EQ(text(p, "T_限定価格その他"), U("隣地併合"));
    EXPECT_EQ(text(p, "T_造成工事等その他"), U("工務店"));
    // A party word that found its circle is not written out as well; the text field is kept for
    // words without a circle.
    EXPECT_EQ(text(p, "T_契約当事者"), QString());

    // No circle for 林地: the spare slot; a leading blank or a name matches no party word.
    c.setText(U("ImT_Z01_1"), 8, U("林地"));
    c.setText(U("ImT_Z01_1"), 14, U(" 売主"));
    c.setText(U("ImT_Z01_1"), 16, U("株式会社甲"));
    // For the benchmark number, code 13 prints as (林). The standard lot number of the plain page
    // does the same with code 20, so the two fields do not share one code table.
    c.setNumber(U("ImN_Z01_1"), 22, 13);
    c.setText(U("ImT_Z01_1"), 13, U("中央"));
    p = draw(PRN_01_4, c);
    // The circles for 有 and 限定価格 come from the values set before the previous drawing.
    EXPECT_EQ(visibleOf(p, circles), (QStringList{U("土地の種別TXT_M"), U("事情の有無_有"), U("事情の内容_限定価格")}));
    EXPECT_EQ(text(p, "土地の種別TXT"), U("(　　　　　　　　　　林地　　　　　　　)"));
    EXPECT_FALSE(shown(p, "Label_契約当事者"));
    EXPECT_EQ(text(p, "T_契約当事者"), U(" 売主"));
    EXPECT_EQ(text(p, "T_基準地番号"), U("中央"));
    EXPECT_EQ(text(p, "N_基準地番号1"), U("(林)"));
}

TEST_F(DevCardPagesTest, CircledPageTwoChoices) {
    // Several words can lead to one circle: 簡易ガス and 有 both show ガス_有. Digits have to be
    // full-width, so 1低専 matches nothing while ２中専 does. A height difference needs two circles,
    // one for the heading and one for the direction.
    const ChoiceCase cases[] = {
        {"ImT_Z01_2", 20, "簡易ガス", {U("ガス_有")}},
        {"ImT_Z01_2", 20, "有", {U("ガス_有")}},
        {"ImT_Z01_3", 13, "無", {U("Lab記載無し"), U("用途地域_記載無し")}},
        {"ImT_Z01_3", 13, "1低専", {}},
        {"ImT_Z01_3", 13, "２中専", {U("用途地域_２中専")}},
        {"ImT_Z01_3", 12, "非線引都市計画区域", {U("区域区分_非線引区域")}},
        {"ImT_Z01_3", 22, "準防", {U("防火地域_準防火")}},
        {"ImT_Z01_3", 8, "未舗装 ", {U("接面状況_未舗装2")}},
        {"ImT_Z01_3", 0, "等高", {U("高低差_等高")}},
        {"ImT_Z01_3", 0, "高", {U("高低差_高低差"), U("高低差_高")}},
    };
    const QStringList circles = DevCardPage2MaruCircles();
    for (const ChoiceCase &k : cases) {
        // A new card for each case keeps the circle of one word from showing up in the next.
        CardBuffer c = card();
        c.setText(U(k.array), k.index, U(k.value));
        const ReportPage p = draw(PRN_01_5, c);
        EXPECT_EQ(visibleOf(p, circles), k.visible) << k.value;
        // With level ground the height fields stay blank; with 高 they are filled even when the
        // numbers were never set, hence 0.0.
        if (QString::fromUtf8(k.value) == u"等高")
            EXPECT_EQ(text(p, "N_高低差1"), QString());
        if (QString::fromUtf8(k.value) == u"高")
            EXPECT_EQ(text(p, "N_高低差2"), U("0.0"));
    }

    CardBuffer c = card();
    // The check shows its own circle and suppresses the direction 北, although that is still in the
    // buffer.
    c.setNumber(U("SSCheck_Z01_2"), 0, 1);
    c.setText(U("ImT_Z01_2"), 1, U("北"));
    c.setNumber(U("SSOption_Z01_1"), 2, 0);
    c.setNumber(U("SSOption_Z01_1"), 3, 1);
    c.setNumber(U("ImN_Z01_3"), 3, 12);
    // Lengths are printed without padded decimals, so 12 stays 12 and 0.5 stays 0.5.
    c.setNumber(U("ImN_Z01_3"), 4, 0.5);
    c.setText(U("ImT_Z01_3"), 14, U("その他"));
    // A word beginning with その他 gives way to the text at the next index, so 景観地区 is printed for
    // it. The その他 at index 14 has no such text here and leaves its field blank.
    c.setText(U("ImT_Z01_3"), 16, U("その他の地区"));
    c.setText(U("ImT_Z01_3"), 17, U("景観地区"));
    c.setText(U("ImT_Z01_3"), 2, U("南"));
    c.setText(U("ImT_Z01_2"), 22, QString(28, QChar(u'あ')));
    const ReportPage p = draw(PRN_01_5, c);
    EXPECT_EQ(visibleOf(p, circles), QStringList{U("前面道路_接面道路なし")});
    EXPECT_EQ(text(p, "T_前面道路_方位"), QString());
    EXPECT_EQ(text(p, "N_間口"), U("12"));
    EXPECT_EQ(text(p, "N_奥行"), U("0.5"));
    EXPECT_EQ(text(p, "N_公簿"), QString());
    EXPECT_EQ(text(p, "T_その他の地域・地区等1"), QString());
    EXPECT_EQ(text(p, "T_その他の地域・地区等2"), U("景観地区"));
    EXPECT_EQ(text(p, "T_傾斜度"), U("南"));
    EXPECT_EQ(p.object(U("T_周辺地域の状態"))->font.zenWidth, 265);
    // No confidential mark on this style, whatever SSCheck5 says.
    EXPECT_TRUE(p.drawings().empty());
}

using DevCardRulesTest = DevCardPagesTest;

// The formatted fields of the plain page 1 and its indirect-cost closing rows.
TEST_F(DevCardRulesTest, PlainPageOneFormattersAndIndirectCosts) {
    CardBuffer c = card();
    // The distance is held in metres: 1500 is printed as 1.5 ㎞. On page 2 a station distance of
    // 800 stays in metres.
    c.setNumber(U("ImN_Z01_1"), 15, 1500);
    c.setNumber(U("ImN_Z01_1"), 18, 20);
    c.setNumber(U("ImN_Z01_1"), 19, 3);
    c.setNumber(U("ImN_Z01_1"), 13, 75);
    c.setNumber(U("ImN_Z01_1"), 8, 12345);
    // Added to 100 like the other corrections: 100 - 10 = 90.0.
    c.setNumber(U("ImN_Z01_4"), 3, -10);
    c.setText(U("ImT_Z01_1"), 8, U("住宅地（戸建）"));
    c.setText(U("ImT_Z01_1"), 16, U("売主"));
    c.setText(U("ImT_Z01_1"), 21, U("有"));
    c.setText(U("ImT_Z01_1"), 22, U("限定価格"));
    c.setText(U("ImT_Z01_1"), 23, U("隣地"));
    c.setText(U("ImT_Z01_1"), 6, U("本町1-2"));
    c.setText(U("ImT_Z01_1"), 5, U("令和"));
    c.setNumber(U("ImN_Z01_1"), 5, 6);
    c.setNumber(U("ImN_Z01_1"), 45, 31);
    c.setText(U("ImT_Z01_1"), 13, U("中央"));
    c.setNumber(U("ImN_Z01_1"), 22, 5);
    // The configured prefecture is what adds (都) to 中央 in the benchmark number. It is shared
    // settings data, not part of the card.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    for (int r = 1; r <= 13; ++r) {
        c.setCell(U(kIndirectCostGrid), 1, r, U("間接%1").arg(r));
        // The amounts tell which row feeds which field. Rows 1 to 9 are items; the closing fields
        // take row 10 (1,000), row 11 (unit price 110), row 12 (1,200) and row 13 (unit price
        // 130). They are copied and not added up: rows 1 to 9 would sum to 4,500.
        c.setCell(U(kIndirectCostGrid), 2, r, QString::number(100 * r));
        c.setCell(U(kIndirectCostGrid), 3, r, QString::number(10 * r));
    }
    DevCardPrintOptions o;
    o.SSCheck1 = false;
    const ReportPage p = draw(PRN_01_1, c, o);
    const std::pair<const char *, QString> expected[] = {
        {"N_接続道路までの距離", U("1.5 ㎞")},
        {"N_標準地番号1", U("(林)")},
        {"N_標準地番号2", U("3")},
        {"N_有効宅地化率", U("75.0")},
        {"N_造成全面積", U("12,345")},
        {"N_標準化補正率", U("90.0")},
        {"T_土地の種別", U("住宅地（戸建）")},
        {"T_造成工事等", U("契約当事者(売主)")},
        {"T_事情の有無", U("有")},
        {"T_事情の内容", U("限定価格 ( 隣地 )")},
        {"T_所在及び地番", U("本町1-2")},
        {"T_間接工事費_項目9", U("間接9")},
        {"N_間接工事費_実額9", U("900")},
        {"N_間接工事費_実額計", U("1,000")},
        {"N_間接工事費_標準化補正後の額_単価", U("110")},
        {"N_実額合計", U("1,200")},
        {"N_標準化補正後の額_単価", U("130")},
        {"T_事例収集源その他", QString()},
        {"T_調査年月日_年号", U("令和")},
        {"N_調査年月日_年", U("6")},
        {"N_販売期間_日2", U("31")},
        {"T_基準地番号", U("中央(都)")},
        {"N_基準地番号1", U("5")},
    };
    expectTexts(p, expected);
}

// The plain page 2 formatters: slope text, paved side roads, the areas and frontages, the incidental rows.
TEST_F(DevCardRulesTest, PlainPageTwoFormattersAndIncidentalRows) {
    CardBuffer c = card();
    c.setText(U("ImT_Z01_3"), 0, U("高"));
    // The two heights are joined into one text with the word, 高 ( 1 ～ 2.5 m ), each without padded
    // decimals.
    c.setNumber(U("ImN_Z01_3"), 5, 1);
    c.setNumber(U("ImN_Z01_3"), 6, 2.5);
    c.setText(U("ImT_Z01_3"), 6, U("未舗装"));
    // The word 無 is not printed for a side road; its paving field stays blank.
    c.setText(U("ImT_Z01_3"), 8, U("無"));
    // Areas have two fixed decimals, so 1234.5 becomes 1,234.50, unlike the frontage of 12 set
    // next.
    c.setNumber(U("ImN_Z01_3"), 0, 1234.5);
    c.setNumber(U("ImN_Z01_3"), 3, 12);
    c.setNumber(U("ImN_Z01_2"), 1, 800);
    c.setNumber(U("ImN_Z01_4"), 7, 5);
    c.setText(U("ImT_Z01_3"), 20, U("その他"));
    c.setText(U("ImT_Z01_3"), 21, U("風致地区"));
    for (int r = 1; r <= 9; ++r) {
        c.setCell(U(kIncidentalCostGrid), 1, r, U("付帯%1").arg(r));
        c.setCell(U(kIncidentalCostGrid), 2, r, QString::number(1000 * r));
    }
    const ReportPage p = draw(PRN_01_2, c);
    const std::pair<const char *, QString> expected[] = {
        {"T_高低差", U("高 ( 1 ～ 2.5 m )")},
        {"T_接面舗装1", U("未舗装")},
        {"T_接面舗装2", QString()},
        {"N_公簿", U("1,234.50")},
        {"N_間口", U("12")},
        {"N_最寄り駅_道路距離", U("800 m")},
        {"N_標準化補正率", U("105.0")},
        {"T_その他の地域・地区等4", U("風致地区")},
        {"T_項目7", U("付帯7")},
        {"N_実額9", U("9,000")},
    };
    expectTexts(p, expected);
}

// The ○ page 2: words beyond the form's circles match nothing, 低 shows its numbers, the cost price below 1000 is a
// whole number, the management number only when asked, and only the surroundings are narrowed.
TEST_F(DevCardRulesTest, CircledPageTwoLimitsPriceAndFonts) {
    // The first four words have no circle on this form and must not fall to a similar one. The
    // others each show exactly one, although ほぼ整形 and 中間画地 use the same two indexes as the
    // unmatched 袋地等 and 無道路地.
    const ChoiceCase cases[] = {
        {"ImT_Z01_2", 3, "他", {}},
        {"ImT_Z01_2", 6, "階段", {}},
        {"ImT_Z01_3", 3, "袋地等", {}},
        {"ImT_Z01_3", 4, "無道路地", {}},
        {"ImT_Z01_3", 3, "ほぼ整形", {U("形状_ほぼ整形")}},
        {"ImT_Z01_3", 4, "中間画地", {U("接面状況_中間画地")}},
        {"ImT_Z01_2", 17, "普通", {U("眺望_普通")}},
        {"ImT_Z01_2", 19, "専用水道", {U("水道_専用水道")}},
        {"ImT_Z01_2", 21, "処理区域外", {U("公共下水道_処理区域外")}},
        {"ImT_Z01_3", 22, "無指定", {U("防火地域_無指定")}},
        {"ImT_Z01_3", 13, "田園住", {U("用途地域_田園住")}},
    };
    const QStringList circles = DevCardPage2MaruCircles();
    for (const ChoiceCase &k : cases) {
        CardBuffer c = card();
        c.setText(U(k.array), k.index, U(k.value));
        EXPECT_EQ(visibleOf(draw(PRN_01_5, c), circles), k.visible) << k.value;
    }

    CardBuffer c = card();
    c.setText(U("ImT_Z01_3"), 0, U("低"));
    // Rounded half up to one decimal, so 1.25 prints as 1.3; the second height is not set and
    // prints as 0.0.
    c.setNumber(U("ImN_Z01_3"), 5, 1.25);
    c.setNumber(U("ImN_Z01_4"), 14, 50);
    // 1001 * 50 / 100 = 500.5, which rounds to 501. Below 1000 all digits are kept, where larger
    // prices keep only three.
    c.setNumber(U("ImN_Z01_5"), 16, 1001);
    c.setText(U("ImT_Z01_2"), 23, QString(28, QChar(u'い')));
    ReportPage p = draw(PRN_01_5, c);
    EXPECT_EQ(visibleOf(p, circles), (QStringList{U("高低差_高低差"), U("高低差_低")}));
    EXPECT_EQ(text(p, "N_高低差1"), U("1.3"));
    EXPECT_EQ(text(p, "N_高低差2"), U("0.0"));
    EXPECT_EQ(text(p, "N_積算価格"), U("501"));
    EXPECT_NE(p.object(U("T_市街化進行の程度"))->font.zenWidth, 265);
    EXPECT_TRUE(p.drawings().empty());
    DevCardPrintOptions o;
    o.SSCheck9 = true;
    p = draw(PRN_01_5, c, o);
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(p.drawings().size(), 1u);
    const PageDrawing &d = p.drawings().front().drawing;
    EXPECT_EQ(d.text, U("【 中央 － 4 】"));
    // The text box starts at the left edge and spans 18800 with right alignment, so the number
    // ends at the same place however long it is.
    EXPECT_EQ(std::tuple(d.x, d.y, d.width, d.alignment), std::tuple(0, 200, 18800, int(kAlignRight)));
}

// The ○ page 1 writes the raw land's other source for every case and the other circumstances on their own.
TEST_F(DevCardRulesTest, CircledPageOneOwnTexts) {
    CardBuffer c = card();
    c.setText(U("ImT_Z01_1"), 14, U("売主"));
    c.setText(U("ImT_Z01_1"), 15, U("登記簿"));
    c.setText(U("ImT_Z01_1"), 22, U("買進み"));
    // This text belongs to 限定価格 alone. With 買進み chosen it is not printed, although the buffer
    // still holds it.
    c.setText(U("ImT_Z01_1"), 23, U("隣地"));
    c.setText(U("ImT_Z01_1"), 24, U("親族間"));
    c.setText(U("ImT_Z01_1"), 8, U("その他"));
    // The time adjustment is printed as entered, without the 100 that is added to the correction
    // rates of the plain page.
    c.setNumber(U("ImN_Z01_1"), 31, 2.5);
    DevCardPrintOptions o;
    o.SSOption5 = 1;
    const ReportPage p = draw(PRN_01_4, c, o);
    EXPECT_EQ(text(p, "焼区分ラベル"), U("焼"));
    EXPECT_TRUE(shown(p, "焼区分マル"));
    EXPECT_EQ(text(p, "T_事例収集源その他"), U("登記簿"));
    EXPECT_EQ(text(p, "T_事情の内容_その他の入力"), U("親族間"));
    EXPECT_EQ(text(p, "T_限定価格その他"), QString());
    EXPECT_EQ(text(p, "N_時点修正"), U("2.5"));
    EXPECT_EQ(visibleOf(p, DevCardPage1MaruCircles()),
              (QStringList{U("土地の種別_その他"), U("素地_契約当事者_売主"), U("事情の内容_買進み")}));
}

// Page 3 with the case number, a public case, the municipality and an emptied credit line.
TEST_F(DevCardRulesTest, PageThreeCaseNumberPublicCaseAndEmptyCredit) {
    CardBuffer c = card();
    c.setText(U("ImT_Z01_1"), 2, U("造成"));
    c.setNumber(U("ImN_Z01_1"), 4, 17);
    c.setNumber(U("ImN_Z01_1"), 2, 13);
    c.setNumber(U("ImN_Z01_1"), 3, 5);
    c.setText(U("ImT_Z01_3"), 24, U("備考欄"));
    DevCardPrintOptions o;
    o.SSCheck10 = true;
    // The two credit lines are switched separately. The first is on but its text Cbo0 is not set,
    // so it comes out blank, and the second prints Cbo1 without moving up into its place.
    o.SSCheck11 = o.SSCheck20 = true;
    o.Cbo1 = U("地理院タイル");
    const ReportPage p = draw(PRN_01_3, c, o);
    EXPECT_EQ(text(p, "T2_事例番号1"), U("造成"));
    EXPECT_EQ(text(p, "N2_事例番号2"), U("17"));
    EXPECT_FALSE(shown(p, "Line斜線事例番号"));
    EXPECT_TRUE(shown(p, "Labelハイフン事例番号"));
    EXPECT_EQ(text(p, "N2_市区町村コード"), U("13005"));
    EXPECT_EQ(text(p, "N2_事例区分"), QString());
    EXPECT_FALSE(shown(p, "事例区分_秘2"));
    EXPECT_EQ(text(p, "備考"), U("備考欄"));
    EXPECT_EQ(text(p, "許諾番号"), QString());
    EXPECT_EQ(text(p, "許諾番号2"), U("地理院タイル"));
    EXPECT_EQ(text(p, "T2_整理番号1"), U("中央"));
    EXPECT_EQ(text(p, "N2_整理番号2"), U("4"));
}

} // namespace
} // namespace doza::test
