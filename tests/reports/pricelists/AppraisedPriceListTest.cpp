/*
 * Prints the appraised price lists from small register and memo files and checks the recorded
 * pages: the form a layout picks, the text of its named fields, and what is drawn at which place.
 * A test stores lots by key, ticks them in the memo list, sets options and calls print, whose
 * second argument asks for both kinds of page (0), prices (1) or records (2). The run turns the
 * ticked rows into a work list and fills its pages from there. The drawing checks go by
 * coordinates, where a last argument of true means the right edge of a right-aligned text. Options
 * and settings stay in force between prints of a test, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/output/ReportFields.h"
#include "reports/pricelists/PriceListFixture.h"

namespace doza::test {

namespace appraised_price_list_test {

// Reads the printed numbers and not the positions in the vector, since a page range must keep the
// numbers of the whole list.
QStringList PageNumbers(const std::vector<ReportPage> &pages) {
    QStringList out;
    for (const ReportPage &p : pages)
        out << FieldText(p, "頁");
    return out;
}

class AppraisedPriceListTest : public PriceListFixture {};

TEST_F(AppraisedPriceListTest, PageRangeIsClampedToTheListAndKeepsTheListsPageNumbers) {
    addLots(23);
    struct Case {
        int first, last;
        QStringList pages;
    };
    // At ten lots a page 23 lots make three pages. A last page of 0 prints the whole list, even
    // with 2 as first page; a first page of 0 starts at 1. A last page before the first is raised
    // to it, so 3 and 2 give page 3, and 5 and 9 are both brought down to the final page 3.
    const Case cases[] = {{0, 0, {"1", "2", "3"}}, {2, 0, {"1", "2", "3"}}, {0, 2, {"1", "2"}},
                          {3, 2, {"3"}},           {5, 9, {"3"}},           {2, 3, {"2", "3"}}};
    for (const Case &c : cases) {
        PriceListRunArgs args;
        args.layout = 8;
        args.outputStyle = 1;
        args.firstPage = c.first;
        args.lastPage = c.last;
        EXPECT_EQ(PageNumbers(print(args)), c.pages) << c.first << "," << c.last;
    }
    // The last page holds lots 21 to 23 only.
    PriceListRunArgs args;
    args.layout = 8;
    args.outputStyle = 1;
    args.firstPage = 3;
    args.lastPage = 3;
    const std::vector<ReportPage> pages = print(args);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], "所在3"), "");
    // The work list is filled with every ticked lot before the range is applied, so it holds 23
    // rows although one page was printed.
    EXPECT_EQ(work.MaxRows(), 23);
}

TEST_F(AppraisedPriceListTest, RurLayoutsFitThirteenLotsAPageAndHaveNoRecordPage) {
    addLots(13);
    // Style 0 asks for both kinds, yet thirteen lots give a single page, as these layouts have no
    // record form.
    EXPECT_EQ(print(16, 0).size(), 1u);
    // The fourteenth lot is the first that does not fit. It is stored in the register alone and
    // still takes a row.
    const LotKey extra = lot("M", 1);
    tick(extra);
    putLot(registerFile(), extra);
    const std::vector<ReportPage> pages = print(17, 0);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(formOf(pages[1]), "SI_03_61.crf");
}

TEST_F(AppraisedPriceListTest, BothKindsAlternatePageByPageAndTheMeterCountsEveryRow) {
    addLots(23);
    const std::vector<ReportPage> pages = print(1, 0);
    QStringList forms;
    for (const ReportPage &p : pages)
        forms << formOf(p);
    // A price page is followed at once by the record page of the same lots, so the three groups of
    // 10, 10 and 3 lots give six pages.
    EXPECT_EQ(forms, QStringList({"SI_03_11.crf", "SI_03_12.crf", "SI_03_11.crf", "SI_03_12.crf", "SI_03_11.crf",
                                  "SI_03_12.crf"}));
    // Each lot counts once for the price page and once for the record page: 2 × 23 = 46.
    EXPECT_EQ(progress.meterMax, 46);
    EXPECT_EQ(progress.meterValue, 46);
    const std::vector<ReportPage> records = print(1, 2);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(formOf(records[0]), "SI_03_12.crf");
}

TEST_F(AppraisedPriceListTest, EveryLayoutFillsOnlyFieldsItsFormsHave) {
    addLots(2, {{"所在地番", "東町1番"}, {"用途区分", "住宅"}, {"最寄駅", "東駅"}, {"最寄駅m", 300}},
            {{"今回標準価格A", 100000}, {"代表不動産鑑定士意見", "妥当"}});
    options.check1[6] = true;
    // Goes through the layout buttons and not through the codes, because the codes have gaps. A
    // layout without a record form yields one page for style 0, the others two.
    for (int option = 0; option < kPriceListLayoutButtons; ++option) {
        const int code = PriceListLayoutCode(option);
        const std::vector<ReportPage> pages = print(code, 0);
        const PriceListLayout *layout = FindPriceListLayout(code);
        ASSERT_TRUE(layout);
        EXPECT_EQ(pages.size(), layout->recordForm ? 2u : 1u) << code;
        for (const ReportPage &p : pages)
            EXPECT_FALSE(FieldVisible(p, "タイトル")) << code;
    }
}

TEST_F(AppraisedPriceListTest, PriceRowPrintsPricesRatesAndTheUseDistrictsPrintName) {
    const LotKey key = lot("A", 5, 2);
    tick(key);
    putLot(registerFile(), key, {{"所在地番", "東町1番"}, {"用途区分", "普通住宅"}});
    // The four values cover the number formats: a price with thousands separators, a zero, a rate
    // rounded from 102.46 to 102.5, and plain text for the remarks.
    putLot(memoFile(), key,
           {{"今回標準価格A", 123000}, {"前回標準価格B", 0}, {"率1", 102.46}, {"代表不動産鑑定士意見", "妥当"}});
    options.useNames = {{"商業", "商"}, {"普通住宅", "普住"}};
    PriceListRunArgs args;
    args.layout = 8;
    args.outputStyle = 1;
    args.block = "第1分科会";
    const std::vector<ReportPage> pages = print(args);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(FieldText(p, "所在1"), "東町1番");
    EXPECT_EQ(FieldText(p, "用途区分1"), "普住");
    EXPECT_EQ(FieldText(p, "意見1"), "妥当");
    EXPECT_EQ(FieldText(p, "分科会1"), "第1分科会");
    EXPECT_EQ(FieldText(p, "分科会名"), "第1分科会");
    // The first row begins at 5350 and its numbers stand 500 below that; further rows follow at
    // steps of 1200.
    const int y = 5350 + 500;
    EXPECT_EQ(drawnAt(p, 15000, y, true), QStringList{"123,000"});
    // The cell is still drawn, with an empty text, so the result is a list holding one empty
    // string and not an empty list.
    EXPECT_EQ(drawnAt(p, 17400, y, true), QStringList{""}); // 0 prints nothing
    EXPECT_EQ(drawnAt(p, 23600, y, true), QStringList{"102.5"});
    EXPECT_EQ(drawnAt(p, 2800, y, true), QStringList{"1"});

    // Without a print name the stored use district is printed; the remarks can be left out.
    options.useNames = {{"普通住宅", ""}};
    options.check1[8] = true;
    const std::vector<ReportPage> again = print(args);
    EXPECT_EQ(FieldText(again[0], "用途区分1"), "普通住宅");
    EXPECT_EQ(FieldText(again[0], "意見1"), "");
}

TEST_F(AppraisedPriceListTest, NumberingFollowsTheChosenButton) {
    addLots(2);
    // Unticking the first row makes the count of printed lots differ from the screen row.
    memo.SetText(1, 1, "0"); // the second screen row is the first printed lot
    const struct {
        int option3;
        QString number;
    } cases[] = {{0, "1"}, {1, "2"}, {2, "102"}, {-1, ""}};
    // With 0 the lots are counted as printed, giving 1; with 1 the screen row is kept, giving 2
    // for the same lot; with -1 the number is drawn as an empty text.
    for (const auto &c : cases) {
        options.option3 = c.option3;
        const std::vector<ReportPage> pages = print(1, 1);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(drawnAt(pages[0], 2800, 5850, true), QStringList{c.number}) << c.option3;
    }
}

TEST_F(AppraisedPriceListTest, LongAddressesAreNarrowed) {
    // The limit lies between the two addresses: 45 full-width characters are 90 bytes and still
    // fit, one more digit makes 91.
    const QString exact(45, QChar(0x3042)); // 90 bytes
    const LotKey a = lot("A"), b = lot("B");
    tick(a);
    tick(b);
    putLot(registerFile(), a, {{"所在地番", exact}});
    putLot(registerFile(), b, {{"所在地番", exact + "1"}});
    // The memo file is made without records; these lots have addresses but no prices.
    make(memoFile());
    const std::vector<ReportPage> pages = print(1);
    ASSERT_EQ(pages.size(), 1u);
    // The address that fits must keep the width the form gives it, so the page's object is
    // compared with the form's own. The longer one gets a fixed width and a tighter line pitch.
    EXPECT_EQ(pages[0].object("所在1")->font.zenWidth, pages[0].form().find("所在1")->font.zenWidth);
    EXPECT_EQ(pages[0].object("所在2")->font.zenWidth, 220);
    EXPECT_EQ(pages[0].object("所在2")->linePitch, 210);
}

TEST_F(AppraisedPriceListTest, ChibaLayoutsPrintTheEnvironmentItemUnlessTaxUseIsChosen) {
    // Three texts compete for one field. Layout 12 takes 環境その他1, layout 8 the plain 用途区分, and with
    // the option set layout 13 takes 予備文字 before the environment item.
    addLots(1, {{"用途区分", "住宅"}, {"予備文字", "課税住宅"}, {"環境その他1", "住宅地区"}});
    EXPECT_EQ(FieldText(print(12)[0], "用途区分1"), "住宅地区");
    EXPECT_EQ(FieldText(print(8)[0], "用途区分1"), "住宅");
    options.check1[3] = true;
    EXPECT_EQ(FieldText(print(13)[0], "用途区分1"), "課税住宅");
}

TEST_F(AppraisedPriceListTest, StyleMarkOnlyForPrefecture8Municipality214) {
    addLots(1);
    // The code is stored as text with a trailing blank and must still be read as 8. The prefecture
    // alone is not enough: with municipality 7 there is no mark.
    title({{"県コード№", "8 "}});
    EXPECT_FALSE(drawing(print(21)[0], "様式１－１")); // the fixture prints municipality 7
    PriceListRunArgs args;
    args.layout = 22;
    args.outputStyle = 1;
    args.cityNo = 214;
    // The fixture's print works with municipality 7, so the run is built by hand to pass 214 in
    // the arguments. The memo list still names municipality 7 as its source.
    AppraisedPriceListRun run(options, work, progress);
    run.H24_PriceListPages(args, MemoPriceSource{&memo, 7, "東町"});
    std::vector<ReportPage> pages = TakeRecordedPages();
    // municipality 214 has no databases: the rows stay blank but the page carries the mark
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(drawing(pages[0], "様式１－２"));
}

TEST_F(AppraisedPriceListTest, HeaderYearsByLayout) {
    addLots(1);
    options.imText1[1] = "令和";
    options.imNumber1[2] = 9;
    const std::vector<ReportPage> next = print(8);
    // From the year 9 this layout works out A as one year on and B as two years back. The 年度
    // fields take full-width digits, 記載年度 half-width ones after a blank.
    EXPECT_EQ(FieldText(next[0], "年度A"), "令和１０");
    EXPECT_EQ(FieldText(next[0], "年度B"), "令和７");
    EXPECT_EQ(FieldText(next[0], "記載年度1"), "令和 10");
    const std::vector<ReportPage> same = print(21);
    // On this layout C is the entered year itself and D three years back, 9 - 3 = 6.
    EXPECT_EQ(FieldText(same[0], "年度C"), "令和９");
    EXPECT_EQ(FieldText(same[0], "年度D"), "令和６");
    const std::vector<ReportPage> tochigi = print(18);
    // Here A is the year as entered; the shifted years are in A1 and B1, one year on and two back.
    EXPECT_EQ(FieldText(tochigi[0], "年度A"), "令和９");
    EXPECT_EQ(FieldText(tochigi[0], "年度A1"), "令和１０");
    EXPECT_EQ(FieldText(tochigi[0], "年度B1"), "令和７");
    EXPECT_EQ(tochigi[0].object("記載年度1")->font.zenName, "ＭＳ 明朝");

    options.imNumber1[2] = 0;
    // Without a year nothing can be worked out, and the field keeps the text the form came with.
    const std::vector<ReportPage> none = print(8);
    EXPECT_EQ(FieldText(none[0], "年度B"), none[0].form().find("年度B")->text);
}

TEST_F(AppraisedPriceListTest, LotNumberCellPrintsTheSecondNumberZeroOnlyWhenChosen) {
    const LotKey key = lot("12", 3, 0);
    tick(key);
    putLot(registerFile(), key);
    make(memoFile());
    // The cell is drawn in parts, so the texts of the whole page are searched. The dash belongs to
    // the second number and goes with it when a zero is not printed.
    QStringList texts = drawn(print(1)[0]);
    EXPECT_TRUE(texts.contains("12"));
    EXPECT_TRUE(texts.contains("3"));
    EXPECT_FALSE(texts.contains(" － 0"));
    setOption(284); // ゼロ印字
    texts = drawn(print(1)[0]);
    EXPECT_TRUE(texts.contains(" － 0"));
}

TEST_F(AppraisedPriceListTest, LotNumberTexts) {
    // With a first number the digits stay half-width; without one the second number turns
    // full-width, and alone it stands without the dash. An abbreviation replaces all three parts.
    EXPECT_EQ(LotNumberFieldText("A", 12, 3, nullptr), "A 12 － 3");
    EXPECT_EQ(LotNumberFieldText("", 0, 7, nullptr), "７");
    EXPECT_EQ(LotNumberFieldText("A", 0, 7, nullptr), "A  － ７");
    const QString abbrev = "ab";
    EXPECT_EQ(LotNumberFieldText("A", 1, 2, &abbrev), "ａｂ");
    // The record form breaks the line after the name, and a second number of 0 takes its dash with
    // it.
    EXPECT_EQ(RecordLotNumberText("東", 1, 2, nullptr), "東\r\n1 － 2");
    EXPECT_EQ(RecordLotNumberText("東", 1, 0, nullptr), "東\r\n1");
    // The last argument shifts the year: 9 + 1 = 10, 9 - 3 = 6. The year is padded to two places,
    // which gives the second blank before the 6.
    EXPECT_EQ(EraYearShiftText("令和", 9, 1, 1, 1), "令和 10");
    EXPECT_EQ(EraYearShiftText("令和", 9, 1, 1, -3), "令和  6");
}

TEST_F(AppraisedPriceListTest, NoTickedLotSaysSoAndBeginsNoJob) {
    addLots(2);
    // The lots stay in both files; just the ticks go, and the message then names the municipality.
    // The run has to find this out before it opens a print job, or an empty job would be left
    // behind.
    for (int r = 1; r <= memo.MaxRows(); ++r)
        memo.SetText(1, r, "0");
    MsgBoxResponder responder;
    responder.answer(vbOK, "東町の印刷対象データは存在しません！");
    EXPECT_TRUE(print(1).empty());
    EXPECT_FALSE(printJob().jobOpen);
}

TEST_F(AppraisedPriceListTest, MissingFormEndsTheRunAndKeepsThePagesDrawn) {
    // Twelve lots in both kinds would make four pages. The price page comes first and is drawn,
    // then the record form cannot be loaded and the run stops there with its job closed.
    addLots(12);
    QFile::remove(ReportFormPath("SI_03_12.crf"));
    const std::vector<ReportPage> pages = print(1, 0);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(formOf(pages[0]), "SI_03_11.crf");
    EXPECT_FALSE(printJob().jobOpen);
    // With the price form gone too, the run fails on its first page and records nothing.
    QFile::remove(ReportFormPath("SI_03_11.crf"));
    EXPECT_TRUE(print(1, 1).empty());
    EXPECT_FALSE(printJob().jobOpen);
}

// Every layout: its forms and titles, its header fields, where each column of a row stands and in which font.
TEST_F(AppraisedPriceListTest, EachLayoutsFormsHeaderColumnsAndFonts) {
    // Layouts 14 and 15 print this office name, trimmed, where the others print the appraiser.
    title({{"名称", "東町鑑定事務所 "}});
    addLots(1, {{"所在地番", "東町1番"}, {"用途区分", "住宅"}},
            {{"今回標準価格A", 100000},
             {"前回標準価格B", 90000},
             {"今回鑑定価格C", 110000},
             {"前回鑑定価格D", 95000},
             {"率1", 111.1},
             {"率2", 115.8},
             {"代表不動産鑑定士意見", "妥当"}});
    // The year 1 prints as 元, so the submission date becomes 令和元年4月10日.
    options.imText1[4] = "令和";
    options.imNumber1[4] = 1;
    options.imNumber1[5] = 4;
    options.imNumber1[6] = 10;
    // Layouts 18 and 19 print this text, without its blanks, in the field of the block name.
    options.imText1[5] = " 栃木協会 ";
    // Right edges of the six number columns, four prices and two rates, in the order of the prices
    // list below. Layouts 9, 10, 16 and 17 have a single edge and print the first price alone.
    const std::vector<int> all{17300, 19700, 22200, 24600, 26200, 27700}, general{15000, 17400, 19900, 22300, 23600, 24800},
        office{14700, 17100, 19500, 21900, 23200, 24400}, r9{15200, 17350, 19550, 21700, 23200, 24600};
    const QStringList prices{"100,000", "90,000", "110,000", "95,000", "111.1", "115.8"};
    // A row gives what one layout should show. An empty title or block is not checked, and a null
    // record form means that style 0 gives just the price page. Where two layouts share a form, as
    // 14 and 15 do, the title alone tells the memo prices from the final ones.
    const struct {
        int layout;
        const char *priceForm, *recordForm, *priceTitle, *recordTitle;
        int lotLeft; // 0: the field 宅地番号
        std::vector<int> edges;
        bool remarks, blockPerRow;
        const char *block, *appraiser;
    } layouts[] = {
        {1, "SI_03_11.crf", "SI_03_12.crf", "", "", 3200, all, false, false, "", "鑑定 太郎"},
        {8, "SI_03_81.crf", "SI_03_82.crf", "", "", 3200, general, true, true, "第1分科会", "鑑定 太郎"},
        {11, "SI_03_83.crf", "SI_03_84.crf", "", "", 3200, general, true, true, "第1分科会", "鑑定 太郎"},
        {12, "SI_03_85.crf", "SI_03_86.crf", "", "", 3200, general, true, true, "第1分科会", "鑑定 太郎"},
        {13, "SI_03_87.crf", "SI_03_88.crf", "", "", 3200, general, true, true, "第1分科会", "鑑定 太郎"},
        {9, "SI_03_91.crf", "SI_03_92.crf", "", "", 3200, {21000}, true, false, "", "鑑定 太郎"},
        {10, "SI_03_93.crf", "SI_03_94.crf", "", "", 3200, {21000}, true, false, "", "鑑定 太郎"},
        {14, "SI_03_71.crf", "SI_03_72.crf", "鑑定価格一覧表（１）（メモ価格用）", "鑑定価格一覧表（２）（メモ価格用）",
         3100, office, true, false, "第1分科会", "東町鑑定事務所"},
        {15, "SI_03_71.crf", "SI_03_72.crf", "鑑定価格一覧表（１）（最終価格用）", "鑑定価格一覧表（２）（最終価格用）",
         3100, office, true, false, "第1分科会", "東町鑑定事務所"},
        {16, "SI_03_61.crf", nullptr, "鑑定価格一覧表（１）（メモ価格用）", "", 0, {20000}, true, false, "第1分科会",
         "鑑定 太郎"},
        {17, "SI_03_61.crf", nullptr, "鑑定価格一覧表（１）（最終価格用）", "", 0, {20000}, true, false, "第1分科会",
         "鑑定 太郎"},
        {18, "SI_03_51.crf", "SI_03_52.crf", "鑑定評価価格一覧表（メモ価格用）（１）",
         "鑑定評価価格一覧表（メモ価格用）（２）", 3600, r9, true, false, "栃木協会", "鑑定 太郎"},
        {19, "SI_03_53.crf", "SI_03_52.crf", "鑑定評価価格一覧表（最終価格用）（１）",
         "鑑定評価価格一覧表（最終価格用）（２）", 3600, r9, true, false, "栃木協会", "鑑定 太郎"},
        {21, "QvSI_03_11.crf", "QvSI_03_12.crf", "鑑定評価価格一覧表（メモ価格用）（１）",
         "鑑定評価価格一覧表（メモ価格用）（２）", 3600, r9, true, false, "第1分科会", "鑑定 太郎"},
        {22, "QvSI_03_11.crf", "QvSI_03_12.crf", "鑑定評価価格一覧表（最終価格用）（１）",
         "鑑定評価価格一覧表（最終価格用）（２）", 3600, r9, true, false, "第1分科会", "鑑定 太郎"},
    };
    for (const auto &l : layouts) {
        SCOPED_TRACE(l.layout);
        PriceListRunArgs args;
        args.layout = l.layout;
        args.outputStyle = 0;
        args.block = "第1分科会";
        args.appraiser = "鑑定 太郎";
        const std::vector<ReportPage> pages = print(args);
        ASSERT_EQ(pages.size(), l.recordForm ? 2u : 1u);
        const ReportPage &p = pages[0];
        EXPECT_EQ(formOf(p), l.priceForm);
        if (l.recordForm)
            EXPECT_EQ(formOf(pages[1]), l.recordForm);
        if (*l.priceTitle)
            EXPECT_EQ(FieldText(p, "タイトル"), U(l.priceTitle));
        if (*l.recordTitle)
            EXPECT_EQ(FieldText(pages[1], "タイトル"), U(l.recordTitle));
        EXPECT_EQ(FieldText(p, "頁"), "1");
        const bool rur = l.layout == 16 || l.layout == 17, chiba = l.layout == 12 || l.layout == 13;
        if (!rur)
            EXPECT_EQ(FieldText(p, "市区町村"), "東町");
        if (*l.block)
            EXPECT_EQ(FieldText(p, "分科会名"), U(l.block));
        EXPECT_EQ(FieldText(p, "担当不動産鑑定士"), U(l.appraiser));
        if (rur)
            EXPECT_EQ(FieldText(p, "提出年月日"), "令和元年4月10日 提出");
        // Tells a field the form does not have from one that is blank, because some layouts have
        // no remarks or no block per row.
        auto textOf = [&](const char *name) { // "-" when the form has no such field
            const ReportObject *o = p.object(U(name));
            return o ? o->text : U("-");
        };
        EXPECT_EQ(textOf("意見1"), l.remarks ? U("妥当") : U("-"));
        EXPECT_EQ(textOf("分科会1"), l.blockPerRow ? U("第1分科会") : U("-"));
        EXPECT_EQ(FieldText(p, "所在1"), "東町1番");
        // The numbers right-aligned on the price line, and nothing else there.
        const int top = rur ? 5700 : 5350;
        // Each number is written as right edge and text, which compares place and content at once.
        // Layouts 16 and 17 draw no row number here, and their rows begin at 5700 instead of 5350.
        QStringList expected, got;
        if (!rur)
            expected << QStringLiteral("2800:1");
        for (size_t c = 0; c < l.edges.size(); ++c)
            expected << QStringLiteral("%1:%2").arg(l.edges[c]).arg(l.edges.size() == 1 ? prices[0] : prices[int(c)]);
        // Collects every right-aligned drawing on the line and not just the expected ones, so a
        // surplus number fails the test as well. Both lists are sorted because the order of
        // drawing does not matter.
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.y == top + 500 && d.drawing.alignment == kAlignRight)
                got << QStringLiteral("%1:%2").arg(d.drawing.x + d.drawing.width).arg(d.drawing.text);
        expected.sort();
        got.sort();
        EXPECT_EQ(got, expected);
        // The lot number takes two heights: the name at the left and 250 down, its first number
        // ending 1200 further right and 650 down.
        if (l.lotLeft) {
            EXPECT_EQ(drawnAt(p, l.lotLeft, top + 250), QStringList{"L"});
            EXPECT_EQ(drawnAt(p, l.lotLeft + 1200, top + 650, true), QStringList{"1"});
            EXPECT_EQ(drawing(p, "L")->font.zenWidth, chiba ? 300 : 250);
        } else {
            EXPECT_EQ(FieldText(p, "宅地番号1"), "L １");
        }
        // The number font goes by group: width 320 on layouts 12 and 13, 340 on 16 and 17, and 300
        // on the rest.
        EXPECT_EQ(drawing(p, "100,000")->font.zenWidth, chiba ? 320 : rur ? 340 : 300);
        EXPECT_EQ(drawing(p, "100,000")->font.zenName, chiba || rur ? "ＭＳ ゴシック" : drawing(p, "100,000")->font.zenName);
    }
}

TEST_F(AppraisedPriceListTest, OwnTitleMemoOnlyLotAndARepaintPerRow) {
    addLots(2);
    const LotKey memoOnly = lot("M", 1);
    tick(memoOnly);
    // Stored in the memo file alone, as the third of three lots, so the run finds a price for it
    // but no register record.
    putLot(memoFile(), memoOnly, {{"今回標準価格A", 50000}});
    options.check1[6] = true;
    options.imText1[2] = "東町の一覧";
    int repaints = 0;
    // The callback runs once for each row, three times here.
    progress.repaint = [&] { ++repaints; };
    const std::vector<ReportPage> pages = print(1, 1);
    ASSERT_EQ(pages.size(), 1u);
    // An own title does not overwrite the form's: タイトル is hidden and the text goes into 入力タイトル.
    EXPECT_FALSE(FieldVisible(pages[0], "タイトル"));
    EXPECT_EQ(FieldText(pages[0], "入力タイトル"), "東町の一覧");
    EXPECT_EQ(pages[0].object("入力タイトル")->font.zenName, "ＭＳ 明朝");
    EXPECT_EQ(repaints, 3);
    // The third lot has no register record: its price stays, its number and address do not.
    const int y = 5350 + 2 * 1200 + 500;
    // The third row begins 2 × 1200 below the first. The number cell is not drawn at all here,
    // whereas a lot with a record and a price of 0 would get an empty text.
    EXPECT_EQ(drawnAt(pages[0], 17300, y, true), QStringList{"50,000"});
    EXPECT_TRUE(drawnAt(pages[0], 2800, y, true).isEmpty());
    EXPECT_EQ(FieldText(pages[0], "所在3"), "");
    // The work list: municipality, key parts and the screen row.
    ASSERT_EQ(work.MaxRows(), 3);
    EXPECT_EQ(work.GetText(1, 3), "7");
    EXPECT_EQ(work.GetText(2, 3), "東町");
    EXPECT_EQ(work.GetText(3, 3), "M");
    EXPECT_EQ(work.GetText(4, 3), "1");
    EXPECT_EQ(work.GetText(8, 3), "3");
}

TEST_F(AppraisedPriceListTest, LotNumberCellByTheSettings) {
    struct Case {
        const char *what;
        int autoAlign;
        const char *abbreviation;
        const char *name;
        double no1, no2;
        int mode;
        QStringList at; // "x,y:text" of each drawing
    };
    // A part that stands alone goes to the middle height 500; several parts go to 250 and 650.
    // Mode 0 keeps the name at 250 even when it is alone. The aligned form pads the name to ten
    // characters, eight blanks before 12, and draws neither number.
    const Case cases[] = {
        {"aligned", 1, nullptr, "12", 3, 4, -1, {"3000,500:        12"}},
        {"abbreviation", 0, "東1", "12", 3, 4, 0, {"3000,250:東1"}},
        {"all parts", 0, nullptr, "12", 3, 4, -1, {"3000,250:12", "4200,650:3", "5600,650: － 4"}},
        {"second number alone", 0, nullptr, "", 0, 7, -1, {"3000,500:７"}},
        {"name alone", 0, nullptr, "東", 0, 0, -1, {"3000,500:東"}},
        {"name alone with mode 0", 0, nullptr, "東", 0, 0, 0, {"3000,250:東"}},
    };
    for (const Case &c : cases) {
        gtSettings().LotNumberAutoAlign = qint16(c.autoAlign);
        // The page comes from an empty form, so the drawings on it are those of the cell alone.
        ReportPage page{ReportForm{}};
        const QString abbreviation = c.abbreviation ? QString::fromUtf8(c.abbreviation) : QString();
        // No abbreviation is passed as a null pointer and not as an empty text.
        DrawLotNumberCell(page, 3000, 0, c.name, c.no1, c.no2, c.abbreviation ? &abbreviation : nullptr, c.mode);
        QStringList at;
        for (const ReportPage::Placed &d : page.drawings())
            at << QStringLiteral("%1,%2:%3")
                      .arg(d.drawing.alignment == kAlignRight ? d.drawing.x + d.drawing.width : d.drawing.x)
                      .arg(d.drawing.y)
                      .arg(d.drawing.text);
        EXPECT_EQ(at, c.at) << c.what;
    }
    gtSettings().LotNumberAutoAlign = 0;
}

// The work file's settings read by the run: the report font, the abbreviation and the aligned lot number.
TEST_F(AppraisedPriceListTest, SettingsChooseTheFontTheAbbreviationAndTheAlignedNumber) {
    addLots(1, {{"略称", "東1"}}, {{"今回標準価格A", 100000}});
    setOption(214); // 明朝体
    // The paper is saved under the dialog's own name and must reach both kinds of page.
    SavePrinterSettings("SI_prn_03", "B4", 100, 0, 0); // the paper kept for the dialog
    std::vector<ReportPage> pages = print(1, 0);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].output.paperName, "B4");
    EXPECT_EQ(pages[1].output.paperName, "B4");
    // Clears the paper again for the prints that follow. The pages already taken keep their
    // values, so their origin can still be checked below.
    SavePrinterSettings("SI_prn_03", "", 100, 0, 0);
    EXPECT_EQ(std::pair(pages[0].output.originX, pages[0].output.originY), std::pair(500.0, 500.0));
    EXPECT_EQ(drawing(pages[0], "L")->font.zenName, "ＭＳ 明朝");
    EXPECT_EQ(drawing(pages[0], "100,000")->font.zenName, "ＭＳ 明朝");
    EXPECT_EQ(drawing(pages[1], "L")->font.zenName, "ＭＳ 明朝");

    setOption(114, 1); // 略称で印刷する
    // The abbreviation takes the place of the whole number on both kinds of page, each at its own
    // left edge. The named field of layout 16 turns it full-width, that of layout 21 leaves it as
    // stored.
    pages = print(1, 0);
    EXPECT_EQ(drawnAt(pages[0], 3200, 5350 + 250), QStringList{"東1"});
    EXPECT_EQ(drawing(pages[0], "東1")->width, 5000);
    EXPECT_EQ(drawnAt(pages[1], 2600, 5350 + 250), QStringList{"東1"});
    EXPECT_EQ(FieldText(print(16)[0], "宅地番号1"), "東１");
    EXPECT_EQ(FieldText(print(21, 2)[0], "標準宅地番号1"), "東1");

    // Switched off first so that the lot's own name is printed again and can be aligned.
    setOption(114, 0);
    setOption(120, 1); // 自動的にさせる(10byte以内)
    pages = print(1, 1);
    // Nine blanks and L make ten characters, at the middle height. The number 1 must no longer
    // stand in its usual place, though the same digit may occur elsewhere on the page.
    EXPECT_EQ(drawnAt(pages[0], 3200, 5350 + 500), QStringList{"         L"});
    EXPECT_FALSE(drawing(pages[0], "1") && drawnAt(pages[0], 3200 + 1200, 5350 + 650, true).contains("1"));
}

TEST_F(AppraisedPriceListTest, SubmissionDateLeavesOutItsEmptyParts) {
    addLots(1);
    // Each part brings its own unit and goes away with it when it is 0. The era stays even without
    // a year, an era of one blank counts as empty, and when nothing is left 提出 goes as well.
    const struct {
        const char *era;
        double year, month, day;
        const char *text;
    } cases[] = {{"令和", 9, 4, 1, "令和9年4月1日 提出"},
                 {"令和", 0, 4, 0, "令和4月 提出"},
                 {"", 0, 0, 12, "12日 提出"},
                 {" ", 0, 0, 0, ""}};
    for (const auto &c : cases) {
        options.imText1[4] = c.era;
        options.imNumber1[4] = c.year;
        options.imNumber1[5] = c.month;
        options.imNumber1[6] = c.day;
        EXPECT_EQ(FieldText(print(17)[0], "提出年月日"), U(c.text)) << c.text;
    }
}

TEST_F(AppraisedPriceListTest, OptionsRoundTripThroughTheWorkFoldersIni) {
    AppraisedPriceListOptions o;
    o.option1 = 3;
    o.option2 = 2;
    o.option3 = 1;
    // One index below and one right at the top of the single digits, to go with the two-digit
    // keys: index 4 is saved as Check1_04.
    o.check1[4] = o.check1[9] = true;
    o.imText1[5] = "協会";
    o.imNumber1[2] = 9;
    o.useNames = {{"住宅", "住"}, {"商業", ""}};
    SaveAppraisedPriceListOptions(o);
    // Flags are saved as 1. The names are counted from 1, so the first one is vaSpread3_01.
    EXPECT_EQ(ReadIni("SI_prn_03", "Check1_04", file("Vovov.ini")), "1");
    EXPECT_EQ(ReadIni("SI_prn_03", "vaSpread3_01", file("Vovov.ini")), "住");
    AppraisedPriceListOptions back;
    // The rows have to be there before loading, which then puts the saved print names into them.
    back.useNames.resize(2);
    LoadAppraisedPriceListOptions(back);
    EXPECT_EQ(back.option1, 3);
    EXPECT_EQ(back.option2, 2);
    EXPECT_EQ(back.option3, 1);
    EXPECT_EQ(back.check1, o.check1);
    EXPECT_EQ(back.imText1[5], "協会");
    EXPECT_EQ(back.imNumber1[2], 9);
    EXPECT_EQ(back.useNames[0].second, "住");
    // Nothing remembered: the first-use choices stay.
    QFile::remove(file("Vovov.ini"));
    AppraisedPriceListOptions first;
    LoadAppraisedPriceListOptions(first);
    EXPECT_EQ(first.option1, 9);
    EXPECT_EQ(first.option2, 0);
    EXPECT_EQ(first.option3, 0);
}

// The record page of the general layout: one lot, its items drawn in row 1 (top 5350).
class RecordPageTest : public PriceListFixture {
protected:
    // Starts over on each call by emptying the list and removing the register file, so the lot is
    // always row 1 and nothing is left of the record before. The options are not reset and carry
    // over from call to call.
    ReportPage recordOf(const Fields &reg, int layout = 1) {
        memo.SetMaxRows(0);
        QFile::remove(registerFile());
        const LotKey key = lot("A", 1);
        tick(key);
        putLot(registerFile(), key, reg);
        make(memoFile());
        std::vector<ReportPage> pages = print(layout, 2);
        // An ASSERT cannot be used in a function that returns a value. On failure an empty page
        // goes back, so the caller's checks fail instead of reading past the end.
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages[0];
    }
    // Heights are given from here: columns with three lines use 150, 500 and 850, those with two
    // use 300 and 700, and single numbers use 500.
    static constexpr int t = 5350;
};

TEST_F(RecordPageTest, ZoningLinesByArea) {
    // The area decides what stands before the zone: nothing in 市街化区域, 都 and a circle where no line
    // is drawn, or （都） without the circle when the option is set. Without an area no zone is
    // printed.
    struct Case {
        const char *area, *zone;
        bool tokyoMark; // "非線引は（都）で印刷する。"
        QStringList first, second;
    };
    const Case cases[] = {
        {"市街化区域", "１中専", false, {"１中専"}, {"１中専(60,200)"}},
        {"非線引都市計画区域", "", false, {"都", "○"}, {""}},
        {"非線引都市計画区域", "指定無", true, {"（都）"}, {""}},
        {"未線引き区域", "１中専", false, {"都１中専", "○"}, {}},
        {"", "１中専", false, {}, {}},
    };
    for (const Case &c : cases) {
        options.check1[4] = c.tokyoMark;
        const ReportPage page = recordOf({{"区域", c.area},
                                          {"用途地域", c.zone},
                                          {"指定建ぺい率", 60},
                                          {"指定容積率", 200},
                                          {"防火規制", "準防火地域"}});
        EXPECT_EQ(drawnAt(page, 25300, t + 150), c.first) << c.area << c.zone;
        // Compares only whether the second line is blank; its words are checked further down. An
        // empty list leaves the line unchecked, except where the area is empty, when nothing may
        // be drawn there.
        if (!c.second.isEmpty())
            EXPECT_EQ(drawnAt(page, 25300, t + 500).value(0).isEmpty(), c.second[0].isEmpty()) << c.area;
        else if (QString(c.area).isEmpty())
            EXPECT_TRUE(drawnAt(page, 25300, t + 500).isEmpty());
        // The fire rule is shortened to 準防 and does not depend on the area.
        EXPECT_EQ(drawnAt(page, 25300, t + 850), QStringList{"準防"}) << c.area;
    }
    // Both ratios in brackets instead of the abbreviation; the base floor-area ratio when chosen.
    options.check1[0] = options.check1[1] = true;
    // The base ratio 160 takes the place of 200, giving (60,160). There is no fire rule in this
    // record, so the third line begins with the blank that would separate the two.
    options.check1[5] = true;
    const ReportPage page = recordOf({{"区域", "市街化区域"},
                                      {"用途地域", "１中専"},
                                      {"指定建ぺい率", 60},
                                      {"指定容積率", 200},
                                      {"基準容積率", 160},
                                      {"行政その他1", "高度地区"}});
    EXPECT_EQ(drawnAt(page, 25300, t + 500), QStringList{"(60,160)"});
    EXPECT_EQ(drawnAt(page, 25300, t + 850), QStringList{" 高度地区"});
}

TEST_F(RecordPageTest, StructureRoadUtilitiesAndStation) {
    const ReportPage page = recordOf({{"対象構造", "RC"},
                                      {"対象階層F", 3},
                                      {"対象階層B", 1},
                                      {"対象利用現況", "住宅"},
                                      {"道路方位", "駅前"},
                                      {"道路幅員", 6},
                                      {"上水道", "無"},
                                      {"最寄駅", "東駅"},
                                      {"最寄駅m", 30},
                                      {"地積", 165.5}});
    // The unit letters come in with the basement: three floors and one below print as 3Ｆ 1Ｂ, while
    // the second record, without a basement, prints just the 3.
    EXPECT_EQ(drawnAt(page, 10600, t + 700), QStringList{"RC 3Ｆ 1Ｂ"});
    EXPECT_EQ(FieldText(page, "利用の現況1"), "住宅");
    // 駅前 is no compass direction and is written out as 駅前広場 before the width.
    EXPECT_EQ(drawnAt(page, 14200, t + 150), QStringList{"駅前広場 6ｍ"});
    EXPECT_EQ(drawnAt(page, 17500, t + 500), QStringList{""});
    EXPECT_EQ(FieldText(page, "駅名1"), "東駅");
    const QStringList distance = drawnAt(page, 21200 + 3300, t + 700, true);
    // The size is asserted before the text is read. At 30 m the distance is put into words, so the
    // test requires some text without the figure and leaves the wording open.
    ASSERT_EQ(distance.size(), 1);
    EXPECT_FALSE(distance[0].contains("30")); // the short-distance wording
    EXPECT_FALSE(distance[0].isEmpty());
    EXPECT_EQ(drawnAt(page, 7700, t + 500, true), QStringList{"165.50"});

    // With no station the bus stop takes its field, with バス停 added. Utilities marked 有 are joined
    // in a fixed order, and without road data the line is an empty text.
    const ReportPage upper = recordOf({{"対象構造", "RC"},
                                       {"対象階層F", 3},
                                       {"上水道", "有"},
                                       {"下水道", "有"},
                                       {"最寄バス停", "東"},
                                       {"最寄バス停m", 200}});
    EXPECT_EQ(drawnAt(upper, 10600, t + 700), QStringList{"RC 3"});
    EXPECT_EQ(drawnAt(upper, 14200, t + 150), QStringList{""});
    EXPECT_EQ(drawnAt(upper, 17500, t + 500), QStringList{"水道，下水"});
    EXPECT_EQ(FieldText(upper, "駅名1"), "東バス停");
}

TEST_F(RecordPageTest, PrefecturalFormsFillNamedFields) {
    options.check1[7] = true;
    const Fields reg{{"最寄駅", "東駅"},         {"最寄駅m", 30},
                     {"道路幅員", 4.5},          {"指定建ぺい率", 60},
                     {"標準規模", 150},          {"標準高低差区分", "高低差"},
                     {"標準高低差1", 1},         {"標準高低差", "高い"},
                     {"対象高低差区分", "等高"}, {"対象最有効使用", QString(25, QChar(0x3042))}};
    memo.SetMaxRows(0);
    // recordOf has a fixed lot, so this one is set up by hand. The five full-width letters come
    // out half-width on a line of their own above the number, with a pitch set for them.
    const LotKey key = lot("ＡＢＣＤＥ", 12);
    tick(key);
    putLot(registerFile(), key, reg);
    make(memoFile());
    std::vector<ReportPage> pages = print(21, 2);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(formOf(p), "QvSI_03_12.crf");
    EXPECT_EQ(FieldText(p, "整理番号1"), "1");
    EXPECT_EQ(FieldText(p, "標準宅地番号1"), "ABCDE\r\n12");
    EXPECT_EQ(p.object("標準宅地番号1")->zenPitch, 240);
    EXPECT_EQ(FieldText(p, "幅員1"), "4.5ｍ");
    EXPECT_EQ(FieldText(p, "指定建ぺい率1"), "60");
    EXPECT_EQ(FieldText(p, "指定容積率1"), "");
    EXPECT_EQ(FieldText(p, "標準的画地_規模1"), "150.00");
    EXPECT_FALSE(FieldText(p, "最寄駅への距離1").contains("30"));
    // A real height difference gets its own pitch, while 等高 keeps the default pitch. Both this and
    // the use text of 25 characters below are set in a given font height.
    EXPECT_FALSE(p.object("標準的画地_高低差1")->defaultPitch);
    EXPECT_TRUE(p.object("評価対象地_高低差1")->defaultPitch);
    EXPECT_EQ(p.object("評価対象地_高低差1")->font.zenHeight, 180);
    EXPECT_EQ(p.object("評価対象地_最有効使用1")->font.zenHeight, 200);

    setOption(232); // 2027rivuvi様式: the metres
    // The same files are printed again, so the setting alone turns the words for 30 m into the
    // figure.
    pages = print(21, 2);
    EXPECT_TRUE(FieldText(pages[0], "最寄駅への距離1").contains("30"));
}

// A complete register record on the text-drawn record forms: each column at its layout's place and font.
TEST_F(RecordPageTest, ColumnsStandWhereTheirLayoutPutsThem) {
    const Fields full{{"地積", 165.5},          {"対象形状", "長方形"},   {"対象形状比1", 1.5},
                      {"対象形状比2", 2.5},     {"対象利用現況", "住宅"}, {"対象構造", "RC"},
                      {"対象階層F", 3},         {"対象階層B", 1},         {"道路方位", "北"},
                      {"道路幅員", 6},          {"道路種別", "市道"},     {"側道方位", "東"},
                      {"側道状況", "舗装"},     {"上水道", "有"},         {"下水道", "有"},
                      {"都市ガス", "有"},       {"最寄駅", "東駅"},       {"最寄駅m", 800},
                      {"区域", "市街化区域"},   {"用途地域", "１中専"},   {"指定建ぺい率", 60},
                      {"指定容積率", 200},      {"防火規制", "防火地域"}};
    // The number, the area and the distance are right-aligned, the distance ending 3300 to the
    // right of its column; the other columns are given by their left edge. Layouts 8, 9 and 12
    // carry the lot and its number at the right end of the page.
    const struct {
        int layout, number, lot, area, shape, use, road, utilities, station, zoning;
    } layouts[] = {{1, 2300, 2600, 7700, 8200, 10600, 14200, 17500, 21200, 25300},
                   {8, 28000, 24300, 3500, 4300, 6800, 10300, 13700, 17200, 21500},
                   {12, 28000, 24300, 3500, 4300, 6800, 10300, 13700, 17200, 21500},
                   {9, 28000, 24400, 3500, 4300, 6800, 10300, 13700, 17200, 21500},
                   {14, 2400, 2800, 7800, 8400, 10500, 14000, 16500, 20500, 24500}};
    double metres = 800;
    // The expected text comes from the same function the reports can use, so this test fixes the
    // place of the distance and not its wording.
    const QString distance = DistanceText(metres, 0);
    for (const auto &l : layouts) {
        SCOPED_TRACE(l.layout);
        const ReportPage p = recordOf(full, l.layout);
        EXPECT_EQ(FieldText(p, "頁"), "1");
        EXPECT_EQ(FieldText(p, "市区町村"), "東町");
        EXPECT_EQ(drawnAt(p, l.number, t + 500, true), QStringList{"1"});
        EXPECT_EQ(drawnAt(p, l.lot, t + 250), QStringList{"A"});
        EXPECT_EQ(drawnAt(p, l.lot + 1200, t + 650, true), QStringList{"1"});
        EXPECT_EQ(drawnAt(p, l.area, t + 500, true), QStringList{"165.50"});
        EXPECT_EQ(drawnAt(p, l.shape, t + 300), QStringList{"長方形"});
        EXPECT_EQ(drawnAt(p, l.shape, t + 700), QStringList{"1.5：2.5"});
        EXPECT_EQ(FieldText(p, "利用の現況1"), "住宅");
        EXPECT_EQ(drawnAt(p, l.use, t + 700), QStringList{"RC 3Ｆ 1Ｂ"});
        EXPECT_EQ(drawnAt(p, l.road, t + 150), QStringList{"北 6ｍ"});
        EXPECT_EQ(drawnAt(p, l.road, t + 500), QStringList{"市道"});
        EXPECT_EQ(drawnAt(p, l.road, t + 850), QStringList{"東 舗装"});
        // Gas stands between water and sewage whatever the order of the record's fields.
        EXPECT_EQ(drawnAt(p, l.utilities, t + 500), QStringList{"水道，ガス，下水"});
        EXPECT_EQ(FieldText(p, "駅名1"), "東駅");
        EXPECT_EQ(drawnAt(p, l.station + 3300, t + 700, true), QStringList{distance});
        EXPECT_EQ(drawnAt(p, l.zoning, t + 150), QStringList{"１中専"});
        EXPECT_EQ(drawnAt(p, l.zoning, t + 500), QStringList{"(60,200)"}); // the ratio part after the abbreviation
        EXPECT_EQ(drawnAt(p, l.zoning, t + 850), QStringList{"防火"});
        // The row font, then 280 × 280 after the use; the 千葉県 layouts in 300 × 300 Gothic throughout.
        const bool chiba = l.layout == 12;
        EXPECT_EQ(drawing(p, "A")->font.zenWidth, chiba ? 300 : 250);
        EXPECT_EQ(drawing(p, "A")->font.zenHeight, chiba ? 300 : 280);
        EXPECT_EQ(drawing(p, "市道")->font.zenWidth, chiba ? 300 : 280);
    }
    // The standard lot's frontage and depth in the shape column, 150 further left; a long third zoning line narrows.
    options.check1[2] = true;
    // Adds the other administrative item to the third zoning line, after the fire rule and a
    // blank. That makes the line too long for its column, so it is narrowed to 190.
    options.check1[5] = true;
    options.check1[6] = true;
    options.imText1[3] = "調書の題";
    Fields more = full;
    more.push_back({"標準間口", 10});
    more.push_back({"標準奥行", 15});
    more.push_back({"行政その他1", "高度地区第二種高度地区"});
    const ReportPage p = recordOf(more, 1);
    // The frontage and depth take the third line, so the shape and its ratio move up from 300 and
    // 700 to 150 and 500.
    EXPECT_EQ(drawnAt(p, 8200 - 150, t + 850),
              QStringList{"間口" + FormatDecimalText(10, 0) + "m 奥行" + FormatDecimalText(15, 0) + "m"});
    EXPECT_EQ(drawnAt(p, 8200 - 150, t + 150), QStringList{"長方形"});
    EXPECT_EQ(drawnAt(p, 8200 - 150, t + 500), QStringList{"1.5：2.5"});
    EXPECT_EQ(drawnAt(p, 25300, t + 850), QStringList{"防火 高度地区第二種高度地区"});
    EXPECT_EQ(drawing(p, "防火 高度地区第二種高度地区")->font.zenWidth, 190);
    EXPECT_FALSE(FieldVisible(p, "タイトル"));
    EXPECT_EQ(FieldText(p, "入力タイトル"), "調書の題");
    // No direction: the width alone, and the side road's state alone.
    const ReportPage bare = recordOf({{"道路幅員", 6}, {"側道状況", "未舗装"}}, 1);
    // The options set above still hold for this page. A part that is absent takes its separating
    // blank with it.
    EXPECT_EQ(drawnAt(bare, 14200, t + 150), QStringList{"6ｍ"});
    EXPECT_EQ(drawnAt(bare, 14200, t + 850), QStringList{"未舗装"});
}

TEST_F(RecordPageTest, PrefecturalFormsFillEveryNamedField) {
    // The record leaves out 指定建ぺい率 and 標準規模, so their fields must come out blank, and the ratio
    // 1200 tests the thousands separator.
    const Fields reg{{"道路幅員", 6},          {"道路舗装", "舗装"},        {"道路種別", "市道"},
                     {"道路系統", "良"},       {"最寄バス停", "東"},        {"最寄バス停m", 200},
                     {"上水道", "有"},         {"下水道", "無"},            {"都市ガス", "有"},
                     {"区域", "市街化区域"},   {"用途地域", "１中専"},      {"指定容積率", 1200},
                     {"対象規模", 165.5},      {"標準形状", "長方形"},      {"対象形状", "不整形"},
                     {"標準間口", 10},         {"標準奥行", 15},            {"対象間口", 12},
                     {"対象奥行", 14},         {"標準接面関係", "中間画地"}, {"対象接面関係", "角地"},
                     {"対象利用現況", "住宅"}, {"標準標準的使用", "戸建住宅"}, {"標準高低差区分", "高低差"},
                     {"標準高低差1", 1},       {"標準高低差", "高い"}};
    const ReportPage p = recordOf(reg, 18);
    EXPECT_EQ(formOf(p), "SI_03_52.crf");
    // The form may have no such field, hence the null test. If it has one, it must still hold the
    // form's own text.
    const ReportObject *city = p.object("市区町村"); // not set on 18 and 19
    EXPECT_TRUE(!city || city->text == p.form().find("市区町村")->text);
    double bus = 200;
    // Field names and texts for row 1. The bus stop shares one field with its distance, on two
    // lines, just as the lot's name does with its number.
    const struct {
        const char *field;
        QString text;
    } fields[] = {{"標準宅地番号1", "A\r\n1"},
                  {"幅員1", "6ｍ"},
                  {"舗装の有無1", "舗装"},
                  {"道路の種別1", "市道"},
                  {"系統連続性1", "良"},
                  {"最寄ﾊﾞｽ停への距離1", "東\r\n" + DistanceText(bus, 0)},
                  {"上水道1", "有"},
                  {"下水道1", "無"},
                  {"都市ガス1", "有"},
                  {"区域1", "市街化区域"},
                  {"用途地域1", "１中専"},
                  {"指定建ぺい率1", ""},
                  {"指定容積率1", "1,200"},
                  {"標準的画地_規模1", ""},
                  {"評価対象地_規模1", "165.50"},
                  {"標準的画地_形状1", "長方形"},
                  {"評価対象地_形状1", "不整形"},
                  {"標準的画地_間口1", FormatDecimalText(10, 0)},
                  {"標準的画地_奥行1", FormatDecimalText(15, 0)},
                  {"評価対象地_間口1", FormatDecimalText(12, 0)},
                  {"評価対象地_奥行1", FormatDecimalText(14, 0)},
                  {"標準的画地_接面関係1", "中間画地"},
                  {"評価対象地_接面関係1", "角地"},
                  {"評価対象地_利用の現況1", "住宅"},
                  {"標準的画地_標準的使用1", "戸建住宅"}};
    for (const auto &f : fields)
        EXPECT_EQ(FieldText(p, f.field), f.text) << f.field;
    // Layouts 18 and 19 print the height difference without blanks.
    const QString height = FieldText(p, "標準的画地_高低差1");
    // The wording is left open: some text must be there, with neither a half-width nor a
    // full-width blank (0x3000) in it.
    EXPECT_FALSE(height.isEmpty());
    EXPECT_FALSE(height.contains(' ') || height.contains(QChar(0x3000))) << height.toStdString();
    EXPECT_FALSE(p.object("標準的画地_高低差1")->defaultPitch);
}

} // namespace appraised_price_list_test
} // namespace doza::test
