/*
 * Checks what the point price blocks print on Form3 and Supp1 for a lot's two price points, one
 * stored in fields starting with 公, the benchmark in fields starting with 基. Typically a test
 * stores a row in SI_08.MDB through record(), adjusts the settings, draws a page and reads its
 * fields back, or the worksheet's cells in workbook mode. Settings and options last for the whole
 * test, so where a test draws twice, the changes made between the draws decide what the second one
 * shows.
 */
#include "platform/text/TextLiterals.h"
#include "reports/pages/CostBlock.h"
#include "settings/DefaultInfo.h"
#include "storage/PointApproachDb.h"

#include "reports/pages/BlockPageFixture.h"

namespace doza::test {
namespace {

class PointPriceBlockTest : public BlockPageFixture {
protected:
    void SetUp() override {
        BlockPageFixture::SetUp();
        InstallCostAndPointBlocks();
        // Logs lot number and mode instead of drawing. This mode follows
        // KijunSupplementFactorItems: the same Supp1 draw yields "A/2" with it on and "A/1" with
        // it off.
        SetComparisonItemBlock([this](PageContext &, const LotKey &key, int mode) {
            itemCalls << QStringLiteral("%1/%2").arg(key.lotNo).arg(mode);
        });
        // The expected texts depend on these: ▲ for a minus, + for a plus, no forced decimal.
        // Standardisation and regional rates then show at most one decimal, without a trailing .0:
        // 1.04 prints as +1, 1.96 as +2 and 0.5 as +0.5.
        SettingsRecord &s = gtSettings();
        s.KijunPrintMinusTriangle = 1;
        s.KijunPrintPlusSign = 1;
        s.KijunPrintOneDecimal = 0;
        s.TimeRateOneDecimal = 0;
        s.SalesOptionAsOther = 0;
        s.KijunPrintSlashWhenNone = 1;
        defaultInfo().gaSetteiPrefCode[0] = 13;
    }
    void TearDown() override {
        ResetSettingsContexts();
        BlockPageFixture::TearDown();
    }
    // Both points adopted; `values` override or add fields.
    void record(const QVariantMap &values) {
        // Some defaults lead to special texts: year 1 prints as 元, a regional factor of 0 as " ／
        // ", a 基番号2 of 0 as nothing, and the space after 令和 is trimmed.
        QVariantMap row{
            {"公番号", "東町"}, {"公番号1", 5},        {"公番号2", 3},      {"公和暦", "令和 "}, {"公年", 1},
            {"公月", 1},        {"公価格1", 120000},   {"公価格2", 118000}, {"公時点", 101.2},   {"公標準化", 100},
            {"公地域格差", 0},  {"基番号", "西町"},    {"基番号1", 5},      {"基番号2", 0},      {"基和暦", "令和"},
            {"基年", 6},        {"基月", 7},           {"基価格1", 110000}, {"基価格2", 111000}, {"基時点", 100},
            {"基標準化", 98},   {"基地域格差", 103.5},
        };
        for (auto it = values.begin(); it != values.end(); ++it)
            row[it.key()] = it.value();
        put("SI_08.MDB", CreateDb_SI_08, site(), row);
    }
    QStringList itemCalls;
};

TEST_F(PointPriceBlockTest, Form3PrintsBothPointsWithTheirBreakdowns) {
    // 13 full-width characters make 26 bytes. The text is still printed whole; only the font
    // height drops, to 60.
    const QString longItem = U("画地条件に関する長い項目名"); // over 14 bytes
    record({{"公時点内訳1", "変動率"},
            {"公時点格差1", -0.24},
            {"基時点内訳1", "変動率"},
            {"基時点格差1", -0.24},
            {"公標準化内訳1", "角地"},
            {"公標準化格差1", 0},
            {"公標準化内訳2", longItem},
            {"公標準化格差2", 1.04},
            {"公地域内訳1", "行政条件"},
            {"公地域格差1", -1.04}});
    gtSettings().PrintIndividualityBreakdown = 0;
    const ReportPage p = draw(FormSetPage::Form3);
    const struct {
        const char *field, *text;
    } expected[] = {
        {"公示番号1", "東町"},     {"公示番号2", "5"},
        {"公示番号3", "3"},        {"公和暦", "令和"},
        {"公示年", "元"},          {"公示月", "1"},
        {"公示価格", "120,000"},   {"公示53", "101.2"},
        {"公示54", "100"},         {"公示55", " ／ "},
        {"基準番号1", "西町(都)"}, {"基準番号2", "5"},
        {"基準番号3", ""},         {"基準年", "6"},
        {"基準55", "103.5"},       {"公示53-1-1", "変動率"},
        {"公示53-1-2", "▲0.24"},   {"基準53-1-2", "▲0.2"}, // the benchmark rate is rounded first
        {"公示53-2-1", ""},        {"公示53-2-2", ""},     // blank item, rate 0
        {"公示54-1-1", "角地"},    {"公示54-1-2", "0"},    // named item: 0 is printed
        {"公示54-2-2", "+1"},      {"公示55-1-1", "行政的条件"},
        {"公示55-1-2", "▲1"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(text(p, U(e.field)), U(e.text)) << e.field;
    EXPECT_EQ(text(p, U("公示54-2-1")), longItem);
    EXPECT_EQ(p.object(U("公示54-2-1"))->font.zenHeight, 60);
    EXPECT_EQ(p.object(U("公示54-1-1"))->font.zenHeight, 200); // short items keep the form's font
    EXPECT_FALSE(visible(p, U("Line公示")));
    EXPECT_FALSE(visible(p, U("Line基準")));
    EXPECT_TRUE(itemCalls.isEmpty()); // the comparison items belong to 補足1
}

TEST_F(PointPriceBlockTest, RegionalRowsPackedOrFixedToTheirGroups) {
    // Record rows 2 and 4 are unused. In the packed layout rows 1, 3 and 5 move up to form rows 1
    // to 3, and the remaining form rows stay blank.
    record({{"公地域内訳1", "街路条件"},
            {"公地域格差1", 2},
            {"公地域内訳3", "環境条件"},
            {"公地域格差3", -1},
            {"公地域内訳5", "その他条件"},
            {"公地域格差5", 0.5}});
    gtSettings().SalesOptionAsOther = 1;
    ReportPage p = draw(FormSetPage::Form3);
    const char *packed[][2] = {{"街路条件", "+2"}, {"環境条件", "▲1"}, {"その他条件", "+0.5"}, {"", ""}, {"", ""}};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(text(p, QStringLiteral("公示55-%1-1").arg(j)), U(packed[j - 1][0])) << j;
        EXPECT_EQ(text(p, QStringLiteral("公示55-%1-2").arg(j)), U(packed[j - 1][1])) << j;
    }

    // Yokohama 2024: the form's rows stand for the five groups; unnamed groups print 0.
    gtSettings().SalesOptionAsOther = 0;
    options.SetCheck(10, 1);
    // Rows 3 and 5 are written out as empty so that nothing from the first record can count here.
    // The form row follows the group name, not the record row: その他条件 goes from record row 1 to
    // form row 5, 街路条件 from row 2 to row 1.
    record({{"公地域内訳1", "その他条件"},
            {"公地域格差1", 0.5},
            {"公地域内訳3", ""},
            {"公地域格差3", 0},
            {"公地域内訳5", ""},
            {"公地域格差5", 0},
            {"公地域内訳2", "街路条件"},
            {"公地域格差2", 2}});
    p = draw(FormSetPage::Form3);
    EXPECT_TRUE(p.path().endsWith("QvSI_F-3_14.crf"));
    const char *fixed[] = {"+2", "0", "0", "0", "+0.5"};
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(text(p, QStringLiteral("公示55-%1-2").arg(j)), U(fixed[j - 1])) << j;
    EXPECT_EQ(text(p, U("公示55-1-1")), U("街路条件")); // the form's own group name
    EXPECT_EQ(text(p, U("公示55-5-1")), U("その他条件"));
}

TEST_F(PointPriceBlockTest, PointWithoutPriceShowsOnlyItsSlashState) {
    // The slash needs both prices at zero and the option on. The printed text follows the first
    // price alone, so the row with 0 and 5000 shows neither slash nor values.
    const struct {
        double price1, price2;
        int option;
        bool slashed;
    } cases[] = {{0, 0, 1, true}, {0, 0, 0, false}, {0, 5000, 1, false}, {120000, 0, 1, false}};
    for (const auto &c : cases) {
        gtSettings().KijunPrintSlashWhenNone = c.option;
        // A named time item with a rate is stored in each case, so an empty field comes from the
        // missing price and not from missing data.
        record({{"公価格1", c.price1}, {"公価格2", c.price2}, {"公時点内訳1", "変動率"}, {"公時点格差1", 1}});
        ReportPage p = draw(FormSetPage::Form3);
        EXPECT_EQ(visible(p, U("Line公示")), c.slashed) << c.price1 << " " << c.price2;
        EXPECT_FALSE(visible(p, U("Line基準")));
        EXPECT_EQ(text(p, U("公示53-1-1")).isEmpty(), c.price1 == 0);
        EXPECT_EQ(text(p, U("公示価格")).isEmpty(), c.price1 == 0);
        // The benchmark prints its price in each case: a slashed or blank point does not affect
        // the other one.
        EXPECT_EQ(text(p, U("基準価格")), U("110,000"));

        p = draw(FormSetPage::Supp1);
        EXPECT_EQ(visible(p, U("Line公示1")), c.slashed);
        EXPECT_EQ(visible(p, U("Line公示2")), c.slashed);
        EXPECT_EQ(text(p, U("公示-月率変動率")).isEmpty(), c.price1 == 0);
    }
}

TEST_F(PointPriceBlockTest, Supplement1ListsFactorItemsByCategoryOrTheirTotals) {
    // Items are grouped by their 条件 value. Rows 1 and 3 both belong to 画地, since the trailing
    // space is ignored, and fill its list in row order; row 4 names no known category and is
    // dropped with its rate. The stored 画地 total of 1.96 is 3 - 1.04 and prints as +2.
    record({{"基番号1", 20},
            {"公月率変動率", 0},
            {"基月率変動率", 0.12},
            {"公標準化条件1", "画地"},
            {"公標準化内訳1", "角地"},
            {"公標準化格差1", 3},
            {"公標準化条件2", "街路"},
            {"公標準化内訳2", "幅員"},
            {"公標準化格差2", 0},
            {"公標準化条件3", "画地 "},
            {"公標準化内訳3", "形状"},
            {"公標準化格差3", -1.04},
            {"公標準化条件4", "不明"},
            {"公標準化内訳4", "載らない"},
            {"公標準化格差4", 9},
            {"基標準化条件1", "交通接近"},
            {"基標準化内訳1", "駅距離"},
            {"基標準化格差1", -2},
            {"公標準化画地", 1.96},
            {"基標準化交通", -2}});
    gtSettings().KijunSupplementFactorItems = 1;
    ReportPage p = draw(FormSetPage::Supp1);
    EXPECT_EQ(text(p, U("基準番号1")), U("西町")); // forest use: no prefecture kind
    EXPECT_EQ(text(p, U("基準番号2")), U("(林)"));
    EXPECT_EQ(text(p, U("公示-月率変動率")), U("0.00"));
    EXPECT_EQ(text(p, U("基準-月率変動率")), U("+0.12"));
    const ReportObject *items = p.object(U("公示-標準-画地-要因"));
    const ReportObject *rates = p.object(U("公示-標準-画地-率"));
    ASSERT_TRUE(items && rates);
    EXPECT_EQ(items->listText(0, 0), U("角地"));
    EXPECT_EQ(items->listText(0, 1), U("形状"));
    EXPECT_EQ(items->listText(0, 2), U(""));
    EXPECT_EQ(rates->listText(0, 0), U("+3"));
    EXPECT_EQ(rates->listText(0, 1), U("▲1"));
    EXPECT_EQ(p.object(U("公示-標準-街路-要因"))->listText(0, 0), U("幅員"));
    EXPECT_EQ(p.object(U("公示-標準-街路-率"))->listText(0, 0), U("0"));
    EXPECT_EQ(p.object(U("公示-標準-その他-要因"))->listText(0, 0), U("")); // "不明" is no category
    EXPECT_EQ(p.object(U("基準-標準-交通-要因"))->listText(0, 0), U("駅距離"));
    EXPECT_EQ(text(p, U("公示-標準-画地-率合計")), U("+2"));
    EXPECT_EQ(text(p, U("公示-標準-行政-率合計")), U("0"));
    EXPECT_EQ(text(p, U("基準-標準-交通-率合計")), U("▲2"));
    EXPECT_EQ(text(p, U("公示-標準-画地")), U(""));
    EXPECT_EQ(itemCalls, QStringList{"A/2"});

    itemCalls.clear();
    gtSettings().KijunSupplementFactorItems = 0;
    // items and rates point into the page that this assignment replaces, so the lists are looked
    // up again below.
    p = draw(FormSetPage::Supp1);
    // With the item lists off, the same stored totals go to the plain category fields, while the
    // lists and the 率合計 fields stay empty.
    EXPECT_EQ(text(p, U("公示-標準-画地")), U("+2"));
    EXPECT_EQ(text(p, U("公示-標準-街路")), U("0"));
    EXPECT_EQ(text(p, U("公示-標準-画地-率合計")), U(""));
    EXPECT_EQ(p.object(U("公示-標準-画地-要因"))->listText(0, 0), U(""));
    EXPECT_EQ(itemCalls, QStringList{"A/1"});
}

TEST_F(PointPriceBlockTest, MissingDatabaseOrRowPrintsNothing) {
    // SI_08.MDB does not exist yet. The slash line stays hidden although the option is on, and the
    // comparison items are not reached.
    ReportPage p = draw(FormSetPage::Supp1);
    EXPECT_FALSE(visible(p, U("Line公示1")));
    EXPECT_TRUE(itemCalls.isEmpty());
    // The file now exists but holds only another lot, whose price must not appear. 公示55 stays
    // empty too, where a stored 0 would print " ／ ".
    put("SI_08.MDB", CreateDb_SI_08, lot("B", 1), {{"公価格1", 1000}});
    p = draw(FormSetPage::Form3);
    EXPECT_EQ(text(p, U("公示価格")), U(""));
    EXPECT_EQ(text(p, U("公示55")), U(""));
}

TEST_F(PointPriceBlockTest, WorkbookModeFormatsTheCategoryTotalsAndFillsTheFixedRegionalRows) {
    ReportWorkbookContext &wb = reportWorkbook();
    ASSERT_TRUE(Excel_OpenWorkbook(wb.goXlsBook, ExcelFolder() + U("/2027標準様式.xls")));
    record({{"公標準化画地", 1.96}, {"公地域内訳1", "その他条件"}, {"公地域格差1", 0.5}});
    // Looks in the sheet that is current when it is called, so it must run after the draw whose
    // page it reads. It returns null when the name has no range, which the callers assert on.
    // EXPECT is used inside because gtest's ASSERT macros need a function returning void.
    auto cell = [&](const QString &field) -> const WorkbookCell * {
        const QString name = Excel_MapFieldName(wb.goXlsSheet, field);
        EXPECT_FALSE(name.isEmpty()) << field.toStdString();
        const auto range = wb.goXlsBook->resolve(*wb.goXlsSheet.get(), name);
        return range ? wb.goXlsSheet.get()->findCell(range->row1, range->col1) : nullptr;
    };
    ASSERT_TRUE(DrawFormSetPage(call(kPrintWorkbook), FormSetPage::Supp1));
    const WorkbookCell *total = cell(U("公示-標準-画地"));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->value.toString(), U("+2"));
    EXPECT_EQ(total->hAlign, kXlRight);
    EXPECT_EQ(total->vAlign, kXlCentre);
    // "@" is Excel's text format, which keeps "+2" as written instead of turning it into the
    // number 2.
    EXPECT_EQ(total->numberFormat, U("@"));

    // The fixed rows of the Yokohama 2024 layout are filled without reading the sheet back.
    options.SetCheck(10, 1);
    ASSERT_TRUE(DrawFormSetPage(call(kPrintWorkbook), FormSetPage::Form3));
    // The only regional item, その他条件, goes to form row 5; the four groups without a record get 0.
    const char *fixed[] = {"0", "0", "0", "0", "+0.5"};
    for (int j = 1; j <= 5; ++j) {
        const WorkbookCell *rate = cell(QStringLiteral("公示55-%1-2").arg(j));
        ASSERT_TRUE(rate) << j;
        EXPECT_EQ(rate->value.toString(), U(fixed[j - 1])) << j;
    }
}

} // namespace
} // namespace doza::test
