/*
 * Checks how the difference between a comparison case and a child lot is derived from two stored
 * ones: case against parent (cp) and child against parent (pc), with r = ((100 + cp) / (100 + pc)
 * - 1) x 100, rounded to a whole number. With GroupEvaluation 1, pc comes from the child's cell in
 * SI_14.MDB. With 0 it comes from the rates in SI_11.MDB, found by group and item name through the
 * factor list in SI_YOU_1.MDB. In both modes cp is read from SI_05.MDB under the parent's key.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "common/Context.h"
#include "determination/ParentChildDerivation.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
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
        // The factor item arrays are shared by the whole process, so they are reset before and
        // after each test; otherwise names set by one test would reach the next.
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
    // Stores one grid value, creating the file on first use. It only inserts: a second call for
    // the same cell adds another row instead of replacing the first.
    void cell(const QString &file, const Create &create, const LotKey &k, int col, int row, double v) {
        const QString p = LotFilePath(file);
        Database db;
        if (!FileExists(p))
            create(1, p, db);
        db = Database::OpenDatabase(p);
        // Five key values from the lot, then №, column, row and value, in the order of the nine
        // placeholders.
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
    // Grid column 4 is the case whose value SetUp stored in column 5 of SI_05.MDB.
    ParentChildDerivation d = DeriveCaseChildDifference(grid, C, 4, 20);
    ASSERT_TRUE(d.filled);
    EXPECT_EQ(d.itemName, grid.GetText(1, 20));
    EXPECT_EQ(d.caseParent, 4);
    EXPECT_EQ(d.parentChild, -2);
    EXPECT_EQ(d.caseChild, 6); // (104 / 98 − 1) × 100 = 6.12…

    // Row 21 has no stored case value either, so the case's own difference is 0 here.
    d = DeriveCaseChildDifference(grid, C, 4, 21); // a stored 0: the case's own difference
    EXPECT_EQ(d.caseChild, 0);
    d = DeriveCaseChildDifference(grid, C, 4, 22); // nothing stored: pc and r are 0
    EXPECT_TRUE(d.filled);
    EXPECT_EQ(d.parentChild, 0);
    EXPECT_EQ(d.caseChild, 0);
}

TEST_F(Derivation, EmptyForAParentAGroupRowOrAnotherBlock) {
    // Each call changes one argument of the call that fills the dialog (lot C, column 4, row 20).
    EXPECT_FALSE(DeriveCaseChildDifference(grid, P, 4, 20).filled);
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 4, 19).filled);  // group heading
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 24, 20).filled); // no SI_06.MDB
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 5, 20).filled);
}

// A file that cannot be read is told, and the dialog stays empty.
TEST_F(Derivation, AnUnreadableFileIsToldAndLeavesTheDialogEmpty) {
    // The file stays in place and only its table is missing, so this is a read error and not the
    // quiet case of an absent file.
    Database db = Database::OpenDatabase(LotFilePath("SI_14.MDB"));
    db.Execute("DROP TABLE サブテーブル");
    db.Close();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "サブテーブル");
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 4, 20).filled);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(Derivation, FactorRatesModeMatchesByGroupAndItem) {
    gtSettings().GroupEvaluation = 0;
    EXPECT_EQ(ParentChildSourceCaption(), "要因別格差率");
    // Without the factor-difference rates file the dialog stays empty.
    EXPECT_FALSE(DeriveCaseChildDifference(grid, C, 4, 20).filled);

    // Needed before the factor list can be found through the work path; TearDown empties it again.
    workFile().gszWorkPath = LotWorkFolder();
    const QString you1 = LotFilePath("SI_YOU_1.MDB");
    CreateDb_SI_YOU_1(you1);
    {
        // Item numbers give the groups: 1 街路条件, 7 none, 8 to 10 交通条件.
        Database db = Database::OpenDatabase(you1);
        db.Execute("INSERT INTO 主テーブル (用途区域, 書式名) VALUES ('住宅', '標準')");
        // Item number, 要因項目, 標宅項目. Item 9 has a name only in the last column, which makes the
        // lookup fall back to 標宅項目.
        const char *rows[][3] = {{"0", "33", ""},     {"1", "方位", ""},     {"7", "その他", ""},
                                 {"8", "駅距離", ""}, {"9", "", "バス距離"}, {"10", "幅員", ""}};
        for (const auto &r : rows)
            db.Execute("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目) VALUES ('住宅', "
                       "'標準', ?, ?, ?)",
                       {QString(r[0]).toDouble(), QString(r[1]), QString(r[2])});
        db.Close();
    }
    Database created;
    CreateDb_SI_11(1, LotFilePath("SI_11.MDB"), created);
    {
        // Rates by item number + 9; item 10 (幅員) has none.
        Database db = Database::OpenDatabase(LotFilePath("SI_11.MDB"));
        // Item 1 is stored at row 10, item 7 at 16, item 8 at 17 and item 9 at 18. Row 19, for
        // item 10, is left out on purpose.
        for (auto [row, rate] :
             {std::pair{10.0, 4.0}, std::pair{16.0, 7.0}, std::pair{17.0, -2.0}, std::pair{18.0, 3.0}}) {
            QVariantList v = C.Values();
            v << row << rate;
            db.Execute("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                       "行番号, "
                       "格差率１) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       v);
        }
        db.Close();
    }

    struct Case {
        int row;
        const char *item, *group;
        double cp;
        bool filled;
        double pc, r;
        const char *what;
    };
    // For バス距離, (104 / 103 - 1) x 100 = 0.97 gives 1; for その他, (102 / 107 - 1) x 100 = -4.67 gives
    // -5. Row 21 also has a 0 in SI_14.MDB, so the expected 3 shows that this mode takes pc from
    // SI_11.MDB. An item found without a rate keeps the rounded cp, whereas one listed under
    // another group gives 0 despite its cp of 4.
    const Case cases[] = {
        {20, "駅距離", "交通条件", 4.0, true, -2, 6, "by 要因項目: (104 / 98 - 1) x 100"},
        {21, "バス距離", "交通条件", 4.0, true, 3, 1, "by 標宅項目"},
        {22, "幅員", "交通条件", 4.4, true, 0, 4, "found without a stored rate: r is cp rounded"},
        {23, "幅員", "交通条件", -3.5, true, 0, -4, "rounded half away from zero"},
        {4, "駅距離", "街路条件", 4.0, true, 0, 0, "under another group than in the list"},
        {5, "方位", "街路条件", 4.0, true, 4, 0, "cp = pc"},
        {6, "その他", "", 2.0, true, 7, -5, "no group on either side"},
        {24, "", "交通条件", 4.0, false, 0, 0, "no item name"},
    };
    FactorItemArrays &a = factorItems();
    for (const Case &c : cases) {
        // The arrays are indexed by grid row, the same number that is passed to the derivation.
        a.gaszYouHikakuKomoku[size_t(c.row)] = c.item;
        a.gaszYouJoken[size_t(c.row)] = c.group;
        // Inserting row 20 again would leave two values for one cell.
        if (c.row != 20) // set up already with 4.0
            cell("SI_05.MDB", CreateDb_SI_05, P, 5, c.row, c.cp);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ParentChildDerivation d = DeriveCaseChildDifference(grid, C, 4, c.row);
        ASSERT_EQ(d.filled, c.filled);
        if (!c.filled)
            continue;
        EXPECT_EQ(d.itemName, c.item);
        // cp comes back unrounded, as with 4.4 and -3.5; only r is rounded.
        EXPECT_EQ(d.caseParent, c.cp);
        EXPECT_EQ(d.parentChild, c.pc);
        EXPECT_EQ(d.caseChild, c.r);
    }
}

} // namespace

} // namespace doza::test
