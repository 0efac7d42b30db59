#include <gtest/gtest.h>

#include "appraisal/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "determination/ParentChildDerivation.h"
#include "lots/LotFixture.h"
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
}

} // namespace

} // namespace doza::test
