/*
 * Checks that saving a parent lot's row hands its shared items to the child lots and leaves alone
 * what the children keep for themselves. Tests seed rows with put, run saveParent with one of the
 * CopyToChildLots functions, then read the stored rows back with get. The result also depends on
 * the gtSettings flags, which tests switch between saves, so the order of steps within a test
 * matters. The last test takes away the lot tree, then most sales fields, and expects the parent's
 * own save to succeed all the same.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "lots/ChildLotCopy.h"
#include "lots/LotFixture.h"
#include "lots/LotOrder.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PointApproachDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {
namespace {

using CopyFn = void (*)(Database &, const Recordset &);

class ChildLotCopyTest : public test::LotFixture {
protected:
    // No test puts a row for newChild, so a value read there can only have come from the copy.
    const LotKey parent = lot("P"), child = lot("P", 1), newChild = lot("P", 2);

    void SetUp() override {
        LotFixture::SetUp();
        // Copying depends on this flag: the sales test sets it to 0 and the child then keeps its
        // old values.
        gtSettings().GroupEvaluation = 1;
        addParent(parent, 1);
        addChild(child, parent, 1);
        addChild(newChild, parent, 2);
        addParent(lot("Q"), 2); // another family
    }
    // Saves the parent's row with the values as its screen does: the copy runs while the row is in edit.
    void saveParent(const QString &file, const Create &create, CopyFn copy, const QVariantMap &values) {
        put(file, create, parent, {}); // the file and the parent's row exist
        Database db;
        // A failed ASSERT here leaves only this helper, not the calling test, whose later checks
        // still run.
        ASSERT_TRUE(DB_Open(db, LotFilePath(file)));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        ASSERT_TRUE(SeekLot(rs, parent));
        rs.Edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        // The copy has to run between SetValue and Update. The new values exist only in the edit
        // buffer of rs at this point, so a copy that read the parent's row from the table would
        // pass on the old ones. It must also leave rs in edit on the parent's row, or Update could
        // not store the parent.
        copy(db, rs);
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
};

TEST_F(ChildLotCopyTest, SalesCasesReachEveryChildAndTheChildKeepsItsOwnItems) {
    put("SI_05.MDB", CreateDb_SI_05, child, {{"理由", "子の理由"}, {"地域格差1", 95}, {"管理3", "old"}});
    put("SI_05.MDB", CreateDb_SI_05, lot("Q"), {{"管理1", "Q"}});
    saveParent("SI_05.MDB", CreateDb_SI_05, CopyToChildLots_SI05,
               {{"管理1", "K-1"},
                {"取引価格5", 250000},
                {"推定価格2", 123},
                {"理由", "親の理由"},
                {"地域格差1", 90},
                {"比準価格", 100000}});
    EXPECT_EQ(get("SI_05.MDB", child, "管理1").toString(), "K-1");
    EXPECT_EQ(get("SI_05.MDB", child, "取引価格5").toDouble(), 250000);
    EXPECT_EQ(get("SI_05.MDB", child, "管理3").toString(), ""); // the parent's empty slot too
    EXPECT_EQ(get("SI_05.MDB", child, "理由").toString(), "親の理由");
    EXPECT_EQ(get("SI_05.MDB", child, "地域格差1").toDouble(), 95); // the child's own
    // An empty field also converts to 0, so this shows that the parent's 100000 did not arrive,
    // whether the child's field is null or zero.
    EXPECT_EQ(get("SI_05.MDB", child, "比準価格").toDouble(), 0);
    EXPECT_EQ(get("SI_05.MDB", newChild, "推定価格2").toDouble(), 123); // a row made for the new child
    EXPECT_EQ(get("SI_05.MDB", lot("Q"), "管理1").toString(), "Q");
    EXPECT_EQ(get("SI_05.MDB", parent, "管理1").toString(), "K-1");

    gtSettings().GroupSkipSales = 1; // the child keeps its own reason
    // The first save replaced the child's reason with the parent's, so it is put back before the
    // flag is tested.
    put("SI_05.MDB", CreateDb_SI_05, child, {{"理由", "子の理由"}});
    saveParent("SI_05.MDB", CreateDb_SI_05, CopyToChildLots_SI05, {{"理由", "親の新しい理由"}, {"管理1", "K-2"}});
    EXPECT_EQ(get("SI_05.MDB", child, "理由").toString(), "子の理由");
    EXPECT_EQ(get("SI_05.MDB", child, "管理1").toString(), "K-2");

    gtSettings().GroupEvaluation = 0; // without parent/child differences nothing is copied
    saveParent("SI_05.MDB", CreateDb_SI_05, CopyToChildLots_SI05, {{"管理1", "K-3"}});
    EXPECT_EQ(get("SI_05.MDB", child, "管理1").toString(), "K-2");
}

TEST_F(ChildLotCopyTest, IncomeMethodPassesOnlyWhenEitherSideUsesTheDirectMethod) {
    const struct {
        // A 2 on either side lets 算定方法 through, but ｒ follows only when the parent has the 2. With
        // 1 over 3 the child keeps 3 and 0.5; with 2 over 3 it takes 2 and 0.05; with 1 over 2 it
        // takes 1 yet keeps its 0.5.
        double parentMethod, childMethod, expectedMethod, expectedR;
    } cases[] = {{1, 3, 3, 0.5}, {2, 3, 2, 0.05}, {1, 2, 1, 0.5}};
    for (const auto &c : cases) {
        put("SI_06.MDB", CreateDb_SI_06, child, {{"算定方法", c.childMethod}, {"ｒ", 0.5}});
        saveParent("SI_06.MDB", CreateDb_SI_06, CopyToChildLots_SI06,
                   {{"算定方法", c.parentMethod}, {"ｒ", 0.05}, {"間純収益", 777}, {"収益価格", 1}});
        EXPECT_EQ(get("SI_06.MDB", child, "算定方法").toDouble(), c.expectedMethod) << c.parentMethod << c.childMethod;
        EXPECT_EQ(get("SI_06.MDB", child, "ｒ").toDouble(), c.expectedR) << c.parentMethod << c.childMethod;
        EXPECT_EQ(get("SI_06.MDB", child, "間純収益").toDouble(), 777);
        EXPECT_EQ(get("SI_06.MDB", child, "収益価格").toDouble(), 0);
    }
}

TEST_F(ChildLotCopyTest, CostPointAndDecisionRecordsCopyTheirSharedItems) {
    put("SI_07.MDB", CreateDb_SI_07, child, {{"理由", "子"}});
    gtSettings().GroupSkipCost = 1;
    saveParent("SI_07.MDB", CreateDb_SI_07, CopyToChildLots_SI07,
               {{"素地価格", 50000}, {"理由", "親"}, {"積算価格", 9}});
    EXPECT_EQ(get("SI_07.MDB", child, "素地価格").toDouble(), 50000);
    EXPECT_EQ(get("SI_07.MDB", child, "理由").toString(), "子");
    EXPECT_EQ(get("SI_07.MDB", child, "積算価格").toDouble(), 0);

    // The parent's items are set with full-width digits and the child's read with half-width ones,
    // so both spellings must reach the same field. 公価格 passes for slot 1 but not for slot 2.
    saveParent(
        "SI_08.MDB", CreateDb_SI_08, CopyToChildLots_SI08,
        {{"公価格１", 300000}, {"基時点内訳３", "t3"}, {"公標準化条件６", "c6"}, {"公価格２", 1}, {"基地域格差1", 2}});
    EXPECT_EQ(get("SI_08.MDB", child, "公価格1").toDouble(), 300000);
    EXPECT_EQ(get("SI_08.MDB", child, "基時点内訳3").toString(), "t3");
    EXPECT_EQ(get("SI_08.MDB", child, "公標準化条件6").toString(), "c6");
    EXPECT_EQ(get("SI_08.MDB", child, "公価格2").toDouble(), 0);
    EXPECT_EQ(get("SI_08.MDB", child, "基地域格差1").toDouble(), 0);

    put("SI_09.MDB", CreateDb_SI_09, child, {{"市場の特性", "子の特性"}, {"標準価格文章", "子の文章"}});
    // The flag holds back 市場の特性 alone; 標準価格文章 still overwrites the child's text.
    gtSettings().GroupSkipMarket = 1;
    saveParent("SI_09.MDB", CreateDb_SI_09, CopyToChildLots_SI09,
               {{"市場の特性", "親の特性"}, {"標準価格文章", "親の文章"}, {"標準価格", 100000}});
    EXPECT_EQ(get("SI_09.MDB", child, "市場の特性").toString(), "子の特性");
    EXPECT_EQ(get("SI_09.MDB", child, "標準価格文章").toString(), "親の文章");
    EXPECT_EQ(get("SI_09.MDB", child, "標準価格").toDouble(), 0);
    EXPECT_EQ(get("SI_09.MDB", newChild, "標準価格文章").toString(), "親の文章");
}

// Without the tree, or on a field the database lacks, the copy ends without a word and the parent's save goes on.
TEST_F(ChildLotCopyTest, AFailingCopyEndsQuietly) {
    const QString tree = LotTreeDbPath();
    ASSERT_TRUE(QFile::rename(tree, tree + ".away"));
    saveParent("SI_05.MDB", CreateDb_SI_05, CopyToChildLots_SI05, {{"管理1", "K-1"}});
    EXPECT_EQ(get("SI_05.MDB", parent, "管理1").toString(), "K-1");
    EXPECT_FALSE(hasRow("SI_05.MDB", child));
    ASSERT_TRUE(QFile::rename(tree + ".away", tree));

    // A sales file that holds only the first slot's 管理: the copy stops at the first child.
    QFile::remove(LotFilePath("SI_05.MDB"));
    {
        // The inner block destroys this handle before saveParent opens the same file.
        Database db = Database::CreateDatabase(LotFilePath("SI_05.MDB"));
        TableDef t{"主テーブル", 0,
                   {FieldDef::Of("市区町村№", DbType::Double), FieldDef::Text("市区町村", 255),
                    FieldDef::Text("標準宅地番号", 255), FieldDef::Of("標準宅地番号１", DbType::Double),
                    FieldDef::Of("標準宅地番号２", DbType::Double), FieldDef::Text("管理1", 50)},
                   {IndexDef{"IDX1", LotKeyFields(), true, true}}};
        db.CreateTableDef(t);
    }
    // No answer is queued, and the empty call list afterwards proves that the failed copy showed
    // no message.
    MsgBoxResponder boxes;
    saveParent("SI_05.MDB", CreateDb_SI_05, CopyToChildLots_SI05, {{"管理1", "K-2"}});
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(get("SI_05.MDB", parent, "管理1").toString(), "K-2");
}

} // namespace
} // namespace doza
