/*
 * Checks how stored factor sets become printed pages, and how a print job and its dialog drive
 * that. The fixture writes sets of kinds 1 to 4 into databases in a work folder, and
 * FactorSetPages turns one set into positioned texts (kinds 1 and 2) or into list fields with a
 * header (kinds 3 and 4). The painting tests then send those pages through OutputFactorPage to
 * recording sinks, so the form, paper and cell contents can be read back. The job tests add a grid
 * of sets whose ticked rows RunFactorPrintJob works through, and the last test reaches the same
 * job through the SI_YOU_P01 dialog.
 */
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "appraisal/tables/FactorItemPrint.h"
#include "appraisal/tables/ui/SI_YOU_P01.h"
#include "common/Context.h"
#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "storage/ComparisonTableDbs.h"
#include "support/PageCells.h"
#include "support/TestEnv.h"

using doza::U;

namespace doza {
namespace test {}
namespace {

// Base of both groups of tests. It has no database at the start: a kind's file exists only after
// makeSet was called for it, which the job tests use to get a kind without a database.
class FactorItemPrintTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // makeSet creates its files directly in this folder, so the folder has to exist before any
        // test body runs.
        workFile().gszWorkPath = path(U("work"));
        QDir().mkpath(workFile().gszWorkPath);
    }
    QString file(int kind) const { return workFile().gszWorkPath + U("/SI_YOU_%1.MDB").arg(kind); }

    // A set of the kind whose rows carry "項目<row>" in the kind's item field; row 0 holds the count.
    Database makeSet(int kind, const std::vector<int> &rows, int count = 0, bool header = true) {
        // Indexed by kind - 1, so kind must be 1 to 4.
        void (*create[])(const QString &) = {CreateDb_SI_YOU_1, CreateDb_SI_YOU_2, CreateDb_SI_YOU_3,
                                             CreateDb_SI_YOU_4};
        // An existing file is kept, so a second call for the same kind adds its rows to the
        // earlier ones. A test that needs a fresh set must remove the file first.
        if (!QFileInfo::exists(file(kind)))
            create[kind - 1](file(kind));
        Database db = Database::OpenDatabase(file(kind));
        // Leaving the header out gives a set with item rows but no 主テーブル record. Only kind 1 has a
        // 様式種類 to fill.
        if (header)
            db.Execute(kind == 1
                           ? U("INSERT INTO 主テーブル (用途区域, 書式名, 様式種類) VALUES ('住宅', '標準', '親子')")
                           : U("INSERT INTO 主テーブル (用途区域, 書式名) VALUES ('住宅', '標準')"));
        // Kinds 1 and 2 keep their item in 要因項目 beside 標宅項目; kinds 3 and 4 use 項目名 and 比準項目. The
        // method texts differ too, 直線 against 格差, so a test can tell which family a value came
        // from.
        const bool factors = kind <= 2;
        // The count is text in the item field of row 0: a count of 11 is stored as "11項目". Kinds 3
        // and 4 get no such row.
        if (factors)
            db.Execute(
                U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES ('住宅', '標準', 0, ?)"),
                {QString::number(count) + U("項目")});
        for (int row : rows) {
            const QString item = U("項目") + QString::number(row);
            if (factors)
                db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目, 比準方法) "
                             "VALUES ('住宅', '標準', ?, ?, '標宅', '直線')"),
                           {double(row), item});
            else
                db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 項目名, 比準項目, 比準方法) "
                             "VALUES ('住宅', '標準', ?, ?, '比準', '格差')"),
                           {double(row), item});
        }
        return db;
    }
    // Returns the first box whose whole text matches, or null. For texts repeated on each row,
    // such as 直線, that is the first one placed. The pointer refers into the page, which must
    // outlive it.
    static const PrintTextBox *find(const FactorPrintPage &page, const QString &text) {
        const auto it =
            std::find_if(page.texts.begin(), page.texts.end(), [&](const PrintTextBox &t) { return t.text == text; });
        return it == page.texts.end() ? nullptr : &*it;
    }
    // Both ends are included: range(3, 5) gives 3, 4, 5.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i)
            out.push_back(i);
        return out;
    }
};

TEST_F(FactorItemPrintTest, KindOnePlacesRowsInTwoColumnsAndLeavesGaps) {
    std::vector<int> rows = range(1, 34);
    // Index 4 holds row 5. The stored count stays 34, so the gap lies inside the counted range.
    rows.erase(rows.begin() + 4); // row 5 missing
    Database db = makeSet(1, rows, 34);
    const std::vector<FactorPrintPage> pages = FactorSetPages(db, 1, U("住宅"), U("標準"));
    ASSERT_EQ(pages.size(), 1u);
    const FactorPrintPage &page = pages[0];
    EXPECT_EQ(page.form, U("SI_YOU_1.crf"));
    struct At {
        const char *text;
        double x, y;
    };
    // Lines are 600 apart and follow the row number, not the number of rows found: row 6 is at
    // 3500 + 5 * 600 = 6500 although row 5 is missing. Row 26 ends the left column at 18500; row
    // 27 starts the right one at 3500 again, and row 34 is at 3500 + 7 * 600 = 7700.
    const At expected[] = {{"住宅", 3800, 2200},    {"標準", 9500, 2200},   {"親子", 16700, 2200},
                           {"項目1", 2100, 3500},   {"項目6", 2100, 6500},  {"項目26", 2100, 18500},
                           {"項目27", 15400, 3500}, {"項目34", 15400, 7700}};
    for (const At &a : expected) {
        SCOPED_TRACE(a.text);
        const PrintTextBox *t = find(page, U(a.text));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, a.x);
        EXPECT_EQ(t->y, a.y);
    }
    EXPECT_EQ(find(page, U("項目5")), nullptr);
    // The three values of a row at x0, x0 + 5600 and x0 + 11100.
    const auto row27 = std::count_if(page.texts.begin(), page.texts.end(), [](const PrintTextBox &t) {
        // Row 1 shares the height 3500, so the x positions are needed to pick out row 27 alone.
        return t.y == 3500 && (t.x == 15400 || t.x == 21000 || t.x == 26500);
    });
    EXPECT_EQ(row27, 3);
    // Three header texts and three values for each of the 33 stored rows, 102 in all; the missing
    // row adds no blank boxes.
    EXPECT_EQ(page.texts.size(), 3u + 33 * 3);
}

// Every kind's page as it is painted on its form: items, standard items and methods inside one cell each,
// clear of the captions.
TEST_F(FactorItemPrintTest, EveryKindsPageKeepsItsValuesInTheirCells) {
    RecordPrinterAndPreview();
    ClearRecordedJobs();
    ASSERT_TRUE(BeginPrintJob(kPrintPreview));
    for (int kind = 1; kind <= 4; ++kind) {
        // Kind 1 is filled with 52 rows, two columns of 26.
        Database db = makeSet(kind, range(1, kind == 1 ? 52 : 83), kind == 1 ? 52 : 83);
        for (const FactorPrintPage &page : FactorSetPages(db, kind, U("住宅"), U("標準")))
            ASSERT_TRUE(OutputFactorPage(page, kPrintPreview));
        db.Close();
    }
    EndPrintJob(kPrintPreview);
    // All kinds were painted between one begin and one end, so their pages share a single job.
    ASSERT_EQ(recordedJobs().size(), 1u);
    QStringList forms;
    for (const ReportPage &page : recordedJobs()[0].pages) {
        SCOPED_TRACE(QFileInfo(page.path()).fileName().toStdString());
        forms << QFileInfo(page.path()).fileName();
        test::ExpectValuesInTheirCells(page, {});
    }
    // A kind can give more than one page: the 81 lines of kind 4 need two. Only the order in which
    // the forms first appear is compared.
    forms.removeDuplicates();
    EXPECT_EQ(forms, (QStringList{U("SI_YOU_1.crf"), U("SI_YOU_2.crf"), U("SI_YOU_5.crf"), U("SI_YOU_6.crf")}));
    // The sinks and the recorded jobs are not members of the fixture, so they are put back by
    // hand.
    ResetPrintJob();
    SetPageSinkFactory(kPrintPrinter, {});
    SetPageSinkFactory(kPrintPreview, {});
    ClearRecordedJobs();
}

TEST_F(FactorItemPrintTest, KindTwoRunsDownThePageUpToItsCount) {
    Database db = makeSet(2, range(1, 12), 11); // row 12 lies beyond the count
    const std::vector<FactorPrintPage> pages = FactorSetPages(db, 2, U("住宅"), U("標準"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(find(pages[0], U("項目1"))->y, 3500);
    // Row 11 is ten lines below the first: 3500 + 10 * 600 = 9500.
    EXPECT_EQ(find(pages[0], U("項目11"))->y, 9500);
    EXPECT_EQ(find(pages[0], U("項目12")), nullptr);
    // The same offsets as in kind 1: 2100 + 11100 for the method and 2100 + 5600 for the standard
    // item.
    EXPECT_EQ(find(pages[0], U("直線"))->x, 13200);
    EXPECT_EQ(find(pages[0], U("標宅"))->x, 7700);
}

TEST_F(FactorItemPrintTest, MissingHeaderGivesAnEmptyPageOnlyForKindsOneAndTwo) {
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        Database db = makeSet(kind, {4, 5}, 5, false);
        const std::vector<FactorPrintPage> pages = FactorSetPages(db, kind, U("住宅"), U("標準"));
        if (kind <= 2) {
            ASSERT_EQ(pages.size(), 1u);
            // Rows 4 and 5 are stored, yet none of their values is placed without the header.
            EXPECT_TRUE(pages[0].texts.empty());
        } else {
            EXPECT_TRUE(pages.empty());
        }
        // With a blank key even kinds 1 and 2 give no page.
        EXPECT_TRUE(FactorSetPages(db, kind, QString(), QString()).empty());
    }
}

TEST_F(FactorItemPrintTest, KindThreeSplitsItsItemsIntoTwoListHalves) {
    Database db = makeSet(3, range(1, 83));
    const std::vector<FactorPrintPage> pages = FactorSetPages(db, 3, U("住宅"), U("標準"));
    ASSERT_EQ(pages.size(), 1u);
    const auto &lists = pages[0].lists;
    // Rows 4 to 83 are 80 rows; four are group headings, which leaves 76 items: 40 in the first
    // half and 36 in the second.
    ASSERT_EQ(lists.at(U("項目1")).size(), 40);
    ASSERT_EQ(lists.at(U("項目2")).size(), 36);
    EXPECT_EQ(lists.at(U("項目1")).front(), U("項目4"));
    EXPECT_FALSE(lists.at(U("項目1")).contains(U("項目19"))); // group headings take no line
    EXPECT_EQ(lists.at(U("項目2")).back(), U("項目83"));
    EXPECT_EQ(lists.at(U("比準方法2")).back(), U("格差"));
    EXPECT_EQ(find(pages[0], U("住宅"))->fontHeight, 310);
}

TEST_F(FactorItemPrintTest, KindFourStartsANewPageWithItsHeaderAfterFortyTwoLines) {
    struct Case {
        int rows;
        // The expected number of list lines on each page, in page order.
        std::vector<int> lines;
    };
    // Rows 3 to 83 make 81 lines, 42 and 39. Exactly 42 lines still start a second page, which
    // carries the header and no lines; 5 lines stay on one page.
    for (const Case &c : {Case{81, {42, 39}}, Case{42, {42, 0}}, Case{5, {5}}}) {
        SCOPED_TRACE(c.rows);
        // makeSet would otherwise add this case's rows to those of the case before.
        QFile::remove(file(4));
        Database db = makeSet(4, range(3, 2 + c.rows));
        const std::vector<FactorPrintPage> pages = FactorSetPages(db, 4, U("住宅"), U("標準"));
        ASSERT_EQ(pages.size(), c.lines.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].form, U("SI_YOU_6.crf"));
            EXPECT_NE(find(pages[i], U("住宅")), nullptr); // the header on every page
            const auto it = pages[i].lists.find(U("公基項目"));
            // A page without lines may have no entry for the field at all, which counts as 0 here.
            EXPECT_EQ(it == pages[i].lists.end() ? 0 : int(it->second.size()), c.lines[i]);
        }
        EXPECT_EQ(pages[0].lists.at(U("項目")).front(), U("項目3"));
        db.Close();
    }
}

// Adds the grid a print job reads: column 1 is the tick, column 2 the 用途区域 and column 3 the 書式名.
// Only kind 2 has a database unless a test makes more. Rows 1 and 2 name the same stored set, row
// 3 one that does not exist.
class FactorItemJobTest : public FactorItemPrintTest {
protected:
    void SetUp() override {
        FactorItemPrintTest::SetUp();
        makeSet(2, range(1, 11), 11).Close();
        list.SetMaxCols(5);
        list.SetMaxRows(3);
        const char *names[] = {"標準", "標準", "無い"};
        for (int row = 1; row <= 3; ++row) {
            list.SetText(2, row, U("住宅"));
            list.SetText(3, row, U(names[row - 1]));
        }
    }
    // Runs even when an ASSERT has ended the test body early, so sinks and jobs do not reach the
    // next test.
    void TearDown() override {
        ResetPrintJob();
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        ClearRecordedJobs();
        FactorItemPrintTest::TearDown();
    }
    void tick(std::initializer_list<int> rows) {
        for (int row : rows)
            list.SetText(1, row, U("1"));
    }
    GridModel list;
};

TEST_F(FactorItemJobTest, JobPrintsTheTickedSetsOfItsKindAndUnticksEveryRow) {
    struct Case {
        int kind;
        bool print;
        size_t pages;
    };
    // Row 3 names no set: an empty form page for kind 2.
    for (const Case &c : {Case{2, true, 2}, Case{2, false, 0}, Case{4, true, 0}, Case{0, true, 0}}) {
        SCOPED_TRACE(c.kind * 10 + c.print);
        // Needed in each pass, because a run clears every tick.
        tick({1, 3});
        std::vector<FactorPrintPage> pages;
        QStringList statuses;
        int lastDone = -1;
        const int total = RunFactorPrintJob(
            list, c.kind, c.print, [&](const FactorPrintPage &p) { pages.push_back(p); },
            [&](const QString &status, int done, int all) {
                // The total handed to the progress callback is the number of ticked rows, not of
                // pages: it stays 2 when printing is off or the database is missing.
                EXPECT_EQ(all, 2);
                lastDone = done;
                if (!status.isEmpty())
                    statuses << status;
            });
        EXPECT_EQ(total, 2);
        EXPECT_EQ(lastDone, 2);
        EXPECT_EQ(pages.size(), c.pages);
        EXPECT_EQ(statuses.back(), U("印刷終了しました！"));
        if (c.kind == 2)
            EXPECT_EQ(statuses.front(), U("ただ今、「住宅－標準」印刷中・・・"));
        else
            EXPECT_EQ(statuses.size(), 1); // the kind's database is missing
        for (int row = 1; row <= 3; ++row)
            EXPECT_FALSE(list.GetText(1, row) == U("1")) << row;
    }
    bool called = false;
    // The last pass left nothing ticked, so the job returns 0 without calling either callback, not
    // even for the closing status.
    EXPECT_EQ(RunFactorPrintJob(
                  list, 2, true, [&](const FactorPrintPage &) { called = true; },
                  [&](const QString &, int, int) { called = true; }),
              0);
    EXPECT_FALSE(called);
}

// Each kind's pages go out on its report form with the paper stored for SI_YOU_P01, the list fields of kinds
// 3 and 4 filled line by line; a kind whose form file is missing prints nothing.
TEST_F(FactorItemJobTest, PagesGoOutOnTheFormOfTheirKind) {
    makeSet(3, range(1, 83)).Close();
    makeSet(4, range(3, 83)).Close();
    // Stored before the runs, since the paper name is read back from the recorded pages below.
    SavePrinterSettings(U("SI_YOU_P01"), U("A3"), 100, 0, 0);
    RecordPrinterAndPreview();
    ClearRecordedJobs();
    const auto begin = [] { BeginPrintJob(kPrintPreview); };
    for (int kind : {2, 3, 4}) {
        tick({1});
        RunFactorPrintJob(
            list, kind, true, [](const FactorPrintPage &p) { OutputFactorPage(p, kPrintPreview); },
            [](const QString &, int, int) {}, begin, kPrintPreview);
    }
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_YOU_2.crf"))));
    tick({1});
    RunFactorPrintJob(
        list, 2, true, [](const FactorPrintPage &p) { EXPECT_FALSE(OutputFactorPage(p, kPrintPreview)); },
        [](const QString &, int, int) {}, begin, kPrintPreview);
    std::vector<ReportPage> pages; // each run ends its own job
    for (const auto &job : recordedJobs())
        pages.insert(pages.end(), job.pages.begin(), job.pages.end());
    // One page each for kinds 2 and 3 and two for kind 4; the run without its form file adds none.
    ASSERT_EQ(pages.size(), 4u);
    const char *forms[] = {"SI_YOU_2.crf", "SI_YOU_5.crf", "SI_YOU_6.crf", "SI_YOU_6.crf"};
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(QFileInfo(pages[i].path()).fileName(), U(forms[i]));
        EXPECT_EQ(pages[i].output.paperName, U("A3"));
        EXPECT_EQ(pages[i].output.originX, 500);
    }
    // Kind 3: items 4 to 83 without the group headings, 40 into the first half; kind 4: 42 lines a page.
    EXPECT_EQ(pages[1].object(U("項目1"))->listText(0, 0), U("項目4"));
    // Rows 4 to 45 hold the first 40 items and two headings, so the second half starts at row 46.
    EXPECT_EQ(pages[1].object(U("項目2"))->listText(0, 0), U("項目46"));
    EXPECT_EQ(pages[1].object(U("比準方法2"))->listText(0, 35), U("格差"));
    // The first page holds rows 3 to 44, so its last line, index 41, is row 44.
    EXPECT_EQ(pages[2].object(U("項目"))->listText(0, 41), U("項目44"));
    EXPECT_EQ(pages[3].object(U("項目"))->listText(0, 0), U("項目45"));
    // The second page has 39 lines, index 0 to 38, so index 39 is already past the end.
    EXPECT_EQ(pages[3].object(U("公基項目"))->listText(0, 39), QString());
}

TEST_F(FactorItemJobTest, DialogAsksForThePdfFileFirstAndClosesAfterTheJob) {
    tick({1});
    const QString pdf = path(U("dialog.pdf"));
    std::optional<QString> answer; // the first ask is cancelled
    // The handler reads answer by reference, so assigning it later changes what the next file
    // dialog returns. The former handler is put back at the end, before answer goes out of scope.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest &) { return answer; });

    SI_YOU_P01 form(&list, 2);
    EXPECT_EQ(form.windowTitle(), U("【印刷】"));
    EXPECT_TRUE(form.Option1[0]->isChecked());
    // The chosen option is drawn white on dark red.
    const QImage shown = form.Option1[0]->grab().toImage();
    // Sampled two pixels from the right edge at half height, to read the background rather than
    // the caption.
    EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() / 2), QColor(192, 0, 0));
    form.show();
    form.CSCmdBtn1[3]->click();
    // Cancelling the file dialog stops before the job: the form stays open, the tick remains and
    // no file is written.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(list.GetText(1, 1), U("1"));
    EXPECT_FALSE(QFileInfo::exists(pdf));

    answer = pdf;
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
    form.CSCmdBtn1[3]->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(list.GetText(1, 1), U("0"));
    EXPECT_EQ(form.Text1->text(), U("印刷終了しました！"));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // 印刷しない: the row is still counted and unticked, no page is made, and no file.
    tick({1});
    SI_YOU_P01 quiet(&list, 2);
    quiet.show();
    // The second option turns printing off.
    quiet.Option1[1]->click();
    boxes.answer(vbOK, U("ＰＤＦファイルを作成するデータは、ありませんでした。"));
    quiet.CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(list.GetText(1, 1), U("0"));
    EXPECT_EQ(quiet.Text1->text(), U("印刷終了しました！"));
    SetFileDialogHandler(previous);
}

} // namespace
} // namespace doza
