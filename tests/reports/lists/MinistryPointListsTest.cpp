// The ministry-style point lists: the forms and point of each kind, the time-correction fraction, the marks,
// the register's location, the issuer block and what stops a list.
#include "ReplacementListFixture.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/PageDrawers.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

// Each test stores lots, lists them and prints in preview mode, so a case is judged by the
// recorded pages alone. Storing and listing are separate steps: a listed lot may lack a point
// record, and a stored lot may stay off the list.
class MinistryPointListsTest : public ReplacementListFixture {
protected:
    // Lot n: official point at 100,000 with a time rate, benchmark point at 50,000 with time rate 0; lot 1 has
    // a difference on both points, the others none.
    void addLots(int first, int last, double officialTime = 98.5) {
        for (int n = first; n <= last; ++n) {
            // Both points of a lot go into one record: the 基 fields are merged into the map of the
            // 公 fields. officialTime reaches the official point only.
            QVariantMap f = pointFields("公", 100000, officialTime, 102, {n == 1 ? 1.5 : 0});
            f.insert(pointFields("基", 50000, 0, 0, {n == 1 ? -2.0 : 0}));
            addPoint(n, f);
            addRegistered(n, {{U("所在地番"), U("本町%1番").arg(n)}, {U("住居表示"), U("本町%1-1").arg(n)}});
        }
    }
    std::vector<ReportPage> print(const char *kind) {
        Opt05_MinistryPointList(options, U(kind), kPrintPreview);
        return TakeRecordedPages();
    }
};

TEST_F(MinistryPointListsTest, EachKindPrintsItsFormsPointAndTimeCorrection) {
    // The spaces in 提出先 and 資格 are there to be trimmed, and year 1 to be written as 元年.
    addTitle({{"提出先", U(" 東京都 ")},
              {"発行番号", U("12")},
              {"発行時点", U("令和")},
              {"発行年", 1},
              {"発行月", 4},
              {"発行日", 10},
              {"住所", U("東町1-1")},
              {"名称", U("東町鑑定")},
              {"資格", U("不動産鑑定士 ")},
              {"氏名", U("山田")}});
    // The first form has three slots, so lot 4 falls into slot 1 of the further form and both
    // forms get used.
    addLots(1, 4);
    listLots(1, 4);
    struct Case {
        const char *kind, *first, *further;
        const char *price, *standard, *difference;
        bool official, time;
    };
    // The official point is expected with the two 公示 kinds and the benchmark point with the two 調査
    // kinds. The time-correction fraction is checked for 調査1月 and 公示7月 only.
    const Case cases[] = {
        {"公示1月", "SI_OPT_05_06.crf", "SI_OPT_05_07.crf", "100,000", "102.0", "+1.5", true, false},
        {"調査1月", "SI_OPT_05_08.crf", "SI_OPT_05_09.crf", "50,000", "0.0", "-2", false, true},
        {"公示7月", "SI_OPT_05_10.crf", "SI_OPT_05_11.crf", "100,000", "102.0", "+1.5", true, true},
        {"調査7月", "SI_OPT_05_12.crf", "SI_OPT_05_13.crf", "50,000", "0.0", "-2", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const std::vector<ReportPage> pages = print(c.kind);
        ASSERT_EQ(formsOf(pages), (QStringList{U(c.first), U(c.further)}));
        const ReportPage &p = pages[0];
        EXPECT_EQ(textOf(p, U("公示価格1")), U(c.price));
        EXPECT_EQ(textOf(p, U("標準化1")), U(c.standard));
        EXPECT_EQ(textOf(p, U("標準化格差1-1")), U(c.difference));
        EXPECT_EQ(textOf(p, U("標準化格差2-1")), QString()) << "a difference of 0 is not written";
        EXPECT_EQ(textOf(p, U("標準宅地番号1")), U("（") + LotNumberText(U("A"), 1, 0) + U("）"));
        EXPECT_EQ(textOf(p, U("市区町村1")), c.official ? U("東町") : QString());
        EXPECT_EQ(textOf(p, U("所在1")), U("本町1番"));
        EXPECT_EQ(textOf(p, U("住居3")), U("本町3-1"));
        EXPECT_EQ(textOf(p, U("評価年号")), U("令和"));
        EXPECT_EQ(textOf(p, U("資格")), U("不動産鑑定士"));
        EXPECT_EQ(textOf(p, U("提出先")), U("東京都"));
        EXPECT_EQ(textOf(p, U("発行番号")), U("12"));
        EXPECT_EQ(textOf(p, U("発行年月日")), U("令和　元年　４月　１０日　"));
        EXPECT_EQ(textOf(p, U("不動産住所")), U("東町1-1"));
        EXPECT_EQ(textOf(p, U("不動産名称")), U("東町鑑定"));
        EXPECT_EQ(textOf(p, U("氏名")), QString()) << "the report print dialog is not open";
        // Lot 1 has a difference, lot 2 none; the empty slots of page 2 show no mark.
        EXPECT_TRUE(FieldVisible(p, U("丸1-1")));
        // In 丸s-1 and 丸s-2 the first number is the slot; the second is 1 for a lot with a
        // difference and 2 for a lot without. Lot 1 therefore shows 丸1-1 and hides 丸1-2, and lot 2
        // does the reverse in slot 2.
        EXPECT_FALSE(FieldVisible(p, U("丸1-2")));
        EXPECT_FALSE(FieldVisible(p, U("丸2-1")));
        EXPECT_TRUE(FieldVisible(p, U("丸2-2")));
        EXPECT_FALSE(FieldVisible(pages[1], U("丸2-1")));
        EXPECT_FALSE(FieldVisible(pages[1], U("丸2-2")));
        EXPECT_EQ(textOf(pages[1], U("公示価格1")), U(c.price));
        EXPECT_EQ(textOf(pages[1], U("公示価格2")), QString());
        EXPECT_EQ(textOf(pages[1], U("頁番号")), U("№  2"));
        if (c.time) {
            // By default the stored rate is the numerator over a fixed 100, and a rate of 0 is
            // printed as it is.
            EXPECT_EQ(textOf(p, U("時点修正分子1")), c.official ? U("98.5") : U("0.0"));
            EXPECT_EQ(textOf(p, U("時点修正1")), U("100"));
            // The further form has five slots and lot 4 fills only the first, so number 5 belongs
            // to a slot without a lot.
            EXPECT_EQ(textOf(pages[1], U("時点修正5")), U("100")) << "the empty slot keeps its 100";
        }
    }
}

TEST_F(MinistryPointListsTest, NumeratorOptionPutsOneHundredOverTheInverseRate) {
    addLots(1, 1);
    listLots(1, 1);
    // The option turns the fraction round: 100 goes on top and the inverse below, 100 / 98.5 × 100
    // = 101.52, printed as 101.5.
    options.timeRateOver100 = true;
    std::vector<ReportPage> pages = print("公示7月");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textOf(pages[0], U("時点修正分子1")), U("100"));
    EXPECT_EQ(textOf(pages[0], U("時点修正1")), U("101.5"));
    EXPECT_EQ(textOf(pages[0], U("時点修正分子3")), U("100"));
    // The fixed 100 has moved to the numerator, so in a slot without a lot it is now the
    // denominator that stays blank.
    EXPECT_EQ(textOf(pages[0], U("時点修正3")), QString());
    pages = print("調査1月");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textOf(pages[0], U("時点修正1")), U("100.0")) << "a benchmark time rate of 0";
}

TEST_F(MinistryPointListsTest, FirstLotWithoutRecordAndOptions) {
    addTitle({{"氏名", U("山田")}});
    addLots(2, 3);
    listLots(1, 3);
    // Lot 1 is registered and listed but has no point record. It keeps its slot, so lot 2 is
    // printed in slot 2 and does not move up.
    addRegistered(1, {});
    options.pageNumbers = false;
    options.memoPriceCaption = true;
    // An option that holds a value, even false, gets the name printed; with no dialog open the
    // name stays empty.
    SetAppraiserNameOption([] { return std::optional<bool>(false); });
    const std::vector<ReportPage> pages = print("公示1月");
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(textOf(p, U("評価年号")), QString()) << "the first lot has no record";
    EXPECT_EQ(textOf(p, U("公示価格1")), QString());
    EXPECT_FALSE(FieldVisible(p, U("丸1-1")));
    EXPECT_FALSE(FieldVisible(p, U("丸1-2")));
    EXPECT_EQ(textOf(p, U("公示価格2")), U("100,000"));
    EXPECT_EQ(textOf(p, U("頁番号")), QString());
    EXPECT_TRUE(FieldVisible(p, U("lblMemo")));
    EXPECT_EQ(textOf(p, U("氏名")), U("山田"));
}

TEST_F(MinistryPointListsTest, PagesByTheNumberOfLotsAndWhatStopsAList) {
    addLots(1, 9);
    // The first page takes three lots and a further page five: 3 + 5 = 8 lots fill two pages, and
    // the ninth opens a third.
    const std::pair<int, int> counts[] = {{3, 1}, {4, 2}, {8, 2}, {9, 3}};
    for (const auto &[lots, pages] : counts) {
        // The stored lots serve every round; without this the lots listed in an earlier round
        // would still count.
        clearList();
        listLots(1, lots);
        EXPECT_EQ(print("調査7月").size(), size_t(pages)) << lots;
    }
    EXPECT_TRUE(print("公示").empty()) << "no such kind";
    // Nine lots are still listed. Without the further form the first page is printed alone, and
    // lots 4 to 9 get no page.
    QFile::remove(ReportFormPath(U("SI_OPT_05_13.crf")));
    EXPECT_EQ(formsOf(print("調査7月")), QStringList{U("SI_OPT_05_12.crf")});
    // This comes after the form check, which still gave one page, so the empty result is due to
    // the register.
    QFile::remove(RegisterDbPath(7));
    EXPECT_TRUE(print("調査7月").empty());
}

// The issue number moves to its centred field and 第 / 号 are hidden by their settings; the pages take the
// screen's saved paper and shifts over base offsets of 0 and the 300 x 300 font; a damaged title database
// leaves the issuer block empty and the list is printed.
TEST_F(MinistryPointListsTest, IssueNumberSettingsPaperAndADamagedTitle) {
    addTitle({{"発行番号", U("12")}, {"提出先", U("東町長")}});
    addLots(1, 4);
    listLots(1, 4);
    // The shifts 10 and 5 are expected as origins 1000 and 500, a hundred times the saved numbers,
    // on the pages of both forms.
    SavePrinterSettings(U("SI_OPT_005"), U("B4"), 100, 10, 5);
    gtSettings().IssueNoCentred = 1;
    gtSettings().IssueNoNoDaiGo = 1;
    std::vector<ReportPage> pages = print("公示1月");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[0], U("発行番号中央")), U("12"));
    EXPECT_EQ(FieldText(pages[0], U("発行番号")), QString());
    EXPECT_FALSE(FieldVisible(pages[0], U("Label第")));
    EXPECT_FALSE(FieldVisible(pages[0], U("Label号")));
    for (const ReportPage &p : pages) {
        EXPECT_EQ(p.output.paperCode, kPaperB4);
        EXPECT_DOUBLE_EQ(p.output.originX, 1000);
        EXPECT_DOUBLE_EQ(p.output.originY, 500);
        EXPECT_EQ(p.font.zenWidth, 300);
        EXPECT_EQ(p.font.zenHeight, 300);
    }
    // Each slot makes its lot the report's lot key: the last listed lot stays.
    EXPECT_EQ(reportKey().gszRptKeyLotNo, U("A"));
    EXPECT_EQ(reportKey().gdRptKeyNo1, 4);
    EXPECT_EQ(reportKey().gdRptKeyCityNo, 7);
    // With both settings back at 0 the same list must show the opposite: the number in its usual
    // field and both labels visible.
    gtSettings().IssueNoCentred = 0;
    gtSettings().IssueNoNoDaiGo = 0;
    pages = print("公示1月");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[0], U("発行番号")), U("12"));
    EXPECT_EQ(FieldText(pages[0], U("発行番号中央")), QString());
    EXPECT_TRUE(FieldVisible(pages[0], U("Label第")));
    EXPECT_TRUE(FieldVisible(pages[0], U("Label号")));

    {
        // The inner scope closes the file, so the damaged bytes are written out before the next
        // print opens it.
        QFile title(LotFilePath(U("SI_01.MDB")));
        ASSERT_TRUE(title.open(QIODevice::WriteOnly | QIODevice::Truncate));
        title.write("not a database");
    }
    // No answer is queued because no box is expected: any recorded call fails the test and shows
    // its prompt.
    MsgBoxResponder boxes;
    pages = print("公示1月");
    for (const MsgBoxCall &call : boxes.calls())
        ADD_FAILURE() << call.prompt.toStdString();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[0], U("提出先")), QString());
    EXPECT_EQ(FieldText(pages[0], U("公示価格1")), U("100,000"));

    // A lot without a record only leaves its slot empty, but without this file the whole list is
    // dropped.
    ASSERT_TRUE(QFile::remove(LotFilePath(U("SI_08.MDB"))));
    EXPECT_TRUE(print("公示1月").empty()) << "no point records, no pages";
}

} // namespace
} // namespace doza::test
