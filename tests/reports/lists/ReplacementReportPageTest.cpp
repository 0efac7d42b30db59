/*
 * Checks the single page that is drawn for one lot, field by field against the records written
 * beforehand. Each test writes point, title and cover records as it needs them, sets global
 * settings, and calls draw, which runs the drawer inside a preview job and takes the recorded
 * pages. The expected texts show which record wins for the issue number, which point and form are
 * chosen, and what stays empty. Settings changed within a test stay in force for its later draws,
 * so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "platform/text/StrConv.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/ReplacementFixture.h"
#include "reports/lists/ReplacementForms.h"
#include "settings/DefaultInfo.h"

namespace doza::test {
namespace {

class ReplacementReportPageTest : public ReplacementFixture {
protected:
    const LotKey lotA = lot("A", 5, 2);

    // One page of the kind for the lot, drawn in a preview job.
    std::vector<ReportPage> draw(int kind, const LotKey &key, std::optional<double> page = 12, bool remarks = true) {
        // The lot is built from the key, so a test can ask for one that has no records at all. The
        // abbreviation is the same for every lot, and page takes both 0 and no value, two cases
        // that tests use.
        ReplacementOptions options;
        options.kind = kind;
        options.lotNumberInRemarks = remarks;
        const ReplacementLot l{key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2, U("略Ａ"), page};
        // The drawer runs within a list job, as it does in printing; the pages can be taken once
        // the job is over.
        RunListJob(kPrintPreview, [&] {
            Opt05_PointReportPage(options, l, kPrintPreview);
            return true;
        });
        return TakeRecordedPages();
    }
    void titleRecord() {
        title({{"価格時点", U("令和")},
               {"価格年", 8},
               {"価格月", 1},
               {"提出先", U("  東町長 ")},
               {"発行番号", U("T-1")},
               {"発行時点", U("令和")},
               {"発行年", 1},
               {"発行月", 4},
               {"発行日", 15},
               {"住所", U("東町1-1")},
               {"名称", U("東町鑑定所")},
               {"資格", U("不動産鑑定士 ")},
               {"氏名", U("鑑定太郎")}});
    }
};

TEST_F(ReplacementReportPageTest, OfficialPointWithTimeCorrectionFromTheTitlePage) {
    // With both sources 0 the number and date come from the title record. The cover written below
    // has a number of its own, which must not appear.
    gtSettings().IssueNoSource = 0;
    gtSettings().IssueDateSource = 0;
    titleRecord();
    cover(lotA, {{"発行番号", U("表紙の番号")}});
    // The one difference is negative and is expected with its sign, as "-2.0"; the second, unset
    // one must stay empty rather than print a zero.
    point(lotA, "公", U("東町"), 3, 0, 100000, 98.5, 102, {{"公標準化内訳1", U("街路")}, {"公標準化格差1", -2}});

    const std::vector<ReportPage> pages = draw(3, lotA);
    ASSERT_EQ(formNames(pages), QStringList{"SI_OPT_05_05.crf"});
    const ReportPage &p = pages[0];
    // The corrected price is 100000 × 98.5 / 102 = 96,568.6, printed as 96,600. Year 1 is written
    // 元年, and a second number of 0 leaves the dash bare: "３－". The year in 時点年2 is 8 from the
    // title, while 公示年 is 7 from the point.
    const std::pair<const char *, QString> want[] = {
        {"頁番号", U("№  12")},
        {"提出先", U("東町長")},
        {"発行番号", U("T-1")},
        {"発行年月日", ToWide(U("令和 元年 4月 15日 "))},
        {"不動産住所", U("東町1-1")},
        {"不動産名称", U("東町鑑定所")},
        {"氏名", U("")}, // the report dialog's initial state leaves the name for the hand
        {"公示年号", U("令和")},
        {"公示年", U("7")},
        {"時点年号1", U("令和")},
        {"時点年2", U("8")},
        {"時点月2", U("1")},
        {"補正年", U("8")},
        {"公示地番号Ａ1", U("東町")},
        {"公示地番号Ｂ1", U("３－")},
        {"公示価格1", U("100,000")},
        {"時点修正1", U("98.5")},
        {"標準化1", U("102.0")},
        {"標準化内訳1-1", U("街路")},
        {"標準化格差1-1", U("-2.0")},
        {"標準化格差1-2", U("")},
        {"補正後価格1", U("96,600")},
        {"標準画地1", U("")},
        {"宅地1-1", U("A")},
        {"宅地2-1", U("5")},
        {"宅地3-1", U(" － 2")},
        {"標準宅地番号1", U("標準宅地番号")},
    };
    for (const auto &[field, text] : want)
        EXPECT_EQ(FieldText(p, U(field)), text) << field;
    // 不動産鑑定士 strikes out the "(補)" twice.
    ASSERT_EQ(p.drawings().size(), 2u);
    EXPECT_EQ(p.drawings()[1].drawing.y, 7200);
    EXPECT_EQ(p.drawings()[0].drawing.width, 500);
}

TEST_F(ReplacementReportPageTest, FormByKindAndPointKind) {
    // The prefecture code is what the benchmark name's ending in the table below goes with: 東町 is
    // expected as 東町(府), while the official point keeps the plain name.
    defaultInfo().gaSetteiPrefCode[0] = 26;
    point(lot("O"), "公", U("東町"), 3, 4, 100000);
    // The official price is set to 0 beside the benchmark price, so the benchmark point is the one
    // with a price.
    point(lot("B"), "基", U("東町"), 12, 3, 80000, 0, 0, {{"公価格１", 0}});
    struct Case {
        int kind;
        const char *lot, *form, *numberA, *time, *standardLot;
    } cases[] = {
        {2, "O", "SI_OPT_05_03.crf", "東町", nullptr, "標準画地"},
        {3, "O", "SI_OPT_05_05.crf", "東町", "", "標準画地"},
        {2, "B", "SI_OPT_05_04.crf", "東町(府)", "0.0", "標準画地"}, // a benchmark prints its 0 rates
        {3, "B", "SI_OPT_05_04.crf", "東町(府)", "0.0", "標準画地"},
        {3, "none", "SI_OPT_05_05.crf", "", "", ""}, // no point record: the official form without the block
    };
    for (const Case &c : cases) {
        const std::vector<ReportPage> pages = draw(c.kind, lot(U(c.lot)));
        ASSERT_EQ(formNames(pages), QStringList{U(c.form)}) << c.kind << c.lot;
        const ReportPage &p = pages[0];
        EXPECT_EQ(FieldText(p, U("公示地番号Ａ1")), U(c.numberA)) << c.lot;
        if (c.time)
            EXPECT_EQ(FieldText(p, U("時点修正1")), U(c.time)) << c.lot;
        EXPECT_EQ(FieldText(p, U("標準画地1")), U(c.standardLot)) << c.lot;
        // The remarks come from the lot itself, so they are printed even for the lot without a
        // point record.
        EXPECT_EQ(FieldText(p, U("宅地1-1")), U(c.lot));
    }
}

TEST_F(ReplacementReportPageTest, CoverRegistrationAndIssueSettings) {
    titleRecord();
    // Title and cover both have an issue number and date here, and the cover's are the ones
    // expected.
    cover(lotA, {{"発行番号", U("表紙-9")}, {"発行年月日", U("令和８年４月１日")}});
    point(lotA, "公", U("東町"), 3, 0, 100000);
    gtSettings().IssueNoCentred = 1;
    gtSettings().IssueNoNoDaiGo = 1;
    gtSettings().LotNumberAbbrev = 1;
    // Page 0 is a value that is present but not printed, unlike the missing page number in the
    // second draw.
    std::vector<ReportPage> pages = draw(2, lotA, 0);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("発行番号中央")), U("表紙-9"));
    EXPECT_EQ(FieldText(pages[0], U("発行番号")), U(""));
    EXPECT_FALSE(FieldVisible(pages[0], U("Label第")));
    EXPECT_FALSE(FieldVisible(pages[0], U("Label号")));
    EXPECT_EQ(FieldText(pages[0], U("発行年月日")), U("令和８年４月１日"));
    EXPECT_EQ(FieldText(pages[0], U("頁番号")), U("")) << "page 0 prints none";
    EXPECT_EQ(FieldText(pages[0], U("宅地4-1")), U("略Ａ")) << "略称で印刷する";
    EXPECT_EQ(FieldText(pages[0], U("宅地1-1")), U(""));

    // Remarks off, no page number, a lot without a cover: the title's values stay out, the page is whole.
    gtSettings().LotNumberAbbrev = 0;
    // Lot A without its sub-numbers has no cover and no point record. Centring and the 第/号 setting
    // are still on from above, yet Label第 is expected to be visible again on this page.
    pages = draw(2, lot("A"), std::nullopt, false);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("発行番号中央")), U(""));
    EXPECT_TRUE(FieldVisible(pages[0], U("Label第")));
    EXPECT_EQ(FieldText(pages[0], U("宅地1-1")), U(""));
    EXPECT_EQ(FieldText(pages[0], U("標準宅地番号1")), U(""));
    // The recipient comes from the title record, so it does not depend on a cover.
    EXPECT_EQ(FieldText(pages[0], U("提出先")), U("東町長"));
}

// The report print dialog is not open beside this screen: the choice it stored decides about the name.
TEST_F(ReplacementReportPageTest, AppraisersNameFollowsTheReportDialogsStoredChoice) {
    titleRecord();
    point(lotA, "公", U("東町"), 3, 0, 100000);
    // Each round overwrites the stored value: "0" prints the name and "1" leaves it out.
    for (const auto &[stored, name] : {std::pair{"0", "鑑定太郎"}, std::pair{"1", ""}}) {
        WriteIni(U("SI_prn_01"), U("Check2"), ReportPrintIniFile(), U(stored));
        const std::vector<ReportPage> pages = draw(2, lotA, 0);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(FieldText(pages[0], U("氏名")), U(name)) << stored;
    }
}

TEST_F(ReplacementReportPageTest, PointKindPricesAndTheIssuerBlocksEdges) {
    title({{"発行番号", U("T-1")}, {"資格", U("不動産鑑定士補")}, {"氏名", U("鑑定太郎")}});
    gtSettings().IssueNoSource = 1; // the cover registration's number, null there
    const LotKey both = lot("B"), none = lot("Z");
    // The benchmark fields carry another price and another city, so a wrong choice of point would
    // show at once as 50,000 or 西町.
    point(both, "公", U("東町"), 3, 0, 100000, 0, 0, {{"基価格１", 50000}, {"基番号", U("西町")}});
    point(none, "公", U("東町"), 3, 0, 0);
    // These covers have a date but no number, which leaves the number null in the record.
    for (const LotKey &key : {both, none})
        cover(key, {{"発行年月日", U("令和８年４月１日")}});
    // The key is held by reference, so both lots must outlive the table.
    struct Case {
        const LotKey &key;
        const char *price, *corrected, *numberA;
    } cases[] = {
        {both, "100,000", "100,000", "東町"}, // both prices set: the official point
        {none, "", "", "東町"},               // no price at all: official, the 0 corrected price empty
    };
    for (const Case &c : cases) {
        const std::vector<ReportPage> pages = draw(2, c.key);
        ASSERT_EQ(formNames(pages), QStringList{U("SI_OPT_05_03.crf")}) << c.key.lotNo.toStdString();
        const ReportPage &p = pages[0];
        EXPECT_EQ(FieldText(p, U("公示価格1")), U(c.price));
        EXPECT_EQ(FieldText(p, U("補正後価格1")), U(c.corrected));
        EXPECT_EQ(FieldText(p, U("公示地番号Ａ1")), U(c.numberA));
        // The empty cover number is not replaced by T-1 from the title; the source setting
        // decides, not whether a value is there.
        EXPECT_EQ(FieldText(p, U("発行番号")), U("")) << "a null cover number keeps the title's out";
        EXPECT_EQ(FieldText(p, U("発行年月日")), U("令和８年４月１日"));
        EXPECT_TRUE(p.drawings().empty()) << "不動産鑑定士補 is not struck out";
    }
}

// The page takes the paper and shifts this screen's print settings keep and the report font at 300 by 300.
TEST_F(ReplacementReportPageTest, PaperShiftsAndFontOfThePage) {
    point(lotA, "公", U("東町"), 3, 0, 100000);
    struct Case {
        const char *paper;
        int mincho;
        const char *face;
    } cases[] = {{"B4", 1, "ＭＳ 明朝"}, {"A3", 0, "ＭＳ ゴシック"}};
    // Both values change between the rounds, so a paper or font kept from the first page would
    // fail the second.
    for (const Case &c : cases) {
        SavePrinterSettings(U("SI_OPT_005"), U(c.paper), 100, 10, 5);
        gtSettings().MinchoFont = c.mincho;
        const std::vector<ReportPage> pages = draw(2, lotA);
        ASSERT_EQ(pages.size(), 1u) << c.paper;
        const ReportPage &p = pages[0];
        EXPECT_EQ(p.output.paperName, U(c.paper));
        EXPECT_EQ(p.font.zenName, U(c.face)) << c.paper;
        EXPECT_EQ(p.font.zenWidth, 300);
        EXPECT_EQ(p.font.zenHeight, 300);
        EXPECT_EQ(p.output.originX, 1000.0) << "10 mm, no offset of its own";
        EXPECT_EQ(p.output.originY, 500.0);
    }
}

TEST_F(ReplacementReportPageTest, NoPageWithoutThePointDatabaseOrTheForm) {
    // Comes before any point is written, because point creates the database that has to be missing
    // here.
    EXPECT_TRUE(draw(3, lotA).empty());
    point(lotA, "公", U("東町"), 3, 0, 100000);
    QFile::remove(ReportFormPath(U("SI_OPT_05_05.crf")));
    EXPECT_TRUE(draw(3, lotA).empty());
    // Kind 2 uses another form and still draws, which shows that the removed form alone stopped
    // kind 3.
    EXPECT_EQ(draw(2, lotA).size(), 1u);
}

} // namespace
} // namespace doza::test
