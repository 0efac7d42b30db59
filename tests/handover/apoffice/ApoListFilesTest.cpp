/*
 * Builds small comma-separated files in CP932, lists them into the case grids and compares the
 * cells. The line helpers number items from 1 and fill them with markers such as "p21", so an
 * expected cell shows which item of which file it came from. Some tests call one Input_ function
 * on one grid; others go through RunApoListStep, which finds the grids by step. A listing returns
 * false and fills an ApoListFailure on bad content, while an absent file only leaves the grid
 * empty. Dates in the point files also need the era master, which a test must write before it
 * lists.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>

#include "common/Context.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoListFiles.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/EraMasterFile.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

// A line of `width` items, the given ones in place (raw, quotes included), the others empty.
QString apoListLine(const std::map<int, QString> &items, int width) {
    QStringList out;
    // Keys outside 1 to width are dropped without notice, so an item beyond the width never
    // reaches the file.
    for (int i = 1; i <= width; ++i) {
        const auto it = items.find(i);
        out << (it == items.end() ? QString() : it->second);
    }
    // Items are joined as they are: a value with a comma must bring its own quotes, or it splits
    // into two items and moves the later ones along.
    return out.join(u',');
}

// Every item from 1 to width as the prefix and its number ("p1", "p2", ...), then the overrides.
QString apoMarkedLine(const QString &prefix, int width, const std::map<int, QString> &overrides = {}) {
    std::map<int, QString> items;
    for (int i = 1; i <= width; ++i)
        items[i] = prefix + QString::number(i);
    // Overrides go in last so that they replace the markers. An empty override blanks its item:
    // {52, QString()} on a line of 52 leaves the line ending in a comma.
    for (const auto &[i, v] : overrides)
        items[i] = v;
    return apoListLine(items, width);
}

// A line of 0061.TXT / 0062.TXT.
QString apoAreaLine(const QString &lotText, const QString &lotNo, const QString &group, const QString &taken,
                    const QString &diff) {
    // Item 6 lists the line when it is "0" and leaves it out when it is "1". Width 20 puts one
    // empty item after the difference in item 19.
    return apoListLine({{3, lotText}, {4, lotNo}, {5, group}, {6, taken}, {19, diff}}, 20);
}

// Reads one data row as a list. Columns and data rows count from 1, since row 0 holds the headers,
// and an unset cell compares equal to the {} in the expected lists.
QStringList apoRow(const GridModel &grid, int row) {
    QStringList out;
    for (int c = 1; c <= grid.MaxCols(); ++c)
        out << grid.GetText(c, row);
    return out;
}

// Google Test builds a new fixture object for each test, so rows listed in one test are not seen
// by the next.
class ApoListFilesTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Only the folder is prepared here, without MST_001.MDB. A test that expects era names
        // from the master has to write that file itself before listing.
        folders().gszCaseMasterPath = path(U("MASTER"));
        QDir().mkpath(path(U("MASTER")));
        QDir().mkpath(folder());
    }
    QString folder() const { return path(U("APOfficeData")); }
    void writeLines(const QString &name, const QStringList &lines) {
        // The last line gets its line end too. An empty string in the list becomes a blank line,
        // which the listing still counts as a line.
        QString text;
        for (const QString &l : lines)
            text += l + U("\r\n");
        writeFile(U("APOfficeData/") + name, ToCp932(text));
    }
    ApoCaseGrids grids;
};

// Checks the full header text of three grids, and the column count alone for the whole set.
TEST_F(ApoListFilesTest, GridsCarryTheirHeadersAndStartEmpty) {
    const std::pair<ApoCaseGrid, QStringList> cases[] = {
        {ApoCaseGrid::DirectIncome,
         {U("直接法事例番号"), U("番号"), U("総収益"), U("総費用"), U("純収益"), U("建物帰属"), U("標準画地"),
          U("未収入期間"), U("単価"), U("r"), U("g"), U("還元利回"), U("α"), U("収益価格"), U("地積")}},
        {ApoCaseGrid::BenchmarkPoint,
         {U("コード"), U("基準事例番号"), U("番号"), U("番号"), U("ｺｰﾄﾞ"), U("和暦"), U("年"), U("月"), U("価格"),
          U("時点修正"), U("標準化"), U("街路"), U("交通"), U("環境"), U("画地"), U("行政")}},
        {ApoCaseGrid::OfficialArea, {U("標準地"), U("番号"), U("街路"), U("交通"), U("環境"), U("行政"), U("他")}},
    };
    for (const auto &[which, headers] : cases) {
        const GridModel &grid = grids.Grid(which);
        QStringList got;
        for (int c = 1; c <= grid.MaxCols(); ++c)
            got << grid.GetText(c, 0);
        EXPECT_EQ(got, headers) << int(which);
        // The header row is not counted: MaxRows is 0 although row 0 has just been read.
        EXPECT_EQ(grid.MaxRows(), 0);
    }
    // The widths stand in the order of the ApoCaseGrid values, as the loop casts its index to the
    // enum. Index 1, for example, is the 15 columns of DirectIncome. Changing the enum order means
    // reordering this list and the row counts in the last test.
    const int widths[kApoCaseGridCount] = {14, 15, 9, 18, 16, 7, 16, 7};
    for (int i = 0; i < kApoCaseGridCount; ++i)
        EXPECT_EQ(grids.Grid(ApoCaseGrid(i)).MaxCols(), widths[i]) << i;
}

// A lot is known by its text without trailing blanks and the whole part of its number, so "Ａ町  "
// with 3.7 joins the row of "Ａ町" with 3.
TEST_F(ApoListFilesTest, AreaLinesCollectInOneRowPerLot) {
    writeLines(U("0061.TXT"), {
                                  apoAreaLine(U("Ａ町"), U("3"), U("1"), U("0"), U("1.5")),
                                  apoAreaLine(U("Ｂ町"), U("7"), U("4"), U("0"), U("9")), // 画地: no column
                                  apoAreaLine(U("Ｃ町"), U("1"), U("1"), U("1"), U("5")), // not taken
                                  apoAreaLine(U("Ａ町  "), U("3.7"), U("5"), U("0"), U("-2")),
                                  apoAreaLine(U("Ｂ町"), U("7"), U("9"), U("0"), U("4")), // unknown group
                              });
    GridModel &grid = grids.Grid(ApoCaseGrid::OfficialArea);
    ApoListFailure failure;
    ASSERT_TRUE(Input_0061(folder(), grid, &failure)) << failure.description.toStdString();
    // Five lines give two rows: two lines each for Ａ町 and Ｂ町 fall together, and the line of Ｃ町 is
    // not taken.
    ASSERT_EQ(grid.MaxRows(), 2);
    // Group 1 goes to column 3 and group 5 to column 6, because group 4 has no column and the
    // later groups move up by one.
    EXPECT_EQ(apoRow(grid, 1), (QStringList{U("Ａ町"), U("3"), U("1.5"), {}, {}, U("-2"), {}}));
    // Groups 4 and 9 write no difference, yet the lot still gets its row with the text and number
    // filled.
    EXPECT_EQ(apoRow(grid, 2), (QStringList{U("Ｂ町"), U("7"), {}, {}, {}, {}, {}}));
    // The search ignores trailing blanks as well. It returns 0 for no match, which cannot be
    // mistaken for a data row because those start at 1.
    EXPECT_EQ(FindApoCaseRow(grid, U("Ｂ町 "), 7), 2);
    EXPECT_EQ(FindApoCaseRow(grid, U("Ｂ町"), 3), 0);

    // Every group in its column; a new listing starts from an empty grid.
    writeLines(U("0061.TXT"), {
                                  apoAreaLine(U("Ｄ"), U("1"), U("1"), U("0"), U("a")),
                                  apoAreaLine(U("Ｄ"), U("1"), U("2"), U("0"), U("b")),
                                  apoAreaLine(U("Ｄ"), U("1"), U("3"), U("0"), U("c")),
                                  apoAreaLine(U("Ｄ"), U("1"), U("5"), U("0"), U("d")),
                                  apoAreaLine(U("Ｄ"), U("1"), U("6.9"), U("0"), U("e")),
                              });
    // The failure argument may be left out when the caller only needs the result.
    ASSERT_TRUE(Input_0061(folder(), grid));
    ASSERT_EQ(grid.MaxRows(), 1);
    // Group 6.9 lands in the column of group 6, so the number is cut and not rounded. The rows of
    // the first listing are gone.
    EXPECT_EQ(apoRow(grid, 1), (QStringList{U("Ｄ"), U("1"), U("a"), U("b"), U("c"), U("d"), U("e")}));
}

// Item 35 is a date written as yyyymmdd. It fills four cells: era code, era name, year and month;
// the day is not listed.
TEST_F(ApoListFilesTest, PointLinesFillTheirColumnsAndTheEra) {
    ASSERT_TRUE(WriteEraMasterFile(path(U("MASTER/MST_001.MDB"))));
    writeLines(U("0053.TXT"), {
                                  apoMarkedLine(U("p"), 52, {{35, U("20190501")}, {49, U("-3")}, {52, U("1")}}),
                                  apoMarkedLine(U("q"), 52, {{35, U("0")}, {49, U("2")}, {52, QString()}}),
                                  apoMarkedLine(U("s"), 52, {{35, U(" 19800115 ")}}), // 昭和: not in the master
                              });
    GridModel &grid = grids.Grid(ApoCaseGrid::BenchmarkPoint);
    ApoListFailure failure;
    ASSERT_TRUE(Input_0053(folder(), grid, &failure)) << failure.description.toStdString();
    ASSERT_EQ(grid.MaxRows(), 3);
    // The year agrees with the date's year less the era code: 2019 - 2018 = 1. Item 49 is listed
    // as -2 where it held -3 and item 52 held 1, which fits their sum, -3 + 1.
    EXPECT_EQ(apoRow(grid, 1),
              (QStringList{U("p2"), U("p3"), U("p4"), U("p5"), U("2018"), U("令和"), U("1"), U("5"), U("p21"), U("p42"),
                           U("p46"), U("p47"), U("p48"), U("-2"), U("p50"), U("p51")}));
    // Date 0 leaves the four era cells empty and is no failure. With item 52 empty, item 49 keeps
    // its value 2.
    EXPECT_EQ(apoRow(grid, 2), (QStringList{U("q2"),
                                            U("q3"),
                                            U("q4"),
                                            U("q5"),
                                            {},
                                            {},
                                            {},
                                            {},
                                            U("q21"),
                                            U("q42"),
                                            U("q46"),
                                            U("q47"),
                                            U("q48"),
                                            U("2"),
                                            U("q50"),
                                            U("q51")}));
    // The blanks around 19800115 do not matter. Without a master entry the name is still found,
    // but the code is 0 and the year stays 1980.
    EXPECT_EQ(grid.GetText(ApoPointCol::EraCode, 3), U("0"));
    EXPECT_EQ(grid.GetText(ApoPointCol::EraName, 3), U("昭和"));
    EXPECT_EQ(grid.GetText(ApoPointCol::Year, 3), U("1980"));
    EXPECT_EQ(grid.GetText(ApoPointCol::Month, 3), U("1"));
}

// An era master that is there but cannot be read fails the listing with its error (for the retry prompt) rather
// than listing era code 0 and the Gregorian year.
TEST_F(ApoListFilesTest, AnUnreadableEraMasterFailsThePointListing) {
    QFile damaged(path(U("MASTER/MST_001.MDB")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, '\x5a'));
    // Closing flushes the bytes to disk, so the listing meets the damaged file and not an empty
    // one.
    damaged.close();
    writeLines(U("0052.TXT"), {apoMarkedLine(U("p"), 52, {{35, U("20190501")}})});
    GridModel &grid = grids.Grid(ApoCaseGrid::OfficialPoint);
    ApoListFailure failure;
    EXPECT_FALSE(Input_0052(folder(), grid, &failure));
    // Only the presence of an error number is checked here. The description has to name the master
    // and not 0052.TXT, since that is the file the user must see to.
    EXPECT_NE(failure.number, 0);
    EXPECT_TRUE(failure.description.contains(U("MST_001.MDB"))) << failure.description.toStdString();
    EXPECT_TRUE(grid.GetText(ApoPointCol::EraCode, 1).isEmpty());
}

TEST_F(ApoListFilesTest, DirectIncomePairKeepsQuotedCommasAndNeedsBothFiles) {
    writeLines(U("0071.TXT"), {apoMarkedLine(U("a"), 30)});
    GridModel &grid = grids.Grid(ApoCaseGrid::DirectIncome);
    // With one file of the pair absent the step succeeds and lists nothing, even though 0071.TXT
    // has a line.
    ASSERT_TRUE(Input_0071_0072(folder(), grid));
    EXPECT_EQ(grid.MaxRows(), 0); // 0072.TXT missing

    // Item 3 has an ASCII comma inside quotes and item 4 a full-width comma without quotes.
    // Neither may split: one shift would move b45 and the later markers out of their cells.
    writeLines(U("0072.TXT"), {apoMarkedLine(U("b"), 54, {{3, U("\"ア,イ\"")}, {4, U("イ，ウ")}})});
    ASSERT_TRUE(Input_0071_0072(folder(), grid));
    ASSERT_EQ(grid.MaxRows(), 1);
    // Fourteen cells come from 0072.TXT; only the last one, a26, comes from 0071.TXT. The quotes
    // around item 3 are gone.
    EXPECT_EQ(apoRow(grid, 1),
              (QStringList{U("ア,イ"), U("イ，ウ"), U("b45"), U("b46"), U("b47"), U("b48"), U("b49"), U("b50"),
                           U("b51"), U("b28"), U("b32"), U("b52"), U("b35"), U("b54"), U("a26")}));
    EXPECT_EQ(FindApoCaseRow(grid, U("ア,イ"), 0), 1); // "イ，ウ" reads as the number 0
}

TEST_F(ApoListFilesTest, DevelopmentPairTakesBothLinesAndTheRate) {
    writeLines(U("JIREI41.TXT"), {apoMarkedLine(U("j"), 133), apoMarkedLine(U("m"), 133)});
    // Lines pair by position, j with k and m with n. Item 38 is a percentage and is listed as a
    // fraction: 95 gives "0.95".
    writeLines(U("JIREI42.TXT"),
               {apoMarkedLine(U("k"), 116, {{38, U("95")}}), apoMarkedLine(U("n"), 116, {{38, U("0")}})});
    GridModel &grid = grids.Grid(ApoCaseGrid::Development);
    ApoListFailure failure;
    ASSERT_TRUE(Input_JIREI41(folder(), grid, &failure)) << failure.description.toStdString();
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(apoRow(grid, 1), (QStringList{U("j1"), U("j2"), U("j39"), U("j45"), U("j40"), U("j46"), U("j123"),
                                            U("j126"), U("j128"), U("k35"), U("k30"), U("k33"), U("k116"), U("k36"),
                                            U("0.95"), U("j133"), U("k39"), U("k40")}));
    // A rate of 0 is shown as an empty cell and does not fail the row; an empty item 38 does fail,
    // as the next test shows.
    EXPECT_EQ(grid.GetText(15, 2), QString());
    EXPECT_EQ(grid.GetText(1, 2), U("m1"));
    EXPECT_EQ(grid.GetText(18, 2), U("n40"));
}

TEST_F(ApoListFilesTest, BadNumbersAndShortPairsFailKeepingEarlierRows) {
    // One faulty input: the files to write, the step to run, and the error number and rows
    // expected afterwards.
    struct Case {
        const char *name;
        QStringList lines;
        const char *second; // the pair's other file, or null
        QStringList secondLines;
        ApoListStep step;
        ApoCaseGrid grid;
        int number;
        int rowsKept;
    };
    // This line has a date although no era master was written here, and its row is still kept. A
    // master that is absent is therefore no failure, unlike one that cannot be read.
    const QString goodPoint = apoMarkedLine(U("p"), 52, {{35, U("20190501")}});
    const QString goodArea = apoAreaLine(U("Ａ"), U("1"), U("1"), U("0"), U("1"));
    const Case cases[] = {
        {"0052.TXT",
         {goodPoint, apoMarkedLine(U("p"), 52, {{35, U("令和1年")}})},
         nullptr,
         {},
         ApoListStep::D0052,
         ApoCaseGrid::OfficialPoint,
         13,
         1},
        {"0052.TXT", {goodPoint, QString()}, nullptr, {}, ApoListStep::D0052, ApoCaseGrid::OfficialPoint, 13, 1},
        {"0062.TXT",
         {goodArea, apoAreaLine(U("Ｂ"), QString(), U("1"), U("0"), U("1"))},
         nullptr,
         {},
         ApoListStep::D0062,
         ApoCaseGrid::BenchmarkArea,
         13,
         1},
        {"0062.TXT",
         {goodArea, apoAreaLine(U("Ｂ"), U("2"), U("x"), U("0"), U("1"))},
         nullptr,
         {},
         ApoListStep::D0062,
         ApoCaseGrid::BenchmarkArea,
         13,
         1},
        {"0061.TXT", {goodArea, U("Ａ,1")}, nullptr, {}, ApoListStep::D0061, ApoCaseGrid::OfficialArea, 13, 1},
        {"JIREI41.TXT",
         {apoMarkedLine(U("j"), 133), apoMarkedLine(U("m"), 133)},
         "JIREI42.TXT",
         {apoMarkedLine(U("k"), 116, {{38, U("95")}}), apoMarkedLine(U("n"), 116, {{38, U("")}})},
         ApoListStep::JIREI41,
         ApoCaseGrid::Development,
         13,
         1},
        {"0071.TXT",
         {apoMarkedLine(U("a"), 30), apoMarkedLine(U("a"), 30)},
         "0072.TXT",
         {apoMarkedLine(U("b"), 54)},
         ApoListStep::D0071_0072,
         ApoCaseGrid::DirectIncome,
         62,
         1},
    };
    for (const Case &c : cases) {
        const QString name = U(c.name);
        writeLines(name, c.lines);
        if (c.second)
            writeLines(U(c.second), c.secondLines);
        ApoListFailure failure;
        EXPECT_FALSE(RunApoListStep(c.step, folder(), grids, &failure)) << c.name;
        EXPECT_EQ(failure.number, c.number) << c.name;
        // In the pair cases the failure names the second file, as that is where the bad or missing
        // line is.
        EXPECT_TRUE(failure.description.contains(c.second ? U(c.second) : name)) << failure.description.toStdString();
        EXPECT_TRUE(failure.description.contains(U("2 行目"))) << failure.description.toStdString();
        // The grids are shared by the cases. The count stays 1 when 0052.TXT is listed a second
        // time because a listing empties its grid first.
        EXPECT_EQ(grids.Grid(c.grid).MaxRows(), c.rowsKept) << c.name;
        QFile::remove(path(U("APOfficeData/") + name));
        if (c.second)
            QFile::remove(path(U("APOfficeData/") + U(c.second)));
    }
}

TEST_F(ApoListFilesTest, ListingFillsItsGridsAndEmptiesThemWhenFilesAreGone) {
    // No step in ApoListOrder carries this file's name. It is present so that the zero row counts
    // below are checked with it in the folder.
    writeLines(U("JIREI10.TXT"), {apoMarkedLine(U("t"), 40)});
    writeLines(U("0071.txt"), {apoMarkedLine(U("a"), 30)}); // small letters, as a disc may carry them
    writeLines(U("0072.TXT"), {apoMarkedLine(U("b"), 54)});
    writeLines(U("JIREI41.TXT"), {apoMarkedLine(U("j"), 133)});
    writeLines(U("JIREI42.TXT"), {apoMarkedLine(U("k"), 116, {{38, U("0")}})});
    writeLines(U("0052.TXT"), {apoMarkedLine(U("p"), 52, {{35, U("0")}})});
    writeLines(U("0053.TXT"), {apoMarkedLine(U("q"), 52, {{35, U("0")}})});
    writeLines(U("0061.TXT"), {apoAreaLine(U("Ａ"), U("1"), U("1"), U("0"), U("1"))});
    writeLines(U("0062.TXT"), {apoAreaLine(U("Ａ"), U("1"), U("2"), U("0"), U("2"))});
    // The order is fixed and not numeric: 0061 is listed before 0053.
    ASSERT_EQ(ApoListOrder(),
              (std::vector<ApoListStep>{ApoListStep::D0071_0072, ApoListStep::JIREI41, ApoListStep::D0052,
                                        ApoListStep::D0061, ApoListStep::D0053, ApoListStep::D0062}));
    for (ApoListStep step : ApoListOrder())
        ASSERT_TRUE(RunApoListStep(step, folder(), grids));
    // Indexed by ApoCaseGrid like the widths above; the grids at 0 and 2 are filled by none of the
    // six steps.
    const int rows[kApoCaseGridCount] = {0, 1, 0, 1, 1, 1, 1, 1};
    for (int i = 0; i < kApoCaseGridCount; ++i)
        EXPECT_EQ(grids.Grid(ApoCaseGrid(i)).MaxRows(), rows[i]) << i;
    // The marker q proves the row came from 0053.TXT; 0052.TXT, with the same layout, would give
    // p2.
    EXPECT_EQ(grids.Grid(ApoCaseGrid::BenchmarkPoint).GetText(1, 1), U("q2"));
    EXPECT_EQ(grids.Grid(ApoCaseGrid::BenchmarkArea).GetText(ApoAreaCol::Traffic, 1), U("2"));

    // The whole folder goes. The steps must still succeed, and must clear the rows of the previous
    // run and not leave them on show.
    QDir(folder()).removeRecursively();
    for (ApoListStep step : ApoListOrder())
        ASSERT_TRUE(RunApoListStep(step, folder(), grids));
    for (int i = 0; i < kApoCaseGridCount; ++i)
        EXPECT_EQ(grids.Grid(ApoCaseGrid(i)).MaxRows(), 0) << i;
    // The grids are empty by now, so rows are added by hand to give Empty() something to clear.
    grids.Grid(ApoCaseGrid::DirectIncome).SetMaxRows(3);
    grids.Empty();
    EXPECT_EQ(grids.Grid(ApoCaseGrid::DirectIncome).MaxRows(), 0);
}

} // namespace
} // namespace doza::test
