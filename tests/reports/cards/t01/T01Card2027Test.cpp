#include <QSet>

#include "../CardPrintFixture.h"
#include "cases/TransactionCard.h"
#include "reports/cards/t01/T01Card2027.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/output/PrintJob.h"

namespace doza::test {
namespace {

using Drawer = void (*)(const T01CardCall &);

struct Item {
    int page;
    int index;
    const char *value;
};

// Every text the two forms print, with words the ○ groups know.
constexpr Item kCompleteTexts[] = {
    {1, 0, "中央"},         {1, 2, "宅"},          {1, 3, "評価一郎"},    {1, 5, "令和"},
    {1, 6, "丸の内一丁目"}, {1, 36, "１番"},       {1, 47, "の２"},       {1, 7, "丸の内１－２－３"},
    {1, 8, "仮１"},         {1, 9, "売主太郎"},    {1, 10, "買主花子"},   {1, 11, "住宅地（戸建）"},
    {1, 12, "建付地"},      {1, 13, "地上権"},     {1, 14, "宅地"},       {1, 37, "その他"},
    {1, 38, "土地残余法"},  {1, 39, "月額"},       {1, 40, "平成"},       {1, 42, "令和"},
    {1, 16, "平成"},        {1, 17, "ＲＣ"},       {1, 18, "鉄骨"},       {1, 19, "住宅"},
    {1, 41, "令和"},        {1, 20, "令和"},       {1, 22, "有"},         {1, 23, "限定価格"},
    {1, 24, "隣地買収"},    {1, 25, "特になし"},   {1, 26, "仲介者"},     {1, 27, "仲介物件"},
    {1, 28, "登記簿"},      {1, 31, "法人"},       {1, 32, "個人"},       {1, 15, "特記事項あり"},
    {2, 0, "住宅地域"},     {2, 1, "南"},          {2, 2, "駅前広場"},    {2, 3, "有"},
    {2, 4, "アスファルト"}, {2, 5, "市道"},        {2, 6, "本町通り"},    {2, 7, "普通"},
    {2, 8, "中央線"},       {2, 9, "東京"},        {2, 10, "北"},         {2, 11, "近接"},
    {2, 12, "本町"},        {2, 13, "西"},         {2, 14, "区役所"},     {2, 15, "商店街"},
    {2, 16, "公園"},        {2, 17, "優"},         {2, 18, "普通"},       {2, 19, "住宅"},
    {2, 20, "水道"},        {2, 21, "都市ガス"},   {2, 22, "処理区域内"}, {2, 23, "変電所"},
    {3, 0, "高"},           {3, 1, "有"},          {3, 2, "南"},          {3, 3, "長方形"},
    {3, 4, "角地"},         {3, 5, "南"},          {3, 6, "舗装"},        {3, 7, "東"},
    {3, 8, "未舗装"},       {3, 9, "西"},          {3, 10, "舗装"},       {3, 11, "有"},
    {3, 12, "なし"},        {3, 13, "市街化区域"}, {3, 14, "１住居"},     {3, 15, "高度地区"},
    {3, 17, "最高限"},      {3, 18, "その他"},     {3, 19, "景観地区"},   {3, 20, "最低限"},
    {3, 21, "風致地区"},    {3, 23, "最高限"},     {3, 24, "準防火"},     {3, 31, "市道"},
    {3, 32, "私道"},        {3, 33, "県道"},       {4, 5, "令和"},
};
// Number inputs by (page, index); every one the cards print is set.
constexpr std::pair<int, int> kCompleteNumbers[] = {
    {1, 0},  {1, 4},  {1, 2},  {1, 3},  {1, 5},  {1, 6},  {1, 7},  {1, 17}, {1, 11}, {1, 12}, {1, 13}, {1, 14},
    {1, 15}, {1, 16}, {1, 40}, {1, 36}, {1, 41}, {1, 42}, {1, 18}, {1, 19}, {1, 20}, {1, 21}, {1, 22}, {1, 23},
    {1, 38}, {1, 37}, {1, 39}, {1, 24}, {1, 25}, {1, 26}, {1, 27}, {2, 0},  {2, 1},  {2, 2},  {2, 3},  {2, 4},
    {2, 5},  {2, 6},  {2, 7},  {2, 8},  {2, 9},  {3, 0},  {3, 1},  {3, 2},  {3, 3},  {3, 4},  {3, 5},  {3, 6},
    {3, 7},  {3, 8},  {3, 9},  {3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15}, {3, 16}, {3, 17}, {3, 18},
    {3, 19}, {3, 20}, {3, 21}, {4, 14}, {4, 15}, {4, 17}, {4, 18}, {4, 20}, {4, 21}, {4, 22}, {4, 7},
};

QString T(int page) {
    return QStringLiteral("ImT_T01_%1").arg(page);
}
QString N(int page) {
    return QStringLiteral("ImN_T01_%1").arg(page);
}

class T01Card2027Test : public CardPrintFixture {
protected:
    static CardBuffer emptyCard() {
        CardBuffer c;
        ClearTransactionCard(c);
        return c;
    }
    static CardBuffer completeCard() {
        CardBuffer c = emptyCard();
        for (const Item &i : kCompleteTexts)
            c.setText(T(i.page), i.index, U(i.value));
        int v = 1;
        for (auto [page, index] : kCompleteNumbers)
            c.setNumber(N(page), index, 10 + v++);
        c.setNumber(N(1), 27, 40);
        c.setNumber(U("SSOption_T01_1"), 2, 0);
        c.setNumber(U("SSOption_T01_1"), 3, 1);
        return c;
    }
    static TransactionCardOptions allPrinted() {
        TransactionCardOptions o;
        o.SSCheck22 = false;
        o.SSCheck3 = o.SSCheck21 = true;
        o.SSOption5 = 1;
        return o;
    }
    ReportPage draw(Drawer drawer, const CardBuffer &c, const TransactionCardOptions &o = TransactionCardOptions()) {
        T01CardCall call;
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        drawer(call);
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm()) : pages.front();
    }
    // Draws on the caller's sheet.
    static void drawOn(ReportPage &sheet, Drawer drawer, const CardBuffer &c) {
        const TransactionCardOptions o;
        T01CardCall call;
        call.options = &o;
        call.card = &c;
        call.crfrm = &sheet;
        call.mode = kPrintPreview;
        drawer(call);
    }
    static QSet<QString> shownMarks(const ReportPage &p) {
        QSet<QString> shown;
        for (const QString &name : T01Card2027MarkObjects())
            if (const ReportObject *o = p.object(name); o && o->visible)
                shown << name;
        return shown;
    }
    static int fontWidth(const ReportPage &p, const char *field) { return p.object(U(field))->font.zenWidth; }
};

// A complete case fills every field of both forms and passes over no step; the ○ form holds all 133 marks.
TEST_F(T01Card2027Test, CompleteCaseFillsEveryFieldOfBothForms) {
    const QStringList marks = T01Card2027MarkObjects();
    EXPECT_EQ(marks.size(), 133);
    EXPECT_EQ(QSet<QString>(marks.begin(), marks.end()).size(), 133);
    // Fields a complete case leaves as the form has them: written only for other words than the case's.
    const QSet<QString> conditional = {U("T_契約当事者"), U("T_最寄り駅_近接区分"), U("土地の種別TXT")};
    for (auto [drawer, form] : {std::pair{&PRN_01_5_M, kT01Card2027MarksForm}, {&PRN_01_5, kT01Card2027PlainForm}}) {
        SCOPED_TRACE(form);
        const ReportPage p = draw(drawer, completeCard(), allPrinted());
        EXPECT_EQ(QFileInfo(p.path()).fileName(), U(form));
        EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(500.0, 400.0));
        EXPECT_EQ(FieldText(p, U("焼区分ラベル")), U("焼"));
        EXPECT_TRUE(FieldVisible(p, U("焼区分マル")));
        for (const ReportObject &obj : p.objects())
            if (obj.kind == ReportObjectKind::Field && !conditional.contains(obj.name))
                EXPECT_FALSE(obj.text.isEmpty()) << obj.name.toStdString();
        ExpectNoSkippedSteps();
        EXPECT_EQ(p.layers().front().shiftX, -100);
        EXPECT_EQ(FieldText(p, U("N_事例区分")), U("秘"));
        EXPECT_TRUE(FieldVisible(p, U("事例区分_秘")));
        EXPECT_EQ(FieldText(p, U("T_所在及び地番")), U("丸の内一丁目１番の２"));
        EXPECT_EQ(FieldText(p, U("N_市区町村コード")), U("13014"));
        EXPECT_EQ(FieldText(p, U("N_補正率")), U("+40.0"));
        ClearSkippedSteps();
    }
    for (const QString &name : marks)
        EXPECT_TRUE(LoadReportForm(ReportFormPath(U(kT01Card2027MarksForm)))->find(name)) << name.toStdString();
}

// Each group circles exactly the case's word (as the group compares it); a word outside the list marks nothing.
TEST_F(T01Card2027Test, EachMarkGroupShowsOnlyTheCasesWord) {
    const struct {
        int page, index;
        const char *value;
        QStringList shown;
    } cases[] = {
        {1, 12, " 建付地 ", {U("類型_建付地")}},
        {1, 11, " 宅地見込地 ", {U("土地の種別_宅地見込地")}},
        {1, 11, "住宅地（標準）", {U("土地の種別TXT_M")}},
        {1, 11, "山林", {}},
        {1, 17, "ＳＲＣ", {U("構造_ＳＲＣ")}},
        {1, 32, "個人  ", {U("売主_個人")}},
        {1, 32, " 個人 ", {}}, // the attribute marks trim the right side only
        {1, 31, "公共団体等", {U("買主_公共団体等")}},
        {1, 23, "売急ぎ", {U("事情の内容_売急ぎ")}},
        {2, 7, "行き止まり", {U("系統連続性_行止り")}},
        {2, 21, "簡易ガス", {U("ガス_有")}},
        {2, 22, "無", {U("公共下水道_無")}},
        {3, 0, "高低差", {}}, // printed word no case circles
        {3, 10, "未舗装", {U("接面状況_未舗装3")}},
        {3, 13, "未線引都市計画区域", {U("区域区分_非線引区域")}},
        {3, 14, "無", {}},
        {3, 14, "田園住", {U("用途地域_田園住")}},
        {3, 24, "準防", {U("準防火")}},
        {3, 24, "無", {U("無指定")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        CardBuffer card = emptyCard();
        card.setText(T(c.page), c.index, U(c.value));
        const ReportPage p = draw(PRN_01_5_M, card);
        EXPECT_EQ(shownMarks(p), QSet<QString>(c.shown.begin(), c.shown.end()));
    }
    CardBuffer card = emptyCard();
    card.setText(T(1), 11, U("住宅地（標準）"));
    EXPECT_EQ(FieldText(draw(PRN_01_5_M, card), U("土地の種別TXT")), U("(   住宅地（   　　　標準   　　　）   )"));
}

// The labels beside the marks give way to a written word, or show the road's state.
TEST_F(T01Card2027Test, LabelsOfTheMarkForm) {
    CardBuffer c = emptyCard();
    ReportPage p = draw(PRN_01_5_M, c);
    EXPECT_TRUE(FieldVisible(p, U("Label_契約当事者")));
    EXPECT_TRUE(FieldVisible(p, U("Label_近接区分")));
    EXPECT_FALSE(FieldVisible(p, U("Label_接面道路")));
    EXPECT_FALSE(FieldVisible(p, U("Label_駅前広場")));
    EXPECT_FALSE(FieldVisible(p, U("事例区分_秘")));
    EXPECT_EQ(FieldText(p, U("N_事例区分")), QString());

    c.setText(T(1), 26, U("代理人"));
    c.setText(T(2), 11, U("接面"));
    c.setText(T(2), 2, U("駅前広場"));
    c.setNumber(U("SSCheck_T01_2"), 0, 1);
    TransactionCardOptions o;
    o.SSOption5 = 2;
    p = draw(PRN_01_5_M, c, o);
    EXPECT_FALSE(FieldVisible(p, U("Label_契約当事者")));
    EXPECT_EQ(FieldText(p, U("T_契約当事者")), U("代理人"));
    EXPECT_FALSE(FieldVisible(p, U("Label_近接区分")));
    EXPECT_EQ(FieldText(p, U("T_最寄り駅_近接区分")), U("接面"));
    EXPECT_EQ(shownMarks(p), (QSet<QString>{U("前面道路_接面道路なし"), U("前面道路_駅前広場")}));
    EXPECT_TRUE(FieldVisible(p, U("Label_接面道路")));
    EXPECT_TRUE(FieldVisible(p, U("Label_駅前広場")));
    EXPECT_EQ(FieldText(p, U("焼区分ラベル")), U("再"));
    EXPECT_TRUE(FieldVisible(p, U("焼区分マル")));
}

TEST_F(T01Card2027Test, PricesDatesAndDistances) {
    CardBuffer c = emptyCard();
    c.setText(T(1), 12, U("建付地"));
    c.setNumber(N(1), 12, 50000);
    c.setNumber(N(1), 13, 50000);
    c.setText(T(1), 16, U("平成"));
    c.setNumber(N(1), 19, 5);
    c.setText(T(1), 23, U("限定価格"));
    c.setText(T(1), 24, U("隣地"));
    c.setNumber(N(2), 9, 1500);
    c.setNumber(N(3), 12, 2);
    c.setText(T(3), 17, U("無"));
    ReportPage p = draw(PRN_01_5_M, c);
    EXPECT_EQ(FieldText(p, U("N_取引価格建物総額")), U("0"));
    EXPECT_EQ(FieldText(p, U("N_更地価格等補正")), QString());
    EXPECT_EQ(FieldText(p, U("T_建築時期")), U("平成5月"));
    EXPECT_EQ(FieldText(p, U("T_取引事情_限定価格")), U("隣地"));
    EXPECT_EQ(FieldText(p, U("N_最寄駅_道路距離")), U(" m"));
    EXPECT_EQ(FieldText(p, U("N_危険･嫌悪施設道路距離")), U("1.5 ㎞"));
    EXPECT_EQ(FieldText(p, U("N_その他の地域・地区等_種1")), U("2 種"));
    EXPECT_EQ(FieldText(p, U("T_その他の地域・地区等_高低1")), QString());
    EXPECT_EQ(FieldText(p, U("N_補正率")), U("0.0"));

    TransactionCardOptions o;
    o.SSCheck18 = true;
    c.setText(T(1), 12, U("底地"));
    c.setNumber(N(2), 9, 950);
    p = draw(PRN_01_5_M, c, o);
    EXPECT_EQ(FieldText(p, U("N_取引価格建物総額")), QString());
    EXPECT_EQ(FieldText(p, U("N_更地価格等補正")), U("50,000"));
    EXPECT_EQ(FieldText(p, U("N_危険･嫌悪施設道路距離")), U("950 m"));
}

// Long items switch to the narrow font one byte past their limit; the location is also squeezed into its box.
TEST_F(T01Card2027Test, LongItemsShrinkPastTheirByteLimits) {
    const struct {
        int page, index;
        const char *field;
        int limit, width;
    } items[] = {
        {1, 6, "T_所在及び地番", 60, 250},  {1, 9, "T_所有者（前）", 14, 290}, {1, 10, "T_所有者（後）", 14, 290},
        {2, 6, "T_前面道路_名称", 22, 280}, {2, 8, "T_最寄駅", 18, 290},       {2, 9, "T_最寄駅_駅名", 18, 290},
        {2, 12, "T_最寄バス停", 18, 290},
    };
    TransactionCardOptions o;
    o.SSCheck1 = false;
    for (const auto &i : items) {
        SCOPED_TRACE(i.field);
        for (bool longer : {false, true}) {
            CardBuffer c = emptyCard();
            c.setText(T(i.page), i.index, QString(i.limit / 2, QChar(0x3042)) + (longer ? U("a") : QString()));
            const ReportPage p = draw(PRN_01_5, c, o);
            EXPECT_EQ(fontWidth(p, i.field) == i.width, longer);
        }
    }
    const ReportPage p = draw(PRN_01_5_M, emptyCard(), o);
    EXPECT_FALSE(p.object(U("T_所在及び地番"))->defaultPitch);
}

// 地番・住居表示・仮換地番号 left out: the location is 所在地番 alone and the two fields keep the form's text.
TEST_F(T01Card2027Test, LocationWithAndWithoutTheLotNumbers) {
    CardBuffer c = completeCard();
    ReportPage p = draw(PRN_01_5_M, c);
    EXPECT_EQ(FieldText(p, U("T_所在及び地番")), U("丸の内一丁目"));
    EXPECT_EQ(FieldText(p, U("T_住居表示")), QString());
    EXPECT_EQ(FieldText(p, U("T_仮換地番号")), QString());
    TransactionCardOptions o;
    o.SSCheck22 = false;
    p = draw(PRN_01_5, c, o);
    EXPECT_EQ(FieldText(p, U("T_所在及び地番")), U("丸の内一丁目１番の２"));
    EXPECT_EQ(FieldText(p, U("T_住居表示")), U("丸の内１－２－３"));
}

TEST_F(T01Card2027Test, PriceLevelFormulaLine) {
    auto formula = [](const ReportPage &p) {
        QStringList texts;
        for (const ReportPage::Placed &d : p.drawings())
            texts << d.drawing.text;
        return texts;
    };
    CardBuffer c = completeCard();
    c.setNumber(N(4), 14, 5);
    c.setNumber(N(4), 15, 4);
    c.setNumber(N(4), 17, 120000);
    c.setNumber(N(4), 18, 0.95);
    c.setNumber(N(4), 20, 101.5);
    c.setNumber(N(4), 21, 115710);
    c.setNumber(N(4), 7, 118000);
    c.setNumber(N(4), 22, 1.02);
    ReportPage p = draw(PRN_01_5_M, c, allPrinted());
    EXPECT_EQ(formula(p),
              QStringList{U("路線価 価格年令和5年4月 120,000×補正率0.95×時点修正率(101.5/100)＝比準価格水準115,"
                            "710　推定価格118,000÷比準価格水準115,710＝価格比1.02")});
    ASSERT_EQ(p.drawings().size(), 1u);
    EXPECT_EQ(p.drawings()[0].drawing.x, 1700);
    EXPECT_EQ(p.drawings()[0].drawing.font.zenWidth, 250);

    // The page choice compares the kind untrimmed: a blank before 宅地見込地 keeps the residential page.
    c.setText(T(1), 11, U(" 宅地見込地"));
    c.setNumber(N(4), 15, 0);
    EXPECT_TRUE(formula(draw(PRN_01_5, c, allPrinted())).front().startsWith(U("相続税路線価120,000×")));
    c.setText(T(1), 11, U("宅地見込地"));
    EXPECT_TRUE(formula(draw(PRN_01_5, c, allPrinted())).isEmpty()); // page 5 has no road price

    TransactionCardOptions noCorrections = allPrinted();
    noCorrections.SSCheck3 = false;
    p = draw(PRN_01_5_M, completeCard(), noCorrections);
    EXPECT_TRUE(formula(p).isEmpty());
    EXPECT_EQ(p.layers().front().shiftX, -100);
}

// The plain form writes the words the ○ form circles.
TEST_F(T01Card2027Test, PlainFormWritesTheChoiceWords) {
    const struct {
        std::vector<Item> items;
        const char *field;
        const char *expected;
    } cases[] = {
        {{{1, 12, "その他"}, {1, 13, "地上権"}}, "T_類型", "地上権"},
        {{{1, 17, "その他"}}, "T_構造", ""},
        {{{1, 23, "限定価格"}, {1, 24, "隣地"}}, "T_取引事情_限定価格", "限定価格 ( 隣地 )"},
        {{{1, 23, "限定価格"}}, "T_取引事情_限定価格", "限定価格"},
        {{{2, 2, "その他"}}, "T_前面道路_駅前広場", ""},
        {{{3, 6, "無"}}, "T_接面状況_舗装1", ""},
        {{{3, 8, "未舗装"}}, "T_接面状況_舗装2", "未舗装"},
        {{{2, 11, "近接"}}, "T_最寄り駅_近接区分", "近接"},
        {{{1, 32, "法人"}}, "T_取引当事者_売主", "法人"},
        {{{3, 14, "１低専"}}, "T_主たる用途区分", "１低専"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.field);
        CardBuffer c = emptyCard();
        for (const Item &i : k.items)
            c.setText(T(i.page), i.index, U(i.value));
        EXPECT_EQ(FieldText(draw(PRN_01_5, c), U(k.field)), U(k.expected));
    }
    CardBuffer c = emptyCard();
    c.setText(T(3), 0, U("高"));
    c.setNumber(N(3), 5, 1.5);
    c.setText(T(2), 1, U("南"));
    c.setNumber(U("SSCheck_T01_2"), 0, 1);
    ReportPage p = draw(PRN_01_5, c);
    EXPECT_EQ(FieldText(p, U("T_高低差")), U("高 ( 1.5 m )"));
    EXPECT_EQ(FieldText(p, U("T_前面道路_方位")), U("接面道路なし"));
    c.setNumber(N(3), 5, 0);
    c.setNumber(N(3), 6, 2);
    EXPECT_EQ(FieldText(draw(PRN_01_5, c), U("T_高低差")), U("高 ( 0.0 ～ 2 m )"));
}

// Every other choice group of the plain form writes the case's word unchanged, and the slope and
// circumstance texts follow their remaining cases.
TEST_F(T01Card2027Test, PlainFormWritesEachChoiceItemAsIs) {
    const struct {
        int page, index;
        const char *field;
    } asIs[] = {
        {1, 11, "T_土地の種別"},
        {1, 22, "T_取引事情_事情の有無"},
        {1, 26, "T_事例収集源_契約当事者"},
        {1, 27, "T_事例収集源_自己取扱"},
        {1, 31, "T_取引当事者_買主"},
        {2, 3, "T_歩道の有無"},
        {2, 4, "T_舗装の状態"},
        {2, 7, "T_系統連続性"},
        {2, 17, "T_日照通風等"},
        {2, 18, "T_地質地盤"},
        {2, 20, "T_水道"},
        {2, 21, "T_ガス"},
        {2, 22, "T_下水道"},
        {3, 1, "T_傾斜度"},
        {3, 3, "T_形状"},
        {3, 11, "T_セットバックの有無"},
        {3, 4, "T_接面状況"},
        {3, 10, "T_接面状況_舗装3"},
        {3, 13, "T_区域区分"},
        {3, 24, "T_防火地域"},
        {2, 1, "T_前面道路_方位"},
        {2, 2, "T_前面道路_駅前広場"},
        {2, 11, "T_最寄り駅_近接区分"},
    };
    for (const auto &a : asIs) {
        SCOPED_TRACE(a.field);
        CardBuffer c = emptyCard();
        const QString word = U(" 語") + QString::number(a.page * 100 + a.index) + U(" ");
        c.setText(T(a.page), a.index, word);
        EXPECT_EQ(FieldText(draw(PRN_01_5, c), U(a.field)), word);
    }
    const struct {
        const char *item;
        double from, to;
        const char *expected;
    } slopes[] = {
        {"", 1, 2, ""},
        {" 等高 ", 1, 0, " 等高 "},
        {" 低 ", 0, 0, "低"},
        {"低", 1.5, 2, "低 ( 1.5 ～ 2 m )"},
    };
    for (const auto &s : slopes) {
        SCOPED_TRACE(s.item);
        CardBuffer c = emptyCard();
        c.setText(T(3), 0, U(s.item));
        c.setNumber(N(3), 5, s.from);
        c.setNumber(N(3), 6, s.to);
        EXPECT_EQ(FieldText(draw(PRN_01_5, c), U("T_高低差")), U(s.expected));
    }
    CardBuffer c = emptyCard();
    c.setText(T(1), 23, U("その他"));
    c.setText(T(1), 24, U("隣地"));
    c.setText(T(1), 25, U("親族間"));
    EXPECT_EQ(FieldText(draw(PRN_01_5, c), U("T_取引事情_限定価格")), U("その他 ( 親族間 )"));
    c.setText(T(1), 25, QString());
    EXPECT_EQ(FieldText(draw(PRN_01_5, c), U("T_取引事情_限定価格")), U("その他"));
}

// Drawn on a sheet that carries the ○ marks, the plain form leaves every mark and label as the sheet has them.
TEST_F(T01Card2027Test, PlainFormTouchesNoMarkOrLabel) {
    const ReportPage blank(*LoadReportForm(ReportFormPath(U(kT01Card2027MarksForm))));
    ReportPage sheet = blank;
    CardBuffer c = completeCard();
    c.setNumber(U("SSCheck_T01_2"), 0, 1);
    c.setText(T(2), 11, U("接面"));
    drawOn(sheet, PRN_01_5, c);
    EXPECT_EQ(FieldText(sheet, U("T_整理番号1")), U("中央"));
    int compared = 0;
    for (const ReportObject &obj : blank.objects())
        if (obj.name.startsWith(U("Label_")) || T01Card2027MarkObjects().contains(obj.name)) {
            ++compared;
            EXPECT_EQ(sheet.object(obj.name)->visible, obj.visible) << obj.name.toStdString();
            EXPECT_EQ(sheet.object(obj.name)->text, obj.text) << obj.name.toStdString();
        }
    EXPECT_GT(compared, 133);
}

// Given the caller's page, the drawer draws on it and leaves it open: no page of its own, no job begun.
TEST_F(T01Card2027Test, OnTheCallersPageNoPageIsOpenedOrClosed) {
    for (Drawer drawer : {&PRN_01_5_M, &PRN_01_5}) {
        ReportPage sheet(*LoadReportForm(ReportFormPath(U(kT01Card2027MarksForm))));
        drawOn(sheet, drawer, completeCard());
        EXPECT_FALSE(printJob().jobOpen);
        EXPECT_TRUE(TakeRecordedPages(nullptr).empty());
        EXPECT_EQ(FieldText(sheet, U("T_整理番号1")), U("中央"));
    }
}

} // namespace
} // namespace doza::test
