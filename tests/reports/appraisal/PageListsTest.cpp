// The page lists: titles, applicability and page numbers of each report style and numbering rule.
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/PageNumbers.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PageLists.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {
namespace {

// Keeps the two grids that Set_Page() fills side by side: sites holds the tick boxes and pages the
// page numbers, with the same row for the same lot in both. Page columns start at 6, so column 12
// is the seventh page.
class PageListsTest : public LotFixture {
protected:
    GridModel sites, pages;

    // Sets both grids up anew, so a second call within a test drops earlier ticks, numbers and
    // static cells.
    void rows(const QList<LotKey> &keys) {
        for (GridModel *g : {&sites, &pages})
            InitPageGrid(*g);
        for (const LotKey &k : keys) {
            const int row = AddSiteRow(sites, k, false);
            AddSiteRow(pages, k, false);
            // Every page starts out tickable; it is up to Set_Page() to make the cells static
            // whose page does not apply to the lot.
            for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
                Set_CellCheck(sites, col, row);
        }
    }
    // An adopted direct-method case (算定方法 1, 直番号 5) with the net income given.
    void income(const LotKey &key, double method = 1, double caseNo = 5, const QString &kanri = {}, double net = 100) {
        // The net income matters only to the check-18 test, which passes a negative one.
        put("SI_06.MDB", CreateDb_SI_06, key,
            {{"算定方法", method}, {"直番号", caseNo}, {"直管理", kanri}, {"直画地純収益", net}});
    }
    // A lot for which this is not called has no register entry, which item 7 treats in its own
    // way.
    void registerNo(const LotKey &key, double no) {
        put(RegisterDbFileName(7), CreateRegister, key, {{"整理番号", no}});
    }
    // Goes through Set_Page() without clearing the grids, so successive builds show what a change
    // of rule keeps and what it resets.
    PageListFrame build(int style, int item, bool group = false, bool check18 = false) {
        PageListSettings s;
        s.style = style;
        s.groupEvaluation = group;
        return Set_Page(sites, pages, s, {item, check18, 0});
    }
    // Cells without a number are returned as empty strings, so a missing page keeps its place in
    // the list.
    QStringList numbers(int row, int last = 13) const {
        QStringList out;
        for (int col = kFirstPageCol; col <= last; ++col)
            out << pages.GetText(col, row);
        return out;
    }
    // "C" a tick box, "-" a static cell, per page column.
    QString kinds(int row, int last = 13) const {
        QString out;
        for (int col = kFirstPageCol; col <= last; ++col)
            out += IsTickBox(sites, col, row) ? u'C' : u'-';
        return out;
    }
    // Empty parts are kept by split(), so "13,14,," stands for two numbers and two blank cells.
    static QStringList L(const char *csv) { return QString::fromUtf8(csv).split(u','); }
};

// Site A has the income supplements, site B has not.
TEST_F(PageListsTest, NumberingRulesOf2027Style) {
    // A has eight pages and B six, so item 0 runs 1 to 8 and then 9 to 14. Item 5 counts columns 6
    // to 9 and 10 to 13 as two separate series, which is why B has 5 to 8 and then 5 and 6. Items
    // 2 and 6 number only the first four or three pages, and item 4 leaves the first page blank
    // and starts at the second.
    const struct {
        int item;
        const char *a;
        const char *b;
    } cases[] = {
        {0, "1,2,3,4,5,6,7,8", "9,10,11,12,13,14,,"},
        {5, "1,2,3,4,1,2,3,4", "5,6,7,8,5,6,,"},
        {1, "1,2,3,4,5,6,7,8", "1,2,3,4,5,6,,"},
        {2, "1,2,3,4,,,,", "5,6,7,8,,,,"},
        {6, "1,2,3,,,,,", "4,5,6,,,,,"},
        {3, "1－1,1－2,1－3,1－4,1－5,1－6,1－7,1－8", "2－1,2－2,2－3,2－4,2－5,2－6,,"},
        {4, ",1－1,1－2,1－3,1－4,1－5,1－6,1－7", ",2－1,2－2,2－3,2－4,2－5,,"},
        {8, "東町,2,3,4,5,6,7,8", "東町,2,3,4,5,6,,"},
    };
    income(lot("A"));
    income(lot("B"), 1, 0, "  "); // a blank case key is no adopted case
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        // Fresh grids for each rule, because some rules leave numbers of the previous build
        // standing.
        rows({lot("A"), lot("B")});
        const PageListFrame frame = build(6, c.item);
        EXPECT_TRUE(frame.frameVisible);
        EXPECT_TRUE(frame.comboEnabled);
        EXPECT_EQ(numbers(1), L(c.a));
        EXPECT_EQ(numbers(2), L(c.b));
        EXPECT_EQ(kinds(1), "CCCCCCCC");
        EXPECT_EQ(kinds(2), "CCCCCC--");
    }
    EXPECT_EQ(sites.GetText(6, 0), "様式１(表紙)");
    EXPECT_EQ(pages.GetText(13, 0), "補足４(直２)");
    EXPECT_EQ(sites.GetText(14, 0), "");
    // Column 14 belongs to the breakdown page, which is hidden without group evaluation.
    EXPECT_TRUE(sites.ColHidden(14));
    EXPECT_FALSE(sites.ColHidden(13));
    // Fixed numbers of 様式１ are red; the municipality name widens the column.
    rows({lot("A")});
    build(6, 1);
    EXPECT_EQ(pages.ForeColor(6, 1), kRedNumber);
    EXPECT_EQ(pages.ForeColor(7, 1), kBlackNumber);
}

TEST_F(PageListsTest, IncomeSupplementsNeedAnAdoptedDirectCase) {
    // Method 1 is required, together with either a case number or a management key: 0 with "T-1"
    // is enough, 0 with an empty key is not.
    const struct {
        double method, caseNo;
        const char *kanri;
        bool applies;
    } cases[] = {{1, 5, "", true},  {1, 0, "T-1", true}, {1, 0, "", false},
                 {2, 5, "", false}, {3, 5, "", false},   {4, 5, "", false}};
    for (const auto &c : cases) {
        income(lot("A"), c.method, c.caseNo, QString::fromUtf8(c.kanri));
        rows({lot("A")});
        build(6, 0);
        EXPECT_EQ(kinds(1), c.applies ? "CCCCCCCC" : "CCCCCC--") << c.method << " " << c.caseNo << " " << c.kanri;
        // The sixth page keeps number 6 either way; only the two supplements behind it come and
        // go.
        EXPECT_EQ(pages.GetText(11, 1), "6");
        EXPECT_EQ(pages.GetText(12, 1), c.applies ? "7" : "");
    }
}

TEST_F(PageListsTest, FarmStyleShowsFourPagesButCountsTheHiddenOnes) {
    income(lot("A"));
    rows({lot("A"), lot("B")});
    build(7, 0);
    EXPECT_EQ(numbers(1, 9), L("1,2,3,4"));
    // A still uses up eight numbers, four of them on hidden columns, so B starts at 9 and not at
    // 5.
    EXPECT_EQ(pages.GetText(6, 2), "9");
    EXPECT_FALSE(sites.ColHidden(9));
    EXPECT_TRUE(sites.ColHidden(10));
    EXPECT_TRUE(pages.ColHidden(10));
}

TEST_F(PageListsTest, BreakdownPageOnlyForParentsWithChildren) {
    // A is a parent with one child and B a parent without children, so only the first row may
    // offer the breakdown page.
    addParent(lot("A"), 1);
    addChild(lot("A", 1), lot("A"), 1);
    addParent(lot("B"), 2);
    rows({lot("A"), lot("A", 1), lot("B")});
    build(6, 0, true);
    EXPECT_EQ(sites.GetText(14, 0), "要因別内訳");
    EXPECT_FALSE(sites.ColHidden(14));
    EXPECT_TRUE(IsTickBox(sites, 14, 1));
    EXPECT_FALSE(IsTickBox(sites, 14, 2));
    EXPECT_FALSE(IsTickBox(sites, 14, 3));
    // The breakdown page can be ticked but carries no page number.
    EXPECT_EQ(pages.GetText(14, 1), "");
}

TEST_F(PageListsTest, Check18AndRebuildsKeepOrRestoreTicks) {
    // The negative net income removes the supplements only when check 18 is on; the first build,
    // without it, still offers all eight pages.
    income(lot("A"), 1, 5, {}, -10);
    rows({lot("A")});
    build(6, 3);
    EXPECT_EQ(kinds(1), "CCCCCCCC");
    build(6, 3, false, true);
    EXPECT_EQ(kinds(1), "CCCCCC--");
    EXPECT_EQ(pages.GetText(12, 1), "");
    // Back under item 3: tickable again.
    build(6, 3);
    EXPECT_EQ(kinds(1), "CCCCCCCC");
    // A tick on 補足３ is cleared by the next item-3 build; under item 0 it survives.
    Check_Column(sites, 12, 1, 1);
    Check_Column(sites, 7, 1, 1);
    build(6, 3);
    EXPECT_FALSE(IsTicked(sites, 12, 1));
    EXPECT_TRUE(IsTicked(sites, 7, 1));
    Check_Column(sites, 12, 1, 1);
    build(6, 0);
    EXPECT_TRUE(IsTicked(sites, 12, 1));
    // Under item 0 a page made static stays static even when numbered again.
    build(6, 0, false, true);
    build(6, 0);
    EXPECT_EQ(pages.GetText(12, 1), "7");
    EXPECT_EQ(kinds(1), "CCCCCC--");
}

TEST_F(PageListsTest, RegisterNumbersUnderItems7And9) {
    registerNo(lot("A"), 305);
    // A register number of 0 prints as nothing, so under item 9 B looks the same as C, which has
    // no entry at all.
    registerNo(lot("B"), 0);
    rows({lot("A"), lot("B"), lot("C")});
    build(6, 9);
    EXPECT_EQ(numbers(1), L("305－1,305－2,305－3,305－4,305－5,305－6,,"));
    EXPECT_EQ(numbers(2), L("－1,－2,－3,－4,－5,－6,,"));
    EXPECT_EQ(numbers(3), L("－1,－2,－3,－4,－5,－6,,"));
    // Puts down serial numbers first: six pages for each site give C the numbers 13 to 18, which
    // item 7 then has to leave alone.
    build(6, 0);
    build(6, 7);
    EXPECT_EQ(numbers(1), L("305,305,305,305,305,305,,"));
    EXPECT_EQ(pages.ForeColor(6, 1), kRedNumber);
    // A site the register lacks keeps the numbers of the previous rule.
    EXPECT_EQ(numbers(3), L("13,14,15,16,17,18,,"));
}

// No lot is registered at all here. Item 9 then changes no numbers, unlike above, where C got －1
// to －6 while other lots had entries.
TEST_F(PageListsTest, Item9WithoutRegisterKeepsPreviousNumbers) {
    rows({lot("A")});
    build(6, 0);
    build(6, 9);
    EXPECT_EQ(numbers(1), L("1,2,3,4,5,6,,"));
    EXPECT_EQ(sites.GetText(6, 0), "様式１(表紙)");
}

TEST_F(PageListsTest, TokyoList) {
    QList<LotKey> keys;
    for (int i = 1; i <= 100; ++i)
        keys << lot(QString::number(i));
    // Only the third site has an adopted case, so it alone gets the sixth and seventh page.
    income(keys[2]);
    rows(keys);
    const PageListFrame frame = build(3, 0);
    EXPECT_TRUE(frame.frameVisible);
    // Item 0 was asked for, but style 3 dictates its own rule: the frame reports item 3 and locks
    // the choice.
    EXPECT_FALSE(frame.comboEnabled);
    EXPECT_EQ(frame.item, 3);
    EXPECT_EQ(sites.GetText(10, 0), "補足２(取引)");
    EXPECT_TRUE(sites.ColHidden(13));
    EXPECT_EQ(numbers(3, 12), L("03－01,03－02,03－03,03－04,03－05,03－06,03－07"));
    EXPECT_EQ(numbers(1, 12), L("01－01,01－02,01－03,01－04,01－05,,"));
    EXPECT_EQ(kinds(1, 12), "CCCCC--");
    // Site numbers have at least two digits, so 3 becomes 03 and 100 is not cut.
    EXPECT_EQ(pages.GetText(6, 100), "100－01");
}

TEST_F(PageListsTest, TokyoListOfOldParentChildStyle) {
    rows({lot("A"), lot("B"), lot("C")});
    Set_CellStatic(sites, 6, 1, 6, 3); // as the site list makes it in styles 1 and 2
    PageListSettings s;
    s.style = 1;
    s.pageNumberStyle = 2;
    const PageListFrame frame = Set_Page(sites, pages, s, {});
    EXPECT_FALSE(frame.frameVisible);
    // The static first page stays blank but is still counted, so the next one is 1－2. Here the
    // parts are not padded, unlike the list of style 3.
    EXPECT_EQ(pages.GetText(6, 1), "");
    EXPECT_EQ(pages.GetText(7, 1), "1－2");
    EXPECT_EQ(pages.GetText(10, 3), "3－5");
}

TEST_F(PageListsTest, H21SerialNumbersCountSummaryAndBreakdownPages) {
    addParent(lot("A"), 1);
    for (int i = 1; i <= 9; ++i)
        addChild(lot("A", i), lot("A"), i);
    addParent(lot("B"), 2);
    rows({lot("A"), lot("B")});
    PageListSettings s;
    s.style = 0;
    s.printFactorSummary = true;
    Set_Page(sites, pages, s, {});
    // The gaps are further sheets behind a column: page 2 follows the first and page 6 the fourth.
    // The breakdown of nine children takes 7 to 9, so B starts at 10; without children it has
    // three pages.
    EXPECT_EQ(numbers(1, 10), L("1,3,4,5,7"));
    EXPECT_EQ(numbers(2, 10), L("10,11,12,,"));
    EXPECT_EQ(kinds(2, 10), "CCC--");
    EXPECT_TRUE(sites.ColHidden(11));
    // The old parent/child style starts after the summary sheets and has no 様式１ number.
    rows({lot("A"), lot("B")});
    s.style = 2;
    // The last member, 3, is the number of summary sheets in front, so the first numbered page is
    // 4.
    Set_Page(sites, pages, s, {0, false, 3});
    EXPECT_EQ(numbers(1, 10), L(",4,5,6,8"));
    EXPECT_EQ(kinds(1, 10), "-CCCC");
}

TEST_F(PageListsTest, H21FourPageLists) {
    rows({lot("A"), lot("B")});
    PageListSettings s;
    s.style = 0;
    s.pageNumberStyle = 3;
    Set_Page(sites, pages, s, {});
    // Page number style 3 counts on through the sites, giving B 5 to 8; style 1 below restarts at
    // each site.
    EXPECT_EQ(numbers(2, 9), L("5,6,7,8"));
    EXPECT_EQ(sites.GetText(9, 0), "H21標準宅地調書");
    s.pageNumberStyle = 1;
    Set_Page(sites, pages, s, {});
    EXPECT_EQ(numbers(2, 9), L("1,2,3,4"));
    EXPECT_EQ(pages.ForeColor(6, 2), kRedNumber);
    // 横浜市様式 with nothing saved: told once, the first page keeps its text.
    pages.SetText(6, 1, "表");
    s.printStyle = 4;
    MsgBoxResponder r;
    r.answer(vbOK, "保存している頁番号はありません！");
    Set_Page(sites, pages, s, {});
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(numbers(1, 9), L("表,2,3,4"));
}

TEST_F(PageListsTest, H21SerialNumbersFollowTheSummaryAndBreakdownLayouts) {
    addParent(lot("A"), 1);
    for (int i = 1; i <= 9; ++i)
        addChild(lot("A", i), lot("A"), i);
    addParent(lot("B"), 2);
    // With layout 2 for both, the summary takes pages 4 to 12 and the breakdown 13 to 21, one page
    // per child, so B starts at 22. Breakdown layout 1 needs only 13 to 15, and B starts at 16.
    const struct {
        bool childSummary;
        int summaryLayout, breakdownLayout;
        const char *a, *b;
    } cases[] = {
        {false, 2, 2, "1,2,3,4,13", "22,23,24,,"}, // one page per child, no child summary sheets
        {true, 1, 2, "1,3,4,5,7", "16,17,18,,"},   // 9 children: one child summary, 2 summary, 9 breakdown pages
        {false, 2, 1, "1,2,3,4,13", "16,17,18,,"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a);
        rows({lot("A"), lot("B")});
        PageListSettings s;
        s.style = 0;
        s.printFactorSummary = true;
        s.printChildSummary = c.childSummary;
        s.factorSummaryLayout = c.summaryLayout;
        s.factorBreakdownLayout = c.breakdownLayout;
        Set_Page(sites, pages, s, {});
        EXPECT_EQ(numbers(1, 10), L(c.a));
        EXPECT_EQ(numbers(2, 10), L(c.b));
    }
}

TEST_F(PageListsTest, YokohamaFirstPageKeepsTheSavedNumbersInBlack) {
    rows({lot("A"), lot("B")});
    pages.SetText(6, 0, "H21様式１");
    pages.SetText(6, 2, "P-9");
    {
        MsgBoxResponder r;
        r.answer(vbOK, "頁番号を保存しました。");
        SavePageNumbers(pages);
    }
    // Empties the cell after saving, so P-9 can only come back from the saved numbers.
    pages.SetText(6, 2, "");
    PageListSettings s;
    s.style = 0;
    s.pageNumberStyle = 1;
    s.printStyle = 4;
    Set_Page(sites, pages, s, {});
    EXPECT_EQ(numbers(2, 9), L("P-9,2,3,4"));
    // Black tells a saved number from the fixed 1 of this numbering, which is red.
    EXPECT_EQ(pages.ForeColor(6, 2), kBlackNumber);
    // Item 8 widens the first column of the page-number grid to the longest municipality name.
    rows({LotKey{7, "とても長い名前の市区町村の東町", "A", 0, 0}});
    build(6, 8);
    EXPECT_GT(pages.ColWidth(6), 6.0);
    EXPECT_EQ(sites.ColWidth(6), 6.0);
    EXPECT_EQ(pages.ColWidth(7), 6.0);
}

TEST_F(PageListsTest, NoSitesChangesOnlyTheColumns) {
    // With no rows to number, titles and hidden columns must still be set for the chosen style.
    rows({});
    build(6, 0, true);
    EXPECT_EQ(sites.MaxRows(), 0);
    EXPECT_EQ(sites.GetText(14, 0), "要因別内訳");
    EXPECT_TRUE(sites.ColHidden(15));
}

} // namespace
} // namespace doza::test
