// The standard-site record print dialog: its options, one site from the register screen, the ticked rows of the
// register list, and the preview, printer, PDF and workbook runs.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/PicturePages.h"
#include "reports/appraisal/ui/RecordPrintFixture.h"
#include "reports/appraisal/ui/SI_prn_02.h"
#include "reports/appraisal/ui/SI_prn_02_2.h"
#include "reports/output/OutputConditions.h"
#include "reports/output/ReportFields.h"
#include "reports/ui/PrinterOpt.h"
#include <QApplication>
#include <QComboBox>

namespace doza {
namespace {

// Three sheets, so that a run has something to drop. The name of the second is the beginning of
// the third's, which is why the checks below look for it with its closing quote.
const char *kTemplate = R"(DOZA-WORKBOOK 1
sheet name="様式1"
cell A1 value="鑑定評価書"
sheet name="様式4"
cell B2 value="標準宅地調書"
sheet name="様式4丸"
cell B2 value="標準宅地調書（丸）"
)";

class SI_prn_02Test : public test::RecordPrintFixture {
protected:
    SI_prn_02 *open(QObject *callerObject, const LotKey &key = LotKey{}) {
        auto *f = new SI_prn_02;
        // The dialog deletes itself on closing, so tests hold it in a QPointer and call
        // flushDeletes() before testing for null. Tests of the list leave the key at its default;
        // those of the register screen pass the site to print.
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Prepare(callerObject, key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
        return f;
    }
    QString stored(const char *key) { return ReadIni("SI_prn_02", QString::fromUtf8(key), ReportPrintIniFile()); }
    void store(const char *key, const char *value) {
        WriteIni("SI_prn_02", QString::fromUtf8(key), ReportPrintIniFile(), QString::fromUtf8(value));
    }
    // The register list: rows of (tick, key).
    GridModel &registerList(std::initializer_list<std::pair<bool, LotKey>> rows) {
        std::vector<std::pair<QString, LotKey>> texts;
        for (const auto &[tick, k] : rows)
            texts.emplace_back(tick ? QStringLiteral("1") : QStringLiteral("0"), k);
        // The grid has 13 columns with the tick in column 1; the five parts of the site key are
        // spread over columns 13, 2, 4, 5 and 6, in that order.
        return siteList(QStringLiteral("SI_02_0"), QStringLiteral("vaSpread1"), 13, 1, {13, 2, 4, 5, 6}, texts);
    }
    QWidget *registerScreen() {
        caller(QStringLiteral("SI_02"), QStringLiteral("vaSpread1"), 13);
        return callerForm();
    }
    // Worked out from the current settings at each call, so the expected form follows a changed
    // layout.
    QString pictureForm() const { return PictureLayoutForm(PicturePageLayout()); }
    void writeTemplate() {
        QDir().mkpath(ExcelFolder());
        // The name ends in .xls, but the content is the plain text of kTemplate.
        QFile f(ExcelFolder() + QStringLiteral("/2027標準様式.xls"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTemplate);
    }
    // The Excel output conditions dialog answers with the folder, or cancels with an empty one.
    void excelAnswer(const QString &folder) {
        // Marks the conditions dialog as a screen that can be opened; the opener below then stands
        // in for it.
        m_available << QString::fromLatin1(kFrmOutputExcel);
        SetScreenOpener([this, folder](const ScreenOpenRequest &r) {
            m_opened << r.screen;
            if (r.screen == QLatin1String(kFrmOutputExcel)) {
                // 1 stands for accepted and 2 for cancelled. Calling excelAnswer again replaces
                // the opener, so one test can accept first and cancel later.
                excelOutputConditions().result = folder.isEmpty() ? 2 : 1;
                excelOutputConditions().folder = folder;
            }
            return true;
        });
    }
    static QString unzipped(const QString &xlsx, const char *member) {
        QProcess p;
        // With -p the member goes to standard output instead of a file. If unzip cannot run, the
        // result is empty and would satisfy a check that some text is absent, so callers look for
        // the program first.
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QString::fromLatin1(member)});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(SI_prn_02Test, OptionsAreReadAndWrittenAndTheKumamotoBoxIsUntickedAtEveryOpening) {
    {
        // A work file without stored options: 整理番号 and the three boxes ticked, but the Kumamoto box is not.
        QPointer<SI_prn_02> f = open(registerScreen(), lot("B"));
        EXPECT_TRUE(f->SSOption1[1]->isChecked());
        EXPECT_TRUE(f->Check4->isChecked());
        EXPECT_TRUE(f->Check1->isChecked());
        EXPECT_FALSE(f->Check3->isChecked());
        EXPECT_TRUE(f->Check3->isHidden()); // 2027標準様式
        EXPECT_FALSE(f->CSCmdBtn1[4]->isHidden());
        EXPECT_EQ(f->Label_SONOTA_OPT_0->text(), "印刷スタイル：2027標準様式");
        EXPECT_TRUE(f->Label_SONOTA_Check114->isHidden());
        // The colour follows the state: red for a ticked box or chosen option, blue for an
        // unticked box, black for an option not chosen.
        EXPECT_TRUE(f->Check4->styleSheet().contains("#c00000"));
        f->Check4->click();
        EXPECT_TRUE(f->Check4->styleSheet().contains("#000080"));
        f->SSOption1[2]->click();
        EXPECT_TRUE(f->SSOption1[2]->styleSheet().contains("#c00000"));
        EXPECT_TRUE(f->SSOption1[1]->styleSheet().contains("#000000"));
        f->Tool_Command("ID_戻る");
        // Closing only schedules the deletion; it has to be carried out before the pointer can be
        // seen to be null.
        flushDeletes();
        EXPECT_TRUE(f.isNull());
    }
    // Options are stored as "True" or "False" but boxes as "1" or "0", so reading them back needs
    // both forms.
    EXPECT_EQ(stored("SSOption1_0"), "False");
    EXPECT_EQ(stored("SSOption1_1"), "False");
    EXPECT_EQ(stored("SSOption1_2"), "True");
    EXPECT_EQ(stored("Check4"), "0");
    EXPECT_EQ(stored("Check3"), "0");
    EXPECT_EQ(stored("Check1"), "1");

    // A stored tick is planted so that the unticked box after opening shows the stored value being
    // ignored, not just missing.
    store("Check3", "1");
    store("Check1", "");                             // empty: the initial state
    // Set before the dialog is opened, because the style decides there which controls are shown:
    // this style brings up the Kumamoto box and hides the workbook button.
    storeSettings({{210, -1}, {227, -1}, {614, 1}}); // H21rur様式, 2027rivuvi様式 summary, no station word
    QPointer<SI_prn_02> f = open(registerScreen(), lot("B"));
    EXPECT_TRUE(f->SSOption1[2]->isChecked());
    EXPECT_FALSE(f->Check4->isChecked());
    EXPECT_TRUE(f->Check1->isChecked());
    EXPECT_FALSE(f->Check3->isHidden());
    EXPECT_FALSE(f->Check3->isChecked());
    EXPECT_TRUE(f->CSCmdBtn1[4]->isHidden());
    EXPECT_EQ(f->Label_SONOTA_OPT_0->text(), "印刷スタイル：H21rur様式");
    EXPECT_FALSE(f->Label_SONOTA_Check114->isHidden());
    EXPECT_EQ(f->Label_SONOTA_Check114->text(), "標準宅地調書様式（駅の文字）印刷しない");
    f->CSCmdBtn1[2]->click(); // キャンセル
    flushDeletes();
    EXPECT_TRUE(f.isNull());
}

TEST_F(SI_prn_02Test, TheRegisterScreenPrintsItsSiteWhateverTheListTicks) {
    // The site comes from the key given here; no list is filled, so the run cannot depend on
    // ticks.
    QPointer<SI_prn_02> f = open(registerScreen(), lot("A", 1));
    f->SSOption1[2]->click();
    f->CSCmdBtn1[1]->click(); // プレビュー
    ASSERT_EQ(draws.size(), 1u);
    const auto &d = draws[0];
    EXPECT_EQ(d.formName, "SI_prn_02");
    EXPECT_EQ(d.site, "A1");
    EXPECT_EQ(d.mode, kPrintPreview);
    EXPECT_EQ(d.duplex, 0);
    EXPECT_EQ(d.locationFlag, 1);
    EXPECT_EQ(d.pageNoSource, 0);
    // Matches the option chosen above, SSOption1[2].
    EXPECT_EQ(d.pageNoOption, 2);
    EXPECT_EQ(d.pageNumber, 0);
    EXPECT_TRUE(d.roadContinuity);
    ASSERT_EQ(recordedJobs().size(), 1u);
    // The record page and its picture page share one job, in this order.
    EXPECT_EQ(pagesOf(recordedJobs()[0]), QStringList({"調書A1", pictureForm()}));
    EXPECT_EQ(f->statusLine->text(), "印刷終了しました！");
    // The print mode is shared state and must be back at 0 after the run, or later code would
    // still see a preview in progress.
    EXPECT_EQ(printJob().giRptPrintMode, 0);
    ASSERT_FALSE(f.isNull()); // a preview leaves the dialog open

    // Without the location map; without the record page's drawer only the pictures come out.
    f->Check4->click();
    // Check1 stays off for the rest of the test, so the picture page that returns in the third job
    // is due to Check4 alone.
    f->Check1->click();
    f->CSCmdBtn1[1]->click();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].locationFlag, 0);
    EXPECT_EQ(pagesOf(recordedJobs()[1]), QStringList({"調書A1"}));
    f->Check4->click();
    // Takes away the drawer that fills the record page and adds to draws; the run goes on and
    // prints what is left.
    ResetPageDrawers();
    f->CSCmdBtn1[1]->click();
    EXPECT_EQ(pagesOf(recordedJobs()[2]), QStringList({pictureForm()}));

    f->CSCmdBtn1[0]->click(); // 印刷開始 prints and closes
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(recordedJobs().size(), 4u);
    EXPECT_EQ(recordedJobs()[3].mode, kPrintPrinter);
}

TEST_F(SI_prn_02Test, RoadContinuityIsLeftOutOnlyByTheKumamotoBoxOfTheRurStyle) {
    // The road continuity is dropped in the first case alone, with both the style and the tick. In
    // the third the box is ticked but the style is off, so the tick has no effect.
    const struct {
        double rurStyle;
        bool tick, expected;
    } cases[] = {{-1, true, false}, {-1, false, true}, {0, true, true}};
    for (const auto &c : cases) {
        // Setting 272 gets the opposite of 210, so exactly one of the two is -1 in each case.
        storeSettings({{210, c.rurStyle}, {272, c.rurStyle == -1 ? 0.0 : -1.0}});
        draws.clear();
        QPointer<SI_prn_02> f = open(registerScreen(), lot("B"));
        // Ticked after opening, because opening unticks the box.
        f->Check3->setChecked(c.tick);
        f->PRN_MAIN(kPrintPreview);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].roadContinuity, c.expected) << c.rurStyle << c.tick;
        f->close();
        // The old dialog must be gone before the next pass opens a new one with other settings.
        flushDeletes();
    }
}

TEST_F(SI_prn_02Test, TheListPrintsItsTickedRowsAndAPrinterRunUnticksThem) {
    // The unticked row lies between the ticked ones, so the run has to skip it and go on, not stop
    // at the first gap.
    GridModel &list = registerList({{true, lot("A")}, {false, lot("A", 1)}, {true, lot("B", 0, 3)}});
    QPointer<SI_prn_02> f = open(callerForm());
    QStringList statuses;
    // Called during the run, it catches the per-site texts that the final status overwrites.
    f->run().repaint = [&] { statuses << f->run().status; };
    f->CSCmdBtn1[1]->click();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].site, "A");
    EXPECT_EQ(draws[1].site, "B－3");
    ASSERT_EQ(recordedJobs().size(), 1u); // one job for the run
    EXPECT_EQ(pagesOf(recordedJobs()[0]), QStringList({"調書A", pictureForm(), "調書B－3", pictureForm()}));
    EXPECT_TRUE(statuses.contains("ただ今、「B－3」印刷中・・・"));
    EXPECT_EQ(statuses.last(), "印刷終了しました！");
    EXPECT_EQ(list.GetText(1, 1), "1"); // a preview keeps the ticks
    EXPECT_EQ(list.GetText(1, 3), "1");
    EXPECT_EQ(f->run().meterValue, 0);
    EXPECT_EQ(f->run().key.lotNo, "B"); // the last row's key
    f->CSCmdBtn1[0]->click();           // 印刷開始 prints and closes
    flushDeletes();
    ASSERT_EQ(recordedJobs().size(), 2u);
    // Ticks are cleared by the printer run and not by the preview before it, so a preview can be
    // followed by printing the same rows.
    EXPECT_EQ(list.GetText(1, 1), "0");
    EXPECT_EQ(list.GetText(1, 3), "0");
    // The printer run closed and deleted the dialog, so a new one is needed for the empty case.
    f = open(callerForm());

    // Nothing ticked any more: beep and the message, no job.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "印刷したい様式に印をつけて下さい。");
    f->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(recordedJobs().size(), 2u);
    // The check for ticks has to come before a job is opened, or an unfinished job would be left
    // behind.
    EXPECT_FALSE(printJob().jobOpen);
    f->close();
}

TEST_F(SI_prn_02Test, PdfIsWrittenToTheChosenFileAndClosesTheDialog) {
    // Captured by reference and read when the handler is called: the first click gets an empty
    // name, which counts as cancelled, and the second gets the path assigned further down.
    QString asked;
    SetFileDialogHandler([&](const FileDialogRequest &) -> std::optional<QString> { return asked; });
    QPointer<SI_prn_02> f = open(registerScreen(), lot("B", 12));
    f->CSCmdBtn1[3]->click(); // cancelled: nothing
    EXPECT_TRUE(draws.empty());
    ASSERT_FALSE(f.isNull());

    asked = homeFolder() + QStringLiteral("/調書.pdf");
    MsgBoxResponder boxes;
    boxes.answer(vbNo, "ＰＤＦファイルを作成しました。");
    f->CSCmdBtn1[3]->click();
    flushDeletes();
    // Writing a PDF closes the dialog as a printer run does, whereas the cancelled attempt left it
    // open.
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mode, kPrintPdf);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_TRUE(QFileInfo(asked).size() > 0);
    // The text is checked where the extraction tool is installed; elsewhere the size check above
    // has to do.
    if (hasPdfToText())
        EXPECT_TRUE(pdfText(asked).contains("調書B12")) << pdfText(asked).toStdString();
}

TEST_F(SI_prn_02Test, WorkbooksKeepOnlyTheRecordSheetAndSayTheMapIsNotIncluded) {
    writeTemplate();
    const QString out = homeFolder() + QStringLiteral("/出力");
    // The folder must exist beforehand; a run into a missing folder ends in the save-failure box.
    QDir().mkpath(out);
    excelAnswer(out);
    GridModel &list = registerList({{true, lot("A", 1)}, {true, lot("B")}});
    QPointer<SI_prn_02> f = open(callerForm());
    MsgBoxResponder boxes;
    // The location map box is ticked by default, so the closing message carries the note that the
    // map is left out.
    boxes.answer(vbOK, " ※標準宅地位置図は、Excel出力されません。");
    f->CSCmdBtn1[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_FALSE(f.isNull()); // stays open
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].mode, kPrintWorkbook);
    EXPECT_TRUE(recordedJobs().empty()); // no location map page
    // A workbook run clears the ticks like a printer run but leaves the dialog open, so further
    // runs in this test must tick a row again.
    EXPECT_EQ(list.GetText(1, 1), "0");
    EXPECT_EQ(printJob().giRptPrintMode, 0);
    const QString a1 = out + QStringLiteral("/標準宅地調書_A1.xlsx");
    ASSERT_TRUE(QFileInfo::exists(a1));
    ASSERT_TRUE(QFileInfo::exists(out + QStringLiteral("/標準宅地調書_B.xlsx")));
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QString book = unzipped(a1, "xl/workbook.xml");
        // The quotes are part of the search: without the closing one, the circled sheet's name
        // would match as well.
        EXPECT_TRUE(book.contains("\"様式4\"")) << book.toStdString();
        EXPECT_FALSE(book.contains("様式1"));
        EXPECT_FALSE(book.contains("様式4丸"));
        // A workbook may keep cell text in the shared strings or in the sheet itself, so either
        // place is accepted.
        EXPECT_TRUE(unzipped(a1, "xl/sharedStrings.xml").contains("調書A1") ||
                    unzipped(a1, "xl/worksheets/sheet1.xml").contains("調書A1"));
    }

    // The circled style keeps its own sheet; without the map no note about it.
    storeSettings({{613, 1}});
    // Just row 2, site B, is ticked again, so this run rewrites B's workbook and leaves A1's as it
    // was.
    list.SetText(1, 2, QStringLiteral("1"));
    f->Check4->click();
    MsgBoxResponder second;
    second.answer(vbOK, "EXCELの作成が完了しました。");
    // With the map box off the run ends with a single box, the plain completion message.
    f->CSCmdBtn1[4]->click();
    ASSERT_EQ(second.calls().size(), 1u);
    EXPECT_FALSE(second.calls()[0].prompt.contains("標準宅地位置図"));
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        EXPECT_TRUE(unzipped(out + QStringLiteral("/標準宅地調書_B.xlsx"), "xl/workbook.xml").contains("様式4丸"));

    // Under 2027rivuvi様式 the circled setting does not count: the page fills "様式4", and that sheet alone is kept.
    storeSettings({{232, -1}, {272, 0}, {613, 1}});
    list.SetText(1, 2, QStringLiteral("1"));
    MsgBoxResponder third;
    third.answer(vbOK, "EXCELの作成が完了しました。");
    f->CSCmdBtn1[4]->click();
    EXPECT_TRUE(third.allAnswered());
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QString book = unzipped(out + QStringLiteral("/標準宅地調書_B.xlsx"), "xl/workbook.xml");
        EXPECT_TRUE(book.contains("\"様式4\"")) << book.toStdString();
        EXPECT_FALSE(book.contains("様式4丸"));
        EXPECT_FALSE(book.contains("様式1"));
    }

    // A cancelled conditions dialog starts nothing.
    excelAnswer(QString());
    list.SetText(1, 2, QStringLiteral("1"));
    f->CSCmdBtn1[4]->click();
    // Two sites in the first run and one in each of the next two make 4; the cancelled run adds
    // none and keeps its tick.
    EXPECT_EQ(draws.size(), 4u);
    EXPECT_EQ(list.GetText(1, 2), "1");
    f->close();
}

TEST_F(SI_prn_02Test, AMissingTemplateStopsTheRunAndKeepsTheTicks) {
    // Removes a template that may be there already, so the run has nothing to open.
    QFile::remove(ExcelFolder() + QStringLiteral("/2027標準様式.xls"));
    excelAnswer(homeFolder());
    GridModel &list = registerList({{true, lot("A")}, {true, lot("B")}});
    QPointer<SI_prn_02> f = open(callerForm());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "更新元のエクセルファイルが開けませんでした。");
    f->CSCmdBtn1[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    // The template is opened before the first site is drawn, so a failure there leaves the ticks,
    // the status line and the print mode as they were.
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(list.GetText(1, 1), "1");
    EXPECT_EQ(f->statusLine->text(), "");
    EXPECT_EQ(printJob().giRptPrintMode, 0);
    f->close();
    flushDeletes();

    // The register screen's one site stops the same way.
    QPointer<SI_prn_02> one = open(registerScreen(), lot("A"));
    // Here the site comes from the key and not from ticks, so this covers the other path into a
    // workbook run.
    MsgBoxResponder again;
    again.answer(vbOK, "更新元のエクセルファイルが開けませんでした。");
    one->CSCmdBtn1[4]->click();
    EXPECT_TRUE(again.allAnswered());
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(printJob().giRptPrintMode, 0);
    one->close();
}

TEST_F(SI_prn_02Test, OpensWithTheRegisterListsArguments) {
    registerList({});
    openByNameAndGoBack<SI_prn_02>();
    // The option was not stored beforehand; going back writes the default tick.
    EXPECT_EQ(stored("Check1"), "1");
}

} // namespace
} // namespace doza

namespace doza {
namespace {

TEST_F(SI_prn_02Test, AWorkbookThatCannotBeSavedIsNamedAndTheRunGoesOn) {
    writeTemplate();
    // This folder is not created, so the template opens but each save fails.
    excelAnswer(homeFolder() + QStringLiteral("/無いフォルダ"));
    GridModel &list = registerList({{true, lot("A")}, {true, lot("B")}});
    QPointer<SI_prn_02> f = open(callerForm());
    // With the map box off, the last message is the plain completion text without the map note.
    f->Check4->setChecked(false);
    MsgBoxResponder boxes;
    // One failure box per site, then the completion box: a failed save does not end the loop.
    boxes.answer(vbOK, "更新後のファイルを閉じて、再実行を行ってください。");
    boxes.answer(vbOK, "更新後のファイルを閉じて、再実行を行ってください。");
    boxes.answer(vbOK, "EXCELの作成が完了しました。");
    f->CSCmdBtn1[4]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(draws.size(), 2u);
    // A failed save does not keep its row's tick, unlike a missing template, which stops the run
    // before the first row.
    EXPECT_EQ(list.GetText(1, 1), "0");
    EXPECT_EQ(list.GetText(1, 2), "0");
    f->close();
}

// Both site print dialogs keep their print settings under their own form names and show the printer dialog.
TEST_F(SI_prn_02Test, PrintSettingsAreKeptUnderEachDialogsName) {
    registerList({});
    // These dialogs are owned here and do not delete themselves on closing, unlike those from
    // open().
    std::vector<std::unique_ptr<SitePrintDialog>> dialogs;
    dialogs.emplace_back(new SI_prn_02);
    dialogs.emplace_back(new SI_prn_02_2);
    const char *papers[] = {"B4", "A3"};
    for (size_t i = 0; i < dialogs.size(); ++i) {
        SitePrintDialog &d = *dialogs[i];
        d.Prepare(callerForm(), 0, QString(), QString(), 0, 0);
        EXPECT_EQ(d.windowTitle(), i == 0 ? "標準宅地調書印刷" : "現況図オプション印刷");
        QString asked;
        // Queued before Tool_Command, which blocks while the settings dialog is open; the callback
        // finds it as the active modal window. An assertion that fails inside leaves the callback
        // alone.
        QTimer::singleShot(0, [&] {
            auto *opt = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget());
            ASSERT_NE(opt, nullptr);
            opt->Combo1->setCurrentText(QString::fromUtf8(papers[i]));
            opt->Command1[0]->click();
        });
        d.Tool_Command(QStringLiteral("ID_印刷設定"));
        QString paper;
        int scale = 0;
        double x = 0, y = 0;
        // Read back under the dialog's own object name, so renaming the object would separate a
        // dialog from the settings already stored for it.
        LoadPrinterSettings(d.objectName(), paper, scale, x, y);
        EXPECT_EQ(paper, QString::fromUtf8(papers[i])) << d.objectName().toStdString();

        // The second command opens another modal window; its title has to be taken before close(),
        // and the window must be closed for Tool_Command to return.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            asked = w->windowTitle();
            w->close();
        });
        d.Tool_Command(QStringLiteral("ID_プリンターの設定"));
        EXPECT_TRUE(asked.startsWith("プリンタの設定")) << asked.toStdString();
    }
}

} // namespace
} // namespace doza
