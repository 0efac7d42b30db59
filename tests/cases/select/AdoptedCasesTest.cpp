/*
 * Checks two ways of listing cases and the colouring of adopted rows. KanriBangou_Kensaku calls up
 * cases by management number straight from the case database; Jirei_Kensaku_SaiyoJirei starts from
 * the approach records of lots in the register and lists the cases they name. Both take the
 * database, tables and row filler from one source, which a test replaces to switch kind or file.
 * MarkAdoptedRows colours rows already in the grid, so a listing has to come first.
 */
#include <gtest/gtest.h>

#include "cases/select/AdoptedCases.h"
#include "cases/select/SelectFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "support/NoiseFile.h"

using namespace doza;
using namespace doza::test;

namespace {

using Keys = std::vector<std::pair<QString, double>>;

class AdoptedCasesTest : public SelectFixture {
protected:
    // The A rows go in as 2, 1, so that key order can't come from insertion order. Item 2 of page
    // 4 is the circumstance correction: 100 for A/2 and O'Neil/1, 95 for A/1, absent for B/1.
    void SetUp() override {
        SelectFixture::SetUp();
        makeTransactionDb();
        addCase(U("A"), 2, {{"事例番号", U("J2")}}, {{1, 2, 13}, {4, 2, 100}});
        addCase(U("A"), 1, {{"事例番号", U("J1")}}, {{1, 2, 13}, {4, 2, 95}});
        addCase(U("O'Neil"), 1, {}, {{1, 2, 13}, {4, 2, 100}});
        addCase(U("B"), 1, {}, {{1, 2, 13}}); // no 事情補正 item
        closeDb();
        source = {U("取引宅地"), work(U("SI_T01.MDB")), U("取引宅地１"), U("取引宅地２"), U("取引宅地３"), TinyFiller};
    }

    // Runs one call-up and returns the keys listed in the grid. With expectNothing the no-data box
    // has to appear, or allAnswered fails; the responder lives for one call, so answers don't
    // carry over.
    Keys callUp(const QString &number, bool withoutCircumstance, bool expectNothing = false) {
        MsgBoxResponder boxes;
        if (expectNothing)
            boxes.answer(vbOK, U("抽出データが存在しません！"));
        KanriBangou_Kensaku(source, number, withoutCircumstance, grid);
        EXPECT_TRUE(boxes.allAnswered());
        return keysOf(grid);
    }

    SelectCaseSource source;
    GridModel grid;
};

TEST_F(AdoptedCasesTest, CallUpByManagementNumber) {
    EXPECT_EQ(callUp(U("A"), false), (Keys{{U("A"), 1}, {U("A"), 2}}));
    EXPECT_EQ(callUp(QString(), false), (Keys{{U("A"), 1}, {U("A"), 2}, {U("B"), 1}, {U("O'Neil"), 1}}));
    // Typed quotes and pattern characters are plain text.
    EXPECT_EQ(callUp(U("O'Neil"), false), (Keys{{U("O'Neil"), 1}}));
    // Read as a condition this text would match every row; as a plain key it matches none.
    EXPECT_EQ(callUp(U("A' OR '1'='1"), false, true), Keys{});
    EXPECT_EQ(callUp(U("A%"), false, true), Keys{});
    // Without circumstance correction: 事情補正 (page 4, item 2) of 100; a case without the item is left out.
    EXPECT_EQ(callUp(QString(), true), (Keys{{U("A"), 2}, {U("O'Neil"), 1}}));
}

TEST_F(AdoptedCasesTest, CallUpKeepsTheHeadingsOfAnEmptyList) {
    grid.SetMaxCols(6);
    grid.SetText(4, 0, U("番号"));
    grid.SetText(6, 0, U("事　例"));
    callUp(U("Z"), false, true); // the list is empty when the next call-up starts
    callUp(QString(), false);
    EXPECT_EQ(grid.GetText(4, 0), U("番号"));
    EXPECT_EQ(grid.GetText(6, 0), U("事　例"));
}

TEST_F(AdoptedCasesTest, CallUpWithoutDatabaseListsNothingAndSaysNothing) {
    callUp(QString(), false);
    source.dbPath = work(U("SI_XX.MDB"));
    MsgBoxResponder boxes; // no box expected
    EXPECT_EQ(KanriBangou_Kensaku(source, QString(), false, grid), -1);
    EXPECT_EQ(grid.MaxRows(), 0);
}

TEST_F(AdoptedCasesTest, CallUpOfAnUnreadableDatabaseIsToldNotShownAsNoData) {
    const QString cases = source.dbPath, damaged = work(U("SI_T01_BAD.MDB"));
    ASSERT_TRUE(WriteNoiseFile(damaged));
    // Each call-up starts from a full list.
    const auto expectTold = [&](const QString &file) {
        source.dbPath = file;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, file);
        EXPECT_EQ(KanriBangou_Kensaku(source, QString(), false, grid), -1);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_FALSE(boxes.calls()[0].prompt.contains(U("抽出データ")));
        EXPECT_EQ(grid.MaxRows(), 0);
        source.dbPath = cases;
    };
    ASSERT_EQ(callUp(QString(), false).size(), 4u);
    expectTold(damaged);
    ASSERT_EQ(callUp(QString(), false).size(), 4u);
    // Comes last, since the list can't be refilled from this file once its header table is gone.
    WithOpenDatabase(cases, [](Database &db) { db.Execute(U("DROP TABLE 取引宅地１")); });
    expectTold(cases);
}

TEST_F(AdoptedCasesTest, RentalCircumstanceItemIsOnPageThree) {
    makeRentalDb();
    // R/1 has the value on page 3 and R/2 on page 4, where transaction cases keep it; reading the
    // wrong page would list R/2 instead.
    addCase(U("R"), 1, {}, {{3, 2, 100}});
    addCase(U("R"), 2, {}, {{4, 2, 100}});
    closeDb();
    source = {U("賃貸"), work(U("SI_S05.MDB")), U("賃貸事例１"), U("賃貸事例２"), U("賃貸事例３"), TinyFiller};
    EXPECT_EQ(callUp(QString(), true), (Keys{{U("R"), 1}}));
}

TEST_F(AdoptedCasesTest, AdoptedTransactionCasesOfLotsInTheRegister) {
    makeRegister({"L1", "L2"});
    adoptTransactions("L1", {{"A", 2}, {"B", 1}});
    adoptTransactions("L2", {{"A", 2}, {"Z", 9}}); // Z is not in the case database
    adoptTransactions("GONE", {{"O'Neil", 1}});    // the lot was deleted from the register
    // Five references leave two rows: A/2 counts once for both lots, while Z/9 and the case of
    // GONE fall away.
    EXPECT_EQ(Jirei_Kensaku_SaiyoJirei(source, grid), 2);
    EXPECT_EQ(keysOf(grid), (Keys{{U("A"), 2}, {U("B"), 1}}));

    // Colouring: every listed adopted case once; the lot of the sales-comparison screen does not count.
    grid.SetBackColor(GridBlock(1, 1, 62, 2), 0x123456);
    EXPECT_EQ(MarkAdoptedRows(U("取引宅地"), grid, QString(), true), 2);
    EXPECT_EQ(grid.BackColor(5, 1), kAdoptedBackColor);
    const LotKey shown{12, U("東町"), U("L1"), 0, 0};
    // Leaving out L1 takes the colour from B/1, which no other lot adopts, so one row is left.
    EXPECT_EQ(MarkAdoptedRows(U("取引宅地"), grid, QString(), true, shown), 1);
    EXPECT_EQ(grid.BackColor(5, 1), kAdoptedBackColor); // A-2 is also adopted by L2
    EXPECT_EQ(grid.BackColor(5, 2), kColorWindow);
    // Unticked: every row back to the default at once.
    EXPECT_EQ(MarkAdoptedRows(U("取引宅地"), grid, QString(), false), 0);
    EXPECT_EQ(grid.BackColor(5, 1), kColorWindow);
}

// Either file missing gives an empty result: first SI_05 is there without a register, then the
// register without SI_05.
TEST_F(AdoptedCasesTest, AdoptedTransactionCasesNeedTheRecordFiles) {
    adoptTransactions("L1", {{"A", 2}});
    EXPECT_EQ(Jirei_Kensaku_SaiyoJirei(source, grid), 0); // no register
    makeRegister({"L1"});
    QFile::remove(work(U("SI_05.MDB")));
    EXPECT_EQ(Jirei_Kensaku_SaiyoJirei(source, grid), 0);
}

TEST_F(AdoptedCasesTest, RentalCasesAdoptedThroughTheDirectMethodCase) {
    makeRentalDb();
    addCase(U("R"), 1, {}, {{1, 2, 13}});
    addCase(U("R"), 2, {}, {{1, 2, 13}});
    addCase(U("R"), 3, {}, {{1, 2, 13}});
    closeDb();
    source = {U("賃貸"), work(U("SI_S05.MDB")), U("賃貸事例１"), U("賃貸事例２"), U("賃貸事例３"), TinyFiller};
    makeRegister({"L1"});
    {
        Database db;
        Create_ShuekiDB("SI_S01", work(U("SI_S01.MDB")), db);
        CreateDb_SI_06(1, work(U("SI_06.MDB")), db);
    }
    // The direct-method case splits a rental key over two tables: the text in ㎡管理番号１ to ３ of 直接法１,
    // the number in 直接法２ on page 2 under items 0, 14 and 28. Slots 1 and 2 give R/1 and R/3; slot
    // 3 has the number 2 but no text.
    WithOpenDatabase(work(U("SI_S01.MDB")), [](Database &d) {
        d.Execute(U("INSERT INTO 直接法１ (管理１, 管理２, ㎡管理番号１, ㎡管理番号２, ㎡管理番号３) VALUES "
                    "('D', 1, 'R', 'R', '')"));
        for (const auto &[item, value] : {std::pair{0, 1}, {14, 3}, {28, 2}})
            d.Execute(U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('D', 1, 2, ?, ?)"),
                      {item, value});
    });
    WithOpenDatabase(work(U("SI_06.MDB")), [](Database &d) {
        d.Execute(
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 直管理, "
              "直番号) VALUES (12, '東町', 'L1', 0, 0, 'D', 1)"));
    });
    // Slot 3 has an empty ㎡管理番号３: R-2 is not adopted.
    EXPECT_EQ(Jirei_Kensaku_SaiyoJirei(source, grid), 2);
    EXPECT_EQ(keysOf(grid), (Keys{{U("R"), 1}, {U("R"), 3}}));
    // A row for R/2 is put in by hand, its key in columns 3 and 4, to show that colouring passes
    // over a listed case that isn't adopted.
    grid.SetMaxRows(3);
    grid.SetText(3, 3, U("R"));
    grid.SetText(4, 3, U("2"));
    EXPECT_EQ(MarkAdoptedRows(U("賃貸"), grid, QString(), true), 2);
    EXPECT_EQ(grid.BackColor(3, 3), kColorWindow);
}

} // namespace
