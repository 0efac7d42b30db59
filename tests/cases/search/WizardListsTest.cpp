/*
 * Tests the lists that the wizard shows of a case database: the full list of a kind, and the list
 * of the cases adopted by lots in the register. Jirei_SearchForWizard fills the grid from a file
 * and leaves its path and table names in the shared caseTables(), which the adopted list then
 * works from. Adopted keys come from the approach databases, for rental cases by way of the
 * direct-method cases, and are matched with the case database.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "cases/search/CaseListLayout.h"
#include "cases/search/KindSearches.h"
#include "cases/search/UseFixture.h"
#include "cases/search/WizardLists.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/NoiseFile.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Transaction cases added out of key order; B/1 already carries a case number, A/2 a number part.
class WizardListsTest : public test::UseFixture {
protected:
    // The file has to be filled and closed before a test searches it, because the search gets just
    // the path. The triples are page, item and value; {1, 4, 3} gives A/2 the number 3 that the
    // hiding test relies on.
    void SetUp() override {
        UseFixture::SetUp();
        t01 = makeDb(U("取引宅地"), U("T01.MDB"), [](const QString &p) {
            Database db;
            Create_TorihikiDB(QStringLiteral("SI_T01"), p, db);
        });
        addCase(U("B"), 1, {{"事例番号", U("J9")}, {"所在地番", U("北町")}}, {{1, 2, 13}});
        addCase(U("A"), 2, {{"所在地番", U("南町")}}, {{1, 2, 13}, {1, 4, 3}});
        addCase(U("O'K"), 1, {}, {});
        addCase(U("A"), 1, {{"所在地番", U("東町")}}, {{1, 2, 13}});
        closeDb();
        Jirei_Layout_T01(list);
    }

    // Joins columns 2 and 3, so the row with 管理１ "A" and 管理２ 1 reads "A1". The heading row 0 is
    // skipped; hidden rows are included, because MaxRows counts them.
    QStringList keys() const {
        QStringList out;
        for (int r = 1; r <= list.MaxRows(); ++r)
            out << list.GetText(2, r) + list.GetText(3, r);
        return out;
    }

    QString t01;
    GridModel list;
};

TEST_F(WizardListsTest, FullListInKeyOrder) {
    caseTables().gszJireiDbPath.clear();
    Jirei_SearchForWizard(list, U("取引宅地"), t01, QString(), false);
    EXPECT_EQ(keys(), (QStringList{U("A1"), U("A2"), U("B1"), U("O'K1")}));
    EXPECT_EQ(list.GetText(8, 1), U("東町")); // the kind's row filler wrote the row
    EXPECT_EQ(list.GetText(4, 3), U("J9"));
    EXPECT_EQ(caseTables().gszJireiDbPath, t01);
    EXPECT_EQ(list.ActiveRow(), 1);

    // The key filter, an apostrophe in it included.
    Jirei_SearchForWizard(list, U("取引宅地"), t01, U("O'K"), false);
    EXPECT_EQ(keys(), QStringList{U("O'K1")});
    MsgBoxResponder r;
    r.answer(vbOK, U("対象データが存在しません！"));
    // A percent sign stands for itself, not for any text; no key has one, so the list is emptied
    // and the box comes.
    Jirei_SearchForWizard(list, U("取引宅地"), t01, U("%"), false);
    EXPECT_EQ(list.MaxRows(), 0);
}

// Hiding leaves the row numbers as they are, so row r is still the r-th key. Either number is
// enough to hide a row: A/2 has no 事例番号 but the number part 3, B/1 has J9.
TEST_F(WizardListsTest, HideNumberedKeepsTheRows) {
    Jirei_SearchForWizard(list, U("取引宅地"), t01, QString(), true);
    ASSERT_EQ(list.MaxRows(), 4);
    const bool hidden[] = {false, true, true, false}; // A1, A2 (番号 3), B1 (事例 J9), O'K1
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(list.RowHidden(r), hidden[r - 1]) << r;

    // Other kinds hide nothing.
    list.SetRowHidden(-1, false);
    HoseiGrid_SelectFilled(list, U("賃貸"));
    EXPECT_FALSE(list.RowHidden(2));
}

TEST_F(WizardListsTest, MissingOrEmptyDatabase) {
    // Fills the list, so that the zero rows after the missing file show it was emptied rather than
    // never filled.
    Jirei_SearchForWizard(list, U("取引宅地"), t01, QString(), false);
    Jirei_SearchForWizard(list, U("取引宅地"), path("Data/0001/none.MDB"), QString(), false); // no box
    EXPECT_EQ(list.MaxRows(), 0);
    EXPECT_TRUE(list.ReDraw());

    // A kind dispatches to its own tables: an empty rental database finds nothing.
    const QString s05 = JireiDB_Path(U("S05.MDB"));
    Database db;
    Create_ChintaiDB(U("SI_S05"), 0, s05, db);
    MsgBoxResponder r;
    r.answer(vbOK, U("対象データが存在しません！"));
    Jirei_SearchForWizard(list, U("賃貸"), s05, QString(), false);
    EXPECT_EQ(list.MaxRows(), 0);
    EXPECT_EQ(caseTables().gszJireiTable1, U("賃貸事例１"));
    EXPECT_TRUE(list.ReDraw());
}

TEST_F(WizardListsTest, ADatabaseErrorIsShownInPlaceOfNoData) {
    const QString damaged = JireiDB_Path(U("T01.MDB")) + U(".bad.MDB");
    ASSERT_TRUE(test::WriteNoiseFile(damaged));
    const struct {
        const char *what;
        QString file;
        std::function<void()> harm;
    } cases[] = {
        {"damaged file", damaged, [] {}},
        {"header table gone", t01,
         [&] { WithOpenDatabase(t01, [](Database &db) { db.Execute(U("DROP TABLE 取引宅地１")); }); }},
    };
    // The order of the cases matters: every round starts with a full search of t01, and the second
    // one drops its header table for good.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Jirei_SearchForWizard(list, U("取引宅地"), t01, QString(), false);
        ASSERT_GT(list.MaxRows(), 0);
        c.harm();
        MsgBoxResponder r;
        r.answer(vbOK, c.file); // the error box with the file, and no "対象データが存在しません！"
        Jirei_SearchForWizard(list, U("取引宅地"), c.file, QString(), false);
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.calls().size(), 1u);
        EXPECT_FALSE(r.calls()[0].prompt.contains(U("対象データ")));
        EXPECT_EQ(list.MaxRows(), 0);
        EXPECT_TRUE(list.ReDraw());
    }
}

TEST_F(WizardListsTest, AdoptedCasesOnceInSortOrder) {
    addLot(1);
    addLot(2);
    // B/1 twice, A/1 by two lots, D/1 is not in the case database, A/2 only by a lot outside the register.
    addApproach("SI_05.MDB", 1,
                {{"管理1", U("B")}, {"番号1", 1}, {"管理2", U("A")}, {"番号2", 1}, {"管理3", U("B")}, {"番号3", 1}});
    addApproach("SI_05.MDB", 2, {{"管理1", U("A")}, {"番号1", 1}, {"管理2", U("D")}, {"番号2", 1}});
    addApproach("SI_05.MDB", 3, {{"管理1", U("A")}, {"番号1", 2}});

    // Fills the list and sets the case file and tables for the adopted list, which gets no path of
    // its own.
    Jirei_SearchForWizard(list, U("取引宅地"), t01, QString(), false);
    list.SortKeys = {{2, kSortDescending}};
    Jirei_SetupListGrid(list, U("取引宅地"));
    // Of the keys named by lots 1 and 2, B/1, A/1 and D/1, the last drops out; descending order on
    // column 2 puts B before A.
    EXPECT_EQ(keys(), (QStringList{U("B1"), U("A1")}));
    EXPECT_EQ(list.GetText(4, 1), U("J9"));
    EXPECT_EQ(list.ActiveRow(), 1);
    EXPECT_TRUE(list.ReDraw());

    // Kinds without an adopted list give an empty one.
    Jirei_ListAdopted(list, U("取引林地"));
    EXPECT_EQ(list.MaxRows(), 0);
    // Without the register nothing is adopted.
    QFile::remove(RegisterDbPath(7));
    Jirei_ListAdopted(list, U("取引宅地"));
    EXPECT_EQ(list.MaxRows(), 0);
}

// Both lists put 管理１ in the order the query reads it (the database's: width and case aside).
TEST_F(WizardListsTest, FullAndAdoptedListsFollowTheKeyOrderOfTheFile) {
    const QString t02 = makeDb(U("取引宅地"), U("T02.MDB"), [](const QString &p) {
        Database db;
        Create_TorihikiDB(QStringLiteral("SI_T01"), p, db);
    });
    for (const char *k : {"住宅2", "c", "Ａ", "住宅１０", "b"})
        addCase(U(k), 1, {}, {{1, 2, 13}});
    closeDb();
    addLot(1);
    addLot(2);
    addApproach("SI_05.MDB", 1,
                {{"管理1", U("住宅2")}, {"番号1", 1}, {"管理2", U("c")}, {"番号2", 1}, {"管理3", U("Ａ")}, {"番号3", 1}});
    addApproach("SI_05.MDB", 2, {{"管理1", U("住宅１０")}, {"番号1", 1}, {"管理2", U("b")}, {"番号2", 1}});
    // Ａ sorts as A and １０ as 10, and digits compare as text, so 住宅１０ stands before 住宅2. By
    // character code the order would be b, c, 住宅2, 住宅１０, Ａ.
    const QStringList order{U("Ａ1"), U("b1"), U("c1"), U("住宅１０1"), U("住宅21")};
    Jirei_SearchForWizard(list, U("取引宅地"), t02, QString(), false);
    EXPECT_EQ(keys(), order);
    Jirei_SetupListGrid(list, U("取引宅地"));
    EXPECT_EQ(keys(), order);
}

TEST_F(WizardListsTest, AnUnreadableCaseDatabaseIsToldByTheAdoptedList) {
    addLot(1);
    addApproach("SI_05.MDB", 1, {{"管理1", U("B")}, {"番号1", 1}});
    Jirei_SearchForWizard(list, U("取引宅地"), t01, QString(), false);
    WithOpenDatabase(t01, [](Database &db) { db.Execute(U("DROP TABLE 取引宅地１")); });
    // The second round repeats the command on the list that the first one emptied: the error has
    // to be told again, not once per file.
    for (int command = 1; command <= 2; ++command) {
        SCOPED_TRACE(command);
        MsgBoxResponder r;
        r.answer(vbOK, t01);
        Jirei_SetupListGrid(list, U("取引宅地"));
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(list.MaxRows(), 0);
        EXPECT_TRUE(list.ReDraw());
    }
}

TEST_F(WizardListsTest, AdoptedRentalCasesThroughTheDirectCases) {
    addLot(1);
    addApproach("SI_06.MDB", 1, {{"直管理", U("D'1")}, {"直番号", 1}});
    // Lot 1 names D'1, which in turn names three rental cases. The quote in the key has to survive
    // the lookup.
    addDirectCase(U("D'1"), 1, {{"R", 1}, {"R", 2}, {"gone", 1}});
    const QString s05 = JireiDB_Path(U("S05.MDB"));
    {
        Database db;
        Create_ChintaiDB(U("SI_S05"), 0, s05, db);
        ASSERT_TRUE(DB_Open(db, s05));
        for (double n : {1.0, 2.0, 3.0})
            db.Execute(U("INSERT INTO 賃貸事例１ (管理１, 管理２) VALUES ('R', ?)"), {n});
        DB_Close(db);
    }
    // No search runs here, so the path and table names it would leave behind are set by hand
    // before the adopted list is asked for.
    caseTables().gszJireiDbPath = s05;
    Jirei_SetTableNames(U("賃貸"));
    Jirei_ListAdopted(list, U("賃貸"));
    EXPECT_EQ(list.MaxRows(), 2); // R/1 and R/2; "gone" is not in the rental database
}

} // namespace
