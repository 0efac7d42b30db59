/*
 * Draws cover, form and supplement pages for one test lot and checks what their fields show. Each
 * test writes rows into the lot's .MDB files, sets global settings and dialog options, and draws
 * through DrawFormSetPage. Most read the page back from the recording sink by field name; one
 * reads cells of a workbook instead. Settings, title info, the installed page blocks, the workbook
 * and the database cache are shared by the whole process, so the fixture resets settings, blocks
 * and workbook around each test. After a page has been drawn, the cache has to be closed before a
 * database file is changed.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "reports/CityMasters.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/CoverPage.h"
#include "reports/pages/IssuerBlocks.h"
#include "reports/pages/LotBlock.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/OptionDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/PageCells.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace cover_blocks_test {

using Row = InsertValues;

// Gives each test empty tables for the one lot kKey, freshly installed cover blocks and default
// settings. A test adds just the rows it needs, so a field without a row shows how a block handles
// missing data.
class CoverBlocksTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        StartRecordingPages();
        // Blocks are replaceable at run time, and one test below swaps DecisionBlock, so the
        // registry is emptied before the cover blocks go in.
        ResetPageBlocks();
        InstallCoverBlocks();
        options.SetCheck(2, 0); // names printed, not written by hand
        // The tables start without rows. The register file is chosen by municipality number 7,
        // which has to agree with the number in kKey, or the lot's register row would lie in
        // another file.
        Database db;
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        CreateDb_SI_10(1, LotFilePath(U("SI_10.MDB")), db);
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    }
    void TearDown() override {
        // Closed first, so that cached database handles are gone before the base fixture tears
        // down.
        H24_CloseCache();
        ResetPageBlocks();
        StopRecordingPages();
        ResetReportWorkbook();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // Inserts one row; `lot` puts the test lot's key in front of the fields.
    static void insert(const QString &file, const char *table, Row fields, bool lot = true) {
        // A test may insert after it has drawn a page. Closing the cache first makes the next draw
        // open the file again and see the new row.
        H24_CloseCache();
        InsertRow(file, table, fields, lot ? &kKey : nullptr);
    }
    // The trailing underscore is needed because register is a reserved word in C++.
    static void register_(Row fields) { insert(RegisterDbPath(7), "主テーブル", fields); }
    static void prices(Row fields) { insert(U("SI_00.MDB"), "主テーブル", fields); }

    // The call holds a pointer to the fixture's options, not a copy, so options changed between
    // call() and the draw still count. The key is fixed to kKey, the lot under which insert()
    // files its rows.
    PageDrawCall call(int mode = kPrintPreview) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = kKey;
        return c;
    }
    // Draws one page and gives it back as the preview received it.
    ReportPage draw(FormSetPage which, std::optional<QString> pageNo = std::nullopt) {
        // A false result or a page count other than one is reported here but doesn't stop the
        // test. Taking the pages on each draw keeps the count at one when a test draws several
        // times.
        PageDrawCall c = call();
        c.pageNo = pageNo;
        EXPECT_TRUE(DrawFormSetPage(c, which));
        const std::vector<ReportPage> out = TakeRecordedPages();
        EXPECT_EQ(out.size(), 1u);
        // Calling back() on an empty vector is undefined behaviour, so an empty form is returned
        // when nothing was recorded.
        return out.empty() ? ReportPage(ReportForm{}) : out.back();
    }
    static QString text(const ReportPage &p, const char *name) { return FieldText(p, U(name)); }
    static bool visible(const ReportPage &p, const char *name) { return FieldVisible(p, U(name)); }

    // The title page and the cover registration of an ordinary work file.
    void coverRecords() {
        // Goes in without the lot key: this row belongs to the whole work file and is picked by
        // 頁番号 1. Its issue number 77 and date of the 20th differ from the registration's 第12 and
        // 25th, so a check can tell which source was printed. The blanks around 提出先 are there to
        // be trimmed.
        insert(U("SI_01.MDB"), "主テーブル",
               {{"頁番号", 1},
                {"価格時点", U("令和")},
                {"価格年", 1},
                {"価格月", 1},
                {"提出先", U("  東町長  ")},
                {"発行番号", U("77")},
                {"発行時点", U("令和")},
                {"発行年", 8},
                {"発行月", 1},
                {"発行日", 20},
                {"住所", U("東町1-1")},
                {"名称", U("東町鑑定所")},
                {"資格", U("不動産鑑定士")},
                {"氏名", U("山田 太郎")},
                {"氏名２", U("")},
                {"県コード№", 8},
                {"市区町村コード№", 214},
                {"市区町村コード", U("横浜市")}},
               false);
        // Also one row for the work file. Columns left out here, such as 価格の種類 and 不動産の種別, are
        // what bring out the default texts in the standard style.
        insert(U("SI_10.MDB"), "サブテーブル",
               {{"頁番号", 1}, {"文章パターン", U("")}, {"依頼目的", U("課税のため")}, {"評価員番号", U("E-5")}},
               false);
        // This row does carry the lot key. The empty 縁故 is deliberate input: it has to end up
        // marked as 有.
        insert(U("SI_10.MDB"), "主テーブル",
               {{"縁故", U("")},
                {"評価日", U("令和8年1月1日")},
                {"資料", U("登記簿")},
                {"発行番号", U("第12")},
                {"発行年月日", U("令和8年1月25日")},
                {"その他評価条件", U("更地として")}});
    }

    // insert() passes this key by address. The values are municipality number, municipality, lot
    // sign and the two numbers, the same five that the SI_OPT_13 row below spells out.
    static inline const LotKey kKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    ReportPrintOptions options;
};

// The widest pass over Form1, with rows in all four databases. Later tests change one setting or
// table at a time against these results.
TEST_F(CoverBlocksTest, CoverPageFillsEveryBlockFromTheLotsDatabases) {
    coverRecords();
    register_({{"所在地番", U("東町一丁目1番")}, {"住居表示", U("1-1")}, {"地積", 165.5}, {"対象規模", 150}});
    prices({{"標準価格", 120000}, {"鑑定価格", 110000}, {"総額", 18205000}});
    gtSettings().IssueDateSource = 0; // the date of the title page, the number of the cover registration
    gtSettings().AppraiserTitle = 0;  // "(補)を＝で消す"
    // Option3 picks the stamp: 1 prints 正本, 2 prints 副本 and 0 hides both the label and its box.
    options.Option3 = 1;
    // Check 13 switches on the replacement title held in ImText1_0, which lands in Label1.
    options.SetCheck(13, 1);
    options.ImText1_0 = U("意見書");
    options.SetCheck(10, 1);
    options.SetCheck(5, 1);

    const ReportPage p = draw(FormSetPage::Form1, U("1"));
    // Issuer header.
    EXPECT_EQ(text(p, "価格時点"), U("令和元年1月1日"));
    EXPECT_EQ(text(p, "提出先"), U("東町長"));
    // The three numbers turn full-width, each with a full-width blank before it, and one more
    // blank follows 日. The valuation date above keeps half-width digits and prints year 1 as 元.
    EXPECT_EQ(text(p, "発行年月日"), U("令和　８年　１月　２０日　"));
    // The stored title is plain 不動産鑑定士. With AppraiserTitle at 0 the block adds (補) and shows the
    // two lines that strike it out.
    EXPECT_EQ(text(p, "鑑定士資格"), U("不動産鑑定士(補)"));
    EXPECT_TRUE(visible(p, "Line鑑定士補1"));
    EXPECT_TRUE(visible(p, "Line鑑定士補2"));
    EXPECT_EQ(text(p, "氏名"), U("山田 太郎"));
    EXPECT_EQ(p.object(U("氏名"))->font.zenName, U("ＭＳ ゴシック"));
    EXPECT_EQ(text(p, "市区町村"), U("横浜市"));
    // The form mark is a free drawing, not a named field, so it has to be searched for by its text
    // and its position.
    bool mark = false;
    for (const auto &d : p.drawings())
        mark = mark || (d.drawing.text == U("様式２") && d.drawing.x == 2000 && d.drawing.y == 1000);
    EXPECT_TRUE(mark);
    // Conditions: the registration's number carries its own 第.
    EXPECT_EQ(text(p, "発行番号"), U("第12"));
    // With the label left on, the page would read 第第12. The number has no 号 of its own, so that
    // label stays.
    EXPECT_FALSE(visible(p, "Label第"));
    EXPECT_TRUE(visible(p, "Label号"));
    EXPECT_EQ(text(p, "依頼目的"), U("課税のため"));
    EXPECT_EQ(text(p, "価格の種類"), GetDefaultReportText(QString(), U("2027標準様式"), U("価格の種類")));
    // Keeps the comparison above from passing on two empty strings.
    EXPECT_FALSE(text(p, "価格の種類").isEmpty());
    // Only the end is compared, since default wording stands in front. The last line is その他評価条件
    // from the registration.
    EXPECT_TRUE(text(p, "評価条件")
                    .endsWith(U("\r\n本件標準宅地の個別的要因については、標準的画地としての鑑定評価\r\n更地として")));
    EXPECT_EQ(text(p, "利害関係"), U("無 ・ 有 (  )"));
    EXPECT_TRUE(visible(p, "Circle有"));
    EXPECT_FALSE(visible(p, "Circle無"));
    EXPECT_EQ(text(p, "鑑定評価日"), U("令和8年1月1日"));
    EXPECT_EQ(text(p, "確認資料"), U("登記簿"));
    // Lot and decision.
    EXPECT_EQ(text(p, "所在地番"), U("東町一丁目1番"));
    EXPECT_EQ(text(p, "住居表示"), U("1-1"));
    // The register's 地積 is printed, not the 対象規模 of 150.
    EXPECT_EQ(text(p, "地積"), U("165.5"));
    EXPECT_EQ(text(p, "標準価格"), U("120,000"));
    EXPECT_EQ(text(p, "鑑定総額"), U("18,205,000"));
    EXPECT_EQ(text(p, "鑑定価格"), U("110,000"));
    // The dialog's cover options.
    EXPECT_EQ(text(p, "lbl正本副本"), U("正本"));
    EXPECT_TRUE(visible(p, "lbl正本副本"));
    EXPECT_TRUE(visible(p, "Box正本副本"));
    EXPECT_EQ(text(p, "Label1"), U("意見書"));
    EXPECT_EQ(text(p, "Label53"), U(" (4) １平方メートル \r\n 当たり標準価格\r\n\r\n"));
    EXPECT_FALSE(visible(p, "Label71"));
    EXPECT_EQ(p.object(U("頁"))->alignment, kAlignCentre);
    EXPECT_EQ(text(p, "頁"), U("1"));
}

TEST_F(CoverBlocksTest, CoverOptionsKeepTheFormWhereTheDialogAsksNothing) {
    coverRecords();
    gtSettings().SummaryStyleNo = kStyleTokyo;
    options.Option3 = 2;
    // Check 13 and the title text are set as in the first test, so the style alone keeps 意見書 out
    // of Label1. Checks 5 and 10 stay unset here.
    options.SetCheck(13, 1);
    options.ImText1_0 = U("意見書");
    ReportPage p = draw(FormSetPage::Form1, U("2"));
    EXPECT_EQ(text(p, "lbl正本副本"), U("副本"));
    EXPECT_NE(text(p, "Label1"), U("意見書")); // the title is changed in 2027標準様式 only
    EXPECT_TRUE(visible(p, "Label71"));
    EXPECT_EQ(p.object(U("頁"))->alignment, kAlignRight);
    EXPECT_EQ(text(p, "頁"), U("2"));
    // No sentence pattern in this style: the empty texts stay empty; the assessor number is printed.
    EXPECT_EQ(text(p, "価格の種類"), U(""));
    EXPECT_EQ(text(p, "評価員番号"), U("E-5"));

    options.Option3 = 0; // "印字なし" hides the stamp whatever the form holds
    p = draw(FormSetPage::Form1);
    EXPECT_FALSE(visible(p, "lbl正本副本"));
    EXPECT_FALSE(visible(p, "Box正本副本"));
}

TEST_F(CoverBlocksTest, IssuerHeaderFollowsTheSettingsAndTheHandWrittenName) {
    coverRecords();
    insert(U("SI_01.MDB"), "主テーブル", {{"頁番号", 2}}, false); // another row, never read
    {
        // No cache needs closing first: the insert above has just closed it and nothing has been
        // drawn since.
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
        db.Execute(U("UPDATE 主テーブル SET 資格 = ?, 氏名２ = ? WHERE 頁番号 = 1"),
                   {U("不動産鑑定士補"), U("鈴木 花子")});
        DB_Close(db);
    }
    SettingsRecord &s = gtSettings();
    s.IssueNoSource = 0; // the number of the title page, centred, without 第 and 号
    s.IssueNoCentred = 1;
    s.IssueNoNoDaiGo = 1;
    // Moves the office name into 不動産名称特殊 and leaves the ordinary field empty, so that it isn't
    // printed twice.
    s.CompanySpecialChars = 1;
    s.AppraiserTitle = 0;
    options.Option2 = 1;
    ReportPage p = draw(FormSetPage::Form1);
    EXPECT_EQ(text(p, "発行番号"), U("77"));
    EXPECT_EQ(p.object(U("発行番号"))->alignment, kAlignCentre);
    EXPECT_FALSE(visible(p, "Label第"));
    EXPECT_FALSE(visible(p, "Label号"));
    EXPECT_EQ(text(p, "発行年月日"), U("令和8年1月25日")); // the date still comes from the registration
    EXPECT_EQ(text(p, "不動産名称特殊"), U("東町鑑定所"));
    EXPECT_EQ(text(p, "不動産名称"), U(""));
    EXPECT_FALSE(visible(p, "Line鑑定士補1")); // 不動産鑑定士補: nothing to strike
    // With a second name stored, the pair goes to 氏名1 and 氏名2; a single name goes to 氏名, as in the
    // first test.
    EXPECT_EQ(text(p, "氏名1"), U("山田 太郎"));
    EXPECT_EQ(text(p, "氏名2"), U("鈴木 花子"));
    EXPECT_EQ(p.object(U("氏名2"))->font.zenName, U("ＭＳ 明朝"));

    options.SetCheck(2, 1); // names written by hand: neither written nor restyled
    p = draw(FormSetPage::Form1);
    // The pair's fields and the single field are all checked, because which of them gets filled
    // depends on whether 氏名２ holds a name.
    for (const char *f : {"氏名", "氏名1", "氏名2"}) {
        EXPECT_EQ(text(p, f), U("")) << f;
        EXPECT_EQ(p.object(U(f))->font.zenName, DefaultReportFont()) << f;
    }
}

// "文頭に(課税用途区分)をつける" puts the register's 予備文字 in front of the kind, its default included;
// "評価書表紙登録の通り" prints the registration's kind alone.
TEST_F(CoverBlocksTest, KindOfPropertyTakesTheRegistersPrefixOnlyBySetting) {
    coverRecords();
    register_({{"所在地番", U("東町一丁目1番")}, {"予備文字", U("(住宅用地)")}});
    // The register holds a prefix during this draw too, so its absence comes from the setting and
    // not from missing data.
    gtSettings().KindFromCover = 1;
    EXPECT_EQ(text(draw(FormSetPage::Form1), "不動産の種別"),
              GetDefaultReportText(QString(), U("2027標準様式"), U("不動産の種別")));
    gtSettings().KindFromCover = 0;
    EXPECT_EQ(text(draw(FormSetPage::Form1), "不動産の種別"),
              U("(住宅用地)") + GetDefaultReportText(QString(), U("2027標準様式"), U("不動産の種別")));
    {
        // The two draws above have read this file, so the cache is closed before the direct
        // update.
        H24_CloseCache();
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_10.MDB"))));
        db.Execute(U("UPDATE サブテーブル SET 不動産の種別 = ?"), {U("宅地")});
        DB_Close(db);
    }
    // A stored kind replaces the default text, and the prefix still goes in front of it.
    EXPECT_EQ(text(draw(FormSetPage::Form1), "不動産の種別"), U("(住宅用地)宅地"));
}

TEST_F(CoverBlocksTest, LongConditionsShrinkAndTheInterestMarksItsCircle) {
    insert(U("SI_10.MDB"), "サブテーブル", {{"頁番号", 1}}, false);
    // The blanks around 無 have to be trimmed, or the word would be taken for some other relation
    // and 有 would be circled.
    insert(U("SI_10.MDB"), "主テーブル", {{"縁故", U(" 無 ")}});
    const QString line = QString(41, QChar(u'あ')); // 82 bytes
    // Stores the given number of full lines, draws the page and returns the font height, so one
    // call checks one length.
    const auto conditionsFont = [&](int lines) {
        Database db;
        H24_CloseCache();
        EXPECT_TRUE(DB_Open(db, LotFilePath(U("SI_10.MDB"))));
        // Builds a list of equal lines; joined with CR LF, 7 entries give 7 lines with no line
        // break at the end.
        QStringList all(lines, line);
        db.Execute(U("UPDATE サブテーブル SET 評価条件 = ?"), {all.join(U("\r\n"))});
        DB_Close(db);
        const ReportPage p = draw(FormSetPage::Form1);
        EXPECT_EQ(text(p, "利害関係"), U("無 ・ 有 (\u3000    \u3000\u3000\u3000)"));
        EXPECT_TRUE(visible(p, "Circle無"));
        EXPECT_FALSE(visible(p, "Circle有"));
        // Each line still fits the box's width, so the shrunk text keeps its lines and its box.
        for (const QString &v : ValuesOverRules(p))
            ADD_FAILURE() << lines << " lines: 「" << v.toStdString() << "」 runs over a rule";
        return p.object(U("評価条件"))->font.zenHeight;
    };
    // The step lies between these two calls: seven lines of 82 bytes keep 300, the eighth brings
    // 240.
    EXPECT_EQ(conditionsFont(7), 300);
    EXPECT_EQ(conditionsFont(8), 240);

    // InterestMarkOf is called directly, as no page is needed. Whatever isn't 無 circles 有, the
    // empty text included; a word other than the two, such as 親族, is also written into the
    // brackets.
    const struct {
        const char *relation, *text, *circle;
    } marks[] = {
        {"有", "無 ・ 有 (\u3000\u3000\u3000    \u3000)", "Circle有"},
        {"", "無 ・ 有 (  )", "Circle有"},
        {"親族", "無 ・ 有 ( 親族 )", "Circle有"},
    };
    for (const auto &m : marks) {
        const InterestMark got = InterestMarkOf(U(m.relation));
        EXPECT_EQ(got.text, U(m.text)) << m.relation;
        EXPECT_EQ(got.circle, U(m.circle)) << m.relation;
    }
}

TEST_F(CoverBlocksTest, LotBlockNarrowsALongLocationAndAddsTheTaxBureauParcels) {
    const QString hundred = QString(50, QChar(u'東')); // 100 bytes
    register_({{"所在地番", hundred}, {"住居表示", U("3-4")}, {"地積", 200}, {"略称", U("東A")}});
    ReportPage p = draw(FormSetPage::Form2);
    EXPECT_EQ(text(p, "所在地番"), hundred);
    // At 100 bytes in the standard style the width isn't 180. In the second draw 外3筆 adds five
    // bytes, and 180 is expected.
    EXPECT_NE(p.object(U("所在地番"))->font.zenWidth, 180);

    // Created only now, so the first draw ran without this file and printed the location without a
    // parcel suffix.
    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath(U("SI_OPT_13.MDB")), db);
    insert(U("SI_OPT_13.MDB"), "主テーブル", // the lot key under this file's own names
           {{"市区町村№", 7}, {"市区町村", U("東町")}, {"標準宅地", U("A")}, {"番号1", 1}, {"番号2", 0}, {"筆数", 3}},
           false);
    gtSettings().PrintStyleNo = 3; // "2027rivuvi様式" print style
    gtSettings().SummaryStyleNo = kStyleTokyo;
    p = draw(FormSetPage::Form2);
    EXPECT_EQ(text(p, "所在地番"), hundred + U("外3筆"));
    EXPECT_EQ(p.object(U("所在地番"))->font.zenWidth, 180);
    EXPECT_EQ(text(p, "住居表示"), U("A区3-4"));

    // The supplements carry the number alone, or the abbreviation.
    p = draw(FormSetPage::Supp3);
    EXPECT_FALSE(text(p, "標準宅地番号").isEmpty());
    // Switches the supplement's lot number to the register's 略称, here 東A.
    gtSettings().LotNumberAbbrev = 1;
    p = draw(FormSetPage::Supp3);
    EXPECT_EQ(text(p, "標準宅地番号"), U("東A"));
}

TEST_F(CoverBlocksTest, LotBlockNamesTheMunicipalityFromThePrefecturesMaster) {
    // The price year 5 is also a prefecture number: only the work file's prefecture gives the right name.
    MakeTwoPrefectureCityMasters(path("CODE_SI"));
    register_({{"所在地番", U("一丁目1番")}});
    titleInfo().gdPriceYear = 5;
    // The lot key stays the same in all cases, so the prefecture alone decides between 千代田区 and
    // 秋田市. With flag 0, or with prefecture 0, the location is printed without a municipality name.
    const struct {
        double prefecture;
        int check1;
        const char *location;
    } cases[] = {{13, 1, "千代田区一丁目1番"}, {5, 1, "秋田市一丁目1番"}, {13, 0, "一丁目1番"}, {0, 1, "一丁目1番"}};
    for (const auto &c : cases) {
        titleInfo().prefectureNo = c.prefecture;
        // Built by hand, because draw() has no way to set locationFlag.
        PageDrawCall pageCall = call();
        pageCall.locationFlag = c.check1;
        for (FormSetPage which : {FormSetPage::Form1, FormSetPage::Form3}) {
            ASSERT_TRUE(DrawFormSetPage(pageCall, which));
            // Pages are taken inside the loop so that each form's draw is counted by itself.
            const std::vector<ReportPage> out = TakeRecordedPages();
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(text(out[0], "所在地番"), U(c.location)) << c.prefecture << " " << c.check1;
        }
    }
}

TEST_F(CoverBlocksTest, DecisionBlockSwitchesLargeFiguresToDefaultPitch) {
    register_({{"地積", 300}, {"対象規模", 250}});
    // The prices all differ, so a field filled from the wrong column shows up at once.
    prices({{"標準価格", 100000000},
            {"鑑定価格", 95000000},
            {"総額", 9000000000.0},
            {"個性率", 95},
            {"公示価格", 1000},
            {"基準価格", 2000},
            {"比準価格", 5000},
            {"収益価格", 0},
            {"積算価格", 4000}});
    // 標準価格 stands exactly on the limit of 100,000,000.
    EXPECT_TRUE(H24_HasLargeFigures(kKey));
    gtSettings().ValuationAreaChoice = 1; // "画地条件の地積(規模)"
    ReportPage p = draw(FormSetPage::Form3);
    for (const char *f : {"鑑定評価額の決定-標準価格", "鑑定評価額の決定-単価1", "鑑定評価額の決定-単価2",
                          "鑑定評価額の決定-総額", "鑑定評価額の決定-地積"})
        EXPECT_TRUE(p.object(U(f))->defaultPitch) << f;
    EXPECT_EQ(text(p, "鑑定評価額の決定-標準価格"), U("100,000,000"));
    EXPECT_EQ(text(p, "鑑定評価額の決定-個性率"), U("95.0"));
    // Choice 1 prints the 対象規模 of 250 instead of the 地積 of 300.
    EXPECT_EQ(text(p, "鑑定評価額の決定-地積"), U("250"));
    // On this page 規準価格 shows the stored 公示価格 and (比)準価格 shows 基準価格; the 比準価格 of 5,000 appears on
    // Form2.
    EXPECT_EQ(text(p, "規準価格"), U("1,000"));
    EXPECT_EQ(text(p, "(比)準価格"), U("2,000"));
    // This is the stored total: 95,000,000 times 300 would give 28,500,000,000.
    EXPECT_EQ(text(p, "鑑定総額"), U("9,000,000,000"));

    {
        Database db;
        H24_CloseCache();
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_00.MDB"))));
        db.Execute(U("UPDATE 主テーブル SET 標準価格 = 99999999"));
        DB_Close(db);
    }
    // One yen below the limit counts as ordinary, although the total is still 9,000,000,000, so
    // the total doesn't take part in the decision.
    EXPECT_FALSE(H24_HasLargeFigures(kKey));
    p = draw(FormSetPage::Form3);
    EXPECT_FALSE(p.object(U("鑑定評価額の決定-総額"))->defaultPitch);

    p = draw(FormSetPage::Form2);
    EXPECT_EQ(text(p, "比準価格"), U("5,000"));
    // An income price of 0 prints as an empty field, not as 0.
    EXPECT_EQ(text(p, "㎡当たり収益価格"), U(""));
    EXPECT_EQ(text(p, "積算価格"), U("4,000"));
}

TEST_F(CoverBlocksTest, FarmlandPagesPrintPricesPerTenAres) {
    gtSettings().SummaryStyleNo = kStyleFarmland;
    register_({{"地積", 1000}, {"農地区分", U("田")}});
    prices({{"標準価格", 2500}, {"鑑定価格", 2400}});
    ReportPage p = draw(FormSetPage::Form1);
    // Ten ares are 1,000 square metres: 2,500 per square metre becomes 2,500,000.
    EXPECT_EQ(text(p, "標準価格10a"), U("2,500,000"));
    EXPECT_EQ(text(p, "鑑定価格10a"), U("2,400,000"));
    EXPECT_EQ(text(p, "lbl_Nouchi1"), U("田"));
    p = draw(FormSetPage::Form3);
    EXPECT_EQ(text(p, "lbl_Nouchi2"), U("田"));
    EXPECT_EQ(text(p, "標準価格10a"), U("2,500,000"));
}

TEST_F(CoverBlocksTest, WorkbookModeWritesTheCoverSheetsNames) {
    coverRecords();
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_01.MDB"))));
        db.Execute(U("UPDATE 主テーブル SET 氏名２ = ?"), {U("鈴木 花子")});
        DB_Close(db);
    }
    prices({{"標準価格", 120000}});
    register_({{"所在地番", U("東町一丁目1番")}});
    gtSettings().CompanySpecialChars = 1;
    ReportWorkbookContext &wb = reportWorkbook();
    // The fixture's teardown clears this shared context, so the workbook doesn't reach the next
    // test.
    wb.goXlsBook = std::make_unique<Workbook>();
    WorksheetModel sheet;
    sheet.name = U("様式1");
    const char *names[] = {"氏名", "不動産名称", "所在地番", "標準価格", "利害関係"};
    // The positions count from 0 here, while Excel_CellText counts from 1: 所在地番 has index 2 in
    // this loop and is read back as 3.
    for (int i = 0; i < 5; ++i)
        sheet.localNames.insert(U(names[i]), CellRange{i, 0, i, 0});
    // push_back stores a copy, so the sheet's names have to be complete before this line.
    wb.goXlsBook->sheets.push_back(sheet);
    // The test itself doesn't set goXlsSheet, which the checks below read; the draw has to select
    // the sheet.
    ASSERT_TRUE(DrawFormSetPage(call(kPrintWorkbook), FormSetPage::Form1));
    // One cell holds both names; the office name keeps its own name on a sheet.
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, 1, 1), U("山田 太郎\r\n鈴木 花子"));
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, 1, 2), U("東町鑑定所"));
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, 1, 3), U("東町一丁目1番"));
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, 1, 4), U("120,000"));
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, 1, 5), U("無 ・ 有 (  )"));
}

TEST_F(CoverBlocksTest, ANegativeIncomePriceLeavesItsFieldAsTheFormHasIt) {
    // SetPageBlock hands back the block it replaces. An empty one is put in only to get hold of
    // the installed DecisionBlock.
    const PageBlock decision = SetPageBlock(U("DecisionBlock"), {});
    ASSERT_TRUE(decision);
    // What the form holds before the block writes.
    SetPageBlock(U("DecisionBlock"), [&](PageContext &ctx) {
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, U("㎡当たり収益価格"), U("様式の文字"));
        decision(ctx);
    });
    // -0.5 shows that the sign is tested on the stored value: rounded first, it could pass for 0
    // and empty the field.
    const struct {
        double income;
        const char *shown;
    } cases[] = {{-500, "様式の文字"}, {-0.5, "様式の文字"}, {0, ""}, {1200, "1,200"}};
    for (const auto &c : cases) {
        H24_CloseCache();
        {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_00.MDB"))));
            // Leaves one price row per case; without it the rows of earlier cases would remain for
            // the same lot.
            db.Execute(U("DELETE FROM 主テーブル"));
            DB_Close(db);
        }
        prices({{"収益価格", c.income}, {"比準価格", 5000}});
        ReportPage p = draw(FormSetPage::Form2);
        EXPECT_EQ(text(p, "㎡当たり収益価格"), U(c.shown)) << c.income;
        // A negative income price skips its own field only, and the rest of the block is still
        // written.
        EXPECT_EQ(text(p, "比準価格"), U("5,000")) << c.income;
    }
}

} // namespace cover_blocks_test
} // namespace doza::test
