/*
 * Exercises the two steps that carry one lot's texts and figures from the other system's files
 * into the lot databases: DATA_SI_Bun spreads a sentence record over SI_05, SI_07 and SI_09, and
 * DATA_SI_06 takes an income line into SI_06. Most tests first store old rows for two lots, run a
 * step for one of them and then read back which fields changed and which kept their values. The
 * lot register made in the fixture supplies the areas, and a global setting picks among them.
 * Failures are expected as a false result together with a message box.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "common/CaseDbLocation.h"
#include "common/SettingsRecord.h"
#include "handover/othersystems/topology/TopologySetWriter.h"
#include "handover/othersystems/topology/TopologySteps.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// The two keys differ only in the lot number, so a step that matched on the town alone would also
// change the other lot.
const LotKey kTextsLotA{7, "東町", "A", 0, 0};
const LotKey kTextsLotB{7, "東町", "B", 0, 0};

// Enters only lot A in the register. The databases the steps write to are not made here, so a test
// can also check that a step creates none.
class TopologyTextsTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        QDir().mkpath(path("set"));
        writeFile("set/A標準宅地.txt", QByteArray("h\r\n"));
        // The setting is global and one test changes it, so each test starts from 0, which selects
        // 地積.
        gtSettings().CalcAreaChoice = 0;
        Database made;
        CreateDb_H(1, RegisterDbPath(7), made, "SI_007_H.MDB", false);
        Database reg = Database::OpenDatabase(RegisterDbPath(7));
        // Values() fills the first five columns, so its order must match the column list. The
        // three areas all differ, so the one stored later shows which was chosen.
        reg.Execute("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 地積, "
                    "標準規模, 対象規模) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    kTextsLotA.Values() + QVariantList{165.5, 150.0, 180.0});
        reg.Close();
    }
    QString standard() const { return path("set/A標準宅地.txt"); }
    void setFile(const QString &name, const QStringList &lines) { WriteTopoFile(path("set/" + name), lines); }
    // Old rows of both lots in the three sentence files and the income file.
    void makeOldRecords() {
        // The income test calls this once per case, so the files are created on the first call
        // alone. Later calls reset just the fields named below; a case that expects an old value
        // must therefore use one of these fields, as others may still hold what the previous case
        // stored.
        if (!QFileInfo::exists(LotFilePath("SI_05.MDB"))) {
            Database made;
            CreateDb_SI_05(1, LotFilePath("SI_05.MDB"), made);
            CreateDb_SI_07(1, LotFilePath("SI_07.MDB"), made);
            CreateDb_SI_09(1, LotFilePath("SI_09.MDB"), made);
            CreateDb_SI_06(1, LotFilePath("SI_06.MDB"), made);
        }
        for (const LotKey &key : {kTextsLotA, kTextsLotB}) {
            put("SI_05.MDB", key, {{"平均価格", 1.0}, {"比準価格", 2.0}, {"理由", U("旧比準")}, {"地積1", 30.0}});
            put("SI_07.MDB", key, {{"算定方法", 1.0}, {"理由", U("旧原価")}});
            put("SI_09.MDB", key, {{"市場の特性", U("旧市場")}, {"標準価格", 500.0}});
            put("SI_06.MDB", key, {{"算定方法", 1.0}, {"間地域印", 5.0}, {"直総収益", 77.0}, {"理由", U("旧収益")}});
        }
    }
    static void put(const QString &file, const LotKey &key, const std::vector<std::pair<const char *, QVariant>> &values) {
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        // An existing row is edited, which keeps the fields not named in values; a new row needs
        // its lot key written before it can be found again.
        if (SeekLot(rs, key)) {
            rs.Edit();
        } else {
            rs.AddNew();
            WriteLotKey(rs, key);
        }
        for (const auto &[name, value] : values)
            rs.SetValue(U(name), value);
        rs.Update();
        rs.Close();
    }
    static QVariant value(const QString &file, const LotKey &key, const char *field) {
        // The file is tested before it is opened, so a missing file and a missing row come back as
        // two different texts, neither of which can be mistaken for an empty field. Read as a
        // number both would be 0.
        if (!QFileInfo::exists(LotFilePath(file)))
            return U("<no file>");
        Database db = Database::OpenDatabase(LotFilePath(file));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        QVariant v = SeekLot(rs, key) ? rs.Value(U(field)) : QVariant(U("<no row>"));
        rs.Close();
        return v;
    }
    // A sentence record: lot number, three cases, average, price, reasons and the rest.
    static QString sentence(const QString &lotNo, const QString &average, const QString &price, const QString &costReason) {
        // The cost reason goes in unquoted, so a caller that wants quotes passes them along and an
        // empty text gives an empty field. The comparison reason and the market text each hold a
        // comma inside their quotes, which must not split the record.
        return lotNo + U(",1,2,3,") + average + "," + price + U(",\"比準の理由,一\",") + costReason +
               U(",\"標準の理由\",9999,鑑定の理由,\"市場,特性\"");
    }
};

TEST_F(TopologyTextsTest, SentencesReachTheLotsRecordsOnly) {
    makeOldRecords();
    // The lot number is padded with blanks and must still match A. The empty line and the record
    // of lot C, which is not the lot asked for, must not disturb the result.
    setFile("文書登録.txt", {U("a,b,c,d,e,f,g,h,i,j,k,l"), sentence(U(" A "), "1200", "1300", U("\"原価の理由\"")),
                              "", sentence("C", "1", "1", "x")});
    ASSERT_TRUE(DATA_SI_Bun(kTextsLotA, standard()));
    EXPECT_EQ(value("SI_05.MDB", kTextsLotA, "平均価格").toDouble(), 1200);
    EXPECT_EQ(value("SI_05.MDB", kTextsLotA, "比準価格").toDouble(), 1300);
    EXPECT_EQ(value("SI_05.MDB", kTextsLotA, "理由").toString(), U("比準の理由,一"));
    EXPECT_EQ(value("SI_05.MDB", kTextsLotA, "地積1").toDouble(), 30); // fields not named keep their values
    EXPECT_EQ(value("SI_07.MDB", kTextsLotA, "理由").toString(), U("原価の理由"));
    // Taking a cost reason also sets the method to 3; the old row had 1.
    EXPECT_EQ(value("SI_07.MDB", kTextsLotA, "算定方法").toDouble(), 3);
    EXPECT_EQ(value("SI_09.MDB", kTextsLotA, "市場の特性").toString(), U("市場,特性"));
    EXPECT_EQ(value("SI_09.MDB", kTextsLotA, "標準価格文章").toString(), U("標準の理由"));
    EXPECT_EQ(value("SI_09.MDB", kTextsLotA, "鑑定価格文章").toString(), U("鑑定の理由"));
    EXPECT_EQ(value("SI_09.MDB", kTextsLotA, "標準価格").toDouble(), 500); // 標準宅地価格 is not taken
    EXPECT_EQ(value("SI_05.MDB", kTextsLotB, "理由").toString(), U("旧比準"));

    // An empty cost reason leaves the cost record; an empty average reads 0.
    setFile("文書登録.txt", {U("h"), sentence("B", "", "10", "")});
    ASSERT_TRUE(DATA_SI_Bun(kTextsLotB, standard()));
    EXPECT_EQ(value("SI_05.MDB", kTextsLotB, "平均価格").toDouble(), 0);
    EXPECT_EQ(value("SI_07.MDB", kTextsLotB, "理由").toString(), U("旧原価"));
    EXPECT_EQ(value("SI_07.MDB", kTextsLotB, "算定方法").toDouble(), 1);
}

TEST_F(TopologyTextsTest, ARecordTheSentenceFileCutsShortIsNamedAndLeavesItsLotAsItWas) {
    makeOldRecords();
    // The last record has four of its twelve fields.
    setFile("文書登録.txt", {U("h"), sentence("A", "1200", "1300", "x"), U("B,1,2,3")});
    const QString file = path("set/文書登録.txt");
    // The outcome must be the same for a call on its own and for one within a TopologyTextsScope.
    // The optional keeps the scope alive to the end of the pass, so it covers both calls.
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun);
        std::optional<TopologyTextsScope> scope;
        if (inRun)
            scope.emplace();
        MsgBoxResponder boxes;
        // The message is given in full here. Records are counted without the heading line, so lot
        // A is the first and the broken one, lot B, the second.
        boxes.answer(
            vbOK,
            U("文書登録の取り込みに失敗しました。 ｴﾗｰ内容：「") + file +
                U("」の2件目のレコード（標準宅地「B」）はファイルの終わりで切れているため、取り込みませんでした。"));
        EXPECT_FALSE(DATA_SI_Bun(kTextsLotB, standard()));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(value("SI_05.MDB", kTextsLotB, "平均価格").toDouble(), 1);
        EXPECT_EQ(value("SI_07.MDB", kTextsLotB, "理由").toString(), U("旧原価"));
        // The whole record before it is taken.
        EXPECT_TRUE(DATA_SI_Bun(kTextsLotA, standard()));
        EXPECT_EQ(value("SI_05.MDB", kTextsLotA, "平均価格").toDouble(), 1200);
    }
}

TEST_F(TopologyTextsTest, MissingFilesOrAnEmptyTitleStoreNothing) {
    // Neither file exists yet, and both steps report success.
    ASSERT_TRUE(DATA_SI_Bun(kTextsLotA, standard()));
    ASSERT_TRUE(DATA_SI_06(kTextsLotA, standard()));
    setFile("文書登録.txt", {U("h"), sentence("A", "1", "1", "x")});
    // The file now holds a record for A, but the key has town number 0 and an empty town name, so
    // nothing may be stored.
    ASSERT_TRUE(DATA_SI_Bun(LotKey{0, "", "A", 0, 0}, standard()));
    // The old records were not made in this test, so the answer shows that the steps did not even
    // create the databases.
    for (const char *file : {"SI_05.MDB", "SI_06.MDB", "SI_07.MDB", "SI_09.MDB"})
        EXPECT_EQ(value(file, kTextsLotA, "理由").toString(), U("<no file>")) << file;
}

TEST_F(TopologyTextsTest, IncomeByMethod) {
    // Each case lists the fields of the line by place and the values the row must hold afterwards,
    // old values that have to survive included.
    struct Case {
        const char *name;
        QMap<int, QString> line;
        std::vector<std::pair<const char *, QVariant>> expected;
    };
    // A doubled quote inside a quoted field stands for one quote, so this reads as 理由,その"一".
    const QString reason = U("\"理由,その\"\"一\"\"\"");
    // Field 1 is the method: 1 stores the direct figures, 2 the indirect ones, 3 the reason, and 9
    // leaves the row's method and figures alone. In the direct case 直純収益率 is not in the line but
    // worked out, 333 / 500 = 0.666; with field 8 empty it must be 0 instead of a division by
    // nothing. The direct case also carries a reason, yet the old one stays. With field 21 at 0
    // 間地域印 turns from 5 to 1; with 0.95 it stays 5.
    const Case cases[] = {
        {"direct",
         {{1, "1"}, {4, "1000"}, {5, "300"}, {6, "700"}, {7, "200"}, {8, "500"}, {9, "333"}, {10, "3.3"},
          {11, "0.05"}, {12, "6660"}, {13, "66"}, {21, "0"}, {26, reason}},
         {{"算定方法", 1.0}, {"直総収益", 1000.0}, {"直総費用", 300.0}, {"直純収益", 700.0}, {"直建物純収益", 200.0},
          {"直画地純収益", 500.0}, {"直純収益率", 0.666}, {"直純収益総額", 333.0}, {"直純収益単価", 3.3},
          {"ｒ", 0.05}, {"ｇ", 0.0}, {"還元利回り", 0.05}, {"直収益価格総額", 6660.0}, {"収益価格", 66.0},
          {"間地域印", 5.0}, {"理由", U("旧収益")}}},
        {"direct with no standard net income",
         {{1, "1"}, {8, ""}, {9, "333"}},
         {{"直純収益率", 0.0}, {"直純収益総額", 333.0}}},
        {"indirect, no area difference",
         {{1, "2"}, {14, U("北町1番")}, {15, "800"}, {16, "4.5"}, {17, "100"}, {18, "101.5"}, {19, "98"},
          {21, "0"}, {22, "600"}, {23, "0.06"}, {24, "10000"}, {25, "1"}},
         {{"算定方法", 2.0}, {"間所在", U("北町1番")}, {"間純収益", 800.0}, {"間修正後純収益単価", 4.5},
          {"間事情補正", 100.0}, {"間時点修正", 101.5}, {"間標準化補正", 98.0}, {"間地域格差", 0.0},
          {"間地域印", 1.0}, {"間画地純収益", 600.0}, {"ｒ", 0.06}, {"還元利回り", 0.06}, {"収益価格", 10000.0},
          {"直総収益", 77.0}}},
        {"indirect with a difference", {{1, "2"}, {21, "0.95"}}, {{"間地域格差", 0.95}, {"間地域印", 5.0}}},
        {"reason only",
         {{1, "3"}, {4, "1000"}, {25, "5"}, {26, reason}},
         {{"算定方法", 3.0}, {"理由", U("理由,その\"一\"")}, {"直総収益", 77.0}, {"地積", 165.5}}},
        {"other method", {{1, "9"}, {4, "1000"}}, {{"算定方法", 1.0}, {"直総収益", 77.0}, {"地積", 165.5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the old values back before each case, so what one method stored is not taken for
        // the result of the next.
        makeOldRecords();
        QMap<int, QString> line = c.line;
        // Every case is for lot A, with a leading blank that must not prevent the match.
        line[0] = U(" A");
        setFile("X収益価格.txt", {U("h"), TopoIncomeLine(line)});
        ASSERT_TRUE(DATA_SI_06(kTextsLotA, standard()));
        for (const auto &[field, expected] : c.expected) {
            const QVariant got = value("SI_06.MDB", kTextsLotA, field);
            // The type of the expected value decides the comparison; numbers are allowed a
            // rounding difference, as some are computed and not copied.
            if (expected.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(got.toDouble(), expected.toDouble()) << field;
            else
                EXPECT_EQ(got.toString(), expected.toString()) << field;
        }
        EXPECT_EQ(value("SI_06.MDB", kTextsLotB, "直総収益").toDouble(), 77);
    }
    // The income step must also leave this database in place; its content is not looked at.
    EXPECT_TRUE(QFileInfo::exists(JireiDB_Path("S01.MDB")));
}

TEST_F(TopologyTextsTest, IncomeAreaFollowsTheSettings) {
    // Method 3 carries no figures, so the area stored can only come from the register.
    setFile("X収益価格.txt", {U("h"), TopoIncomeLine({{0, "A"}, {1, "3"}})});
    // Choice 1 takes 標準規模, 2 takes 対象規模 and 0 takes 地積. No old row is made, so the first pass has
    // to add it and the later ones overwrite its area.
    for (const auto &[choice, area] : {std::pair{1, 150.0}, {2, 180.0}, {0, 165.5}}) {
        gtSettings().CalcAreaChoice = qint16(choice);
        ASSERT_TRUE(DATA_SI_06(kTextsLotA, standard()));
        EXPECT_EQ(value("SI_06.MDB", kTextsLotA, "地積").toDouble(), area) << choice;
    }
}

// Inside the run's save a failing step tells the user and returns false; the run's rollback leaves the lot old.
TEST_F(TopologyTextsTest, FailureInsideTheRunsSaveLeavesTheLotOld) {
    makeOldRecords();
    // Both records are for lot A. The first is good, the second has a text where the price
    // belongs, so a failure comes with a usable record already read.
    setFile("文書登録.txt", {U("h"), sentence("A", "1200", "1300", "x"), sentence("A", "1", U("千円"), "y")});
    // The second line has four of the 28 fields.
    setFile("X収益価格.txt", {U("h"), TopoIncomeLine({{0, "A"}, {1, "1"}, {4, "1"}}), U("A,1,2,3")});
    {
        // The transaction is never committed, so leaving this block rolls it back. The block must
        // end before the values are read, or the check would not show the state after the
        // rollback.
        LotTransaction run;
        MsgBoxResponder boxes;
        // One box for each step, queued in the order of the calls. The income step is run although
        // the sentences have failed, and must report its own failure.
        boxes.answer(vbOK, U("文書登録の取り込みに失敗しました。 ｴﾗｰ内容："));
        boxes.answer(vbOK, U("収益価格の取り込みに失敗しました。 ｴﾗｰ内容："));
        EXPECT_FALSE(DATA_SI_Bun(kTextsLotA, standard()));
        EXPECT_FALSE(DATA_SI_06(kTextsLotA, standard()));
        EXPECT_TRUE(boxes.allAnswered());
    }
    // All four databases must show the old values, including those that the good first records
    // could have changed.
    EXPECT_EQ(value("SI_05.MDB", kTextsLotA, "平均価格").toDouble(), 1);
    EXPECT_EQ(value("SI_07.MDB", kTextsLotA, "理由").toString(), U("旧原価"));
    EXPECT_EQ(value("SI_09.MDB", kTextsLotA, "市場の特性").toString(), U("旧市場"));
    EXPECT_EQ(value("SI_06.MDB", kTextsLotA, "直総収益").toDouble(), 77);
}

} // namespace
} // namespace doza::test
