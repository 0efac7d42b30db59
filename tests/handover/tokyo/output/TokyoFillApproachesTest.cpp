/*
 * Fills the columns 56 to 108 of one row from the lot's comparison, income, cost and summary files
 * and checks texts, numbers and decimals. SetUp stores a lot with two comparison cases, makeCases
 * adds the case cards and the municipality names, and putIncome adds the income figures. These
 * must be stored before runApproaches, which attaches the lot files and calls the filler once.
 * Tests on withheld values mark the columns first and then look for marks that survived.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/SettingsRecord.h"
#include "handover/tokyo/output/TokyoRowFillFixture.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/MasterDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;

namespace {

class TokyoFillApproachesTest : public test::TokyoRowFillFixture {
protected:
    void SetUp() override {
        TokyoRowFillFixture::SetUp();
        Database db;
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_SI_05(1, LotFilePath(U("SI_05.MDB")), db);
        CreateDb_SI_06(1, LotFilePath(U("SI_06.MDB")), db);
        CreateDb_SI_07(1, LotFilePath(U("SI_07.MDB")), db);
        putRegister({{U("標準規模"), 165.5}});
        // The stored values cover the clean-up done on output. 管理1 has trailing blanks but must
        // still find card A1, 所在1 has blanks on both sides, and month 3 must become 03. In the
        // reason, ＄Ｊ is replaced by 比準価格 with thousands separators, and the line break becomes
        // @cl@.
        test::PutLotRow(U("SI_05.MDB"), CreateDb_SI_05, key,
                        {{U("管理1"), U("A1  ")},
                         {U("番号1"), 1.0},
                         {U("所在1"), U(" 丸の内二丁目３番 ")},
                         {U("地積1"), 120.456},
                         {U("取引価格1"), 900000.0},
                         {U("年1"), 6.0},
                         {U("月1"), 3.0},
                         {U("事情補正1"), 100.0},
                         {U("時点修正1"), 101.25},
                         {U("建付減価1"), 97.0},
                         {U("標準補正1"), 102.0},
                         {U("推定価格1"), 880000.0},
                         {U("地域格差1"), 98.5},
                         {U("補正後価格1"), 893000.0},
                         {U("管理2"), U("A2")},
                         {U("番号2"), 2.0},
                         {U("所在2"), U("銀座四丁目５番")},
                         {U("年2"), 6.0},
                         {U("月2"), 0.0},
                         {U("建付減価2"), 97.0},
                         {U("補正後価格4"), 1.0},
                         {U("平均価格"), 2.0},
                         {U("比準価格"), 1234000.0},
                         {U("理由"), U("比準価格は＄Ｊ円/㎡と査定した。\r\n平均＄Ｄ")}});
        // A lone \n must become @cl@ just like the \r\n in the other reasons.
        test::PutLotRow(U("SI_07.MDB"), CreateDb_SI_07, key, {{U("理由"), U("素地\n不明")}});
    }
    // Card A1 is vacant land and card A2 is built-up land, so the same stored 建付減価 of 97 prints as
    // "-" for the first case and as 97 for the second.
    void makeCases() {
        Database db;
        Create_TorihikiDB(U("SI_T01"), LotFilePath(U("SI_T01.MDB")), db);
        test::InsertRow(U("SI_T01.MDB"), "取引宅地１", {{"管理１", U("A1")}, {"管理２", 1.0}, {"類型", U("更地")}});
        test::InsertRow(U("SI_T01.MDB"), "取引宅地１", {{"管理１", U("A2")}, {"管理２", 2.0}, {"類型", U("建付地")}});
        // Value 2 (13) matches the number in the file name MST_003_13 and value 3 (101) the code
        // inside it, which together lead to 千代田区. Card A2 gets no such values, so its location is
        // printed without a municipality.
        for (const auto &[no, value] : {std::pair{2.0, 13.0}, std::pair{3.0, 101.0}})
            test::InsertRow(U("SI_T01.MDB"), "取引宅地２",
                            {{"管理１", U("A1")}, {"管理２", 1.0}, {"頁番号", 1.0}, {"値番号", no}, {"値", value}});
        // The municipality's print name comes before the location.
        folders().gszCaseMasterPath = path(U("MST"));
        // The folder has to exist before the master file is created in it.
        QDir().mkpath(path(U("MST")));
        const QString master = path(U("MST/MST_003_13.MDB"));
        CreateMasterFileFromSchema(master, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                     "内容 | Text(40) | | allowed\n印刷内容 | Text(30) | | allowed\n"
                                     "index IDX1 | primary | 行番号\n"));
        test::InsertRow(master, "マスタ",
                        {{"行番号", 1.0}, {"コード", 101.0}, {"内容", U("千代田区")}, {"印刷内容", U("千代田区")}});
    }
    // The two parameters are the amounts whose sign decides what is printed. 収益価格 goes to the
    // summary file as 380000 and differs from the 400000 of 直収益価格総額, so columns 104 and 107 cannot
    // be mixed up unnoticed.
    void putIncome(double total, double lotNet) {
        test::PutLotRow(U("SI_06.MDB"), CreateDb_SI_06, key,
                        {{U("直総収益"), 5000.0},
                         {U("直総費用"), 1000.0},
                         {U("直純収益"), 4000.0},
                         {U("直建物純収益"), 2500.0},
                         {U("直画地純収益"), lotNet},
                         {U("直純収益率"), 0.123456},
                         {U("直純収益総額"), total},
                         {U("ｒ"), 4.5},
                         {U("ｇ"), 0.5},
                         {U("還元利回り"), 4.0},
                         {U("直収益価格総額"), 400000.0},
                         {U("理由"), U("収益\r\n理由")}});
        test::PutLotRow(U("SI_00.MDB"), CreateDb_SI_00, key, {{U("収益価格"), 380000.0}});
    }
    // The number passed is two past the first column written: 58 fills from 56. The case file
    // SI_T01 is not in the list of links, and tests leave it out to see the filler cope without
    // it.
    void runApproaches() {
        run({"si00m", "si04m", "si05m", "si06m", "si07m", "si_hm"},
            [&](int r) { FillColumns_Approaches(*fill, 58, r, key); });
    }
};

} // namespace

TEST_F(TokyoFillApproachesTest, CasesWithTheirCaseCards) {
    makeCases();
    putIncome(1000, 1000);
    // The second case has year 6 but month 0. With 00 in both columns beforehand, a year written
    // on its own would show as 06.
    for (int c : {71, 72})
        setCell(c, U("00"));
    runApproaches();

    const std::pair<int, const char *> texts[] = {
        {56, "千代田区丸の内二丁目"}, // print name, then cut after the town part
        {59, "06"},
        {60, "03"},
        {63, "-"}, // vacant land
        {68, "銀座四丁目"},
        {71, "00"}, // no month: the date is not written
        {72, "00"},
        {92, "比準価格は1,234,000円/㎡と査定した。@cl@平均2"},
        {105, "収益@cl@理由"},
        {108, "素地@cl@不明"},
    };
    for (const auto &[c, v] : texts)
        EXPECT_EQ(cell(c), U(v)) << "column " << c;

    // Each entry is column, value and decimal places. Column 62 expects 101.3 from the stored
    // 101.25, so the value itself is rounded and not just its display.
    const std::tuple<int, double, int> numbers[] = {
        {57, 120.456, 2}, {58, 900000, 0},  {61, 100, 1},      {62, 101.3, 1},   {64, 102, 1},
        {65, 880000, 0},  {66, 98.5, 1},    {67, 893000, 0},   {75, 97, 1},      {93, 1234000, 0},
        {94, 5000, 0},    {98, 1000, 0},    {99, 0.123456, 4}, {101, 4.5, 1},    {102, 0.5, 1},
        {103, 4.0, 1},    {104, 400000, 0}, {106, 165.5, 2},   {107, 380000, 0},
    };
    for (const auto &[c, v, d] : numbers) {
        EXPECT_TRUE(isNumberCell(c)) << "column " << c;
        // The tolerance accepts 120.456 as well as 120.46, but not 101.25 in place of 101.3.
        EXPECT_NEAR(cell(c).toDouble(), v, 0.006) << "column " << c;
        EXPECT_EQ(decimals(c), d) << "column " << c;
    }
}

TEST_F(TokyoFillApproachesTest, WithoutTheCaseFileLocationsAndCorrectionsStayAsStored) {
    putIncome(1000, 1000);
    runApproaches();
    EXPECT_EQ(cell(56), U("丸の内二丁目３番"));
    // Without a case card the land type is unknown, so the correction stays the number 97 instead
    // of turning into "-". The location loses its outer blanks but keeps ３番.
    EXPECT_EQ(cell(63).toDouble(), 97);
    EXPECT_TRUE(isNumberCell(63));
}

// A negative total withholds both groups of columns, while a negative net income of the land
// withholds just the second. The print setting lifts both. Column 107 goes with the first group
// although it stands behind the second.
TEST_F(TokyoFillApproachesTest, NegativeIncomeIsWithheldUnlessPrinted) {
    const int w1Cols[] = {94, 95, 96, 97, 98, 107};
    const int w2Cols[] = {99, 100, 101, 102, 103, 104, 106};
    struct Case {
        double total, lotNet;
        bool printNegative;
        bool firstWritten, secondWritten;
    } cases[] = {
        {-5000, 1000, false, false, false},
        {-5000, -1000, true, true, true},
        {5000, -1000, false, true, false},
    };
    for (const Case &k : cases) {
        gtSettings().IncomePrintNegative = k.printNegative ? 1 : 0;
        putIncome(k.total, k.lotNet);
        // Marked anew for each case, because the case before may have written the same columns.
        markCells(94, 108);
        runApproaches();
        for (int c : w1Cols)
            EXPECT_EQ(!marked(c), k.firstWritten) << "column " << c << " total " << k.total;
        for (int c : w2Cols)
            EXPECT_EQ(!marked(c), k.secondWritten) << "column " << c << " total " << k.total;
        // The two reasons are written in each case, whatever the sign of the amounts, so they
        // belong to neither group.
        EXPECT_EQ(cell(105), U("収益@cl@理由"));
        EXPECT_EQ(cell(108), U("素地@cl@不明"));
    }
}

TEST_F(TokyoFillApproachesTest, LotOutsideTheLotSettingIsLeftAlone) {
    Database db;
    ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_04.MDB"))));
    db.Execute(U("DELETE FROM 主テーブル"));
    // Closed before the fill, which attaches this same file.
    DB_Close(db);
    markCells(56, 108);
    runApproaches();
    for (int c = 56; c <= 108; ++c)
        EXPECT_TRUE(marked(c)) << "column " << c;
}

// A case the case file does not hold: its location is still cut after the town part and its correction stays a
// number; a land type with trailing blanks still reads as vacant land.
TEST_F(TokyoFillApproachesTest, AnUnknownCaseKeepsItsStoredCorrection) {
    makeCases();
    // This changes two fields of the row stored in SetUp and leaves the rest, so 所在2 and 建付減価2 are
    // still there for the checks below.
    test::PutLotRow(U("SI_05.MDB"), CreateDb_SI_05, key, {{U("管理2"), U("ZZ")}, {U("番号2"), 9.0}});
    WithOpenDatabase(LotFilePath(U("SI_T01.MDB")),
                     [](Database &db) { db.Execute(U("UPDATE 取引宅地１ SET 類型 = '更地  ' WHERE 管理１ = 'A1'")); });
    putIncome(1000, 1000);
    runApproaches();
    EXPECT_EQ(cell(63), U("-"));
    EXPECT_EQ(cell(68), U("銀座四丁目"));
    EXPECT_TRUE(isNumberCell(75));
    EXPECT_EQ(cell(75).toDouble(), 97);
}
