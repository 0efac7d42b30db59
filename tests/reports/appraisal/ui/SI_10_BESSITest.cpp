/*
 * Drives the separate-sheet form for the appraisal conditions against a real database file and a
 * recorder in place of printer and preview. The form loads its text when it is constructed, so a
 * test prepares the cover database first and checks what was kept by building a second form.
 * Toolbar commands run inside the form's modal loop through run() and tool(), and the stored row
 * is read back with stored(). Two tests call PrintSeparateSheet directly, without a form. The page
 * sinks and recorded jobs are shared by the whole process, so SetUp and TearDown both reset them.
 */
#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/SeparateSheet.h"
#include "reports/appraisal/ui/SI_10_BESSI.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "storage/DeterminationDbs.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

using namespace doza;

namespace {

class SeparateSheetScreen : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetPrintJob();
        ClearRecordedJobs();
        // Both output kinds go to recorders from here on; TearDown puts the empty factories back
        // so that later tests do not inherit them.
        RecordPrinterAndPreview();
    }
    void TearDown() override {
        // Must come before ClearRecordedJobs, while the pages of the test are still recorded.
        test::ExpectOnlyFormFieldsFilled();
        UnloadAllForms();
        ResetPrintJob();
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        ClearRecordedJobs();
        LotTestEnv::TearDown();
    }
    static QString db() { return LotFilePath(QStringLiteral("SI_10.MDB")); }
    // The cover database with the common row holding the text (no row when null).
    void createCover(const std::optional<QString> &text) {
        {
            // The inner block closes this handle before WithOpenDatabase opens the same file
            // again.
            Database d;
            CreateDb_SI_10(1, db(), d);
        }
        if (!text)
            return;
        WithOpenDatabase(db(), [&](Database &d) {
            Recordset rs = d.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
            rs.AddNew();
            // Page number 1 is the key that stored() seeks, so the two must agree.
            rs.SetValue(QStringLiteral("頁番号"), 1.0);
            rs.SetValue(QStringLiteral("評価員番号"), QStringLiteral("0012"));
            rs.SetValue(QStringLiteral("評価条件別紙"), *text);
            rs.Update();
        });
    }
    // The stored row: its text, and the other fields of the row left alone.
    QVariant stored(const char *field = "評価条件別紙") {
        // Stays an invalid QVariant when no row matches; its toString() is empty, so a missing row
        // and an empty text look the same to a caller comparing strings.
        QVariant v;
        WithOpenDatabase(db(), [&](Database &d) {
            Recordset rs = d.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1.0);
            if (!rs.NoMatch())
                v = rs.Value(QString::fromUtf8(field));
        });
        return v;
    }
    static void tool(SI_10_BESSI &s, const QString &id) {
        QAction *a = s.SSActiveToolBars1->findChild<QAction *>(id);
        // A failed assertion leaves this helper but not the calling test, which goes on without
        // the command having run.
        ASSERT_TRUE(a) << id.toStdString();
        a->trigger();
    }
    // Opens the sheet modally; the step acts on it and must close it.
    void run(SI_10_BESSI &s, std::function<void()> step) {
        // Queued before Disp(), which blocks in its modal loop; the step fires once that loop
        // handles events. Without the done(0) below, a step that fails to close the sheet would
        // leave the test hanging.
        QTimer::singleShot(0, &s, [&s, step] {
            step();
            if (s.isVisible()) {
                ADD_FAILURE() << "sheet still open";
                s.done(0);
            }
        });
        s.Disp();
    }
};

TEST_F(SeparateSheetScreen, TypedTextWithLineBreaksIsStoredOnReturnAndShownAgain) {
    createCover(QStringLiteral("前の条件"));
    {
        // The block destroys this form before the row is read, so the checks see the database and
        // not the widget.
        SI_10_BESSI sheet;
        EXPECT_EQ(sheet.windowTitle(), "評価条件別紙");
        run(sheet, [&] {
            EXPECT_EQ(sheet.ImText1_1->toPlainText(), "前の条件");
            sheet.ImText1_1->setPlainText(QStringLiteral("  一行目\n二行目  "));
            tool(sheet, QStringLiteral("ID_戻る"));
        });
    }
    // A line break is one \n in the edit field but \r\n in the database, and loading turns it
    // back. The leading and trailing blanks survive both ways.
    EXPECT_EQ(stored().toString(), "  一行目\r\n二行目  ");
    // The save must edit the existing row: replacing it would lose the assessor number that
    // createCover wrote.
    EXPECT_EQ(stored("評価員番号").toString(), "0012");
    SI_10_BESSI again;
    EXPECT_EQ(again.ImText1_1->toPlainText(), "  一行目\n二行目  ");
}

TEST_F(SeparateSheetScreen, EmptyOrBlankTextNeverReplacesTheStoredOne) {
    createCover(QStringLiteral("前の条件"));
    // Zero characters and three blanks are treated alike: leaving the sheet succeeds but the
    // earlier text stays.
    for (const char *typed : {"", "   "}) {
        SI_10_BESSI sheet;
        run(sheet, [&] {
            sheet.ImText1_1->setPlainText(QString::fromUtf8(typed));
            tool(sheet, QStringLiteral("ID_戻る"));
        });
        EXPECT_EQ(stored().toString(), "前の条件") << typed;
    }
    SI_10_BESSI again;
    EXPECT_EQ(again.ImText1_1->toPlainText(), "前の条件");
}

TEST_F(SeparateSheetScreen, MissingRowIsAddedAndMissingDatabaseStoresNothing) {
    {
        // No cover database exists yet, so the form opens empty and DATA_SAVE must not create the
        // file.
        SI_10_BESSI sheet;
        EXPECT_TRUE(sheet.ImText1_1->toPlainText().isEmpty());
        sheet.ImText1_1->setPlainText(QStringLiteral("条件"));
        sheet.DATA_SAVE();
    }
    EXPECT_FALSE(FileExists(db()));
    createCover(std::nullopt);
    // The database now exists without a row, so saving has to add one and give it the page number
    // 1 by which it is found later.
    EXPECT_EQ(SaveSeparateSheetText(QStringLiteral("条件")), SeparateSheetSave::Stored);
    EXPECT_EQ(stored().toString(), "条件");
    EXPECT_EQ(stored("頁番号").toDouble(), 1.0);
}

TEST_F(SeparateSheetScreen, PrintAsksFirstAndPrintAndPreviewCarryTheTextAsTyped) {
    createCover(QStringLiteral("前"));
    SI_10_BESSI sheet;
    run(sheet, [&] {
        sheet.ImText1_1->setPlainText(QStringLiteral("一行目\n二行目"));
        {
            // The responder lives for this block alone, so the No given here cannot answer the
            // second print command.
            MsgBoxResponder boxes;
            boxes.answer(vbNo, "印刷開始しても良いですか？");
            tool(sheet, QStringLiteral("ID_印刷開始"));
            EXPECT_EQ(boxes.calls().at(0).buttons, vbYesNo | vbQuestion);
        }
        EXPECT_TRUE(recordedJobs().empty());
        EXPECT_EQ(stored().toString(), "一行目\r\n二行目"); // saved before the question
        {
            MsgBoxResponder boxes;
            boxes.answer(vbYes);
            tool(sheet, QStringLiteral("ID_印刷開始"));
        }
        tool(sheet, QStringLiteral("ID_プレビュー"));
        EXPECT_TRUE(sheet.isVisible());
        tool(sheet, QStringLiteral("ID_戻る"));
    });
    // The refused run leaves no job, so index 0 is the confirmed printer run and index 1 the
    // preview.
    ASSERT_EQ(recordedJobs().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const RecordedJob &job = recordedJobs()[i];
        EXPECT_EQ(job.mode, i == 0 ? kPrintPrinter : kPrintPreview);
        ASSERT_EQ(job.pages.size(), 1u);
        const ReportObject *field = job.pages[0].object(QStringLiteral("評価条件別紙"));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text, "一行目\r\n二行目");
    }
}

TEST_F(SeparateSheetScreen, WithoutItsFormNothingIsPrinted) {
    // Makes sure the form file was there, as otherwise the refusal below would not show that
    // removing it matters.
    ASSERT_TRUE(FileExists(ReportFormPath(QString::fromUtf8(kSeparateSheetForm))));
    QFile::remove(ReportFormPath(QString::fromUtf8(kSeparateSheetForm)));
    EXPECT_FALSE(PrintSeparateSheet(QStringLiteral("条件"), kPrintPreview));
    EXPECT_TRUE(recordedJobs().empty());
}


TEST_F(SeparateSheetScreen, TheSheetPrintsOnItsOwnPaperAndShift) {
    // The stored offsets are zero, so a positive origin below has to come from the shift the sheet
    // adds itself.
    SavePrinterSettings(QStringLiteral("SI_10_BESSI"), QStringLiteral("B4"), 100, 0, 0);
    ASSERT_TRUE(PrintSeparateSheet(QStringLiteral("条件"), kPrintPreview));
    ASSERT_EQ(recordedJobs().size(), 1u);
    const PageOutputSettings &out = recordedJobs()[0].pages.at(0).output;
    EXPECT_EQ(out.paperName, QStringLiteral("B4"));
    EXPECT_EQ(out.duplex, 1);
    // The sheet is shifted by 5 mm both ways.
    EXPECT_GT(out.originX, 0);
    EXPECT_EQ(out.originX, out.originY);
}


TEST_F(SeparateSheetScreen, TheTextScrollsInsideAWindowOfAnySize) {
    SI_10_BESSI sheet;
    EXPECT_FALSE(sheet.windowFlags() & Qt::WindowSystemMenuHint);
    for (const QSize size : {QSize(900, 600), QSize(500, 300)}) {
        sheet.resize(size);
        sheet.show();
        // Lets the pending show and resize events reach the form before its geometry is measured.
        QApplication::processEvents();
        const QRect area = sheet.SSScroll1->geometry();
        // Below the toolbar, 100 twips short of the right and bottom edges.
        EXPECT_GE(area.top(), sheet.SSActiveToolBars1->geometry().bottom());
        // QRect::right() is the last pixel inside the area, hence the minus 1: in a window 900
        // wide, an area ending at pixel 892 leaves 900 - 1 - 892 = 7 pixels.
        EXPECT_EQ(sheet.width() - 1 - area.right(), TwipsToPixels(100)) << size.width();
        EXPECT_EQ(sheet.height() - 1 - area.bottom(), TwipsToPixels(100)) << size.height();
        // The content stays taller than the area even at the larger size, so it scrolls instead of
        // being squeezed.
        EXPECT_GT(sheet.SSScroll1->widget()->height(), area.height());
    }
    sheet.hide();
}

} // namespace
