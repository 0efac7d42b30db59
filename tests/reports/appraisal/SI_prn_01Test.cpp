// The report print dialog on screen: opening from the menu and from site screens, style-dependent controls,
// options written on closing, and where closing leads.
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <gtest/gtest.h>

#include "shell/MenuDispatch.h"
#include "cases/CaseMasterCommon.h"
#include "common/Context.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "common/IniFiles.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/PageNumbers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/PrintGroup.h"
#include "reports/appraisal/SummaryList.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ui/SI_SOK_GROUP.h"
#include "reports/appraisal/ui/SI_prn_01.h"
#include "reports/ui/PrinterOpt.h"
#include "controls/PagePrinter.h"
#include "controls/FileDialogs.h"
#include "settings/ui/SI_SET_1.h"
#include "shell/ScreenSwitcher.h"
#include "common/PrinterSettings.h"
#include "storage/RegisterDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/OptionDbs.h"
#include "platform/db/Database.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "support/LayoutCheck.h"
#include "common/SettingsRecord.h"

namespace doza {
namespace {

// Drives the real dialog on a work file whose parent sites are A and B, and watches it from
// outside: pages reach replaced page drawers, jobs go to recording sinks, screens it opens are
// noted in m_opened and message boxes are answered by a responder. A typical test stores settings
// or options, opens the form, acts on its widgets or tool commands, closes it and flushes deferred
// deletes, and only then reads the ini file. Page drawers, sink factories and preset pages live
// outside the form, so they are set up before each test and put back after it.
class SI_prn_01Test : public test::ApproachScreenFixture<> {
protected:
    // One record per call of a replaced page drawer. Mode 0 is printing and 1 is preview, and
    // check marks a check print, which runs in mode 0.
    struct Run {
        int mode;
        bool check;
        QString page; // site and title
    };
    std::vector<Run> runs;
    // The sink factories that stood before the test, indexed by the same mode numbers as Run.
    PageSinkFactory saved[2];

    // Installing an empty factory is done for its return value, the factory in force until then.
    // This has to come before RecordPrinterAndPreview, so that TearDown puts back what stood
    // before the recording.
    void SetUp() override {
        ApproachScreenFixture::SetUp();
        ResetPrintJob();
        for (int mode = 0; mode < 2; ++mode)
            saved[mode] = SetPageSinkFactory(mode, {});
        RecordPrinterAndPreview();
        // Only these three pages are recorded in runs; a job may hold pages that leave no entry.
        // The drawers capture this, so TearDown must reset them before the fixture goes away.
        for (const char *name : {"H24_Form1", "H24_Form2", "H24_Supp2"})
            SetPageDrawer(QString::fromLatin1(name), [this](const PageDrawCall &c) {
                runs.push_back({c.mode, c.testPrint, c.key.lotNo + " " + c.title});
            });
    }
    void TearDown() override {
        ResetPageDrawers();
        ResetPrintJob();
        for (int mode = 0; mode < 2; ++mode)
            SetPageSinkFactory(mode, saved[mode]);
        ClearRecordedJobs();
        // The preset titles are global. Left filled, they would choose the ticks in whichever test
        // next lists its sites.
        gszPrnPresetPages().clear();
        ApproachScreenFixture::TearDown();
    }
    // The arguments are the calling screen, the site number, two numbers, a flag and, optionally,
    // the titles of pages to preview. The form deletes itself after closing, so callers keep it in
    // a QPointer and never delete it.
    SI_prn_01 *open(const QVariantList &args) {
        auto *f = new SI_prn_01;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(args);
        return f;
    }
    // A key that was never written reads as an empty string. The tests rely on this to tell an
    // option not yet written from one written as "0".
    QString stored(const char *key) { return ReadIni("SI_prn_01", QString::fromUtf8(key), ReportPrintIniFile()); }
    // Call this before open, because the dialog takes its options from the file when it opens, and
    // not while one is still open, because closing writes the options back.
    void storeOption(const char *key, const char *value) {
        WriteIni("SI_prn_01", QString::fromUtf8(key), ReportPrintIniFile(), QString::fromUtf8(value));
    }
};

TEST_F(SI_prn_01Test, FromTheMainMenuNothingIsTickedAndClosingShowsTheMenu) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_FALSE(f->tool("ID_評価書へ戻る")->isVisible());
    ASSERT_EQ(f->state().vaSpread1.MaxRows(), 2); // parents A and B
    // The menu passes an empty site number, so no row counts as the current site and none gets the
    // marking colour.
    EXPECT_NE(f->state().vaSpread1.BackColor(3, 1), kCurrentRowBack);
    EXPECT_TRUE(f->Check[1]->isChecked());
    EXPECT_TRUE(f->Check[15]->isChecked());
    EXPECT_FALSE(f->Check[4]->isChecked());
    EXPECT_TRUE(f->Option3[0]->isChecked());
    EXPECT_FALSE(f->tool("ID_評価書データチェック")->isEnabled()); // its screen is not part of the program
    EXPECT_TRUE(f->HyokaBar->isVisibleTo(f));
    f->SelectTab(5);
    EXPECT_FALSE(f->HyokaBar->isVisibleTo(f));
    EXPECT_TRUE(f->JireiBar->isVisibleTo(f));

    f->Check[4]->click();
    f->Tool_Command("ID_戻る");
    // Closing only schedules the delete. The QPointer turns null once the deferred deletes have
    // been delivered.
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
    EXPECT_TRUE(m_opened.isEmpty());
    // Closing writes the untouched defaults too, not just the option clicked above: Check1 was
    // never touched and is stored as "1".
    EXPECT_EQ(stored("Check1"), "1");
    EXPECT_EQ(stored("Check4"), "1");
    EXPECT_EQ(stored("SeihonPrn"), "0");
    EXPECT_EQ(stored("OptH24_TATE"), "0");
    EXPECT_TRUE(runs.empty());
}

TEST_F(SI_prn_01Test, PresetPagesArePreviewedOnceWhenOpened) {
    // The last argument lists page titles separated by commas. They are ticked for the current
    // site B only, so the two titles lead to two recorded pages.
    QPointer<SI_prn_01> f = open({"SI_05", "B", 0.0, 0.0, true, "様式２(１),補足２(取引)"});
    EXPECT_TRUE(f->tool("ID_評価書へ戻る")->isVisible());
    EXPECT_EQ(f->state().vaSpread1.BackColor(3, 2), kCurrentRowBack);
    EXPECT_EQ(f->state().vaSpread2.BackColor(3, 2), kCurrentRowBack);
    // Nothing is drawn inside Disp. The preview waits for the event loop, so it starts with the
    // first processEvents, and the second one proves that it does not start again.
    EXPECT_TRUE(runs.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].mode, 1);
    EXPECT_FALSE(runs[0].check);
    EXPECT_EQ(runs[0].page, "B 様式２(１)");
    EXPECT_EQ(runs[1].page, "B 補足２(取引)");
    // Both pages go into one job; the drawer is called once per page.
    EXPECT_EQ(recordedJobs().size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs.size(), 2u);
    // Every run stores the case-area rounding first.
    EXPECT_TRUE(FileExists(LotFilePath("SI_SET_1.MDB")));
    // A check print of a new tick; the printed tick is gone.
    Check_Column(f->state().vaSpread1, 6, 1, 1);
    f->Tool_Command("ID_印刷チェック");
    // Three entries, not five: the preview cleared B's two ticks after printing them, so only the
    // new tick on A is left. The last argument of Check_Column is the row, here 1; a 0 there ticks
    // the column for all rows.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].mode, 0);
    EXPECT_TRUE(runs[2].check);
    EXPECT_EQ(runs[2].page, "A 様式１(表紙)");
    EXPECT_FALSE(IsTicked(f->state().vaSpread1, 6, 1));
}

TEST_F(SI_prn_01Test, StyleDependentControls) {
    // Both options are stored as ticked, to show what a style does to an option it hides: the
    // option is cleared on opening, and the cleared state is what closing writes. This first style
    // hides Check10 but leaves Check17 alone.
    storeOption("Check10", "1");
    storeOption("Check17", "1");
    storeSettings({{282, -1}}); // 2027農地様式
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_TRUE(f->Check[10]->isHidden());
    EXPECT_FALSE(f->Check[10]->isChecked());
    EXPECT_FALSE(f->tool("ID_エクセル出力")->isVisible());
    EXPECT_FALSE(f->tool("ID_CSV出力")->isVisible());
    EXPECT_FALSE(f->fraStamp->isHidden());
    EXPECT_TRUE(f->Check[17]->isChecked());
    f->close();
    flushDeletes();
    EXPECT_EQ(stored("Check10"), "0");

    // Setting 282 goes back to 0 in the same call, so that only one of the two styles is chosen.
    // Check17 is still stored as "1" from the closing above, which gives this style something to
    // clear.
    storeSettings({{282, 0}, {227, -1}}); // 2027rivuvi様式
    f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_EQ(f->tool("ID_印刷")->text(), "提出印刷(提出用)");
    EXPECT_EQ(f->tool("ID_プレビュー")->text(), "提出プレビュー");
    EXPECT_EQ(f->tool("ID_PDF出力")->text(), "提出PDF出力");
    EXPECT_TRUE(f->Check[17]->isHidden());
    EXPECT_FALSE(f->Check[17]->isChecked());
    EXPECT_FALSE(f->Check[5]->isEnabled());
    EXPECT_FALSE(f->Cbo1->isEnabled());
    // This style fixes the numbering mode: the list stands on index 3 and is disabled, so the user
    // cannot leave it. The second page column of the second site then reads 02－02.
    EXPECT_EQ(f->Cbo1->currentIndex(), 3);
    EXPECT_EQ(f->state().vaSpread2.GetText(7, 2), "02－02");
    EXPECT_TRUE(f->fraStamp->isHidden());
    f->close();
    flushDeletes();
    EXPECT_EQ(stored("Check17"), "0");
}

TEST_F(SI_prn_01Test, BackToTheCallingScreenOnTheSameSite) {
    QPointer<SI_prn_01> f = open({"SI_09", "B", 0.0, 0.0, 0});
    f->Tool_Command("ID_評価書へ戻る");
    flushDeletes();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(m_opened, QStringList{"SI_09"});
    EXPECT_EQ(m_openedArgs[0].toList(), (QVariantList{"B", 0.0, 0.0, 0, 0}));
    // Going back to a calling screen replaces the way to the menu; the menu must not be loaded as
    // well.
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_prn_01Test, BackToEachKindOfCaller) {
    // The callers take different argument lists. SI_08 gets an extra empty string at the end,
    // while SI_13 gets three values with an empty site number, although the dialog was opened on
    // B.
    const struct {
        const char *caller;
        QVariantList args;
    } callers[] = {
        {"SI_06", {"B", 0.0, 0.0, 0, 0}},
        {"SI_08", {"B", 0.0, 0.0, 0, 0, QString()}},
        {"SI_13", {QString(), 0.0, 0.0}},
    };
    for (const auto &c : callers) {
        // Both lists grow with every opened screen, so they are emptied for each caller; otherwise
        // the size check and index 0 would refer to an earlier round.
        m_opened.clear();
        m_openedArgs.clear();
        QPointer<SI_prn_01> f = open({c.caller, "B", 0.0, 0.0, 0});
        EXPECT_TRUE(f->tool("ID_評価書へ戻る")->isVisible()) << c.caller;
        f->Tool_Command("ID_評価書へ戻る");
        flushDeletes();
        EXPECT_EQ(m_opened, QStringList{c.caller});
        ASSERT_EQ(m_openedArgs.size(), 1);
        EXPECT_EQ(m_openedArgs[0].toList(), c.args) << c.caller;
    }
    // A screen outside the list gets no return tool.
    QPointer<SI_prn_01> f = open({"SI_10", "B", 0.0, 0.0, 0});
    EXPECT_FALSE(f->tool("ID_評価書へ戻る")->isVisible());
    f->close();
    flushDeletes();
}

TEST_F(SI_prn_01Test, OptionsAndRoundingAreKeptAtOnceOrOnClosing) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    f->Check[18]->click();
    EXPECT_EQ(stored("Check18"), "1");
    // Check1 is still unwritten here, which shows that clicking Check18 stores that one option and
    // not the whole set.
    EXPECT_EQ(stored("Check1"), "");
    f->Combo1->setCurrentIndex(2);
    f->Check[2]->click(); // clearing it enables the font choice
    EXPECT_TRUE(f->fraFont->isEnabled());
    // The font frame has to be enabled before this line, because click does nothing on a disabled
    // button and HyokainFont would then keep its old choice.
    f->Option2[1]->click();
    f->close();
    flushDeletes();
    EXPECT_EQ(stored("HyokainFont"), "1");
    EXPECT_EQ(stored("Check2"), "0");
    // The list index is itself the rounding value: index 2 becomes SalesAreaRounding 2.
    EXPECT_EQ(gtSettings().SalesAreaRounding, 2);
}

TEST_F(SI_prn_01Test, SummaryTabIsLoadedWithTheSitesAndPrintsItsRange) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_EQ(f->state().summary.vaSpread3.MaxRows(), 2);
    EXPECT_EQ(f->ComboGroup->currentText(), "全て");
    // The count is one header page plus the list pages. Two sites need a single list page, so 1 +
    // 1 = 2, and the range offered ends at 2.
    EXPECT_EQ(f->ImNumber1_2->value(), 2);
    EXPECT_EQ(f->ImNumber1_1->value(), 2);
    EXPECT_EQ(f->ImNumber1_0->maximum(), 2);
    EXPECT_TRUE(f->Check[4]->isHidden());
    EXPECT_FALSE(f->fraRows->isHidden());
    f->OptH24_TATE[1]->click();
    EXPECT_EQ(f->state().options.OptH24_TATE, 1);
    // ImNumber1_1 is the last page of the range. With 1 the range runs from page 1 to page 1 and
    // the list page is left out.
    f->ImNumber1_1->setValue(1);
    f->findChild<QPushButton *>("cmdSok1")->click(); // 総括表プレビュー
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 1u); // the header page only
    // The run leaves the shared report key on the first site of the print list, even though only
    // the header page was printed.
    EXPECT_EQ(reportKey().gszRptKeyLotNo, f->state().summary.vaSpread4.GetText(3, 1));
    EXPECT_EQ(f->ProgressBar1->value(), 0);
    f->close();
    flushDeletes();
    EXPECT_EQ(stored("OptH24_TATE"), "1");
}

TEST_F(SI_prn_01Test, TheMeterFollowsTheRun) {
    std::vector<std::pair<int, int>> seen; // maximum and value while each page is drawn
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    // This takes the place of the fixture's drawer for the same page, so runs stays empty in this
    // test. The meter is read from inside the draw call because it is back at 0 once the run is
    // over.
    SetPageDrawer("H24_Form1", [&](const PageDrawCall &) {
        seen.emplace_back(f->ProgressBar1->maximum(), f->ProgressBar1->value());
    });
    // Every tick is cleared first so that the total is known. Column 6 is then ticked for both
    // sites: 2 pages, the first drawn with the meter at 0 and the second at 1.
    f->AllOn(false);
    Check_Column(f->state().vaSpread1, 6, 1, 0);
    f->Tool_Command("ID_印刷");
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}}));
    EXPECT_EQ(f->ProgressBar1->value(), 0);
}

TEST_F(SI_prn_01Test, TheCheckListShowsItsMessagesWhole) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    f->resize(1280, 1024);
    f->show();
    // The text is repeated four times to make it wider than the check grid in a window 1280 pixels
    // wide; the comparison with the viewport further down confirms it.
    const QString message = QString("平塚1 の規準価格（公示価格）と比準価格の開差が大きすぎます。").repeated(4);
    SetPageDrawer("H24_Form1", [&](const PageDrawCall &c) {
        GridModel &list = c.state->ssCheck; // after the checks' own messages
        list.SetMaxRows(list.MaxRows() + 1);
        list.SetText(1, list.MaxRows(), message);
    });
    f->AllOn(false);
    Check_Column(f->state().vaSpread1, 6, 1, 0);
    f->Tool_Command("ID_印刷");
    GridModel &list = f->state().ssCheck;
    ASSERT_GE(list.MaxRows(), 1);
    ASSERT_TRUE(f->ssCheck->isVisible()); // the run brought the check list to the front
    // The grid has to handle its pending events before its column width is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(test::DefaultColumnLabels(f->ssCheck), QStringList()); // no column letter over the messages
    EXPECT_EQ(list.ColHeaderText(1), QString());
    const int needed = QFontMetrics(f->ssCheck->font()).horizontalAdvance(message);
    EXPECT_GE(f->ssCheck->columnWidth(0), needed);
    EXPECT_GT(needed, f->ssCheck->viewport()->width()); // wider than the grid: it scrolls rather than cuts
    // Short messages only: the column still spans the grid.
    for (int row = 1; row <= list.MaxRows(); ++row)
        list.SetText(1, row, "短い");
    // The window is resized after the texts are shortened. The column must give up its former
    // width, checked against the old value of needed, yet not become narrower than the viewport,
    // with one pixel allowed.
    f->resize(1000, 800);
    QCoreApplication::processEvents();
    EXPECT_GE(f->ssCheck->columnWidth(0), f->ssCheck->viewport()->width() - 1);
    EXPECT_LT(f->ssCheck->columnWidth(0), needed);
    f->close();
}

TEST_F(SI_prn_01Test, OnlyTheReturnCommandResetsTheMenuScreen) {
    menuContext().giMenuScreenNo = 3;
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    f->Tool_Command("ID_戻る");
    flushDeletes();
    // Leaving by ID_戻る keeps the menu screen number. The 3 that survives here is also what makes
    // the reset to 0 in the second half visible.
    EXPECT_EQ(menuContext().giMenuScreenNo, 3);
    f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    caseMasterContext().giS01Section = 2;
    // Opened from the menu, the dialog shows no return tool, so the flag is set directly. Closing
    // then finds the flag with a caller it has no return for, clears both context numbers and
    // shows the menu.
    f->state().returnFlag = 1; // the return flag with a caller outside the list resets it
    f->close();
    flushDeletes();
    EXPECT_EQ(menuContext().giMenuScreenNo, 0);
    EXPECT_EQ(caseMasterContext().giS01Section, 0);
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_prn_01Test, TabsOptionsAndToolsOfTheDialog) {
    // Makes the data screen available, so that the two output commands further down have a screen
    // to open and leave their entries in m_opened.
    m_available << "FrmExcelOut";
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    // Tabs: the chosen button in gold and bold, its panel alone shown.
    f->SelectTab(2);
    for (int i = 0; i < 6; ++i) {
        const QString sheet = f->SSCommand1[size_t(i)]->styleSheet();
        EXPECT_EQ(sheet.contains("rgb(239, 181, 22)") && sheet.contains("bold"), i == 2) << i;
        EXPECT_EQ(f->SSPanel1[size_t(i)]->isVisibleTo(f), i == 2) << i;
    }
    EXPECT_EQ(f->SSCommand1[0]->text(), "印 刷");
    // A ticked option is white on dark red, a cleared one navy; the check-list option keeps its colours.
    EXPECT_TRUE(f->Check[6]->styleSheet().contains("#c00000"));
    f->Check[6]->click();
    EXPECT_TRUE(f->Check[6]->styleSheet().contains("#000080"));
    const QString check16 = f->Check[16]->styleSheet();
    f->Check[16]->click();
    EXPECT_EQ(f->Check[16]->styleSheet(), check16);
    EXPECT_EQ(stored("Check16"), "1") << "written at once";
    EXPECT_EQ(stored("Check6"), "") << "written on closing";
    f->Option1[1]->click();
    EXPECT_TRUE(f->Option1[1]->styleSheet().contains("#c00000"));
    EXPECT_FALSE(f->Option1[0]->styleSheet().contains("#c00000"));
    // The case-area rounding list and the setting labels.
    ASSERT_EQ(f->Combo1->count(), 4);
    const char *roundings[] = {"小数点2桁印字", "小数点以下を切り捨て1㎡単位で印字", "小数点以下を四捨五入1㎡単位で印字",
                               "1の位を四捨五入10㎡単位で印字"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f->Combo1->itemText(i), QString::fromUtf8(roundings[i]));
        // The item data must equal the index, since the chosen entry is kept as the rounding
        // number.
        EXPECT_EQ(f->Combo1->itemData(i).toInt(), i);
    }
    EXPECT_TRUE(f->lblStyle->text().startsWith("総括表設定："));
    EXPECT_TRUE(f->lblPageStyle->text().startsWith("頁番号設定："));
    {
        MsgBoxResponder boxes; // the check list is empty before any run
        boxes.answer(vbOK, "印刷対象のデータがありません！");
        f->PrintCheckList();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbInformation);
    }
    // Style 6 shows its title input and the data tools, which open the data screen in their modes.
    EXPECT_FALSE(f->Check[13]->isHidden());
    EXPECT_FALSE(f->ImText1[0]->isHidden());
    EXPECT_TRUE(f->tool("ID_CSV出力")->isVisible());
    f->Tool_Command("ID_主税局エクセル出力");
    f->Tool_Command("ID_CSV出力");
    // An unknown command name is ignored: the list of opened screens still holds just the two
    // entries from the lines before.
    f->Tool_Command("ID_知らない");
    ASSERT_EQ(m_opened, (QStringList{"FrmExcelOut", "FrmExcelOut"}));
    // The work file number is padded to four digits, so file 12 would give a folder ending in
    // /0012/. The first argument of the data screen is skipped by mid(1); the last one tells the
    // two commands apart, 0 for the tax bureau workbook and 1 for CSV.
    const QString folder =
        QStringLiteral("%1/%2/").arg(folders().gszDataPath).arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(m_openedArgs[0].toList().mid(1), (QVariantList{folder, 0}));
    EXPECT_EQ(m_openedArgs[1].toList().mid(1), (QVariantList{folder, 1}));
    f->close();
    flushDeletes();
    EXPECT_EQ(stored("Check6"), "0");
    EXPECT_EQ(stored("Option1"), "1");
}

TEST_F(SI_prn_01Test, OrderChoiceWithGroupEvaluationAndSavedPagesOnOpening) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_TRUE(f->Check[9]->isHidden());
    EXPECT_TRUE(f->cmdRedisplay->isHidden());
    EXPECT_TRUE(f->fraOrder->isHidden());
    const int col = 6;
    f->state().vaSpread2.SetText(col, 1, "9-9");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "頁番号を保存しました。");
        // Called directly, the function only reports that it has saved. The question beforehand
        // belongs to SavePages of the dialog.
        SavePageNumbers(f->state().vaSpread2);
    }
    f->close();
    flushDeletes();

    // Stored only after the first dialog has closed, because its closing writes the options and
    // would overwrite this one.
    storeOption("Check7", "1");
    f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_EQ(f->state().vaSpread2.GetText(col, 1), "9-9") << "saved page numbers loaded on opening";
    f->close();
    flushDeletes();

    storeSettings({{617, 1}}); // 2027グループ評価を用いて親子格差を行う
    {
        // The box appears while the dialog is being opened, so the responder must exist before
        // open is called. The missing register is reported but does not close the dialog, and the
        // ordering controls are still shown.
        MsgBoxResponder boxes; // this work file has no register to order the sites by
        boxes.answer(vbOK, "標準宅地調書のファィルが存在しません！");
        f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    }
    ASSERT_FALSE(f.isNull());
    EXPECT_FALSE(f->Check[9]->isHidden());
    EXPECT_FALSE(f->cmdRedisplay->isHidden());
    EXPECT_FALSE(f->fraOrder->isHidden());
    f->close();
    flushDeletes();
}

TEST_F(SI_prn_01Test, PageNumbersAreSavedAndLoadedAfterTheirQuestions) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    GridModel &pages = f->state().vaSpread2;
    ASSERT_GE(pages.MaxRows(), 1);
    const int col = 6;
    // Row 0 holds the headings. A heading here makes sure that column 6 is a page column in the
    // current style, and so one that is saved and loaded.
    ASSERT_FALSE(pages.GetText(col, 0).isEmpty());
    pages.SetText(col, 1, "3-1");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "頁番号を保存しても良いですか？");
        boxes.answer(vbOK, "頁番号を保存しました。");
        f->SavePages();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbQuestion);
    }
    // Overwrites the saved number so that a load can be seen: after No the x stays, after Yes the
    // 3-1 returns.
    pages.SetText(col, 1, "x");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, "頁番号を読み込んでも良いですか？");
        f->LoadPages();
        EXPECT_EQ(pages.GetText(col, 1), "x");
        boxes.answer(vbYes, "頁番号を読み込んでも良いですか？");
        f->LoadPages();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(pages.GetText(col, 1), "3-1");
    f->close();
    flushDeletes();
}

// The page-number tab's keys and questions, the row buttons of the site grid, and the adopted-case band's print
// commands with nothing ticked.
TEST_F(SI_prn_01Test, PageTabKeysQuestionsAndRowButtons) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    GridModel &sites = f->state().vaSpread1;
    GridModel &pages = f->state().vaSpread2;
    ASSERT_EQ(sites.MaxRows(), 2);
    pages.SetText(6, 1, "9-9");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "頁番号を保存しても良いですか？");
        boxes.answer(vbOK, "頁番号を保存しました。");
        f->SavePages();
        boxes.answer(vbNo, "頁番号をクリアしても良いですか？");
        f->ClearPages();
        EXPECT_EQ(pages.GetText(6, 1), "9-9");
        boxes.answer(vbYes, "頁番号をクリアしても良いですか？");
        f->ClearPages();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(pages.GetText(6, 1), "");
    // Clearing empties the page columns only; the key columns that name the site stay.
    EXPECT_EQ(pages.GetText(kColLotNo, 1), "A");

    // The arrow keys leave the numbering mode alone (no question is asked).
    const int mode = f->Cbo1->currentIndex();
    // By default a QComboBox changes its entry on these keys, and a changed numbering mode asks
    // whether to recalculate the page numbers. The dialog therefore has to keep the keys from the
    // list.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(f->Cbo1, &press);
    }
    EXPECT_EQ(f->Cbo1->currentIndex(), mode);

    // Enter on the page-number grid moves along the row and wraps to column 6 of the next row.
    pages.SetActiveCell(LastPageColumn(pages), 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f->vaSpread2, &enter);
    EXPECT_EQ(pages.ActiveCol(), 6);
    EXPECT_EQ(pages.ActiveRow(), 2);

    // Row buttons tick and clear one row; the header row does nothing.
    auto anyTicked = [&](int row) {
        for (int col = kFirstPageCol; col <= LastPageColumn(sites); ++col)
            if (IsTicked(sites, col, row))
                return true;
        return false;
    };
    // Row 0 is the heading row. In Check_Row a row of 0 means all rows, so a click passed on
    // unchecked would tick every site.
    f->vaSpread1->Click(kColRowOn, 0);
    EXPECT_FALSE(anyTicked(1) || anyTicked(2));
    f->vaSpread1->Click(kColRowOn, 2);
    EXPECT_FALSE(anyTicked(1));
    EXPECT_TRUE(anyTicked(2));
    f->vaSpread1->Click(kColRowOff, 2);
    EXPECT_FALSE(anyTicked(2));

    // Printing the cards with nothing ticked does nothing and says nothing.
    f->SelectTab(5);
    f->tool("ID_印刷開始事例")->trigger();
    f->tool("ID_プレビュー事例")->trigger();
    EXPECT_TRUE(recordedJobs().empty());
    f->close();
    flushDeletes();

    // With 保存したページ番号を常に呼び出す the stored numbers come back without a question.
    storeOption("Check7", "1");
    f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_EQ(f->state().vaSpread2.GetText(6, 1), "9-9");
    f->close();
    flushDeletes();
}

// The summary tab: the group choice with its caption and note, the print list of a chosen group, and the rows
// option painted as chosen.
TEST_F(SI_prn_01Test, SummaryTabGroupChoiceAndRowsOption) {
    {
        // The section name becomes the group in the list, and its entry names site B. The text
        // must be CP932. The block ends before the dialog opens, so the file is closed and fully
        // written by the time the groups are read.
        QFile ini(SokGroupIniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(ToCp932(QStringLiteral("[駅北]\r\n2=B,0,0\r\n")));
    }
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    f->SelectTab(3);
    QStringList captions;
    for (const QLabel *l : f->findChildren<QLabel *>())
        captions << l->text();
    EXPECT_TRUE(captions.contains("グループ指定"));
    EXPECT_TRUE(captions.contains(
        "※出力する宅地を指定する場合のみ、ｸﾞﾙｰﾌﾟの登録を行ってください。初期値は、「全て」です。"));

    const SummaryTabState &t = f->state().summary;
    ASSERT_EQ(f->ComboGroup->count(), 2);
    EXPECT_EQ(f->ComboGroup->currentText(), "全て");
    EXPECT_EQ(t.vaSpread4.MaxRows(), 2);
    f->ComboGroup->setCurrentIndex(1);
    // Changing the index from code does not raise textActivated, which QComboBox sends only for a
    // choice by the user, so the signal is raised by hand to make the dialog rebuild its print
    // list.
    f->ComboGroup->textActivated(f->ComboGroup->itemText(1));
    ASSERT_EQ(t.vaSpread4.MaxRows(), 1);
    EXPECT_EQ(t.vaSpread4.GetText(kSokLotNo, 1), "B");
    // One site still makes two pages, the header and one list page, so narrowing from two sites to
    // one leaves the range as it was.
    EXPECT_EQ(f->ImNumber1_1->value(), 2);
    // A reload returns to every site.
    f->Redisplay();
    EXPECT_EQ(f->ComboGroup->currentText(), "全て");
    EXPECT_EQ(t.vaSpread4.MaxRows(), 2);

    ASSERT_EQ(f->OptH24_TATE.size(), 2u);
    // setChecked raises toggled but not clicked, so the option and the colours must follow the
    // button's state and not just a mouse click.
    f->OptH24_TATE[1]->setChecked(true);
    EXPECT_EQ(f->state().options.OptH24_TATE, 1);
    EXPECT_TRUE(f->OptH24_TATE[1]->styleSheet().contains("#c00000"));
    EXPECT_FALSE(f->OptH24_TATE[0]->styleSheet().contains("#c00000"));
    f->close();
    flushDeletes();
}

// The registration dialog saves a group; once it is closed the summary tab offers it, back on "全て".
TEST_F(SI_prn_01Test, ClosingTheGroupRegistrationRefreshesTheGroupChoice) {
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"整理番号", 1}});
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"整理番号", 2}});
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    f->SelectTab(3);
    ASSERT_EQ(f->ComboGroup->count(), 1);
    bool saved = false;
    // GroupRegister does not return until its modal dialog is closed. The work is therefore queued
    // beforehand and runs inside that dialog's own event loop; without the close at the end the
    // test would hang.
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<SI_SOK_GROUP *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        dlg->grid().SetText(1, 2, "1");
        dlg->CboGroup->setEditText("南");
        MsgBoxResponder r;
        r.answer(vbOK, "データが保存されました。");
        dlg->cmdSave->click();
        saved = r.allAnswered();
        dlg->close();
    });
    f->GroupRegister();
    // Stays false if the registration dialog was not found or its confirmation never appeared, so
    // the checks below run only on a group that was really saved.
    ASSERT_TRUE(saved);
    ASSERT_EQ(f->ComboGroup->count(), 2);
    EXPECT_EQ(f->ComboGroup->itemText(1), "南");
    EXPECT_EQ(f->ComboGroup->currentText(), "全て");
    // The new group is offered but not chosen, so the print list still holds both sites.
    EXPECT_EQ(f->state().summary.vaSpread4.MaxRows(), 2);
    f->close();
    flushDeletes();
}

TEST_F(SI_prn_01Test, SettingsAndPrintSettingsDialogsAndTheDecisionScreensShownAgain) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    // Check18 builds the page lists anew.
    f->state().vaSpread2.SetText(7, 1, "99");
    f->Check[18]->click();
    EXPECT_NE(f->state().vaSpread2.GetText(7, 1), "99");
    // Clicked a second time to bring Check18 back to its first state before the settings are
    // tried.
    f->Check[18]->click();
    // 設定事項 opens the settings in mode 12; saved, the dialog reloads its settings and grids.
    int section = -1;
    f->state().vaSpread2.SetText(7, 1, "99");
    const auto answer = [&](int styleOption, bool ok) {
        // Queued before the command, since the settings dialog is modal and blocks until it is
        // closed. The mode is read before the button is pressed, while the dialog is still there.
        QTimer::singleShot(0, [&section, styleOption, ok] {
            auto *d = qobject_cast<SI_SET_1 *>(QApplication::activeModalWidget());
            if (!d)
                return ADD_FAILURE() << "settings not shown";
            section = d->HyokaSettei();
            d->Option1[size_t(styleOption)]->click();
            (ok ? d->CsCmdOK : d->CsCmdCancel)->click();
        });
        MsgBoxResponder boxes;
        // Up to three confirmations are covered. No check demands that all are used, because the
        // same helper also cancels.
        for (int i = 0; i < 3; ++i)
            boxes.answer(vbYes); // whatever the save confirms
        f->Tool_Command("ID_設定事項");
    };
    answer(27, true); // 2027rivuvi様式
    EXPECT_EQ(section, 12);
    EXPECT_EQ(f->lblStyle->text(), "総括表設定：2027rivuvi様式");
    EXPECT_EQ(f->tool("ID_印刷")->text(), "提出印刷(提出用)");
    EXPECT_NE(f->state().vaSpread2.GetText(7, 1), "99") << "the page grid is loaded again";
    EXPECT_EQ(FindLoadedForm("SI_SET_1"), nullptr);
    // A different style is picked and then cancelled, so a label that still names the earlier
    // style proves that the choice was dropped.
    answer(73, false); // cancelled: nothing reloaded
    EXPECT_EQ(f->lblStyle->text(), "総括表設定：2027rivuvi様式");

    // 印刷設定 keeps the print settings under the dialog's name.
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget());
        if (!d)
            return ADD_FAILURE() << "print settings not shown";
        d->imNumber1[0]->setValue(90);
        d->Command1[0]->click();
    });
    f->Tool_Command("ID_印刷設定");
    // In this file the setting is the section and the dialog's name is the key, the other way
    // round from the options file, where the section is SI_prn_01.
    EXPECT_EQ(ReadIni("PaperScale", "SI_prn_01", PrinterSettingsFile()), "90");
    EXPECT_EQ(FindLoadedForm("PrinterOpt"), nullptr);
    // プリンターの設定: the system's printer set-up for the dialog.
    std::vector<FileDialogRequest> requests;
    // Returning no value acts as a cancelled dialog, so the request is recorded without a system
    // window opening. The handler refers to a local list and is replaced by the former one right
    // after the command.
    const FileDialogHandler was = SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        requests.push_back(r);
        return std::nullopt;
    });
    f->Tool_Command("ID_プリンターの設定");
    SetFileDialogHandler(was);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::PrinterSetup);
    EXPECT_EQ(requests[0].owner, f.data());

    // Resized, every panel spans the width below the tabs and its grid fills it down to the status line.
    f->resize(1200, 900);
    f->show();
    for (int tab : {0, 1, 4}) {
        f->SelectTab(tab);
        // A panel that has just been brought forward gets its final geometry from pending layout
        // events, so these run before anything is measured.
        QCoreApplication::processEvents();
        QWidget *panel = f->SSPanel1[size_t(tab)];
        QWidget *grid = tab == 0 ? static_cast<QWidget *>(f->vaSpread1)
                        : tab == 1 ? static_cast<QWidget *>(f->vaSpread2)
                                   : static_cast<QWidget *>(f->ssCheck);
        EXPECT_GE(panel->mapTo(f, QPoint(panel->width(), 0)).x(), f->width() - 12) << tab;
        EXPECT_GT(panel->mapTo(f, QPoint(0, 0)).y(), f->SSCommand1[0]->mapTo(f, QPoint(0, 0)).y()) << tab;
        const QRect g(grid->mapTo(panel, QPoint(0, 0)), grid->size());
        EXPECT_GE(g.right(), panel->width() - 20) << tab;
        // The print tab keeps its Tokyo note line below the site grid.
        int bottom = panel->height();
        for (QLabel *l : panel->findChildren<QLabel *>())
            if (l->text().startsWith("※主税局仕様で、"))
                bottom = l->geometry().top();
        EXPECT_GE(g.bottom(), bottom - 20) << tab;
        EXPECT_LE(panel->mapTo(f, QPoint(0, panel->height())).y(), f->statusLine->mapTo(f, QPoint(0, 0)).y()) << tab;
    }
    f->close();
    flushDeletes();

    // The decision screens are shown again on the site, not displayed anew.
    for (const char *caller : {"SI_11", "SI_14"}) {
        m_opened.clear();
        f = open({caller, "B", 0.0, 0.0, 0});
        f->Tool_Command("ID_評価書へ戻る");
        flushDeletes();
        EXPECT_EQ(m_opened, QStringList{caller});
        // For these two screens the site is checked in their stored screen keys, not in opening
        // arguments as for the other callers.
        EXPECT_EQ(ScreenKeys(caller).value("標準宅地番号").toString(), "B") << caller;
    }
}

TEST_F(SI_prn_01Test, TheTokyoStyleShowsTheCoversAppraiserNumber) {
    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.mdb"), db);
    CreateDb_SI_10(1, LotFilePath("SI_10.MDB"), db);
    {
        Database opt = Database::OpenDatabase(LotFilePath("SI_OPT_13.mdb"));
        opt.Execute("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地) VALUES (7, '東町', 'A')");
        opt.Close();
        Database cover = Database::OpenDatabase(LotFilePath("SI_10.MDB"));
        // The number is stored as 12 and shown as 0012, padded with zeros to four digits.
        cover.Execute("INSERT INTO サブテーブル (頁番号, 評価員番号) VALUES (1, '12')");
        cover.Close();
    }
    storeSettings({{227, -1}}); // 2027rivuvi様式
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    EXPECT_TRUE(f->lblAppraiserNo->isVisibleTo(f));
    EXPECT_EQ(f->lblAppraiserNo->text(), "表紙登録の評価員番号：0012");
    f->close();
    flushDeletes();
    storeSettings({{227, 0}}); // the 2027 standard style has no such label
    f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    // The databases still hold the appraiser number, so the label is hidden because of the style
    // and not for want of data.
    EXPECT_FALSE(f->lblAppraiserNo->isVisibleTo(f));
    f->close();
    flushDeletes();
}

TEST_F(SI_prn_01Test, TheCheckListPanelPrintsItsMessagesOnlyAfterYes) {
    QPointer<SI_prn_01> f = open({"SI_MENU1", "", 0.0, 0.0, 0});
    QStringList texts;
    for (QLabel *l : f->SSPanel1[4]->findChildren<QLabel *>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("現在の設定事項で価格のチェックをします。"));
    EXPECT_TRUE(texts.contains("チェックリストに内容が表示された場合は、必ず評価書に戻って確認してください。"));
    GridModel &list = f->state().ssCheck;
    list.SetMaxRows(1);
    list.SetText(1, 1, "Aの比準価格がありません。");
    const QString pdf = path("checklist.pdf");
    // Sends printer output to a file, so that printing can be observed without a printer, and
    // returns the former target, which is put back after the block.
    const QString was = SetPrinterOutputFile(pdf);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, "表示されている内容を印刷しますか？");
        f->PrintCheckList();
        // The file must not exist after No; only then does finding it later prove that the Yes
        // caused the printing.
        EXPECT_FALSE(QFile::exists(pdf));
        boxes.answer(vbYes, "表示されている内容を印刷しますか？");
        f->PrintCheckList();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbQuestion);
    }
    SetPrinterOutputFile(was);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");
    f->close();
}

} // namespace
} // namespace doza
