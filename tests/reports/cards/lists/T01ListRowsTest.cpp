// The transaction case list: the style and paper pick form, rows per page and drawer; the rows' texts, places,
// font switches and the correction conditions.
#include "common/TextBytes.h"
#include "reports/PrintTexts.h"
#include "reports/cards/lists/ListPrintFixture.h"

namespace doza::test {
namespace {

class T01ListRowsTest : public ListPrintFixture {
protected:
    // Runs a whole list print: ticks `cases` rows, stores a filled case under the same keys A-1,
    // A-2 and so on, and prints in preview mode. Both calls of keys() give equal keys, so each
    // ticked row finds its case.
    std::vector<ReportPage> print(int style, bool b4, int cases) {
        GridModel list;
        tickAll(list, keys(cases));
        for (const CaseKey &k : keys(cases))
            addCase(transactionCardSession(), k, transactionCase(k));
        T01ListRun run;
        run.options.style = style;
        run.options.b4 = b4;
        run.mode = kPrintPreview;
        run.PRN_MAIN(list, 0);
        return TakeRecordedPages();
    }
};

TEST_F(T01ListRowsTest, StyleAndPaperPickFormRowsAndDrawer) {
    struct Case {
        int style;
        bool b4;
        const char *form;
        size_t pagesFor9;
    };
    // Nine cases are one more than the eight rows of an A4 page, so A4 needs a second page while
    // B4, with 14 rows, still needs one.
    for (const Case &t : {Case{0, false, "MST_T1_7.crf", 2}, Case{0, true, "MST_T1_7B.crf", 1},
                          Case{1, false, "MST_T1_8.crf", 2}, Case{1, true, "MST_T1_8B.crf", 1}}) {
        SCOPED_TRACE(t.form);
        const std::vector<ReportPage> pages = print(t.style, t.b4, 9);
        ExpectNoSkippedSteps();
        ASSERT_EQ(pages.size(), t.pagesFor9);
        EXPECT_EQ(pageForms(pages).front(), U(t.form));
        const ReportPage &p = pages.front();
        if (t.b4) {
            EXPECT_EQ(p.output.paperName, U("B4"));
            EXPECT_EQ(FieldText(p, U("ページ番号")), U("1"));
            EXPECT_EQ(FieldText(p, U("番号9")), U("9"));
            EXPECT_EQ(FieldText(p, U("管理番号1-9")), U("【 A － 9 】"));
            EXPECT_EQ(FieldText(p, U("住居表示1")), U("（仮１）"));
            EXPECT_EQ(FieldText(p, U("権利等補正後1")), U("190,000"));
            // The fixture stores 100 + i at positions 2 and 4 to 13 of the correction page, so a
            // printed number tells its source: 105.0 is position 5, 107.0 position 7 and 111.0
            // position 11.
            EXPECT_EQ(FieldText(p, U("標準1")), t.style == 0 ? U("106.0") : U("105.0"));
            EXPECT_EQ(FieldText(p, U("画地1")), t.style == 0 ? U("+111.0") : U("+107.0"));
            EXPECT_EQ(FieldText(p, U("月率変動率1")), U("+0.25"));
        } else {
            EXPECT_EQ(at(p, 27500, 1900), U("1")); // the page number
            // The ninth case opens the second page: it stands in row 1, whose lines start at 2000,
            // and its number goes on from the first page as 8 + 1 = 9.
            EXPECT_EQ(at(pages[1], 1900, 2000 + 2300), U("9"));
            EXPECT_EQ(at(p, 10000, 2000 + 1950), U("（仮１）"));
            EXPECT_EQ(at(p, 19700, 2000 + 1700), U("105.0")); // 建付, or 標準化補正 of 宅地見込地
        }
    }
}

TEST_F(T01ListRowsTest, RunningNumbersAndLines) {
    const CardBuffer c = transactionCase({U("A"), 1});
    T01ListRun run;
    ReportPage a4 = formPage("MST_T1_7.crf");
    // Row 8 of page 3 follows two full pages, so its running number is 2 × 8 + 8 = 24.
    run.PRN_01_7(a4, c, 8, 3);
    const int base = 8 * 2000;
    EXPECT_EQ(at(a4, 1900, base + 2300), U("24"));
    EXPECT_EQ(at(a4, 2300, base + 1600), U("宅"));
    EXPECT_EQ(at(a4, 6600, base + 1600), U("31"));
    EXPECT_EQ(at(a4, 7000, base + 1600), U("【 A － 1 】"));
    // The contract day is 0 in this case, so the registration date 5, 6, 7 prints behind 登.
    EXPECT_EQ(at(a4, 2300, base + 2300), U("登 令和") + DottedNumText(5, 6, 7));
    EXPECT_EQ(at(a4, 6500, base + 2300), U("実測"));
    EXPECT_EQ(drawn(a4, U("実測"))->font.zenName, U("ＭＳ 明朝"));
    EXPECT_EQ(at(a4, 8600, base + 2300), U("152.50"));
    EXPECT_EQ(at(a4, 17500, base + 1950), U("190,000"));
    EXPECT_EQ(at(a4, 21800, base + 1700), U("売り急ぎ"));
    // Conditions: two to a column of 4200; the seventh opens column 4 on the upper grid line.
    EXPECT_EQ(at(a4, 4200 - 1890, base + 2800), U("画地"));
    // Row 2 of the grid has a text in column 4, and その他2 takes the place of 内容2. As the second of
    // its pair it goes on the lower line, 3150.
    EXPECT_EQ(at(a4, 4200 - 1290, base + 3150), U("その他2"));
    EXPECT_EQ(at(a4, 8400 + 2010, base + 2800), U("0.0")); // an empty rate prints 0.0
    EXPECT_EQ(at(a4, 16800 - 1290, base + 2800), U("内容7"));
    EXPECT_EQ(drawn(a4, U("内容7"))->font.zenWidth, 180);

    ReportPage b4 = formPage("MST_T1_7B.crf");
    // With 14 rows to a B4 page, row 14 of page 2 is number 14 + 14 = 28.
    run.PRN_01_7B(b4, c, 14, 2);
    EXPECT_EQ(FieldText(b4, U("番号14")), U("28"));
    // Rows 1 to 6 are the six lines of group 1, the seventh starts group 2.
    EXPECT_EQ(FieldText(b4, U("内容1-14")).split(U("\r\n")),
              (QStringList{U("内容1"), U("その他2"), U("内容3"), U("内容4"), U("内容5"), U("内容6")}));
    EXPECT_EQ(FieldText(b4, U("補正率1-14")).split(U("\r\n")).at(2), U("0.0"));
    EXPECT_EQ(FieldText(b4, U("条件2-14")), U("画地"));
    EXPECT_EQ(b4.object(U("内容2-14"))->font.zenWidth, 180);
    EXPECT_TRUE(b4.unknownNames().isEmpty()) << b4.unknownNames().join(u',').toStdString();
}

TEST_F(T01ListRowsTest, ItemRules) {
    T01ListRun run;
    const int base = 2000;
    // Draws one case as row 1 of page 1 on a fresh form page, so no drawing of an earlier call can
    // be found by mistake. Row 1 of A4 starts at 2000, the value in base.
    auto row = [&](const CardBuffer &c, bool b4 = false) {
        ReportPage p = formPage(b4 ? "MST_T1_7B.crf" : "MST_T1_7.crf");
        b4 ? run.PRN_01_7B(p, c, 1, 1) : run.PRN_01_7(p, c, 1, 1);
        return p;
    };
    // 60 bytes keep the 300 font, 61 switch to width 250 (B4: the field's width).
    for (int bytes : {60, 61}) {
        CardBuffer c = transactionCase({U("A"), 1});
        // 28 kana of two bytes make 56, and four or five digits bring the address to 60 or 61
        // bytes. Item 36 is emptied below because it prints right behind the address and would
        // lengthen it.
        c.setText(U("ImT_T01_1"), 6, QString(28, QChar(0x3042)) + QString(bytes - 60 + 4, u'1'));
        c.setText(U("ImT_T01_1"), 36, QString());
        ASSERT_EQ(AnsiByteLen(c.text(U("ImT_T01_1"), 6)), bytes);
        const ReportPage a4 = row(c), b4 = row(c, true);
        EXPECT_EQ(drawn(a4, c.text(U("ImT_T01_1"), 6))->font.zenWidth, bytes == 60 ? 300 : 250);
        EXPECT_EQ(b4.object(U("所在1"))->font.zenWidth, bytes == 60 ? 160 : 250);
    }
    // The city name is only put before the address with both codes set; a complete contract date prints 契.
    CardBuffer c = transactionCase({U("A"), 1});
    c.setNumber(U("ImN_T01_1"), 2, 0);
    // A filled 住居表示 takes precedence over the 仮換地, which then prints nowhere.
    c.setText(U("ImT_T01_1"), 7, U("住１"));
    // Day 9 completes the contract date, which then wins over the registration date although that
    // is still complete.
    c.setNumber(U("ImN_T01_1"), 39, 9);
    c.setNumber(U("ImN_T01_4"), 1, 200000);
    c.setNumber(U("SSCheck_T01_4"), 0, 1);
    ReportPage a4 = row(c), b4 = row(c, true);
    EXPECT_EQ(at(a4, 2300, base + 1950), U("中央区一丁目12番3"));
    EXPECT_EQ(at(a4, 11200, base + 1950), U("「住１」"));
    EXPECT_EQ(drawn(a4, U("（仮１）")), nullptr);
    EXPECT_EQ(at(a4, 2300, base + 2300), U("契 令和") + DottedNumText(5, 4, 9));
    EXPECT_EQ(at(a4, 17500, base + 1950), U("?")); // one price when nothing was corrected
    EXPECT_EQ(at(a4, 19200, base + 1700), U("／"));
    EXPECT_EQ(FieldText(b4, U("権利等補正後1")), QString());
    EXPECT_EQ(FieldText(b4, U("建付1")), U("／"));
    // Neither date complete: blanks, no "登 ".
    for (int i : {24, 25, 26, 39})
        c.setNumber(U("ImN_T01_1"), i, 0);
    EXPECT_EQ(at(row(c), 2300, base + 2300).trimmed(), QString());
}

} // namespace
} // namespace doza::test
