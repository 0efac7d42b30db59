#include <gtest/gtest.h>

#include "chain/IncomeRecalc.h"
#include "chain/CheckChainFixture.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"

namespace doza {
namespace income_recalc_test {

void CreateS01(long, const QString &path, Database &db) {
    Create_ShuekiDB("SI_S01", path, db);
}
void CreateS02(long, const QString &path, Database &db) {
    Create_ShuekiDB("SI_S02", path, db);
}
void CreateS05(long, const QString &path, Database &db) {
    Create_ChintaiDB("SI_S05", 0, path, db);
}

class IncomeRecalcTest : public test::CheckChainFixture {};

TEST_F(IncomeRecalcTest, IndirectMethod) {
    const LotKey a = lot("A", 1);
    caseHead("SI_S02.MDB", CreateS02, "間接法１", "I", 1);
    caseValues("SI_S02.MDB", CreateS02, "間接法２", "I", 1, {{8, 2, 12345}, {8, 0, 5000}, {7, 8, 5}, {5, 0, 4.5}});
    put("SI_06.MDB", CreateDb_SI_06, a, {{"算定方法", 2}, {"間管理", "I"}, {"間番号", 1}});
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "間画地純収益").toDouble(), 12345);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "間純収益").toDouble(), 5000);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "ｒ").toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "収益価格").toDouble(), 247000);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "収益価格").toDouble(), 247000);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(IncomeRecalcTest, IndirectCorrectionsAndTheStoredAreaDifference) {
    const LotKey a = lot("A", 1);
    gtSettings().IncomeRules(2, 2) = "整数";
    gtSettings().IncomeRules(2, 3) = "切り捨て";
    caseHead("SI_S02.MDB", CreateS02, "間接法１", "I", 1, {{"印刷所在", "東町一丁目"}});
    caseValues("SI_S02.MDB", CreateS02, "間接法２", "I", 1,
               {{8, 2, 10000}, {8, 3, 95}, {8, 5, 102}, {8, 6, 98.76}, {7, 8, 5}, {5, 4, 1.5}});
    put("SI_06.MDB", CreateDb_SI_06, a, {{"算定方法", 2}, {"間管理", "I"}, {"間番号", 1}, {"間地域格差", 105}});
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_EQ(get("SI_06.MDB", a, "間所在").toString(), "東町一丁目");
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "間標準化補正").toDouble(), 98); // by the settings' words
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "間地域格差").toDouble(), 105);  // kept, not recomputed
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "Ｇ").toDouble(), 1.5);
    // 10,000 × 100/95 × 102/100 × 100/98 × 100/105 = 10,434.2…
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "間画地純収益").toDouble(), 10434);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "収益価格").toDouble(), 209000);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(IncomeRecalcTest, NoKeyOrNoIncomeFileIsSilentAndAMissingRowIsTold) {
    const LotKey a = lot("A", 1);
    LotRecalc_SI_06(&sink, "L", LotKey{});
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_06.MDB")));
    put("SI_06.MDB", CreateDb_SI_06, lot("B", 1), {{"算定方法", 1}});
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_EQ(messages(), QStringList{"L の収益還元法データが存在しません。"});
}

TEST_F(IncomeRecalcTest, MethodAndCaseMessages) {
    const struct Case {
        const char *name;
        QVariantMap row;
        bool caseFiles;
        QStringList expected;
    } cases[] = {
        {"no method chosen",
         {{"算定方法", 0}},
         false,
         {"L 収益還元法の算定方法が、選択されていないのでチェック不可能。"}},
        {"not computable", {{"算定方法", 3}}, false, {}},
        {"slash print", {{"算定方法", 4}}, false, {}},
        {"indirect without a case", {{"算定方法", 2}}, false, {}},
        {"indirect without its file",
         {{"算定方法", 2}, {"間管理", "I"}},
         false,
         {" 収益事例マスタ（間接法）のファイルが存在しません。"}},
        {"indirect case missing",
         {{"算定方法", 2}, {"間管理", " I "}, {"間番号", 0}},
         true,
         {"L で採用している、I－の事例が、収益事例マスタ（間接法）の中に存在しません。もう一度入力して下さい！"}},
        {"direct without its file",
         {{"算定方法", 1}, {"直管理", "D"}, {"直番号", 1}},
         false,
         {" 収益事例マスタ（直接法）のファイルが存在しません。"}},
        {"direct without a case", {{"算定方法", 1}}, true, {}},
        {"direct case missing",
         {{"算定方法", 1}, {"直管理", "D "}, {"直番号", 12}},
         true,
         {"L で採用している、D－12の事例が、収益事例マスタ（直接法）の中に存在しません。もう一度入力して下さい！"}},
    };
    const LotKey a = lot("A", 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(LotWorkFolder()).removeRecursively();
        QDir().mkpath(LotWorkFolder());
        if (c.caseFiles) {
            Database db;
            CreateS02(1, LotFilePath("SI_S02.MDB"), db);
            Database direct;
            CreateS01(1, LotFilePath("SI_S01.MDB"), direct);
        }
        put("SI_06.MDB", CreateDb_SI_06, a, c.row);
        grid.SetMaxRows(0);
        LotRecalc_SI_06(&sink, "L", a);
        EXPECT_EQ(messages(), c.expected);
    }
}

class DirectIncomeTest : public IncomeRecalcTest {
protected:
    void SetUp() override {
        IncomeRecalcTest::SetUp();
        folders().giJireiStoreMode = 3;
        gtSettings().CalcAreaChoice = 1;
        // A case made for another lot, so the register sync leaves it alone.
        caseHead("SI_S01.MDB", CreateS01, "直接法１", "D", 1,
                 {{"宅地番号", "Z"}, {"㎡管理番号1", "R"}, {"㎡管理番号2", "X"}, {"地域スラッシュ2", 1}});
        caseValues("SI_S01.MDB", CreateS01, "直接法２", "D", 1,
                   {{1, 17, 165.3},
                    {6, 5, 1000000},
                    {6, 8, 4.5},
                    {6, 0, 7},
                    // block 1: rental case R-5 with the corrections beside it
                    {2, 0, 5},
                    {2, 9, 0},
                    {2, 10, 95},
                    {2, 11, 100},
                    // block 2: a key with text only; block 3: values already in the case
                    {2, 14, 0},
                    {2, 32, 2600},
                    {2, 42, 11}});
        caseHead("SI_S05.MDB", CreateS05, "賃貸事例１", "R", 5, {{"事例番号", "C-9"}});
        caseValues("SI_S05.MDB", CreateS05, "賃貸事例２", "R", 5,
                   {{1, 2, 13}, {3, 0, 2500}, {3, 1, 0}, {3, 2, 100}, {3, 4, 102}, {3, 5, 98}});
        put(RegisterDbFileName(7), CreateRegister, a, {{"標準規模", 165.3}});
    }
    const LotKey a = lot("A", 1);
    double value(double page, double no) { return caseValue("SI_S01.MDB", "直接法２", "D", 1, page, no).toDouble(); }
};

TEST_F(DirectIncomeTest, PriceFromTheCaseAndRentalRefresh) {
    put("SI_06.MDB", CreateDb_SI_06, a, {{"算定方法", 1}, {"直管理", "D"}, {"直番号", 1}});
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "直収益価格総額").toDouble(), 22222222);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "収益価格").toDouble(), 134000);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "直純収益単価").toDouble(), 6050);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "直総収益").toDouble(), 7);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "収益価格").toDouble(), 134000);

    EXPECT_DOUBLE_EQ(value(2, 12), 2739);
    EXPECT_DOUBLE_EQ(value(2, 3), 0);
    EXPECT_DOUBLE_EQ(value(2, 1), 13);
    EXPECT_DOUBLE_EQ(value(2, 40), 2600);
    EXPECT_DOUBLE_EQ(value(2, 46), 2670);
    EXPECT_DOUBLE_EQ(value(2, 42), 11); // base-floor data untouched
    EXPECT_EQ(caseField("SI_S01.MDB", "直接法１", "D", 1, "事例番号1").toString(), "C-9");
    EXPECT_EQ(caseField("SI_S01.MDB", "直接法１", "D", 1, "㎡管理番号2").toString(), "");
    EXPECT_EQ(caseField("SI_S01.MDB", "直接法１", "D", 1, "地域スラッシュ2").toInt(), 0);
    EXPECT_EQ(messages(),
              QStringList{"L で採用している、X－の賃貸事例のカードが存在しません！管理番号をクリアしました"});
}

TEST_F(DirectIncomeTest, AreaMismatchZeroYieldAndTheFarmStyle) {
    put(RegisterDbFileName(7), CreateRegister, a, {{"標準規模", 150}});
    put("SI_06.MDB", CreateDb_SI_06, a, {{"算定方法", 1}, {"直管理", "D"}, {"直番号", 1}, {"直収益価格総額", 42}});
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_S01.MDB"));
        db.Execute("UPDATE 直接法２ SET 値 = 0 WHERE 頁番号 = 6 AND 値番号 = 8");
    }
    gtSettings().SummaryStyleNo = 7;
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "地積").toDouble(), 0); // not touched

    gtSettings().SummaryStyleNo = 6;
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_EQ(messages().value(0), "L で採用している収益事例マスタ（直接法）の地積165.3と宅地の地積150.が違います。");
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "収益価格").toDouble(), 0);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "直収益価格総額").toDouble(), 42);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "地積").toDouble(), 150);
}

TEST_F(DirectIncomeTest, TheLotsOwnCaseTakesTheRegisterAreaFirstAndNoRentalFileIsSkipped) {
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_S01.MDB"));
        db.Execute("UPDATE 直接法１ SET 宅地番号 = 'A'");
        db.Execute("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('D', 1, 1, 4, 1)");
    }
    QFile::remove(LotFilePath("SI_S05.MDB"));
    put(RegisterDbFileName(7), CreateRegister, a, {{"標準規模", 200}});
    put("SI_06.MDB", CreateDb_SI_06, a, {{"算定方法", 1}, {"直管理", "D"}, {"直番号", 1}});
    LotRecalc_SI_06(&sink, "L", a);
    EXPECT_TRUE(messages().isEmpty()); // the case's area follows the register before it is compared
    EXPECT_DOUBLE_EQ(value(1, 17), 200);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "地積").toDouble(), 200);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "直純収益単価").toDouble(), 5000);
    EXPECT_DOUBLE_EQ(get("SI_06.MDB", a, "収益価格").toDouble(), 111000);
    EXPECT_FALSE(caseValue("SI_S01.MDB", "直接法２", "D", 1, 2, 46).isValid()); // no rental refresh
    EXPECT_EQ(caseField("SI_S01.MDB", "直接法１", "D", 1, "㎡管理番号2").toString(), "X");
}

} // namespace income_recalc_test
} // namespace doza
