/*
 * Checks how a lot's register entry is carried into the direct-method income case that belongs to
 * the lot. The fixture links lot "A" 1 to case D/1 through SI_06.MDB and fills the register;
 * addCase then writes the case, and Sync_S01_FromRegister translates the wording, copies areas and
 * ratios and works out the per-area values. The same sync is also reached through the register
 * check LotCheck_SI_02 and by loading the income screen. Each test reads the case file back to see
 * what changed.
 */
#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "approach/DirectCaseSync.h"
#include "approach/IncomeApproach.h"
#include "chain/CheckChainFixture.h"
#include "chain/LotChecks.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"

namespace doza {
namespace direct_case_sync_test {

// Gives Create_ShuekiDB the signature the fixture helpers expect of a creator; the leading number
// is not needed here.
void CreateS01(long, const QString &path, Database &db) {
    Create_ShuekiDB("SI_S01", path, db);
}

// Long and short wordings lead to the same result, so １低専 may be translated again. Part of a name,
// such as 市街化, is not accepted and gives an empty word with code -1. Code 0 is a real answer, as
// for 無 or 道路, and must not be taken for a failure.
TEST(DirectCaseSyncWords, TranslatesTheRegistersWording) {
    const struct {
        CaseWord (*translate)(const QString &);
        const char *text;
        const char *word;
        int code;
    } cases[] = {
        {TranslateAreaClass, "市街化調整区域", "「調区」", 3},
        {TranslateAreaClass, "未線引都市計画区域", "(都)", 2},
        {TranslateAreaClass, "市街化", "", -1},
        {TranslateZoning, "第一種低層住居専用地域", "１低専", 11},
        {TranslateZoning, "１低専", "１低専", 11},
        {TranslateZoning, "指定無", "無", 0},
        {TranslateZoning, "第１種低層住居", "", -1},
        {TranslateFireZone, "準防", "準防", 2},
        {TranslateFireZone, "無指定", "無", 0},
        {TranslateRoadKind, "道路", "道路", 0},
        {TranslateRoadKind, "区画街路", "区画街路", 60},
        {TranslateRoadKind, "", "", -1},
    };
    for (const auto &c : cases) {
        const CaseWord w = c.translate(QString::fromUtf8(c.text));
        EXPECT_EQ(w.word, QString::fromUtf8(c.word)) << c.text;
        EXPECT_EQ(w.code, c.code) << c.text;
    }
}

class DirectCaseSyncTest : public test::CheckChainFixture {
protected:
    void SetUp() override {
        CheckChainFixture::SetUp();
        folders().giJireiStoreMode = 3;
        // Choice 1 takes 標準規模, here 200, as the area that per-area values are divided by; choice 0
        // takes 地積 and choice 2 takes 対象規模.
        gtSettings().CalcAreaChoice = 1;
        // This link is how the sync finds the case: 直管理 and 直番号 must equal the keys that addCase
        // writes.
        put("SI_06.MDB", CreateDb_SI_06, a, {{"直管理", "D"}, {"直番号", 1}});
        put(RegisterDbFileName(7), CreateRegister, a,
            {{"区域", "市街化調整区域"},
             {"用途地域", "第一種低層住居専用地域"},
             {"防火規制", "準防"},
             {"道路種別", ""},
             {"標準規模", 200},
             {"標準間口", 10},
             {"標準奥行", 20},
             {"対象規模", 1},
             {"指定建ぺい率", 60},
             {"指定容積率", 200},
             {"基準容積率", 160},
             {"特例的容積率", 0},
             {"道路幅員", 4.5}});
    }
    // Writes case D/1. Its owner is recorded in two places, 宅地番号 in the head and the lot's 番号１ and
    // 番号２ in values 4 and 5 of page 1, so no1 decides whether the case belongs to lot "A" 1. The
    // remaining values are the totals that the sync divides by the area.
    void addCase(const QString &lotNo, double no1) {
        caseHead("SI_S01.MDB", CreateS01, "直接法１", "D", 1, {{"宅地番号", lotNo}, {"道路種類", "市道"}});
        caseValues("SI_S01.MDB", CreateS01, "直接法２", "D", 1,
                   {{1, 4, no1},
                    {1, 5, 0},
                    {3, 11, 2400000},
                    {4, 17, 400000},
                    {5, 22, 800000},
                    {6, 9, 30000000},
                    {6, 5, 1000}});
    }
    // A row that does not exist also reads 0 here, because an invalid QVariant converts to 0.
    // Where absence itself matters, the tests call caseValue and look at isValid.
    double value(const char *table, double page, double no) {
        return caseValue("SI_S01.MDB", table, "D", 1, page, no).toDouble();
    }
    QString field(const char *name) { return caseField("SI_S01.MDB", "直接法１", "D", 1, name).toString(); }
    const LotKey a = lot("A", 1);
};

TEST_F(DirectCaseSyncTest, CopiesTheRegisterIntoTheLotsOwnCase) {
    addCase("A", 1);
    Sync_S01_FromRegister(&sink, "L", a);
    EXPECT_EQ(field("区域区分"), "「調区」");
    EXPECT_EQ(field("用途地域"), "１低専");
    EXPECT_EQ(field("防火区分"), "準防");
    EXPECT_EQ(field("道路種類"), "市道"); // an empty road kind changes nothing
    EXPECT_DOUBLE_EQ(caseField("SI_S01.MDB", "直接法１", "D", 1, "rivuvi指定建ぺい率").toDouble(), 60);
    // Page 1 receives the register's own figures; the other pages hold results for the area 200.
    // 2400000 / 200 = 12000 goes to 3/12, 400000 / 200 = 2000 to 4/18, 800000 / 200 = 4000 to
    // 5/23, 1000 / 200 = 5 to 6/7 and 30000000 / 200 = 150000 to 6/10. The 33.3 in 5/24 is 4000 as
    // a percentage of 12000.
    const struct {
        double page, no, value;
    } expected[] = {{1, 17, 200},  {1, 23, 60}, {1, 15, 200},   {1, 16, 160},  {1, 20, 4.5},
                    {1, 18, 10},   {1, 19, 20}, {3, 12, 12000}, {4, 18, 2000}, {5, 23, 4000},
                    {5, 24, 33.3}, {6, 7, 5},   {6, 10, 150000}};
    for (const auto &e : expected)
        EXPECT_DOUBLE_EQ(value("直接法２", e.page, e.no), e.value) << e.page << "/" << e.no;
    // 直接法３ holds the codes that go with the translated words: 3 for the area class, 11 for the
    // zoning and 2 for the fire zone. The empty road kind has no code, so no row 14 appears.
    EXPECT_DOUBLE_EQ(value("直接法３", 1, 9), 3);
    EXPECT_DOUBLE_EQ(value("直接法３", 1, 10), 11);
    EXPECT_DOUBLE_EQ(value("直接法３", 1, 13), 2);
    EXPECT_FALSE(caseValue("SI_S01.MDB", "直接法３", "D", 1, 1, 14).isValid());
    EXPECT_TRUE(messages().isEmpty());
}

// The register check refreshes the lot's case only when the area its setting names is entered.
TEST_F(DirectCaseSyncTest, TheRegisterCheckRefreshesTheCaseOnlyWithAnArea) {
    addCase("A", 1);
    // The choice that syncs must stay last. All turns share one case file, and once 区域区分 is filled
    // the turns that expect it empty would fail.
    const struct {
        int choice;
        bool synced;
    } cases[] = {{0, false}, {7, false}, {2, true}}; // 地積 not entered; no such basis; 対象規模 1
    for (const auto &c : cases) {
        gtSettings().CalcAreaChoice = static_cast<qint16>(c.choice);
        // Drops the messages of the turn before, since each turn compares the whole list.
        grid.SetMaxRows(0);
        LotCheck_SI_02(&sink, "L", a);
        EXPECT_EQ(messages(), c.synced ? QStringList{} : QStringList{"地積が未入力です。"}) << c.choice;
        EXPECT_EQ(field("区域区分"), c.synced ? "「調区」" : "") << c.choice;
    }
}

TEST_F(DirectCaseSyncTest, CaseOfAnotherLotIsLeftAlone) {
    addCase("A", 2); // 番号１ differs
    Sync_S01_FromRegister(&sink, "L", a);
    EXPECT_EQ(field("区域区分"), "");
    EXPECT_FALSE(caseValue("SI_S01.MDB", "直接法２", "D", 1, 1, 17).isValid());
}

// Without an area there is nothing to divide by, so the per-area values become 0, and so does the
// percentage 5/24 built on them. The sync also runs without a message sink.
TEST_F(DirectCaseSyncTest, ZeroAreaWritesZeroPerAreaValues) {
    addCase("A", 1);
    gtSettings().CalcAreaChoice = 0; // 地積, not filled
    Sync_S01_FromRegister(nullptr, "", a);
    for (const auto &[page, no] : {std::pair{1, 17}, {3, 12}, {5, 23}, {5, 24}, {6, 7}, {6, 10}})
        EXPECT_DOUBLE_EQ(value("直接法２", page, no), 0) << page << "/" << no;
}

// Choice 2 switches frontage and depth along with the area, so page 1 gets 300, 12 and 25 instead
// of 200, 10 and 20. The per-area value in 3/12 follows: 2400000 / 300 = 8000.
TEST_F(DirectCaseSyncTest, SubjectAreaChoiceTakesTheSubjectFrontageAndDepth) {
    addCase("A", 1);
    put(RegisterDbFileName(7), CreateRegister, a,
        {{"対象規模", 300}, {"対象間口", 12}, {"対象奥行", 25}, {"特例的容積率", 180}, {"道路種別", "道路"}});
    gtSettings().CalcAreaChoice = 2;
    Sync_S01_FromRegister(nullptr, "", a);
    for (const auto &[no, v] : {std::pair{17.0, 300.0}, {18.0, 12.0}, {19.0, 25.0}, {24.0, 180.0}})
        EXPECT_DOUBLE_EQ(value("直接法２", 1, no), v) << no;
    EXPECT_DOUBLE_EQ(value("直接法２", 3, 12), 8000);
    EXPECT_DOUBLE_EQ(caseField("SI_S01.MDB", "直接法１", "D", 1, "rivuvi特例容積率").toDouble(), 180);
    EXPECT_EQ(field("道路種類"), "道路");
    EXPECT_DOUBLE_EQ(value("直接法３", 1, 14), 0);
    EXPECT_EQ(RegisterDbFileName(13), "SI_013_H.MDB");
}

TEST_F(DirectCaseSyncTest, ASecondSyncFollowsTheRegisterIntoRowsAlreadyThere) {
    addCase("A", 1);
    Sync_S01_FromRegister(&sink, "L", a);
    put(RegisterDbFileName(7), CreateRegister, a, {{"標準規模", 400}, {"道路幅員", 6}});
    Sync_S01_FromRegister(&sink, "L", a);
    // Doubling the area to 400 halves the per-area values, for example 2400000 / 400 = 6000 in
    // 3/12. The percentage 5/24 stays at 33.3 because both of its parts are halved.
    const struct {
        double page, no, value;
    } expected[] = {{1, 17, 400}, {1, 20, 6}, {1, 23, 60}, {3, 12, 6000}, {5, 23, 2000}, {5, 24, 33.3}, {6, 10, 75000}};
    for (const auto &e : expected)
        EXPECT_DOUBLE_EQ(value("直接法２", e.page, e.no), e.value) << e.page << "/" << e.no;
    EXPECT_DOUBLE_EQ(value("直接法３", 1, 9), 3);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DirectCaseSyncTest, ValueRowsReadWhateverTheTypeOfTheirKeys) {
    // A case file whose 頁番号 and 値番号 are whole-number fields: its rows are sought one by one, and the
    // case still matches its lot and is synchronised. In the plain file, a row the case lacks reads 0.
    for (const bool wholeNumberKeys : {false, true}) {
        SCOPED_TRACE(wholeNumberKeys);
        // Each turn needs a fresh file, as the key types are fixed when 直接法２ is created and the
        // table must be replaced before addCase fills it.
        QFile::remove(LotFilePath("SI_S01.MDB"));
        if (wholeNumberKeys)
            for (const char *sql :
                 {"DROP TABLE 直接法２",
                  "CREATE TABLE 直接法２ (管理１ TEXT(40), 管理２ DOUBLE, 頁番号 LONG, 値番号 LONG, 値 DOUBLE)",
                  "CREATE UNIQUE INDEX IDX1 ON 直接法２ (管理１, 管理２, 頁番号, 値番号)"})
                exec("SI_S01.MDB", CreateS01, sql);
        addCase("A", 1);
        // With this row gone 番号２ reads as 0, which is also its stored value, so the case still
        // counts as the lot's own.
        exec("SI_S01.MDB", CreateS01, "DELETE FROM 直接法２ WHERE 頁番号 = 1 AND 値番号 = 5"); // 番号２ 0
        exec("SI_S01.MDB", CreateS01, "DELETE FROM 直接法２ WHERE 頁番号 = 4 AND 値番号 = 17");
        Sync_S01_FromRegister(nullptr, "", a);
        EXPECT_DOUBLE_EQ(value("直接法２", 1, 17), 200);
        EXPECT_DOUBLE_EQ(value("直接法２", 6, 7), 5);
        EXPECT_DOUBLE_EQ(value("直接法２", 4, 18), 0); // no 4/17
    }
}

TEST_F(DirectCaseSyncTest, OpeningTheLotOnTheIncomeScreenBringsItsCaseInLine) {
    addCase("A", 1);
    ResetApproachContext();
    ApproachScreen screen{QStringLiteral("SI_06")};
    // The key boxes must name the lot before Load_SI_06, which takes only the screen and so has to
    // learn the lot from it.
    screen.SetKeyBoxes(a);
    ASSERT_TRUE(Load_SI_06(screen));
    EXPECT_EQ(field("用途地域"), "１低専");
    EXPECT_DOUBLE_EQ(value("直接法２", 1, 17), 200);
    ResetApproachContext();
}

} // namespace direct_case_sync_test
} // namespace doza
