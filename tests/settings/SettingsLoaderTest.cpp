/*
 * Checks how stored settings become the shared settings record and the style names shown in
 * captions. Each test writes numbered items and grid cells to the work file's settings database,
 * loads, and compares members. Defaults come in two sets, depending on whether a database exists.
 * A plain load lets the sales page overrule the pages of the other approaches, unless the second
 * argument asks to keep theirs; the third argument loads defaults without reading a file. The
 * adopted table name is set by its own lookup, and a repeated load can be skipped while nothing
 * changed.
 */
#include <QDateTime>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "common/Rounding.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "settings/SettingsTestSupport.h"
#include "storage/PriceSummaryDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

// Adds nothing to the shared work-file fixture; it gives these tests their own suite name.
class SettingsLoader : public SettingsWorkFile {};

// The members whose default depends on whether the work file has a settings database at all.
struct PairMember {
    const char *name;
    qint16 SettingsRecord::*member;
};
const PairMember kPairMembers[] = {
    {"AreaNoDecimals", &SettingsRecord::AreaNoDecimals},
    {"SummaryOrder", &SettingsRecord::SummaryOrder},
    {"IssueNoSource", &SettingsRecord::IssueNoSource},
    {"IssueDateSource", &SettingsRecord::IssueDateSource},
    {"AppraiserTitle", &SettingsRecord::AppraiserTitle},
    {"PrintRateOneDecimal", &SettingsRecord::PrintRateOneDecimal},
    {"SalesPrintPlusSign", &SettingsRecord::SalesPrintPlusSign},
    {"AddEkiCases", &SettingsRecord::AddEkiCases},
    {"NoTrunkLineCases", &SettingsRecord::NoTrunkLineCases},
};

TEST_F(SettingsLoader, WithoutADatabaseTheRecordHoldsTheBuiltInDefaults) {
    // The record is shared and keeps its values between loads, so two members are changed first to
    // show that the load resets them.
    gtSettings().PrintStyleNo = 3;
    gtSettings().SalesRules(1, 1) = U("和");
    LoadSettings();
    SettingsRecord expected;
    // The adopted table name is not a built-in default of the record: the load looks it up, so the
    // expected record needs it set by hand.
    expected.AdoptedTableName = U("2027標準");
    EXPECT_TRUE(gtSettings() == expected);
    for (const PairMember &p : kPairMembers)
        EXPECT_EQ(gtSettings().*p.member, 1) << p.name;
    EXPECT_EQ(gtSettings().FactorRules(5, 1), U("積"));
    EXPECT_EQ(gtSettings().FactorRules(6, 1), U("和"));
    EXPECT_EQ(gtSettings().KijunRules(1, 2), U("小数１位"));
    // The first index is the grid's column and the second its row, so this is column 5 of the last
    // row, 12.
    EXPECT_EQ(gtSettings().PriceRoundDigits(5, 12), 3);
    EXPECT_EQ(styleNames().gszStyleVariant, U("2027標準様式"));
    EXPECT_EQ(styleNames().gszPrintStyle, U("2027標準様式"));
    EXPECT_EQ(styleNames().gszPageNumberStyle, U("通し番号"));
}

// Once a database exists, a missing row means 0 for the paired members, where a missing database
// gave 1.
TEST_F(SettingsLoader, ADatabaseWithoutTheRowsGivesTheSecondDefaults) {
    createSettings();
    LoadSettings();
    for (const PairMember &p : kPairMembers)
        EXPECT_EQ(gtSettings().*p.member, 0) << p.name;
    // Single defaults hold either way.
    EXPECT_EQ(gtSettings().OldSupplyCombined, 1);
    EXPECT_EQ(gtSettings().TopThreeDigits[4], 1);
    EXPECT_EQ(gtSettings().SummaryStyleNo, 6);
    EXPECT_EQ(gtSettings().CardKanaEdit, 2);
    EXPECT_EQ(gtSettings().CaseListFilterMode, 1);
    EXPECT_EQ(styleNames().gszPrintStyle, U("2027標準様式"));
}

TEST_F(SettingsLoader, StoredItemsReachTheirMembers) {
    // Ticked boxes are stored as 1 and chosen options as -1. For several options a second item is
    // stored as 0 beside the chosen one, as 200 is beside 201.
    createSettings();
    putNumbers({
        {100, 0},  // Check1(0)
        {117, 1},  // Check1(17): income page, overwritten by the sales page
        {181, 1},  // Check1(81)
        {199, 1},  // Check1(99)
        {600, 1},  // Check1(100)
        {617, 1},  // Check1(117)
        {628, 1},  // Check1(128)
        {112, 0},  // Check1(12): 総額 rounded by the table
        {200, 0},  // Option1(0)
        {201, -1}, // Option1(1)
        {203, 0},  // Option1(3)
        {211, -1}, // Option1(11)
        {204, 0},  // Option1(4): one parent with one child per page
        {206, -1}, // Option1(6)
        {221, 0},  // Option1(21): sales master display off
        {231, -1}, // Option1(31)
        {248, 0},  // Option1(48)
        {249, -1}, // Option1(49)
        {287, 0},  // Option1(87)
        {285, -1}, // Option1(85)
        {290, -1}, // Option1(90)
        {292, -1}, // Option1(92)
    });
    putText(0, U("許諾第1号"));
    putText(1, U("調書"));
    putText(100, U("別表"));
    LoadSettings();
    const SettingsRecord &s = gtSettings();
    EXPECT_EQ(s.OldSupplyCombined, 0);
    // Item 117 was stored as 1, but the sales page's own box, item 116, has no row and counts as
    // clear. The plain load copies that over the income page, which gives 0.
    EXPECT_EQ(s.IncomeNoAreaList, 0);
    EXPECT_EQ(s.StandardizeByTable, 1);
    EXPECT_EQ(s.RetitleStdLotReport, 1);
    EXPECT_EQ(s.SalesSlashWhenNoReason, 1);
    EXPECT_EQ(s.GroupEvaluation, 1);
    EXPECT_EQ(s.GroupEvaluationInUse, 1);
    EXPECT_EQ(s.IssueNoNoDaiGo, 1);
    EXPECT_EQ(s.TopThreeDigits[2], 0);
    EXPECT_EQ(s.TopThreeDigits[1], 1);
    EXPECT_EQ(s.AreaNoDecimals, 1);
    EXPECT_EQ(s.CalcAreaChoice, 2);
    EXPECT_EQ(s.OldSummaryLayout, 2);
    EXPECT_EQ(s.OldBreakdownLayout, 1);
    EXPECT_EQ(s.SalesMasterLive, 0);
    // No item of this page is stored; the 0 comes from item 221, which switches the sales page's
    // master display off.
    EXPECT_EQ(s.KijunMasterLive, 0);
    EXPECT_EQ(s.SalesCardStyle, 1);
    // The value counts from item 245, so the chosen 249 gives 4.
    EXPECT_EQ(s.UnitPriceCalc, 4);
    EXPECT_EQ(s.CardKanaEdit, 0);
    EXPECT_EQ(s.FrontDepthDecimals, 2);
    EXPECT_EQ(s.SalesUseContractDate, 1);
    EXPECT_EQ(s.MapPermitNo, U("許諾第1号"));
    EXPECT_EQ(s.StdLotReportTitle, U("調書"));
    // The name was still empty, so the work file's choice was looked up first.
    EXPECT_EQ(s.AdoptedTableName, U("別表"));
}

// Each box and option of the pages outside printing, stored alone, reaches its own member with its own
// value; the other approaches' pages are read as stored (a load that keeps them).
TEST_F(SettingsLoader, EachBoxAndOptionFeedsItsMember) {
    createSettings();
    using Get = qint16 (*)(const SettingsRecord &);
// Makes a lambda without captures, which converts to a plain function pointer. A pointer to member
// would not do for the whole table, since it cannot name a single array element such as
// TopThreeDigits[0].
#define MEMBER(m) [](const SettingsRecord &s) -> qint16 { return s.m; }
    const struct {
        const char *name;
        int item;    // 数値 n
        double data; // 1 ticked / 0 clear, -1 chosen option
        Get member;
        qint16 expected;
    } cases[] = {
        {"Check1(16)", 116, 1, MEMBER(SalesNoAreaList), 1},
        {"Check1(27)", 127, 1, MEMBER(SalesOptionAsOther), 1},
        {"Check1(90)", 190, 1, MEMBER(GroupSkipSales), 1},
        {"Check1(91)", 191, 1, MEMBER(GroupSkipCost), 1},
        {"Check1(92)", 192, 1, MEMBER(GroupSkipMarket), 1},
        {"Check1(93)", 193, 1, MEMBER(GroupSkipAdjustment), 1},
        {"Check1(35)", 135, 1, MEMBER(SalesBalanceSheet), 1},
        {"Check1(38)", 138, 1, MEMBER(SalesCommercialAuto), 1},
        {"Check1(82)", 182, 1, MEMBER(SalesPublicFacilityAuto), 1},
        {"Check1(43)", 143, 1, MEMBER(AddEkiCases), 1},
        {"Check1(71)", 171, 1, MEMBER(StraightLineStation), 1},
        {"Check1(80)", 180, 1, MEMBER(NoTrunkLineCases), 1},
        {"Check1(118)", 618, 0, MEMBER(CutTrunkLineStdLot), 0},
        {"Check1(119)", 619, 1, MEMBER(CutEkiStdLot), 1},
        {"Check1(108)", 608, 1, MEMBER(ReadZoningFromCard), 1},
        {"Check1(41)", 141, 1, MEMBER(SubjectFrontDepth2Dec), 1},
        {"Check1(42)", 142, 1, MEMBER(InputStraightDistance), 1},
        {"Check1(94)", 194, 1, MEMBER(StandardFrontDepth2Dec), 1},
        {"Check1(110)", 610, 1, MEMBER(CardNoDataList), 1},
        {"Check1(109)", 609, 1, MEMBER(StandardizeIntegerRound), 1},
        {"Check1(17)", 117, 1, MEMBER(IncomeNoAreaList), 1},
        {"Check1(101)", 601, 1, MEMBER(OldRepairCalc), 1},
        {"Check1(122)", 622, 1, MEMBER(NoFloorAreaCheck), 1},
        {"Check1(45)", 145, 1, MEMBER(IncomeOptionAsOther), 1},
        {"Check1(37)", 137, 1, MEMBER(IncomeBalanceSheet), 1},
        {"Check1(39)", 139, 1, MEMBER(IncomeCommercialAuto), 1},
        {"Check1(18)", 118, 1, MEMBER(KijunNoAreaList), 1},
        {"Check1(26)", 126, 1, MEMBER(KijunOptionAsOther), 1},
        {"Check1(36)", 136, 1, MEMBER(KijunBalanceSheet), 1},
        {"Check1(40)", 140, 1, MEMBER(KijunCommercialAuto), 1},
        {"Check1(62)", 162, 1, MEMBER(CostNoAreaList), 1},
        {"Check1(63)", 163, 1, MEMBER(CostOptionAsOther), 1},
        {"Check1(65)", 165, 1, MEMBER(CostCommercialAuto), 1},
        {"Check1(10)", 110, 0, MEMBER(TopThreeDigits[0]), 0},
        {"Check1(11)", 111, 0, MEMBER(TopThreeDigits[1]), 0},
        {"Check1(116)", 616, 0, MEMBER(TopThreeDigits[3]), 0},
        {"Check1(127)", 627, 0, MEMBER(TopThreeDigits[4]), 0},
        {"Check1(1)", 101, 0, MEMBER(OldFloorRatioCombined), 0},
        {"Option1(86)", 286, -1, MEMBER(CardKanaEdit), 1},
        {"Option1(2)", 202, -1, MEMBER(CalcAreaChoice), 0},
        {"Option1(79)", 279, -1, MEMBER(ValuationAreaChoice), 1},
        {"Option1(45)", 245, -1, MEMBER(UnitPriceCalc), 0},
        {"Option1(46)", 246, -1, MEMBER(UnitPriceCalc), 1},
        {"Option1(47)", 247, -1, MEMBER(UnitPriceCalc), 2},
        {"Option1(50)", 250, -1, MEMBER(BuildingUnitPriceCalc), 0},
        {"Option1(52)", 252, -1, MEMBER(BuildingUnitPriceCalc), 2},
        {"Option1(54)", 254, -1, MEMBER(BuildingUnitPriceCalc), 4},
        {"Option1(57)", 257, -1, MEMBER(SalesTimeRateAuto), 0},
        {"Option1(55)", 255, -1, MEMBER(CopyUnitPriceToVacant), 0},
        {"Option1(23) clear", 223, 0, MEMBER(IncomeMasterLive), 0},
        {"Option1(61)", 261, -1, MEMBER(RentalTimeRateAuto), 0},
        {"Option1(59)", 259, -1, MEMBER(IndirectTimeRateAuto), 0},
        {"Option1(25) clear", 225, 0, MEMBER(KijunMasterLive), 0},
        {"Option1(77)", 277, -1, MEMBER(KijunSmallTwoDigits), 1},
        {"Option1(67) clear", 267, 0, MEMBER(CostMasterLive), 0},
        {"Option1(63)", 263, -1, MEMBER(CostTimeRateAuto), 0},
    };
#undef MEMBER
    // Taken from a database that exists but has no rows, the same state each case below starts
    // from, so these are the second set of defaults.
    const SettingsRecord defaults = [this] {
        LoadSettings(QString(), true);
        return gtSettings();
    }();
    for (const auto &c : cases) {
        // Emptying the table first means that the item under test is the one number stored, and no
        // earlier case can cause the result.
        exec(U("DELETE FROM 数値テーブル"));
        putNumber(c.item, c.data);
        // The second argument matters for the income, published-point and cost boxes: without it
        // the sales page would replace what was just stored.
        LoadSettings(QString(), true);
        EXPECT_EQ(c.member(gtSettings()), c.expected) << c.name;
        // Guards the table itself: a case whose expected value equals the default would pass even
        // if the item were never read.
        EXPECT_NE(c.member(defaults), c.expected) << c.name << ": the default already gives it";
    }
    // The helper takes grid, row, column and value, while FactorRules takes column, then row: cell
    // (3, 6) of grid 2 is read as FactorRules(6, 3).
    putGridText(2, 3, 6, U("切り捨て")); // 画地条件 （個性率）, 丸め方法
    putGridText(2, 1, 5, U("和"));       // 地域格差, 計算方法
    LoadSettings();
    EXPECT_EQ(gtSettings().FactorRules(6, 3), U("切り捨て"));
    EXPECT_EQ(gtSettings().FactorRules(5, 1), U("和"));
    // No cell was stored here, so the default rule stays beside the two stored ones.
    EXPECT_EQ(gtSettings().FactorRules(1, 3), U("四捨五入"));
}

// The captions' style names of the numbers no stored style above reaches; a number without a name gives none.
TEST(SettingsStyleNames, EveryNumberHasItsCaptionName) {
    const struct {
        QString (*name)(int);
        int number;
        // An empty text is expected for numbers without a name, including the negative one.
        const char *expected;
    } cases[] = {
        {StyleVariantName, 1, "H21 旧スタイル（親子）"}, {StyleVariantName, 2, "H21その２から価格を印刷する"},
        {StyleVariantName, 5, "H21多摩島しょ地区様式"}, {StyleVariantName, 8, ""},
        {PrintStyleName, 1, "H21宮崎県様式"},            {PrintStyleName, 2, "H21rur様式"},
        {PrintStyleName, 7, ""},                         {PageNumberStyleName, 2, "rivuvi仕様頁"},
        {PageNumberStyleName, 4, ""},                    {PageNumberStyleName, -1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.name(c.number), U(c.expected)) << c.number;
}

TEST_F(SettingsLoader, TheLastChosenStyleWinsAndTheFarmlandStyleOverridesAll) {
    createSettings();
    // Each case stores a set of options and expects one summary style and one print style. The
    // fourth stores four chosen options and still ends with one of each; in the fifth, the
    // farmland option sets both styles to 7 and 6 although others are chosen too. Options stored
    // as 0 count like missing ones, so the last case gives the same defaults as the first.
    const struct {
        std::initializer_list<std::pair<int, double>> rows;
        int summary;
        int print;
        const char *summaryName;
        const char *printName;
    } cases[] = {
        {{}, 6, 5, "2027標準様式", "2027標準様式"},
        {{{212, -1}, {208, -1}}, 0, 0, "H21標準様式", "H21標準様式"},
        {{{227, -1}, {232, -1}}, 3, 3, "2027rivuvi様式", "2027rivuvi様式"},
        {{{215, -1}, {240, -1}, {209, -1}, {265, -1}}, 4, 4, "H21rur様式", "H21横浜市様式"},
        {{{273, -1}, {282, -1}, {272, -1}}, 7, 6, "2027農地様式", "2021農地様式"},
        {{{216, 0}, {210, 0}}, 6, 5, "2027標準様式", "2027標準様式"},
    };
    for (const auto &c : cases) {
        // Options left from the case before would still count as chosen.
        exec(U("DELETE FROM 数値テーブル"));
        putNumbers(c.rows);
        LoadSettings();
        EXPECT_EQ(gtSettings().SummaryStyleNo, c.summary) << c.summaryName;
        EXPECT_EQ(gtSettings().PrintStyleNo, c.print) << c.printName;
        EXPECT_EQ(styleNames().gszStyleVariant, U(c.summaryName));
        EXPECT_EQ(styleNames().gszPrintStyle, U(c.printName));
    }
}

// Three boxes feed one member: items 119, 184 and 620 give 1, 2 and 3. When two are ticked the
// higher item wins, so 119 with 620 gives 3, and with none ticked the result is 0.
TEST_F(SettingsLoader, AreaRoundingTakesTheLastTickedBox) {
    createSettings();
    const struct {
        std::initializer_list<std::pair<int, double>> rows;
        int expected;
    } cases[] = {
        {{}, 0},
        {{{119, 1}}, 1},
        {{{184, 1}}, 2},
        {{{119, 1}, {620, 1}}, 3},
        {{{119, 1}, {184, 1}}, 2},
        {{{119, 0}, {184, 0}, {620, 0}}, 0},
    };
    for (const auto &c : cases) {
        exec(U("DELETE FROM 数値テーブル"));
        putNumbers(c.rows);
        LoadSettings();
        EXPECT_EQ(gtSettings().SalesAreaRounding, c.expected);
    }
}

TEST_F(SettingsLoader, FourCasesAreNotReadUnderTheTokyoSheet) {
    createSettings();
    putNumbers({{611, 1}, {232, -1}});
    LoadSettings();
    EXPECT_EQ(gtSettings().SalesFourCases, 0);
    // Item 611 is not written again, so the 1 seen after this load is the one stored at the start:
    // the load ignored the box under that sheet but left it in the file.
    putNumber(232, 0);
    LoadSettings();
    EXPECT_EQ(gtSettings().SalesFourCases, 1);
}

TEST_F(SettingsLoader, TheOldFixedPageNumberBoxBecomesTheOptionOnce) {
    createSettings();
    // Item 125 is the old box. While it is ticked it overrules the stored choice of option item
    // 235.
    putNumbers({{125, 1}, {235, -1}, {269, 0}});
    LoadSettings();
    EXPECT_EQ(gtSettings().PageNumbering, 1);
    EXPECT_EQ(styleNames().gszPageNumberStyle, U("1234頁"));
    const QString numbers = U("数値テーブル");
    // The load also writes to the file: it clears the old box and moves the choice from 235 to
    // 236, so that the next load finds an ordinary option.
    EXPECT_EQ(stored(numbers, 125).toDouble(), 0);
    EXPECT_EQ(stored(numbers, 235).toDouble(), 0);
    EXPECT_EQ(stored(numbers, 236).toDouble(), -1);
    EXPECT_EQ(stored(numbers, 237).toDouble(), 0);
    EXPECT_EQ(stored(numbers, 269).toDouble(), 0);
    // Nothing left to migrate: the options as stored decide.
    putNumbers({{236, 0}, {269, -1}});
    LoadSettings();
    EXPECT_EQ(gtSettings().PageNumbering, 3);
    EXPECT_EQ(styleNames().gszPageNumberStyle, U("標準宅地調書付の通し番号"));
    // A second migration would have set 236 back to -1.
    EXPECT_EQ(stored(numbers, 236).toDouble(), 0);
}

// Stores values for the income, published-point and cost pages that contradict the sales page,
// then loads the same file both ways.
TEST_F(SettingsLoader, OtherApproachesFollowTheSalesPageUnlessAskedToKeepTheirOwn) {
    createSettings();
    // Rows are the grid rows 1 to 3 and the two entries are columns 1 and 2. Sales and income
    // differ in each cell, so a result shows which page it came from.
    const char *sales[3][2] = {{"和", "積"}, {"整数", "小数１位"}, {"切り捨て", "切り上げ"}};
    const char *income[3][2] = {{"積", "和"}, {"小数１位", "整数"}, {"四捨五入", "切り捨て"}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 2; ++c) {
            // Grid 4 belongs to the sales page, grid 5 to income and grid 6 to cost.
            putGridText(4, r, c, U(sales[r - 1][c - 1]));
            putGridText(5, r, c, U(income[r - 1][c - 1]));
            putGridText(6, r, c, U("和"));
        }
        putGridText(1, r, 1, U("和")); // 時点修正 keeps its own rule
    }
    putNumbers({
        {116, 1},
        {127, 1},
        {221, 0},
        {135, 1},
        {138, 1}, // the sales page
        {145, 0},
        {223, -1},
        {137, 0}, // the income page says otherwise
        {126, 0},
        {225, -1},
        {136, 0},
        {140, 0}, // the published-point page
        {163, 0},
        {267, -1},
        {165, 0},
        {162, 0}, // the cost page
    });

    LoadSettings();
    // A reference to the shared record, so the checks after the second load below see its new
    // values.
    const SettingsRecord &s = gtSettings();
    EXPECT_TRUE(s.IncomeRules == s.SalesRules);
    EXPECT_TRUE(s.CostRules == s.SalesRules);
    for (int r = 1; r <= 3; ++r) {
        // The published-point page keeps its first column and takes the other two from sales in
        // crossed order. For row 1 the sales columns hold 和 and 積, so columns 2 and 3 here become
        // 積 and 和.
        EXPECT_EQ(s.KijunRules(1, r), U("和"));
        EXPECT_EQ(s.KijunRules(2, r), s.SalesRules(2, r));
        EXPECT_EQ(s.KijunRules(3, r), s.SalesRules(1, r));
    }
    // These members are all 1 because the four sales boxes were stored as 1, against the zeros
    // stored for the other pages.
    for (const qint16 v : {s.IncomeNoAreaList, s.KijunNoAreaList, s.CostNoAreaList, s.IncomeOptionAsOther,
                           s.KijunOptionAsOther, s.CostOptionAsOther, s.KijunBalanceSheet, s.IncomeBalanceSheet,
                           s.KijunCommercialAuto, s.IncomeCommercialAuto, s.CostCommercialAuto})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(s.KijunMasterLive, 0);
    EXPECT_EQ(s.IncomeMasterLive, 0);
    EXPECT_EQ(s.CostMasterLive, 0);

    // The same rows give other results now: each page's own items and cells count, and a cell
    // without a row falls back to that page's own default.
    LoadSettings(QString(), true);
    EXPECT_EQ(s.IncomeRules(1, 1), U("積"));
    EXPECT_EQ(s.IncomeRules(2, 3), U("切り捨て"));
    EXPECT_EQ(s.CostRules(1, 1), U("和"));
    EXPECT_EQ(s.KijunRules(3, 1), U("積")); // no row: its own default
    EXPECT_EQ(s.IncomeOptionAsOther, 0);
    EXPECT_EQ(s.IncomeMasterLive, 1);
    EXPECT_EQ(s.KijunMasterLive, 1);
    EXPECT_EQ(s.CostNoAreaList, 0);
}

TEST_F(SettingsLoader, PriceGridDrivesTheRoundingOfPrices) {
    createSettings();
    // Switches off the rule of three significant digits for the first and fifth kinds of price;
    // while it is on, the grid is not used for that kind.
    putNumbers({{110, 0}, {627, 0}});
    putGridText(3, 1, 2, U("切り捨て"));
    putGridNumber(3, 6, 2, 2); // 標準価格, band 5
    putGridText(3, 1, 6, U("切り上げ"));
    putGridNumber(3, 2, 6, 1); // 規(比)準額, band 1
    LoadSettings();
    // The grid gives two digits, cut off: 123456 becomes 123400.
    EXPECT_EQ(RoundByMethodName(123456, 1), 123400);
    // The second kind kept the three-digit rule, so 123456 becomes 123000.
    EXPECT_EQ(RoundByMethodName(123456, 2), 123000); // still three significant digits
    // The grid gives one digit, rounded up: 51 becomes 60.
    EXPECT_EQ(RoundByMethodName(51, 5), 60);
    EXPECT_EQ(gtSettings().PriceRoundDigits(6, 3), 0); // no row: default
}

TEST_F(SettingsLoader, DefaultsOnlyReadsNoFileAndKeepsTheStyleNames) {
    createSettings();
    putNumbers({{232, -1}, {227, -1}, {601, 1}});
    putGridText(5, 1, 1, U("和"));
    // A full load first, so that the style names and the income rule differ from the defaults
    // before the defaults-only load.
    LoadSettings(QString(), true);
    ASSERT_EQ(styleNames().gszPrintStyle, U("2027rivuvi様式"));
    // A second opener would fail with an error box while this one holds the file.
    Database holder;
    ASSERT_TRUE(DB_Open(holder, settingsFile()));
    // Loads defaults alone. The record matches one made without a database, not the second set of
    // defaults, even though a database is there.
    LoadSettings(QString(), false, true);
    DB_Close(holder);
    SettingsRecord expected;
    expected.AdoptedTableName = U("2027標準");
    EXPECT_TRUE(gtSettings() == expected);
    // The load before had read 和 from the grid, so the member really went back to its default.
    EXPECT_EQ(gtSettings().IncomeRules(1, 1), U("積"));
    EXPECT_EQ(styleNames().gszPrintStyle, U("2027rivuvi様式"));
    EXPECT_EQ(styleNames().gszStyleVariant, U("2027rivuvi様式"));
}

// The folder argument takes the place of the current work file: file 2 has no database and gives
// print style 5, while the named folder gives the stored 3.
TEST_F(SettingsLoader, AFolderOtherThanTheWorkFileCanBeLoaded) {
    createSettings();
    putNumber(232, -1);
    workFile().glFileNo = 2;
    LoadSettings();
    EXPECT_EQ(gtSettings().PrintStyleNo, 5);
    LoadSettings(work());
    EXPECT_EQ(gtSettings().PrintStyleNo, 3);
    // A slash at the end of the folder makes no difference.
    LoadSettings(work() + QStringLiteral("/"));
    EXPECT_EQ(gtSettings().PrintStyleNo, 3);
}

TEST_F(SettingsLoader, ADamagedDatabaseReachesTheCallerAndLeavesTheRecordAsItWas) {
    writeFile(QStringLiteral("DATA/0001/SI_SET_1.MDB"), QByteArray("not a database"));
    // Both values differ from the defaults, so a load that reset the record before failing would
    // show.
    gtSettings().PrintStyleNo = 3;
    gtSettings().AdoptedTableName = U("別表");
    EXPECT_THROW(LoadSettings(), DbError);
    EXPECT_EQ(gtSettings().PrintStyleNo, 3); // no defaults in place of the file
    EXPECT_EQ(gtSettings().AdoptedTableName, U("別表"));
}

// --- the adopted comparison-table name ---

class AdoptedTableName : public SettingsWorkFile {
protected:
    // Adds one lot to the work file. The other key parts are fixed, so the lots differ in their
    // number alone.
    void addLot(const QString &lotNo, const QString &tableName) {
        const QString file = work() + QStringLiteral("/SI_00.MDB");
        Database db;
        // Created on the first call only, so later calls add to the lots already there.
        if (!QFile::exists(file))
            CreateDb_SI_00(1, file, db);
        ASSERT_TRUE(DB_Open(db, file));
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                     "採用比準表名) VALUES (101, '中央区', ?, 1, 0, ?)"),
                   {lotNo, tableName});
        DB_Close(db);
    }
};

// The name is looked up in three steps: the lot's own choice, then the work file's, then the
// standard 2027標準.
TEST_F(AdoptedTableName, WorkFileAndLotChoicesOverrideTheStandard) {
    // Zeros and empty texts name no lot, so the lookup goes straight to the work file, which has
    // no settings yet.
    LoadStyleName(0, QString(), QString(), 0, 0);
    EXPECT_EQ(gtSettings().AdoptedTableName, U("2027標準"));

    createSettings();
    putText(100, U("別表A"));
    addLot(U("1"), U("別表B"));
    addLot(U("2"), QString());
    addLot(U("3'"), U("別表C")); // a quote in a key part is a value, not SQL
    const struct {
        const char *lot;
        // Lot 2 has an empty name and lot 9 does not exist; both fall back to the work file's 別表A.
        const char *expected;
    } cases[] = {{"1", "別表B"}, {"2", "別表A"}, {"9", "別表A"}, {"3'", "別表C"}};
    for (const auto &c : cases) {
        LoadStyleName(101, U("中央区"), U(c.lot), 1, 0);
        EXPECT_EQ(gtSettings().AdoptedTableName, U(c.expected)) << c.lot;
    }
    LoadStyleName(0, QString(), QString(), 0, 0);
    EXPECT_EQ(gtSettings().AdoptedTableName, U("別表A"));
    // An emptied text counts as no choice, just like a missing row.
    putText(100, QString());
    LoadStyleName(0, QString(), QString(), 0, 0);
    EXPECT_EQ(gtSettings().AdoptedTableName, U("2027標準"));
}

TEST_F(AdoptedTableName, TheTemplateFolderGivesTheOldStandardWithoutReadingFiles) {
    createSettings();
    putText(100, U("別表A"));
    // With the work path on the template folder the result is fixed at 標準, neither the work file's
    // 別表A nor the present standard.
    workFile().gszWorkPath = folders().gszDataPath + QStringLiteral("/KIHON/");
    // The settings file is held open during the call, so that an attempt to read it would not go
    // unnoticed.
    Database holder;
    ASSERT_TRUE(DB_Open(holder, settingsFile()));
    LoadStyleName(101, U("中央区"), U("1"), 1, 0);
    DB_Close(holder);
    EXPECT_EQ(gtSettings().AdoptedTableName, U("標準"));
    workFile().gszWorkPath = work() + QStringLiteral("/");
    LoadStyleName(0, QString(), QString(), 0, 0);
    EXPECT_EQ(gtSettings().AdoptedTableName, U("別表A"));
}

TEST_F(AdoptedTableName, LoadingKeepsTheNameOnceSet) {
    createSettings();
    putText(100, U("別表A"));
    // The name is still empty at this point, so the load looks it up.
    LoadSettings();
    EXPECT_EQ(gtSettings().AdoptedTableName, U("別表A"));
    // Another work file: the name stays until LoadStyleName is called.
    workFile().glFileNo = 2;
    QDir().mkpath(path(QStringLiteral("DATA/0002")));
    LoadSettings();
    EXPECT_EQ(gtSettings().AdoptedTableName, U("別表A"));
    // This call looks the name up again even though one is set; work file 2 has no choice, so the
    // standard comes back.
    LoadStyleName(0, QString(), QString(), 0, 0);
    EXPECT_EQ(gtSettings().AdoptedTableName, U("2027標準"));
}

} // namespace

// A reload that would read what the last load read is skipped; anything that could make it read otherwise (the
// record changed in memory, a row written, the file touched by another program, another kind of load between)
// reads the file again.
TEST_F(SettingsLoader, AReloadIsSkippedOnlyWhileItWouldReadTheSame) {
    createSettings();
    putNumber(119, 1); // SalesAreaRounding 1
    // Each case names a step to run between two loads, whether the second load must then open the
    // file, and the rounding expected afterwards.
    const struct {
        const char *name;
        std::function<void()> between;
        bool reads;
        int rounding;
    } cases[] = {
        {"nothing", [] {}, false, 1},
        {"record changed", [] { gtSettings().SalesAreaRounding = 5; }, true, 1},
        {"style name changed", [] { styleNames().gszPrintStyle = U("x"); }, true, 1},
        {"row written", [this] { putNumber(184, 1); }, true, 2},
        {"file touched",
         [this] {
             QFile file(settingsFile());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // A minute ahead of the clock, so the new time cannot equal the one seen by the last
             // load. The content is unchanged, so the file is read again but gives the same value.
             ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
         },
         true, 1},
        {"defaults loaded", [] { LoadSettings(QString(), false, true); }, true, 1},
    };
    for (const auto &c : cases) {
        // Removes the row that the "row written" case adds, so each case starts from item 119
        // alone and rounding 1.
        exec(U("DELETE FROM 数値テーブル WHERE インデックス番号 = 184"));
        // The full load sets the state that the conditional load is compared with; it has to
        // follow the delete, which is itself a write to the file.
        LoadSettings();
        c.between();
        // Counted after the step, because a step such as writing a row opens the database itself.
        const long opens = Database::OpensForTests();
        LoadSettingsUnlessCurrent();
        EXPECT_EQ(Database::OpensForTests() > opens, c.reads) << c.name;
        EXPECT_EQ(gtSettings().SalesAreaRounding, c.rounding) << c.name;
        // The second case had set this name to x, so finding the proper name shows that a reread
        // restores style names along with the record.
        EXPECT_EQ(styleNames().gszPrintStyle, U("2027標準様式")) << c.name;
    }
}
