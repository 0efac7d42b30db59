/*
 * Fills a card buffer with known texts and numbers, has a drawer print it and compares the
 * resulting page with the expected fields, marks and drawings. PRN_01_5_M draws the form with the
 * ○ marks, PRN_01_5 the plain one. A test starts from an empty or a complete card, changes a few
 * items and options, and calls draw(), which opens a page and takes it from the print record, or
 * drawOn(), which draws on a sheet the test owns. Items are addressed by page and index, and texts
 * and numbers have separate index ranges.
 */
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

// One text item of the card: page goes into the buffer name built by T(), index is the slot inside
// that buffer, and value is the UTF-8 literal that U() turns into a QString.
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

// Name of the text buffer of a page, so T(2) is ImT_T01_2. The same index means different things
// here and in N(): slot 11 of page 1 holds the land kind as a text, but the total land price as a
// number.
QString T(int page) {
    return QStringLiteral("ImT_T01_%1").arg(page);
}
QString N(int page) {
    return QStringLiteral("ImN_T01_%1").arg(page);
}

// The helpers keep no state in the fixture, so a test may draw as many cards as it likes one after
// another. What does persist between draws is the print record and the list of skipped steps
// behind the inherited functions.
class T01Card2027Test : public CardPrintFixture {
protected:
    // The buffer goes through ClearTransactionCard before use, so a test that sets one item on it
    // sees the effect of that item alone.
    static CardBuffer emptyCard() {
        CardBuffer c;
        ClearTransactionCard(c);
        return c;
    }
    // Expected values in several tests depend on the order of kCompleteNumbers, because each
    // number is derived from its place in the list. Append new slots at the end, since inserting
    // one shifts every value after it.
    static CardBuffer completeCard() {
        CardBuffer c = emptyCard();
        for (const Item &i : kCompleteTexts)
            c.setText(T(i.page), i.index, U(i.value));
        // The values run from 11 in steps of one: slot 1/0 gets 11, 1/4 gets 12, 1/2 gets 13, and
        // the last slot, 4/7, gets 81. Neighbouring fields therefore differ, and a drawer that
        // reads the wrong slot shows a wrong number.
        int v = 1;
        for (auto [page, index] : kCompleteNumbers)
            c.setNumber(N(page), index, 10 + v++);
        // Replaces the 41 that the loop gave this slot; the correction rate is then expected as
        // \"+40.0\". It has to follow the loop, which would otherwise overwrite it.
        c.setNumber(N(1), 27, 40);
        // With this pair of settings the complete card is expected to print 秘 and show its circle,
        // whereas the empty card leaves both off.
        c.setNumber(U("SSOption_T01_1"), 2, 0);
        c.setNumber(U("SSOption_T01_1"), 3, 1);
        return c;
    }
    // Options under which the complete card leaves no field blank, apart from those that need
    // other words. They differ from the defaults in ways other tests rely on: SSCheck22 off brings
    // in the lot numbers, and SSCheck3 on brings in the price formula line.
    static TransactionCardOptions allPrinted() {
        TransactionCardOptions o;
        o.SSCheck22 = false;
        o.SSCheck3 = o.SSCheck21 = true;
        // The value 1 gives the label 焼; the value 2, used in LabelsOfTheMarkForm, gives 再. Both
        // show the circle around it.
        o.SSOption5 = 1;
        return o;
    }
    // Leaves crfrm unset, so the drawer opens a page of its own, which then turns up in the print
    // record. The mode is preview for both drawers.
    ReportPage draw(Drawer drawer, const CardBuffer &c, const TransactionCardOptions &o = TransactionCardOptions()) {
        T01CardCall call;
        // The call holds plain pointers to the options and the card. A default argument lives
        // until the full expression that calls draw() ends, so the pointer stays valid while the
        // drawer runs.
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        drawer(call);
        // Several tests draw repeatedly and expect exactly one page each time, so the record has
        // to be emptied by this call. A page left over from an earlier draw would make the count
        // 2.
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pages.size(), 1u);
        // A failed EXPECT does not stop the test, so an empty record still reaches this line. An
        // empty page is returned then, because front() on an empty vector is undefined.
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
    // Collects the names of the mark objects that are visible on the page. A mark name the page
    // doesn't have is passed over silently, which is why CompleteCaseFillsEveryFieldOfBothForms
    // looks up every name in the form itself.
    static QSet<QString> shownMarks(const ReportPage &p) {
        QSet<QString> shown;
        for (const QString &name : T01Card2027MarkObjects())
            if (const ReportObject *o = p.object(name); o && o->visible)
                shown << name;
        return shown;
    }
    // The field must exist on the page, as the object pointer is used without a check.
    static int fontWidth(const ReportPage &p, const char *field) { return p.object(U(field))->font.zenWidth; }
};

// A complete case fills every field of both forms and passes over no step; the ○ form holds all 133 marks.
TEST_F(T01Card2027Test, CompleteCaseFillsEveryFieldOfBothForms) {
    // The list must hold 133 entries and still 133 after conversion to a set, so no name may occur
    // twice. Adding a mark means raising both numbers.
    const QStringList marks = T01Card2027MarkObjects();
    EXPECT_EQ(marks.size(), 133);
    EXPECT_EQ(QSet<QString>(marks.begin(), marks.end()).size(), 133);
    // Fields a complete case leaves as the form has them: written only for other words than the case's.
    const QSet<QString> conditional = {U("T_契約当事者"), U("T_最寄り駅_近接区分"), U("土地の種別TXT")};
    // The first element is written as std::pair because the type of the list is deduced from it;
    // the second can then be a bare brace list.
    for (auto [drawer, form] : {std::pair{&PRN_01_5_M, kT01Card2027MarksForm}, {&PRN_01_5, kT01Card2027PlainForm}}) {
        SCOPED_TRACE(form);
        const ReportPage p = draw(drawer, completeCard(), allPrinted());
        EXPECT_EQ(QFileInfo(p.path()).fileName(), U(form));
        EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(500.0, 400.0));
        EXPECT_EQ(FieldText(p, U("焼区分ラベル")), U("焼"));
        EXPECT_TRUE(FieldVisible(p, U("焼区分マル")));
        // Walks the objects of the page rather than a list of names, so a field added to a form is
        // checked without touching the test. Objects of other kinds, such as lines or labels,
        // aren't required to have a text.
        for (const ReportObject &obj : p.objects())
            if (obj.kind == ReportObjectKind::Field && !conditional.contains(obj.name))
                EXPECT_FALSE(obj.text.isEmpty()) << obj.name.toStdString();
        ExpectNoSkippedSteps();
        EXPECT_EQ(p.layers().front().shiftX, -100);
        EXPECT_EQ(FieldText(p, U("N_事例区分")), U("秘"));
        EXPECT_TRUE(FieldVisible(p, U("事例区分_秘")));
        // The location joins three texts without blanks: 丸の内一丁目 from slot 1/6, １番 from 1/36 and の２
        // from 1/47.
        EXPECT_EQ(FieldText(p, U("T_所在及び地番")), U("丸の内一丁目１番の２"));
        // Built from two numbers, 13 in slot 1/2 and 14 in slot 1/3; the second fills three
        // digits, giving 13 and 014.
        EXPECT_EQ(FieldText(p, U("N_市区町村コード")), U("13014"));
        EXPECT_EQ(FieldText(p, U("N_補正率")), U("+40.0"));
        // Empties the list of skipped steps so that the second form is judged by its own draw
        // alone.
        ClearSkippedSteps();
    }
    for (const QString &name : marks)
        EXPECT_TRUE(LoadReportForm(ReportFormPath(U(kT01Card2027MarksForm)))->find(name)) << name.toStdString();
}

// Each group circles exactly the case's word (as the group compares it); a word outside the list marks nothing.
TEST_F(T01Card2027Test, EachMarkGroupShowsOnlyTheCasesWord) {
    // Each row sets one text and names the marks it must show; an empty list means no circle at
    // all. The rows cover blanks around a word, words that share a mark, such as 未線引都市計画区域 for
    // 区域区分_非線引区域, and words that no circle belongs to.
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
        // A fresh card for each row keeps the word of the previous row from adding its circle to
        // this one.
        CardBuffer card = emptyCard();
        card.setText(T(c.page), c.index, U(c.value));
        const ReportPage p = draw(PRN_01_5_M, card);
        // Comparing whole sets catches a surplus circle as well as a missing one.
        EXPECT_EQ(shownMarks(p), QSet<QString>(c.shown.begin(), c.shown.end()));
    }
    // This kind has no circle of its own. The drawer shows the shared mark 土地の種別TXT_M and writes
    // the kind, spaced out, into the text field beside it.
    CardBuffer card = emptyCard();
    card.setText(T(1), 11, U("住宅地（標準）"));
    EXPECT_EQ(FieldText(draw(PRN_01_5_M, card), U("土地の種別TXT")), U("(   住宅地（   　　　標準   　　　）   )"));
}

// Every field of the ○ form with the complete case's value.
TEST_F(T01Card2027Test, EveryFieldHoldsItsItem) {
    // Numbers follow from the running values of completeCard(), so each can be traced to its slot:
    // building area 1/20 is the 21st entry only in value order, printed as \"31.00\", and road
    // width 2/0 holds 42, printed as \"42.0\". The field name doesn't tell the source: N_傾斜度 holds
    // the text 南.
    const std::pair<const char *, const char *> fields[] = {
        {"T_整理番号1", "中央"}, {"N_整理番号2", "11"}, {"T_事例番号1", "宅"}, {"N_事例番号2", "12"},
        {"N_市区町村コード", "13014"}, {"T_作成者", "評価一郎"}, {"T_調査年月日_年号", "令和"},
        {"N_調査年月日_年", "15"}, {"N_調査年月日_月", "16"}, {"N_調査年月日_日", "17"},
        {"T_所在及び地番", "丸の内一丁目１番の２"}, {"T_住居表示", "丸の内１－２－３"}, {"T_仮換地番号", "仮１"},
        {"T_所有者（前）", "売主太郎"}, {"T_所有者（後）", "買主花子"}, {"T_類型その他", "地上権"},
        {"T_現況地目", "宅地"}, {"N_取引価格総額", "18"}, {"T_配分法の適用", "土地残余法"},
        {"N_取引価格土地総額", "19"}, {"N_取引価格土地単価1", "20"}, {"N_取引価格建物総額", "22"},
        {"N_取引価格建物単価1", "23"}, {"N_取引価格その他", "24"}, {"N_更地価格等補正", "21"},
        {"T_地代区分", "月額"}, {"N_地代", "25"}, {"T_借地開始時期", "平成26年"}, {"T_相続税路線価年度", "令和27"},
        {"N_相続税路線価", "28"}, {"T_建築時期", "平成29年30月"}, {"N_建築面積", "31.00"}, {"T_構造その他", "鉄骨"},
        {"N_階数_地上", "33"}, {"N_階数_地下", "34"}, {"N_延床面積", "32.00"}, {"T_用途", "住宅"},
        {"T_契約日_年号", "令和"}, {"N_契約日_年", "35"}, {"N_契約日_月", "36"}, {"N_契約日_日", "37"},
        {"T_登記原因日_年号", "令和"}, {"N_登記原因日_年", "38"}, {"N_登記原因日_月", "39"},
        {"N_登記原因日_日", "40"}, {"T_取引事情_限定価格", "隣地買収"}, {"T_取引事情その他", "特になし"},
        {"N_補正率", "+40.0"}, {"T_事例収集源その他", "登記簿"}, {"T_地域の特性", "住宅地域"},
        {"T_前面道路_方位", "南"}, {"N_幅員", "42.0"}, {"T_前面道路_種類", "市道"}, {"T_前面道路_名称", "本町通り"},
        {"N_特定道路までの距離", "43.0"}, {"T_最寄駅", "中央線"}, {"T_最寄駅_方位", "北"}, {"T_最寄駅_駅名", "東京"},
        {"N_最寄駅_道路距離", "44 m"}, {"N_最寄駅_直線距離", "45 m"}, {"T_最寄バス停", "本町"},
        {"T_最寄バス停_方位", "西"}, {"N_最寄バス停_道路距離", "46 m"}, {"N_最寄バス停_直線距離", "47 m"},
        {"T_最寄公共施設", "区役所"}, {"N_最寄公共施設_道路距離", "48 m"}, {"T_最寄商業施設", "商店街"},
        {"N_最寄商業施設_道路距離", "49 m"}, {"T_交通_その他", "公園"}, {"N_その他_道路距離", "50 m"},
        {"T_隣接不動産等周囲の状態", "住宅"}, {"T_危険・嫌悪施設の状態", "変電所"}, {"N_危険･嫌悪施設道路距離", "51 m"},
        {"N_公簿", "52.00"}, {"N_実測", "53.00"}, {"N_私道", "54.00"}, {"N_間口", "55.0"}, {"N_奥行", "56.0"},
        {"N_高低差1", "57.0"}, {"N_高低差2", "58.0"}, {"N_傾斜度", "南"}, {"N_傾斜度_角度", "59"},
        {"T_接面状況_方位1", "南"}, {"T_接面状況_方位2", "東"}, {"T_接面状況_方位3", "西"},
        {"N_接面状況_距離1", "60.0"}, {"N_接面状況_距離2", "61.0"}, {"N_接面状況_距離3", "62.0"},
        {"T_接面状況_種類1", "市道"}, {"T_接面状況_種類2", "私道"}, {"T_接面状況_種類3", "県道"},
        {"T_接面状況_その他", "なし"}, {"T_その他の地域・地区等_地域1", "高度地区"},
        {"T_その他の地域・地区等_地域2", "景観地区"}, {"T_その他の地域・地区等_地域3", "風致地区"},
        {"N_その他の地域・地区等_種1", "64 種"}, {"N_その他の地域・地区等_種2", "66 種"},
        {"N_その他の地域・地区等_種3", "68 種"}, {"T_その他の地域・地区等_高低1", "最高限"},
        {"T_その他の地域・地区等_高低2", "最低限"}, {"T_その他の地域・地区等_高低3", "最高限"},
        {"N_その他の地域・地区等_高低差1", "65 m"}, {"N_その他の地域・地区等_高低差2", "67 m"},
        {"N_その他の地域・地区等_高低差3", "69 m"}, {"N_建蔽率_指定", "70"}, {"N_建蔽率_基準", "71"},
        {"N_容積率_指定", "72"}, {"N_容積率_基準", "73"}, {"T_その他特記事項", "特記事項あり"},
    };
    // Drawn once with all options that print something, because many of the fields would be blank
    // under the defaults, the lot numbers among them.
    const ReportPage p = draw(PRN_01_5_M, completeCard(), allPrinted());
    for (const auto &[field, value] : fields)
        EXPECT_EQ(FieldText(p, U(field)), U(value)) << field;
}

// Every code of every ○ group shows its own object and no other; the older land kinds write their ringed text.
TEST_F(T01Card2027Test, EveryCodeOfTheMarkTableShowsItsObject) {
    // Several words can lead to one object: 都市ガス, 簡易ガス and 有 all show ガス_有, and 準防 shows the same
    // mark as 準防火. A word added to a group in the drawer needs its own row here.
    const struct {
        int page, index;
        const char *value;
        QStringList shown;
    } codes[] = {
        {1, 12, "更地", {U("類型_更地")}},
        {1, 12, "底地", {U("類型_底地")}},
        {1, 12, "借地権", {U("類型_借地権")}},
        {1, 12, "建付地", {U("類型_建付地")}},
        {1, 12, "貸家建付地", {U("類型_貸家建付地")}},
        {1, 12, "区分地上権", {U("類型_区分地上権")}},
        {1, 12, "敷地利用権", {U("類型_敷地利用権")}},
        {1, 17, "ＳＲＣ", {U("構造_ＳＲＣ")}},
        {1, 17, "ＲＣ", {U("構造_ＲＣ")}},
        {1, 17, "Ｓ", {U("構造_Ｓ")}},
        {1, 17, "Ｗ", {U("構造_Ｗ")}},
        {1, 17, "Ｂ", {U("構造_Ｂ")}},
        {1, 17, "ＬＳ", {U("構造_ＬＳ")}},
        {1, 22, "無", {U("事情の有無_無")}},
        {1, 22, "有", {U("事情の有無_有")}},
        {1, 23, "買進み", {U("事情の内容_買進み")}},
        {1, 23, "売急ぎ", {U("事情の内容_売急ぎ")}},
        {1, 23, "限定価格", {U("事情の内容_限定価格")}},
        {1, 26, "売主", {U("契約当事者_売主")}},
        {1, 26, "買主", {U("契約当事者_買主")}},
        {1, 26, "仲介者", {U("契約当事者_仲介者")}},
        {1, 26, "立会人", {U("契約当事者_立会人")}},
        {1, 27, "自己物件", {U("自己取扱_自己物件")}},
        {1, 27, "仲介物件", {U("自己取扱_仲介物件")}},
        {1, 32, "個人", {U("売主_個人")}},
        {1, 32, "法人", {U("売主_法人")}},
        {1, 32, "不動産業者", {U("売主_不動産業者")}},
        {1, 32, "公共団体等", {U("売主_公共団体等")}},
        {1, 31, "個人", {U("買主_個人")}},
        {1, 31, "法人", {U("買主_法人")}},
        {1, 31, "不動産業者", {U("買主_不動産業者")}},
        {1, 31, "公共団体等", {U("買主_公共団体等")}},
        {2, 3, "有", {U("歩道の状態_有")}},
        {2, 3, "無", {U("歩道の状態_無")}},
        {2, 4, "アスファルト", {U("舗装の状態_アスファルト")}},
        {2, 4, "コンクリート", {U("舗装の状態_コンクリート")}},
        {2, 4, "未舗装", {U("舗装の状態_未舗装")}},
        {2, 4, "他", {U("舗装の状態_他")}},
        {2, 7, "優", {U("系統連続性_優")}},
        {2, 7, "劣", {U("系統連続性_劣")}},
        {2, 7, "普通", {U("系統連続性_普通")}},
        {2, 7, "行止り", {U("系統連続性_行止り")}},
        {2, 7, "行き止まり", {U("系統連続性_行止り")}},
        {2, 7, "階段", {U("系統連続性_階段")}},
        {2, 11, "近接", {U("近接区分_近接")}},
        {2, 11, "駅前広場接面", {U("近接区分_駅前広場接面")}},
        {2, 17, "優", {U("日照_優")}},
        {2, 17, "劣", {U("日照_劣")}},
        {2, 17, "普通", {U("日照_普通")}},
        {2, 18, "優", {U("地質_優")}},
        {2, 18, "劣", {U("地質_劣")}},
        {2, 18, "普通", {U("地質_普通")}},
        {2, 20, "水道", {U("水道_水道")}},
        {2, 20, "専用水道", {U("水道_専用水道")}},
        {2, 20, "引込可", {U("水道_引込可")}},
        {2, 20, "無", {U("水道_無")}},
        {2, 21, "都市ガス", {U("ガス_有")}},
        {2, 21, "簡易ガス", {U("ガス_有")}},
        {2, 21, "有", {U("ガス_有")}},
        {2, 21, "引込可", {U("ガス_引込可")}},
        {2, 21, "無", {U("ガス_無")}},
        {2, 22, "処理区域内", {U("公共下水道_処理区域内")}},
        {2, 22, "処理区域外", {U("公共下水道_処理区域外")}},
        {2, 22, "無", {U("公共下水道_無")}},
        {3, 0, "高", {U("高低差_高")}},
        {3, 0, "低", {U("高低差_低")}},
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
        {3, 3, "袋地等", {U("形状_袋地等")}},
        {3, 11, "有", {U("セットバック_有")}},
        {3, 11, "無", {U("セットバック_無")}},
        {3, 4, "角地", {U("接面状況_角地")}},
        {3, 4, "準角地", {U("接面状況_準角地")}},
        {3, 4, "二方路", {U("接面状況_二方路")}},
        {3, 4, "三方路", {U("接面状況_三方路")}},
        {3, 4, "四方路", {U("接面状況_四方路")}},
        {3, 4, "中間画地", {U("接面状況_中間画地")}},
        {3, 4, "無道路地", {U("接面状況_無道路地")}},
        {3, 6, "舗装", {U("接面状況_舗装1")}},
        {3, 6, "未舗装", {U("接面状況_未舗装1")}},
        {3, 8, "舗装", {U("接面状況_舗装2")}},
        {3, 8, "未舗装", {U("接面状況_未舗装2")}},
        {3, 10, "舗装", {U("接面状況_舗装3")}},
        {3, 10, "未舗装", {U("接面状況_未舗装3")}},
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
        {3, 14, "田園住", {U("用途地域_田園住")}},
        {3, 24, "防火", {U("防火")}},
        {3, 24, "準防火", {U("準防火")}},
        {3, 24, "準防", {U("準防火")}},
        {3, 24, "無", {U("無指定")}},
        {3, 24, "無指定", {U("無指定")}},
    };
    for (const auto &c : codes) {
        // The trace gives page and index as well as the word, since the same word occurs in
        // several groups: 有 stands in slots 1/22, 2/3, 2/21, 3/1 and 3/11.
        SCOPED_TRACE(testing::Message() << c.page << "/" << c.index << " " << c.value);
        CardBuffer card = emptyCard();
        card.setText(T(c.page), c.index, U(c.value));
        EXPECT_EQ(shownMarks(draw(PRN_01_5_M, card)), QSet<QString>(c.shown.begin(), c.shown.end()));
    }
    // Land kinds of slot 1/11 that have a circle of their own. The object name follows the part in
    // brackets, or the whole kind where there are none, as with 宅地見込地.
    const std::pair<const char *, const char *> kinds[] = {
        {"住宅地（高級）", "土地の種別_高級"},
        {"住宅地（共同）", "土地の種別_共同"},
        {"住宅地（戸建）", "土地の種別_戸建"},
        {"住宅地（混在）", "土地の種別_混在"},
        {"住宅地（農家）", "土地の種別_農家"},
        {"住宅地（別荘その他）", "土地の種別_別荘その他"},
        {"商業地（高度）", "土地の種別_高度"},
        {"商業地（オフィス街）", "土地の種別_オフィス街"},
        {"商業地（準高度）", "土地の種別_準高度"},
        {"商業地（普通）", "土地の種別_普通"},
        {"商業地（近隣）", "土地の種別_近隣"},
        {"商業地（路線）", "土地の種別_路線"},
        {"工業地（工場）", "土地の種別_工場"},
        {"工業地（家内）", "土地の種別_家内"},
        {"工業地（流通業務）", "土地の種別_流通業務"},
        {"宅地見込地", "土地の種別_宅地見込地"},
        {"その他", "土地の種別_その他"},
    };
    for (const auto &[kind, object] : kinds) {
        CardBuffer card = emptyCard();
        card.setText(T(1), 11, U(kind));
        EXPECT_EQ(shownMarks(draw(PRN_01_5_M, card)), QSet<QString>{U(object)}) << kind;
    }
    // Land kinds without a circle of their own; they share one mark and differ by the text. The
    // padding mixes full-width and ordinary blanks and is compared exactly, so a single changed
    // blank fails the row. 宅地見込地 has its own circle, but 宅地見込地（森林） belongs here.
    const std::pair<const char *, const char *> ringed[] = {
        {"住宅地（優良）", "(   住宅地（   　　　優良　   　　）   )"},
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
    };
    for (const auto &[kind, text] : ringed) {
        CardBuffer card = emptyCard();
        card.setText(T(1), 11, U(kind));
        const ReportPage p = draw(PRN_01_5_M, card);
        EXPECT_EQ(FieldText(p, U("土地の種別TXT")), U(text)) << kind;
        // The text alone isn't enough: the shared mark must be shown too, and no circle of another
        // kind with it.
        EXPECT_EQ(shownMarks(p), QSet<QString>{U("土地の種別TXT_M")}) << kind;
    }
}

// The labels beside the marks give way to a written word, or show the road's state.
TEST_F(T01Card2027Test, LabelsOfTheMarkForm) {
    // The empty card comes first as the baseline: the two labels that yield to a written word are
    // visible, and the two that report the road's state are hidden.
    CardBuffer c = emptyCard();
    ReportPage p = draw(PRN_01_5_M, c);
    EXPECT_TRUE(FieldVisible(p, U("Label_契約当事者")));
    EXPECT_TRUE(FieldVisible(p, U("Label_近接区分")));
    EXPECT_FALSE(FieldVisible(p, U("Label_接面道路")));
    EXPECT_FALSE(FieldVisible(p, U("Label_駅前広場")));
    EXPECT_FALSE(FieldVisible(p, U("事例区分_秘")));
    EXPECT_EQ(FieldText(p, U("N_事例区分")), QString());

    // Neither 代理人 here nor 接面 in the next line is a word its group circles, so each is written
    // into a field and hides the label that stood there.
    c.setText(T(1), 26, U("代理人"));
    c.setText(T(2), 11, U("接面"));
    c.setText(T(2), 2, U("駅前広場"));
    // Flag for a site without an adjoining road. It shows a mark and a label on this form, while
    // the plain form writes 接面道路なし in place of the road's direction.
    c.setNumber(U("SSCheck_T01_2"), 0, 1);
    TransactionCardOptions o;
    o.SSOption5 = 2;
    p = draw(PRN_01_5_M, c, o);
    EXPECT_FALSE(FieldVisible(p, U("Label_契約当事者")));
    EXPECT_EQ(FieldText(p, U("T_契約当事者")), U("代理人"));
    EXPECT_FALSE(FieldVisible(p, U("Label_近接区分")));
    EXPECT_EQ(FieldText(p, U("T_最寄り駅_近接区分")), U("接面"));
    // Exactly the two road marks are expected, which also proves that the two written words circle
    // nothing.
    EXPECT_EQ(shownMarks(p), (QSet<QString>{U("前面道路_接面道路なし"), U("前面道路_駅前広場")}));
    EXPECT_TRUE(FieldVisible(p, U("Label_接面道路")));
    EXPECT_TRUE(FieldVisible(p, U("Label_駅前広場")));
    EXPECT_EQ(FieldText(p, U("焼区分ラベル")), U("再"));
    EXPECT_TRUE(FieldVisible(p, U("焼区分マル")));
}

TEST_F(T01Card2027Test, PricesDatesAndDistances) {
    CardBuffer c = emptyCard();
    // The building price in slot 1/14 stays unset. For 建付地 the field is still printed, as \"0\",
    // whereas the 底地 case further down leaves it blank.
    c.setText(T(1), 12, U("建付地"));
    // The two slots hold the same amount, and N_更地価格等補正 is expected blank. In the complete case
    // they differ, 20 against 21, and the field shows 21.
    c.setNumber(N(1), 12, 50000);
    c.setNumber(N(1), 13, 50000);
    c.setText(T(1), 16, U("平成"));
    // Slot 1/19 is the month; the year in 1/18 stays zero and drops out together with its 年,
    // leaving \"平成5月\" rather than \"平成0年5月\".
    c.setNumber(N(1), 19, 5);
    c.setText(T(1), 23, U("限定価格"));
    c.setText(T(1), 24, U("隣地"));
    // A distance of 1500 is printed in kilometres as \"1.5 ㎞\", while 950 in the second half stays
    // in metres. A distance left at zero still prints its unit, as \" m\".
    c.setNumber(N(2), 9, 1500);
    c.setNumber(N(3), 12, 2);
    // The word 無 counts as no entry here, so the field stays empty instead of showing it.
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
    // Together with the switch to 底地 this makes the amount in slot 1/13 appear as \"50,000\",
    // although it still equals the one in 1/12.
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
    // The limit counts bytes, with two for a full-width character; width is the zenWidth the font
    // gets once the limit is passed.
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
            // For a limit of 60 this builds 30 full-width characters, which is exactly 60 bytes
            // and must keep the normal font; the added \"a\" makes 61 and must switch to the
            // narrow one.
            c.setText(T(i.page), i.index, QString(i.limit / 2, QChar(0x3042)) + (longer ? U("a") : QString()));
            const ReportPage p = draw(PRN_01_5, c, o);
            // One check serves both passes: the width must equal the narrow one when the text is
            // too long and must differ from it when the text just fits.
            EXPECT_EQ(fontWidth(p, i.field) == i.width, longer);
        }
    }
    const ReportPage p = draw(PRN_01_5_M, emptyCard(), o);
    EXPECT_FALSE(p.object(U("T_所在及び地番"))->defaultPitch);
}

// 地番・住居表示・仮換地番号 left out: the location is 所在地番 alone and the two fields keep the form's text.
TEST_F(T01Card2027Test, LocationWithAndWithoutTheLotNumbers) {
    CardBuffer c = completeCard();
    // Drawn with the default options, which leave the lot numbers out even though the card has
    // them.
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
    // The formula line isn't a form field but a text drawn freely on the page, so it has to be
    // read from the page's drawings.
    auto formula = [](const ReportPage &p) {
        QStringList texts;
        for (const ReportPage::Placed &d : p.drawings())
            texts << d.drawing.text;
        return texts;
    };
    CardBuffer c = completeCard();
    // The inputs fit together: 120,000 × 0.95 × 101.5 / 100 = 115,710, and 118,000 ÷ 115,710 is
    // about 1.02. Year 5 and month 4 join the era from text slot 4/5 to give 令和5年4月.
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
    // ASSERT rather than EXPECT, since the next lines index the first drawing and mustn't run on
    // an empty list.
    ASSERT_EQ(p.drawings().size(), 1u);
    EXPECT_EQ(p.drawings()[0].drawing.x, 1700);
    EXPECT_EQ(p.drawings()[0].drawing.font.zenWidth, 250);

    // The page choice compares the kind untrimmed: a blank before 宅地見込地 keeps the residential page.
    c.setText(T(1), 11, U(" 宅地見込地"));
    // With month 0 the line opens with 相続税路線価 instead of the price date of the first draw.
    c.setNumber(N(4), 15, 0);
    EXPECT_TRUE(formula(draw(PRN_01_5, c, allPrinted())).front().startsWith(U("相続税路線価120,000×")));
    // Without the blank the kind matches and the numbers come from page 5. completeCard() fills
    // number pages 1 to 4, so there is no road price there and no line is drawn.
    c.setText(T(1), 11, U("宅地見込地"));
    EXPECT_TRUE(formula(draw(PRN_01_5, c, allPrinted())).isEmpty()); // page 5 has no road price

    TransactionCardOptions noCorrections = allPrinted();
    // Turning off this single option removes the formula line, but the layer keeps its shift of
    // -100, so the shift doesn't depend on the line being drawn.
    noCorrections.SSCheck3 = false;
    p = draw(PRN_01_5_M, completeCard(), noCorrections);
    EXPECT_TRUE(formula(p).isEmpty());
    EXPECT_EQ(p.layers().front().shiftX, -100);
}

// The plain form writes the words the ○ form circles.
TEST_F(T01Card2027Test, PlainFormWritesTheChoiceWords) {
    // A row may need more than one item, because some words are completed by another slot: その他 in
    // 1/12 is replaced by the text of 1/13, and 限定価格 takes the text of 1/24 in brackets. Without
    // such a partner, その他 in 1/17 leaves its field empty.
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
    // The flag wins over the direction 南 set just before it, so the field reads 接面道路なし.
    c.setNumber(U("SSCheck_T01_2"), 0, 1);
    ReportPage p = draw(PRN_01_5, c);
    EXPECT_EQ(FieldText(p, U("T_高低差")), U("高 ( 1.5 m )"));
    EXPECT_EQ(FieldText(p, U("T_前面道路_方位")), U("接面道路なし"));
    // A zero first height no longer drops out once the second one is set: the range reads \"0.0 ～
    // 2 m\", with one decimal for the first number and none forced on the second.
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
        // Each slot gets a word of its own, for example \" 語211 \" for 2/11, so a field fed from
        // the wrong slot shows. The blanks at both ends must survive, as these fields are written
        // untrimmed.
        const QString word = U(" 語") + QString::number(a.page * 100 + a.index) + U(" ");
        c.setText(T(a.page), a.index, word);
        EXPECT_EQ(FieldText(draw(PRN_01_5, c), U(a.field)), word);
    }
    // The height numbers count for 低 but not for an empty word or 等高. A word without numbers gets
    // no brackets. Blanks are trimmed from 低 but kept around 等高, which is copied as it stands.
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
    // For その他 the addition comes from slot 1/25, so 親族間 is printed and 隣地 in 1/24 is ignored. Once
    // 1/25 is empty, the word stands alone and doesn't fall back on 1/24.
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
    // The drawer works on a copy, so blank keeps the state of the form as loaded and serves as the
    // reference.
    ReportPage sheet = blank;
    CardBuffer c = completeCard();
    // This flag and the 接面 below would change marks and labels on the ○ form, so an unchanged
    // sheet means more here than it would with the complete card alone.
    c.setNumber(U("SSCheck_T01_2"), 0, 1);
    c.setText(T(2), 11, U("接面"));
    drawOn(sheet, PRN_01_5, c);
    // Proves that the drawer did write on the sheet; without it, a drawer that did nothing would
    // pass the comparison below.
    EXPECT_EQ(FieldText(sheet, U("T_整理番号1")), U("中央"));
    int compared = 0;
    for (const ReportObject &obj : blank.objects())
        if (obj.name.startsWith(U("Label_")) || T01Card2027MarkObjects().contains(obj.name)) {
            ++compared;
            EXPECT_EQ(sheet.object(obj.name)->visible, obj.visible) << obj.name.toStdString();
            EXPECT_EQ(sheet.object(obj.name)->text, obj.text) << obj.name.toStdString();
        }
    // Guards against a loop that matches nothing: the 133 marks and at least one label must have
    // been compared.
    EXPECT_GT(compared, 133);
}

// Given the caller's page, the drawer draws on it and leaves it open: no page of its own, no job begun.
TEST_F(T01Card2027Test, OnTheCallersPageNoPageIsOpenedOrClosed) {
    for (Drawer drawer : {&PRN_01_5_M, &PRN_01_5}) {
        // Each drawer gets a newly loaded sheet, since the text written by the first would
        // otherwise satisfy the last check for the second.
        ReportPage sheet(*LoadReportForm(ReportFormPath(U(kT01Card2027MarksForm))));
        drawOn(sheet, drawer, completeCard());
        // The drawing must leave no trace in the print job: no job open and no page recorded,
        // because the page belongs to the caller, who decides when it is finished.
        EXPECT_FALSE(printJob().jobOpen);
        EXPECT_TRUE(TakeRecordedPages(nullptr).empty());
        EXPECT_EQ(FieldText(sheet, U("T_整理番号1")), U("中央"));
    }
}

} // namespace
} // namespace doza::test
