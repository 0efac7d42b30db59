#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "lots/LotNavigation.h"
#include "lots/LotOrder.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {
namespace {

class LotNavigationTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        ClearLotGridHandOver();
    }
    // Parents A (位置 2, children A1 at 1 and A2 at 2) and B (位置 10), written out of tree order.
    void makeFamily() {
        addChild(lot("A", 2), lot("A"), 2);
        addParent(lot("B"), 10);
        addChild(lot("A", 1), lot("A"), 1);
        addParent(lot("A"), 2);
    }
    // Positions from 1000 key as longer text ("1000" sorts before "100001"), 0 and an orphan key empty and come
    // first in key order, ties keep key order; P2 is the number of two lots. `big` 123456 makes keys too long to
    // compare packed. `distinct` moves the tied lots apart and leaves the orphan out: no two rows share a key, and
    // the rows are taken as the file holds them.
    void makeTree(double big, bool distinct = false) {
        QFile::remove(LotFilePath("SI_04.MDB"));
        addParent(lot("P6"), 100);
        addChild(lot("P2", 5), lot("P2"), 5);
        addParent(lot("P1"), distinct ? 101 : 100);
        addChild(lot("P1", 1), lot("P1"), 1);
        addParent(lot("P2"), big);
        addParent(lot("P3"), 0);
        if (!distinct)
            addChild(lot("O", 1), lot("NONE"), 3);
        addParent(lot("P4"), 2.5);
        addParent(lot("P5"), -1);
        addChild(lot("P5", 2), lot("P5"), 2);
        addParent(LotKey{7, "", "E", 0, 0}, 7);
        addParent(LotKey{7, "西町", "P2", 0, 0}, 5);
        // Q and R are each the number of two lots, whichever town comes first in key order: for one of them the
        // lot first in key order is not the first in tree order.
        addParent(lot("Q"), 9);
        addParent(LotKey{7, "西町", "Q", 0, 0}, 8);
        addParent(lot("R"), distinct ? 10 : 8);
        addParent(LotKey{7, "西町", "R", 0, 0}, distinct ? 11 : 9);
    }
    static std::unique_ptr<GridModel> lotGrid() {
        auto g = std::make_unique<GridModel>();
        g->SetMaxCols(15);
        return g;
    }
    static QStringList column(const GridModel &g, int col) {
        QStringList c;
        for (int r = 1; r <= g.MaxRows(); ++r)
            c << g.GetText(col, r);
        return c;
    }
};

TEST_F(LotNavigationTest, ListsParentsAndChildrenInTreeOrderAndSelectsTheLotGiven) {
    makeFamily();
    gtSettings().GroupEvaluation = 1;
    auto gGrid = lotGrid();
    GridModel &g = *gGrid;
    ListTreeLots("SI_05", g, 0, 0, "A", 2, 0);
    EXPECT_EQ(column(g, 12), QStringList({"002", "002001", "002002", "010"}));
    EXPECT_EQ(column(g, 2), QStringList({"A", "A", "A", "B"}));
    EXPECT_EQ(column(g, 3), QStringList({"", "1", "2", ""}));
    EXPECT_EQ(column(g, 13), QStringList({"", "A", "A", ""})); // a child's parent
    EXPECT_EQ(g.ActiveRow(), 3);                               // the row the lot has after sorting

    gtSettings().GroupEvaluation = 0; // parents only
    ListTreeLots("SI_05", g, 0, 0, "B", 0, 0);
    EXPECT_EQ(column(g, 6), QStringList({"A", "B"}));
    EXPECT_EQ(column(g, 12), QStringList({"", ""}));
    EXPECT_EQ(g.ActiveRow(), 2);
}

TEST_F(LotNavigationTest, FillsTheRegisterColumnsAndMarksTheLotsEnteredOnTheScreen) {
    addParent(lot("A"), 1);
    addParent(lot("B"), 2);
    put(RegisterDbFileName(7), CreateRegister, lot("A"),
        {{"所在地番", "東町1-2"},
         {"地積", 150.5},
         {"対象規模", 160},
         {"用途区分№", 3},
         {"用途区分", "住宅"},
         {"略称", "東1"}});
    put("SI_05.MDB", CreateDb_SI_05, lot("B"), {{"入力済", 1}});
    auto gGrid = lotGrid();
    GridModel &g = *gGrid;
    ListTreeLots("SI_05", g, 0, 0, "X", 0, 0);
    EXPECT_EQ(g.ActiveRow(), 1); // a lot not listed activates row 1
    EXPECT_EQ(g.GetText(9, 1), "東町1-2");
    EXPECT_EQ(g.GetText(10, 1), "150.5");
    EXPECT_EQ(g.GetText(7, 1), "3");
    EXPECT_EQ(g.GetText(8, 1), "住宅");
    EXPECT_EQ(g.GetText(11, 1), "東1");
    EXPECT_EQ(g.GetText(9, 2), ""); // not in the register
    EXPECT_EQ(column(g, 5), QStringList({"", "●"}));
    EXPECT_TRUE(g.Lock(2, 1));
    EXPECT_FALSE(g.Lock(1, 1));

    gtSettings().ValuationAreaChoice = 1; // the total on the lot condition's area
    auto otherGrid = lotGrid();
    GridModel &other = *otherGrid;
    ListTreeLots("SI_06", other, 0, 0, "A", 0, 0);
    EXPECT_EQ(other.GetText(10, 1), "160");
    EXPECT_EQ(column(other, 5), QStringList({"", ""})); // no SI_06.MDB: no marks, no locks
    EXPECT_FALSE(other.Lock(2, 1));
}

// The register and the marks are read in one pass; a tree key that the file holds only in another letter width
// or case is still found, as a seek through the key index finds it.
TEST_F(LotNavigationTest, FindsTheRegisterRowOfAKeyWrittenInAnotherWidth) {
    addParent(lot("ａ"), 1); // full width in the tree
    addParent(lot("B"), 2);
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"所在地番", "東町3"}, {"入力済", 1}});
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"所在地番", "東町4"}});
    auto gGrid = lotGrid();
    GridModel &g = *gGrid;
    ListTreeLots("SI_ALL", g, 0, 0, "", 0, 0);
    EXPECT_EQ(column(g, 9), QStringList({"東町3", "東町4"}));
    EXPECT_EQ(column(g, 5), QStringList({"●", ""})); // the bulk display marks from the register
}

TEST_F(LotNavigationTest, LabelsALotByItsNumbers) {
    const struct {
        const char *no;
        double no1, no2;
        qint16 showZero;
        const char *label;
    } cases[] = {
        {"A  ", 0, 0, 0, "A"}, {"A", 0, 0, 1, "A － 0"},   {"", 0, 5, 0, "5"},
        {"A", 3, 0, 0, "A 3"}, {"A", 3, 4, 0, "A 3 － 4"},
    };
    for (const auto &c : cases) {
        gtSettings().LotNumberZeroFill = c.showZero;
        EXPECT_EQ(TreeLotLabel(c.no, c.no1, c.no2), QString::fromUtf8(c.label)) << c.no << c.no1 << c.no2;
    }
}

TEST_F(LotNavigationTest, KeysATreePositionAsTheGeneralFormatWrites) {
    // Whole positions are written without the formatter: every other value goes through it.
    for (double p : {1.0, 7.0, 10.0, 99.0, 100.0, 999.0, 1000.0, 2999.0, 123456789.0, 999999999.0, 1e9, 0.0, -0.0, -1.0,
                     2.5, 998.6, 999.4, 999.5, 1e15})
        EXPECT_EQ(TreeSortKey(p), VbFormat(p, QStringLiteral("000"))) << p;
    EXPECT_EQ(TreeSortKey(7, 2), QStringLiteral("007002"));
}

// The tree as a walk of IDX1 reads it, ordered by its keys as text with a stable sort: what the faster read and
// order must give, row for row.
std::vector<LotTreeRow> TreeByWalk(Database &db) {
    std::vector<LotTreeRow> rows;
    Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
    rs.SetIndex("IDX1");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        LotTreeRow r;
        r.parent = Nz_Num(rs.Value("親")) == 1;
        r.position = Nz_Num(rs.Value("位置"));
        r.key = LotKeyOfRow(rs);
        if (!r.parent)
            r.parentKey = LotKeyOfRow(rs, "親");
        rows.push_back(r);
    }
    const auto nonZero = [](const QString &k) {
        return std::any_of(k.begin(), k.end(), [](QChar c) { return c >= u'1' && c <= u'9'; }) ? k : QString();
    };
    for (LotTreeRow &r : rows) {
        if (r.parent) {
            r.sortKey = nonZero(TreeSortKey(r.position));
            continue;
        }
        for (const LotTreeRow &p : rows)
            if (p.parent && p.key == r.parentKey) {
                r.sortKey = nonZero(TreeSortKey(p.position, r.position));
                break;
            }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LotTreeRow &a, const LotTreeRow &b) { return a.sortKey < b.sortKey; });
    return rows;
}

// A key held by two parent rows (a tree without its unique index): the first row's 位置 keys the children.
TEST_F(LotNavigationTest, TheFirstParentRowOfAKeyKeysItsChildren) {
    const auto parent = [](const char *no, double position) {
        LotTreeRow r;
        r.parent = true;
        r.position = position;
        r.key = lot(no);
        return r;
    };
    LotTreeRow child;
    child.position = 1;
    child.key = lot("A", 1);
    child.parentKey = lot("A");
    std::vector<LotTreeRow> rows{parent("A", 5), child, parent("B", 6), parent("A", 9)};
    KeyTreeRows(rows);
    EXPECT_EQ(rows[1].sortKey, "005001");
    EXPECT_EQ(rows[0].sortKey, "005");
    EXPECT_EQ(rows[3].sortKey, "009");
}

TEST_F(LotNavigationTest, ReadsAndOrdersTheTreeAsAWalkOfItsKeyIndexAndATextSortDo) {
    const std::pair<double, bool> trees[] = {{1000, false}, {123456, false}, {1000, true}};
    for (const auto &[big, distinct] : trees) {
        makeTree(big, distinct);
        Database db = Database::OpenDatabase(LotTreeDbPath());
        const std::vector<LotTreeRow> expected = TreeByWalk(db);
        const std::vector<LotTreeRow> got = InTreeOrder(ReadLotTree(db));
        // Read as the file holds the rows: the same order once sorted, rows of one key (P1, P6 at 100; the empty
        // keys) kept in key order.
        std::vector<LotTreeRow> keyed = ReadKeyedLotTree(db);
        SortKeyedTreeRows(keyed);
        ASSERT_EQ(keyed.size(), expected.size());
        for (size_t i = 0; i < keyed.size(); ++i) {
            EXPECT_EQ(keyed[i].key, expected[i].key) << big << " keyed row " << i;
            EXPECT_EQ(keyed[i].sortKey, expected[i].sortKey) << big << " keyed row " << i;
        }
        ASSERT_EQ(got.size(), expected.size()) << big;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].key, expected[i].key) << big << " row " << i;
            EXPECT_EQ(got[i].parentKey, expected[i].parentKey) << i;
            EXPECT_EQ(got[i].parent, expected[i].parent) << i;
            EXPECT_EQ(got[i].position, expected[i].position) << i;
            EXPECT_EQ(got[i].sortKey, expected[i].sortKey) << i;
        }
        // The parents as the steps walk them: by 位置.
        std::vector<QString> parents;
        for (const LotKey &k : TreeParents(db, false))
            parents.push_back(k.lotNo);
        EXPECT_EQ(parents.front(), "P5");
        EXPECT_EQ(parents.size(), 12u);
        db.Close();
    }
    // A tree whose rows each have a key of their own, put in out of key order: taken as the file holds it, the
    // same once sorted.
    QFile::remove(LotTreeDbPath());
    makeFamily();
    addParent(lot("C"), 1000);
    Database db = Database::OpenDatabase(LotTreeDbPath());
    const std::vector<LotTreeRow> expected = TreeByWalk(db);
    std::vector<LotTreeRow> keyed = ReadKeyedLotTree(db);
    EXPECT_NE(keyed.front().key, expected.front().key); // not read in key order
    SortKeyedTreeRows(keyed);
    ASSERT_EQ(keyed.size(), expected.size());
    for (size_t i = 0; i < keyed.size(); ++i) {
        EXPECT_EQ(keyed[i].key, expected[i].key) << i;
        EXPECT_EQ(keyed[i].sortKey, expected[i].sortKey) << i;
    }
    db.Close();
}

TEST_F(LotNavigationTest, TheListingInTwoStepsShowsTheLotsRowFirstAndEndsAsTheWholeList) {
    gtSettings().GroupEvaluation = 1;
    struct Wanted {
        const char *no;
        double no1;
    };
    // The first row, a child, the first in tree order of two lots of one number, a lot not listed.
    const Wanted cases[] = {{"", 0}, {"P1", 1}, {"P2", 0}, {"Q", 0}, {"R", 0}, {"X", 0}};
    const std::pair<double, bool> trees[] = {{1000, false}, {123456, false}, {1000, true}};
    for (const auto &[big, distinct] : trees) {
        makeTree(big, distinct);
        for (const Wanted &w : cases) {
            auto whole = lotGrid();
            ListTreeLots("SI_ALL", *whole, 0, 0, w.no, w.no1, 0);
            auto steps = lotGrid();
            TreeLotListing listing;
            listing.Start("SI_ALL", *steps, 0, 0, w.no, w.no1, 0);
            ASSERT_TRUE(listing.Pending());
            EXPECT_EQ(listing.TreeHasLot(w.no, w.no1, 0), QString(w.no) != "X" && *w.no) << w.no;
            ASSERT_EQ(steps->MaxRows(), whole->MaxRows());
            const int row = whole->ActiveRow();
            EXPECT_EQ(steps->ActiveRow(), row) << big << " " << w.no;
            for (int col : {2, 3, 4, 12, 13, 14, 15})
                EXPECT_EQ(steps->GetText(col, row), whole->GetText(col, row)) << w.no << " col " << col;
            listing.Finish();
            EXPECT_FALSE(listing.Pending());
            EXPECT_FALSE(listing.TreeHasLot(w.no, w.no1, 0).has_value());
            for (int col = 1; col <= 15; ++col)
                EXPECT_EQ(column(*steps, col), column(*whole, col)) << big << " " << w.no << " col " << col;
        }
    }
}

TEST_F(LotNavigationTest, StepsThroughTheParentsAndStopsAtEitherEnd) {
    QString no;
    double no1 = 0, no2 = 0;
    auto move = [&](const char *direction, const char *screen = "SI_05") {
        return MoveLotInTree(direction, screen, no, no1, no2);
    };
    MsgBoxResponder boxes;
    EXPECT_EQ(move("next"), 0); // no tree
    {
        Database db;
        CreateDb_SI_04(1, LotTreeDbPath(), db);
    }
    EXPECT_EQ(move("next"), 0); // an empty tree
    makeFamily();
    EXPECT_EQ(move("next"), 1); // an empty key takes the first parent
    EXPECT_EQ(no, "A");
    no.clear();
    // Told that no lot has the key, the walk stops at the first parent and reaches the same.
    EXPECT_EQ(MoveLotInTree("next", "SI_05", no, no1, no2, true), 1);
    EXPECT_EQ(no, "A");
    EXPECT_EQ(move("next"), 1);
    EXPECT_EQ(no, "B");
    boxes.answer(vbOK, "最後のデータです。");
    EXPECT_EQ(move("next"), 0);
    EXPECT_EQ(no, "B");
    EXPECT_EQ(move("prev"), 1);
    boxes.answer(vbOK, "最初のデータです。");
    EXPECT_EQ(move("prev"), 0);
    EXPECT_EQ(no, "A");
    no1 = 1; // a child is no candidate: nothing changes, nothing is said
    EXPECT_EQ(move("next"), 0);
    EXPECT_EQ(no, "A");
    EXPECT_EQ(no1, 1);
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbInformation);
    // A third parent: the steps reach the neighbours in the middle, either way.
    addParent(lot("C"), 20);
    no = "C", no1 = 0;
    EXPECT_EQ(move("prev"), 1);
    EXPECT_EQ(no, "B");
    EXPECT_EQ(move("next"), 1);
    EXPECT_EQ(no, "C");
    EXPECT_EQ(move("prev"), 1);
    EXPECT_EQ(move("prev"), 1);
    EXPECT_EQ(no, "A");

    const QString trace = QString::fromUtf8(readFile(TraceLogPath().mid(programFolder().size() + 1)));
    EXPECT_TRUE(trace.contains("SI_Next_Prev 1 Start"));
    EXPECT_TRUE(trace.contains("SI_Next_Prev 21-1"));
    EXPECT_TRUE(trace.contains("SI_Next_Prev 22-1"));
    EXPECT_TRUE(trace.contains("SI_Next_Prev 3 End"));
}

TEST_F(LotNavigationTest, TheDifferenceScreenWalksOnlyParentsWithChildren) {
    makeFamily(); // A has children, B none
    QString no;
    double no1 = 0, no2 = 0;
    MsgBoxResponder boxes;
    EXPECT_EQ(MoveLotInTree("next", "SI_11", no, no1, no2), 1);
    EXPECT_EQ(no, "A");
    boxes.answer(vbOK, "最後のデータです。");
    EXPECT_EQ(MoveLotInTree("next", "SI_11", no, no1, no2), 0);
}

TEST_F(LotNavigationTest, ShowsTheParentChildTabOnlyForALotWithChildren) {
    makeFamily();
    gtSettings().GroupEvaluation = 1;
    ParentChildTab tab = ShowParentChildTab("SI_05", "A", 0, 0);
    EXPECT_TRUE(tab.visible);
    EXPECT_EQ(tab.caption, "６．親子格差");
    gtSettings().GroupEvaluation = 0;
    EXPECT_EQ(ShowParentChildTab("SI_09", "A", 0, 0).caption, "６.要因別格差率");
    EXPECT_FALSE(ShowParentChildTab("SI_05", "B", 0, 0).visible);
    EXPECT_FALSE(ShowParentChildTab("SI_05", "A", 1, 0).visible); // a child has no children
    EXPECT_TRUE(ShowParentChildTab("SI_10", "A", 0, 0).leaveAlone);
}

TEST_F(LotNavigationTest, TheScreenOpenedNextTakesTheGridHandedOverWithoutReadingTheTree) {
    makeFamily();
    gtSettings().GroupEvaluation = 1;
    put("SI_05.MDB", CreateDb_SI_05, lot("B"), {{"入力済", 1}});
    auto leftGrid = lotGrid();
    GridModel &left = *leftGrid;
    ListTreeLots("SI_ALL", left, 0, 0, "", 0, 0);
    left.SetText(5, 1, "●"); // SI_ALL's own marks do not travel
    HandOverLotGrid(left);
    QFile::remove(LotTreeDbPath());

    auto nextGrid = lotGrid();
    GridModel &next = *nextGrid;
    next.SetLock(GridBlock(-1, -1), true);
    ListTreeLots("SI_05", next, left.MaxRows(), 4, "B", 0, 0);
    EXPECT_EQ(next.MaxRows(), 4);
    EXPECT_EQ(column(next, 12), column(left, 12));
    EXPECT_EQ(column(next, 6), column(left, 6));
    EXPECT_EQ(column(next, 5), QStringList({"", "", "", "●"})); // SI_05's own marks
    EXPECT_EQ(next.ActiveRow(), 4);
    EXPECT_EQ(next.OperationMode(), kOpRowMode);

    auto againGrid = lotGrid();
    GridModel &again = *againGrid; // the hand-over is taken once; without the tree nothing is listed
    ListTreeLots("SI_ALL", again, 4, 4, "B", 0, 0);
    EXPECT_EQ(again.MaxRows(), 0);

    // Screens kept loaded read the tree themselves, whatever was handed over.
    WriteIni("SI_MENU1", "cache", QString(), "1");
    HandOverLotGrid(left);
    ListTreeLots("SI_ALL", again, 4, 4, "B", 0, 0);
    EXPECT_EQ(again.MaxRows(), 0);
}

TEST_F(LotNavigationTest, WithoutATreeTheGridStaysAndAnEmptyTreeListsNothing) {
    auto gGrid = lotGrid();
    GridModel &g = *gGrid;
    g.SetMaxRows(3);
    g.SetText(2, 1, "前の一覧");
    ListTreeLots("SI_05", g, 0, 0, "", 0, 0);
    EXPECT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.GetText(2, 1), "前の一覧");
    {
        Database db;
        CreateDb_SI_04(1, LotTreeDbPath(), db);
    }
    ListTreeLots("SI_05", g, 0, 0, "", 0, 0);
    EXPECT_EQ(g.MaxRows(), 0);
    EXPECT_EQ(g.ActiveRow(), 1);
}

// A child standing at 位置 0 is not placed: its parent is no lot of the difference screen.
TEST_F(LotNavigationTest, TheDifferenceScreenCountsOnlyPlacedChildren) {
    addParent(lot("A"), 1);
    addChild(lot("A", 1), lot("A"), 0);
    addParent(lot("B"), 2);
    addChild(lot("B", 1), lot("B"), 1);
    QString no;
    double no1 = 0, no2 = 0;
    EXPECT_EQ(MoveLotInTree("next", "SI_11", no, no1, no2), 1);
    EXPECT_EQ(no, "B");
    no.clear();
    EXPECT_EQ(MoveLotInTree("next", "SI_05", no, no1, no2), 1);
    EXPECT_EQ(no, "A");
}

TEST_F(LotNavigationTest, TheBulkDisplayMarksNoLotOfAGridHandedOver) {
    addParent(lot("A"), 1);
    addParent(lot("B"), 2);
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"入力済", 1}});
    put("SI_05.MDB", CreateDb_SI_05, lot("A"), {{"入力済", 1}});
    auto leftGrid = lotGrid();
    ListTreeLots("SI_05", *leftGrid, 0, 0, "", 0, 0);
    EXPECT_EQ(column(*leftGrid, 5), QStringList({"●", ""}));
    HandOverLotGrid(*leftGrid);
    auto nextGrid = lotGrid();
    ListTreeLots("SI_ALL", *nextGrid, 2, 2, "B", 0, 0);
    EXPECT_EQ(column(*nextGrid, 2), QStringList({"A", "B"}));
    EXPECT_EQ(column(*nextGrid, 5), QStringList({"", ""}));
    EXPECT_EQ(nextGrid->ActiveRow(), 2);
}

} // namespace
} // namespace doza
