// The three listings of the drawing screen's case list, their messages, the copy to and from the drawing
// store and the Enter steps.
#include <gtest/gtest.h>

#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/CaseMapFixture.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "support/NoiseFile.h"

namespace doza::test {
namespace case_drawing_lists_test {

// The listings take a kind by this caption while addCase takes it by its code, here T01; the two
// must name the same kind or a test lists a database it never filled.
const QString kT01 = QStringLiteral("取引(宅地・見込地)");

class CaseDrawingListsTest : public CaseMapFixture {
protected:
    void SetUp() override {
        CaseMapFixture::SetUp();
        LayOutCaseMapGrid(grid);
    }
    // Row 0 holds the captions, so reading starts at row 1; a grid without rows gives an empty
    // list.
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(col, r);
        return out;
    }
    // Three transaction cases of two appraisers; B/1 has no value rows.
    void addTransactionCases() {
        // A value row is page, number, value. As the tests read them, 1/4 fills CaseNo2 (12), 3/25
        // is the latitude, 3/24 the longitude, 1/2 the prefecture code (13) and 1/3 the
        // municipality code (101).
        addCase("T01", U("A"), 2, {{"事例番号", U("ト")}, {"所在地番", U("本町")}, {"地番", U("1-2")}, {"評価員", U("山田")}},
                {{1, 4, 12}, {3, 25, 35.6812362}, {3, 24, 139.7671248}, {1, 2, 13}, {1, 3, 101}});
        // A/10 has no 地番, codes or coordinates, so it shows how a column looks without its source.
        // Its 10 beside the 2 of A/2 tells number order from text order, which would put 10 first.
        addCase("T01", U("A"), 10, {{"事例番号", U("ト")}, {"所在地番", U("北町")}, {"評価員", U("鈴木")}}, {{1, 4, 3}});
        addCase("T01", U("B"), 1, {{"事例番号", U("ニ")}, {"評価員", U("山田")}}, {});
    }
    GridModel grid;
};

TEST_F(CaseDrawingListsTest, AllCasesOrOneAppraisersInKeyOrder) {
    addTransactionCases();
    EXPECT_EQ(CaseMap_ListAll(grid, kT01, QString()), 3);
    EXPECT_EQ(column(CaseMapCol::Kanri1), (QStringList{U("A"), U("A"), U("B")}));
    EXPECT_EQ(column(CaseMapCol::Kanri2), (QStringList{U("2"), U("10"), U("1")}));
    EXPECT_EQ(column(CaseMapCol::CaseNo2), (QStringList{U("12"), U("3"), QString()})); // no value row: empty
    // 所在地番 alone: this listing leaves 地番 out, the card's case and the adopted cases take it.
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("本町"));
    EXPECT_EQ(grid.GetText(CaseMapCol::Latitude, 1), U("35.6812362"));
    EXPECT_EQ(grid.GetText(CaseMapCol::Longitude, 1), U("139.7671248"));
    EXPECT_EQ(grid.GetText(CaseMapCol::Latitude, 2), QString());
    EXPECT_EQ(grid.GetText(CaseMapCol::Appraiser, 2), U("鈴木"));

    // A padded name lists the name's cases; it is a value, not query text.
    EXPECT_EQ(CaseMap_ListAll(grid, kT01, U("  山田 ")), 2);
    EXPECT_EQ(column(CaseMapCol::Kanri1), (QStringList{U("A"), U("B")}));
    MsgBoxResponder box;
    box.answer(vbOK, U("対象データが存在しません！"));
    // Joined into the query as text, the OR would hold for all three cases; as a value it is a
    // name that no case carries, so the count is 0.
    EXPECT_EQ(CaseMap_ListAll(grid, kT01, U("x' OR '1'='1")), 0);
    EXPECT_EQ(grid.MaxRows(), 0);
    // Listing nothing again keeps the captions.
    box.answer(vbOK, U("対象データが存在しません！"));
    EXPECT_EQ(CaseMap_ListAll(grid, kT01, U("nobody")), 0);
    EXPECT_EQ(grid.GetText(CaseMapCol::Location, 0), U("位置図"));
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(MsgBoxIcon(box.calls().at(0).buttons), vbExclamation);
}

// The forest and indirect kinds list too: 所在地番 alone and no coordinates.
TEST_F(CaseDrawingListsTest, ForestAndIndirectKindsListWithoutCoordinates) {
    // A 3/25 row is stored here, so the empty latitude below comes from the kind and not from a
    // missing value.
    addCase("S02", U("K"), 1, {{"事例番号", U("収")}, {"所在地番", U("西町")}, {"評価員", U("山田")}},
            {{1, 4, 5}, {3, 25, 35}});
    EXPECT_EQ(CaseMap_ListAll(grid, U("収益(間接)"), QString()), 1);
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("西町"));
    EXPECT_EQ(grid.GetText(CaseMapCol::CaseNo2, 1), U("5"));
    EXPECT_EQ(grid.GetText(CaseMapCol::Latitude, 1), QString());

    // addCase has no tables for T02 and its lookup would throw, so this database is created and
    // its header row inserted by hand.
    Database db;
    Create_TorihikiDB(U("SI_T02"), caseFile(U("SI_T02.MDB")), db);
    db.Close();
    insert(caseFile(U("SI_T02.MDB")), U("取引林地１"), {{U("管理１"), U("F")}, {U("管理２"), 4.0}},
           {{"所在地番", U("山林")}, {"地番", U("7")}});
    EXPECT_EQ(CaseMap_ListAll(grid, U("取引(林地)"), QString()), 1);
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("山林"));
}

// No case database is made in this test, so the kind must be checked before the file is looked
// for: 取引(林地) asked by case gets the kind message, while 造成事例 gets as far as the missing database.
TEST_F(CaseDrawingListsTest, KindsAndMissingDatabasesEndWithTheirMessage) {
    struct Case {
        const char *kind;
        // Plain function pointers let the three listings share one table. The lambdas below
        // convert to them because they capture nothing, and have to stay that way.
        int (*list)(GridModel &, const QString &);
        const char *message;
    };
    const auto all = [](GridModel &g, const QString &k) { return CaseMap_ListAll(g, k, QString()); };
    const auto one = [](GridModel &g, const QString &k) { return CaseMap_ListCase(g, k, QStringLiteral("A"), 1); };
    const auto adopted = [](GridModel &g, const QString &k) { return CaseMap_ListAdopted(g, k); };
    const Case cases[] = {
        {"", all, "事例の種類を選択してください！"},
        {"直接法", all, "事例の種類を選択してください！"},
        {"取引(林地)", one, "事例の種類を選択してください！"}, // not listed by case
        {"賃貸事例", all, "事例マスタのデータが存在しません！"},
        {"造成事例", one, "事例マスタのデータが存在しません！"},
        {"", adopted, "事例の種類を選択してください！"},
    };
    for (const Case &c : cases) {
        // Two leftover rows, so the 0 expected afterwards proves that the listing clears the grid
        // even when it ends early.
        grid.SetMaxRows(2);
        MsgBoxResponder box;
        box.answer(vbOK, U(c.message));
        EXPECT_EQ(c.list(grid, U(c.kind)), 0) << c.kind;
        EXPECT_EQ(grid.MaxRows(), 0) << c.kind;
        EXPECT_TRUE(box.allAnswered()) << c.kind;
        ASSERT_EQ(box.calls().size(), 1u) << c.kind;
        EXPECT_EQ(MsgBoxIcon(box.calls()[0].buttons), vbInformation) << c.kind;
    }
    // These messages come silently and with the information icon, unlike the beep and exclamation
    // icon of an all-cases listing that finds nothing.
    EXPECT_EQ(beeps, 0);
}

TEST_F(CaseDrawingListsTest, TheCardsCaseLeadsItsLocationWithPrefectureAndMunicipality) {
    makeMasters();
    addTransactionCases();
    EXPECT_EQ(CaseMap_ListCase(grid, kT01, U("A"), 2), 1);
    // Code 13 gives 東京都 from MST_002, code 101 gives the printed 千代田区 rather than 千代田 from
    // MST_003_13, then come 本町 and 地番 1-2.
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("東京都千代田区本町1-2"));
    EXPECT_EQ(grid.GetText(CaseMapCol::Latitude, 1), U("35.6812362"));
    // Without codes only the location is left.
    EXPECT_EQ(CaseMap_ListCase(grid, kT01, U("A"), 10), 1);
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("北町"));
    // A rental case: no 地番, no coordinates.
    addCase("S05", U("R"), 1, {{"所在地番", U("南町")}}, {{1, 2, 13}, {3, 25, 35}});
    // The case has no 1/3 row, so 南町 follows 東京都 directly.
    EXPECT_EQ(CaseMap_ListCase(grid, U("賃貸事例"), U("R"), 1), 1);
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("東京都南町"));
    EXPECT_EQ(grid.GetText(CaseMapCol::Latitude, 1), QString());

    MsgBoxResponder box;
    box.answer(vbOK, U("対象データが存在しません！"));
    EXPECT_EQ(CaseMap_ListCase(grid, kT01, U("A"), 3), 0);
}

// A prefecture master that cannot be read leaves the name off the location, and says so.
TEST_F(CaseDrawingListsTest, AnUnreadablePrefectureMasterIsToldWithTheShortenedLocation) {
    makeMasters();
    addTransactionCases();
    // The noise replaces the prefecture file after makeMasters wrote it, while the municipality
    // file stays readable: 千代田区 is still found, and the case is listed all the same.
    ASSERT_TRUE(WriteNoiseFile(path("MST/MST_002.MDB")));
    MsgBoxResponder box;
    box.answer(vbOK, U("MST_002.MDB"));
    EXPECT_EQ(CaseMap_ListCase(grid, kT01, U("A"), 2), 1);
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("千代田区本町1-2"));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(box.calls().size(), 1u);
}

TEST_F(CaseDrawingListsTest, AdoptedCasesComeSortedByKey) {
    addTransactionCases();
    MsgBoxResponder box;
    box.answer(vbOK, U("対象データが存在しません！"));
    // No lot exists yet, so nothing is adopted. The text is that of an empty all-cases listing,
    // but without its beep.
    EXPECT_EQ(CaseMap_ListAdopted(grid, kT01), 0);
    EXPECT_EQ(beeps, 0);

    addLot(1);
    // Slot by slot, lot 1 and then lot 2 would read B/1, A/10, Z/9, A/2. The listing drops Z/9,
    // merges the lots and sorts the rest to A/2, A/10, B/1.
    addApproach("SI_05.MDB", 1,
                {{"管理1", U("B")}, {"番号1", 1}, {"管理2", U("A")}, {"番号2", 10}, {"管理3", U("Z")}, {"番号3", 9}});
    addLot(2);
    addApproach("SI_05.MDB", 2, {{"管理1", U("A")}, {"番号1", 2}});
    EXPECT_EQ(CaseMap_ListAdopted(grid, kT01), 3); // Z/9 is no case of the file
    EXPECT_EQ(column(CaseMapCol::Kanri1), (QStringList{U("A"), U("A"), U("B")}));
    EXPECT_EQ(column(CaseMapCol::Kanri2), (QStringList{U("2"), U("10"), U("1")}));
    EXPECT_EQ(grid.GetText(CaseMapCol::Address, 1), U("本町1-2"));
    EXPECT_EQ(grid.GetText(CaseMapCol::Latitude, 1), QString()); // not filled by this listing
    EXPECT_EQ(grid.GetText(CaseMapCol::CaseNo2, 1), U("12"));
    EXPECT_TRUE(box.allAnswered());
}

// Both listings put 管理１ in the database's order (width and case aside), whichever way they read it.
TEST_F(CaseDrawingListsTest, AdoptedCasesFollowTheKeyOrderOfTheAllCasesList) {
    for (const char *k : {"住宅2", "c", "Ａ", "住宅１０", "b"})
        addCase("T01", U(k), 1, {{"事例番号", U("ト")}}, {});
    addLot(1);
    addApproach(
        "SI_05.MDB", 1,
        {{"管理1", U("住宅2")}, {"番号1", 1}, {"管理2", U("c")}, {"番号2", 1}, {"管理3", U("Ａ")}, {"番号3", 1}});
    addLot(2);
    addApproach("SI_05.MDB", 2, {{"管理1", U("住宅１０")}, {"番号1", 1}, {"管理2", U("b")}, {"番号2", 1}});
    // By plain character codes the order would be b, c, 住宅2, 住宅１０, Ａ. With width aside, Ａ precedes
    // b and １ precedes 2, so 住宅１０ comes before 住宅2: 管理１ is compared as text, unlike the numeric
    // 管理２.
    const QStringList order{U("Ａ"), U("b"), U("c"), U("住宅１０"), U("住宅2")};
    EXPECT_EQ(CaseMap_ListAll(grid, kT01, QString()), 5);
    EXPECT_EQ(column(CaseMapCol::Kanri1), order);
    EXPECT_EQ(CaseMap_ListAdopted(grid, kT01), 5);
    EXPECT_EQ(column(CaseMapCol::Kanri1), order);
}

TEST_F(CaseDrawingListsTest, DrawingColumnsGoToTheStoreAndBack) {
    addTransactionCases();
    CaseMap_ListAll(grid, kT01, QString());
    // Grid rows count from 1 and list rows from 0, so this drawing on row 2 (A/10) comes back as
    // rows[1].
    grid.SetText(CaseMapCol::Location, 2, U("a.bmp"));
    CaseDrawingList list = CaseMap_ListOf(grid, kT01);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[1].kanri2, 10);
    EXPECT_EQ(list.rows[1].location, U("a.bmp"));
    list.rows[0].terrain = U("t.jpg");
    CaseMap_PutDrawings(grid, list);
    EXPECT_EQ(grid.GetText(CaseMapCol::Terrain, 1), U("t.jpg"));
}

TEST(CaseMapEnterStep, DownOrAlongTheTwoDrawingColumns) {
    struct Case {
        int col, row;
        bool down;
        int toCol, toRow;
    };
    // Without down, column 4 goes to 5 on the same row and 5 wraps to 4 on the next; with down,
    // the column stays and the row grows by one. Column 8 is outside the pair and does not move.
    // The step gets no row count, so keeping within the grid is left to the caller.
    const Case cases[] = {
        {5, 2, false, 4, 3}, {4, 2, false, 5, 2}, {5, 2, true, 5, 3}, {4, 1, true, 4, 2}, {8, 2, false, 8, 2},
    };
    for (const Case &c : cases) {
        const CaseMapCell next = CaseMap_EnterStep(c.col, c.row, c.down);
        EXPECT_EQ(next.col, c.toCol) << c.col << "," << c.row;
        EXPECT_EQ(next.row, c.toRow) << c.col << "," << c.row;
    }
}

} // namespace case_drawing_lists_test
} // namespace doza::test
