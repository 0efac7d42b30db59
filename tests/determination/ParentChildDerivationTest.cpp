#include <gtest/gtest.h>

#include <tuple>

#include "appraisal/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "common/Context.h"
#include "determination/ParentChildDerivation.h"
#include "lots/LotFixture.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza::test {

namespace {

class Derivation : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        ResetFactorItems();
        gtSettings().GroupEvaluation = 1;
        gtSettings().AdoptedTableName = "標準";
        addParent(P, 1);
        addChild(C, P, 2);
        put(RegisterDbFileName(7), CreateRegister, P, {{"用途区分", "住宅"}});
        LayOutFactorGrid(grid);
        cell("SI_05.MDB", CreateDb_SI_05, P, 5, 20, 4.0);  // case a against the parent
        cell("SI_14.MDB", CreateDb_SI_14, C, 9, 20, -2.0); // the child at 位置 2: decided column 9
        cell("SI_14.MDB", CreateDb_SI_14, C, 9, 21, 0.0);
    }
    void TearDown() override {
        ResetFactorItems();
        workFile().gszWorkPath.clear();
        LotFixture::TearDown();
    }
    void cell(const QString &file, const Create &create, const LotKey &k, int col, int row, double v) {
        const QString p = LotFilePath(file);
        Database db;
        if (!FileExists(p))
            create(1, p, db);
        db = Database::OpenDatabase(p);
        QVariantList values = k.Values();
        values << 2.0 << double(col) << double(row) << v;
        db.Execute(
            "INSERT INTO サブテーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, "
            "行, 値) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
        db.Close();
    }

    const LotKey P = lot("P"), C = lot("P", 1);
    GridModel grid;
};

TEST_F(Derivation, CaseAgainstTheChildThroughTheParent) {
    ParentChildDerivation d = DeriveCaseChildDifference(grid, C, 4, 20);
    ASSERT_TRUE(d.filled);
    EXPECT_EQ(d.itemName, grid.GetText(1, 20));
    EXPECT_EQ(d.caseParent, 4);
    EXPECT_EQ(d.parentChild, -2);
    EXPECT_EQ(d.caseChild, 6); // (104 / 98 − 1) × 100 = 6.12…

    d = DeriveCaseChildDifference(grid, C, 4, 21); // a stored 0: the case's own difference
    EXPECT_EQ(d.caseChild, 0);
    d = DeriveCaseChildDifference(grid, C, 4, 22); // nothing stored: pc and r are 0
    EXPECT_TRUE(d.filled);
    EXPECT_EQ(d.parentChild, 0);
    EXPECT_EQ(d.caseChild, 0);
}

TEST_F(Derivation, EmptyForAParentAGroupRowOrAnotherBlock) {
    EXPECT_FALSE(DeriveCaseChildDifference(grid, P, 4, 20).filled);
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 4, 19).filled);  // group heading
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 24, 20).filled); // no SI_06.MDB
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 5, 20).filled);
}

TEST_F(Derivation, FactorRatesModeMatchesByGroupAndItem) {
    gtSettings().GroupEvaluation = 0;
    EXPECT_EQ(ParentChildSourceCaption(), "要因別格差率");
    // Without the factor-difference rates file the dialog stays empty.
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 4, 20).filled);

    workFile().gszWorkPath = LotWorkFolder();
    const QString you1 = LotFilePath("SI_YOU_1.MDB");
    CreateDb_SI_YOU_1(you1);
    {
        Database db = Database::OpenDatabase(you1);
        db.Execute("INSERT INTO 主テーブル (用途区域, 書式名) VALUES ('住宅', '標準')");
        const char *rows[][3] = {{"0", "33", ""}, {"8", "駅距離", ""}, {"9", "", "バス距離"}};
        for (const auto &r : rows)
            db.Execute("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目) VALUES ('住宅', "
                       "'標準', ?, ?, ?)",
                       {QString(r[0]).toDouble(), QString(r[1]), QString(r[2])});
        db.Close();
    }
    Database created;
    CreateDb_SI_11(1, LotFilePath("SI_11.MDB"), created);
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_11.MDB"));
        for (auto [row, rate] : {std::pair{17.0, -2.0}, std::pair{18.0, 3.0}}) {
            QVariantList v = C.Values();
            v << row << rate;
            db.Execute("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                       "行番号, "
                       "格差率１) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       v);
        }
        db.Close();
    }
    FactorItemArrays &a = factorItems();
    const std::tuple<int, const char *, const char *> items[] = {
        {20, "駅距離", "交通条件"}, {21, "バス距離", "交通条件"}, {4, "駅距離", "街路条件"}};
    for (const auto &[row, item, group] : items) {
        a.gaszYouHikakuKomoku[size_t(row)] = item;
        a.gaszYouJoken[size_t(row)] = group;
    }
    cell("SI_05.MDB", CreateDb_SI_05, P, 5, 21, 4.0);
    cell("SI_05.MDB", CreateDb_SI_05, P, 5, 4, 4.0);

    ParentChildDerivation d = DeriveCaseChildDifference(grid, C, 4, 20);
    ASSERT_TRUE(d.filled);
    EXPECT_EQ(d.itemName, "駅距離");
    EXPECT_EQ(d.parentChild, -2);
    EXPECT_EQ(d.caseChild, 6);
    d = DeriveCaseChildDifference(grid, C, 4, 21); // found through its 標宅項目
    EXPECT_EQ(d.parentChild, 3);
    EXPECT_EQ(d.caseChild, 1);
    d = DeriveCaseChildDifference(grid, C, 4, 4); // the item stands under another group in the list
    EXPECT_TRUE(d.filled);
    EXPECT_EQ(d.caseParent, 4);
    EXPECT_EQ(d.parentChild, 0);
    EXPECT_EQ(d.caseChild, 0);
}

} // namespace

} // namespace doza::test
