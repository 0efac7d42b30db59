// The income case lists: direct-method rows (16 a page), indirect-method rows (8) and rental rows (16 on A4,
// 21 on B4), each from a complete case and by the items' own rules.
#include "common/EraMaster.h"
#include "common/DbOpener.h"
#include "storage/MasterDbs.h"
#include "reports/PrintTexts.h"
#include "reports/cards/lists/ListPrintFixture.h"

namespace doza::test {
namespace {

class IncomeListRowsTest : public ListPrintFixture {};

TEST_F(IncomeListRowsTest, DirectRows) {
    // Code 13 gives the "(都)" behind a benchmark point's name. The loop further down changes this
    // setting, so it is put in place here first.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    S01ListRun run;
    struct Case {
        const char *name;
        int kind;
        double use;
        const char *shown, *useText;
    };
    // Kind 1 adds the prefecture word to the name, but not with use 20, which prints "(林)" in
    // place of a number. A use of 0 prints "0" for kind 2 and nothing for kind 0.
    for (const Case &t : {Case{"中央", 1, 5, "中央(都)", "5"}, Case{"中央", 1, 20, "中央", "(林)"},
                          Case{"中央", 2, 0, "中央", "0"}, Case{"中央", 0, 0, "中央", ""}}) {
        SCOPED_TRACE(t.shown);
        ReportPage p = formPage("MST_S1_1.crf");
        run.PRN_01_1(p, directCase(t.name, t.kind, t.use), 3, 2);
        // The row number runs on over the pages: slot 3 of page 2 is (2 − 1) × 16 + 3 = 19. Rows
        // are 1000 apart from 3600, so slot 3 has its upper line at 3600 + 2 × 1000 = 5600 and its
        // lower line at 6100.
        EXPECT_EQ(at(p, 1900, 5600), U("19"));
        EXPECT_EQ(at(p, 2300, 5600), U(t.shown));
        EXPECT_EQ(at(p, 2800, 6100), U(t.useText));
        EXPECT_EQ(at(p, 7700, 6100), U("0"));     // 総収益 0 in the plain format
        EXPECT_EQ(at(p, 27500, 6100), QString()); // per ㎡ 0 through FormatPrintNum
        EXPECT_EQ(at(p, 10200, 6100), U("2,000"));
        EXPECT_EQ(at(p, 20200, 5600), U("7000.0000"));
        EXPECT_EQ(at(p, 22050, 5600), U("1.5"));
        // The offending texts are joined into one string, so a failure prints them instead of a
        // bare count.
        EXPECT_EQ(textsOverRules(p).join(u'\n').toStdString(), "");
    }
    // Every other column at its right edge and line.
    {
        ReportPage p = formPage("MST_S1_1.crf");
        run.PRN_01_1(p, directCase("中央", 0, 1), 1, 1);
        const struct {
            int edge, y;
            // For slot 1 the upper line is at 3600 and the lower at 4100. Figures are looked up by
            // their right edge, so a change in their length does not move the lookup.
            const char *text;
        } cols[] = {{4500, 4100, "2"},       {12700, 4100, "3,000"},  {15200, 4100, "4,000"},
                    {17700, 4100, "5,000"},  {20200, 4100, "8,000"},  {21200, 3600, "5.0"},
                    {22100, 4100, "9000.0"}, {24900, 4100, "10,000"}, {1900, 3600, "1"}};
        for (const auto &c : cols)
            EXPECT_EQ(at(p, c.edge, c.y), U(c.text)) << c.edge << "/" << c.y;
    }
    // The prefecture kind of a benchmark point's name follows the settings' code.
    for (const auto &[code, shown] : {std::pair{1, "中央(道)"}, {26, "中央(府)"}, {27, "中央(府)"}, {14, "中央(県)"}}) {
        // The same run object draws with each code, so the code has to be looked up for each row
        // and not kept from the first one.
        defaultInfo().gaSetteiPrefCode[0] = code;
        ReportPage p = formPage("MST_S1_1.crf");
        run.PRN_01_1(p, directCase("中央", 1, 5), 1, 1);
        EXPECT_EQ(at(p, 2300, 3600), U(shown)) << code;
    }
    defaultInfo().gaSetteiPrefCode[0] = 13;
    // A name of 18 bytes is narrowed; the next column is back in the default font.
    ReportPage p = formPage("MST_S1_1.crf");
    // Nine full-width characters count two bytes each, which makes 18. Kind 2 adds no prefecture
    // word, so the length is that of the name alone, and its width falls from 300 to 260.
    run.PRN_01_1(p, directCase("九文字の宅地名です", 2, 1), 1, 1);
    EXPECT_EQ(drawn(p, U("九文字の宅地名です"))->font.zenWidth, 260);
    // The pointer is used on the next line, so a missing text must end the test here.
    ASSERT_TRUE(drawnAt(p, 2800, 4100));
    EXPECT_EQ(drawnAt(p, 2800, 4100)->font.zenWidth, 300);

    // Through the run: 16 to a page, nothing left unnamed or failed.
    GridModel list;
    // 17 cases are one more than a page of 16 holds, which brings the second page form.
    tickAll(list, keys(17, "D"));
    for (const CaseKey &k : keys(17, "D"))
        addCase(directCardSession(), k, directCase("中央", 0, 1));
    run.mode = kPrintPreview;
    run.PRN_MAIN(list, 0);
    EXPECT_EQ(pageForms(TakeRecordedPages()), (QStringList{U("MST_S1_1.crf"), U("MST_S1_1.crf")}));
    ExpectNoSkippedSteps();
}

TEST_F(IncomeListRowsTest, IndirectRows) {
    S02ListRun run;
    ReportPage p = formPage("MST_S2_1.crf");
    const CardBuffer c = indirectCase();
    run.PRN_01_1(p, c, 1, 2);
    // A row is 2000 high and its base is slot × 2000: 2000 for slot 1 and 16000 for slot 8. The
    // page number only changes the printed number, here 8 + 1 = 9.
    const int base = 2000;
    EXPECT_EQ(at(p, 1900, base + 2100), U("9"));
    EXPECT_EQ(at(p, 2300, base + 1600), U("間"));
    EXPECT_EQ(at(p, 5350, base + 1900), U("「住２」"));
    EXPECT_EQ(at(p, 6600, base + 2200), U("実測"));
    EXPECT_EQ(at(p, 9700, base + 2200), U("99.50"));
    EXPECT_EQ(at(p, 13800, base + 2200), U("98.00"));
    EXPECT_EQ(at(p, 23300, base + 2100), U("+0.50"));
    EXPECT_EQ(at(p, 24700, base + 1600), U("0.0")); // a factor of 0 among the figures
    EXPECT_EQ(drawn(p, U("親族間"))->font.zenWidth, 210);
    // The narrowing to 210 ends with the text that needed it, and the rate is back at 300.
    EXPECT_EQ(drawn(p, U("+0.50"))->font.zenWidth, 300);
    // Grid rows 1 and 2 share column 1, row 3 opens column 2; a rate of 0 prints nothing.
    EXPECT_EQ(at(p, 2300, base + 2600), U("環境"));
    EXPECT_EQ(at(p, 2800, base + 3100), U("内容2"));
    EXPECT_EQ(at(p, 6500, base + 2600), U("環境"));
    // This is the place of the rate for grid column 1, whose rate of 0 is left out, unlike the 0.0
    // among the figures above.
    EXPECT_EQ(at(p, 6200, base + 2600), QString());
    EXPECT_EQ(at(p, 10400, base + 2600), U("+2.0"));
    // The other figures at their right edges and lines (A at +1600, B at +2100).
    const struct {
        int edge, y;
        const char *text;
    } figures[] = {{4800, 2100, "8"},      {16400, 1600, "100"},   {18900, 1600, "101.0000"}, {18900, 2100, "102"},
                   {20300, 1600, "103.0"}, {20300, 2100, "105.0"}, {21500, 1600, "106.0"},    {24700, 2100, "+110.0"},
                   {26100, 1600, "+108.0"}, {26100, 2100, "+111.0"}, {27400, 1600, "+109.0"}, {27400, 2100, "+112.0"}};
    for (const auto &f : figures)
        EXPECT_EQ(at(p, f.edge, base + f.y), U(f.text)) << f.edge << "/" << f.y;
    // The expected text comes from CodePrintText too, so this line mainly fixes where the location
    // stands. The next test spells out the city name in front of it.
    EXPECT_EQ(at(p, 5350, base + 1600), CodePrintText(1, 0, 0, U("西区二丁目")));

    CardBuffer lotOnly = c;
    // With text 7 gone the mark of the provisional lot takes the same place. "「住２」" above
    // therefore has precedence when a case has both.
    lotOnly.setText(U("ImT_S02_1"), 7, QString());
    ReportPage q = formPage("MST_S2_1.crf");
    run.PRN_01_1(q, lotOnly, 8, 1);
    EXPECT_EQ(at(q, 1900, 16000 + 2100), U("8"));
    EXPECT_EQ(at(q, 5350, 16000 + 1900), U("（仮２）"));

    // The register area when 公簿 is chosen; a content typed under その他 is printed instead of the choice.
    CardBuffer registered = c;
    // The two options are one choice, so one is set and the other cleared. The label and the area
    // change together, from 実測 with 99.50 to 公簿 with 100.00.
    registered.setNumber(U("SSOption_S02_3"), 0, 1);
    registered.setNumber(U("SSOption_S02_3"), 1, 0);
    // Column 4 holds the typed content and wins over the choice in column 3.
    registered.setCell(U("vaSpread_S02_8"), 4, 1, U("その他の内容"));
    ReportPage r = formPage("MST_S2_1.crf");
    run.PRN_01_1(r, registered, 1, 1);
    EXPECT_EQ(at(r, 6600, 2000 + 2200), U("公簿"));
    EXPECT_EQ(at(r, 9700, 2000 + 2200), U("100.00"));
    EXPECT_EQ(at(r, 2800, 2000 + 2600), U("その他の内容"));
    EXPECT_TRUE(q.unknownNames().isEmpty());
    EXPECT_EQ(textsOverRules(q).join(u'\n').toStdString(), "");
}

TEST_F(IncomeListRowsTest, IndirectRowsFontsLocationAndLongOrEmptyGrids) {
    // The city name is looked up in a master file under this folder. Without it the run could not
    // turn a code into "千代田区".
    folders().gszCaseMasterPath = path("MST");
    QDir().mkpath(path("MST"));
    {
        // The file is created and closed through one handle, then opened again through another to
        // insert the row. Both are closed before the run reads it.
        Database db;
        CreateMasterFileFromSchema(path("MST/MST_003_13.MDB"), db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n内容 | Text(40) | | "
                                     "allowed\n印刷内容 | Text(30) | | allowed\nindex IDX1 | primary | 行番号\n"));
        db.Close();
        Database m;
        ASSERT_TRUE(DB_Open(m, path("MST/MST_003_13.MDB")));
        m.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田区')"));
        DB_Close(m);
    }
    S02ListRun run;
    CardBuffer c = indirectCase();
    // 13 matches the end of the master's file name and 101 the コード of its single row, and together
    // they lead to "千代田区".
    c.setNumber(U("ImN_S02_1"), 2, 13);
    c.setNumber(U("ImN_S02_1"), 3, 101);
    // Texts 7 and 8 are the sources of the two marks behind the location. With both empty there is
    // no mark to print.
    c.setText(U("ImT_S02_1"), 7, QString());
    c.setText(U("ImT_S02_1"), 8, QString());
    for (int r = 4; r <= 13; ++r) { // no upper bound: row 13 opens column 7
        c.setCell(U("vaSpread_S02_8"), 1, r, U("画地条件"));
        c.setCell(U("vaSpread_S02_8"), 3, r, U("行%1").arg(r));
        c.setCell(U("vaSpread_S02_8"), 5, r, U("-1.5"));
    }
    // The card stays the same in both passes, so the name in front of the location can only come
    // from the option.
    for (const bool cityName : {true, false}) {
        run.options.cityName = cityName;
        ReportPage p = formPage("MST_S2_1.crf");
        run.PRN_01_1(p, c, 8, 1);
        const int base = 16000;
        EXPECT_EQ(at(p, 5350, base + 1600), cityName ? U("千代田区西区二丁目") : U("西区二丁目"));
        // Either no drawing at all or a box with an empty text is accepted, so the pointer is
        // tested before it is used.
        const PageDrawing *note = drawnAt(p, 5350, base + 1900); // neither 住居表示 nor 仮換地: no text
        EXPECT_TRUE(!note || note->text.isEmpty()) << note->text.toStdString();
        // Grid row r goes to column (r + 1) / 2, odd rows on the +2600 line and even rows on
        // +3100. Column n has its word at 4200 × n − 1900, its content 500 further right and the
        // right edge of its rate at 4200 × n + 2000. Row 13 thus opens column 7, and row 12 is the
        // lower line of column 6.
        EXPECT_EQ(at(p, 4200 * 7 - 1900, base + 2600), U("画地"));
        EXPECT_EQ(at(p, 4200 * 7 - 1400, base + 2600), U("行13"));
        EXPECT_EQ(at(p, 4200 * 7 + 2000, base + 2600), U("-1.5"));
        EXPECT_EQ(at(p, 4200 * 6 - 1400, base + 3100), U("行12"));
        // Group word and content in 180 × 280, the rate in the default font.
        EXPECT_EQ(std::pair(drawn(p, U("行13"))->font.zenWidth, drawn(p, U("行13"))->font.zenHeight),
                  std::pair(180, 280));
        EXPECT_EQ(drawnAt(p, 4200 * 7 - 1900, base + 2600)->font.zenWidth, 180);
        EXPECT_NE(drawnAt(p, 4200 * 7 + 2000, base + 2600)->font.zenWidth, 180);
    }
    // An empty grid draws nothing on the factor lines.
    CardBuffer empty = indirectCase();
    // These are the three rows that the case fills. All five columns are emptied, as a single
    // word, content or rate left over would still print.
    for (int r = 1; r <= 3; ++r)
        for (int col = 1; col <= 5; ++col)
            empty.setCell(U("vaSpread_S02_8"), col, r, QString());
    ReportPage q = formPage("MST_S2_1.crf");
    run.PRN_01_1(q, empty, 1, 1);
    // The factor lines of slot 1 begin at 2000 + 2600 = 4600, so each text that is not empty must
    // lie above that.
    for (const ReportPage::Placed &d : q.drawings())
        if (d.drawing.kind == PageDrawing::TextBox && !d.drawing.text.isEmpty())
            EXPECT_LT(d.drawing.y, 2000 + 2600) << d.drawing.text.toStdString();
    ExpectNoSkippedSteps();
}

TEST_F(IncomeListRowsTest, RentalRows) {
    S05ListRun run;
    const CardBuffer c = rentalCase();
    ReportPage b4 = formPage("MST_S5_4B.crf");
    run.PRN_01_1B(b4, c, 21, 2);
    // B4 takes 21 rows, so the last slot of page 2 is 21 + 21 = 42. The slot number is also the
    // end of each field name.
    EXPECT_EQ(FieldText(b4, U("番号21")), U("42"));
    EXPECT_EQ(FieldText(b4, U("管理番号1-21")), U("【 A － 12 】"));
    EXPECT_EQ(FieldText(b4, U("賃貸時点21")), DottedNumText(5, 0, 1));
    EXPECT_EQ(FieldText(b4, U("建築時期21")), U("平成10年3月"));
    EXPECT_EQ(FieldText(b4, U("構造21")), U("ＲＣ(一部Ｓ)"));
    EXPECT_EQ(b4.object(U("構造21"))->font.zenWidth, 270);
    EXPECT_EQ(b4.object(U("区域区分21"))->font.zenWidth, 270);
    // The corrected rent is 100,000 × 102.0 / 100.0 = 102,000. This case has no actual rent, so
    // that field and its corrected value stay empty instead of showing 0.
    EXPECT_EQ(FieldText(b4, U("実質補正後賃料21")), U("102,000"));
    EXPECT_EQ(FieldText(b4, U("実際賃料21")), QString());
    EXPECT_EQ(FieldText(b4, U("実際補正後賃料21")), QString());
    EXPECT_EQ(FieldText(b4, U("月率変動率21")), U("(-0.20)"));
    EXPECT_TRUE(b4.unknownNames().isEmpty()) << b4.unknownNames().join(u',').toStdString();

    CardBuffer bare = c;
    // Text 4 and the numbers 3 and 4 make up 建築時期, and they are cleared together so that no part
    // of the date is printed.
    bare.setText(U("ImT_S05_2"), 4, QString());
    bare.setNumber(U("ImN_S05_2"), 3, 0);
    bare.setNumber(U("ImN_S05_2"), 4, 0);
    // Without the other text the structure is printed with no brackets. The ten full-width
    // characters set below make 20 bytes, enough to narrow it to 220.
    bare.setText(U("ImT_S05_2"), 3, QString());
    bare.setText(U("ImT_S05_2"), 2, U("鉄骨鉄筋コンクリート"));
    ReportPage a4 = formPage("MST_S5_4.crf");
    run.PRN_01_1(a4, bare, 1, 1);
    EXPECT_EQ(at(a4, 16300, 3600), QString()); // no 建築時期
    EXPECT_EQ(drawn(a4, U("鉄骨鉄筋コンクリート"))->font.zenWidth, 220);
    EXPECT_EQ(drawn(a4, U("北ビル"))->font.zenWidth, 300);
    EXPECT_EQ(at(a4, 28200, 3600), U("102,000"));
    EXPECT_EQ(drawn(a4, U("【 A － 12 】")), nullptr); // A4 shows no key
    EXPECT_EQ(drawn(a4, U("市街化区域"))->font.zenWidth, 270);
    // Every row's two lines stay inside its ruled row, the last row of the page too.
    run.PRN_01_1(a4, c, 16, 1);
    EXPECT_EQ(textsOverRules(a4).join(u'\n').toStdString(), "");

    // Through the run: B4 takes 21 a page and fills "ページ番号".
    GridModel list;
    // 22 cases would need two pages on A4 as well. That case 22 stands in slot 1 of page 2 is what
    // proves 21 rows to a page; with 16 it would be slot 6.
    tickAll(list, keys(22));
    for (const CaseKey &k : keys(22))
        addCase(rentalCardSession(), k, c);
    run.options.b4 = true;
    run.mode = kPrintPreview;
    run.PRN_MAIN(list, 0);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[1], U("ページ番号")), U("2"));
    EXPECT_EQ(FieldText(pages[1], U("番号1")), U("22"));
    ExpectNoSkippedSteps();
}

TEST_F(IncomeListRowsTest, RentalRowsEveryItemOnA4AndB4) {
    S05ListRun run;
    CardBuffer c = rentalCase();
    // The actual rent is set here, so both of its items print as well: 80,000 × 102.0 / 100.0 =
    // 81,600.
    c.setNumber(U("ImN_S05_3"), 1, 80000);
    ReportPage a4 = formPage("MST_S5_4.crf");
    run.PRN_01_1(a4, c, 2, 1);
    // Slot 2 begins one row of 1000 below 3600. Items alone in their cell stand on the middle
    // line, 400 under the upper one.
    const int upper = 4600, middle = 5000, lower = 5100;
    const QString dotted = DottedNumText(5, 0, 1);
    const struct {
        int x, y;
        QString text;
        const char *field; // the B4 field without its slot number
    } items[] = {{1900, lower, U("2"), "番号"},
                 {2300, upper, U("賃"), "事例番号1-"},
                 {3700, lower, U("3"), "事例番号2-"},
                 {5350, upper, U("北区三丁目"), "所在"},
                 {5350, lower, U("北ビル"), "ビルアパート"},
                 {11900, upper, U("事務所"), "契約用途"},
                 {13900, lower, U("55.50"), "契約面積"},
                 {16300, lower, dotted, "賃貸時点"},
                 {16300, upper, U("平成10年3月"), "建築時期"},
                 {14100, upper, U("ＲＣ(一部Ｓ)"), "構造"},
                 {16100, lower, U("800.00"), "延床面積"},
                 {17700, upper, U("市街化区域"), "区域区分"},
                 {17700, lower, U("商業地域"), "用途地域"},
                 {22400, upper, U("100,000"), "実質賃料"},
                 {22400, lower, U("80,000"), "実際賃料"},
                 {23700, middle, U("100.0"), "事情"},
                 {24900, upper, U("(-0.20)"), "月率変動率"},
                 {24800, lower, U("102.0"), "時点"},
                 {25900, middle, QString(), "標準"},
                 {28200, upper, U("102,000"), "実質補正後賃料"},
                 {28200, lower, U("81,600"), "実際補正後賃料"}};
    ReportPage b4 = formPage("MST_S5_4B.crf");
    // Slot 21 of page 2 is used here and slot 2 of page 1 on A4. One table serves both papers,
    // since only the row number depends on slot and page.
    run.PRN_01_1B(b4, c, 21, 2);
    for (const auto &i : items) {
        // 標準 is empty in this case. On A4 an empty text and the helper's "?" both pass, while B4
        // must have an empty field.
        if (i.text.isEmpty())
            EXPECT_TRUE(at(a4, i.x, i.y).isEmpty() || at(a4, i.x, i.y) == U("?")) << i.field;
        else
            EXPECT_EQ(at(a4, i.x, i.y), i.text) << i.field;
        // The row number is 2 on A4 and 42 on B4, so the shared text cannot hold for it.
        if (QString::fromUtf8(i.field) != U("番号"))
            EXPECT_EQ(FieldText(b4, U(i.field) + U("21")), i.text) << i.field;
    }
    EXPECT_EQ(drawn(a4, U("平成10年3月"))->font.zenWidth, 200);
    EXPECT_EQ(drawn(a4, U("平成10年3月"))->width, 3000);
    EXPECT_EQ(drawn(a4, U("ＲＣ(一部Ｓ)"))->width, 3000);
    EXPECT_EQ(drawn(a4, U("商業地域"))->font.zenWidth, 270);
    EXPECT_EQ(drawn(a4, U("800.00"))->font.zenWidth, 300); // the default font after the narrowed items
    // B4 leaves 用途地域 at another width, while A4 narrows the same text to 270.
    EXPECT_NE(b4.object(U("用途地域21"))->font.zenWidth, 270);

    // A location past 60 bytes and a structure with its other text past 16 bytes narrow on both papers.
    CardBuffer wide = c;
    // 30 full-width characters and one plain digit make 61 bytes, one past the limit of 60.
    const QString location = QString(30, QChar(0x3042)) + U("1");
    wide.setText(U("ImT_S05_1"), 8, location);
    wide.setText(U("ImT_S05_2"), 2, U("鉄骨造"));
    // The blank at the end is dropped before the brackets go on. "鉄骨造(一部木造二階)" then has 6 + 1 + 12
    // + 1 = 20 bytes, past the limit of 16.
    wide.setText(U("ImT_S05_2"), 3, U("一部木造二階 "));
    ReportPage a4w = formPage("MST_S5_4.crf");
    run.PRN_01_1(a4w, wide, 1, 1);
    EXPECT_EQ(drawn(a4w, location)->font.zenWidth, 230);
    // The building name shares the cell with the narrowed location but is drawn at the default
    // width again.
    EXPECT_EQ(drawn(a4w, U("北ビル"))->font.zenWidth, 300);
    EXPECT_EQ(drawn(a4w, U("鉄骨造(一部木造二階)"))->font.zenWidth, 220);
    ReportPage b4w = formPage("MST_S5_4B.crf");
    run.PRN_01_1B(b4w, wide, 1, 1);
    EXPECT_EQ(b4w.object(U("所在1"))->font.zenWidth, 230);
    EXPECT_EQ(FieldText(b4w, U("構造1")), U("鉄骨造(一部木造二階)"));
    EXPECT_EQ(b4w.object(U("構造1"))->font.zenWidth, 220);
    EXPECT_EQ(FieldText(b4w, U("番号1")), U("1"));
    ExpectNoSkippedSteps();
}

} // namespace
} // namespace doza::test
