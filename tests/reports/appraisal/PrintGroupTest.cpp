/*
 * Checks how named groups of sites are read from an ini file, turned into marks on the summary
 * grid, saved back and applied to the print grid. A group is a section whose entries read
 * row=lot,number,number, so "3=A,12,0" means site A-12, last seen in row 3. The row is only a
 * hint: an entry goes to that row if the site fits, else to the first row that does. The tests
 * share one ini path and two grids, and several build on the file or marks left by their earlier
 * steps.
 */
#include <gtest/gtest.h>

#include "SummaryFixture.h"
#include "platform/text/Cp932.h"
#include "reports/appraisal/PrintGroup.h"

using namespace doza;
using namespace doza::test;

namespace {

class PrintGroupTest : public SummaryFixture {
protected:
    void SetUp() override {
        SummaryFixture::SetUp();
        SetupSummaryListGrid(summary);
        SetupPrintListGrid(print);
    }
    QString ini() const { return SokGroupIniPath(); }
    // Opening with WriteOnly truncates, so each call replaces the whole group file. A failed
    // ASSERT leaves only this helper; the calling test runs on.
    void writeIni(const QString &text) const {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ToCp932(text));
    }
    // The "<missing>" text keeps a file that cannot be opened apart from one that is empty.
    QString iniText() const {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? FromCp932(f.readAll()) : QString("<missing>");
    }
    // Summary rows from "A", "A-1", "C-12".
    void rows(const QStringList &sites) {
        summary.SetMaxRows(int(sites.size()));
        for (int r = 1; r <= summary.MaxRows(); ++r) {
            // "C-12" gives the parts C and 12. value(1) and value(2) return an empty string for a
            // part that is not there, where p[2] would be out of range.
            const QStringList p = sites[r - 1].split('-');
            summary.SetText(kSokCityNo, r, "7");
            summary.SetText(kSokCity, r, "東町");
            summary.SetText(kSokLotNo, r, p[0]);
            summary.SetText(kSokNo1, r, p.value(1));
            summary.SetText(kSokNo2, r, p.value(2));
            // Writing "0" wipes the marks of an earlier call, which tests that fill the same grid
            // repeatedly depend on.
            summary.SetText(kSokMark, r, "0");
        }
    }
    // Row numbers count from 1 and come out in grid order, not in the order the rows were marked.
    QList<int> marked() const {
        QList<int> out;
        for (int r = 1; r <= summary.MaxRows(); ++r)
            if (summary.GetText(kSokMark, r) == "1")
                out << r;
        return out;
    }
    GridModel summary, print;
};

TEST_F(PrintGroupTest, GroupFileIsReadBySectionAndCreatedWhenMissing) {
    EXPECT_TRUE(ReadGroupNames(ini()).isEmpty());
    EXPECT_TRUE(QFile::exists(ini()));
    EXPECT_EQ(GroupChoiceItems(ini()), QStringList{"全て"});

    // 駅北 stands here twice: the list of names shows both, while its entries come from the first
    // section alone, so 9=Z,0,0 is not returned.
    writeIni("[駅北]\r\n3=A,12,0\r\n\r\n4=A,12,1\r\n[駅北2]\r\n1=B,0,0\r\n[駅北]\r\n9=Z,0,0\r\n");
    EXPECT_EQ(ReadGroupNames(ini()), QStringList({"駅北", "駅北2", "駅北"}));
    // The first section of the exact name, empty lines left out; a prefix is not a name.
    EXPECT_EQ(ReadGroupEntries(ini(), "駅北"), QStringList({"3=A,12,0", "4=A,12,1"}));
    EXPECT_EQ(ReadGroupEntries(ini(), "駅北2"), QStringList{"1=B,0,0"});
    EXPECT_TRUE(ReadGroupEntries(ini(), "駅").isEmpty());
}

TEST_F(PrintGroupTest, RowsAreMarkedByHintThenBySearch) {
    struct Case {
        const char *name;
        QStringList entries;
        QList<int> marked;
    };
    // Rows: 1 A, 2 A-1, 3 C-12, 4 A (a second A), 5 B.
    const Case cases[] = {
        {"hint fits", {"2=A,1,0"}, {2}},
        {"hint wrong, search finds", {"5=C,12,0"}, {3}},
        {"hint beyond the grid", {"99=B,0,0"}, {5}},
        {"same site twice: the hint decides", {"4=A,0,0"}, {4}},
        {"same site twice without fitting hint: the first", {"2=A,0,0"}, {1}},
        {"too few fields", {"1=A,0"}, {}},
        {"no such site", {"1=Q,0,0"}, {}},
        {"no equals sign", {"A,0,0"}, {}},
    };
    for (const Case &c : cases) {
        rows({"A", "A-1", "C-12", "A", "B"});
        // A 0 in an entry stands for an empty number: "2=A,1,0" fits A-1 in row 2. "5=C,12,0"
        // points at B, so the search goes on to row 3.
        MarkGroupRows(summary, c.entries);
        EXPECT_EQ(marked(), c.marked) << c.name;
    }
    // A number text holding "," is split apart and never matches again.
    rows({"A,B"});
    MarkGroupRows(summary, {"1=A,B,0,0"});
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PrintGroupTest, SavingWritesMarkedRowsAndMovesTheGroupToTheEnd) {
    rows({"X", "Y", "A-12", "A-12-1"});
    summary.SetText(kSokMark, 3, "1");
    summary.SetText(kSokMark, 4, "1");
    // The empty last argument suits the summary grid; the registration grid has to pass its own
    // column set.
    ASSERT_TRUE(WriteGroup(ini(), "駅北", summary, {}));
    EXPECT_EQ(iniText(), "[駅北]\r\n3=A,12,0\r\n4=A,12,1\r\n");

    SetAllMarks(summary, kSokMark, false);
    summary.SetText(kSokMark, 1, "1");
    ASSERT_TRUE(WriteGroup(ini(), "南", summary, {}));
    // Row 1 is still marked from saving 南, so 駅北 is now saved with rows 1 and 2, and its old A-12
    // entries must disappear.
    summary.SetText(kSokMark, 2, "1");
    ASSERT_TRUE(WriteGroup(ini(), "駅北", summary, {}));
    EXPECT_EQ(ReadGroupNames(ini()), QStringList({"南", "駅北"}));
    EXPECT_EQ(ReadGroupEntries(ini(), "駅北"), QStringList({"1=X,0,0", "2=Y,0,0"}));

    // Saved with nothing marked, the group is gone.
    SetAllMarks(summary, kSokMark, false);
    ASSERT_TRUE(WriteGroup(ini(), "南", summary, {}));
    EXPECT_EQ(ReadGroupNames(ini()), QStringList{"駅北"});
    ASSERT_TRUE(RemoveGroup(ini(), "駅北"));
    EXPECT_TRUE(ReadGroupNames(ini()).isEmpty());
}

TEST_F(PrintGroupTest, ApplyingAGroupRebuildsThePrintListAndItsPages) {
    rows({"B", "A-1", "C-12", "A"});
    // Parent and tree code are set on row 4 alone, to show below that they travel with the row
    // into the print grid.
    summary.SetText(kSokParent, 4, "1");
    summary.SetText(kSokTreeCode, 4, "002");
    writeIni("[g]\r\n1=A,0,0\r\n2=C,12,0\r\n");

    EXPECT_EQ(ApplyGroup(summary, print, "全て", ini(), 6, true), 2);
    EXPECT_EQ(sites(print), QStringList({"B", "A-1", "C-12", "A"}));

    // The group keeps the summary list's order, whatever order its entries have.
    EXPECT_EQ(ApplyGroup(summary, print, "g", ini(), 2, false), 2);
    // Both hints miss: row 1 holds B and row 2 holds A-1. The search finds A in row 4 and C-12 in
    // row 3, and applying leaves those marks on the summary grid. C-12 therefore becomes print row
    // 1 and A print row 2.
    EXPECT_EQ(marked(), QList<int>({3, 4}));
    EXPECT_EQ(sites(print), QStringList({"C-12", "A"}));
    EXPECT_EQ(print.GetText(kSokParent, 2), "1");
    EXPECT_EQ(print.GetText(kSokTreeCode, 2), "002");
    EXPECT_EQ(print.GetText(kSokCity, 1), "東町");

    // An unknown group prints nothing but the header and one empty list page.
    EXPECT_EQ(ApplyGroup(summary, print, "none", ini(), 6, false), 2);
    EXPECT_EQ(print.MaxRows(), 0);
    // With no rows in either call, the fifth argument alone makes the difference: 6 gives two
    // pages, 1 gives one.
    EXPECT_EQ(ApplyGroup(summary, print, "none", ini(), 1, false), 1);
}

TEST_F(PrintGroupTest, GroupSavedFromTreeOrderMarksTheSameSitesInNumberOrder) {
    makeSites();
    GridModel reg;
    ASSERT_TRUE(LoadGroupGrid(reg)); // key order: A, A-1, B, C-12, Z
    EXPECT_EQ(reg.GetText(kRegistrationAddressCol, 2), "A町1番");
    EXPECT_TRUE(reg.GetText(kRegistrationAddressCol, 5).isEmpty());
    // Rows 2 and 4 are A-1 and C-12 in key order, so the saved hints are 2 and 4.
    reg.SetText(kRegistrationColumns.mark, 2, "1");
    reg.SetText(kRegistrationColumns.mark, 4, "1");
    ASSERT_TRUE(WriteGroup(ini(), "g", reg, kRegistrationColumns));

    ASSERT_TRUE(LoadSummaryList(summary, 1, 1, {})); // Z, C-12, A-1, A, B
    // In the reloaded list row 2 is C-12 and row 4 is A, so neither hint fits and both sites are
    // found by search, in rows 2 and 3.
    ApplyGroup(summary, print, "g", ini(), 1, false);
    EXPECT_EQ(sites(print), QStringList({"C-12", "A-1"}));
}

} // namespace
