// Replacement forms 1 and 2: which form a lot's record gives, the point's fields and their formats, the page
// number and the lot number.
#include "ReplacementListFixture.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/DefaultInfo.h"

using doza::U;

namespace doza::test {
namespace {

// Adds a print helper to the list fixture. The tests store point records under a lot number first
// and then print that lot.
class ReplacementCorrectionPageTest : public ReplacementListFixture {
protected:
    // The lot number n also goes into the abbreviation 略n, so a page can be traced to its lot. The
    // blanks behind "A" are there to be trimmed on the page. Without a page argument the page
    // number box must stay empty.
    std::vector<ReportPage> print(int n, std::optional<double> page = std::nullopt) {
        ReplacementLot l{7, U("東町"), U("A  "), double(n), 0, U("略%1").arg(n), page};
        Opt05_PointCorrectionPage(options, l, kPrintPreview);
        return TakeRecordedPages();
    }
};

// An official price selects form 1. Without one, a benchmark price selects form 2, and when
// neither is there form 1 is used with empty price boxes.
TEST_F(ReplacementCorrectionPageTest, RecordChoosesTheFormAndThePoint) {
    addTitle({{"価格時点", U("令和")}, {"価格年", 8}, {"価格月", 1}});
    struct Case {
        int lot;
        double official, benchmark;
        bool record;
        const char *form, *price, *corrected, *priceEra;
    };
    // The corrected price is 100,000 × 0.985 / 1.02 = 96,569, rounded to three digits as 96,600.
    // Lot 2 has 0 for both rates, which leaves its price unchanged at 50,000. Lot 3 shows that the
    // correction era needs a point record but no price.
    const Case cases[] = {
        {1, 100000, 50000, true, "SI_OPT_05_01.crf", "100,000", "96,600", "令和"},
        {2, 0, 50000, true, "SI_OPT_05_02.crf", "50,000", "50,000", "令和"},
        {3, 0, 0, true, "SI_OPT_05_01.crf", "", "", "令和"},
        {4, 0, 0, false, "SI_OPT_05_01.crf", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lot);
        if (c.record) {
            QVariantMap f = pointFields("公", c.official, 98.5, 102, {2});
            // The field names carry the prefix 公 or 基, so both points fit into one record and the
            // choice between them is left to the page.
            f.insert(pointFields("基", c.benchmark, 0, 0));
            addPoint(c.lot, f);
        }
        const std::vector<ReportPage> pages = print(c.lot, 12);
        ASSERT_EQ(pages.size(), 1u);
        const ReportPage &p = pages[0];
        EXPECT_EQ(formOf(p), U(c.form));
        EXPECT_EQ(textOf(p, U("公示価格1")), U(c.price));
        EXPECT_EQ(textOf(p, U("補正後価格1")), U(c.corrected));
        EXPECT_EQ(textOf(p, U("補正年号")), U(c.priceEra));
        EXPECT_EQ(textOf(p, U("頁番号")), U("12"));
        EXPECT_EQ(textOf(p, U("宅地1-1")), U("A")) << "the lot number also without a record";
        EXPECT_EQ(textOf(p, U("宅地2-1")), U("%1").arg(c.lot));
        // Two dates must be kept apart: the correction date, year 8 month 1, comes from the title
        // record added above, while the evaluation year is the point's own 7.
        if (c.record && c.official > 0) {
            EXPECT_EQ(textOf(p, U("評価年号")), U("令和"));
            EXPECT_EQ(textOf(p, U("評価年")), U("7"));
            EXPECT_EQ(textOf(p, U("公示年")), U("7"));
            EXPECT_EQ(textOf(p, U("補正年")), U("8"));
            EXPECT_EQ(textOf(p, U("補正月")), U("1"));
            EXPECT_EQ(textOf(p, U("公示地番号Ａ1")), U("東町"));
            EXPECT_EQ(textOf(p, U("標準化内訳1-1")), U("項目1"));
            EXPECT_EQ(textOf(p, U("標準化格差1-1")), U("+2"));
        }
    }
}

TEST_F(ReplacementCorrectionPageTest, RatesAndDifferencesByTheSettings) {
    struct Case {
        double time, difference;
        bool timeOneDecimal, oneDecimal, triangle;
        const char *timeText, *differenceText;
    };
    // Either of the first two settings turns 98 into 98.0, and 98.5 keeps its decimal without
    // them. Differences have one decimal in any case, so 0.04 rounds to zero and prints as blank.
    // A time rate of 0 is blank too.
    const Case cases[] = {
        {98, -2.34, false, false, false, "98", "-2.3"}, {98, -2.34, true, false, false, "98.0", "-2.3"},
        {98, -2.34, false, true, true, "98.0", "▲2.3"}, {98.5, 0.04, false, false, false, "98.5", ""},
        {0, 1.5, false, false, false, "", "+1.5"},
    };
    int n = 0;
    for (const Case &c : cases) {
        // The counter doubles as the lot number, which gives each case a record of its own.
        SCOPED_TRACE(++n);
        // The settings outlive one pass of the loop, so all three are assigned every time.
        gtSettings().TimeRateOneDecimal = c.timeOneDecimal;
        gtSettings().KijunPrintOneDecimal = c.oneDecimal;
        gtSettings().KijunPrintMinusTriangle = c.triangle;
        addPoint(n, pointFields("公", 100000, c.time, 102, {c.difference}));
        const std::vector<ReportPage> pages = print(n);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(textOf(pages[0], U("時点修正1")), U(c.timeText));
        EXPECT_EQ(textOf(pages[0], U("標準化格差1-1")), U(c.differenceText));
        // Follows KijunPrintOneDecimal alone; in the second case the time rate has its decimal and
        // this one stays 102.
        EXPECT_EQ(textOf(pages[0], U("標準化1")), c.oneDecimal ? U("102.0") : U("102"));
        EXPECT_EQ(textOf(pages[0], U("頁番号")), QString()) << "no page number given";
    }
}

TEST_F(ReplacementCorrectionPageTest, YearOneOfABenchmarkPointAndTheAbbreviation) {
    // Year 1 is printed as 元 in the evaluation year but as the digit 1 in the year of the point.
    addPoint(1, pointFields("基", 50000, 101, 0, {}, {{U("基年"), 1}}));
    gtSettings().LotNumberAbbrev = 1;
    std::vector<ReportPage> pages = print(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(formOf(pages[0]), U("SI_OPT_05_02.crf"));
    EXPECT_EQ(textOf(pages[0], U("評価年")), U("元"));
    EXPECT_EQ(textOf(pages[0], U("公示年")), U("1"));
    EXPECT_EQ(textOf(pages[0], U("宅地4-1")), U("略1"));
    EXPECT_EQ(textOf(pages[0], U("補正年号")), QString()) << "no title record";

    // Without its form file the lot gives no page at all, and this stays so when SI_08.MDB is gone
    // as well.
    QFile::remove(ReportFormPath(U("SI_OPT_05_02.crf")));
    EXPECT_TRUE(print(1).empty());
    QFile::remove(LotFilePath(U("SI_08.MDB")));
    EXPECT_TRUE(print(1).empty());
}

// The page takes the paper and shifts saved for the screen over its base offsets 600 / 500 and the 300 x 300
// font; form 2 names the benchmark point's municipality with the prefecture's kind unless it is a forest.
TEST_F(ReplacementCorrectionPageTest, PaperOffsetsFontAndTheBenchmarkPointsMunicipality) {
    // The last two values are the shifts, which arrive in the page origin times 100: 10 becomes
    // 1000 and 5 becomes 500.
    SavePrinterSettings(U("SI_OPT_005"), U("B4"), 100, 10, 5);
    // Prefecture code 13 is Tokyo, hence the suffix 都. Lot 3 is an official point and goes without
    // the suffix under the same code.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    addPoint(1, pointFields("基", 50000, 101, 0));
    addPoint(2, pointFields("基", 50000, 101, 0, {}, {{U("基番号１"), 20}}));
    addPoint(3, pointFields("公", 60000, 101, 0));
    const struct {
        int lot;
        const char *numberA;
    } cases[] = {{1, "東町(都)"}, {2, "東町"}, {3, "東町"}};
    for (const auto &c : cases) {
        const std::vector<ReportPage> pages = print(c.lot);
        ASSERT_EQ(pages.size(), 1u);
        const ReportPage &p = pages[0];
        EXPECT_EQ(textOf(p, U("公示地番号Ａ1")), U(c.numberA)) << c.lot;
        // The point number is printed in full-width characters, the separator included.
        EXPECT_EQ(textOf(p, U("公示地番号Ｂ1")), c.lot == 2 ? U("２０－２") : U("５－２"));
        EXPECT_EQ(p.output.paperCode, kPaperB4);
        EXPECT_DOUBLE_EQ(p.output.originX, 600 + 1000);
        EXPECT_DOUBLE_EQ(p.output.originY, 500 + 500);
        EXPECT_EQ(p.font.zenWidth, 300);
        EXPECT_EQ(p.font.zenHeight, 300);
    }
}

// All six breakdown items with their names and differences.
TEST_F(ReplacementCorrectionPageTest, SixBreakdownItems) {
    // 2.25 has an exact binary form and must give +2.3, so halves round away from zero;
    // printf-style formatting would usually give 2.2. The 0 in third place leaves its amount
    // blank, keeps its name and does not move the items after it.
    addPoint(1, pointFields("公", 100000, 100, 100, {1, -1, 0, 2.25, 3, -4}));
    const std::vector<ReportPage> pages = print(1);
    ASSERT_EQ(pages.size(), 1u);
    const char *const differences[] = {"+1", "-1", "", "+2.3", "+3", "-4"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(textOf(pages[0], U("標準化内訳1-%1").arg(k)), U("項目%1").arg(k));
        EXPECT_EQ(textOf(pages[0], U("標準化格差1-%1").arg(k)), U(differences[k - 1])) << k;
    }
}

// A damaged title database is passed over: the page is completed with the point's fields.
TEST_F(ReplacementCorrectionPageTest, ADamagedTitleDatabaseLeavesTheCorrectionDateEmpty) {
    addPoint(1, pointFields("公", 100000, 98.5, 102, {2}));
    {
        // Opening for writing alone empties an existing file. The inner block closes it, so the
        // text is on disk before the page is printed.
        QFile title(LotFilePath(U("SI_01.MDB")));
        ASSERT_TRUE(title.open(QIODevice::WriteOnly));
        title.write("not a database");
    }
    // No answers are queued: the damaged file must not lead to a message, and any box that does
    // appear is reported with its text.
    MsgBoxResponder boxes;
    const std::vector<ReportPage> pages = print(1);
    for (const MsgBoxCall &call : boxes.calls())
        ADD_FAILURE() << call.prompt.toStdString();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(textOf(pages[0], U("補正年号")), QString());
    EXPECT_EQ(textOf(pages[0], U("補正年")), QString());
    // The price needs nothing from the title record, so it is the same 96,600 as with an intact
    // one.
    EXPECT_EQ(textOf(pages[0], U("補正後価格1")), U("96,600"));
    EXPECT_EQ(textOf(pages[0], U("宅地1-1")), U("A"));
}

} // namespace
} // namespace doza::test
