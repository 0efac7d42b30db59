// The wizard's check lists: 35 lines a page, the page count on every page, long lines narrowed, the category
// form skipping hidden rows, and an empty grid refused.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "cases/rates/wizard/CheckListPrint.h"
#include "common/ErrorBox.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/rates/CheckList2027.h"
#include "support/RecordedPages.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

// Recording brackets each test, so the pages a check list produces can be collected with
// TakeRecordedPages and read field by field. It starts after the base environment is up and stops
// before that is taken down.
class CheckList2027Test : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        StartRecordingPages();
    }
    void TearDown() override {
        StopRecordingPages();
        TestEnv::TearDown();
    }
    // Columns and rows count from 1, and SetText takes the column first. Each text names its own
    // cell: fill(g, 40, 2) puts 行7-2 into column 2 of row 7, so a test can tell which grid row a
    // printed line came from.
    static void fill(GridModel &g, int rows, int cols = 1) {
        g.SetMaxCols(cols);
        g.SetMaxRows(rows);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                g.SetText(c, r, QStringLiteral("行%1-%2").arg(r).arg(c));
    }
    // A field the page does not have gives -1, so an expected width of 250 then fails without a
    // null pointer being read.
    static int zenWidth(const ReportPage &page, const QString &field) {
        const ReportObject *o = page.object(field);
        return o ? o->font.zenWidth : -1;
    }
};

TEST_F(CheckList2027Test, ThirtyFiveLinesAPageWithThePageCount) {
    // The row counts sit on the page boundaries: 35 just fills one page, 36 opens a second, and 71
    // = 2 * 35 + 1 opens a third.
    struct Case {
        int rows;
        std::vector<QString> pageNumbers;
    } cases[] = {{1, {U("1/1")}}, {35, {U("1/1")}}, {36, {U("1/2"), U("2/2")}}, {71, {U("1/3"), U("2/3"), U("3/3")}}};
    for (const Case &c : cases) {
        GridModel g;
        fill(g, c.rows);
        ASSERT_TRUE(H24_CheckList2027(kPrintPreview, g)) << c.rows;
        // The page counts of later rounds hold only because taking the pages also empties the
        // recorder.
        const std::vector<ReportPage> pages = TakeRecordedPages();
        ASSERT_EQ(pages.size(), c.pageNumbers.size()) << c.rows;
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(FieldText(pages[p], U("ページ番号")), c.pageNumbers[p]);
            // This test sets no clock of its own, so only the shape of the stamp is checked, not
            // its value.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                            .match(FieldText(pages[p], U("印刷日付")))
                            .hasMatch())
                << FieldText(pages[p], U("印刷日付")).toStdString();
        }
        // The line fields count from 01 on each page; the row number runs over the whole list.
        const ReportPage &last = pages.back();
        // With 71 rows the last page has index 2, so its first line is 2 * 35 + 1 = 71; with 35
        // rows it is 1.
        const int first = int(pages.size() - 1) * 35 + 1;
        EXPECT_EQ(FieldText(last, U("行番号01")), QString::number(first));
        EXPECT_EQ(FieldText(last, U("内容01")), QStringLiteral("行%1-1").arg(first));
        if (c.rows % 35 != 0)
            EXPECT_EQ(FieldText(last, QStringLiteral("内容%1").arg(c.rows % 35 + 1, 2, 10, QLatin1Char('0'))), QString());
    }
}

TEST_F(CheckList2027Test, EachPageIsStampedWhenItOpensAndEachRunAnew) {
    // The clock moves on by a minute at every reading.
    int readings = 0;
    // The stamps below show how often the clock is read: once for each page. One more reading
    // anywhere in a run would push the later stamps on by a minute.
    SetClock([&] { return QDateTime(QDate(2027, 1, 4), QTime(9, 0)).addSecs(60 * readings++); });
    // A shared_ptr runs its deleter even when it holds null, so the clock is put back also when an
    // ASSERT leaves the test early. It is declared after readings and is therefore destroyed
    // first, before the counter the clock refers to is gone.
    const std::shared_ptr<void> systemClock(nullptr, [](void *) { SetClock({}); });
    GridModel g;
    fill(g, 71);
    ASSERT_TRUE(H24_CheckList2027(kPrintPreview, g));
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(FieldText(pages[0], U("印刷日付")), U("2027/01/04 09:00:00"));
    EXPECT_EQ(FieldText(pages[1], U("印刷日付")), U("2027/01/04 09:01:00"));
    EXPECT_EQ(FieldText(pages[2], U("印刷日付")), U("2027/01/04 09:02:00"));

    // The three pages above used up readings 0 to 2, so this run must open at 09:03; a stamp kept
    // from the first run would show 09:00 to 09:02.
    GridModel kubun;
    fill(kubun, 36, 2);
    ASSERT_TRUE(H24_CheckList2027Kubun(kPrintPreview, kubun));
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(FieldText(pages[0], U("印刷日付")), U("2027/01/04 09:03:00"));
    EXPECT_EQ(FieldText(pages[1], U("印刷日付")), U("2027/01/04 09:04:00"));
}

TEST_F(CheckList2027Test, LinesLongerThan170BytesAreNarrowed) {
    GridModel g;
    g.SetMaxCols(1);
    g.SetMaxRows(3);
    g.SetText(1, 1, QString(170, QLatin1Char('a')));
    g.SetText(1, 2, QString(85, QChar(0x3042)));                          // 170 bytes of full-width kana
    g.SetText(1, 3, QString(85, QChar(0x3042)) + QLatin1Char('a'));     // 171
    ASSERT_TRUE(H24_CheckList2027(kPrintPreview, g));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    // The normal width comes from the form itself, so it is read from the 170-byte line and first
    // shown to differ from 250. The comparisons for the other two lines mean something only after
    // that.
    const int normal = zenWidth(pages[0], U("内容01"));
    EXPECT_NE(normal, 250);
    EXPECT_EQ(zenWidth(pages[0], U("内容02")), normal);
    EXPECT_EQ(zenWidth(pages[0], U("内容03")), 250);
}

TEST_F(CheckList2027Test, EmptyGridIsRefusedWithoutAJob) {
    GridModel g;
    g.SetMaxCols(1);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("印刷したい宅地に印をつけて下さい"));
    EXPECT_FALSE(H24_CheckList2027(kPrintPreview, g));
    EXPECT_TRUE(boxes.allAnswered());
    // No recorded page means the refusal came before the first page was opened, not after a blank
    // one.
    EXPECT_TRUE(TakeRecordedPages().empty());
}

TEST_F(CheckList2027Test, CategoryFormSkipsHiddenRowsAndKeepsTheirNumbers) {
    GridModel g;
    fill(g, 40, 2);
    for (int r : {2, 3, 4, 5, 6})
        g.SetRowHidden(r, true); // 35 rows are left: one page
    g.SetText(2, 40, QString(161, QLatin1Char('b')));
    ASSERT_TRUE(H24_CheckList2027Kubun(kPrintPreview, g));
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("ページ番号")), U("1/1"));
    EXPECT_EQ(FieldText(pages[0], U("行番号02")), U("7"));
    EXPECT_EQ(FieldText(pages[0], U("区分02")), U("行7-1"));
    EXPECT_EQ(FieldText(pages[0], U("内容02")), U("行7-2"));
    EXPECT_EQ(FieldText(pages[0], U("行番号35")), U("40"));
    EXPECT_EQ(zenWidth(pages[0], U("内容35")), 250);
    EXPECT_NE(zenWidth(pages[0], U("内容34")), 250);
}

TEST_F(CheckList2027Test, InstalledAsTheWizardsPrinter) {
    GridModel g;
    fill(g, 2);
    // The printer is a setting shared by the whole process, so it is emptied first to show that
    // nothing prints without one, and emptied again at the end so that later tests do not inherit
    // it.
    SetWizardCheckListPrinter({});
    EXPECT_FALSE(PrintWizardCheckList(kPrintPreview, g));
    InstallRateCheckLists();
    EXPECT_TRUE(PrintWizardCheckList(kPrintPreview, g));
    EXPECT_EQ(TakeRecordedPages().size(), 1u);
    SetWizardCheckListPrinter({});
}

} // namespace
