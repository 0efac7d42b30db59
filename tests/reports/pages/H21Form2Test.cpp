/*
 * Draws the H21_Form2 page from small per-lot databases and checks the recorded result: field
 * texts, caption visibility and line drawings. SetUp writes the register row and the price summary
 * of one lot; the tests add sales, income and cost records under the same key, change the global
 * settings and draw again. A draw goes through the installed page drawer, and the recorded pages
 * are then taken and read by field name. The files are read anew at each draw, so a record
 * rewritten between two draws shows on the second. Settings are global too: a value set early in a
 * test stays in force for its later pages until the test changes it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/PrinterSettings.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/H21CaseBlock.h"
#include "reports/pages/H21Form2.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21IncomeCostBlocks.h"
#include "reports/pages/PageFrame.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MasterDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace h21_form2_test {

using Row = InsertValues;

// Starts each test with a register row and prices but without sales, income or cost files. A test
// that wants one of those blocks filled creates its record first; otherwise the block's fields
// stay empty, which MissingRecordsAndMethodsLeaveTheFormAsItIs relies on.
class H21Form2Test : public LotTestEnv {
protected:
    // The two style numbers are set after ResetSettings, since a reset coming later would drop
    // them. They select the plain form F-2.crf, from which the tests then depart.
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        gtSettings().SummaryStyleNo = kH21SumStandard;
        gtSettings().PrintStyleNo = kH21PrintStandard;
        // Recording has to be on before the first draw, because the checks read the page from the
        // recorder and not from a printer or a file.
        StartRecordingPages();
        Database db;
        // The 7 is also the first value of kKey. The register file and the key have to name the
        // same number for the page to find its 所在地番 and 地積.
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        InsertRow(RegisterDbPath(7), "主テーブル", {{"所在地番", U("東町一丁目1番")}, {"地積", 165.5}}, &kKey);
        // This 比準価格 (121000) differs on purpose from the 85000 that the sales record holds under
        // the same column name. The field 比準価格 prints the 121,000 from here, while the macro ＄Ｊ in
        // the sales reason prints 85,000, so a mix-up of the two sources shows at once.
        InsertRow(U("SI_00.MDB"), "主テーブル", {{"比準価格", 121000}, {"収益価格", 98000}, {"積算価格", 119000}},
                  &kKey);
    }
    // Settings and recording are process-wide state, so both are put back here; a style or option
    // left behind would change the pages of the next test. The base fixture goes last, in the
    // reverse order of SetUp.
    void TearDown() override {
        StopRecordingPages();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // These three pair a file name with the creator of its tables. Each call makes the file and
    // one record, so a test that needs a second record for the same block removes the file before
    // calling again.
    static void sales(Row fields) { make(U("SI_05.MDB"), CreateDb_SI_05, fields); }
    static void income(Row fields) { make(U("SI_06.MDB"), CreateDb_SI_06, fields); }
    static void cost(Row fields) { make(U("SI_07.MDB"), CreateDb_SI_07, fields); }
    // The creators share one signature, which lets a function pointer select the tables. The row
    // goes in under kKey, the key the page is later drawn with; a row under another key would be
    // left unread.
    static void make(const QString &file, void (*create)(long, const QString &, Database &), Row fields) {
        Database db;
        create(1, LotFilePath(file), db);
        InsertRow(file, "主テーブル", fields, &kKey);
    }
    // The case master of prefecture 14 naming one municipality, with its print name.
    void cityMaster(int code, const QString &printName) {
        // The folder setting is pointed into the test's own directory before the page looks for
        // the master there. The 14 in the file name has to match the prefecture value on the case
        // card, which the tests store as value number 2.
        folders().gszCaseMasterPath = path(U("MST"));
        QDir().mkpath(folders().gszCaseMasterPath);
        const QString master = path(U("MST/MST_003_14.MDB"));
        Database db;
        CreateMasterFileFromSchema(master, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n内容 | Text(40) | | "
                                     "allowed\n印刷内容 | Text(30) | | allowed\nindex IDX1 | primary | 行番号\n"));
        DB_Close(db);
        ASSERT_TRUE(DB_Open(db, master));
        // The 内容 column gets a fixed '市' and 印刷内容 the caller's name. A page that shows the
        // caller's name has therefore used the print name and not the content column.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, ?, '市', ?)"), {code, printName});
        DB_Close(db);
    }
    // A cell of the lot's area-factor correction grid.
    static void cell(const QString &file, int column, int row, double value) {
        // Column and row together pick one printed subtotal. Rows 3, 19, 36, 55 and 73 are the
        // condition groups 1 to 5; in the sales file column 5 belongs to case 1 and column 8 to
        // case 2. Column 8, row 55 thus prints as 取引内訳2-4.
        InsertRow(file, "サブテーブル", {{"№", 2}, {"列", column}, {"行", row}, {"値", value}}, &kKey);
    }

    // Three adopted cases (the third without a price), an indirect income case and a cost record.
    static void threeCasesIndirectIncomeAndCost() {
        // The zeros carry meaning. A 0 in 建付減価1 or 地域格差1 prints as the separator, whereas a 0 in
        // 事情補正2 prints nothing unless one decimal is on. 年1 is 1 so that the first year prints as
        // 元, and the blanks after the first location and the reason check the trimming. 取引価格3 is
        // left out, which makes case 3 the one without a price.
        sales({{"所在1", U("西町一丁目  ")},
               {"地積1", 164.5},
               {"年1", 1},
               {"月1", 4},
               {"取引価格1", 98000},
               {"事情補正1", 100},
               {"時点修正1", 98.5},
               {"建付減価1", 0},
               {"標準補正1", 102},
               {"推定価格1", 95000},
               {"地域格差1", 0},
               {"補正後価格1", 96000},
               {"所在2", U("北町")},
               {"地積2", 200},
               {"年2", 5},
               {"月2", 11},
               {"取引価格2", 110000},
               {"事情補正2", 0},
               {"時点修正2", 100},
               {"建付減価2", 97},
               {"標準補正2", 100},
               {"推定価格2", 107000},
               {"地域格差2", 103.5},
               {"補正後価格2", 103000},
               {"所在3", U("")},
               {"地積3", 150.25},
               {"年3", 0},
               {"月3", 6},
               {"事情補正3", 100},
               {"理由", U("＄Ｊを採用した（＄Ａ、＄Ｃ、＄Ｊ）。  ")},
               {"平均価格", 99500},
               {"比準価格", 85000}});
        // Three cells only are saved for the sales grid. The groups left unsaved print 0 for a
        // case with a price and stay empty for case 3.
        cell(U("SI_05.MDB"), 5, 3, -2.5);
        cell(U("SI_05.MDB"), 5, 19, 3);
        cell(U("SI_05.MDB"), 8, 55, 1.5);
        // Method 2 selects the indirect figures. 間管理 and 間番号 (K, 7) are the link to the case card
        // that IndirectCaseMunicipalityMethodThreeAndAMissingField creates; without that card the
        // location prints as stored.
        income({{"算定方法", 2},
                {"間所在", U("南町2丁目")},
                {"間管理", U("K")},
                {"間番号", 7},
                {"間純収益", 4500},
                {"間修正後純収益率", 0.045},
                {"間修正後純収益単価", 4300},
                {"間事情補正", 100},
                {"間時点修正", 99},
                {"間標準化補正", 98},
                {"間地域格差", 0},
                {"間画地純収益", 4200},
                {"還元利回り", 4.5},
                {"r", 5},
                {"G", 0.5},
                {"理由", U("間接法による。 ")},
                // direct figures stay unprinted under the indirect method
                {"直総収益", 1000}});
        cell(U("SI_06.MDB"), 25, 36, 4);
        // Method 1 decides where the double line is drawn. The ratio 0.75 prints as 75 or as 0.750
        // depending on the form, and the two zeros print differently: 地域格差 as the separator, 熟成度修正
        // as nothing.
        cost({{"算定方法", 1},
              {"素地取得原価", 50000},
              {"素地事情補正", 100},
              {"素地時点修正", 100},
              {"素地価格", 50000},
              {"造成工事費", 12000},
              {"造成標準化補正", 100},
              {"造成時点修正", 100},
              {"造成価格", 12000},
              {"付帯費用", 3000},
              {"付帯標準化補正", 100},
              {"付帯時点修正", 101},
              {"付帯価格", 3030},
              {"有効宅地化率", 0.75},
              {"有効価格", 86700},
              {"地域格差", 0},
              {"再調達原価", 86700},
              {"熟成度修正", 0},
              {"理由", U("原価法による。")}});
        // Row 73 is the fifth condition group, which prints only with the CostOptionAsOther
        // setting: empty on the first Yokohama page, -1.0 on the second.
        cell(U("SI_07.MDB"), 29, 73, -1);
    }

    // The call holds a pointer to the fixture's options, so it must not outlive the test object.
    // Page number and duplex are left at their defaults for the caller to fill in.
    PageDrawCall call() const {
        PageDrawCall c;
        c.options = &options;
        c.mode = kPrintPreview;
        c.key = kKey;
        return c;
    }
    // The drawer is looked up by name, so it has to be installed first. When the lookup gives
    // nothing, the expectation reports it and the call is skipped, and the caller gets no pages
    // instead of a crash on an empty function. Without a page number the field 頁 stays empty.
    std::vector<ReportPage> print(std::optional<QString> pageNo = std::nullopt) {
        PageDrawCall c = call();
        c.pageNo = pageNo;
        InstallH21Form2();
        const PageDrawer drawer = PageDrawerOf(U("H21_Form2"));
        EXPECT_TRUE(drawer);
        if (drawer)
            drawer(c);
        return TakeRecordedPages(); // every field written is an object of the form
    }
    // A page count other than one fails the test without stopping it. With no page at all, an
    // empty form is returned, because back() on an empty vector is undefined. Since print() takes
    // the pages of each draw, the count of one also holds for repeated draws.
    ReportPage page() {
        const std::vector<ReportPage> pages = print();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages.back();
    }
    // Qt compares a null and an empty QString as equal, so the many comparisons with QString()
    // hold for a field that was left alone as well as for one written with an empty text.
    static QString text(const ReportPage &p, const char *name) { return FieldText(p, U(name)); }
    static bool visible(const ReportPage &p, const char *name) { return FieldVisible(p, U(name)); }
    // The lines keep the order in which they were drawn, which lets the tests address the upper
    // and lower line of the cost mark as elements 0 and 1.
    static std::vector<PageDrawing> lines(const ReportPage &p) {
        std::vector<PageDrawing> out;
        for (const auto &d : p.drawings())
            if (d.drawing.kind == PageDrawing::Line)
                out.push_back(d.drawing);
        return out;
    }

    // Being static, the key can be used by the static helpers and by lambdas that capture nothing.
    // The "A" is the 標準宅地番号: a test that updates this column to 'B' puts a record out of the key's
    // reach.
    static inline const LotKey kKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    ReportPrintOptions options;
};

// Print style goes before summary style: 4 gives F-2-6.crf and 2 gives F-2_kuma.crf under both
// summary styles tried. With the other print styles, summary style 3 gives F-2-1.crf and the rest
// F-2.crf. Each pair is checked on the chooser alone and then on a drawn page, so the file chosen
// is also the file opened.
TEST_F(H21Form2Test, FormFileByStyles) {
    const struct {
        int summary, print;
        const char *file;
    } cases[] = {{0, 4, "F-2-6.crf"},    {3, 4, "F-2-6.crf"}, {3, 2, "F-2_kuma.crf"},
                 {0, 2, "F-2_kuma.crf"}, {3, 0, "F-2-1.crf"}, {3, 5, "F-2-1.crf"},
                 {0, 0, "F-2.crf"},      {6, 5, "F-2.crf"},   {1, 1, "F-2.crf"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(H21_Form2File(c.summary, c.print), QString::fromUtf8(c.file));
        gtSettings().SummaryStyleNo = c.summary;
        gtSettings().PrintStyleNo = c.print;
        const ReportPage p = page();
        EXPECT_TRUE(p.path().endsWith(u'/' + QString::fromUtf8(c.file)));
        EXPECT_EQ(text(p, "所在地番"), U("東町一丁目1番"));
        EXPECT_EQ(text(p, "比準価格"), U("121,000"));
    }
    EXPECT_EQ(giPageKind(), kH21Form2);
}

TEST_F(H21Form2Test, YokohamaPageWithThreeCasesIndirectIncomeAndCost) {
    threeCasesIndirectIncomeAndCost();
    gtSettings().PrintStyleNo = kH21PrintYokohama;
    // With rounding 3, 164.5 prints as 160, 200 as 200 and 150.25 as 150. The next setting,
    // SalesAddChinai, appends 地内 to a location, but not to an empty one.
    gtSettings().SalesAreaRounding = 3; // tens of ㎡
    gtSettings().SalesAddChinai = 1;
    const std::vector<ReportPage> pages = print(U("12"));
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(text(p, "頁"), U("12"));
    // Only the beginning is compared, which leaves open what the page prints after the figure.
    EXPECT_TRUE(text(p, "地積").startsWith(U("165.5")));
    // Case 1.
    EXPECT_EQ(text(p, "取引所在1"), U("西町一丁目地内"));
    EXPECT_EQ(text(p, "取引地積1"), U("160"));
    // A year of 1 prints as 元, other years as their number, and a year of 0, as in case 3, prints
    // nothing.
    EXPECT_EQ(text(p, "取引年1"), U("元"));
    EXPECT_EQ(text(p, "取引月1"), U("4"));
    EXPECT_EQ(text(p, "取引価格1"), U("98,000"));
    EXPECT_EQ(text(p, "取引事情1"), U("100"));
    EXPECT_EQ(text(p, "取引時点1"), U("98.5"));
    EXPECT_EQ(text(p, "取引建付1"), U(" ／ "));
    EXPECT_EQ(text(p, "取引標準1"), U("102"));
    EXPECT_EQ(text(p, "取引推定1"), U("95,000"));
    EXPECT_EQ(text(p, "取引地域1"), U(" ／ "));
    EXPECT_EQ(text(p, "取引金額1"), U("96,000"));
    EXPECT_EQ(text(p, "取引内訳1-1"), U("-2.5"));
    EXPECT_EQ(text(p, "取引内訳1-2"), U("3"));
    EXPECT_EQ(text(p, "取引内訳1-3"), U("0"));    // never saved
    EXPECT_EQ(text(p, "取引内訳1-5"), QString()); // only with the option
    // Case 2: a circumstance rate of 0 prints nothing, a rate other than 0 with its decimal.
    EXPECT_EQ(text(p, "取引所在2"), U("北町地内"));
    EXPECT_EQ(text(p, "取引地積2"), U("200"));
    EXPECT_EQ(text(p, "取引年2"), U("5"));
    EXPECT_EQ(text(p, "取引事情2"), QString());
    EXPECT_EQ(text(p, "取引建付2"), U("97"));
    EXPECT_EQ(text(p, "取引地域2"), U("103.5"));
    EXPECT_EQ(text(p, "取引内訳2-4"), U("1.5"));
    // Case 3 has no price: location (no lone 地内), area and month only.
    EXPECT_EQ(text(p, "取引所在3"), QString());
    EXPECT_EQ(text(p, "取引地積3"), U("150"));
    EXPECT_EQ(text(p, "取引年3"), QString());
    EXPECT_EQ(text(p, "取引月3"), U("6"));
    EXPECT_EQ(text(p, "取引事情3"), QString());
    EXPECT_EQ(text(p, "取引内訳3-1"), QString());
    // ＄Ｊ stands for the record's 比準価格, ＄Ａ and ＄Ｃ for the corrected prices of cases 1 and 3. Case 3
    // has none, so its macro becomes 0 and not an empty text. The blanks at the end of the stored
    // sentence are gone.
    EXPECT_EQ(text(p, "取引理由"), U("85,000を採用した（96,000、0、85,000）。"));
    // Income, indirect method.
    EXPECT_EQ(text(p, "収益15"), QString());
    EXPECT_EQ(text(p, "収益21"), U("南町2丁目"));
    EXPECT_EQ(text(p, "収益22"), U("4,500"));
    // The rate is written with four decimals, so 0.045 becomes 0.0450, with the "α=" prefix that
    // the Tokyo form leaves out.
    EXPECT_EQ(text(p, "収益23-1"), U("α=0.0450"));
    EXPECT_EQ(text(p, "収益23-2"), U("4,300"));
    EXPECT_EQ(text(p, "収益24"), U("100"));
    EXPECT_EQ(text(p, "収益25"), U("99"));
    EXPECT_EQ(text(p, "収益26"), U("98"));
    EXPECT_EQ(text(p, "収益27"), U(" ／ "));
    EXPECT_EQ(text(p, "収益28"), U("4,200"));
    EXPECT_EQ(text(p, "収益29"), U("4.5"));
    EXPECT_EQ(text(p, "収益29-1"), QString()); // style 0 without "r・g" printing
    EXPECT_EQ(text(p, "間接内訳1-3"), U("4"));
    EXPECT_EQ(text(p, "間接内訳1-1"), U("0"));
    EXPECT_EQ(text(p, "収益理由"), U("間接法による。"));
    // This price comes from the summary record made in SetUp, not from the income record, which
    // holds no such price.
    EXPECT_EQ(text(p, "収益価格"), U("98,000"));
    // Cost: the direct method's double line, the ratio as a percentage on this style.
    const std::vector<PageDrawing> drawn = lines(p);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].x, 2600);
    EXPECT_EQ(drawn[0].y, 18300);
    EXPECT_EQ(drawn[0].width, 800);
    EXPECT_EQ(drawn[1].y, 18400);
    EXPECT_EQ(text(p, "原価33-1"), U("50,000"));
    EXPECT_EQ(text(p, "原価41"), U("101"));
    EXPECT_EQ(text(p, "原価39-2"), U("3,030"));
    // This form shows the stored ratio 0.75 as a percentage, 75; the plain form shows the same
    // value as 0.750.
    EXPECT_EQ(text(p, "原価42-1"), U("75"));
    EXPECT_EQ(text(p, "原価42-2"), U("86,700"));
    EXPECT_EQ(text(p, "原価43"), U(" ／ "));
    EXPECT_EQ(text(p, "原価45"), QString());
    EXPECT_EQ(text(p, "原価理由"), U("原価法による。"));
    EXPECT_EQ(text(p, "造成内訳1-1"), U("0"));
    EXPECT_EQ(text(p, "造成内訳1-5"), QString());
    EXPECT_EQ(text(p, "積算価格"), U("119,000"));

    // One decimal, the dash separator and the fifth condition group.
    SettingsRecord &s = gtSettings();
    s.SlashAsDash = 1;
    s.SalesPrintOneDecimal = s.IncomePrintOneDecimal = s.CostPrintOneDecimal = 1;
    s.SalesOptionAsOther = s.IncomeOptionAsOther = s.CostOptionAsOther = 1;
    s.SalesAreaRounding = 0;
    // Records and print style are unchanged since the first page, so each difference below is the
    // work of the settings. The reference s is the global record itself; the next draw sees its
    // new values without a further call.
    const ReportPage q = page();
    // Rounding 0 does not mean whole numbers: the area keeps two decimals, 164.5 becoming 164.50.
    EXPECT_EQ(text(q, "取引地積1"), U("164.50"));
    EXPECT_EQ(text(q, "取引建付1"), U(" － "));
    // The same stored 0 that printed nothing before prints 0.0 once one decimal is on. The
    // separator fields above are not affected by this; they change only from slash to dash.
    EXPECT_EQ(text(q, "取引事情2"), U("0.0"));
    EXPECT_EQ(text(q, "取引内訳1-2"), U("3.0"));
    // The fifth sales group has no saved cell and prints 0.0, while the fifth cost group has its
    // cell in row 73 and prints -1.0. The option makes the group appear; the cell supplies its
    // value.
    EXPECT_EQ(text(q, "取引内訳1-5"), U("0.0"));
    EXPECT_EQ(text(q, "収益24"), U("100.0"));
    EXPECT_EQ(text(q, "収益27"), U(" － "));
    EXPECT_EQ(text(q, "間接内訳1-5"), U("0.0"));
    EXPECT_EQ(text(q, "原価42-1"), U("75.0"));
    EXPECT_EQ(text(q, "原価43"), U(" － "));
    EXPECT_EQ(text(q, "原価45"), U("0.0"));
    EXPECT_EQ(text(q, "造成内訳1-5"), U("-1.0"));
}

// The municipality's print name from the case cards, the area choices, the remaining macros and a grid
// subtotal without a grid.
TEST_F(H21Form2Test, CaseLocationsAreasAndPriceMacros) {
    threeCasesIndirectIncomeAndCost();
    // The trailing blanks of the print name must not reach the page: 東町 and 西町一丁目 join without a
    // gap.
    cityMaster(7, U("東町  "));
    {
        Database db;
        Create_TorihikiDB(U("SI_T01"), LotFilePath(U("SI_T01.MDB")), db);
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_T01.MDB"))));
        // On the card, value number 2 is the prefecture (14) and value number 3 the municipality
        // code (7). The first picks the master file, the second the row in it, so both rows are
        // needed to get a name.
        for (const auto &[value, code] : {std::pair{2, 14}, std::pair{3, 7}})
            db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('T', 1, 1, ?, ?)"),
                       {value, code});
        DB_Close(db);
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_05.MDB"))));
        // 管理1 and 番号1 tie case 1 to the card 'T', 1 inserted above. Case 2 gets no such link and
        // serves as the control. The file holds one record, so the update needs no condition.
        db.Execute(U("UPDATE 主テーブル SET 管理1 = 'T', 番号1 = 1, 理由 = '＄Ｂ/＄Ｄ/＄予備１', 補正後価格4 = 77000"));
        DB_Close(db);
    }
    SettingsRecord &s = gtSettings();
    s.SalesCardAddCity = 1;
    // One area, 164.5, tells the settings apart: 1 drops the fraction (164), 2 goes up to 165, 3
    // gives tens (160) and 0 keeps two decimals (164.50).
    const struct {
        int rounding;
        const char *area;
    } areas[] = {{1, "164"}, {2, "165"}, {3, "160"}, {0, "164.50"}};
    for (const auto &a : areas) {
        s.SalesAreaRounding = a.rounding;
        const ReportPage p = page();
        EXPECT_EQ(text(p, "取引地積1"), U(a.area)) << a.rounding;
        EXPECT_EQ(text(p, "取引所在1"), U("東町西町一丁目"));
        EXPECT_EQ(text(p, "取引所在2"), U("北町")); // no card values: as stored
        // ＄Ｂ is the corrected price of case 2, ＄Ｄ the average price and ＄予備１ the corrected price
        // of the fourth case, which was stored just for this macro.
        EXPECT_EQ(text(p, "取引理由"), U("103,000/99,500/77,000"));
    }
    // With the card file gone and the setting still on, the page falls back to the stored location
    // and reports nothing.
    QFile::remove(LotFilePath(U("SI_T01.MDB")));
    EXPECT_EQ(text(page(), "取引所在1"), U("西町一丁目"));
    // A null first argument means there is no grid. The result is then a zero in the requested
    // format, chosen by the last argument: "0" for 0 and "0.0" for 1.
    EXPECT_EQ(H21_GridSubtotalText(nullptr, kKey, 2, 5, 3, 0), U("0"));
    EXPECT_EQ(H21_GridSubtotalText(nullptr, kKey, 2, 5, 3, 1), U("0.0"));
}

TEST_F(H21Form2Test, DirectIncomeRatesTitleAndLabelsOnThePlainForm) {
    threeCasesIndirectIncomeAndCost();
    // Replaces the income record by one of the direct method. Total and land income are the
    // parameters because their signs decide which items print; the old file must go first, as
    // income() creates it anew.
    const auto direct = [](double total, double land) {
        QFile::remove(LotFilePath(U("SI_06.MDB")));
        income({{"算定方法", 1},
                {"直総収益", 9000},
                {"直総費用", 3000},
                {"直純収益", 6000},
                {"直建物純収益", 1500},
                {"直画地純収益", land},
                {"直純収益率", 0.045},
                {"直純収益総額", total},
                {"直純収益単価", 30},
                {"還元利回り", 0},
                {"r", 5},
                {"G", 0.5},
                {"理由", U("直接法。")}});
    };
    direct(500000, 4500);
    SettingsRecord &s = gtSettings();
    // The three options act on different places: r and g with their captions, the decimal of the
    // time rates, and the page title. They stay on for the rest of the test, so the style changes
    // further down show which styles heed them.
    s.IncomePrintRG = 1;
    s.TimeRateOneDecimal = 1;
    s.OpinionTitle = 1;
    ReportPage p = page();
    EXPECT_TRUE(p.path().endsWith(U("/F-2.crf")));
    EXPECT_EQ(text(p, "Label173"), U("標準宅地価格査定の内訳（その１）"));
    EXPECT_EQ(text(p, "取引時点2"), U("100.0"));
    EXPECT_EQ(text(p, "収益15"), U("9,000"));
    EXPECT_EQ(text(p, "収益19"), U("4,500"));
    EXPECT_EQ(text(p, "収益20-1"), U("α=0.0450"));
    EXPECT_EQ(text(p, "収益20-2"), U("500,000"));
    EXPECT_EQ(text(p, "収益20-3"), U("30"));
    // A 還元利回り of 0 prints nothing, yet r and g beside it still print, as 5.0 and 0.5.
    EXPECT_EQ(text(p, "収益29"), QString());
    EXPECT_EQ(text(p, "収益29-1"), U("5.0"));
    EXPECT_EQ(text(p, "収益29-2"), U("0.5"));
    EXPECT_EQ(text(p, "収益21"), QString());
    for (const char *label : {"Label収益29-1", "Label収益29-2", "Label収益29-3", "Label収益29-4"})
        EXPECT_TRUE(visible(p, label)) << label;
    EXPECT_EQ(text(p, "原価38"), U("100.0")); // the works' time correction follows the time-rate option
    EXPECT_EQ(text(p, "原価35"), U("100"));
    EXPECT_EQ(text(p, "原価42-1"), U("0.750"));

    // Summary style 1: the labels stay hidden, r and g unprinted, the form's own title.
    s.SummaryStyleNo = kH21SumOldParent;
    p = page();
    EXPECT_FALSE(visible(p, "Label収益29-1"));
    EXPECT_FALSE(visible(p, "Label収益29-4"));
    EXPECT_EQ(text(p, "収益29-1"), QString());
    // OpinionTitle is still 1 here, so the title seen shows that this summary style ignores the
    // option.
    EXPECT_EQ(text(p, "Label173"), U("標準宅地の鑑定評価の内訳（その１）"));
    // The Tokyo form prints r and g and the rate without "α=".
    s.SummaryStyleNo = kH21SumTokyo;
    p = page();
    EXPECT_EQ(text(p, "収益20-1"), U("0.0450"));
    EXPECT_EQ(text(p, "収益29-1"), U("5.0"));

    // A negative total hides the direct items unless negatives are printed; then a negative land income hides
    // the items from the rate on.
    s.SummaryStyleNo = kH21SumStandard;
    // A total of -500 empties even 収益15, whose own figure of 9000 is positive. The reason is not
    // tied to the sign and still prints.
    direct(-500, 4500);
    p = page();
    EXPECT_EQ(text(p, "収益15"), QString());
    EXPECT_EQ(text(p, "収益29-1"), QString());
    EXPECT_EQ(text(p, "収益理由"), U("直接法。"));
    // Allowing negatives lifts the check on the total, and the land income itself prints as -20.
    // Its sign then withholds the rate, r and g, although the total of 500000 is positive.
    s.IncomePrintNegative = 1;
    direct(500000, -20);
    p = page();
    EXPECT_EQ(text(p, "収益19"), U("-20"));
    EXPECT_EQ(text(p, "収益20-1"), QString());
    EXPECT_EQ(text(p, "収益29-1"), QString());
}

TEST_F(H21Form2Test, PageOpensWithTheDialogsPaperOffsetsAndDuplexAndOtherFormsKeepTheirLabels) {
    // The paper is saved under the form name of the fixture's default options, the same options
    // that call() hands to the drawer; the page finds the saved values through that name.
    SavePrinterSettings(options.formName, U("B4"), 100, 0, 0);
    PageDrawCall c = call();
    c.duplex = 1;
    InstallH21Form2();
    PageDrawerOf(U("H21_Form2"))(c);
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].output.paperCode, kPaperB4);
    EXPECT_DOUBLE_EQ(pages[0].output.originX, 500);
    EXPECT_DOUBLE_EQ(pages[0].output.originY, 500);
    // The output holds converted codes and not the values handed in: duplex 1 is recorded as 2,
    // and the paper name B4 as kPaperB4.
    EXPECT_EQ(pages[0].output.duplex, 2);
    EXPECT_FALSE(visible(pages[0], "Label収益29-1"));
    // Only the plain form hides the r and g captions.
    const std::pair<int, int> styles[] = {{kH21SumTokyo, kH21PrintStandard}, {kH21SumStandard, kH21PrintRur},
                                          {kH21SumStandard, kH21PrintYokohama}};
    for (const auto &[summary, print] : styles) {
        gtSettings().SummaryStyleNo = summary;
        gtSettings().PrintStyleNo = print;
        const ReportPage p = page();
        // Makes sure the style pair really left the plain form. Otherwise the caption check below
        // would be made on the one form that hides them.
        EXPECT_FALSE(p.path().endsWith(U("/F-2.crf"))) << print;
        for (const char *label : {"Label収益29-1", "Label収益29-2", "Label収益29-3", "Label収益29-4"})
            EXPECT_TRUE(visible(p, label)) << label << print;
    }
}

TEST_F(H21Form2Test, PageFontByTheFontSettingAndTheCostBlockKeepsThePagesFont) {
    cost({{"算定方法", 1}, {"素地取得原価", 100}, {"理由", U("原価。")}});
    // The two passes cover both values of the font setting: 0 picks the gothic face, 1 the mincho
    // face. The page starts with a size of 300 in either case.
    for (const auto &[mincho, face] : {std::pair{0, "ＭＳ ゴシック"}, std::pair{1, "ＭＳ 明朝"}}) {
        gtSettings().MinchoFont = qint16(mincho);
        bool filled = false;
        // The capture "face = face" makes a variable of its own, because C++17 does not let a
        // lambda capture a structured binding directly.
        EXPECT_TRUE(H21_DrawPage(call(), kH21Form2, H21_Form2File(0, 0), [&, face = face](H21Page &p) {
            // The expectations in this callback count for nothing if it is not run, so the flag is
            // checked after the draw.
            filled = true;
            EXPECT_EQ(p.page->font.zenWidth, 300);
            EXPECT_EQ(p.page->font.zenHeight, 300);
            EXPECT_EQ(p.page->font.zenName, U(face));
            // 200 differs from the 300 a page starts with. If the cost block set the font back to
            // the starting size, the check after it would find 300.
            p.page->font.zenWidth = 200; // what an earlier block left
            H21_CostBlock(p);
            EXPECT_EQ(p.page->font.zenWidth, 200);
            EXPECT_EQ(FieldText(*p.page, U("原価理由")), U("原価。"));
        }));
        EXPECT_TRUE(filled);
        // The record is emptied at the end of each pass, so pages do not pile up from one font to
        // the next.
        TakeRecordedPages();
    }
}

TEST_F(H21Form2Test, DamagedCostFileLeavesItsSectionAndThePageGoesOn) {
    threeCasesIndirectIncomeAndCost();
    QFile::remove(LotFilePath(U("SI_07.MDB")));
    {
        // The braces end the QFile's life before the page is drawn. Its destructor closes the
        // file, so the bytes are on disk when the cost block tries to open it.
        QFile junk(LotFilePath(U("SI_07.MDB")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(2048, '\x5a'));
    }
    // The damage is told once, with the file's path.
    MsgBoxResponder boxes;
    // The answer has to be in place before the draw, as the box comes up in the middle of it.
    // Tying it to the file's path also checks that the message names the damaged file.
    boxes.answer(vbOK, LotFilePath(U("SI_07.MDB")));
    const ReportPage p = page();
    EXPECT_EQ(text(p, "原価理由"), QString());
    EXPECT_EQ(text(p, "原価33-1"), QString());
    EXPECT_TRUE(lines(p).empty());
    EXPECT_EQ(text(p, "収益理由"), U("間接法による。"));
    // The cost price survives because it is read from the price summary and not from the damaged
    // file. The missing lines above follow from the method, which could not be read.
    EXPECT_EQ(text(p, "積算価格"), U("119,000"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
}

// The indirect case named with its municipality, the time rate on its own setting, method 3, and a record
// without r: that field is passed over and the next one is still written.
TEST_F(H21Form2Test, IndirectCaseMunicipalityMethodThreeAndAMissingField) {
    threeCasesIndirectIncomeAndCost();
    cityMaster(9, U("南市"));
    Database db;
    Create_ShuekiDB(U("SI_S02"), LotFilePath(U("SI_S02.MDB")), db);
    ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_S02.MDB"))));
    // K and 7 repeat 間管理 and 間番号 of the income record; with other values the card would not be
    // found and the location would stay as stored.
    for (const auto &[value, code] : {std::pair{2, 14}, std::pair{3, 9}})
        db.Execute(U("INSERT INTO 間接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K', 7, 1, ?, ?)"),
                   {value, code});
    DB_Close(db);
    SettingsRecord &s = gtSettings();
    s.TimeRateOneDecimal = 1;
    ReportPage p = page();
    EXPECT_EQ(text(p, "収益21"), U("南町2丁目")); // the setting off: as stored
    // TimeRateOneDecimal reaches the time correction, 99 becoming 99.0, while the circumstance
    // rate next to it stays 100.
    EXPECT_EQ(text(p, "収益25"), U("99.0"));
    EXPECT_EQ(text(p, "収益24"), U("100"));
    s.IncomeCardAddCity = 1;
    EXPECT_EQ(text(page(), "収益21"), U("南市南町2丁目"));
    QFile::remove(LotFilePath(U("SI_S02.MDB")));
    EXPECT_EQ(text(page(), "収益21"), U("南町2丁目"));

    s.SummaryStyleNo = kH21SumTokyo;
    {
        // The form file is rewritten below, so the test stops here unless the path lies in its own
        // directory; a shared form would be damaged for the other tests.
        ASSERT_TRUE(ReportFormPath(U("F-2-1.crf")).startsWith(path(U("")))); // the test's own copy
        QFile form(ReportFormPath(U("F-2-1.crf")));
        ASSERT_TRUE(form.open(QIODevice::ReadOnly));
        QByteArray lines;
        // Drops the lines that name 収益29-1 and keeps the others, which leaves a form without this
        // one field. The Tokyo style was chosen because its form prints r and g without the
        // IncomePrintRG setting.
        for (const QByteArray &line : form.readAll().split('\n'))
            if (!line.contains(U("name=\"収益29-1\"").toUtf8()))
                lines += line + '\n';
        form.close();
        ASSERT_TRUE(form.open(QIODevice::WriteOnly | QIODevice::Truncate));
        form.write(lines);
    }
    PageDrawCall c = call();
    PageDrawerOf(U("H21_Form2"))(c);
    // An empty callable is passed here, where a field the page writes is missing from the form on
    // purpose; the draws through print() use the default.
    const std::vector<ReportPage> pages = TakeRecordedPages([] {});
    ASSERT_EQ(pages.size(), 1u);
    // g is written after r. Finding it on the page proves that the absent r field did not end the
    // block.
    EXPECT_EQ(text(pages[0], "収益29-2"), U("0.5"));
    EXPECT_EQ(text(pages[0], "収益理由"), U("間接法による。"));

    ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_06.MDB"))));
    // Method 3 leaves the indirect figures in the record, so the empty fields below come from the
    // method alone. The reason prints whatever the method is.
    db.Execute(U("UPDATE 主テーブル SET 算定方法 = 3"));
    DB_Close(db);
    p = page();
    EXPECT_EQ(text(p, "収益21"), QString());
    EXPECT_EQ(text(p, "収益29"), QString());
    EXPECT_EQ(text(p, "収益理由"), U("間接法による。"));
}

TEST_F(H21Form2Test, MissingRecordsAndMethodsLeaveTheFormAsItIs) {
    // No approach databases at all: the header and prices only.
    ReportPage p = page();
    EXPECT_EQ(text(p, "所在地番"), U("東町一丁目1番"));
    EXPECT_EQ(text(p, "取引所在1"), QString());
    EXPECT_EQ(text(p, "収益理由"), QString());
    EXPECT_TRUE(lines(p).empty());
    EXPECT_EQ(text(p, "Label173"), U("標準宅地の鑑定評価の内訳（その１）"));
    EXPECT_EQ(text(p, "頁"), QString());
    // Records of another lot only.
    threeCasesIndirectIncomeAndCost();
    for (const char *file : {"SI_05.MDB", "SI_06.MDB", "SI_07.MDB"}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U(file))));
        // The rows stay in their files under lot 'B', and the key asks for 'A'. This separates "no
        // record for the lot" from "no file", which the first half of the test covers.
        db.Execute(U("UPDATE 主テーブル SET 標準宅地番号 = 'B'"));
        DB_Close(db);
    }
    p = page();
    EXPECT_EQ(text(p, "取引理由"), QString());
    EXPECT_EQ(text(p, "収益22"), QString());
    EXPECT_EQ(text(p, "原価理由"), QString());
    EXPECT_TRUE(lines(p).empty());
    // Income methods 3 and 4 print the reason only; a cost record without a raw-land cost its mark and reason.
    QFile::remove(LotFilePath(U("SI_06.MDB")));
    QFile::remove(LotFilePath(U("SI_07.MDB")));
    // Income and yield are stored although method 4 does not print them; without them the empty
    // fields would prove nothing.
    income({{"算定方法", 4}, {"間純収益", 4500}, {"還元利回り", 5}, {"理由", U("算定しない。")}});
    cost({{"算定方法", 2}, {"素地取得原価", 0}, {"素地価格", 5000}, {"理由", U("原価。")}});
    p = page();
    EXPECT_EQ(text(p, "収益22"), QString());
    EXPECT_EQ(text(p, "収益29"), QString());
    EXPECT_EQ(text(p, "収益理由"), U("算定しない。"));
    EXPECT_EQ(text(p, "原価33-2"), QString());
    EXPECT_EQ(text(p, "原価理由"), U("原価。"));
    const std::vector<PageDrawing> drawn = lines(p);
    ASSERT_EQ(drawn.size(), 2u);
    // Method 2 is marked even though the raw-land cost is 0 and the amounts are withheld. The mark
    // depends on the method alone.
    EXPECT_EQ(drawn[0].y, 17600);
    EXPECT_EQ(drawn[1].y, 17700);
}

TEST_F(H21Form2Test, CostFieldsByStyleAndRateSettings) {
    cost({{"算定方法", 2},
          {"素地取得原価", 40000},
          {"素地事情補正", 99.5},
          {"素地時点修正", 100},
          {"素地価格", 39800},
          {"造成工事費", 12345},
          {"造成標準化補正", 100},
          {"造成時点修正", 102.5},
          {"造成価格", 12650},
          {"付帯費用", 2000},
          {"付帯標準化補正", 98},
          {"付帯時点修正", 100},
          {"付帯価格", 1960},
          {"有効宅地化率", 0.75},
          {"有効価格", 71000},
          {"地域格差", 103},
          {"再調達原価", 70000},
          {"熟成度修正", 105},
          {"理由", U("原価法。 ")}});
    // The development case's column 29 by condition group; another column is not read.
    const std::pair<int, double> groupCells[] = {{3, 1.5}, {19, -2}, {36, 4}, {55, 2.5}};
    for (const auto &[row, value] : groupCells)
        cell(U("SI_07.MDB"), 29, row, value);
    // Row 19 of column 28 would land in group 2 if the column were ignored. The Yokohama page
    // expects -2.0 there, from column 29, and not 9.0.
    cell(U("SI_07.MDB"), 28, 19, 9);
    // The names run parallel to the texts of each case, 17 of each, paired by index. A field added
    // here needs its text at the same place in all four cases; a shorter list would be read past
    // its end.
    const char *fields[] = {"原価33-1", "原価34", "原価35", "原価33-2", "原価36-1", "原価37",
                            "原価38",   "原価36-2", "原価39-1", "原価40", "原価41",   "原価39-2",
                            "原価42-1", "原価42-2", "原価43",   "原価44", "原価45"};
    const struct {
        int style, oneDecimal, timeOneDecimal;
        std::vector<const char *> texts;
    } cases[] = {
        {kH21PrintStandard, 0, 0, {"40,000", "99.5", "100", "39,800", "12,345", "100", "102.5", "12,650", "2,000",
                                   "98", "100", "1,960", "0.750", "71,000", "103", "70,000", "105"}},
        // the time-rate option reaches the works' time correction only
        {kH21PrintStandard, 0, 1, {"40,000", "99.5", "100", "39,800", "12,345", "100", "102.5", "12,650", "2,000",
                                   "98", "100", "1,960", "0.750", "71,000", "103", "70,000", "105"}},
        {kH21PrintTokyo, 0, 0, {"40,000", "99.5", "100", "39,800", "12,345", "100", "102.5", "12,650", "2,000", "98",
                                "100", "1,960", "75", "71,000", "103", "70,000", "105"}},
        {kH21PrintYokohama, 1, 0, {"40,000", "99.5", "100.0", "39,800", "12,345", "100.0", "102.5", "12,650",
                                   "2,000", "98.0", "100.0", "1,960", "75.0", "71,000", "103.0", "70,000",
                                   "105.0"}},
    };
    SettingsRecord &s = gtSettings();
    for (const auto &c : cases) {
        // The trace packs the case into one number: style in the hundreds, one decimal in the
        // tens, the time option in the units. Style 4 with one decimal and without the time option
        // would read 410.
        SCOPED_TRACE(c.style * 100 + c.oneDecimal * 10 + c.timeOneDecimal);
        s.PrintStyleNo = c.style;
        s.CostPrintOneDecimal = c.oneDecimal;
        s.TimeRateOneDecimal = c.timeOneDecimal;
        const ReportPage p = page();
        for (size_t i = 0; i < std::size(fields); ++i)
            EXPECT_EQ(text(p, fields[i]), U(c.texts[i])) << fields[i];
        EXPECT_EQ(text(p, "原価理由"), U("原価法。"));
        const std::vector<PageDrawing> drawn = lines(p);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].y, 17600);
        EXPECT_EQ(drawn[1].y, 17700);
        // The second line ends at 3400, the same right edge as the 2600 plus 800 of the method 1
        // mark; the methods differ in height only.
        EXPECT_EQ(drawn[1].x + drawn[1].width, 3400);
        if (c.style == kH21PrintYokohama) { // only its form carries the breakdown
            EXPECT_EQ(text(p, "造成内訳1-1"), U("1.5"));
            EXPECT_EQ(text(p, "造成内訳1-2"), U("-2.0"));
            EXPECT_EQ(text(p, "造成内訳1-3"), U("4.0"));
            EXPECT_EQ(text(p, "造成内訳1-4"), U("2.5"));
            EXPECT_EQ(text(p, "造成内訳1-5"), QString());
        }
    }
    s.PrintStyleNo = kH21PrintStandard;
    s.CostPrintOneDecimal = 0;
    s.TimeRateOneDecimal = 1;
    // Rebuilds the cost record with few fields, so that method, raw-land cost and the works' time
    // correction can be varied alone. The old file is removed first because cost() creates it
    // anew.
    const auto costOf = [](double method, double rawLand, double worksTime) {
        QFile::remove(LotFilePath(U("SI_07.MDB")));
        cost({{"算定方法", method}, {"素地取得原価", rawLand}, {"造成時点修正", worksTime}, {"素地時点修正", 100},
              {"素地価格", 5000}, {"理由", U("原価。")}});
    };
    costOf(2, 40000, 100);
    ReportPage p = page();
    // The table above uses 102.5 for the works' time correction, which shows a decimal with or
    // without the option. The whole number 100 makes the difference visible: 100.0 here against
    // 100 for the raw land's rate.
    EXPECT_EQ(text(p, "原価38"), U("100.0"));
    EXPECT_EQ(text(p, "原価35"), U("100"));
    // Only methods 1 and 2 are marked; without a raw-land cost no amount prints under either.
    for (const double method : {0.0, 3.0, 4.0}) {
        costOf(method, 40000, 100);
        p = page();
        EXPECT_TRUE(lines(p).empty()) << method;
        EXPECT_EQ(text(p, "原価33-2"), U("5,000")) << method;
    }
    // Method 1 without a raw-land cost keeps its lines at 18300 and 18400 and its reason, while
    // 素地価格 (5000) and the works' rate, both stored, are held back.
    costOf(1, 0, 100);
    p = page();
    const std::vector<PageDrawing> drawn = lines(p);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].y, 18300);
    EXPECT_EQ(drawn[1].y, 18400);
    EXPECT_EQ(text(p, "原価33-2"), QString());
    EXPECT_EQ(text(p, "原価38"), QString());
    EXPECT_EQ(text(p, "原価理由"), U("原価。"));
}

} // namespace h21_form2_test
} // namespace doza::test
