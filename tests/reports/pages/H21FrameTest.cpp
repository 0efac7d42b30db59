/*
 * Draws the pages of the 2009 report from rows the tests store themselves and compares texts,
 * label visibility and drawn marks with fixed values. Rows go into the databases of the lot,
 * settings and option checks are set, and then H21_DrawPage opens a form and hands the page to a
 * callback that runs the blocks under test. The finished page comes back through
 * TakeRecordedPages, so recording has to be on while drawing; the tests of the PDF writer switch
 * it off on purpose. Settings, the workbook context and the print job are reached through global
 * accessors, which is why rows and settings must be in place before the draw and are reset around
 * it. The later tests go through H21_Form1, which also picks the form file and adds the pages of
 * child lots.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "reports/PrintTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ReportFields.h"
#include "reports/output/Workbook.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21IssuerBlocks.h"
#include "reports/pages/H21Pages.h"
#include "reports/pages/H21Summary.h"
#include "reports/pages/PageFrame.h"
#include "settings/CodeMasters.h"
#include "settings/MasterListSupport.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/OptionDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/PageCells.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace h21_frame_test {

using Row = InsertValues;

// Fixture for the blocks of a page. It starts from empty databases, the standard summary and print
// styles and a running recorder, so a test states only the rows and settings in which it differs.
class H21FrameTest : public LotTestEnv {
protected:
    // The base fixture goes first and the settings are reset before the two styles are chosen; the
    // other way round the reset would wipe them. The databases get their tables but no rows, so a
    // test that inserts nothing draws a lot without any record.
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        gtSettings().SummaryStyleNo = kH21SumStandard;
        gtSettings().PrintStyleNo = kH21PrintStandard;
        StartRecordingPages();
        // With check 2 off, the stored name of the appraiser is printed.
        // CoverNumberSettingsAndLongConditions switches it on and expects the name field to stay
        // as the form has it.
        options.SetCheck(2, 0);
        Database db;
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        CreateDb_SI_10(1, LotFilePath(U("SI_10.MDB")), db);
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        // The fields of Forms 2 and 3 that the price summary block writes, until their own forms exist.
        writeFile(
            U("Zav_U8/H21_TEST.crf"),
            QStringLiteral("DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n").toUtf8() +
                fieldsOf({"宅地1", "宅地2", "宅地3", "宅地4", "所在地番", "住居表示", "地積", "標準価格", "鑑定総額",
                          "鑑定価格", "比準価格", "収益価格", "積算価格", "規準価格", "(比)準価格", "個性率"}) +
                "END\n");
    }
    // Undoes SetUp in reverse, with the base fixture last. The workbook context and the settings
    // are global, so a sheet or style left behind would change what the next test draws.
    void TearDown() override {
        StopRecordingPages();
        ResetReportWorkbook();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // Makes one field line per name, stacked from y=1000 in steps of 500. With a height of 400
    // they never overlap: the first covers 1000 to 1400 and the second starts at 1500. No text
    // attribute is given, so a field that no block writes reads as empty.
    static QByteArray fieldsOf(std::initializer_list<const char *> names) {
        QByteArray out;
        int y = 1000;
        for (const char *n : names) {
            out += QStringLiteral("field name=\"%1\" x=1000 y=%2 w=8000 h=400 size=300x300 hansize=150x300\n")
                       .arg(U(n))
                       .arg(y)
                       .toUtf8();
            y += 500;
        }
        return out;
    }

    // With lot left true the row gets the key columns of kKey, so the blocks find it for the lot
    // that call() asks for. Pass false for tables that are keyed otherwise, such as the title page
    // and the pattern table, whose rows carry a 頁番号 instead.
    static void insert(const QString &file, const char *table, Row fields, bool lot = true) {
        InsertRow(file, table, fields, lot ? &kKey : nullptr);
    }
    // The trailing underscore is needed because register is a reserved word in C++.
    static void register_(Row fields) { insert(RegisterDbPath(7), "主テーブル", fields); }
    static void prices(Row fields) { insert(U("SI_00.MDB"), "主テーブル", fields); }

    // Stores a title page and a cover whose number and date differ on purpose (77 against 第12, 1
    // January of year 8 against 25 January of year 9), so a printed value tells which record it
    // came from. The spaces round 提出先 and after 資格 are test input too: the first must be trimmed,
    // the second kept or dropped depending on AppraiserTitle.
    void titleAndCover(const QString &relation = QString()) {
        insert(U("SI_01.MDB"), "主テーブル",
               {{"頁番号", 1},
                {"価格時点", U("令和")},
                {"価格年", 9},
                {"価格月", 1},
                {"提出先", U("  東町長  ")},
                {"発行番号", U("77")},
                {"発行時点", U("令和")},
                {"発行年", 8},
                {"発行月", 1},
                {"発行日", 1},
                {"住所", U("東町1-1")},
                {"名称", U("東町鑑定所")},
                {"資格", U("不動産鑑定士  ")},
                {"氏名", U("山田 太郎")},
                {"市区町村コード", U("横浜市")}},
               false);
        // The stored 文章パターン decides which default texts fill the fields that have no text of their
        // own, as 価格の種類 does here.
        insert(U("SI_10.MDB"), "サブテーブル",
               {{"頁番号", 1}, {"文章パターン", U("H21標準様式")}, {"依頼目的", U("課税のため")}}, false);
        insert(U("SI_10.MDB"), "主テーブル",
               {{"縁故", relation},
                {"評価日", U("令和9年1月1日")},
                {"調査日", U("令和8年12月1日")},
                {"資料", U("登記簿")},
                {"照合", U("一致")},
                {"発行番号", U("第12")},
                {"発行年月日", U("令和9年1月25日")},
                {"その他評価条件", U("")}});
    }

    // Holds a pointer to the options of the fixture and no copy, so a SetCheck made before the
    // draw counts even if the call was built earlier. No page number is set; tests that need one
    // assign pageNo themselves.
    PageDrawCall call(int mode = kPrintPreview) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = kKey;
        return c;
    }

    // Draws one page on `form` with the blocks in the order of the first page and hands it back.
    ReportPage draw(int kind, const QString &form = U("F-1.crf"), std::optional<QString> pageNo = std::nullopt) {
        PageDrawCall c = call();
        c.pageNo = pageNo;
        // EXPECT is used here because an ASSERT can't stand in a function that returns a value. A
        // failed draw therefore runs on to the checks below.
        EXPECT_TRUE(H21_DrawPage(c, kind, form, [](H21Page &p) {
            H21_IssuerBlock(p);
            H21_ConditionsBlock(p);
            H21_LotHeaderBlock(p);
            H21_PriceSummaryBlock(p);
        }));
        const std::vector<ReportPage> out = TakeRecordedPages();
        EXPECT_EQ(out.size(), 1u);
        // back() on an empty vector is undefined, so when nothing was recorded the caller gets a
        // page of an empty form.
        return out.empty() ? ReportPage(ReportForm{}) : out.back();
    }
    // Draws the price block alone on the small form that SetUp writes, so its results can't be
    // mixed with those of another block.
    ReportPage drawPrices(int kind) {
        EXPECT_TRUE(H21_DrawPage(call(), kind, U("H21_TEST.crf"), [](H21Page &p) { H21_PriceSummaryBlock(p); }));
        const std::vector<ReportPage> out = TakeRecordedPages();
        return out.empty() ? ReportPage(ReportForm{}) : out.back();
    }
    static QString text(const ReportPage &p, const char *name) { return FieldText(p, U(name)); }
    static bool visible(const ReportPage &p, const char *name) { return FieldVisible(p, U(name)); }
    // Keeps the order in which the shapes were drawn. The tests rely on it when they take index 0
    // for the upper strike line and index 1 for the lower.
    static std::vector<PageDrawing> drawn(const ReportPage &p, PageDrawing::Kind kind) {
        std::vector<PageDrawing> out;
        for (const auto &d : p.drawings())
            if (d.drawing.kind == kind)
                out.push_back(d.drawing);
        return out;
    }

    // Static because insert() is static and takes its address; inline lets it be initialised
    // inside the class. Rows stored through insert() and pages drawn through call() share this
    // key, which is how they meet.
    static inline const LotKey kKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    // Not static: GoogleTest builds a new fixture object for each test, so checks set in one test
    // don't reach the next.
    ReportPrintOptions options;
};

// The full path of a first page, with all four blocks on one form. The figures fit one another:
// 110,000 per square metre times 165.5 gives the total of 18,205,000. The abbreviation 駅前 is
// stored as well, but the lot number must still print as A, since LotNumberAbbrev is not set.
TEST_F(H21FrameTest, FirstPageCarriesTheIssuerConditionsLotAndPrices) {
    titleAndCover(U("無"));
    register_({{"所在地番", U("東町一丁目1番")}, {"住居表示", U("1-1")}, {"地積", 165.5}, {"略称", U("駅前")}});
    prices({{"標準価格", 120000}, {"鑑定価格", 110000}, {"総額", 18205000}});
    gtSettings().IssueNoSource = 0; // "表題入力の番号"
    gtSettings().IssueDateSource = 0;
    gtSettings().AppraiserTitle = 0; // "(補)を＝で消す"

    const ReportPage p = draw(kH21Form1, U("F-1.crf"), U("3"));
    EXPECT_EQ(text(p, "頁"), U("3"));
    EXPECT_EQ(text(p, "価格和暦"), U("令和"));
    EXPECT_EQ(text(p, "価格年"), U("9"));
    EXPECT_EQ(text(p, "価格月"), U("1"));
    EXPECT_EQ(text(p, "提出先"), U("東町長"));
    EXPECT_EQ(text(p, "発行番号"), U("77"));
    // The date is put together from the separate era, year, month and day columns of the title
    // page, in full-width digits with a full-width space before each number and one at the end.
    EXPECT_EQ(text(p, "発行年月日"), U("令和　８年　１月　１日　"));
    EXPECT_EQ(text(p, "不動産住所"), U("東町1-1"));
    EXPECT_EQ(text(p, "不動産名称"), U("東町鑑定所"));
    // The two spaces stored after the qualification are gone before (補) is appended; otherwise the
    // strike lines, which have fixed coordinates, would not meet it.
    EXPECT_EQ(text(p, "鑑定士資格"), U("不動産鑑定士(補)"));
    EXPECT_EQ(text(p, "氏名"), U("山田 太郎"));
    // "(補)" struck out by two lines 1 mm apart.
    const std::vector<PageDrawing> lines = drawn(p, PageDrawing::Line);
    // ASSERT and not EXPECT, because the next lines index both entries.
    ASSERT_EQ(lines.size(), 2u);
    // Coordinates are in hundredths of a millimetre. The line runs from 239 mm to 245 mm, is 0.3
    // mm thick, and has its partner 100 units lower.
    EXPECT_EQ(lines[0].x, 23900);
    EXPECT_EQ(lines[0].y, 9000);
    EXPECT_EQ(lines[0].x + lines[0].width, 24500);
    EXPECT_EQ(lines[1].y, 9100);
    EXPECT_EQ(lines[0].lineWidth, 30);
    // The conditions: the interest word circled, texts and the default of the stored pattern.
    EXPECT_EQ(text(p, "利害関係"), U("無 ・ 有 (\u3000\u3000\u3000\u3000)"));
    const std::vector<PageDrawing> circles = drawn(p, PageDrawing::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    // A drawing holds its top left corner, while the mark is defined by its centre. For the centre
    // 9650, 11850 and an ellipse of 500 by 400, the corner is 9400, 11650.
    EXPECT_EQ(circles[0].x, 9650 - 250);
    EXPECT_EQ(circles[0].y, 11850 - 200);
    EXPECT_EQ(circles[0].width, 500);
    EXPECT_EQ(text(p, "鑑定評価日"), U("令和9年1月1日"));
    EXPECT_EQ(text(p, "実地調査日"), U("令和8年12月1日"));
    EXPECT_EQ(text(p, "確認資料"), U("登記簿"));
    EXPECT_EQ(text(p, "照合結果"), U("一致"));
    EXPECT_EQ(text(p, "依頼目的"), U("課税のため"));
    // The expected text is fetched with the same lookup for the same pattern. Two empty strings
    // would also be equal, so the next line makes sure that the default has content.
    EXPECT_EQ(text(p, "価格の種類"), GetDefaultReportText(QString(), U("H21標準様式"), U("価格の種類")));
    EXPECT_FALSE(text(p, "価格の種類").isEmpty());
    // The number came from the title page: the cover's own number is not written.
    EXPECT_TRUE(visible(p, "Label第"));
    // Lot header and prices.
    EXPECT_EQ(text(p, "宅地1"), U("A"));
    EXPECT_EQ(text(p, "所在地番"), U("東町一丁目1番"));
    EXPECT_EQ(text(p, "住居表示"), U("1-1"));
    EXPECT_EQ(text(p, "標準価格"), U("120,000"));
    EXPECT_EQ(text(p, "鑑定総額"), U("18,205,000"));
    EXPECT_EQ(text(p, "鑑定価格"), U("110,000"));
}

// Checks two independent rules: the relation decides which word is circled and what stands in the
// brackets, and the summary style decides where the pair of words stands on the page.
TEST_F(H21FrameTest, InterestMarkByStyleAndRelation) {
    struct Case {
        const char16_t *relation;
        int style;
        const char16_t *text;
        int centreX, centreY;
    };
    // 無 is circled at the base point of the style; any other relation here moves the circle 950 to
    // the right, onto 有. Under style 0 that is 9650 + 950 = 10600. Plain 無 and 有 leave four
    // full-width blanks in the brackets. Other texts are set between one space on each side
    // without trimming, so " 親族 " shows two spaces on each side, and an empty relation gives two
    // spaces and still circles 有.
    const Case cases[] = {
        {u"無", 1, u"無 ・ 有 (\u3000\u3000\u3000\u3000)", 9350, 9850},
        {u"有", 2, u"無 ・ 有 (\u3000\u3000\u3000\u3000)", 9050 + 950, 13550},
        {u" 親族 ", 0, u"無 ・ 有 (  親族  )", 9650 + 950, 11850},
        {u"", 5, u"無 ・ 有 (  )", 9650 + 950, 11850},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.relation).toStdString());
        // Starts each case with a new database. Otherwise the record of the previous case would
        // remain under the same key and the block could read that one.
        QFile::remove(LotFilePath(U("SI_10.MDB")));
        Database db;
        CreateDb_SI_10(1, LotFilePath(U("SI_10.MDB")), db);
        insert(U("SI_10.MDB"), "主テーブル", {{"縁故", QString::fromUtf16(c.relation)}});
        gtSettings().SummaryStyleNo = c.style;
        ASSERT_TRUE(H21_DrawPage(call(), kH21Form1, U("F-1.crf"), [](H21Page &p) { H21_ConditionsBlock(p); }));
        const std::vector<ReportPage> out = TakeRecordedPages();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(text(out[0], "利害関係"), QString::fromUtf16(c.text));
        const std::vector<PageDrawing> circles = drawn(out[0], PageDrawing::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].x + circles[0].width / 2, c.centreX);
        EXPECT_EQ(circles[0].y + 200, c.centreY);
    }
}

// Every first page of the 2009 set, by the summary style that picks it: the interest text and its circle (at the
// style's point) stand in the row of 「利害関係等」, the purpose in its own row above.
TEST_F(H21FrameTest, InterestMarkStandsInItsRowOnEveryFirstPage) {
    struct Page {
        const char *form;
        int summaryStyle, printStyle;
    };
    // The form is named directly in the draw, so the styles here serve to select the point of the
    // circle. Each pair must match the form it stands with; a wrong pair would put the circle in
    // another row.
    const Page pages[] = {
        {"F-1.crf", kH21SumStandard, kH21PrintStandard}, {"F-1-6.crf", kH21SumStandard, kH21PrintYokohama},
        {"F-1-5.crf", kH21SumTokyo, kH21PrintStandard},   {"F-1-7.crf", kH21SumTama, kH21PrintStandard},
        {"F-1-3.crf", kH21SumOldParent, kH21PrintStandard}, {"F-1-4.crf", kH21SumPricesOnPage2, kH21PrintStandard},
    };
    // 無 puts the circle at the unshifted base point. The rows stay the same for the six forms, as
    // only the settings change inside the loop.
    titleAndCover(U("無"));
    for (const Page &pg : pages) {
        SCOPED_TRACE(pg.form);
        gtSettings().SummaryStyleNo = pg.summaryStyle;
        gtSettings().PrintStyleNo = pg.printStyle;
        ASSERT_TRUE(H21_DrawPage(call(), kH21Form1, U(pg.form), [](H21Page &p) { H21_ConditionsBlock(p); }));
        const std::vector<ReportPage> out = TakeRecordedPages();
        ASSERT_EQ(out.size(), 1u);
        const QString interest = U(u"無 ・ 有 (\u3000\u3000\u3000\u3000)");
        // Pairs a value with the caption whose row it has to stand in. Purpose and interest are
        // checked together because their rows are neighbours, and a shift by one row would show in
        // both.
        const ValueAt values[] = {{interest, U("利害関係等")}, {U("課税のため"), U("鑑定評価の依頼目的")}};
        ExpectValuesInTheirCells(out[0], values);
        const std::vector<PageDrawing> circles = drawn(out[0], PageDrawing::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        // The bounding rectangle stands in for the ellipse, which makes the check slightly
        // stricter: the corners must lie inside the cell as well.
        const QRectF circle(circles[0].x, circles[0].y, circles[0].width, circles[0].height);
        EXPECT_TRUE(Holds(CellAround(out[0], PaintedValue(out[0], interest)->center()), circle));
    }
}

// The opposite setting of nearly every switch in the first test: number and date from the cover,
// number centred, qualification unstruck, company name in its special field and the name left out.
TEST_F(H21FrameTest, CoverNumberSettingsAndLongConditions) {
    titleAndCover();
    gtSettings().IssueNoSource = 1;   // "評価書表紙登録の番号"
    gtSettings().IssueDateSource = 1; // the cover's date
    gtSettings().IssueNoCentred = 1;
    gtSettings().AppraiserTitle = 1; // "不動産鑑定士と印刷する"
    gtSettings().CompanySpecialChars = 1;
    gtSettings().PrintStyleNo = kH21PrintYokohama;
    options.SetCheck(2, 1); // the appraiser writes the name by hand
    // Check 5 adds the fixed sentence about individual factors to the valuation conditions. It is
    // switched off again further down, where the text is then just a line break and the stored
    // conditions.
    options.SetCheck(5, 1);
    ReportPage p = draw(kH21Form1, U("F-1-6.crf"));
    EXPECT_EQ(text(p, "発行番号中央"), U("第12"));
    EXPECT_FALSE(visible(p, "Label第")); // the number carries its own 第
    EXPECT_TRUE(visible(p, "Label号"));
    EXPECT_EQ(text(p, "発行年月日"), U("令和9年1月25日"));
    // Printed exactly as stored, including the trailing spaces, because nothing is appended under
    // this setting. That is also why no strike lines may appear.
    EXPECT_EQ(text(p, "鑑定士資格"), U("不動産鑑定士  "));
    EXPECT_TRUE(drawn(p, PageDrawing::Line).empty());
    EXPECT_EQ(text(p, "不動産名称特殊"), U("東町鑑定所"));
    EXPECT_EQ(text(p, "氏名"), QString()); // as the form has it
    EXPECT_EQ(text(p, "市区町村"), U("横浜市"));
    // The conditions go into one of two boxes depending on style and length. Joining both lets
    // this check concern the sentence alone; the choice of box is tested below.
    const QString conditions = text(p, "評価条件") + text(p, "評価条件2");
    EXPECT_TRUE(conditions.endsWith(U("\r\n本件標準宅地の個別的要因については、標準的画地としての鑑定評価")));

    // Without the stored 文章パターン the style's name is used, which has no defaults.
    gtSettings().IssueNoNoDaiGo = 1;
    {
        // The inner scope and DB_Close finish the update before the next draw opens the same file.
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_10.MDB"))));
        db.Execute(U("UPDATE サブテーブル SET 文章パターン = NULL, 依頼目的 = NULL"));
        db.Execute(U("UPDATE 主テーブル SET その他評価条件 = ?"), {QString(U("あ")).repeated(120)});
        DB_Close(db);
    }
    options.SetCheck(5, 0);
    p = draw(kH21Form1, U("F-1-6.crf"));
    EXPECT_FALSE(visible(p, "Label第"));
    EXPECT_FALSE(visible(p, "Label号"));
    EXPECT_EQ(text(p, "依頼目的"), QString());
    EXPECT_EQ(text(p, "評価条件"), QString());
    // 120 characters are too long for the first box under the standard style, so the whole text,
    // line break included, moves to the second one. It is not split: the first box stays empty.
    EXPECT_EQ(text(p, "評価条件2"), U("\r\n") + QString(U("あ")).repeated(120));
    // Old-style pages keep the first box whatever the length.
    gtSettings().SummaryStyleNo = kH21SumOldParent;
    p = draw(kH21Form1, U("F-1-6.crf"));
    EXPECT_EQ(text(p, "評価条件"), U("\r\n") + QString(U("あ")).repeated(120));
}

// The qualification, the strike lines, the mark and the boxes of the long texts under each style.
TEST_F(H21FrameTest, IssuerAndConditionsByStyle) {
    // The fields of this form carry 原 as their own text, unlike those of H21_TEST.crf. A field
    // that a block skipped then reads 原, while one that was written with an empty value reads
    // empty.
    QByteArray form = "DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n";
    const char *fields[] = {
        "価格和暦",   "価格年",     "価格月",       "提出先",     "発行番号",           "発行番号中央",
        "発行年月日", "不動産住所", "不動産名称",   "資格",       "鑑定士資格",         "氏名",
        "市区町村",   "利害関係",   "評価条件",     "評価条件2",  "価格の種類との関係", "価格の種類との関係2",
        "評価員番号", "依頼目的",   "不動産の種別", "価格の種類", "鑑定評価日",         "実地調査日",
        "確認資料",   "照合結果"};
    // The increment sits inside the arg call, so the first field lands at 1000 and each following
    // one 500 lower, clear of the one before.
    int y = 500;
    for (const char *n : fields)
        form += QStringLiteral("field name=\"%1\" x=1000 y=%2 w=8000 h=400 size=300x300 text=\"原\"\n")
                    .arg(U(n))
                    .arg(y += 500)
                    .toUtf8();
    // "第" before the fields and "号" after them
    for (const auto &[n, x] : {std::pair{"Label第", 500}, std::pair{"Label号", 9100}})
        form += QStringLiteral("text name=\"%1\" x=%3 y=500 w=400 h=400 size=300x300 text=\"%2\"\n")
                    .arg(U(n), U(n).right(1))
                    .arg(x)
                    .toUtf8();
    writeFile(U("Zav_U8/H21_HEAD.crf"), form + "END\n");
    // An empty relation circles 有, which is why the X values in the table below are all written as
    // a base plus 950.
    titleAndCover(U(""));
    const QString longText = QString(U("あ")).repeated(120), o = U("原");
    // Opens and closes the database for each statement, so no handle is open while a page is
    // drawn. The ASSERT leaves just the lambda; the test itself goes on.
    const auto update = [](const char *file, const QString &sql, const QVariantList &values) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U(file))));
        db.Execute(sql, values);
        DB_Close(db);
    };
    update("SI_10.MDB", U("UPDATE サブテーブル SET 不動産の種別 = '宅地', 評価員番号 = 'E12'"), {});
    update("SI_01.MDB", U("UPDATE 主テーブル SET 発行年 = 0"), {});
    // Read the table by style. Style 3 writes the plain qualification to 資格, draws no strike lines
    // and is the one that prints the assessor's number. Style 4 uses 評価条件2 even for a short text,
    // while style 0 keeps a short one in 評価条件. A long relation moves to its second box under
    // styles 4 and 0 with print style 5, but stays in the first with print style 4 or summary
    // styles 1, 3 and 5.
    const struct {
        int style, print;
        bool longConditions, longRelation;
        const char *qualification, *title; // 資格 and 鑑定士資格
        int strikeY;                       // 0: no lines
        int markX, markY;
        const char *conditionsBox, *relationBox, *number;
    } cases[] = {
        {3, 5, true, true, "不動産鑑定士", "原", 0, 8350 + 950, 11450, "評価条件", "価格の種類との関係", "E12"},
        {1, 5, true, true, "原", "不動産鑑定士(補)", 8500, 9350 + 950, 9850, "評価条件", "価格の種類との関係", "原"},
        {2, 5, false, false, "原", "不動産鑑定士(補)", 10100, 9050 + 950, 13550, "評価条件", "価格の種類との関係",
         "原"},
        {4, 5, false, true, "原", "不動産鑑定士(補)", 9000, 9650 + 950, 11850, "評価条件2", "価格の種類との関係2",
         "原"},
        {4, 4, false, true, "原", "不動産鑑定士(補)", 9000, 9650 + 950, 11850, "評価条件2", "価格の種類との関係", "原"},
        {0, 5, false, true, "原", "不動産鑑定士(補)", 9000, 9650 + 950, 11850, "評価条件", "価格の種類との関係2", "原"},
        {5, 5, true, true, "原", "不動産鑑定士(補)", 9000, 9650 + 950, 11850, "評価条件2", "価格の種類との関係", "原"},
        {6, 5, true, false, "原", "不動産鑑定士(補)", 9000, 9650 + 950, 11850, "評価条件2", "価格の種類との関係", "原"},
    };
    gtSettings().IssueNoSource = 0;
    gtSettings().IssueDateSource = 0;
    gtSettings().IssueNoCentred = 1;
    gtSettings().AppraiserTitle = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.print));
        gtSettings().SummaryStyleNo = c.style;
        gtSettings().PrintStyleNo = c.print;
        // Both texts are written anew in each round, since the record survives from one case to
        // the next and a long text would otherwise leak into a short case.
        update("SI_10.MDB", U("UPDATE サブテーブル SET 評価条件 = ?, 価格の種類との関係 = ?"),
               {c.longConditions ? longText : U("短い"), c.longRelation ? longText : U("短い")});
        ASSERT_TRUE(H21_DrawPage(call(), kH21Form1, U("H21_HEAD.crf"), [](H21Page &p) {
            H21_IssuerBlock(p);
            H21_ConditionsBlock(p);
        }));
        const std::vector<ReportPage> out = TakeRecordedPages();
        ASSERT_EQ(out.size(), 1u);
        const ReportPage &p = out[0];
        EXPECT_EQ(text(p, "資格"), U(c.qualification));
        EXPECT_EQ(text(p, "鑑定士資格"), U(c.title));
        const std::vector<PageDrawing> lines = drawn(p, PageDrawing::Line);
        if (c.strikeY) {
            ASSERT_EQ(lines.size(), 2u);
            // The left end depends on the style as well: 23900 where the lines stand at 9000,
            // 23950 at 8500 and 10100. The right end is 24500 in every case.
            EXPECT_EQ(lines[0].x, 23950 - (c.strikeY == 9000 ? 50 : 0));
            EXPECT_EQ(lines[0].x + lines[0].width, 24500);
            EXPECT_EQ(lines[0].y, c.strikeY);
            EXPECT_EQ(lines[1].y, c.strikeY + 100);
        } else {
            EXPECT_TRUE(lines.empty());
        }
        const std::vector<PageDrawing> circles = drawn(p, PageDrawing::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].x + 250, c.markX);
        EXPECT_EQ(circles[0].y + 200, c.markY);
        EXPECT_EQ(text(p, "利害関係"), U("無 ・ 有 (  )"));
        const QString conditions = c.longConditions ? longText : U("短い");
        const QString relation = c.longRelation ? longText : U("短い");
        // Checks both boxes in each round: the expected one holds the whole text and the other
        // still has 原, so a text written to both would fail.
        for (const char *box : {"評価条件", "評価条件2"})
            EXPECT_EQ(text(p, box), QString(box) == c.conditionsBox ? conditions : o) << box;
        for (const char *box : {"価格の種類との関係", "価格の種類との関係2"})
            EXPECT_EQ(text(p, box), QString(box) == c.relationBox ? relation : o) << box;
        EXPECT_EQ(text(p, "評価員番号"), U(c.number));
        EXPECT_EQ(text(p, "市区町村"), c.print == 4 ? U("横浜市") : o);
        // The title's number centred; a year of 0 prints no digits.
        EXPECT_EQ(text(p, "発行番号中央"), U("77"));
        EXPECT_EQ(text(p, "発行番号"), o);
        // The year 0 leaves its full-width space but no digit, which shows that the space is a
        // separator and not padding to a width.
        EXPECT_EQ(text(p, "発行年月日"), U("令和　年　１月　１日　"));
        EXPECT_EQ(text(p, "不動産の種別"), U("宅地"));
    }

    // From the cover record: nulls write nothing; the labels are hidden on the selected sheet in workbook mode.
    update("SI_10.MDB", U("UPDATE 主テーブル SET 発行番号 = NULL, 発行年月日 = NULL"), {});
    // With the cover as source, number and date are written by H21_ConditionsBlock, so that block
    // runs alone here. The labels go away only together with a number: IssueNoNoDaiGo is set, yet
    // Label号 stays visible while the stored number is null.
    gtSettings().IssueNoSource = 1;
    gtSettings().IssueDateSource = 1;
    gtSettings().IssueNoNoDaiGo = 1;
    gtSettings().SummaryStyleNo = 0;
    ASSERT_TRUE(H21_DrawPage(call(), kH21Form1, U("H21_HEAD.crf"), [](H21Page &p) { H21_ConditionsBlock(p); }));
    std::vector<ReportPage> out = TakeRecordedPages();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(text(out[0], "発行番号"), o);
    EXPECT_EQ(text(out[0], "発行番号中央"), o);
    EXPECT_EQ(text(out[0], "発行年月日"), o);
    EXPECT_TRUE(visible(out[0], "Label号"));
    update("SI_10.MDB", U("UPDATE 主テーブル SET 発行番号 = '12'"), {});
    ReportWorkbookContext &wb = reportWorkbook();
    wb.goXlsBook = std::make_unique<Workbook>();
    // The sheet has to be complete before push_back, which copies it. Results are therefore read
    // back from sheets[0] and not from this local object.
    WorksheetModel sheet;
    sheet.name = U("様式1");
    sheet.shapes.insert(U("Label第"), WorkbookShape{CellRange{1, 1, 1, 1}, U("第"), true});
    sheet.shapes.insert(U("Label号"), WorkbookShape{CellRange{2, 1, 2, 1}, U("号"), true});
    wb.goXlsBook->sheets.push_back(sheet);
    // Selects the sheet by name. Without a selected sheet the blocks write nothing to the
    // workbook, as AbbreviationAndWorkbookMode shows.
    ASSERT_TRUE(Excel_GetSheet(wb.goXlsBook.get(), wb.goXlsSheet, U("様式1")));
    EXPECT_TRUE(
        H21_DrawPage(call(kPrintWorkbook), kH21Form1, U("H21_HEAD.crf"), [](H21Page &p) { H21_ConditionsBlock(p); }));
    EXPECT_FALSE(wb.goXlsBook->sheets[0].shapes.value(U("Label第")).visible);
    EXPECT_FALSE(wb.goXlsBook->sheets[0].shapes.value(U("Label号")).visible);

    // A form without the earlier fields still gets the later ones.
    ResetReportWorkbook();
    // Contains nothing but the name, the field the issuer block reaches after address and
    // qualification. A block that gave up at the first absent field would leave it empty.
    writeFile(U("Zav_U8/H21_NAME.crf"), "DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n"
                                        "field name=\"氏名\" x=1000 y=1000 w=8000 h=400 size=300x300\nEND\n");
    ASSERT_TRUE(H21_DrawPage(call(), kH21Form1, U("H21_NAME.crf"), [](H21Page &p) { H21_IssuerBlock(p); }));
    out = TakeRecordedPages([] {});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(text(out[0], "氏名"), U("山田 太郎"));
}

// One record with a value of every awkward sort (zero, null and negative) is drawn as Form 2 and
// Form 3 under changing styles. On this form the fields have no text of their own, so a skipped
// field and an empty one look alike; the next test separates them.
TEST_F(H21FrameTest, PriceSummaryByPageKind) {
    register_({{"所在地番", U("東町一丁目1番")}, {"住居表示", U("1-1")}, {"地積", 165.5}});
    prices({{"標準価格", 120000},
            {"鑑定価格", 0},
            {"総額", QVariant()},
            {"比準価格", 121000},
            {"収益価格", -5},
            {"積算価格", 119000},
            {"公示価格", 130000},
            {"基準価格", 125000},
            {"個性率", 1.0}});
    ReportPage p = drawPrices(kH21Form2);
    EXPECT_EQ(text(p, "比準価格"), U("121,000"));
    EXPECT_EQ(text(p, "収益価格"), QString()); // negative: left as the form has it
    EXPECT_EQ(text(p, "積算価格"), U("119,000"));
    EXPECT_EQ(text(p, "標準価格"), QString()); // only under the rur print style
    gtSettings().PrintStyleNo = kH21PrintRur;
    p = drawPrices(kH21Form2);
    EXPECT_EQ(text(p, "標準価格"), U("120,000"));
    EXPECT_EQ(text(p, "鑑定価格"), QString()); // 0 prints empty
    EXPECT_EQ(text(p, "鑑定総額"), QString());

    p = drawPrices(kH21Form3);
    // Mind the crossed names: the stored 公示価格 goes to the field 規準価格, and the stored 基準価格 to
    // (比)準価格.
    EXPECT_EQ(text(p, "規準価格"), U("130,000"));
    EXPECT_EQ(text(p, "(比)準価格"), U("125,000"));
    EXPECT_EQ(text(p, "個性率"), U("1.0")); // item 153 on by default: "0.0"
    gtSettings().PrintRateOneDecimal = 0;
    EXPECT_EQ(text(drawPrices(kH21Form3), "個性率"), U("1")); // "#.#": no trailing point
    gtSettings().SummaryStyleNo = kH21SumRur;
    EXPECT_EQ(text(drawPrices(kH21Form3), "個性率"), QString());
}

// Each block writes only the fields of its page kind; the others keep the form's own text.
TEST_F(H21FrameTest, BlocksWriteOnlyTheFieldsOfTheirPageKind) {
    QByteArray form = "DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n";
    // The order matters: the expected lists below are matched to these names by index.
    const char *names[] = {"頁",       "宅地1",    "所在地番", "住居表示", "地積",     "標準価格",   "鑑定総額",
                           "鑑定価格", "比準価格", "収益価格", "積算価格", "規準価格", "(比)準価格", "個性率"};
    int y = 1000;
    for (const char *n : {"宅地2", "宅地3", "宅地4"})
        form += QStringLiteral("field name=\"%1\" x=1000 y=500 w=800 h=400 size=300x300\n").arg(U(n)).toUtf8();
    for (const char *n : names)
        form += QStringLiteral("field name=\"%1\" x=1000 y=%2 w=8000 h=400 size=300x300 hansize=150x300 text=\"原\"\n")
                    .arg(U(n))
                    .arg(y += 500)
                    .toUtf8();
    writeFile(U("Zav_U8/H21_KIND.crf"), form + "END\n");
    // The city code table is looked up by prefecture, so this number must agree with the 14 passed
    // to EnsureLotCode. Code 7 is the municipality number in kKey, which makes 東町市 the name put
    // before the location once check 1 is on.
    titleInfo().prefectureNo = 14;
    test::InsertRows(EnsureLotCode(LotCodeCity, 14),
                     U("INSERT INTO 主テーブル (行番号, コード, 項目2) VALUES (?, ?, ?)"), {{1.0, 7.0, U("東町市")}});
    register_({{"所在地番", U("一丁目1番")}, {"住居表示", U("1-1")}, {"地積", 165.5}});
    // The rate 0.95 must print as 1.0. As a double it lies just below 0.95, so formatting the
    // binary value to one decimal would give 0.9; the expected text needs rounding of the decimal
    // value.
    prices({{"標準価格", 120000},
            {"鑑定価格", 110000},
            {"総額", 18205000},
            {"比準価格", 121000},
            {"収益価格", 95000},
            {"積算価格", 119000},
            {"公示価格", 130000},
            {"基準価格", 125000},
            {"個性率", 0.95}});
    options.SetCheck(1, 0);
    const QString o = U("原");
    // Each list needs 14 entries, as the loop below runs over names and indexes expected without a
    // check. Kind 6 stands for a page these blocks don't serve: even the lot number keeps the
    // form's text.
    const struct {
        int kind;
        std::vector<QString> expected; // in the order of names
    } cases[] = {
        {kH21Form1, {o, "A", U("一丁目1番"), "1-1", o, "120,000", "18,205,000", "110,000", o, o, o, o, o, o}},
        {kH21Form2, {o, "A", U("一丁目1番"), o, AreaText(165.5), o, o, o, "121,000", "95,000", "119,000", o, o, o}},
        {kH21Form3, {o, "A", o, o, o, "120,000", "18,205,000", "110,000", o, o, o, "130,000", "125,000", "1.0"}},
        {6, {o, o, o, o, o, o, o, o, o, o, o, o, o, o}},
    };
    // Captures by reference, so the option changes and database updates made further down show in
    // the next call.
    const auto drawKind = [&](int kind) {
        EXPECT_TRUE(H21_DrawPage(call(), kind, U("H21_KIND.crf"), [](H21Page &p) {
            H21_LotHeaderBlock(p);
            H21_PriceSummaryBlock(p);
        }));
        const std::vector<ReportPage> out = TakeRecordedPages();
        return out.empty() ? ReportPage(ReportForm{}) : out.back();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const ReportPage p = drawKind(c.kind);
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(text(p, names[i]), c.expected[i]) << names[i];
    }
    // The location with the municipality's name; a null income leaves the form's text, a 0 prints empty.
    options.SetCheck(1, 1);
    EXPECT_EQ(text(drawKind(kH21Form2), "所在地番"), U("東町市一丁目1番"));
    EXPECT_EQ(text(drawKind(kH21Form1), "所在地番"), U("東町市一丁目1番"));
    // The two must be told apart: a null leaves 原 in place, while a stored 0 overwrites it with an
    // empty text.
    for (const QVariant &income : {QVariant(), QVariant(0.0)}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_00.MDB"))));
        db.Execute(U("UPDATE 主テーブル SET 収益価格 = ?"), {income});
        DB_Close(db);
        EXPECT_EQ(text(drawKind(kH21Form2), "収益価格"), income.isNull() ? o : QString());
    }
}

// A missing form file is a failure of the draw, whereas missing data is not: the page still comes
// out, with its fields untouched.
TEST_F(H21FrameTest, MissingFormDatabasesAndRowsLeaveTheFormAsItIs) {
    // No form file for the style: no page at all, the kind is set all the same.
    giPageKind() = 0;
    // One call has an empty form name and the other a name with no file behind it. The callback is
    // empty in both, and as the draw returns false before there is a page, nothing is recorded.
    EXPECT_FALSE(H21_DrawPage(call(), kH21Form2, QString(), {}));
    EXPECT_FALSE(H21_DrawPage(call(), kH21Form2, U("F-9.crf"), {}));
    EXPECT_EQ(giPageKind(), kH21Form2);
    EXPECT_TRUE(TakeRecordedPages().empty());
    // Databases without the lot (and one missing file): the page is still printed, its fields as the form has them.
    QFile::remove(LotFilePath(U("SI_01.MDB")));
    const ReportPage p = draw(kH21Form1);
    EXPECT_EQ(text(p, "頁"), QString());
    EXPECT_EQ(text(p, "所在地番"), QString());
    EXPECT_EQ(text(p, "標準価格"), QString());
    EXPECT_EQ(text(p, "利害関係"), QString());
    // No record means no circle at all. That differs from a record with an empty relation, which
    // circles 有.
    EXPECT_TRUE(drawn(p, PageDrawing::Ellipse).empty());
}

TEST_F(H21FrameTest, AbbreviationAndWorkbookMode) {
    register_({{"所在地番", U("東町一丁目1番")}, {"略称", U("駅前")}});
    gtSettings().LotNumberAbbrev = 1;
    EXPECT_EQ(text(draw(kH21Form1), "宅地1"), U("駅前"));
    // In workbook mode nothing is printed; with no worksheet selected, nothing reaches the workbook.
    titleAndCover();
    gtSettings().IssueNoSource = 0;
    gtSettings().IssueNoNoDaiGo = 1;
    ResetReportWorkbook();
    // The checks stand inside the callback because in workbook mode no page is recorded, so the
    // form objects can be looked at only while the page is being drawn.
    EXPECT_TRUE(H21_DrawPage(call(kPrintWorkbook), kH21Form1, U("F-1.crf"), [](H21Page &p) {
        H21_IssuerBlock(p);
        H21_LotHeaderBlock(p);
        EXPECT_FALSE(p.page->object(U("Label第"))->visible); // on the form object
        EXPECT_EQ(p.page->object(U("提出先"))->text, U("東町長"));
    }));
    EXPECT_TRUE(TakeRecordedPages().empty());
}

// Every page opens at the 5 mm origin in the default 3 mm font of the font setting; in workbook mode only the
// lot number fields reach the selected sheet.
TEST_F(H21FrameTest, PageOriginFontAndTheSelectedSheet) {
    register_({{"所在地番", U("東町一丁目1番")}});
    titleAndCover();
    // Zero selects the Gothic face and one the Mincho face; the size stays at 300, that is 3 mm,
    // for both.
    for (int mincho : {0, 1}) {
        gtSettings().MinchoFont = mincho;
        const ReportPage p = draw(kH21Form1);
        EXPECT_EQ(p.output.originX, 500);
        EXPECT_EQ(p.output.originY, 500);
        EXPECT_EQ(p.font.zenWidth, 300);
        EXPECT_EQ(p.font.zenHeight, 300);
        EXPECT_EQ(p.font.zenName, mincho ? U("ＭＳ 明朝") : U("ＭＳ ゴシック"));
    }
    // The paper of the dialog's printer settings and both sides when asked.
    SavePrinterSettings(options.formName.isEmpty() ? U("SI_prn_01") : options.formName, U("B4"), 100, 0, 0);
    // The callback is left empty because paper and duplex belong to the opening of the page and
    // not to its blocks. The flag 1 in the call arrives as 2 in the output.
    PageDrawCall duplex = call();
    duplex.duplex = 1;
    ASSERT_TRUE(H21_DrawPage(duplex, kH21Form1, U("F-1.crf"), {}));
    const std::vector<ReportPage> sides = TakeRecordedPages();
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(sides[0].output.paperName, U("B4"));
    EXPECT_EQ(sides[0].output.duplex, 2);

    ReportWorkbookContext &wb = reportWorkbook();
    wb.goXlsBook = std::make_unique<Workbook>();
    WorksheetModel sheet;
    sheet.name = U("様式1");
    // Ranges count from zero while Excel_CellText counts from one: the range 1,1 is read back as
    // cell 2,2 and the range 2,2 as cell 3,3.
    sheet.localNames.insert(U("宅地1"), CellRange{1, 1, 1, 1});
    sheet.localNames.insert(U("所在地番"), CellRange{2, 2, 2, 2});
    wb.goXlsBook->sheets.push_back(sheet);
    ASSERT_TRUE(Excel_GetSheet(wb.goXlsBook.get(), wb.goXlsSheet, U("様式1")));
    EXPECT_TRUE(H21_DrawPage(call(kPrintWorkbook), kH21Form1, U("F-1.crf"), [](H21Page &p) { H21_LotHeaderBlock(p); }));
    EXPECT_TRUE(TakeRecordedPages().empty());
    // Just the beginning is compared, because the sheet holds the lot number in a longer form than
    // the bare A on the printed page.
    EXPECT_TRUE(Excel_CellText(wb.goXlsSheet, 2, 2).startsWith(U("A"))); // the lot number as the sheet holds it
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, 3, 3), QString());           // set on the form object only
}

// 様式１ through its drawer.
class H21Form1Test : public H21FrameTest {
protected:
    // Runs the drawer of Form 1 and returns whatever was recorded, child pages included. An empty
    // result means that the style has no first page here.
    std::vector<ReportPage> print(int mode, std::optional<QString> pageNo = std::nullopt) {
        PageDrawCall c = call(mode);
        c.pageNo = pageNo;
        H21_Form1(c);
        return TakeRecordedPages();
    }
};

// Print style 4 swaps F-1 for F-1-6 under summary styles 0 and 4, but style 3 keeps F-1-5 even
// then. Styles 1, 2, 6 and 7 give an empty name, with which H21_DrawPage makes no page.
TEST_F(H21Form1Test, FormFileByStyles) {
    const struct {
        int summary, print;
        const char *file;
    } cases[] = {{0, 0, "F-1.crf"},   {4, 5, "F-1.crf"}, {0, 4, "F-1-6.crf"}, {4, 4, "F-1-6.crf"}, {3, 4, "F-1-5.crf"},
                 {5, 0, "F-1-7.crf"}, {1, 0, ""},        {2, 0, ""},          {6, 5, ""},          {7, 0, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(H21_Form1File(c.summary, c.print), QString::fromUtf8(c.file)) << c.summary << "/" << c.print;
    gtSettings().SummaryStyleNo = kH21SumOldParent;
    EXPECT_TRUE(print(kPrintPreview).empty()); // that style prints its first page in the summary run
}

// A child page has 13 rows, so 14 children are the smallest number that needs a second page. The
// 14th must open that page and leave its other rows empty.
TEST_F(H21Form1Test, ParentOnThePrinterIsFollowedByItsChildSummaryPages) {
    titleAndCover();
    register_({{"所在地番", U("東町一丁目1番")}});
    // Registers the children, from which the child pages take the location. The column names here
    // end in half-width digits, while those of the tree table below end in full-width ones; the
    // two are different columns to the database.
    for (int i = 1; i <= 14; ++i) {
        Database db;
        ASSERT_TRUE(DB_Open(db, RegisterDbPath(7)));
        db.Execute(
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2, 所在地番) "
              "VALUES (7, '東町', 'C', ?, 0, ?)"),
            {i, U("子%1番").arg(i)});
        DB_Close(db);
    }
    // Holds the links from child to parent. Each row has the full key of both lots and the
    // position of the child, and H21_ChildLotCount counts by the parent's key.
    Database tree;
    CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), tree);
    ASSERT_TRUE(DB_Open(tree, LotFilePath(U("SI_04.MDB"))));
    for (int i = 14; i >= 1; --i) // stored out of order: the pages list them by position
        tree.Execute(
            U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
              "親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
              "VALUES (0, ?, 7, '東町', 'C', ?, 0, 7, '東町', 'A', 1, 0)"),
            {i, i});
    DB_Close(tree);
    EXPECT_EQ(H21_ChildLotCount(kKey), 14);

    // Page numbers go on from the one passed in: 3 for the form itself, then 4 and 5 for the child
    // pages, although the number is handed over as text.
    std::vector<ReportPage> pages = print(kPrintPrinter, U("3"));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0].path().endsWith(U("F-1.crf")));
    EXPECT_EQ(text(pages[1], "頁"), U("4"));
    EXPECT_EQ(text(pages[2], "頁"), U("5"));
    EXPECT_EQ(text(pages[1], "所在地番1"), U("子1番"));
    EXPECT_EQ(text(pages[1], "所在地番13"), U("子13番"));
    EXPECT_EQ(text(pages[1], "宅地1-1"), U("C"));
    EXPECT_EQ(text(pages[2], "所在地番1"), U("子14番"));
    EXPECT_EQ(text(pages[2], "所在地番2"), QString());

    // Without a page number the child pages get none; the preview and the setting leave them out.
    pages = print(kPrintPrinter);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(text(pages[1], "頁"), QString());
    EXPECT_EQ(print(kPrintPreview).size(), 1u);
    gtSettings().PrintChildSummary = 0;
    EXPECT_EQ(print(kPrintPrinter).size(), 1u);
}

// Thirteen children fill one child page; a quote in the parent's lot number is only a value of the query;
// the PDF leaves the child pages out as the preview does.
TEST_F(H21Form1Test, ThirteenChildrenOfAQuotedLotGiveOnePage) {
    // The apostrophe would end a string literal if the number were pasted into the SQL text. It is
    // bound as a parameter when stored, and the count of 13 shows that the lookup copes with it as
    // well.
    const LotKey quoted{7, U("東町"), U("A'B"), 1, 0};
    Database tree;
    CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), tree);
    ASSERT_TRUE(DB_Open(tree, LotFilePath(U("SI_04.MDB"))));
    for (int i = 1; i <= 13; ++i)
        tree.Execute(
            U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
              "親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
              "VALUES (0, ?, 7, '東町', 'C', ?, 0, 7, '東町', ?, 1, 0)"),
            {i, i, quoted.lotNo});
    DB_Close(tree);
    EXPECT_EQ(H21_ChildLotCount(quoted), 13);
    // The same tree holds nothing for the plain lot A, so the count really goes by the parent's
    // key and not by the number of rows.
    EXPECT_EQ(H21_ChildLotCount(kKey), 0);
    PageDrawCall c = call(kPrintPrinter);
    c.key = quoted;
    c.pageNo = U("3");
    H21_Form1(c);
    std::vector<ReportPage> pages = TakeRecordedPages();
    // The form and one child page: exactly 13 children must not bring an empty second page after
    // them.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(text(pages[1], "頁"), U("4"));
    // The PDF writer itself: a file of Form 1's page alone.
    StopRecordingPages();
    const QString pdf = path(U("親.pdf"));
    printJob().gszPdfPath = pdf;
    c.mode = kPrintPdf;
    H21_Form1(c);
    // The job has to be ended before pdfinfo opens the file, since the drawer leaves it open for
    // further pages.
    ASSERT_TRUE(EndPrintJob(kPrintPdf));
    QProcess info;
    // Needs the pdfinfo tool on the search path. If it can't be started, waitForFinished returns
    // false and the test fails here.
    info.start(U("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    // The newline in the pattern matters: without it a count such as 10 or 14 would match too.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(U("Pages:\\s+1\n"))));
    StartRecordingPages();
    c.mode = kPrintPreview;
    H21_Form1(c);
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].path().endsWith(U("F-1.crf")));
}

// The captions depend on settings alone, so no rows are stored. With OpinionTitle on, the standard
// style replaces them, while the rur style keeps the title printed on the form.
TEST_F(H21Form1Test, OpinionTitlesUnderTheStandardStyle) {
    gtSettings().OpinionTitle = 1;
    std::vector<ReportPage> pages = print(kPrintPreview);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], "Label2"), U("意見価格査定書"));
    EXPECT_EQ(text(pages[0], "Label20"), U("査定額"));
    EXPECT_EQ(text(pages[0], "Label5"), U("　(1)　基本的事項及び査定額等"));
    EXPECT_EQ(text(pages[0], "Label7"), U("査定の依頼目的"));
    EXPECT_EQ(text(pages[0], "Label9"), U("査定の依頼目的"));
    EXPECT_EQ(text(pages[0], "Label13"), U("査定を行った日"));
    EXPECT_EQ(text(pages[0], "Label17"), U("仮換地番号"));
    gtSettings().SummaryStyleNo = kH21SumRur;
    pages = print(kPrintPreview);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], "Label2"), U("標準宅地の鑑定評価書"));
}

// Follows the values through the real writer to text extracted from the finished file, which
// covers what the recorder can't show, such as whether Japanese text remains readable in the PDF.
TEST_F(H21Form1Test, FormOneReachesThePdf) {
    titleAndCover(U("有"));
    register_({{"所在地番", U("東町一丁目1番")}, {"住居表示", U("1-1")}});
    prices({{"標準価格", 120000}, {"鑑定価格", 110000}, {"総額", 18205000}});
    StopRecordingPages(); // the real PDF writer
    const QString pdf = path(U("様式1.pdf"));
    printJob().gszPdfPath = pdf;
    H21_Form1(call(kPrintPdf));
    ASSERT_TRUE(EndPrintJob(kPrintPdf));
    QProcess p;
    // The final dash sends the extracted text to standard output, so no second file is needed;
    // -layout keeps the physical arrangement of the page.
    p.start(U("pdftotext"), {U("-layout"), pdf, U("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // This local variable hides the text() helper of the fixture for the rest of the test.
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char16_t *expected : {u"標準宅地の鑑定評価書", u"東町長", u"東町一丁目1番", u"120,000", u"18,205,000",
                                     u"課税のため", u"令和9年1月1日"})
        EXPECT_TRUE(text.contains(U(expected))) << QString::fromUtf16(expected).toStdString() << "\n"
                                                << text.toStdString();
}

} // namespace h21_frame_test
} // namespace doza::test
