// The correction-rate lists of the replacement forms: the paging of the work list, the forms and points of the
// four list codes, the header of each page, the issuer block and the remarks.
#include "ReplacementListFixture.h"
#include "common/SettingsRecord.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

// Tests add records and list rows, then call print, which draws one list code and takes the
// recorded pages away. Each call therefore returns just its own pages, and one test can draw
// several lists in turn.
class ReplacementRateListsTest : public ReplacementListFixture {
protected:
    // The blanks around 東京都 and after the default qualification are input: the pages are expected
    // to show the recipient trimmed and to recognise the qualification all the same.
    void addStandardTitle(const char *qualification = "不動産鑑定士 ") {
        addTitle({{"価格時点", U("令和")},
                  {"価格年", 8},
                  {"価格月", 1},
                  {"提出先", U(" 東京都 ")},
                  {"発行番号", U("100")},
                  {"発行時点", U("令和")},
                  {"発行年", 8},
                  {"発行月", 2},
                  {"発行日", 3},
                  {"住所", U("千代田区")},
                  {"名称", U("鑑定所")},
                  {"資格", U(qualification)},
                  {"氏名", U("山田")}});
    }
    // Lots first to last with an official point (one difference) and a benchmark point without differences.
    void addPoints(int first, int last) {
        for (int n = first; n <= last; ++n) {
            // Both points go into one record, which works because their field names differ by
            // prefix. Which of them is printed is then decided by the list code alone.
            QVariantMap f = pointFields("公", 100000, 98.5, 102, {2});
            f.insert(pointFields("基", 50000, 0, 0));
            addPoint(n, f);
        }
    }
    std::vector<ReportPage> print(int code) {
        Opt05_CorrectionRateList(options, code, kPrintPreview);
        return TakeRecordedPages();
    }
    // Counts the rows with a price. Looking at five rows is fine for the first form too, since a
    // field the page lacks reads as empty.
    static int filledRows(const ReportPage &p) {
        int n = 0;
        for (int r = 1; r <= 5; ++r)
            n += !textOf(p, U("公示価格%1").arg(r)).isEmpty();
        return n;
    }
};

TEST_F(ReplacementRateListsTest, ThreeLotsOnTheFirstPageAndFiveOnEveryOther) {
    // The first page takes 3 lots and each further one 5: 8 lots are 3 + 5, so two pages, and a
    // ninth opens the third.
    const std::pair<int, int> pages[] = {{1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {13, 3}, {14, 4}};
    for (const auto &[lots, expected] : pages)
        EXPECT_EQ(ReplacementListPages(lots), expected) << lots;
    // Maps a page and a row on it to a list row. Page 3, row 5 lies after the 3 lots of page 1 and
    // the 5 of page 2: 3 + 5 + 5 = 13.
    EXPECT_EQ(ReplacementListRow(1, 3), 3);
    EXPECT_EQ(ReplacementListRow(2, 1), 4);
    EXPECT_EQ(ReplacementListRow(3, 5), 13);
}

TEST_F(ReplacementRateListsTest, EachListCodePrintsItsFormsPointAndColumns) {
    addStandardTitle();
    // The official point gives 100000 × 98.5 / 102 = 96,568.6, printed as 96,600. The benchmark
    // point has rates of 0, which leave its 50,000 unchanged.
    addPoints(1, 3);
    addPoints(5, 9); // lot 4, the first of page 2, has no record
    // Nine lots make pages of 3, 5 and 1. Lot 4 is listed without a record, so page 2 has a gap in
    // its first row and 4 prices.
    listLots(1, 9);
    struct Case {
        int code;
        const char *first, *further;
        const char *price, *time, *standard;
        bool standardShape;
    };
    // Codes 1 and 2 print the official point, 3 and 4 the benchmark point. An empty time or rate
    // means that list leaves the value out, while 0.0 under code 3 is a printed zero. The last
    // column marks a point without differences, where 標準画地 stands in their place.
    const Case cases[] = {
        {1, "SI_OPT_05_03.crf", "SI_OPT_05_03-1.crf", "100,000", "", "102.0", false},
        {2, "SI_OPT_05_05.crf", "SI_OPT_05_05-1.crf", "100,000", "98.5", "102.0", false},
        {3, "SI_OPT_05_04.crf", "SI_OPT_05_04-1.crf", "50,000", "0.0", "0.0", true},
        {4, "SI_OPT_05_14.crf", "SI_OPT_05_14-1.crf", "50,000", "", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<ReportPage> pages = print(c.code);
        ASSERT_EQ(formsOf(pages), (QStringList{U(c.first), U(c.further), U(c.further)}));
        EXPECT_EQ(filledRows(pages[0]), 3);
        EXPECT_EQ(filledRows(pages[1]), 4);
        EXPECT_EQ(filledRows(pages[2]), 1);
        const ReportPage &p = pages[0];
        EXPECT_EQ(textOf(p, U("公示価格1")), U(c.price));
        // Benchmark lists are expected to print the city name as CityNameWithPrefKind returns it,
        // official lists the plain name.
        EXPECT_EQ(textOf(p, U("公示地番号Ａ1")), c.code < 3 ? U("東町") : CityNameWithPrefKind(U("東町"), 5));
        EXPECT_EQ(textOf(p, U("公示地番号Ｂ1")), U("５－２"));
        EXPECT_EQ(textOf(p, U("時点修正1")), U(c.time));
        EXPECT_EQ(textOf(p, U("標準化1")), U(c.standard));
        EXPECT_EQ(textOf(p, U("標準画地-1")), c.standardShape ? U("標準画地") : QString());
        EXPECT_EQ(textOf(p, U("標準化格差1-1")), c.standardShape ? QString() : U("2.0"));
        EXPECT_EQ(textOf(p, U("標準化内訳1-1")), c.standardShape ? QString() : U("項目1"));
        // The corrected price always takes the time correction, also where its column is not printed.
        EXPECT_EQ(textOf(p, U("補正後価格1")), c.standardShape ? U("50,000") : U("96,600"));
        EXPECT_EQ(textOf(p, U("補正年号")), U("令和"));
        EXPECT_EQ(textOf(p, U("評価年号")), U("令和"));
        // These date fields belong to the two lists that print the time correction.
        EXPECT_EQ(textOf(p, U("時点年号2")), c.code == 2 || c.code == 3 ? U("令和") : QString());
        // Page 2 starts with the lot without a record: its header stays empty, its remarks do not.
        EXPECT_EQ(textOf(pages[1], U("公示年号")), QString());
        EXPECT_EQ(textOf(pages[1], U("標準宅地番号-1")), U("標準宅地番号"));
        EXPECT_EQ(textOf(pages[2], U("公示年号")), U("令和"));
        EXPECT_EQ(textOf(pages[2], U("補正年号")), U("令和")) << "the title values serve every page";
        EXPECT_EQ(textOf(pages[2], U("頁番号")), U("№  3"));
    }
}

// Every page of a list, first and further, opens with the screen's paper and shifts, no offset of its own,
// and the report font at 300 by 300.
TEST_F(ReplacementRateListsTest, EveryPageTakesTheScreensPaperShiftsAndTheReportFont) {
    addPoints(1, 4);
    // Four lots are the fewest that need a further page, so both the first and the further form
    // are checked.
    listLots(1, 4);
    // The shifts 10 and 5 must arrive as origins of 1000 and 500, a hundred times the stored
    // value. Any offset added by the list itself would show up as a difference.
    SavePrinterSettings(U("SI_OPT_005"), U("B4"), 100, 10, 5);
    gtSettings().MinchoFont = 1;
    for (int code = 1; code <= 4; ++code) {
        const std::vector<ReportPage> pages = print(code);
        ASSERT_EQ(pages.size(), 2u) << code;
        for (const ReportPage &p : pages) {
            EXPECT_EQ(p.output.paperName, U("B4")) << code;
            EXPECT_EQ(p.output.originX, 1000.0) << code;
            EXPECT_EQ(p.output.originY, 500.0) << code;
            EXPECT_EQ(p.font.zenName, U("ＭＳ 明朝")) << code;
            EXPECT_EQ(p.font.zenWidth, 300) << code;
            EXPECT_EQ(p.font.zenHeight, 300) << code;
        }
    }
}

TEST_F(ReplacementRateListsTest, HeaderOfAFurtherPageComesFromItsFirstLot) {
    addStandardTitle();
    addPoints(1, 3);
    QVariantMap f = pointFields("公", 100000, 98.5, 102);
    // Only lot 4 has the year 6. It opens page 2, so that page must show 6 while page 1 keeps 7
    // from lot 1.
    f.insert(U("公年"), 6);
    addPoint(4, f);
    listLots(1, 4);
    const std::vector<ReportPage> pages = print(2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(textOf(pages[0], U("公示年")), U("7"));
    EXPECT_EQ(textOf(pages[1], U("公示年")), U("6"));
    EXPECT_EQ(textOf(pages[1], U("時点年1")), U("6"));
    EXPECT_EQ(textOf(pages[1], U("評価年")), QString()) << "the further form has no such field";
}

TEST_F(ReplacementRateListsTest, IssuerBlockFollowsTheSettingsAndTheReportDialog) {
    // Each case sets the qualification, the settings and the two sources for the name choice, then
    // gives the strike-out lines and the name expected.
    struct Case {
        const char *qualification;
        bool centred, noDaiGo;
        std::optional<bool> byHand; // none: the report print dialog is not open
        const char *stored;         // its Check2 as it stored it on closing; none: never stored
        size_t strikes;
        const char *name;
    };
    // An open dialog's answer wins over the stored one: false with "1" prints the name, true with
    // "0" leaves it out. With no dialog the stored value decides, and with nothing stored the name
    // stays empty. Two lines are drawn for 不動産鑑定士 and none for 不動産鑑定士補.
    const Case cases[] = {
        {"不動産鑑定士 ", false, false, std::nullopt, nullptr, 2, ""},
        {"不動産鑑定士 ", false, false, std::nullopt, "0", 2, "山田"},
        {"不動産鑑定士 ", false, false, std::nullopt, "1", 2, ""},
        {"不動産鑑定士補", true, true, false, "1", 0, "山田"},
        {"不動産鑑定士", false, false, true, "0", 2, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.qualification) + (c.stored ? c.stored : "-"));
        // Removed each round so that the value stored by the previous case cannot stand in for
        // "never stored".
        QFile::remove(ReportPrintIniFile());
        if (c.stored)
            WriteIni(U("SI_prn_01"), U("Check2"), ReportPrintIniFile(), U(c.stored));
        // addStandardTitle creates the title database afresh, so the one of the previous case goes
        // first.
        QFile::remove(LotFilePath(U("SI_01.MDB")));
        addStandardTitle(c.qualification);
        addPoints(1, 1);
        clearList();
        listLots(1, 1);
        gtSettings().IssueNoCentred = c.centred;
        gtSettings().IssueNoNoDaiGo = c.noDaiGo;
        // Replaces the answer of the previous case; the fixture's TearDown puts back the option
        // from before the test.
        SetAppraiserNameOption([&] { return c.byHand; });
        const std::vector<ReportPage> pages = print(1);
        ASSERT_EQ(pages.size(), 1u);
        const ReportPage &p = pages[0];
        EXPECT_EQ(textOf(p, U("提出先")), U("東京都"));
        // The number goes into one of two fields depending on the centring setting, and the other
        // must stay empty.
        EXPECT_EQ(textOf(p, c.centred ? U("発行番号中央") : U("発行番号")), U("100"));
        EXPECT_EQ(textOf(p, c.centred ? U("発行番号") : U("発行番号中央")), QString());
        EXPECT_EQ(FieldVisible(p, U("Label第")), !c.noDaiGo);
        EXPECT_EQ(FieldVisible(p, U("Label号")), !c.noDaiGo);
        // The date is padded to two places with wide blanks, so 8, 2 and 3 each have one in front.
        EXPECT_EQ(textOf(p, U("発行年月日")), U("令和　８年　２月　３日　"));
        EXPECT_EQ(textOf(p, U("不動産名称")), U("鑑定所"));
        EXPECT_EQ(textOf(p, U("氏名")), U(c.name));
        ASSERT_EQ(p.drawings().size(), c.strikes);
        if (c.strikes)
            EXPECT_EQ(p.drawings()[1].drawing.y, 7200);
        if (c.strikes)
            EXPECT_EQ(p.drawings()[1].drawing.lineWidth, 30);
        // The next case inserts lot 1 again, so the point database is replaced by an empty one.
        QFile::remove(LotFilePath(U("SI_08.MDB")));
        Database db;
        CreateDb_SI_08(1, LotFilePath(U("SI_08.MDB")), db);
    }
}

TEST_F(ReplacementRateListsTest, RemarksPageNumbersAndReportLotKey) {
    addPoints(1, 2);
    listLots(1, 2);
    options.pageNumbers = false;
    options.lotNumberInRemarks = false;
    std::vector<ReportPage> pages = print(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textOf(pages[0], U("頁番号")), QString());
    EXPECT_EQ(textOf(pages[0], U("標準宅地番号-1")), QString());
    EXPECT_EQ(textOf(pages[0], U("宅地1-1")), QString());
    // The report key is global and stays on the last lot after the list is done, here lot 2 of the
    // two listed.
    EXPECT_EQ(reportKey().key(), lot(2)) << "the key of the last lot drawn";

    // Page numbers stay switched off from above, so the second run shows that remarks and page
    // numbers are independent of each other.
    options.lotNumberInRemarks = true;
    // With this setting the remarks take the abbreviation from the list row, 略2 for lot 2, and
    // print it in 宅地4.
    gtSettings().LotNumberAbbrev = 1;
    pages = print(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textOf(pages[0], U("標準宅地番号-2")), U("標準宅地番号"));
    EXPECT_EQ(textOf(pages[0], U("宅地4-2")), U("略2")) << "略称で印刷する";
    EXPECT_EQ(textOf(pages[0], U("頁番号")), QString());
}

TEST_F(ReplacementRateListsTest, MissingRecordsOrFormsCutTheList) {
    addPoints(1, 4);
    listLots(1, 4);
    // Code 2 needs this form from page 2 on. The list stops there but page 1 has already been
    // drawn and is kept.
    QFile::remove(ReportFormPath(U("SI_OPT_05_05-1.crf")));
    EXPECT_EQ(formsOf(print(2)), QStringList{U("SI_OPT_05_05.crf")}) << "the drawn page stays";
    // Checked while the point database still exists, so the empty result can only come from the
    // code.
    EXPECT_TRUE(print(9).empty()) << "no such list code";
    // Code 1 uses other forms than the one removed above, so here it is the missing database that
    // leaves the list empty.
    QFile::remove(LotFilePath(U("SI_08.MDB")));
    EXPECT_TRUE(print(1).empty());
}

TEST_F(ReplacementRateListsTest, ADamagedTitleDatabaseLeavesOnlyTheIssuerBlockOut) {
    addPoints(1, 1);
    listLots(1, 1);
    {
        // Opening for writing creates the file, which no title helper has made in this test. The
        // inner block closes it, so the text is on disk before the list is drawn.
        QFile title(LotFilePath(U("SI_01.MDB")));
        ASSERT_TRUE(title.open(QIODevice::WriteOnly | QIODevice::Truncate));
        title.write("not a database");
    }
    // No answer is prepared, and any box that does appear is turned into a failure with its text:
    // the damage must pass without a message.
    MsgBoxResponder boxes;
    const std::vector<ReportPage> pages = print(1);
    for (const MsgBoxCall &call : boxes.calls())
        ADD_FAILURE() << call.prompt.toStdString();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textOf(pages[0], U("提出先")), QString());
    EXPECT_EQ(textOf(pages[0], U("発行番号")), QString());
    EXPECT_EQ(textOf(pages[0], U("補正年号")), QString());
    EXPECT_EQ(textOf(pages[0], U("補正後価格1")), U("96,600")) << "the lot's row is still drawn";
}

} // namespace
} // namespace doza::test
