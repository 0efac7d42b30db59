/*
 * Draws the indirect-method card pages as recorded previews and checks the place, format,
 * alignment and font of their texts and which ○ objects they show. A test adjusts completeCase()
 * or the options, passes the card and one page drawer to draw(), and reads the result through
 * helpers such as placed(), drawn(), FieldText() and shownMarks(). S02_PRN_01_1 writes coded items
 * as words, S02_PRN_01_5 rings them on the form, and S02_PRN_01_2 prints the rent grid with the
 * income and expense items. Expected strings follow from the values in the fixture, so the two
 * have to change together.
 */
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "common/EraMaster.h"
#include "common/TextBytes.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/cards/s02/S02CardFixture.h"
#include "reports/cards/s02/S02Page1Shared.h"

namespace doza::test {
namespace {

class S02CardPagesTest : public S02CardFixture {
protected:
    // The ○ objects of the ○-mark page that are shown (the 117 and the four the form delivers hidden).
    static QStringList shownMarks(const ReportPage &p) {
        // Only the form's own objects are looked at. The ring around 秘 is a separate drawing and
        // so never turns up in this list.
        QStringList out;
        for (const ReportObject &o : p.objects())
            if (o.kind == ReportObjectKind::Ellipse && !o.name.isEmpty() && o.visible)
                out << o.name;
        return out;
    }
};

TEST_F(S02CardPagesTest, PageOneDrawsTheCompleteCaseWithoutSkippingAStep) {
    // Puts the key at the top right of this page. SSCheck5, which governs the 秘 mark, is left at
    // its default, and the mark is expected below.
    options.SSCheck8 = true;
    const ReportPage p = draw(S02_PRN_01_1, completeCase(key));
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U("QvCRD_S2_1.crf"));
    ExpectNoSkippedSteps();
    const QStringList at = placed(p);
    // Matches by prefix, so "6300,2100,1000:7" would also accept a text of 70. The exact texts are
    // compared in PageOnePrintsEveryItemOfItsTable.
    auto drew = [&](const char *expected) {
        return std::any_of(at.begin(), at.end(), [&](const QString &s) { return s.startsWith(U(expected)); });
    };
    // The strings cover the formats as well as the places: areas get two decimals (120.5 becomes
    // "120.50"), a rate of 5 gets a sign ("+5.0"), and a distance of 1500 changes unit ("1.5 ㎞").
    for (const char *expected : {
             "1800,400,400:秘",              // ringed, as the option says
             "0,100,18800:【 間接 － 12 】", // key at the top right
             "3000,2100,10000:Ａ",
             "6300,2100,1000:7",
             "9600,2100,10000:13101", // prefecture "00" joined with municipality "000"
             "16900,2100,10000:西暦",
             "17500,2100,300:5",
             "18200,2100,400:4",
             "18900,2100,400:1",
             "3600,3300,10000:千代田区丸の内一丁目1番", // the municipality's print name before the location
             "3500,4000,10000:｢丸の内1-1-1｣",
             "3500,4500,10000:(仮12)",
             "3500,5100,10000:住宅地（標準）",
             "4500,7000,1700:120.50",
             "4500,7800,1700:400.25",
             "14400,6200,10000:満室",
             "18300,8600,800:+5.0",
             "13700,10100,10000:千代田区",
             "0,14500,19200:800 m",
             "0,15600,10100:1.5 ㎞",
             "0,21200,6300:300.12",
             "0,22000,5500:15.5",
             "0,25000,17800:1 種",
             "0,25000,19600:20 m",
             "18100,25000,10000:第一種",
             "14600,25400,10000:景観地区",
             "0,25400,19600:12 m", // kind 0 and "無": name and limit only
             "16500,26700,10000:準防火",
         })
        EXPECT_TRUE(drew(expected)) << expected;
    // The limit of this district is printed ("12 m" in the list above), but its kind 0 must not
    // become a text.
    EXPECT_FALSE(at.contains(U("0,25400,17800:0 種")));
    // These two items go into named fields of the form and are not placed as drawings, so placed()
    // does not return them and they are read by field name.
    EXPECT_EQ(FieldText(p, U("敷地建物適応状態")), U("適応している"));
    EXPECT_EQ(FieldText(p, U("隣接不動産")), U("住宅"));
    // The circle of 秘 and nothing else is an ellipse drawing.
    int ellipses = 0;
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.kind == PageDrawing::Ellipse) {
            ++ellipses;
            // The ring starts a little outside its character: 75 to the left and 50 above the text
            // at (1800, 400).
            EXPECT_EQ(d.drawing.x, 1725);
            EXPECT_EQ(d.drawing.y, 350);
        }
    EXPECT_EQ(ellipses, 1);
}

// Every item of the page for the complete case, with its format and alignment, and nothing else; the places the
// page gives for them.
TEST_F(S02CardPagesTest, PageOnePrintsEveryItemOfItsTable) {
    // Both options are off because the comparison below is exact, and the 秘 mark and the key would
    // be two texts that the table does not list.
    options.SSCheck5 = false;
    options.SSCheck8 = false;
    const ReportPage p = draw(S02_PRN_01_1, completeCase(key));
    EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(500.0, 500.0));
    // Distances, lot numbers, the city name and the slope are formatted here with the program's
    // own functions. This test therefore shows that the right value reaches the page, while the
    // wording of a distance is pinned by literals such as "1.5 ㎞" in the test before.
    const auto D = [](double v) { return DistanceText_Case(QVariant(v)); };
    const char L = 'L', R = 'R';
    QStringList expected;
    // One entry per drawn text, with L or R for its alignment. Repeated entries matter: 舗装 stands
    // twice because roads 1 and 3 are both paved, and dropping one would fail the comparison.
    for (const auto &[text, align] : std::initializer_list<std::pair<QString, char>>{
             // heading
             {U("Ａ"), L}, {U("7"), R}, {U("13101"), L}, {U("評価太郎"), L}, {U("西暦"), L}, {U("5"), R},
             {U("4"), R}, {U("1"), R},
             // location
             {U("千代田区丸の内一丁目1番"), L}, {U("｢丸の内1-1-1｣"), L}, {U("(仮12)"), L}, {U("所有者甲"), L},
             {U("住宅地（標準）"), L},
             // building
             {U("平成"), L}, {U("10"), R}, {U("3"), R}, {U("5"), R}, {U("1"), R}, {U("120.50"), R},
             {U("400.25"), R}, {U("ＲＣ"), L}, {U("共同住宅"), L}, {U("満室"), L},
             // contract and sources
             {U("有"), L}, {U("親族間"), L}, {U("+5.0"), R}, {U("貸主"), L}, {U("自己物件"), L}, {U("聴取書"), L},
             // nearby lots
             {U("千代田"), L}, {LotUseNoText(5), R}, {U("3"), R}, {CityNameWithPrefKind(U("千代田区"), 5), L},
             {LotUseNoText(5), R}, {U("2"), R},
             // materials
             {U("契約書"), L}, {U("駅前"), L}, {U("個人"), L}, {U("法人"), L},
             // street
             {U("住宅地域"), L}, {U("北"), L}, {U("6.0"), R}, {U("駅前広場"), L}, {U("有"), L},
             {U("アスファルト"), L}, {U("市道"), L}, {U("中央通"), L}, {U("良"), L}, {D(800), R},
             // traffic
             {U("近接"), L}, {U("ＪＲ線"), L}, {U("東京"), L}, {U("南"), L}, {D(1500), R}, {D(1200), R},
             {U("丸の内"), L}, {U("西"), L}, {D(300), R}, {D(250), R},
             // facilities
             {U("区役所"), L}, {U("商店街"), L}, {U("公園"), L}, {D(400), R}, {D(500), R}, {D(600), R},
             // environment
             {U("良"), L}, {U("普通"), L}, {U("工場"), L}, {D(900), R}, {U("水道"), L}, {U("都市ガス"), L},
             {U("処理区域内"), L}, {U("閑静"), L},
             // site
             {U("300.12"), R}, {U("310.50"), R}, {U("10.00"), R}, {U("15.5"), R}, {U("20.2"), R},
             {SlopeText(U("高"), 1, 1.5, 0), L}, {U("無"), L}, {U("北"), L}, {U("3"), R}, {U("長方形"), L},
             {U("角地"), L}, {U("北"), L}, {U("東"), L}, {U("西"), L}, {U("6.0"), R}, {U("4.0"), R}, {U("4.5"), R},
             {U("舗装"), L}, {U("未舗装"), L}, {U("舗装"), L}, {U("無"), L}, {U("2.50"), R}, {U("私道負担"), L},
             // zoning: district 2 has kind 0 and height "無"
             {U("市街化区域"), L}, {U("１住居"), L}, {U("高度地区"), L}, {U("景観地区"), L}, {U("特別用途地区"), L},
             {U("1 種"), R}, {U("2 種"), R}, {U("第一種"), L}, {U("第二種"), L}, {U("20 m"), R}, {U("12 m"), R},
             {U("15 m"), R}, {U("60"), R}, {U("60"), R}, {U("200"), R}, {U("200"), R}, {U("準防火"), L},
         })
        expected << text + u'|' + QChar(align);
    QStringList got;
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.kind == PageDrawing::TextBox && !d.drawing.text.isEmpty())
            got << d.drawing.text + u'|' + QChar(d.drawing.alignment == kAlignRight ? R : L);
    // The drawing order does not matter here, so both lists are sorted. Sorting keeps duplicates,
    // which means that an item drawn twice or left out still shows as a difference.
    expected.sort();
    got.sort();
    EXPECT_EQ(got, expected);
    EXPECT_EQ(FieldText(p, U("敷地建物適応状態")), U("適応している"));
    EXPECT_EQ(FieldText(p, U("隣接不動産")), U("住宅"));

    // The places the page fixes (x, y, box width).
    const QStringList at = placed(p);
    // Entries that end at the colon fix only the place and accept any text there. As placed()
    // drops empty boxes, something must still have been drawn. The texts themselves were compared
    // above.
    for (const char *item : {
             "3600,3300,10000:千代田区丸の内一丁目1番", "14800,3800,10000:所有者甲", "4500,13700,10000:北",
             "6900,13700,1600:6.0", "3700,12900,15000:住宅地域", "7600,15200,10000:近接", "2400,15600,10000:ＪＲ線",
             "2400,16000,10000:東京", "0,16000,10100:1.2 ㎞", "10400,15600,10000:丸の内", "0,15600,19600:300 m",
             "0,16000,19600:250 m", "14500,18000,10000:水道", "14500,18800,10000:都市ガス",
             "14500,19600,10000:処理区域内", "3700,20300,15000:閑静", "0,21200,10500:310.50", "0,21200,14800:10.00",
             "0,22000,7800:20.2", "9500,22000,10000:" , "14900,22000,10000:無", "16000,22000,10000:北",
             "0,22000,17700:3", "3900,22800,10000:長方形", "3900,23800,10000:角地", "8600,23500,10000:北",
             "8600,23900,10000:東", "8600,24300,10000:西", "0,23500,11000:6.0", "0,24300,11000:4.5",
             "11500,23900,10000:未舗装", "15700,23500,10000:無", "0,23500,19200:2.50", "14100,24200,10000:私道負担",
             "3900,24900,10000:市街化区域", "3900,25700,10000:１住居", "14600,25000,10000:高度地区",
             "14600,25800,10000:特別用途地区", "0,25800,17800:2 種", "18100,25800,10000:第二種",
             "0,25800,19600:15 m", "0,26700,6000:60", "0,26700,8200:60", "0,26700,12000:200", "0,26700,14200:200",
             "0,10100,9900:" , "0,10100,11300:3", "13700,10100,10000:", "0,10100,17700:", "0,10100,19000:2",
         })
        EXPECT_TRUE(std::any_of(at.begin(), at.end(), [&](const QString &s) { return s.startsWith(U(item)); }))
            << item;
}

TEST_F(S02CardPagesTest, PageOneEdgeCases) {
    struct Case {
        const char *what;
        std::function<void(CardBuffer &)> change;
        const char *expected; // "x,y,w:text" that must be drawn ("" for none)
        const char *notDrawn; // "x,y,w:text" that must not be
    };
    // The kana counts as two bytes and the digit as one: 30 × 2 = 60 is exactly the limit, and the
    // added digit makes 61.
    const QString t61 = QString(30, QChar(0x3042)) + U("1"); // 61 bytes
    const QString t60 = QString(30, QChar(0x3042));          // 60 bytes
    // The codes shrink step by step: 13 and 101 print "13101", without the municipality only "13"
    // is left, and without both the code is gone and the location loses its 千代田区. A rate of 0
    // still prints as "0.0", without a sign, whereas a distance of 0 prints nothing.
    const Case cases[] = {
        {"prefecture only", [](CardBuffer &c) { c.setNumber(U("ImN_S02_1"), 3, 0); }, "9600,2100,10000:13", ""},
        {"no codes",
         [](CardBuffer &c) {
             c.setNumber(U("ImN_S02_1"), 2, 0);
             c.setNumber(U("ImN_S02_1"), 3, 0);
         },
         "3600,3300,10000:丸の内一丁目1番", "9600,2100,10000:"},
        {"no front road", [](CardBuffer &c) { c.setNumber(U("SSCheck_S02_2"), 0, 1); }, "4500,13700,10000:接面道路なし",
         "4500,13700,10000:北"},
        {"no front road keeps the width", [](CardBuffer &c) { c.setNumber(U("SSCheck_S02_2"), 0, 1); },
         "6900,13700,1600:6.0", ""},
        {"distance 0", [](CardBuffer &c) { c.setNumber(U("ImN_S02_2"), 1, 0); }, "", "0,14500,19200:"},
        {"rate 0", [](CardBuffer &c) { c.setNumber(U("ImN_S02_1"), 14, 0); }, "18300,8600,800:0.0", ""},
        {"other structure", [](CardBuffer &c) { c.setText(U("ImT_S02_1"), 12, U("その他")); }, "8600,7000,10000:鉄骨造",
         ""},
    };
    for (const Case &c : cases) {
        // A fresh card for each case, so that the changes do not add up. Inside the loop its name
        // hides the fixture's card() function.
        CardBuffer card = completeCase(key);
        c.change(card);
        const QStringList at = placed(draw(S02_PRN_01_1, card));
        // An empty string means that there is nothing to check. The expected text must match
        // completely, while the forbidden one is a prefix: "0,14500,19200:" rules out any text at
        // that place.
        if (*c.expected)
            EXPECT_TRUE(at.contains(U(c.expected))) << c.what;
        if (*c.notDrawn)
            for (const QString &s : at)
                EXPECT_FALSE(s.startsWith(U(c.notDrawn))) << c.what << " drew " << s.toStdString();
    }
    // The location narrows past 60 bytes; the SSCheck1 box off prints the location alone.
    for (const auto &[text, narrow] : {std::pair{t61, true}, std::pair{t60, false}}) {
        CardBuffer card = completeCase(key);
        card.setText(U("ImT_S02_1"), 6, text);
        // With the box on, 千代田区 would be joined to the location and the drawn text would no longer
        // have the 60 or 61 bytes under test. The option stays off for the second round too.
        options.SSCheck1 = false;
        const ReportPage p = draw(S02_PRN_01_1, card);
        const PageDrawing *d = drawn(p, text);
        ASSERT_TRUE(d) << AnsiByteLen(text);
        // Compares two truth values, so the test fails both when the long text is not narrowed and
        // when the text of exactly 60 bytes is. Only the width shrinks; the height stays 300.
        EXPECT_EQ(d->font.zenWidth == 250 && d->font.zenHeight == 300, narrow) << AnsiByteLen(text);
        // The default font is back for the next item.
        ASSERT_TRUE(drawn(p, U("｢丸の内1-1-1｣")));
        // The narrowed font must not leak into the item drawn next.
        EXPECT_NE(drawn(p, U("｢丸の内1-1-1｣"))->font.zenWidth, 250);
    }
}

// The long items narrow one byte past their limits and the next item is back to the default font.
TEST_F(S02CardPagesTest, PageOneLongItemsNarrowPastTheirLimits) {
    // The limit is in bytes and the width is the narrowed one. For the first entry 17 kana make 34
    // bytes and stay at 300, and one digit more makes 35 and narrows to 280.
    const struct {
        const char *array;
        int index, limit, width;
    } items[] = {{"ImT_S02_1", 15, 34, 280}, {"ImT_S02_2", 5, 6, 290}, {"ImT_S02_2", 6, 22, 280},
                 {"ImT_S02_2", 12, 18, 280}};
    for (const auto &i : items)
        for (const bool longer : {false, true}) {
            SCOPED_TRACE(testing::Message() << i.array << "(" << i.index << ") " << longer);
            CardBuffer card = completeCase(key);
            // Half the limit in kana gives the limit exactly, because the limits listed are all
            // even.
            const QString text = QString(i.limit / 2, QChar(0x3042)) + (longer ? U("1") : QString());
            card.setText(U(i.array), i.index, text);
            const ReportPage p = draw(S02_PRN_01_1, card);
            const PageDrawing *d = drawn(p, text);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->font.zenWidth, longer ? i.width : 300);
            EXPECT_EQ(d->font.zenHeight, 300);
        }
    // Twelve kana are 24 bytes, past the 22 allowed for item 6, so the font is narrowed there. 良
    // has to be found at 300 again.
    const ReportPage p = draw(S02_PRN_01_1, [&] {
        CardBuffer c = completeCase(key);
        c.setText(U("ImT_S02_2"), 6, QString(12, QChar(0x3042)));
        return c;
    }());
    ASSERT_TRUE(drawn(p, U("良")));
    EXPECT_EQ(drawn(p, U("良"))->font.zenWidth, 300);
}

// Both first pages let the pending window messages run once after closing.
TEST_F(S02CardPagesTest, PageOneDrawersLetPendingMessagesRun) {
    for (auto drawer : {S02_PRN_01_1, S02_PRN_01_5}) {
        bool ran = false;
        // A zero timer fires only when events are processed. The test runs no event loop itself,
        // so the flag can be set only if the drawer processes them before it returns.
        QTimer::singleShot(0, [&ran] { ran = true; });
        draw(drawer, completeCase(key));
        EXPECT_TRUE(ran);
    }
}

TEST_F(S02CardPagesTest, SecretMarkFollowsTheOptionAlone) {
    // The case is the same one that gets its 秘 in the other tests, so no item of the case decides
    // about the mark. The second check depends on SSCheck8 being clear by default.
    options.SSCheck5 = false;
    const ReportPage p = draw(S02_PRN_01_1, completeCase(key));
    EXPECT_FALSE(drawnTexts(p).contains(U("秘")));
    EXPECT_FALSE(drawnTexts(p).contains(U("【 間接 － 12 】"))); // SSCheck8 clear
}

TEST_F(S02CardPagesTest, MaruPageMarksEachGroupOfTheCompleteCase) {
    const ReportPage p = draw(S02_PRN_01_5, completeCase(key));
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U("QvCRD_S2_5.crf"));
    ExpectNoSkippedSteps();
    // An object name is a group and a word, but the word is not always the text of the item: 契約書
    // rings 資料の確認_契約者, and 高 rings both 高低差_高低差 and 高低差_高. The digits in the 舗装 names follow the
    // three roads, from items 6, 8 and 10 of ImT_S02_3.
    const QStringList expected{
        "土地の種別_標準",
        "建築時期_平成",
        "構造_ＲＣ",
        "事情の有無_有",
        "契約当事者_貸主",
        "自己取扱_自己物件",
        "資料の確認_契約者",
        "貸主_個人",
        "借主_法人",
        "前面道路_駅前広場",
        "歩道の状態_有",
        "舗装の状態_アスファルト",
        "系統連続性_良",
        "近接区分_近接",
        "日照_良",
        "地質_普通",
        "水道_水道",
        "ガス_都市ガス",
        "公共下水道_処理区域内",
        "高低差_高低差",
        "高低差_高",
        "傾斜度_無",
        "形状_長方形",
        "接面状況_角地",
        "接面状況_舗装1",
        "接面状況_未舗装2",
        "接面状況_舗装3",
        "セットバック_無",
        "区域区分_市街化区域",
        "用途地域_１住居",
        "防火地域_準防火",
    };
    // shownMarks() returns the objects in the order of the form, so both lists are sorted before
    // the comparison.
    QStringList shown = shownMarks(p);
    shown.sort();
    QStringList want = expected;
    want.sort();
    EXPECT_EQ(shown, want);
    // The label stays visible because 近接 has a ring of its own. MaruPageEdgeCases covers the value
    // that hides it.
    EXPECT_TRUE(FieldVisible(p, U("Label_近接区分")));
    const QStringList texts = drawnTexts(p);
    for (const char *word : {"住宅地（標準）", "平成", "ＲＣ", "貸主", "準防火", "近接"})
        EXPECT_FALSE(texts.contains(U(word))) << word; // ringed, not written
    // Items without a ring are still written on this page. 鉄骨造 appears although the structure is
    // ＲＣ, which differs from page one, where only その他 brings it out.
    const QStringList at = placed(p);
    for (const char *s : {"12400,7000,10000:鉄骨造", "5800,6200,400:10", "6500,6200,400:3", "0,22000,11600:1.0",
                          "0,22000,12400:1.5", "17000,22000,10000:北", "0,22000,18600:3"})
        EXPECT_TRUE(at.contains(U(s))) << s;
    // Guards the size of the object table: adding or removing a ○ there must be matched here.
    EXPECT_EQ(S02Page1MaruObjects().size(), 117u);
}

// Every code of every ○ group shows its own objects and no other; nothing of it is written as text.
TEST_F(S02CardPagesTest, MaruPageShowsTheObjectsOfEveryCode) {
    // Page and index pick the item, and the list names all the objects that its value may show.
    // Several values can share one object, as the four 工業地 sizes from 工業 to 小工業 do, and one value
    // can show two, as 高 does. An empty list means that the value has no ring.
    const struct {
        int page, index;
        const char *value;
        QStringList shown;
    } codes[] = {
        {1, 10, "住宅地（優良）", {U("土地の種別_優良")}},
        {1, 10, "住宅地（準優良）", {U("土地の種別_準優良")}},
        {1, 10, "住宅地（標準）", {U("土地の種別_標準")}},
        {1, 10, "住宅地（混在）", {U("土地の種別_混在")}},
        {1, 10, "住宅地（その他）", {U("土地の種別_住宅_その他")}},
        {1, 10, "住宅地（農家）", {U("土地の種別_住宅_その他")}},
        {1, 10, "商業地（一般高度）", {U("土地の種別_一般高度")}},
        {1, 10, "商業地（業務高度）", {U("土地の種別_業務高度")}},
        {1, 10, "商業地（複合高度）", {U("土地の種別_複合高度")}},
        {1, 10, "商業地（準高度）", {U("土地の種別_準高度")}},
        {1, 10, "商業地（普通）", {U("土地の種別_普通")}},
        {1, 10, "商業地（近隣）", {U("土地の種別_近隣")}},
        {1, 10, "商業地（路線）", {U("土地の種別_路線")}},
        {1, 10, "工業地（工業）", {U("土地の種別_工業")}},
        {1, 10, "工業地（大工業）", {U("土地の種別_工業")}},
        {1, 10, "工業地（中工業）", {U("土地の種別_工業")}},
        {1, 10, "工業地（小工業）", {U("土地の種別_工業")}},
        {1, 10, "工業地（流通業務）", {U("土地の種別_流通業務")}},
        {1, 10, "林地", {U("土地の種別_その他")}},
        {1, 10, "現況林地", {U("土地の種別_その他")}},
        {1, 10, "その他", {U("土地の種別_その他")}},
        {1, 10, "宅地見込地", {U("土地の種別_その他")}},
        {1, 10, "宅地見込地（森林）", {U("土地の種別_その他")}},
        {1, 11, "平成", {U("建築時期_平成")}},
        {1, 11, "昭和", {U("建築時期_昭和")}},
        {1, 12, "ＳＲＣ", {U("構造_ＳＲＣ")}},
        {1, 12, "ＲＣ", {U("構造_ＲＣ")}},
        {1, 12, "Ｓ", {U("構造_Ｓ")}},
        {1, 12, "Ｗ", {U("構造_Ｗ")}},
        {1, 12, "Ｂ", {U("構造_Ｂ")}},
        {1, 17, "無", {U("事情の有無_無")}},
        {1, 17, "有", {U("事情の有無_有")}},
        {1, 19, "貸主", {U("契約当事者_貸主")}},
        {1, 19, "借主", {U("契約当事者_借主")}},
        {1, 19, "仲介者", {U("契約当事者_仲介者")}},
        {1, 19, "立会人", {U("契約当事者_立会人")}},
        {1, 20, "自己物件", {U("自己取扱_自己物件")}},
        {1, 20, "仲介物件", {U("自己取扱_仲介物件")}},
        {1, 24, "契約書", {U("資料の確認_契約者")}},
        {1, 24, "聴取", {U("資料の確認_聴取")}},
        {1, 24, "決算書", {U("資料の確認_決算書")}},
        {1, 24, "その他", {U("資料の確認_その他")}},
        {1, 26, "個人", {U("貸主_個人")}},
        {1, 26, "法人", {U("貸主_法人")}},
        {1, 26, "不動産業者", {U("貸主_不動産業者")}},
        {1, 26, "公共団体等", {U("貸主_公共団体等")}},
        {1, 27, "個人", {U("借主_個人")}},
        {1, 27, "法人", {U("借主_法人")}},
        {1, 27, "不動産業者", {U("借主_不動産業者")}},
        {1, 27, "公共団体等", {U("借主_公共団体等")}},
        {2, 2, "駅前広場", {U("前面道路_駅前広場")}},
        {2, 3, "有", {U("歩道の状態_有")}},
        {2, 3, "無", {U("歩道の状態_無")}},
        {2, 4, "アスファルト", {U("舗装の状態_アスファルト")}},
        {2, 4, "コンクリート", {U("舗装の状態_コンクリート")}},
        {2, 4, "未舗装", {U("舗装の状態_未舗装")}},
        {2, 7, "良", {U("系統連続性_良")}},
        {2, 7, "否", {U("系統連続性_否")}},
        {2, 7, "普通", {U("系統連続性_普通")}},
        {2, 7, "行き止まり", {U("系統連続性_行き止まり")}},
        {2, 7, "階段", {U("系統連続性_階段")}},
        {2, 11, "近接", {U("近接区分_近接")}},
        {2, 11, "駅前広場接面", {U("近接区分_駅前広場接面")}},
        {2, 11, "接面", {}},
        {2, 17, "良", {U("日照_良")}},
        {2, 17, "否", {U("日照_否")}},
        {2, 17, "普通", {U("日照_普通")}},
        {2, 18, "良", {U("地質_良")}},
        {2, 18, "否", {U("地質_否")}},
        {2, 18, "普通", {U("地質_普通")}},
        {2, 21, "水道", {U("水道_水道")}},
        {2, 21, "専用水道", {U("水道_専用水道")}},
        {2, 21, "引込可", {U("水道_引込可")}},
        {2, 21, "無", {U("水道_無")}},
        {2, 22, "都市ガス", {U("ガス_都市ガス")}},
        {2, 22, "簡易ガス", {U("ガス_簡易ガス")}},
        {2, 22, "引込可", {U("ガス_引込可")}},
        {2, 22, "無", {U("ガス_無")}},
        {2, 23, "処理区域内", {U("公共下水道_処理区域内")}},
        {2, 23, "処理区域外", {U("公共下水道_処理区域外")}},
        {2, 23, "無", {U("公共下水道_無")}},
        {3, 0, "高", {U("高低差_高低差"), U("高低差_高")}},
        {3, 0, "低", {U("高低差_高低差"), U("高低差_低")}},
        {3, 0, "等高", {U("高低差_等高")}},
        {3, 1, "有", {U("傾斜度_有")}},
        {3, 1, "無", {U("傾斜度_無")}},
        {3, 3, "正方形", {U("形状_正方形")}},
        {3, 3, "ほぼ正方形", {U("形状_ほぼ正方形")}},
        {3, 3, "長方形", {U("形状_長方形")}},
        {3, 3, "ほぼ長方形", {U("形状_ほぼ長方形")}},
        {3, 3, "台形", {U("形状_台形")}},
        {3, 3, "ほぼ台形", {U("形状_ほぼ台形")}},
        {3, 3, "不整形", {U("形状_不整形")}},
        {3, 3, "ほぼ整形", {U("形状_ほぼ整形")}},
        {3, 4, "角地", {U("接面状況_角地")}},
        {3, 4, "準角地", {U("接面状況_準角地")}},
        {3, 4, "二方路", {U("接面状況_二方路")}},
        {3, 4, "三方路", {U("接面状況_三方路")}},
        {3, 4, "四方路", {U("接面状況_四方路")}},
        {3, 4, "中間画地", {U("接面状況_中間画地")}},
        {3, 6, "舗装", {U("接面状況_舗装1")}},
        {3, 6, "未舗装", {U("接面状況_未舗装1")}},
        {3, 8, "舗装", {U("接面状況_舗装2")}},
        {3, 8, "未舗装", {U("接面状況_未舗装2")}},
        {3, 10, "舗装", {U("接面状況_舗装3")}},
        {3, 10, "未舗装", {U("接面状況_未舗装3")}},
        {3, 11, "有", {U("セットバック_有")}},
        {3, 11, "無", {U("セットバック_無")}},
        {3, 13, "市街化区域", {U("区域区分_市街化区域")}},
        {3, 13, "市街化調整区域", {U("区域区分_市街化調整区域")}},
        {3, 13, "非線引区域", {U("区域区分_非線引区域")}},
        {3, 13, "非線引都市計画区域", {U("区域区分_非線引区域")}},
        {3, 13, "未線引都市計画区域", {U("区域区分_非線引区域")}},
        {3, 13, "準都計", {U("区域区分_準都計")}},
        {3, 13, "準都市計画区域", {U("区域区分_準都計")}},
        {3, 13, "都計外", {U("区域区分_都計外")}},
        {3, 13, "都市計画区域外", {U("区域区分_都計外")}},
        {3, 14, "１低専", {U("用途地域_１低専")}},
        {3, 14, "２低専", {U("用途地域_２低専")}},
        {3, 14, "１中専", {U("用途地域_１中専")}},
        {3, 14, "２中専", {U("用途地域_２中専")}},
        {3, 14, "１住居", {U("用途地域_１住居")}},
        {3, 14, "２住居", {U("用途地域_２住居")}},
        {3, 14, "準住居", {U("用途地域_準住居")}},
        {3, 14, "近商", {U("用途地域_近商")}},
        {3, 14, "商業", {U("用途地域_商業")}},
        {3, 14, "工専", {U("用途地域_工専")}},
        {3, 14, "工業", {U("用途地域_工業")}},
        {3, 14, "準工", {U("用途地域_準工")}},
        {3, 24, "防火", {U("防火地域_防火")}},
        {3, 24, "準防火", {U("防火地域_準防火")}},
        {3, 24, "準防", {U("防火地域_準防火")}},
        {3, 24, "無", {U("防火地域_無指定")}},
        {3, 24, "無指定", {U("防火地域_無指定")}},
    };
    for (const auto &c : codes) {
        SCOPED_TRACE(testing::Message() << c.page << "/" << c.index << " " << c.value);
        // Starts from a card without the values of completeCase() and sets a single item, so that
        // every ring shown must come from this one code. For page 3 and index 24 the array is
        // ImT_S02_3.
        CardBuffer empty = card(indirectCardSession(), key);
        empty.setText(U("ImT_S02_%1").arg(c.page), c.index, U(c.value));
        const ReportPage p = draw(S02_PRN_01_5, empty);
        EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(500.0, 500.0));
        QStringList shown = shownMarks(p), want = c.shown;
        shown.sort();
        want.sort();
        // Comparing the whole list also catches a ring that appears in another group.
        EXPECT_EQ(shown, want);
        // 接面 is the exception: it has no ring and is written as a word, which MaruPageEdgeCases
        // checks with its place.
        if (!c.shown.isEmpty())
            EXPECT_FALSE(drawnTexts(p).contains(U(c.value)));
    }
    // A word outside a group's codes marks nothing and is not written either.
    CardBuffer other = card(indirectCardSession(), key);
    // Unlike 接面, a word unknown to the 防火地域 group has no written fallback, so nothing of it
    // appears on the page.
    other.setText(U("ImT_S02_3"), 24, U("指定なし"));
    const ReportPage p = draw(S02_PRN_01_5, other);
    EXPECT_TRUE(shownMarks(p).isEmpty());
    EXPECT_FALSE(drawnTexts(p).contains(U("指定なし")));
}

TEST_F(S02CardPagesTest, MaruPageEdgeCases) {
    struct Case {
        const char *what;
        const char *array;
        int index;
        const char *text;
        QStringList marks; // the group's shown marks
        const char *groupPrefix;
    };
    // Blanks are treated differently by group. The land kind is recognised with blanks on both
    // sides, whereas the structure tolerates only a trailing one: "ＲＣ " is ringed and " ＲＣ" is
    // not. 令和 has no ring in its group, so its list is empty.
    const Case cases[] = {
        {"land kind blanks both sides", "ImT_S02_1", 10, " 住宅地（標準） ", {U("土地の種別_標準")}, "土地の種別_"},
        {"land kind industrial", "ImT_S02_1", 10, "工業地（中工業）", {U("土地の種別_工業")}, "土地の種別_"},
        {"structure trailing blank", "ImT_S02_1", 12, "ＲＣ ", {U("構造_ＲＣ")}, "構造_"},
        {"structure leading blank", "ImT_S02_1", 12, " ＲＣ", {}, "構造_"},
        {"era 令和", "ImT_S02_1", 11, "令和", {}, "建築時期_"},
        {"fire 準防", "ImT_S02_3", 24, "準防", {U("防火地域_準防火")}, "防火地域_"},
        {"fire 無", "ImT_S02_3", 24, "無", {U("防火地域_無指定")}, "防火地域_"},
        {"height 低", "ImT_S02_3", 0, "低", {U("高低差_高低差"), U("高低差_低")}, "高低差_"},
        {"height 等高", "ImT_S02_3", 0, "等高", {U("高低差_等高")}, "高低差_"},
        {"party 借主", "ImT_S02_1", 19, "借主", {U("契約当事者_借主")}, "契約当事者_"},
        {"materials 聴取", "ImT_S02_1", 24, "聴取", {U("資料の確認_聴取")}, "資料の確認_"},
        {"area division 準都市計画区域", "ImT_S02_3", 13, "準都市計画区域", {U("区域区分_準都計")}, "区域区分_"},
    };
    // The card is complete, so the other groups show their rings as well. The prefix keeps only
    // the group under test; "高低差_" for example collects both objects that 低 shows.
    for (const Case &c : cases) {
        CardBuffer card = completeCase(key);
        card.setText(U(c.array), c.index, U(c.text));
        const ReportPage p = draw(S02_PRN_01_5, card);
        QStringList group;
        for (const QString &m : shownMarks(p))
            if (m.startsWith(U(c.groupPrefix)))
                group << m;
        group.sort();
        QStringList want = c.marks;
        want.sort();
        EXPECT_EQ(group, want) << c.what;
        EXPECT_FALSE(drawnTexts(p).contains(U(c.text).trimmed())) << c.what;
    }
    {
        CardBuffer card = completeCase(key);
        // The era loses its ring, but the two numbers that belong to it, 10 and 3, must still be
        // printed.
        card.setText(U("ImT_S02_1"), 11, U("令和"));
        const QStringList at = placed(draw(S02_PRN_01_5, card));
        EXPECT_TRUE(at.contains(U("5800,6200,400:10")));
        EXPECT_TRUE(at.contains(U("6500,6200,400:3")));
    }
    {
        CardBuffer card = completeCase(key);
        // For this value the page hides the label and writes the word in its place, so both halves
        // are checked together.
        card.setText(U("ImT_S02_2"), 11, U("接面"));
        const ReportPage p = draw(S02_PRN_01_5, card);
        EXPECT_FALSE(FieldVisible(p, U("Label_近接区分")));
        EXPECT_TRUE(placed(p).contains(U("7700,15150,10000:接面")));
    }
    {
        CardBuffer card = completeCase(key);
        card.setText(U("ImT_S02_3"), 0, U("高"));
        // A zero counts as a value here: the first slope number prints "0.0" beside the "1.5" and
        // is not left blank.
        card.setNumber(U("ImN_S02_3"), 5, 0);
        const QStringList at = placed(draw(S02_PRN_01_5, card));
        EXPECT_TRUE(at.contains(U("0,22000,11600:0.0")));
        EXPECT_TRUE(at.contains(U("0,22000,12400:1.5")));
    }
    {
        CardBuffer card = completeCase(key);
        // The check that makes page one write 接面道路なし shows a ring on this page, so the words
        // themselves must not be drawn.
        card.setNumber(U("SSCheck_S02_2"), 0, 1);
        const ReportPage p = draw(S02_PRN_01_5, card);
        EXPECT_TRUE(FieldVisible(p, U("前面道路_接面道路なし")));
        EXPECT_FALSE(drawnTexts(p).contains(U("接面道路なし")));
    }
}

TEST_F(S02CardPagesTest, PageTwoDrawsTheRentTableAndTheIncomeAndExpenses) {
    // The key at the top has its own option on this page: SSCheck9 here, SSCheck8 on page one.
    options.SSCheck9 = true;
    const ReportPage p = draw(S02_PRN_01_2, completeCase(key));
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U("QvCRD_S2_2.crf"));
    ExpectNoSkippedSteps();
    const QStringList at = placed(p);
    // These strings must match completely. Each number can be traced back: 31 is column 3 of row 1
    // (3 × 10 + 1). Columns 10 and 11 share the box of width 13500, with column 10 printed 400
    // higher: "101.0" at 3400 and "111.0" at 3800.
    for (const char *s : {
             "0,0,18800:【 間接 － 12 】",
             "14000,500,10000:Ａ",
             "17300,500,1000:7",
             // Three rows at 3800, 4900 and 6000, 区分 400 above, the 基準階 ringed.
             "1600,3400,10000:○ 1階",
             "1600,4500,10000:2階",
             "1600,5600,10000:3階",
             "0,3800,2000:31",
             "0,4900,2000:32",
             "0,6000,2000:33",
             "0,3800,9400:81",
             "0,3400,13500:101.0",
             "0,3800,13500:111.0",
             "0,6000,19400:133",
             "0,12200,11200:10",
             "0,12900,11200:12",
             "0,12900,13300:13.00",
             "0,12900,19000:14",
             "8100,14700,10000:駐車場",
             "9400,16100,10000:月末",
             "0,16700,12400:31",
             "0,17000,18100:32",
             "0,19300,9800:102",
             "0,19300,13900:100",
             "10700,20700,10000:固定資産税",
             "0,25900,18600:125.0",
         })
        EXPECT_TRUE(at.contains(U(s))) << s;
    // Stays null when the form has no layer of that name, and the assertion below then ends the
    // test before the pointer is used.
    const ReportLayer *layer = nullptr;
    for (const ReportLayer &l : p.layers())
        if (l.name == U("レイヤ1"))
            layer = &l;
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->shiftX, 400); // the engine takes the middle offset (0, 400, 0)
    EXPECT_EQ(layer->shiftY, 0);
    // The page font of the page (300 × 300) carries the items.
    ASSERT_TRUE(drawn(p, U("駐車場")));
    EXPECT_EQ(drawn(p, U("駐車場"))->font.zenWidth, 300);
}

TEST_F(S02CardPagesTest, PageTwoEdgeCases) {
    CardBuffer c = completeCase(key);
    // The grid's last row (the totals) never prints column 8.
    for (int col = 1; col <= 13; ++col)
        c.setCell(U("vaSpread_S02_4"), col, 8, col == 1 ? U("") : QString::number(900 + col));
    // Item 4 is the result of its line. At 0 it is still printed as "0", but items 2 and 3 before
    // it, which keep their 12 and 13, must disappear.
    c.setNumber(U("ImN_S02_4"), 4, 0); // deposit yield 0 yen
    // Here the amounts, bases and rates are all 0. The amounts still print "0", while the places
    // of base and rate in the first expense line stay empty.
    for (int i : {2, 6, 7, 11, 14, 15, 18, 21, 22, 23})
        c.setNumber(U("ImN_S02_6"), i, 0); // expense amounts 0
    for (int i : {0, 1, 3, 4, 5})
        c.setNumber(U("ImN_S02_6"), i, 0); // bases and rates 0
    // 28 kana and one digit are 57 bytes, one past the limit; the text of exactly 56 bytes is
    // tested further down.
    const QString long57 = QString(28, QChar(0x3042)) + U("1");
    c.setText(U("ImT_S02_4"), 0, long57);
    const ReportPage p = draw(S02_PRN_01_2, c);
    const QStringList at = placed(p);
    // Rows are 1100 apart from 3800 on, which puts row 8 at 3800 + 7 × 1100 = 11500. The cell of
    // column 8 does hold 908, so its absence is the work of the page and not of an empty cell.
    EXPECT_TRUE(at.contains(U("0,11500,11900:909")));
    EXPECT_FALSE(at.contains(U("0,11500,9400:908")));
    EXPECT_TRUE(at.contains(U("0,12900,19000:0")));
    // The prefixes end at the colon, so neither a "0" nor any other text may stand at these four
    // places.
    for (const QString &s : at) {
        EXPECT_FALSE(s.startsWith(U("0,12900,11200:"))) << s.toStdString();
        EXPECT_FALSE(s.startsWith(U("0,12900,13300:"))) << s.toStdString();
        EXPECT_FALSE(s.startsWith(U("0,19300,13900:"))) << s.toStdString();
        EXPECT_FALSE(s.startsWith(U("0,19300,16400:"))) << s.toStdString();
    }
    // 9800 is the box of the amounts: these are items 2, 6, 7 and 23 of ImN_S02_6, all set to 0
    // above.
    for (const char *s : {"0,19300,9800:0", "0,20000,9800:0", "0,20700,9800:0", "0,25900,9800:0"})
        EXPECT_TRUE(at.contains(U(s))) << s;
    ASSERT_TRUE(drawn(p, long57));
    EXPECT_EQ(drawn(p, long57)->font.zenWidth, 270);
    ASSERT_TRUE(drawn(p, U("月末")));
    EXPECT_NE(drawn(p, U("月末"))->font.zenWidth, 270); // the default font is back after the shrunk text
}

TEST_F(S02CardPagesTest, PageTwoPlacesEveryIncomeAndExpenseItemAndEveryRentColumn) {
    CardBuffer c = completeCase(key);
    c.setText(U("ImT_S02_4"), 1, U("平成")); // the period's era names are not printed
    c.setText(U("ImT_S02_4"), 2, U("令和"));
    c.setCell(U("vaSpread_S02_4"), 2, 8, U("合計")); // the totals row has no check box: no 区分
    for (int col = 3; col <= 13; ++col)
        c.setCell(U("vaSpread_S02_4"), col, 8, QString::number(900 + col));
    const ReportPage p = draw(S02_PRN_01_2, c);
    // This page starts lower than page one and the ○-mark page: 1000 down, where those have 500.
    EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(500.0, 1000.0));
    const QStringList at = placed(p);
    // Since a value names its item, each string also shows the format of that item: item 8 holds
    // 18 and prints "18.0000", item 3 prints "13.00", and item 5 of the expenses prints "105.0".
    const char *expected[] = {
        // ImN_S02_4(i) holds 10 + i, ImN_S02_6(i) 100 + i.
        "0,12200,11200:10", "0,12200,19000:11", "0,12900,11200:12", "0,12900,13300:13.00", "0,12900,19000:14",
        "0,13600,11600:15", "0,13600,15600:16.00", "0,14000,11200:17", "0,14000,14300:18.0000", "0,14000,19000:19",
        "8100,14700,10000:駐車場", "0,14700,19000:20", "0,15400,12000:21", "0,15400,16800:22", "0,16100,4600:23",
        "0,16100,5150:24", "0,16100,5750:25", "0,16100,6550:26", "0,16100,7150:27", "0,16100,7700:28",
        "9400,16100,10000:月末", "0,16100,17600:29", "0,17000,9300:30", "0,16700,12400:31", "0,17000,18100:32",
        "0,19300,9800:102", "0,19300,13900:100", "0,19300,16400:101.00", "0,20000,9800:106", "0,20000,13900:103",
        "0,20000,15500:104", "0,20000,18800:105.0", "0,20700,9800:107", "10700,20700,10000:固定資産税",
        "0,21400,9800:111", "0,21400,13900:108", "0,21400,15100:109.0", "0,21400,17000:110.00", "0,22100,9800:114",
        "0,22100,13900:112", "0,22100,16400:113.00", "0,22800,9800:115", "10700,22800,10000:賃料の1ヶ月分",
        "0,23500,9800:118", "0,23500,13900:116", "0,23500,16800:117", "0,24200,9800:121", "0,24200,13900:119",
        "0,24200,16400:120.00", "0,24900,9800:122", "10700,24900,10000:清掃費", "0,25900,9800:123",
        "0,25900,13700:124", "0,25900,18600:125.0",
        // Row 2 of the rent grid (column c holds c × 10 + 2) at y 4900.
        "0,4900,2000:32", "0,4900,2900:42", "0,4900,4700:52.00", "0,4900,5800:62.0", "0,4900,7800:72.00",
        "0,4900,9400:82", "0,4900,11900:92", "0,4500,13500:102.0", "0,4900,13500:112.0", "0,4900,16400:122",
        "0,4900,19400:132",
        // The totals row at 11500: every column but 8.
        "0,11500,2000:903", "0,11500,19400:913"};
    for (const char *s : expected)
        EXPECT_TRUE(at.contains(U(s))) << s;
    // Nothing else: 秘, the case number (2), three rows of 区分 and 11 columns, the totals row's 10 columns and the
    // 54 items of the block.
    EXPECT_EQ(at.size(), 1 + 2 + 3 * 12 + 10 + 54);
    const QStringList texts = drawnTexts(p);
    for (const char *s : {"平成", "令和", "合計", "908"})
        EXPECT_FALSE(texts.contains(U(s))) << s;
    // The ringed 秘 of the option on this page too.
    EXPECT_TRUE(at.contains(U("1800,400,400:秘")));
}

TEST_F(S02CardPagesTest, PageTwoNarrowsLongTextsAndSurvivesAnEmptyGridOrAMissingForm) {
    struct Case {
        int index;
        QString text;
        int narrowWidth; // 0: the page font stays
    };
    // The limits differ by item: item 0 still has the page font at 56 bytes, while item 3 narrows
    // as soon as it passes 18.
    const Case cases[] = {
        {0, QString(28, QChar(0x3042)), 0},                    // 56 bytes
        {3, QString(9, QChar(0x3042)), 0},                     // 18 bytes
        {3, QString(9, QChar(0x3042)) + U("1"), 280},          // 19 bytes
    };
    for (const Case &k : cases) {
        CardBuffer c = completeCase(key);
        c.setText(U("ImT_S02_4"), k.index, k.text);
        const ReportPage p = draw(S02_PRN_01_2, c);
        ASSERT_TRUE(drawn(p, k.text)) << k.index;
        EXPECT_EQ(drawn(p, k.text)->font.zenWidth, k.narrowWidth ? k.narrowWidth : 300) << k.index;
        ASSERT_TRUE(drawn(p, U("固定資産税")));
        // After a narrowed item the next text only has to leave the narrow width. When nothing was
        // narrowed, it must still have the 300 of the page font.
        if (k.narrowWidth)
            EXPECT_NE(drawn(p, U("固定資産税"))->font.zenWidth, k.narrowWidth); // the default font is back
        else
            EXPECT_EQ(drawn(p, U("固定資産税"))->font.zenWidth, 300);
    }
    // A grid without rows prints no table line; the rest of the page is drawn.
    CardBuffer c = completeCase(key);
    // Clears the three rows that completeCase() fills, over all 13 columns, so that the grid holds
    // no line to print.
    for (int r = 1; r <= 3; ++r)
        for (int col = 1; col <= 13; ++col)
            c.setCell(U("vaSpread_S02_4"), col, r, U(""));
    // With the option off this draw also shows that 秘 can be left out on page two.
    options.SSCheck5 = false;
    const QStringList at = placed(draw(S02_PRN_01_2, c));
    for (const QString &s : at) {
        // The second field is y: "0,3800,2000:31" gives 3800. The range checked runs from the 区分
        // of the first row at 3400 to the totals row at 11500.
        const int y = s.section(QLatin1Char(','), 1, 1).toInt();
        EXPECT_FALSE(y >= 3400 && y <= 11500) << s.toStdString();
    }
    EXPECT_TRUE(at.contains(U("0,25900,18600:125.0")));
    EXPECT_FALSE(at.contains(U("1800,400,400:秘")));
    // Without its form the page draws nothing and the run goes on.
    ASSERT_TRUE(QFile::remove(path(U("Zav_U8/QvCRD_S2_2.crf"))));
    CardBuffer again = completeCase(key);
    // Calls the drawer directly because draw() expects exactly one page and would report a failure
    // here. This step comes last, since the draws before it still need the removed form.
    S02_PRN_01_2(pageCall(again));
    EXPECT_TRUE(TakeRecordedPages().empty());
}

} // namespace
} // namespace doza::test
