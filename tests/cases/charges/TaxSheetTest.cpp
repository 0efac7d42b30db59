// The taxes-and-public-charges sheet: its calculation, the split of the land area, the lot's prices, the saved
// inputs and the judgement table.
#include <QDir>
#include <gtest/gtest.h>

#include "../calc/WorkFolderFixture.h"
#include "cases/charges/TaxSheet.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/CatalogueDbs.h"
#include "storage/PriceSummaryDb.h"
#include "support/LotRows.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// The worked example: 標準価格/手入力, Ａ 100,000 yen, 250 ㎡, ratio 1.00, a detached house, every factor 0.
TaxSheet WorkedExample() {
    TaxSheet s;
    s.option = 1;
    s.box[3] = 100000;
    s.box[4] = 250;
    s.box[5] = 1;
    s.check[1] = true;
    return s;
}

TEST(TaxSheetTest, WorkedExampleSplitsTheAreaAndTotalsTheSixTaxes) {
    TaxSheet s = WorkedExample();
    TaxSheetAreaSplit(s, 5);
    EXPECT_EQ(s.box[6], 250);
    EXPECT_EQ(s.box[8], 200);
    EXPECT_EQ(s.box[14], 50);
    EXPECT_EQ(s.box[33], 0);
    EXPECT_EQ(s.box[12], 46667);
    EXPECT_EQ(s.box[18], 23333);
    EXPECT_EQ(s.box[38], 0);
    EXPECT_EQ(s.box[24], 20000);
    EXPECT_EQ(s.box[31], 10000);
    EXPECT_EQ(s.box[44], 0);
    EXPECT_EQ(s.box[32], 100000);
    // The defaults stay in their boxes.
    EXPECT_EQ(s.box[9], 6);
    EXPECT_EQ(s.box[10], 1.4);
    EXPECT_EQ(s.box[27], 2);
    EXPECT_EQ(s.box[41], 0.3);
    s.check[2] = true;
    KEISAN(s);
    EXPECT_EQ(s.box[32], 70000);
}

TEST(TaxSheetTest, UnitPriceFromThePricePerSquareMetre) {
    struct Case {
        double price, individuality;
        const char *correction;
        double a;
    } cases[] = {
        {123456, 95.5, "65", 84028},
        {123456, 0, "70", 86419},    // individuality 0 counts as 100
        {100000, 100, "abc", 100000}, // no leading number: no correction
        {0, 95.5, "65", 0},
    };
    for (const Case &c : cases) {
        TaxSheet s;
        s.box[0] = c.price;
        s.box[1] = c.individuality;
        s.combo1 = U(c.correction);
        s.box[4] = 100;
        s.box[5] = 1;
        KEISAN(s);
        EXPECT_EQ(s.box[2], c.a) << c.price << " " << c.correction;
        for (int b : {7, 13, 36, 19, 25, 42})
            EXPECT_EQ(s.box[b], c.a);
        if (c.price == 0)
            EXPECT_EQ(s.box[32], 0);
    }
}

TEST(TaxSheetTest, DetachedHouseOnASmallLotTakesTwoHundredSquareMetres) {
    TaxSheet s = WorkedExample();
    s.box[4] = 150;
    TaxSheetAreaSplit(s, 5);
    EXPECT_EQ(s.box[8], 200);
    EXPECT_EQ(s.box[14], 0); // 150 − 200 is raised to 0
    EXPECT_EQ(s.box[20], 200);
}

TEST(TaxSheetTest, CommercialZoneWithRatioZeroPutsTheRestIntoNonResidentialLand) {
    TaxSheet s;
    s.commercial = true;
    s.option = 1;
    s.box[3] = 100000;
    s.box[4] = 300.5;
    s.box[14] = 20;
    s.box[5] = 0;
    TaxSheetAreaSplit(s, 5);
    EXPECT_EQ(s.box[33], 280.5);
    EXPECT_EQ(s.box[39], 280.5);
    for (int b : {34, 40, 45})
        EXPECT_EQ(s.box[b], 1) << b;
    EXPECT_EQ(s.box[38], 392700); // 100,000 × 280.5 × 1/1 × 1.4 %
    EXPECT_EQ(s.box[44], 84150);
}

TEST(TaxSheetTest, EditedAreasFollowEachOther) {
    TaxSheet s = WorkedExample();
    s.check[1] = false;
    s.box[5] = 0.5; // Ｂ 125
    TaxSheetAreaSplit(s, 5);
    EXPECT_EQ(s.box[14], 125);
    s.box[33] = 100;
    TaxSheetAreaSplit(s, 33);
    EXPECT_EQ(s.box[14], 25);
    s.box[14] = 130;
    TaxSheetAreaSplit(s, 14);
    EXPECT_EQ(s.box[33], 0); // 250 − 125 − 130 is raised to 0, which in turn gives 14 the rest again
    EXPECT_EQ(s.box[14], 125);
}

TEST(TaxSheetTest, ReliefTypedFactorsAndRounding) {
    TaxSheet s = WorkedExample();
    s.box[9] = 7;
    s.box[47] = 50;
    TaxSheetAreaSplit(s, 5);
    EXPECT_EQ(s.box[9], 7);              // a typed factor is kept
    EXPECT_EQ(s.box[46], 40000);         // 20,000,000 / 7 × 1.4 % = 40,000
    EXPECT_EQ(s.box[12], 20000);         // halved by the relief
    EXPECT_EQ(s.box[18], s.box[48]);     // a relief of 0 leaves the subtotal
    // Negative prices round away from zero and the total truncates toward zero.
    s.box[3] = -100000;
    KEISAN(s);
    EXPECT_EQ(s.box[48], -23333);
    EXPECT_EQ(s.box[32], -73300); // −73,333 truncated toward zero
}

class TaxSheetFilesTest : public test::WorkFolderTest {};

TEST_F(TaxSheetFilesTest, StateRoundTripsAndFallsBackToTheProgramFolder) {
    const QString caseFile = work("Vovov.ini");
    const QString section = TaxSheetSection(U("中央"), 12, 0, 3);
    EXPECT_EQ(section, U("KAN_Kousokouka中央-12-0-3"));

    // Nothing saved anywhere: the defaults of each key.
    TaxSheet fresh;
    fresh.commercial = true;
    fresh.check = {false, true, true};
    LoadSheetState(fresh, section, caseFile, 1);
    EXPECT_EQ(fresh.box[5], 0);
    EXPECT_TRUE(fresh.check[0]);
    EXPECT_FALSE(fresh.check[1]);
    EXPECT_FALSE(fresh.check[2]);
    EXPECT_EQ(fresh.combo1, U("70"));
    EXPECT_EQ(fresh.option, 1);

    // The program folder's copy is read when the case folder has none, and saving writes the case folder.
    TaxSheet typed = WorkedExample();
    typed.combo1 = U("65");
    typed.combo2 = 1;
    typed.text = {U("memo  "), U("固定資産税")};
    typed.box[47] = 50;
    SaveSheetState(typed, section, QString());
    TaxSheet read;
    LoadSheetState(read, section, caseFile, 0);
    EXPECT_EQ(read.box[3], 100000);
    EXPECT_EQ(read.box[47], 50);
    EXPECT_EQ(read.option, 1);
    EXPECT_EQ(read.combo1, U("65"));
    EXPECT_EQ(read.combo2, 1);
    EXPECT_TRUE(read.check[1]);
    EXPECT_EQ(read.text[0], U("memo"));
    EXPECT_EQ(read.box[4], 0); // the land area comes from the card, never from the state
    read.box[5] = 0.75;
    SaveSheetState(read, section, caseFile);
    EXPECT_EQ(ReadIni(section, U("ImNumber1(5)"), caseFile), U("0.75"));
    EXPECT_EQ(ReadIni(section, U("ImNumber1(5)")), U("1"));
    TaxSheet again;
    LoadSheetState(again, section, caseFile, 0);
    EXPECT_EQ(again.box[5], 0.75);
}

TEST_F(TaxSheetFilesTest, JudgementTableDefaultsAndKeepsPartlyEmptyRows) {
    const QString file = path("KousoTochi.ini");
    JudgementTable t = LoadJudgementTable(file);
    EXPECT_EQ(t[0].kubun, U("イ：専用住宅"));
    EXPECT_EQ(t[2].kubun, QString());
    EXPECT_EQ(t[2].floorShare, U("1/2以上"));
    EXPECT_EQ(t[4].ratio, U("0.75"));
    EXPECT_TRUE(t[6].isEmpty());
    SaveJudgementTable(t, file);
    const JudgementTable back = LoadJudgementTable(file);
    for (size_t r = 0; r < back.size(); ++r) {
        EXPECT_EQ(back[r].kubun, t[r].kubun) << r;
        EXPECT_EQ(back[r].floorShare, t[r].floorShare) << r;
        EXPECT_EQ(back[r].ratio, t[r].ratio) << r;
    }
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("住宅用地割合7"), file), QString());
}

// Column 3 holds the leading number as the file writes it: no figure rounded to two decimals on the way in or back.
TEST_F(TaxSheetFilesTest, JudgementRatiosKeepTheFileFigures) {
    const QString file = path("KousoTochi.ini");
    const std::pair<const char *, const char *> rows[] = {
        {"0.125", "0.125"}, {"0.333", "0.333"}, {"1.0", "1.0"}, {"0.5割", "0.5"}, {"abc", "0"}, {"1 2", "12"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        WriteIni(U("KAN_Kousokouka"), U("区分%1").arg(i + 1), file, U("区分"));
        WriteIni(U("KAN_Kousokouka"), U("住宅用地割合%1").arg(i + 1), file, U(rows[i].first));
    }
    const JudgementTable t = LoadJudgementTable(file);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(t[i].ratio, U(rows[i].second)) << rows[i].first;
    SaveJudgementTable(t, file);
    EXPECT_EQ(ReadIni(U("KAN_Kousokouka"), U("住宅用地割合1"), file), U("0.125"));
    EXPECT_EQ(LoadJudgementTable(file)[1].ratio, U("0.333"));
}

TEST_F(TaxSheetFilesTest, LotPricesComeFromThePriceSummaryByTheTitlesMunicipality) {
    EXPECT_FALSE(LookUpLotPrices(LotWorkFolder(), U("中央"), 12, 0));
    {
        Database db;
        CreateDb_SI_01(1, work("SI_01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, work("SI_01.MDB")));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1);
        rs.SetValue(U("市区町村コード№"), 7);
        rs.SetValue(U("市区町村コード"), U("東町  "));
        rs.Update();
        DB_Close(db);
    }
    EXPECT_FALSE(LookUpLotPrices(LotWorkFolder(), U("中央"), 12, 0)); // no summary yet
    test::PutLotRow(U("SI_00.MDB"), CreateDb_SI_00, LotKey::FromInputs(7, U("東町"), U("中央"), 12, 0),
                    {{U("標準価格"), 81000}, {U("個性率"), 95.5}, {U("鑑定価格"), 77400}});
    const auto row = LookUpLotPrices(LotWorkFolder(), U("中央"), 12, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->standardPrice, 81000);
    EXPECT_EQ(row->individuality, 95.5);
    EXPECT_EQ(row->appraised, 77400);
    EXPECT_FALSE(LookUpLotPrices(LotWorkFolder(), U("中央"), 13, 0));

    // The sources: box 0 only from the summary source; box 3 only under the second option's summary source.
    TaxSheet s;
    s.combo2 = 1;
    s.box[0] = 5;
    LotPriceLookup lookup = [] { return LookUpLotPrices(LotWorkFolder(), U("中央"), 12, 0); };
    Get_Kakaku(s, lookup);
    EXPECT_EQ(s.box[0], 5);
    EXPECT_EQ(s.box[1], 95.5);
    s.combo2 = 0;
    Get_Kakaku(s, lookup);
    EXPECT_EQ(s.box[0], 77400);
    Get_KoteiHyoujunKakaku(s, lookup);
    EXPECT_EQ(s.box[3], 0); // first option
    s.option = 1;
    Get_KoteiHyoujunKakaku(s, lookup);
    EXPECT_EQ(s.box[3], 81000);
}

TEST(TaxSheetTest, HalvesRoundAwayFromZeroAndTheTotalTruncates) {
    TaxSheet s;
    s.option = 1;
    s.box[3] = 1234.5;
    s.box[14] = 1;
    s.box[15] = 1;
    s.box[16] = 100;
    s.box[17] = 100;
    s.check[2] = true;
    KEISAN(s);
    EXPECT_EQ(s.box[48], 1235);
    // Outside a commercial zone the non-residential rows default to 1/3 and 2/3.
    EXPECT_EQ(s.box[34], 3);
    EXPECT_EQ(s.box[45], 2);
    EXPECT_EQ(s.box[40], 3);
    s.box[3] = -1234.5;
    KEISAN(s);
    EXPECT_EQ(s.box[48], -1235);
    s.box[3] = 123456;
    KEISAN(s);
    EXPECT_EQ(s.box[18], 123456);
    EXPECT_EQ(s.box[32], 123400);
    s.box[3] = -123456;
    KEISAN(s);
    EXPECT_EQ(s.box[32], -123400);
    s.option = 0;
    s.box[0] = 100000;
    s.combo1 = U("65%");
    KEISAN(s);
    EXPECT_EQ(s.box[2], 65000);
    s.option = 5; // neither option: the first
    KEISAN(s);
    EXPECT_EQ(s.option, 0);
}

} // namespace
} // namespace doza
