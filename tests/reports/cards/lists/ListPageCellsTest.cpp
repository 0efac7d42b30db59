// Every case list page as it is painted: each row's values inside the cells of the form's rules, under the
// headings that name them, and each correction rate beside its condition.
#include "reports/PrintTexts.h"
#include "reports/cards/lists/ListPrintFixture.h"
#include "support/PageCells.h"

namespace doza::test {
namespace {

class ListPageCellsTest : public ListPrintFixture {
protected:
    // A direct-method case with figures of their usual size.
    static CardBuffer usualDirectCase() {
        // Number 8 prints as 4.5 where directCase gives 9000.0, and number 10 fills the price per
        // ㎡, which directCase leaves empty. Kind 1 with use 5 also brings the prefecture word into
        // the name cell.
        CardBuffer c = directCase("中央", 1, 5);
        c.setNumber(U("ImN_S01_6"), 8, 4.5);
        c.setNumber(U("ImN_S01_6"), 10, 250);
        return c;
    }
};

// With kColumn the second text of an entry is a heading, and the value must stand in that
// heading's column. With kWith it is another value of the row, and both must share a cell.
constexpr CellOf kColumn = CellOf::Column, kWith = CellOf::WithValue;

TEST_F(ListPageCellsTest, EveryListPagePutsItsValuesUnderTheirHeadings) {
    // The expected name "中央(都)" depends on this code.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    // The two cards are built once and the row functions below refer to them, so they have to
    // outlive the table.
    const CardBuffer transaction = transactionCase({U("A"), 1});
    const CardBuffer direct = usualDirectCase();
    // The date is put together with the same helper that the list texts use, so the expectation
    // follows its spacing of the digits.
    const QString dated = U("登 令和") + DottedNumText(5, 6, 7);
    // The conditions of the correction grid, each rate in the cell of its content and word.
    const std::vector<ValueAt> conditions = {
        {U("内容1"), U("画地"), kWith}, {U("-1.0"), U("内容1"), kWith}, {U("-2.0"), U("その他2"), kWith},
        {U("0.0"), U("内容3"), kWith},  {U("-4.0"), U("内容4"), kWith}, {U("-5.0"), U("内容5"), kWith},
        {U("-6.0"), U("内容6"), kWith}, {U("-7.0"), U("内容7"), kWith}};
    // The first list is taken by value and returned with the second behind it. The shared lists
    // stay unchanged and can serve both transaction forms.
    auto with = [](std::vector<ValueAt> a, const std::vector<ValueAt> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // These columns are common to both transaction forms. Only the figures that differ are added
    // per form: 105.0 belongs under 建付減価 on "MST_T1_7.crf" but under 標準化補正 on "MST_T1_8.crf".
    const std::vector<ValueAt> transactionHead = {
        {U("1"), U("No."), kColumn},
        {U("宅"), U("事例番号"), kColumn},
        {U("31"), U("事例番号"), kColumn},
        {U("【 A － 1 】"), U("【管理番号】"), kColumn},
        {U("中央区一丁目12番3"), U("所在地番"), kColumn},
        {U("（仮１）"), U("住居表示・仮換地"), kColumn},
        {dated, U("取引時点"), kColumn},
        {U("宅地"), U("土地の種別"), kColumn},
        {U("実測"), U("地積（㎡）"), kColumn},
        {U("152.50"), U("地積（㎡）"), kColumn},
        {U("3.25"), U("内私道（㎡）"), kColumn},
        {U("山田"), U("評価員"), kColumn},
        {U("南"), U("前面道路方位"), kColumn},
        {U("200,000"), U("取引価格"), kColumn},
        {U("190,000"), U("補正後価格"), kColumn},
        {U("更地"), U("類型"), kColumn},
        {U("102.0"), U("事情補正"), kColumn},
        {U("104.0"), U("時点修正"), kColumn},
        {U("180,000"), U("比準価格水準"), kColumn},
        {U("1.06"), U("価格比"), kColumn},
        {U("売り急ぎ"), U("事情"), kColumn},
        {U("+0.25"), U("月率変動率"), kColumn},
    };
    struct Row {
        const char *form;
        // Draws one slot, counted from 1, on the given page. Each call makes a new run, so no font
        // or option is carried over from the slot before.
        std::function<void(ReportPage &, int slot)> slot;
        // This has to be the number of rows the form is ruled for, 8 or 16, or the loop below
        // would leave the page part empty or draw past its last row.
        int slots;
        std::vector<ValueAt> values;
    };
    // The values are texts as printed, with separators, signs and decimals. The page number is 1
    // in each call, so the row number equals the slot and "1" names the first row.
    const Row rows[] = {
        {"MST_T1_7.crf", [&](ReportPage &p, int n) { T01ListRun().PRN_01_7(p, transaction, n, 1); }, 8,
         with(with(transactionHead, conditions), {{U("105.0"), U("建付減価"), kColumn},
                                                  {U("106.0"), U("標準化補正"), kColumn},
                                                  {U("107"), U("推定価格"), kColumn},
                                                  {U("+108.0"), U("街路"), kColumn},
                                                  {U("+109.0"), U("交通・接近"), kColumn},
                                                  {U("+110.0"), U("環境"), kColumn},
                                                  {U("+111.0"), U("画地"), kColumn},
                                                  {U("+112.0"), U("行政"), kColumn},
                                                  {U("+113.0"), U("その他"), kColumn}})},
        {"MST_T1_8.crf", [&](ReportPage &p, int n) { T01ListRun().PRN_01_8(p, transaction, n, 1); }, 8,
         with(with(transactionHead, conditions), {{U("105.0"), U("標準化補正"), kColumn},
                                                  {U("106"), U("推定価格"), kColumn},
                                                  {U("+107.0"), U("画地"), kColumn},
                                                  {U("+108.0"), U("行政"), kColumn},
                                                  {U("+109.0"), U("その他"), kColumn}})},
        {"MST_S1_1.crf", [&](ReportPage &p, int n) { S01ListRun().PRN_01_1(p, direct, n, 1); }, 16,
         {{U("1"), U("No."), kColumn},
          {U("中央(都)"), U("宅地番号"), kColumn},
          {U("5"), U("宅地番号"), kColumn},
          {U("2"), U("宅地番号"), kColumn},
          {U("0"), U("総収益"), kColumn},
          {U("2,000"), U("総費用"), kColumn},
          {U("3,000"), U("純収益"), kColumn},
          {U("4,000"), U("土地建物純収益"), kColumn},
          {U("5,000"), U("土地純収益"), kColumn},
          {U("7000.0000"), U("修正率／修正後"), kColumn},
          {U("8,000"), U("修正率／修正後"), kColumn},
          {U("5.0"), U("基本利率"), kColumn},
          {U("1.5"), U("変動率／還元利回り"), kColumn},
          {U("4.5"), U("変動率／還元利回り"), kColumn},
          {U("10,000"), U("土地の収益価格"), kColumn},
          {U("250"), U("単価(円/㎡)"), kColumn}}},
        {"MST_S2_1.crf", [&](ReportPage &p, int n) { S02ListRun().PRN_01_1(p, indirectCase(), n, 1); }, 8,
         {{U("1"), U("No."), kColumn},
          {U("間"), U("事例番号"), kColumn},
          {U("8"), U("事例番号"), kColumn},
          {U("西区二丁目"), U("所在地番／規模"), kColumn},
          {U("「住２」"), U("所在地番／規模"), kColumn},
          {U("実測"), U("所在地番／規模"), kColumn},
          {U("99.50"), U("所在地番／規模"), kColumn},
          {U("98.00"), U("所在地番／規模"), kColumn},
          {U("100"), U("土地純収益"), kColumn},
          {U("101.0000"), U("修正率／修正後"), kColumn},
          {U("102"), U("修正率／修正後"), kColumn},
          {U("103.0"), U("事情／時点"), kColumn},
          {U("105.0"), U("事情／時点"), kColumn},
          {U("106.0"), U("標準化"), kColumn},
          {U("親族間"), U("事情の内容／月率変動率"), kColumn},
          {U("+0.50"), U("事情の内容／月率変動率"), kColumn},
          {U("0.0"), U("街路／画地"), kColumn},
          {U("+110.0"), U("街路／画地"), kColumn},
          {U("+108.0"), U("交通／行政"), kColumn},
          {U("+111.0"), U("交通／行政"), kColumn},
          {U("+109.0"), U("環境／その他"), kColumn},
          {U("+112.0"), U("環境／その他"), kColumn},
          {U("内容1"), U("環境"), kWith},
          {U("+2.0"), U("内容2"), kWith}}},
        {"MST_S5_4.crf", [&](ReportPage &p, int n) { S05ListRun().PRN_01_1(p, rentalCase(), n, 1); }, 16,
         {{U("1"), U("No."), kColumn},
          {U("賃"), U("事例番号"), kColumn},
          {U("3"), U("事例番号"), kColumn},
          {U("北区三丁目"), U("所在地番／ビル名"), kColumn},
          {U("北ビル"), U("所在地番／ビル名"), kColumn},
          {U("事務所"), U("契約用途／面積"), kColumn},
          {U("55.50"), U("契約用途／面積"), kColumn},
          {U("ＲＣ(一部Ｓ)"), U("構造／延床面積"), kColumn},
          {U("800.00"), U("構造／延床面積"), kColumn},
          {U("平成10年3月"), U("建築時期／賃貸時点"), kColumn},
          {DottedNumText(5, 0, 1), U("建築時期／賃貸時点"), kColumn},
          {U("市街化区域"), U("区域区分／用途地域"), kColumn},
          {U("商業地域"), U("区域区分／用途地域"), kColumn},
          {U("100,000"), U("実質賃料／実際賃料"), kColumn},
          {U("100.0"), U("事情"), kColumn},
          {U("(-0.20)"), U("月率／時点"), kColumn},
          {U("102.0"), U("月率／時点"), kColumn},
          {U("102,000"), U("補正後賃料"), kColumn}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.form);
        ReportPage p = formPage(row.form);
        // The whole page is filled before the check, so a row pitch that differs slightly from the
        // rules has room to add up by the last slot.
        for (int n = 1; n <= row.slots; ++n)
            row.slot(p, n);
        ExpectValuesInTheirCells(p, row.values);
    }
}

// The back of a duplex sheet is moved for its binding margin: the rows move with the form.
TEST_F(ListPageCellsTest, TheBackOfADuplexSheetMovesItsRowsWithTheForm) {
    // The direct-method cases are benchmark points, whose names take their prefecture word from
    // this code.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    struct Kind {
        const char *name;
        // One case more than a page holds, 8 + 1 = 9 or 16 + 1 = 17, so the second page exists and
        // carries a single row.
        int cases;
        std::function<CaseListRun *()> run;
        // This must be the session the run loads from, as the cases are stored there before it
        // starts.
        CaseCardSession &session;
        std::function<CardBuffer(const CaseKey &)> card;
    };
    // The runs live in the test itself because the table only hands out pointers to them. The
    // common base type lets one loop drive all four.
    T01ListRun t01;
    S01ListRun s01;
    S02ListRun s02;
    S05ListRun s05;
    const Kind kinds[] = {
        {"MST_T1_7.crf", 9, [&] { return &t01; }, transactionCardSession(), [](const CaseKey &k) { return transactionCase(k); }},
        {"MST_S1_1.crf", 17, [&] { return &s01; }, directCardSession(), [](const CaseKey &) { return usualDirectCase(); }},
        {"MST_S2_1.crf", 9, [&] { return &s02; }, indirectCardSession(), [](const CaseKey &) { return indirectCase(); }},
        {"MST_S5_4.crf", 17, [&] { return &s05; }, rentalCardSession(), [](const CaseKey &) { return rentalCase(); }},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.name);
        GridModel list;
        tickAll(list, keys(k.cases));
        // Each ticked key gets its card before the run. The key is passed on because the
        // transaction card is built from it, while the other three kinds use the same card for
        // each case.
        for (const CaseKey &key : keys(k.cases))
            addCase(k.session, key, k.card(key));
        CaseListRun &run = *k.run();
        run.mode = kPrintPreview;
        // The 1 turns the duplex shift on, which moves the even pages, here page 2. The preview is
        // enough, as the pages are recorded in that mode too.
        run.PRN_MAIN(list, 1);
        // Taking the pages inside the loop leaves none behind, so the count of 2 belongs to this
        // kind alone.
        const std::vector<ReportPage> pages = TakeRecordedPages();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pageForms(pages).back(), U(k.name));
        // The row number runs on, so the only row of page 2 shows 9 or 17. It must still stand
        // under "No.": if only the form or only the rows were shifted, the two would be 1500
        // apart.
        const ValueAt number{QString::number(k.cases), U("No."), kColumn};
        // The span wraps the single expectation as a list of one, and it refers to the local
        // value, which outlives the call.
        ExpectValuesInTheirCells(pages.back(), std::span(&number, 1));
    }
}

} // namespace
} // namespace doza::test
