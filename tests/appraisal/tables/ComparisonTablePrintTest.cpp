#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTablePrint.h"
#include "appraisal/tables/ui/SI_HJN_P01.h"
#include "common/Context.h"
#include "controls/FileDialogs.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "common/PrinterSettings.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ui/PageSinks.h"
#include "reports/output/ui/PrinterSink.h"
#include "storage/ComparisonTableDbs.h"
#include "support/PageCells.h"
#include "support/TestEnv.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QTimer>
#include "appraisal/tables/ComparisonTableStore.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace test {
}
namespace comparison_table_print_test {

HijunTableKey Key(const QString &item) {
    return {U("普通住宅地区"), U("2027標準"), U("画地条件"), item, 2, 5};
}

const HijunPrintText *Find(const HijunPrintPage &page, const QString &text) {
    const auto it =
        std::find_if(page.texts.begin(), page.texts.end(), [&](const HijunPrintText &t) { return t.text == text; });
    return it == page.texts.end() ? nullptr : &*it;
}

// The row number k of a page (column numbers share its text at y 3800).
const HijunPrintText *RowNumber(const HijunPrintPage &page, int k) {
    const auto it = std::find_if(page.texts.begin(), page.texts.end(), [&](const HijunPrintText &t) {
        return t.text == QString::number(k) + QStringLiteral(".") && t.y != 3800;
    });
    return it == page.texts.end() ? nullptr : &*it;
}

bool HasColumnNumbers(const HijunPrintPage &page) {
    return std::any_of(page.texts.begin(), page.texts.end(), [](const HijunPrintText &t) { return t.y == 3800; });
}

// The right end of a flush-right text, or the left end of a flush-left one.
double Anchor(const HijunPrintText &t) {
    return t.align == 2 ? t.x + t.width : t.x;
}

class ComparisonTablePrintTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        file = path(U("SI_HJN.MDB"));
        CreateDb_SI_HJN(file);
        db = Database::OpenDatabase(file);
    }
    void TearDown() override {
        ResetPrintJob();
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        ClearRecordedJobs();
        TestEnv::TearDown();
    }

    // n heading rows titled "<k>0未満" with difference k - 1 (all 0 when flat), and a cols-wide matrix.
    HijunTableKey Make(const char *item, int n, int category = 2, int digits = 2, bool flat = false, int cols = 0) {
        HijunTable t;
        t.SelectOption(HijunTable::Option2, category);
        t.SelectOption(HijunTable::Option3, digits);
        for (int k = 1; k <= n; ++k) {
            t.SS1().SetText(1, k, QString::number(k * 10) + U("未満"));
            t.SS1().SetText(2, k, QString::number(flat ? 0 : k - 1));
            for (int j = 1; j <= cols; ++j)
                t.SS1().SetText(j + 2, k, QString::number(j - k));
        }
        const HijunTableKey key = Key(U(item));
        WriteHijunTable(db, key, t);
        return key;
    }

    // Closes the file for the job and puts the rows into the list: tick, 用途区域, 比準表名, 条件, 項目名.
    void ListRows(const std::vector<std::pair<bool, HijunTableKey>> &rows) {
        db.Close();
        workFile().gszWorkPath = path(QString());
        list.SetMaxCols(5);
        list.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r) {
            const HijunTableKey &key = rows[r - 1].second;
            const QString texts[] = {rows[r - 1].first ? U("1") : U("0"), key.gszHjnYoutoKuiki, key.gszHjnHijunName,
                                     key.gszHjnJoken, key.gszHjnKomokuName};
            for (int c = 0; c < 5; ++c)
                list.SetText(c + 1, r, texts[c]);
        }
    }

    QString file;
    Database db;
    GridModel list;
};

// Every table and graph page as it is painted on its form: the headings, differences and matrix values each
// inside one cell of the form's rules, clear of the captions.
TEST_F(ComparisonTablePrintTest, EveryPageKeepsItsValuesInTheirCells) {
    std::vector<HijunPrintPage> pages = HijunTablePages(db, Make("間口", 21, 2, 2, false, 21));
    for (HijunPrintPage &p : HijunTablePages(db, Make("奥行", 35, 2, 2, false, 35)))
        pages.push_back(std::move(p));
    pages.push_back(*HijunGraphPage(db, Make("方位", 20, 2, 2), true));
    pages.push_back(*HijunGraphPage(db, Make("地積", 35, 2, 2), true));
    RecordPrinterAndPreview();
    ClearRecordedJobs();
    ASSERT_TRUE(BeginPrintJob(kPrintPreview));
    for (const HijunPrintPage &p : pages)
        ASSERT_TRUE(OutputHijunPage(p, kPrintPreview));
    EndPrintJob(kPrintPreview);
    ASSERT_EQ(recordedJobs().size(), 1u);
    QStringList forms;
    for (const ReportPage &page : recordedJobs()[0].pages) {
        SCOPED_TRACE(QFileInfo(page.path()).fileName().toStdString());
        forms << QFileInfo(page.path()).fileName();
        test::ExpectValuesInTheirCells(page, {});
    }
    forms.removeDuplicates();
    EXPECT_EQ(forms, (QStringList{U("SI_HJN_1.crf"), U("SI_HJN_3.crf"), U("SI_HJN_5.crf"), U("SI_HJN_4.crf"),
                                  U("SI_HJN_2.crf")}));
}

TEST_F(ComparisonTablePrintTest, PagePlanFollowsTheHeadingRowCount) {
    struct Case {
        int n;
        std::vector<const char *> forms;
        std::vector<std::pair<int, int>> rows, cols;
    };
    const std::vector<Case> cases = {
        {21, {"SI_HJN_1.crf"}, {{1, 21}}, {{1, 21}}},
        {22, {"SI_HJN_3.crf"}, {{1, 30}}, {{1, 30}}},
        {35,
         {"SI_HJN_3.crf", "SI_HJN_5.crf", "SI_HJN_5.crf", "SI_HJN_3.crf"},
         {{1, 30}, {31, 60}, {1, 30}, {31, 60}},
         {{1, 30}, {1, 30}, {31, 60}, {31, 60}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        const std::vector<HijunPrintPage> pages = HijunTablePages(db, Make("間口", c.n, 1, 2, false, c.n));
        ASSERT_EQ(pages.size(), c.forms.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].form, U(c.forms[p]));
            EXPECT_EQ(pages[p].rows, c.rows[p]);
            EXPECT_EQ(pages[p].cols, c.cols[p]);
        }
    }
    EXPECT_TRUE(HijunTablePages(db, Key(U("無い項目"))).empty());
    EXPECT_TRUE(HijunTablePages(db, HijunTableKey{}).empty());
}

TEST_F(ComparisonTablePrintTest, SinglePageFillsFieldsAndPlacesHeadingsAndMatrix) {
    const std::vector<HijunPrintPage> small = HijunTablePages(db, Make("間口", 21, 2, 2, false, 21));
    ASSERT_EQ(small.size(), 1u);
    const HijunPrintPage &p = small[0];
    EXPECT_FALSE(HasColumnNumbers(p)); // none up to 21 rows, and no page number
    EXPECT_FALSE(Find(p, U(" 1 / 1")));
    EXPECT_NE(std::find(p.fields.begin(), p.fields.end(), std::make_pair(U("右3"), U("～30未満"))), p.fields.end());
    const HijunPrintText *title = Find(p, U("～30未満"));
    ASSERT_TRUE(title);
    EXPECT_EQ(Anchor(*title), 4900);
    EXPECT_EQ(title->y, 3900 + 700 * 3);
    const HijunPrintText *kakusa = Find(p, U("20.0")); // heading 21's difference, also the matrix value 21 - 1
    ASSERT_TRUE(kakusa);
    EXPECT_EQ(Anchor(*kakusa), 6900);
    // Matrix row 1, column 21: 20 at x 7050 + 1000 * 21.
    const auto cell = std::find_if(p.texts.begin(), p.texts.end(), [](const HijunPrintText &t) {
        return t.text == U("20.0") && t.y == 3900 + 700 && Anchor(t) == 7050 + 1000 * 21;
    });
    EXPECT_NE(cell, p.texts.end());
    const HijunPrintText *key = Find(p, U("画地条件"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->x, 17300);
    EXPECT_EQ(key->y, 2300);
}

TEST_F(ComparisonTablePrintTest, SeveralPagesNumberColumnsAndBlocks) {
    const std::vector<HijunPrintPage> pages = HijunTablePages(db, Make("間口", 35, 1, 1, false, 35));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(Find(pages[3], U("4 / 4")));
    // Column numbers of the whole block, table columns or not.
    const HijunPrintText *col60 = Find(pages[2], U("60."));
    ASSERT_TRUE(col60);
    EXPECT_EQ(col60->x, 7250 + 700 * 29);
    EXPECT_EQ(col60->y, 3800);
    // Page 2 shows rows 31 to 35 only, at row positions 1 to 5.
    EXPECT_TRUE(RowNumber(pages[1], 35));
    EXPECT_FALSE(RowNumber(pages[1], 36));
    EXPECT_FALSE(RowNumber(pages[1], 1));
    EXPECT_EQ(RowNumber(pages[1], 31)->y, 3900 + 500);
    // Cell row 35, column 31 (31 - 35 = -4) on page 4 at column position 1, in the narrower font.
    const auto cell = std::find_if(pages[3].texts.begin(), pages[3].texts.end(), [](const HijunPrintText &t) {
        return t.text == U("-4") && t.y == 3900 + 500 * 5 && Anchor(t) == 7050 + 700;
    });
    ASSERT_NE(cell, pages[3].texts.end());
    EXPECT_EQ(cell->fontWidth, 250);
    EXPECT_TRUE(pages[1].fields.empty());
}

TEST_F(ComparisonTablePrintTest, HundredRowsMakeSixteenPagesAndRowHundredEndsFurtherRight) {
    const std::vector<HijunPrintPage> pages = HijunTablePages(db, Make("間口", 100, 1, 1));
    ASSERT_EQ(pages.size(), 16u);
    EXPECT_EQ(pages[15].rows, std::make_pair(91, 100));
    EXPECT_EQ(pages[15].cols, std::make_pair(91, 100));
    EXPECT_EQ(Anchor(*RowNumber(pages[15], 100)), 2100);
    EXPECT_EQ(Anchor(*RowNumber(pages[15], 99)), 2000);
}

TEST_F(ComparisonTablePrintTest, FlatDifferencesAndUnknownDigitsLeaveValuesOut) {
    const HijunTableKey flat = Make("間口", 3, 1, 1, true, 3);
    const HijunPrintPage p = HijunTablePages(db, flat)[0];
    EXPECT_FALSE(HijunHeadingDifferencesShown(db, flat));
    EXPECT_FALSE(
        std::any_of(p.texts.begin(), p.texts.end(), [](const HijunPrintText &t) { return Anchor(t) == 6900; }));
    EXPECT_TRUE(Find(p, U("-2"))); // the matrix still prints
    EXPECT_TRUE(Find(p, U("30未満")));

    // A non-zero difference under another condition shows the flat table's differences.
    HijunTableKey other = Key(U("間口"));
    other.gszHjnJoken = U("街路条件");
    HijunTable t;
    t.SelectOption(HijunTable::Option3, 1);
    t.SS1().SetText(1, 1, U("A"));
    t.SS1().SetText(2, 1, U("3"));
    WriteHijunTable(db, other, t);
    EXPECT_TRUE(HijunHeadingDifferencesShown(db, flat));

    const HijunPrintPage odd = HijunTablePages(db, Make("奥行", 3, 1, 0, false, 3))[0];
    EXPECT_TRUE(RowNumber(odd, 3));
    EXPECT_TRUE(Find(odd, U("30未満")));
    EXPECT_FALSE(std::any_of(odd.texts.begin(), odd.texts.end(),
                             [](const HijunPrintText &t) { return t.text.startsWith(U("-")) || t.text == U("0"); }));
}

TEST_F(ComparisonTablePrintTest, GraphPageFormFieldsAndPoints) {
    EXPECT_FALSE(HijunGraphPage(db, Make("方位", 5, 1), true));
    EXPECT_FALSE(HijunGraphPage(db, Key(U("無い項目")), true));

    const std::optional<HijunPrintPage> small = HijunGraphPage(db, Make("間口", 20, 2, 2), false);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->form, U("SI_HJN_4.crf"));
    const auto has = [&](const QString &name, const QString &text) {
        return std::find(small->fields.begin(), small->fields.end(), std::make_pair(name, text)) != small->fields.end();
    };
    EXPECT_TRUE(has(U("条件"), U("画地条件")));
    EXPECT_TRUE(has(U("F_KA_20"), U("～200未満")));
    EXPECT_TRUE(has(U("F_KAKUSA_20"), U("19.0")));
    // The form's fields alone carry the key, the titles and the differences.
    EXPECT_TRUE(small->texts.empty());
    ASSERT_TRUE(small->graph);
    EXPECT_EQ(small->graph->size(), 19u);
    EXPECT_EQ(small->graph->front().categoryLabel, U("10未満"));

    const std::optional<HijunPrintPage> big = HijunGraphPage(db, Make("奥行", 35, 2, 2), true);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->form, U("SI_HJN_2.crf"));
    EXPECT_FALSE(Find(*big, U("奥行"))); // the key goes into the form's fields
    EXPECT_TRUE(std::find(big->fields.begin(), big->fields.end(), std::make_pair(U("項目名"), U("奥行"))) !=
                big->fields.end());
    const HijunPrintText *last = Find(*big, U("～300未満"));
    ASSERT_TRUE(last);
    EXPECT_FALSE(Find(*big, U("～310未満"))); // the list stops at 30 rows
    EXPECT_EQ(Anchor(*Find(*big, U("29.0"))), 7300);
    // Row 30 still lies on the paper (21000 high, less the page's 500 offset).
    EXPECT_LE(last->y + 300, 21000 - 500);
    EXPECT_EQ(big->graph->size(), 35u); // the graph uses all rows
}

TEST_F(ComparisonTablePrintTest, JobPrintsTickedRowsUnticksThemAndCountsEveryOne) {
    const HijunTableKey numeric = Make("間口", 35, 2, 2, false, 35); // 4 table pages and a graph page
    const HijunTableKey text = Make("方位", 3, 1, 1);                // 1 table page, no graph page
    ListRows({{true, numeric}, {false, numeric}, {true, text}, {true, Key(U("無い項目"))}});

    struct Run {
        HijunPrintOptions options;
        std::vector<const char *> forms;
    };
    const std::vector<Run> runs = {
        {{true, true, false},
         {"SI_HJN_3.crf", "SI_HJN_5.crf", "SI_HJN_5.crf", "SI_HJN_3.crf", "SI_HJN_2.crf", "SI_HJN_1.crf"}},
        {{false, true, true}, {"SI_HJN_2.crf"}},
        {{false, false, false}, {}},
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.forms.size());
        for (int row : {1, 3, 4})
            list.SetText(1, row, U("1"));
        std::vector<QString> forms;
        std::vector<int> graphSizes;
        QStringList statuses;
        int lastDone = -1;
        const int total = RunHijunPrintJob(
            list, run.options,
            [&](const HijunPrintPage &p) {
                forms.push_back(p.form);
                if (p.graph)
                    graphSizes.push_back(int(p.graph->size()));
            },
            [&](const QString &status, int done, int all) {
                EXPECT_EQ(all, 3);
                if (!status.isEmpty())
                    statuses << status;
                lastDone = done;
            });
        EXPECT_EQ(total, 3);
        EXPECT_EQ(lastDone, 3);
        ASSERT_EQ(forms.size(), run.forms.size());
        for (size_t i = 0; i < forms.size(); ++i)
            EXPECT_EQ(forms[i], U(run.forms[i]));
        if (run.options.graph)
            EXPECT_EQ(graphSizes, std::vector<int>{run.options.lastRank ? 35 : 34});
        EXPECT_EQ(statuses.front(), U("ただ今、「普通住宅地区－2027標準－間口」印刷中・・・"));
        EXPECT_EQ(statuses.back(), U("印刷終了しました！"));
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(list.GetText(1, row), U("0")) << row;
    }
    // Nothing ticked: nothing reported at all.
    bool called = false;
    EXPECT_EQ(RunHijunPrintJob(
                  list, {}, [&](const HijunPrintPage &) { called = true; },
                  [&](const QString &, int, int) { called = true; }),
              0);
    EXPECT_FALSE(called);
}

// The pages go out on the report forms of the program folder with the paper stored for SI_HJN_P01, at the
// offsets 500 and 500: the named fields of the form filled, the graph drawn with the page's own pen and marks.
TEST_F(ComparisonTablePrintTest, PreviewPutsThePagesOnTheirFormsWithTheDialogsPaper) {
    const HijunTableKey small = Make("間口", 5, 2, 2, false, 5);
    ListRows({{true, small}});
    SavePrinterSettings(U("SI_HJN_P01"), U("B4"), 100, 0, 0);
    RecordPrinterAndPreview();
    ClearRecordedJobs();
    SI_HJN_P01 form(list);
    form.show();
    form.Check1[1]->click(); // the graph page too
    form.CSCmdBtn1[1]->click();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(recordedJobs().size(), 1u);
    const RecordedJob &job = recordedJobs()[0];
    EXPECT_EQ(job.mode, kPrintPreview);
    ASSERT_EQ(job.pages.size(), 2u);
    const ReportPage &table = job.pages[0], &graph = job.pages[1];
    EXPECT_EQ(QFileInfo(table.path()).fileName(), U("SI_HJN_1.crf"));
    EXPECT_EQ(QFileInfo(graph.path()).fileName(), U("SI_HJN_4.crf"));
    for (const ReportPage *page : {&table, &graph}) {
        EXPECT_EQ(page->output.paperName, U("B4"));
        EXPECT_EQ(page->output.originX, 500);
        EXPECT_EQ(page->output.originY, 500);
        EXPECT_EQ(page->activeLayer(), U("レイヤ1"));
    }
    EXPECT_EQ(table.object(U("右2"))->text, U("～20未満"));
    EXPECT_EQ(graph.object(U("用途"))->text, U("普通住宅地区"));
    EXPECT_EQ(graph.object(U("F_KA_5"))->text, U("～50未満"));
    EXPECT_EQ(graph.object(U("F_KAKUSA_5"))->text, U("4.0"));
    // The four points without the last rank: three step marks and the last mark, 2 mm across, pen 0.2 mm.
    int marks = 0, dashed = 0;
    for (const ReportPage::Placed &d : graph.drawings()) {
        if (d.drawing.kind == PageDrawing::Ellipse) {
            ++marks;
            EXPECT_EQ(d.drawing.width, 200);
            EXPECT_EQ(d.drawing.lineWidth, 20);
        }
        dashed += d.drawing.kind == PageDrawing::Line && d.drawing.lineStyle == PageLineStyle(1);
        EXPECT_EQ(d.layer, U("レイヤ1"));
    }
    EXPECT_EQ(marks, 4);
    EXPECT_EQ(dashed, 11 + 3); // the grid lines and a category line per step
    const ReportLayer &layer = graph.layers().front();
    EXPECT_EQ(layer.shiftX, 0);
    EXPECT_EQ(layer.shiftY, 0);
}

// A table whose form file is missing is left out whole; its graph page prints on its own form.
TEST_F(ComparisonTablePrintTest, AMissingFormFileLeavesItsPagesOut) {
    const HijunTableKey big = Make("間口", 35, 2, 2, false, 35);
    ListRows({{true, big}});
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_HJN_5.crf"))));
    std::vector<QString> forms;
    const auto run = [&] {
        forms.clear();
        list.SetText(1, 1, U("1"));
        RunHijunPrintJob(
            list, {true, true, false}, [&](const HijunPrintPage &p) { forms.push_back(p.form); },
            [](const QString &, int, int) {});
    };
    run();
    EXPECT_EQ(forms, std::vector<QString>{U("SI_HJN_2.crf")});
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_HJN_2.crf"))));
    run();
    EXPECT_TRUE(forms.empty());
    EXPECT_EQ(list.GetText(1, 1), U("0"));
    db = Database::OpenDatabase(file);
    const std::vector<HijunPrintPage> pages = HijunTablePages(db, big);
    RecordPrinterAndPreview();
    ClearRecordedJobs();
    EXPECT_TRUE(BeginPrintJob(kPrintPreview));
    EXPECT_FALSE(OutputHijunPage(pages[1], kPrintPreview));
    EXPECT_TRUE(OutputHijunPage(pages[0], kPrintPreview));
    EndPrintJob(kPrintPreview);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 1u);
}

TEST_F(ComparisonTablePrintTest, DialogPdfButtonAsksTheFileFirstAndPrintsTheTickedTables) {
    ListRows({{true, Make("間口", 5, 2, 2, false, 5)}});
    const QString pdf = path(U("dialog.pdf"));
    std::optional<QString> answer; // the first ask is cancelled
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest &) { return answer; });

    SI_HJN_P01 form(list);
    form.show();
    form.CSCmdBtn1[3]->click();
    EXPECT_TRUE(form.isVisible()); // cancelled: nothing printed, the dialog stays
    EXPECT_EQ(list.GetText(1, 1), U("1"));
    EXPECT_FALSE(QFileInfo::exists(pdf));

    answer = pdf;
    form.Check1[1]->click(); // the graph page too
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("」\r\n\r\nＰＤＦファイルを作成しました。"));
    form.CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(list.GetText(1, 1), U("0"));
    EXPECT_EQ(form.Text1->text(), U("印刷終了しました！"));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    if (!QStandardPaths::findExecutable(U("pdftotext")).isEmpty()) {
        QProcess reader;
        reader.start(U("pdftotext"), {U("-layout"), pdf, U("-")});
        ASSERT_TRUE(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char *word : {"比準表グラフ", "普通住宅地区", "画地条件", "～30未満"})
            EXPECT_TRUE(text.contains(U(word))) << word;
    }

    // Neither pages nor graph: the row is done, and the user learns that no file was made.
    list.SetText(1, 1, U("1"));
    const QString none = path(U("none.pdf"));
    answer = none;
    SI_HJN_P01 empty(list);
    empty.show();
    empty.Check1[0]->click();
    boxes.answer(vbOK, U("ＰＤＦファイルを作成するデータは、ありませんでした。"));
    empty.CSCmdBtn1[3]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(list.GetText(1, 1), U("0"));
    EXPECT_FALSE(QFileInfo::exists(none));
    SetFileDialogHandler(previous);
}

TEST_F(ComparisonTablePrintTest, DialogStartPrintsTheTickedTablesOnThePrinter) {
    ListRows({{true, Make("間口", 5, 2, 2, false, 5)}});
    const QString pdf = path(U("printer.pdf"));
    RegisterPageSinks();
    SetPrinterOutputFile(pdf); // the printer's pages go into the file
    SI_HJN_P01 form(list);
    form.show();
    form.CSCmdBtn1[0]->click();
    SetPrinterOutputFile(QString());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(list.GetText(1, 1), U("0"));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// Opening: the caption names the folder, the editor's auto-save is off, only the table pages are ticked and each
// box shows its state in its colours. Without a ticked row the dialog closes at once; with the database gone
// every ticked row is still unticked and counted, and no page is made.
TEST_F(ComparisonTablePrintTest, DialogOpensWithItsDefaultsAndSkipsAMissingDatabase) {
    ListRows({{false, Make("間口", 5, 2, 2, false, 5)}});
    SI_HJN_P01 form(list);
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.windowTitle().startsWith(U("【印刷】 [")));
        EXPECT_EQ(hjnStore().giHjnNoAutoSave, 1);
        EXPECT_TRUE(form.Check1[0]->isChecked());
        EXPECT_FALSE(form.Check1[1]->isChecked());
        EXPECT_FALSE(form.Check1[2]->isChecked());
        EXPECT_EQ(form.Check1[0]->palette().color(QPalette::Window), QColor(192, 0, 0));
        EXPECT_EQ(form.Check1[1]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        form.Check1[1]->click();
        EXPECT_EQ(form.Check1[1]->palette().color(QPalette::Window), QColor(192, 0, 0));
        // Shown so: the box that is on is drawn on dark red.
        const QImage shown = form.Check1[1]->grab().toImage();
        EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() / 2), QColor(192, 0, 0));
        form.CSCmdBtn1[1]->click(); // nothing ticked: no preview, the dialog closes
    });
    form.Disp();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Text1->text().isEmpty());
    hjnStore().giHjnNoAutoSave = 0;

    list.SetText(1, 1, U("1"));
    ASSERT_TRUE(QFile::remove(file));
    int pages = 0, done = -1;
    EXPECT_EQ(RunHijunPrintJob(
                  list, {true, true, false}, [&](const HijunPrintPage &) { ++pages; },
                  [&](const QString &, int d, int) { done = d; }),
              1);
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(list.GetText(1, 1), U("0"));
}

} // namespace comparison_table_print_test
} // namespace doza
