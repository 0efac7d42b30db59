// The area-factor consistency lists: the judgement of a ratio column, the groups of lots that compare one
// case with one point, and how the groups are laid out on the pages.
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "reports/checks/AreaFactorLists.h"
#include "support/RecordedPages.h"

#include "reports/checks/CheckListRows.h"
#include "platform/text/TextLiterals.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PrintJob.h"

#include <QDir>
#include <QFile>

using doza::U;

namespace doza::test {

// The spread is the largest ratio minus the smallest, times 100. A column is reversed when its
// smallest ratio is below 1 and its largest above 1. Up to the first limit there is no mark. Above
// it a reversed column gets ○, and above the second limit ◎. A column that is not reversed gets △
// above the second limit and nothing below it. With 0.90 and 1.15 the spread is 25 and reversed,
// hence ◎.
TEST(AreaFactorJudgement, MarksTheSpreadOfTheRatiosAgainstTheLimits) {
    const struct {
        // The rows lying exactly on a limit also guard against binary rounding: in plain double
        // arithmetic 1.05 - 0.95 comes out slightly above 0.1, which would wrongly pass a limit of
        // 10.
        std::vector<const char *> ratios;
        const char *mark;
    } cases[] = {
        {{"0.98", "1.03"}, ""},          // spread 5, reversed
        {{"0.95", "1.08"}, "○"},         // 13, reversed
        {{"0.90", "1.15"}, "◎"},         // 25, reversed
        {{"1.02", "1.20"}, ""},          // 18, not reversed
        {{"1.02", "1.25"}, "△"},         // 23, not reversed
        {{"1.00", "1.25"}, "△"},         // 1.00 is not below 1
        {{"0.75", "1.00"}, "△"},         // nor above
        {{"0.95", "1.05"}, ""},          // spread exactly limit ①
        {{"0.90", "1.10"}, "○"},         // exactly limit ②, reversed
        {{"1.00", "1.20"}, ""},          // exactly limit ②, not reversed
        {{"1.05", "1.10", "0.00"}, "◎"}, // a last 0.00 makes the smallest 0: spread 110, reversed
        {{"0.80", "0.95", "0.00"}, "△"}, // spread 95, not reversed
        {{"1.05", "0.00", "1.10"}, ""},  // a 0.00 between is replaced by the next ratio
        {{"1,234.00", "0.95"}, "◎"},
    };
    for (const auto &c : cases) {
        GridModel scratch;
        scratch.SetMaxCols(kAreaFactorColumns);
        scratch.SetMaxRows(int(c.ratios.size()));
        // Ratios go in as text in rows counted from 1. That is why "1,234.00" matters: if reading
        // stopped at the comma it would count as 1, the spread with 0.95 would be 5 and the mark
        // would be missing.
        for (size_t i = 0; i < c.ratios.size(); ++i)
            scratch.SetText(12, int(i) + 1, U(c.ratios[i]));
        EXPECT_EQ(JudgeAreaFactorColumn(scratch, 12, 10.0, 20.0), U(c.mark)) << c.ratios[0] << " " << c.ratios[1];
    }
}

// 1.005 is stored in binary slightly below its decimal value, so simple rounding to two decimals
// would give 1.00 where 1.01 is expected.
TEST(AreaFactorJudgement, RatiosKeepTwoDecimalsRoundedAwayFromZero) {
    const struct {
        double ratio;
        const char *text;
    } cases[] = {{95.0 / 100.0, "0.95"}, {1.005, "1.01"},      {0.98765, "0.99"},
                 {0.99449, "0.99"},      {1234.5, "1,234.50"}, {0, "0.00"}};
    for (const auto &c : cases)
        EXPECT_EQ(AreaFactorRatioText(c.ratio), U(c.text)) << c.ratio;
}

// Writes the case side of each lot to SI_05.MDB and the point side to SI_08.MDB under the same lot
// key, then runs a list and reads the recorded pages. The lists have to bring the two sides
// together again through that key.
class AreaFactorListsTest : public CheckListRows {
protected:
    // A lot comparing the case in `slot` with the point: the two area indexes and their condition differences.
    struct Use {
        // The lot that makes the comparison. Lots naming the same case and the same point form a
        // group.
        LotKey key;
        const char *kanri;
        double bango;
        // Divided by the point's index it gives the total ratio: 95 against 100 prints as 0.95.
        double caseIndex;
        const char *point;
        double point1, point2, pointIndex;
        // Differences from 100 for each condition. A case difference of 2 against a point
        // difference of 0 gives 102/100, printed as 1.02.
        Diffs caseDiffs{}, pointDiffs{};
        // Which of the lot's case places is used. It becomes the suffix of the field names and
        // selects the grid column of the differences.
        int slot = 1;
    };

    // Official points by default; `benchmark` writes the same into the 基 fields and grid column 37.
    void addUses(const std::vector<Use> &uses, const std::vector<LotKey> &children = {}, bool benchmark = false) {
        std::vector<LotKey> parents;
        std::vector<Row> sales, points;
        const QString m = benchmark ? U("基") : U("公");
        for (const Use &u : uses) {
            const bool child = std::find(children.begin(), children.end(), u.key) != children.end();
            // A parent enters the tree once however many uses name it, and a lot listed in
            // `children` is entered as a child and not as a parent.
            if (!child && std::find(parents.begin(), parents.end(), u.key) == parents.end())
                parents.push_back(u.key);
            const QString n = QString::number(u.slot);
            // The slot is part of the field name, so slot 3 fills 管理3, 番号3 and 地域格差3.
            sales.push_back(
                {u.key, {{U("管理") + n, U(u.kanri)}, {U("番号") + n, u.bango}, {U("地域格差") + n, u.caseIndex}}});
            points.push_back({u.key,
                              {{m + U("番号"), U(u.point)},
                               {m + U("番号１"), u.point1},
                               {m + U("番号２"), u.point2},
                               {m + U("地域格差"), u.pointIndex}}});
            // Slots lie four columns apart in the case grid: slot 1 is column 5, slot 2 column 9
            // and slot 3 column 13. The point has a fixed column instead, 33 or 37.
            addConditionCells(U("SI_05.MDB"), CreateDb_SI_05, u.key, 4 * u.slot + 1, u.caseDiffs);
            addConditionCells(U("SI_08.MDB"), CreateDb_SI_08, u.key, benchmark ? 37 : 33, u.pointDiffs);
        }
        addTree(parents, children);
        addRows(U("SI_05.MDB"), CreateDb_SI_05, sales);
        addRows(U("SI_08.MDB"), CreateDb_SI_08, points);
    }

    // n lots A1..An comparing case `kanri` with point P 1-2, total ratios alternating 0.90 and 1.15 (◎).
    static std::vector<Use> group(const char *kanri, int n, int firstLot = 1) {
        std::vector<Use> uses;
        // The two indexes alternate, so a group of two or more lots has both ratios and a spread
        // of 25 across 1. `firstLot` lets several groups use separate lot numbers.
        for (int i = 0; i < n; ++i)
            uses.push_back({lot(U("A"), firstLot + i), kanri, 1, i % 2 ? 115.0 : 90.0, "P", 1, 2, 100});
        return uses;
    }

    // Removes the databases written so far, so that lots of an earlier table row cannot join the
    // groups of the next one.
    static void resetWorkFolder() {
        QDir(LotWorkFolder()).removeRecursively();
        QDir().mkpath(LotWorkFolder());
    }
};

TEST_F(AreaFactorListsTest, AGroupPrintsItsHeadItsLinesAndItsMarks) {
    // The total column reads 0.95 and 1.08, spread 13 and reversed, hence ○. The first condition
    // reads 1.02 and 80/105 = 0.76, spread 26 and reversed, hence ◎. The other conditions stay at
    // 1.00 and get no mark.
    addUses({{lot("A"), "K", 3, 95, "P", 1, 2, 100, {2, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
             {lot("B"), "K", 3, 108, "P", 1, 2, 100, {-20, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}});
    const std::vector<ReportPage> pages = runList(MakeList_AreaFactorRepresentative);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(FieldText(p, U("Settei01")), U("10.0%"));
    EXPECT_EQ(FieldText(p, U("Settei02")), U("20.0%"));
    const struct {
        const char *name, *text;
        int x;
    } head[] = {{"JireiTitle01", "事例番号：", 1200}, {"JNumber1_01", "K", 3800},          {"JHyphen01", "－", 6900},
                {"JNumber2_01", "3", 7300},           {"TaishoTitle01", "公示地：", 9500}, {"TNumber1_01", "P", 12000},
                {"TNumber2_01", "1", 15000},          {"THyphen01", "－", 15600},          {"TNumber3_01", "2", 16000}};
    for (const auto &h : head) {
        EXPECT_EQ(FieldText(p, U(h.name)), U(h.text)) << h.name;
        EXPECT_EQ(p.object(U(h.name))->startX, h.x) << h.name;
        EXPECT_EQ(p.object(U(h.name))->startY, 6400) << h.name; // on line 1 the head stands above the box
    }
    // A: 0.95 total, 街路 102/100; B: 1.08 total, 街路 80/105.
    const struct {
        const char *name, *text;
    } cells[] = {{"Result1_01", "○"},   {"Result2_01", "◎"},   {"Result3_01", ""},    {"YouinHi01", "0.95"},
                 {"GairoHi01", "1.02"}, {"KotsuHi01", "1.00"}, {"JYouin01", "95.0"},  {"JGairo01", "2.0"},
                 {"DYouin01", "100.0"}, {"DGairo01", "0.0"},   {"Result1_02", ""},    {"Result2_02", ""},
                 {"YouinHi02", "1.08"}, {"GairoHi02", "0.76"}, {"JGairo02", "-20.0"}, {"DGairo02", "5.0"},
                 {"Number1_03", ""}};
    for (const auto &c : cells)
        EXPECT_EQ(FieldText(p, U(c.name)), U(c.text)) << c.name;
    EXPECT_EQ(FieldText(p, U("Number1_01")), LotNumberText(U("A"), 0, 0));
    EXPECT_EQ(FieldText(p, U("Number1_02")), LotNumberText(U("B"), 0, 0));

    // The box around lines 1 and 2, its column rules at the cells, one row rule between the lines.
    const ReportObject *box = p.object(U("Box01"));
    // The box positions are compared with the number cells and not with fixed coordinates, so the
    // checks follow the line layout of the form. A margin of 100 is kept above the first line and
    // below the last.
    const ReportObject *n1 = p.object(U("Number1_01")), *n2 = p.object(U("Number1_02"));
    EXPECT_TRUE(box->visible);
    EXPECT_EQ(box->startX, 1100);
    EXPECT_EQ(box->width(), 27800);
    EXPECT_EQ(box->startY, n1->startY - 100);
    EXPECT_EQ(box->endY, n2->startY + n2->height() + 100);
    const ReportObject *rule7 = p.object(U("TateLine07_01"));
    EXPECT_TRUE(rule7->visible);
    // Column rules are placed from the cells as well, 100 to the left of the column they open.
    EXPECT_EQ(rule7->startX, p.object(U("YouinHi02"))->startX - 100);
    EXPECT_EQ(rule7->startY, box->startY);
    EXPECT_EQ(rule7->endY, box->endY);
    EXPECT_TRUE(FieldVisible(p, U("YokoLine01_01")));
    // The row rule comes in two pieces. One ends at the first column rule and the other starts at
    // the seventh, which leaves the stretch between them without a rule.
    EXPECT_EQ(p.object(U("YokoLine01_01"))->endX, p.object(U("TateLine01_01"))->startX);
    EXPECT_EQ(p.object(U("YokoLine02_01"))->startX, rule7->startX);
    EXPECT_EQ(p.object(U("YokoLine02_01"))->startY, n1->startY + n1->height() + 100);
    for (const char *hidden : {"YokoLine01_02", "Box02", "TateLine07_02"})
        EXPECT_FALSE(FieldVisible(p, U(hidden))) << hidden;
}

TEST_F(AreaFactorListsTest, GroupsAreOneCaseWithOnePointByTwoOrMoreLots) {
    // The condition differences are zero in each row, so the total ratio alone decides whether a
    // group is marked. A group without any mark is not printed, as the row with 0.98 and 1.03
    // shows. In the last row the zero index gives 100/80 = 1.25 against 1.00, spread 25 and △, so
    // its page appears.
    const struct {
        const char *what;
        std::vector<Use> uses;
        std::vector<LotKey> children;
        int groups;
    } cases[] = {
        {"two lots, one case, one point",
         {{lot("A"), "K", 1, 90, "P", 1, 0, 100}, {lot("B"), "K", 1, 115, "P", 1, 0, 100}},
         {},
         1},
        {"another point", {{lot("A"), "K", 1, 90, "P", 1, 0, 100}, {lot("B"), "K", 1, 115, "Q", 1, 0, 100}}, {}, 0},
        {"another case number",
         {{lot("A"), "K", 1, 90, "P", 1, 0, 100}, {lot("B"), "K", 2, 115, "P", 1, 0, 100}},
         {},
         0},
        {"one of them a child lot",
         {{lot("A"), "K", 1, 90, "P", 1, 0, 100}, {lot("B"), "K", 1, 115, "P", 1, 0, 100}},
         {lot("B")},
         0},
        {"point numbers without its text",
         {{lot("A"), "K", 1, 90, "", 1, 0, 100}, {lot("B"), "K", 1, 115, "", 1, 0, 100}},
         {},
         0},
        {"slot 3 counts",
         {{lot("A"), "K", 1, 90, "P", 1, 0, 100, {}, {}, 3}, {lot("B"), "K", 1, 115, "P", 1, 0, 100}},
         {},
         1},
        {"slot 4 does not",
         {{lot("A"), "K", 1, 90, "P", 1, 0, 100, {}, {}, 4}, {lot("B"), "K", 1, 115, "P", 1, 0, 100}},
         {},
         0},
        {"within the limits", {{lot("A"), "K", 1, 98, "P", 1, 0, 100}, {lot("B"), "K", 1, 103, "P", 1, 0, 100}}, {}, 0},
        {"a zero index counts as 100",
         {{lot("A"), "K", 1, 0, "P", 1, 0, 80}, {lot("B"), "K", 1, 100, "P", 1, 0, 100}},
         {},
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        resetWorkFolder();
        addUses(c.uses, c.children);
        const std::vector<ReportPage> pages = runList(MakeList_AreaFactorRepresentative);
        // ASSERT stops here when the count is wrong, since the next check reads the first page.
        ASSERT_EQ(pages.size(), c.groups ? 1u : 0u);
        if (c.groups) {
            EXPECT_EQ(FieldText(pages[0], U("JNumber1_01")), U("K"));
        }
    }
}

TEST_F(AreaFactorListsTest, TheBenchmarkListReadsTheBenchmarkPointAndItsOwnLimits) {
    // Lot A gives 75/100 = 0.75 and lot B 100/90 = 1.11 in the fifth condition. Result1 belongs to
    // the total, so the mark of the fifth condition is Result6.
    addUses({{lot("A"), "K", 1, 100, "B", 0, 4, 100, {0, 0, 0, 0, -25}, {}},
             {lot("B"), "K", 1, 100, "B", 0, 4, 100, {}, {0, 0, 0, 0, -10}}},
            {}, true);
    // The same lots are run through the official list first, to show that the two kinds of point
    // are not mixed.
    EXPECT_TRUE(runList(MakeList_AreaFactorRepresentative).empty()); // no official point in these lots
    ReviewOptions limits = DefaultReviewOptions();
    // Thresholds 13 and 14 hold the limits of the benchmark list. They are set apart from the
    // official 10 and 20 so that reading the wrong pair would change both the printed percentage
    // and the mark.
    limits.setThreshold(13, 30.0);
    limits.setThreshold(14, 40.0);
    const std::vector<ReportPage> pages = runList(MakeList_AreaFactorDesignated, limits);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(QFileInfo(p.path()).fileName(), U("SI_Chk_3.crf"));
    EXPECT_EQ(FieldText(p, U("TaishoTitle01")), U("基準地："));
    EXPECT_EQ(FieldText(p, U("TNumber2_01")), QString()); // a first number 0 shows nothing
    EXPECT_EQ(FieldText(p, U("TNumber3_01")), U("4"));
    EXPECT_EQ(FieldText(p, U("Settei01")), U("30.0%"));
    EXPECT_EQ(FieldText(p, U("ETCHi01")), U("0.75"));
    EXPECT_EQ(FieldText(p, U("ETCHi02")), U("1.11")); // 100 / 90
    // Spread 36, reversed: above 30 and not above 40 (the official limits 10 and 20 would give ◎).
    EXPECT_EQ(FieldText(p, U("Result6_01")), U("○"));
}

TEST_F(AreaFactorListsTest, GroupsFollowEachOtherAndBreakAtTheEndOfAPage) {
    // Builds one group per size, with cases K, L and M and lot numbers running on: {3, 2} gives K
    // the lots A1 to A3 and L the lots A4 and A5. There are three case names, so at most three
    // sizes may be passed.
    const auto groups = [](std::initializer_list<int> sizes) {
        std::vector<Use> uses;
        int first = 1;
        const char *cases[] = {"K", "L", "M"};
        int g = 0;
        for (const int n : sizes) {
            for (const Use &u : group(cases[g++], n, first))
                uses.push_back(u);
            first += n;
        }
        return uses;
    };
    const struct {
        const char *what;
        std::vector<Use> uses;
        size_t pages;
    } cases[] = {{"3 and 2 lots share a page", groups({3, 2}), 1},
                 {"17 lots leave line 18: the next group moves on", groups({17, 2}), 2},
                 {"16 lots: the next head takes line 17", groups({16, 2}), 1},
                 {"18 lots leave line 19: the next group moves on", groups({18, 2}), 2},
                 {"19 lots leave line 20: the next group moves on", groups({19, 2}), 2},
                 {"20 lots fill the page; no empty page follows", groups({20}), 1},
                 {"25 lots go on at the next page", groups({25}), 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        resetWorkFolder();
        addUses(c.uses);
        const std::vector<ReportPage> pages = runList(MakeList_AreaFactorRepresentative);
        EXPECT_EQ(pages.size(), c.pages);
    }

    // 3 and 2: the second head takes line 4, its lots lines 5 and 6, in a box of its own.
    resetWorkFolder();
    addUses(groups({3, 2}));
    std::vector<ReportPage> pages = runList(MakeList_AreaFactorRepresentative);
    ASSERT_EQ(pages.size(), 1u);
    // Reads the height at which a line was printed from its number cell, so that heads and boxes
    // can be checked against it.
    const auto lineY = [](const ReportPage &p, int line) { return p.object(U("Number1_") + Two(line))->startY; };
    EXPECT_EQ(FieldText(pages[0], U("JNumber1_02")), U("L"));
    EXPECT_EQ(pages[0].object(U("JireiTitle02"))->startY, lineY(pages[0], 3) + 600);
    EXPECT_EQ(FieldText(pages[0], U("Number1_04")), QString());
    EXPECT_EQ(FieldText(pages[0], U("Number1_05")), LotNumberText(U("A"), 4, 0));
    EXPECT_EQ(FieldText(pages[0], U("Result1_05")), U("◎"));
    // The box starts at the first lot line and leaves the head above it.
    EXPECT_EQ(pages[0].object(U("Box02"))->startY, lineY(pages[0], 5) - 100);
    EXPECT_FALSE(FieldVisible(pages[0], U("YokoLine01_03"))); // the last line of a group has no rule below
    EXPECT_TRUE(FieldVisible(pages[0], U("YokoLine01_05")));

    // 17 and 2: the second group opens page 2 with its head above line 1.
    resetWorkFolder();
    addUses(groups({17, 2}));
    pages = runList(MakeList_AreaFactorRepresentative);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[1], U("JNumber1_01")), U("L"));
    EXPECT_EQ(pages[1].object(U("JNumber1_01"))->startY, 6400);
    EXPECT_EQ(FieldText(pages[1], U("Number1_01")), LotNumberText(U("A"), 18, 0));

    // 25: lines 1 to 20, then lines 1 to 5 of a new box without head and without marks.
    resetWorkFolder();
    addUses(groups({25}));
    pages = runList(MakeList_AreaFactorRepresentative);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[0], U("Number1_20")), LotNumberText(U("A"), 20, 0));
    EXPECT_EQ(FieldText(pages[1], U("Number1_01")), LotNumberText(U("A"), 21, 0));
    EXPECT_EQ(FieldText(pages[1], U("Number1_05")), LotNumberText(U("A"), 25, 0));
    // A group that runs over is continued without repeating its head or its marks. They stand on
    // the page where it began, although they were judged over its 25 lots.
    EXPECT_EQ(FieldText(pages[1], U("JireiTitle01")), QString());
    EXPECT_EQ(FieldText(pages[1], U("Result1_01")), QString());
    EXPECT_TRUE(FieldVisible(pages[1], U("Box01")));
    EXPECT_EQ(pages[1].object(U("Box01"))->startY, lineY(pages[1], 1) - 100);
    // The box objects are counted anew on each page: the continuation uses Box01 and leaves Box02
    // hidden.
    EXPECT_FALSE(FieldVisible(pages[1], U("Box02")));
}

TEST_F(AreaFactorListsTest, TheTitlePageNamesTheMunicipalityAndTheAppraiserButNotHisNumber) {
    AddTitle(13101, U("東町"), 42, U("評価員甲"));
    addUses(group("K", 2));
    const std::vector<ReportPage> pages = runList(MakeList_AreaFactorRepresentative);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("SikuNo")), U("13101"));
    EXPECT_EQ(FieldText(pages[0], U("SikuName")), U("東町"));
    EXPECT_EQ(FieldText(pages[0], U("HyokainName")), U("評価員甲"));
    // The number 42 was stored with the title, so an empty field here means that it was left out
    // and not that it was unknown.
    EXPECT_EQ(FieldText(pages[0], U("HyokainNo")), QString());
}

// Without a title page the head stays empty; a missing database or form, or a folder in the work file's
// place, gives no page; only the last says why.
TEST_F(AreaFactorListsTest, NoPageWithoutItsDatabasesFormOrWorkFile) {
    addUses(group("事例番号あいう", 2)); // 14 bytes keep the form's width
    std::vector<ReportPage> pages = runList(MakeList_AreaFactorRepresentative);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("SikuName")), QString());
    EXPECT_EQ(FieldText(pages[0], U("HyokainName")), QString());
    // Compared with the field of the form itself, so the check holds whatever width the form file
    // gives it.
    EXPECT_EQ(pages[0].object(U("JNumber1_01"))->font.zenWidth,
              pages[0].form().find(U("JNumber1_01"))->font.zenWidth);
    {
        MsgBoxResponder boxes; // any box would fail the test
        for (const char *name : {"SI_08.MDB", "SI_05.MDB", "SI_04.MDB"}) {
            // The file is renamed and not deleted, so it can be put back and the next round misses
            // a single database again.
            const QString file = LotFilePath(U(name)), saved = file + U(".saved");
            ASSERT_TRUE(QFile::rename(file, saved));
            // EXPECT and not ASSERT: even if the check fails, the test goes on and gives the file
            // its name back.
            EXPECT_TRUE(runList(MakeList_AreaFactorRepresentative).empty()) << name;
            ASSERT_TRUE(QFile::rename(saved, file));
        }
        using Make = bool (*)(CheckListRun &);
        const std::pair<const char *, Make> lists[] = {{"SI_Chk_2.crf", MakeList_AreaFactorRepresentative},
                                                       {"SI_Chk_3.crf", MakeList_AreaFactorDesignated}};
        for (const auto &[form, make] : lists) {
            const QString path = ReportFormPath(U(form));
            // The form files are looked up by the report code's own path function, so a form left
            // renamed would be missing for whatever runs next.
            ASSERT_TRUE(QFile::rename(path, path + U(".saved")));
            EXPECT_TRUE(runList(make).empty()) << form;
            ASSERT_TRUE(QFile::rename(path + U(".saved"), path));
        }
        EXPECT_TRUE(boxes.calls().empty());
    }
    // A folder with the name of the work file keeps that file from being created. This is the one
    // failure here that is reported, so exactly this run is given an answer for its box.
    QDir().mkpath(CheckWorkFolder() + U("/Work.MDB"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_TRUE(runList(MakeList_AreaFactorRepresentative).empty());
    EXPECT_TRUE(boxes.allAnswered());
    QDir(CheckWorkFolder() + U("/Work.MDB")).removeRecursively();
    // With the folder gone the same data prints its page again, which shows that the failed runs
    // left nothing behind that blocks a later one.
    EXPECT_EQ(runList(MakeList_AreaFactorRepresentative).size(), 1u);
}

// The counterpart of the 14-byte key in the test above: at 20 bytes the key no longer keeps the
// form's width and is set to 260.
TEST_F(AreaFactorListsTest, ALongCaseKeyIsPrintedNarrower) {
    addUses(group("とても長い事例の管理", 2)); // 10 characters, 20 bytes
    const std::vector<ReportPage> pages = runList(MakeList_AreaFactorRepresentative);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].object(U("JNumber1_01"))->font.zenWidth, 260);
}

} // namespace doza::test
