/*
 * Runs LotRecalc_SI_05 against small databases built for each test, then reads back what it saved
 * and reported. A test stores transaction cases in SI_T01.MDB and a lot's sales-comparison row in
 * SI_05.MDB, whose numbered slots point at cases by 管理 and 番号. The recalculation fills each
 * adopted slot from its case, averages the corrected prices, checks the lot's prices against them
 * and carries 比準価格 into SI_00.MDB. Title data and rounding options come from shared records, so
 * they must be set before the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "approach/ApproachScreen.h"
#include "chain/SalesRecalc.h"
#include "chain/CheckChainFixture.h"
#include "common/Rounding.h"
#include "platform/ini/PrivateProfile.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza {
namespace {

// Has the signature that caseHead and caseValues take as their table creator. The number it is
// passed is ignored, and the file's base name is fixed here.
void CreateT01(long, const QString &path, Database &db) {
    Create_TorihikiDB("SI_T01", path, db);
}

class SalesRecalcTest : public test::CheckChainFixture {
protected:
    // Runs after the base has set up the shared records. 令和 9 agrees with the key era and the 9 in
    // (1,1) that addCase stores by default, so such a case brings no price-year message.
    // TopThreeDigits[3] rounds corrected prices to three leading digits: 136111 becomes 136000 and
    // 134750 becomes 135000.
    void SetUp() override {
        CheckChainFixture::SetUp();
        titleInfo().gszPriceEra = "令和";
        titleInfo().gdPriceYear = 9;
        gtSettings().TopThreeDigits[3] = 1;
    }
    struct Field {
        const char *field;
        QVariant value;
    };
    // The lot's sales-comparison row holds each field's value (texts as texts, the rest as numbers).
    template <size_t N>
    void expectFields(const LotKey &key, const Field (&fields)[N]) {
        // The type of the expected value picks the comparison: a string literal turns into a
        // QString variant and is compared as text, while ints and doubles are compared as numbers.
        // The field name is printed on failure, since one loop covers the whole list.
        for (const Field &e : fields)
            if (e.value.typeId() == QMetaType::QString)
                EXPECT_EQ(get("SI_05.MDB", key, e.field).toString(), e.value.toString()) << e.field;
            else
                EXPECT_DOUBLE_EQ(get("SI_05.MDB", key, e.field).toDouble(), e.value.toDouble()) << e.field;
    }
    // A case dated by a complete contract date: 規模区分 1, 公簿 150 with a private road of 10.
    void addCase(double no, const QString &keyEra) {
        caseHead("SI_T01.MDB", CreateT01, "取引宅地１", "K", no,
                 {{"規模区分", 1},
                  {"KEY和暦", keyEra},
                  {"所在地番", "東町5"},
                  {"契約日和暦", "令和"},
                  {"取引和暦", "平成"}});
        // The area is (1,8) less (1,10): 150 - 10 = 140. The price before the regional factor is
        // 100000 × 98/100 × 100/80 = 122500, with the 100 in (4,2) changing nothing. A slot with
        // 地域格差 90 then gets 122500 × 100/90 = 136111, rounded to 136000.
        caseValues("SI_T01.MDB", CreateT01, "取引宅地２", "K", no,
                   {{1, 1, 9},
                    {1, 8, 150},
                    {1, 10, 10},
                    {1, 38, 8},
                    {1, 37, 5},
                    {1, 39, 1},
                    {1, 24, 30},
                    {1, 25, 2},
                    {4, 1, 100000},
                    {4, 2, 100},
                    {4, 4, 98},
                    {4, 5, 0},
                    {4, 6, 80},
                    {4, 7, 1}});
        caseValues("SI_T01.MDB", CreateT01, "取引宅地３", "K", no, {{1, 41, 5}, {1, 20, 4}});
    }
};

// Slots 1 and 3 hold usable cases, slot 2 names a case that is not stored, and slots 4 and 5 lie
// beyond the three that count by default.
TEST_F(SalesRecalcTest, RecomputesTheAdoptedSlotsAndChecksThePrices) {
    const LotKey a = lot("A", 1);
    addCase(1, "令和");
    addCase(3, "平成"); // another era: reported, still counted
    put("SI_05.MDB", CreateDb_SI_05, a,
        {{"管理1", "K"},
         {"番号1", 1},
         {"地域格差1", 90},
         {"地積1", 1},
         {"管理2", "K"},
         {"番号2", 2}, // not in the master
         {"管理3", "K"},
         {"番号3", 3},
         {"地域格差3", 90},
         {"管理4", "K"},
         {"番号4", 1},
         {"補正後価格4", 5}, // four-case option off
         {"管理5", "K"},
         {"番号5", 1},
         {"補正後価格5", 6},
         {"比準価格", 0}});
    // Turns on the check of the standard price. Without it the two 標準価格 messages expected below
    // would not come.
    WritePrivateProfileString("SI_prn_01", QString("Check16"), QString("1"), LotFilePath("Vovov.ini"));
    approachContext().gszT01Kanri1 = "old";

    // The second argument is the name that the messages print, which is why they say L although
    // the lot's key is A.
    LotRecalc_SI_05(&sink, "L", a);

    // The stored 地積1 of 1 is replaced by the case's 140. Slots 4 and 5 keep their 5 and 6 and stay
    // out of the average: (136000 + 136000) / 2 = 136000.
    const Field expected[] = {{"所在1", "東町5"}, {"和暦1", "令和"},     {"地積1", 140},          {"年1", 8},
                    {"月1", 5},         {"和暦№1", 5},         {"取引価格1", 100000},   {"標準補正1", 80},
                    {"建付印1", 1},     {"推定価格1", 122500}, {"補正後価格1", 136000}, {"補正後価格3", 136000},
                    {"補正後価格4", 5}, {"補正後価格5", 6},    {"平均価格", 136000}};
    expectFields(a, expected);
    // The order matters: slot messages come first, then the standard price, then 比準価格. A price of
    // zero brings two messages, one for the missing entry and one for lying outside the range.
    EXPECT_EQ(messages(),
              (QStringList{"L で採用している、K－2の事例が、取引事例マスタの中に存在しません。もう一度入力して下さい！",
                           "L で採用している、K－3の価格年が、表題入力の価格時点令和9年と違います！",
                           "L の標準価格が入力されていません。",
                           "（注）L の標準価格が、採用事例の試算価格間に入っていません。",
                           "L の比準価格が入力されていません。",
                           "（注）L の比準価格が、採用事例の試算価格間に入っていません。"}));
    EXPECT_TRUE(hasRow("SI_00.MDB", a));
    EXPECT_TRUE(approachContext().gszT01Kanri1.isEmpty());
}

// The fourth slot under the four-case option, a case dated by its registration cause with its measured area,
// the standardization rounded by its own words, and the gate read as a rounded number.
TEST_F(SalesRecalcTest, FourthSlotCauseDateMeasuredAreaAndTheGatesValue) {
    SettingsRecord &s = gtSettings();
    s.SalesFourCases = 1;
    s.SalesRules(2, 2) = "整数";
    s.SalesRules(2, 3) = "四捨五入";
    addCase(1, "令和");
    // The empty contract era is what makes the recalculation fall back to the other date, 平成 30/2,
    // although the contract year and month are filled in below.
    caseHead("SI_T01.MDB", CreateT01, "取引宅地１", "K", 4,
             {{"規模区分", 2}, {"KEY和暦", "令和"}, {"所在地番", "西町"}, {"契約日和暦", ""}, {"取引和暦", "平成"}});
    // 規模区分 2 takes the area from (1,9) instead of (1,8): 200 - 10 = 190, with 500 left unused.
    caseValues("SI_T01.MDB", CreateT01, "取引宅地２", "K", 4,
               {{1, 1, 9},
                {1, 8, 500},
                {1, 9, 200},
                {1, 10, 10},
                {1, 38, 8},
                {1, 37, 5},
                {1, 39, 1},
                {1, 24, 30},
                {1, 25, 2},
                {4, 1, 110000},
                {4, 2, 100},
                {4, 4, 98},
                {4, 5, 0},
                {4, 6, 80.46}});
    caseValues("SI_T01.MDB", CreateT01, "取引宅地３", "K", 4, {{1, 41, 5}, {1, 20, 4}});
    const LotKey a = lot("A", 1);
    // Slot 4 has no 地域格差, and an absent factor leaves the price as it is instead of dividing by
    // zero.
    put("SI_05.MDB", CreateDb_SI_05, a,
        {{"管理1", "K"}, {"番号1", 1}, {"地域格差1", 90}, {"管理4", "K"}, {"番号4", 4}, {"比準価格", 135500}});
    put("SI_00.MDB", CreateDb_SI_00, a, {{"標準価格", 135500}});
    WritePrivateProfileString("SI_prn_01", QString("Check16"), QString("0.6"), LotFilePath("Vovov.ini"));
    LotRecalc_SI_05(&sink, "A", a);
    // 80.46 is rounded to 80 before it divides: 110000 × 98/100 × 100/80 = 134750, then 135000 by
    // three digits. The unrounded factor would give about 133980. The average of 136000 and 135000
    // is 135500, which both entered prices equal.
    const Field expected[] = {{"所在4", "西町"},     {"和暦4", "平成"},         {"地積4", 190},    {"年4", 30},
                    {"月4", 2},            {"和暦№4", 4},             {"事情補正4", 100}, {"時点修正4", 98},
                    {"標準補正4", 80},     {"推定価格4", 134750},     {"補正後価格4", 135000},
                    {"補正後価格1", 136000}, {"平均価格", 135500}};
    expectFields(a, expected);
    EXPECT_TRUE(messages().isEmpty()); // both prices inside the range

    // One counted case, the price rounded by its method: the gate below one half is off, above it on.
    s.SalesFourCases = 0;
    // With the three-digit option off, the corrected price follows the rounding method and digits
    // set here.
    s.TopThreeDigits[3] = 0;
    s.PriceRoundMethod[5] = "切り捨て";
    for (int row = 2; row <= 12; ++row)
        s.PriceRoundDigits(5, row) = 0;
    // The expected price comes from the same rounding helper. The assertion after it stops the
    // test if both ways of rounding gave one figure, because the checks below would then prove
    // nothing.
    const double corrected = RoundByMethodName(122500 * (100.0 / 90), 4);
    ASSERT_NE(corrected, 136000); // not the three-digit figure
    const LotKey b = lot("B", 1);
    // 比準価格 equals the only corrected price, so any message can only concern the standard price of
    // 500.
    put("SI_05.MDB", CreateDb_SI_05, b,
        {{"管理1", "K"}, {"番号1", 1}, {"地域格差1", 90}, {"管理2", "  "}, {"番号2", 4}, {"比準価格", corrected}});
    put("SI_00.MDB", CreateDb_SI_00, b, {{"標準価格", 500}});
    // The loop variable hides the fixture's messages(), hence the this-> below. With a single
    // counted case the standard price must equal it, and the message is worded for a difference,
    // not for a range.
    for (const auto &[gate, messages] :
         {std::pair{"0.4", QStringList{}},
          std::pair{"0.6", QStringList{"（注）B の標準価格が、採用事例の試算価格と異なります。"}}}) {
        WritePrivateProfileString("SI_prn_01", QString("Check16"), QString(gate), LotFilePath("Vovov.ini"));
        // Empties the message grid, so that each gate value is judged by its own run.
        grid.SetMaxRows(0);
        LotRecalc_SI_05(&sink, "B", b);
        EXPECT_EQ(this->messages(), messages) << gate;
    }
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", b, "補正後価格1").toDouble(), corrected);
    // The average is saved as a whole number, while 補正後価格1 keeps the figure its rounding method
    // gave.
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", b, "平均価格").toDouble(), std::round(corrected));
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", b, "補正後価格2").toDouble(), 0); // a blank 管理 is no case
}

TEST_F(SalesRecalcTest, OneCaseAndTheGateOff) {
    const LotKey a = lot("A", 1);
    addCase(1, "令和");
    // The one case gives 136000, so 137000 differs from it and brings the note.
    put("SI_05.MDB", CreateDb_SI_05, a, {{"管理1", "K"}, {"番号1", 1}, {"地域格差1", 90}, {"比準価格", 137000}});
    put("SI_00.MDB", CreateDb_SI_00, a, {{"標準価格", 500}});
    LotRecalc_SI_05(&sink, "L", a);
    // Gate off: the standard price far outside is not looked at; one case that differs is a note.
    EXPECT_EQ(messages(), QStringList{"（注）L の比準価格が、採用事例の試算価格間に入っていません。"});
    // A price that fails the check is still carried into SI_00.MDB, as the messages do not stop
    // the saving.
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "比準価格").toDouble(), 137000);
}

TEST_F(SalesRecalcTest, NoAdoptedCaseOrNoMasterSavesAZeroAverageSilently) {
    const LotKey a = lot("A", 1), b = lot("B", 1);
    // A slot counts only with both parts of its key: slot 1 has the number 0 and slot 2 an empty
    // 管理. The old average of 9 makes the reset to 0 visible.
    put("SI_05.MDB", CreateDb_SI_05, a, {{"管理1", "K"}, {"番号1", 0}, {"管理2", ""}, {"番号2", 4}, {"平均価格", 9}});
    put("SI_05.MDB", CreateDb_SI_05, b, {{"管理1", "K"}, {"番号1", 1}, {"平均価格", 9}, {"比準価格", 111}});
    LotRecalc_SI_05(&sink, "A", a);
    LotRecalc_SI_05(&sink, "B", b); // no SI_T01.MDB
    LotRecalc_SI_05(&sink, "C", lot("C", 1));
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", a, "平均価格").toDouble(), 0);
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", b, "平均価格").toDouble(), 0);
    // 比準価格 reaches SI_00.MDB even when no case could be read.
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", b, "比準価格").toDouble(), 111);
    EXPECT_EQ(messages(), QStringList{"C の取引事例比較法データが存在しません。"});
}

TEST_F(SalesRecalcTest, ZeroPricesAndCorrectionsDivideByNothing) {
    const LotKey a = lot("A", 1);
    // The case carries dates but no prices or correction factors, and the slot has no 地域格差, so
    // each divisor in the price formula is zero.
    caseHead("SI_T01.MDB", CreateT01, "取引宅地１", "K", 1, {{"KEY和暦", "令和"}, {"契約日和暦", "令和"}});
    caseValues("SI_T01.MDB", CreateT01, "取引宅地２", "K", 1, {{1, 1, 9}, {1, 38, 8}, {1, 37, 5}, {1, 39, 1}});
    put("SI_05.MDB", CreateDb_SI_05, a, {{"管理1", "K"}, {"番号1", 1}, {"地積1", 77}, {"比準価格", 0}});
    // The zero 比準価格 would be reported, so this also shows that the recalculation runs to its end
    // with no sink to report to.
    LotRecalc_SI_05(nullptr, "", a);
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", a, "推定価格1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", a, "補正後価格1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(get("SI_05.MDB", a, "地積1").toDouble(), 77); // 規模区分 0 keeps the area
}

} // namespace
} // namespace doza
