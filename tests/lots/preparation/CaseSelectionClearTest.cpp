/*
 * Checks the clearing of case selections and entry marks in the lot evaluation databases. The
 * fixture creates an empty SI_05.MDB for each test; helpers fill lots with values, and after a
 * clearing they read the file again over a fresh connection. One pair of tests calls
 * ClearLotCaseSelections directly, with and without child lots. The other two go through the
 * functions that ask first, with the answers to their message boxes queued before the call.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/preparation/CaseSelectionClear.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// Settings are shared by the whole program, so they are reset on both sides of a test. Otherwise
// the group evaluation switched on in one test would reach the next.
class CaseSelectionClearTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        Database db;
        CreateDb_SI_05(1, LotFilePath(U("SI_05.MDB")), db);
    }
    void TearDown() override {
        ResetSettings();
        LotTestEnv::TearDown();
    }
    // Lots in these tests differ in their first lot number alone. The other parts match the
    // arguments passed to ClearLotCaseSelections, so lotOf(1) is the lot cleared by (7, 東町, A, 1,
    // 0).
    static LotKey lotOf(double no1) { return {7, QStringLiteral("東町"), QStringLiteral("A"), no1, 0}; }
    // A lot whose five slots, averages and weights hold values, with a grid cell in each sub table.
    static void filledLot(double no1) {
        const LotKey key = lotOf(no1);
        // Slots 1 and 5 stand for the range of five, so a loop that stops one short shows up. 理由
        // is filled as a counter-check: it is no selection and has to survive.
        InsertRow(U("SI_05.MDB"), "主テーブル",
                  {{"管理1", U("K1")},
                   {"番号1", 5},
                   {"所在1", U("本町")},
                   {"推定価格1", 100000},
                   {"管理5", U("K5")},
                   {"目標格差5", 3},
                   {"平均価格", 99000},
                   {"予備2の参考ﾁｪｯｸ", 1},
                   {"加重平均価格", 98000},
                   {"理由", U("理由の文")}},
                  &key);
        for (const char *table : {"サブテーブル", "サブテーブル２"})
            InsertRow(U("SI_05.MDB"), table, {}, &key);
    }
    static QVariant value(const LotKey &key, const char *field) {
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath(U("SI_05.MDB"))));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        const QVariant v = SeekLot(rs, key) ? rs.Value(U(field)) : QVariant(U("<no row>"));
        rs.Close();
        DB_Close(db);
        return v;
    }
    // Adds up the rows of both sub tables, so a lot from filledLot gives 2. It looks at the first
    // lot number only, which is enough as long as the lots of a test differ in it.
    static int subRows(const LotKey &key) {
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath(U("SI_05.MDB"))));
        int n = 0;
        for (const char *table : {"サブテーブル", "サブテーブル２"}) {
            Recordset rs =
                db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 標準宅地番号1 = ?").arg(U(table)),
                                 RecordsetType::Snapshot, {key.lotNo1});
            n += rs.Value(0).toInt();
            rs.Close();
        }
        DB_Close(db);
        return n;
    }
};

TEST_F(CaseSelectionClearTest, ALotLosesItsSlotsAndGridCellsOthersKeepTheirs) {
    filledLot(1);
    filledLot(2);
    ASSERT_TRUE(ClearLotCaseSelections(7, U("東町"), U("A"), 1, 0));
    EXPECT_EQ(value(lotOf(1), "管理1").toString(), QString());
    EXPECT_EQ(value(lotOf(1), "番号1").toDouble(), 0);
    EXPECT_EQ(value(lotOf(1), "推定価格1").toDouble(), 0);
    EXPECT_EQ(value(lotOf(1), "管理5").toString(), QString());
    EXPECT_EQ(value(lotOf(1), "目標格差5").toDouble(), 0);
    EXPECT_EQ(value(lotOf(1), "平均価格").toDouble(), 0);
    EXPECT_EQ(value(lotOf(1), "予備2の参考ﾁｪｯｸ").toDouble(), 0);
    EXPECT_EQ(value(lotOf(1), "加重平均価格").toDouble(), 0);
    EXPECT_EQ(value(lotOf(1), "理由").toString(), U("理由の文")); // not a selection
    EXPECT_EQ(subRows(lotOf(1)), 0);
    EXPECT_EQ(value(lotOf(2), "管理1").toString(), U("K1"));
    EXPECT_EQ(subRows(lotOf(2)), 2);
    // A lot without a record still loses its grid cells and counts as cleared.
    const LotKey third = lotOf(3);
    // Lot 3 gets a grid cell but no record in the main table, so the clearing can't depend on
    // finding the record first.
    InsertRow(U("SI_05.MDB"), "サブテーブル", {}, &third);
    EXPECT_TRUE(ClearLotCaseSelections(7, U("東町"), U("A"), 3, 0));
    EXPECT_EQ(subRows(lotOf(3)), 0);
    // With the database gone the function reports false, unlike the lot without a record. The
    // helpers have closed their connections by then, so the file can be removed.
    QFile::remove(LotFilePath(U("SI_05.MDB")));
    EXPECT_FALSE(ClearLotCaseSelections(7, U("東町"), U("A"), 1, 0));
}

TEST_F(CaseSelectionClearTest, UnderTheGroupEvaluationTheChildrenLoseTheirSlotsToo) {
    filledLot(1);
    filledLot(2); // the child of lot 1
    Database tree;
    CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), tree);
    ASSERT_TRUE(DB_Open(tree, LotFilePath(U("SI_04.MDB"))));
    // One row of the lot tree: lot (7, 東町, A, 2, 0) with lot (7, 東町, A, 1, 0) as its parent. It
    // makes lot 2 the child of lot 1 under the same keys that filledLot uses.
    tree.Execute(
        U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
          "親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
          "VALUES (0, 1, 7, '東町', 'A', 2, 0, 7, '東町', 'A', 1, 0)"));
    DB_Close(tree);
    ASSERT_TRUE(ClearLotCaseSelections(7, U("東町"), U("A"), 1, 0));
    // The first call cleared lot 1 alone although the tree already names lot 2 as its child. Just
    // the setting switched on below makes the second call follow the tree, even though lot 1
    // itself is empty by then.
    EXPECT_EQ(value(lotOf(2), "管理1").toString(), U("K1")); // the setting is off
    filledLot(3);
    gtSettings().GroupEvaluation = 1;
    ASSERT_TRUE(ClearLotCaseSelections(7, U("東町"), U("A"), 1, 0));
    EXPECT_EQ(value(lotOf(2), "管理1").toString(), QString());
    EXPECT_EQ(value(lotOf(2), "推定価格1").toDouble(), 0);
}

TEST_F(CaseSelectionClearTest, TheWizardsButtonClearsTheTickedLotsAndCountsThem) {
    filledLot(1);
    filledLot(2);
    GridModel grid;
    grid.SetMaxCols(12);
    grid.SetMaxRows(4);
    // Column 1 holds the tick and columns 2, 12, 4, 5 and 6 the parts of the lot key. Rows 1, 3
    // and 4 are ticked, row 2 is not, and row r names lot r.
    for (int r = 1; r <= 4; ++r) {
        grid.SetText(1, r, r == 2 ? U("0") : U("1"));
        grid.SetText(2, r, U("東町"));
        grid.SetText(12, r, U("7"));
        grid.SetText(4, r, U("A"));
        grid.SetText(5, r, QString::number(r));
        grid.SetText(6, r, r == 4 ? QString() : U("0")); // an empty cell reads 0
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("印の入っているデータの事例選択情報をクリアします。\r\nよろしいですか？"));
        ClearCheckedCaseSelections(grid);
        EXPECT_EQ(value(lotOf(1), "管理1").toString(), U("K1"));
        EXPECT_EQ(boxes.calls().at(0).buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    }
    MsgBoxResponder boxes;
    // Three ticked rows are counted although lots 3 and 4 have no record, since a lot without one
    // counts as cleared.
    boxes.answer(vbOK).answer(vbOK, U("3件のデータをクリアしました。"));
    ClearCheckedCaseSelections(grid);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(1).buttons), vbInformation);
    EXPECT_EQ(value(lotOf(1), "管理1").toString(), QString());
    EXPECT_EQ(value(lotOf(2), "管理1").toString(), U("K1")); // not ticked
    for (int r : {1, 3, 4})
        EXPECT_EQ(grid.GetText(1, r), U("0")) << r;
    // The run above took the ticks off, so the same grid now has nothing ticked, and a hint comes
    // in place of the question.
    boxes.answer(vbOK, U("対象のデータに印を付けてください。"));
    ClearCheckedCaseSelections(grid);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxIcon(boxes.calls().back().buttons), vbExclamation);
}

TEST_F(CaseSelectionClearTest, EntryMarksOfOneAreClearedInEveryEvaluationDatabase) {
    Database db;
    CreateDb_SI_06(1, LotFilePath(U("SI_06.MDB")), db);
    const LotKey a = lotOf(1), b = lotOf(2);
    // Lot a carries mark 1 and lot b mark 2 in the same table. Afterwards a has to read 0 and b
    // still 2, so the clearing goes by the value and not by the whole column.
    InsertRow(U("SI_05.MDB"), "主テーブル", {{"入力済", 1}}, &a);
    InsertRow(U("SI_05.MDB"), "主テーブル", {{"入力済", 2}}, &b);
    // A second database with the same mark shows that the run doesn't stop at SI_05.MDB.
    InsertRow(U("SI_06.MDB"), "主テーブル", {{"入力済", 1}}, &a);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("全ての評価書内の 【 □ 入力済印 】 をクリアしても良いですか？"));
        ClearAllInputMarks();
    }
    EXPECT_EQ(value(a, "入力済").toInt(), 1);
    MsgBoxResponder boxes;
    boxes.answer(vbYes).answer(vbOK, U("処理は終了しました。")); // SI_07 to SI_09 are missing
    ClearAllInputMarks();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(1).buttons), vbInformation);
    EXPECT_EQ(value(a, "入力済").toInt(), 0);
    EXPECT_EQ(value(b, "入力済").toInt(), 2);
    ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_06.MDB"))));
    Recordset rs = db.OpenRecordset(U("SELECT 入力済 FROM 主テーブル"), RecordsetType::Snapshot);
    EXPECT_EQ(rs.Value(0).toInt(), 0);
    rs.Close();
    DB_Close(db);
}

} // namespace
} // namespace doza::test
