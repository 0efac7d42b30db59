/*
 * Drives the cost-method screen through its buttons, tool commands and key events, then checks the
 * boxes, the database files behind them and the messages shown. A recording subclass logs loads
 * and saves before passing them on, so a test can prove both the stored result and how often, and
 * for which lot, the screen went to the file. The log belongs to the fixture and outlives the
 * form, which deletes itself on close. The usual sequence is to store settings and records, open
 * the screen, act on it, close it and flush deferred deletes, and only then read the log or the
 * files. Message boxes are answered by a scoped responder that has to be in place before the
 * action that raises them.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QSize>
#include <QSplitter>
#include <QTimer>
#include <functional>
#include <tuple>
#include <QToolTip>
#include <gtest/gtest.h>

#include "../CostFixture.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "lots/SentencePickRequest.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_07.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotNavigation.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsLoader.h"
#include "settings/ui/SI_SET_1.h"
#include "common/SettingsRecord.h"
#include "storage/SettingsDb.h"
#include "support/WidgetKeys.h"
#include "storage/RegisterDb.h"
#include "support/RegisterRoundTrip.h"

namespace doza {
namespace {

// The screen with its loads and saves logged; the records behind them are the real ones.
class RecordingSI_07 : public SI_07 {
public:
    // Holds a reference, not a copy, so entries stay readable in the fixture's list after the form
    // has been deleted.
    explicit RecordingSI_07(QStringList &log) : calls(log) {}
    QStringList &calls;

protected:
    // Logs the lot shown in the boxes, because that is the one about to be read. Number and branch
    // run together: lot A with branch 0 is logged as "load A0".
    bool loadRecord() override {
        calls << QStringLiteral("load ") + screen().KeyFromBoxes().lotNo + QString::number(screen().number(0));
        return SI_07::loadRecord();
    }
    // Logs the screen key instead of the boxes, so the entry names the lot the screen holds as
    // current. In a switch from A to B the log therefore reads "save A0", then "load B0".
    bool saveRecord() override {
        calls << QStringLiteral("save ") + screen().screenKey.lotNo + QString::number(screen().screenKey.lotNo1);
        return SI_07::saveRecord();
    }
};

// Three top-level lots and one child give the list its rows: A, B, C without group evaluation, and
// A, A-1, B, C with it. Row numbers in the tests depend on that setting, so B is row 2 in one case
// and row 3 in the other.
class SI_07Test : public test::ApproachScreenFixture<test::CostFixture> {
protected:
    // Parents A (child A-1), B and C.
    void addLots() override {
        addParent(lot("A"), 1);
        addChild(lot("A", 1), lot("A"), 1);
        addParent(lot("B"), 2);
        addParent(lot("C"), 3);
    }
    // storeSettings items: 617 group evaluation, 191 the child keeps its own reason text, 227 report style 3, 212 style
    // 0, 116 the area difference typed on the screen.
    RecordingSI_07 *open(const QString &lotNo = QString(), double no1 = 0) {
        // Emptied before the form exists, so the log starts with the load that opening causes.
        m_calls.clear();
        auto *f = new RecordingSI_07(m_calls);
        // The form frees itself after closing, so the returned pointer must not be used once the
        // test has closed it and flushed the deletes.
        f->setAttribute(Qt::WA_DeleteOnClose);
        // With the default empty lot number the screen opens on the first lot of the list, which
        // is A.
        f->Disp(lotNo, no1, 0, 0, 0);
        return f;
    }
    // The development case with its breakdown (page 5) and the two values the pick list shows (page 1).
    void addListedCase(const QString &kanri1, double kanri2, const QString &caseNo, double v4, double v5) {
        addCase(kanri1, kanri2, {{0, 10000}, {15, 80}});
        Database db;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the listed case.
        ASSERT_TRUE(DB_Open(db, casePath()));
        db.Execute(QStringLiteral("UPDATE 造成１ SET 事例番号 = ?, 所在地番 = ? WHERE 管理１ = ? AND 管理２ = ?"),
                   {caseNo, QStringLiteral("東町1-2"), kanri1, kanri2});
        Recordset v = db.OpenRecordset("造成２", RecordsetType::Table);
        // Writes two rows on page 1, value number 4 with v4 and value number 5 with v5; the
        // breakdown on page 5 comes from addCase.
        for (const auto &[no, value] : {std::pair{4, v4}, std::pair{5, v5}}) {
            v.AddNew();
            v.SetValue("管理１", kanri1);
            v.SetValue("管理２", kanri2);
            v.SetValue("頁番号", 1);
            v.SetValue("値番号", no);
            v.SetValue("値", value);
            v.Update();
        }
        // Recordset and database are closed here so that the screen later opens a file with
        // nothing pending on it.
        v.Close();
        DB_Close(db);
    }
};

TEST_F(SI_07Test, OpensOnTheFirstLotSavesOnEverySwitchAndReturnsToTheMenu) {
    RecordingSI_07 *f = open();
    EXPECT_EQ(f->windowTitle(), "原価法");
    EXPECT_EQ(f->lotList().MaxRows(), 3); // parents only without group evaluation
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    // Opening reads once and writes nothing; a save entry here would mean that merely showing a
    // lot changes the file.
    EXPECT_EQ(f->calls, QStringList({"load A0"}));

    f->calls.clear();
    f->SSCommand1[1]->click();
    // The order matters: the old lot has to be saved before the boxes are filled with the next
    // one, or A would be stored with B's values.
    EXPECT_EQ(f->calls, QStringList({"save A0", "load B0"}));
    // A had no cost record before, so the row proves that leaving a lot creates one even when
    // nothing was typed.
    EXPECT_TRUE(hasRow("SI_07.MDB", lot("A")));
    // The remembered key moves along with the lot shown.
    EXPECT_EQ(ScreenKeys("SI_07").value("標準宅地番号").toString(), "B");

    f->calls.clear();
    f->DoToolCommand("ID_戻る");
    flushDeletes();
    // Read from the fixture's list because the form no longer exists after the flush.
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
    EXPECT_EQ(approachContext().giApproachClosed, 1);
}

TEST_F(SI_07Test, AChildLotLocksCaseMethodAndBreakdownButKeepsItsReasonWhenAsked) {
    // Both values of setting 191 run through the same steps; only the reason box, its clear button
    // and the label may differ between the passes.
    for (double skip : {0.0, 1.0}) {
        storeSettings({{617, 1}, {191, skip}});
        RecordingSI_07 *f = open("A", 1);
        // Group evaluation puts the child A-1 right below its parent, on row 2.
        EXPECT_EQ(f->lotList().ActiveRow(), 2);
        EXPECT_FALSE(f->ImText1[1]->isEnabled());
        EXPECT_FALSE(f->ImNumber1[2]->isEnabled());
        EXPECT_FALSE(f->Option1[3]->isEnabled());
        EXPECT_FALSE(f->ImNumber1[16]->isEnabled());
        EXPECT_FALSE(f->SSCommand2[0]->isEnabled());
        EXPECT_TRUE(f->ImNumber1[19]->isEnabled()); // maturity stays
        EXPECT_EQ(f->Reason->isEnabled(), skip == 1);
        EXPECT_EQ(f->SSCommand2[2]->isEnabled(), skip == 1);
        EXPECT_EQ(f->Label_OyakoBun->text(), skip == 1 ? "親の文章を複写しない" : "親の文章を複写する");
        EXPECT_EQ(f->lotList().ForeColor(2, 1), 128); // the parent in dark red
        {
            // The responder lives only in this block, so its answer cannot serve a message raised
            // later in the test.
            MsgBoxResponder boxes;
            boxes.answer(vbOK, "画面をクリアしても良いですか？");
            f->DoToolCommand("ID_画面クリア");
        }
        EXPECT_FALSE(f->ImNumber1[3]->isEnabled()); // still the parent's breakdown

        // Moving to a top-level lot has to lift the child's locks again, even when the reason was
        // locked in the pass with setting 191 at 0.
        f->ShowLotRow(3); // B, top level
        EXPECT_TRUE(f->ImText1[1]->isEnabled());
        EXPECT_TRUE(f->Reason->isEnabled());
        f->close();
        flushDeletes();
    }
}

TEST_F(SI_07Test, TheReportStyleAndTheTypedAreaDifferenceShapeTheScreen) {
    storeSettings({{227, -1}});
    RecordingSI_07 *f = open("B");
    EXPECT_FALSE(f->MenuTab[5]->isEnabled());
    // From the correction screen: read-only, so Enter from 15 stops on it and goes on; the mark is disabled.
    EXPECT_TRUE(f->ImNumber1[17]->isEnabled());
    EXPECT_TRUE(f->ImNumber1[17]->isReadOnly());
    EXPECT_FALSE(f->Check1->isEnabled());
    // Qt reports a focus widget only for the active window, so without this call the checks below
    // would see null.
    QApplication::setActiveWindow(f);
    f->ImNumber1[15]->setFocus();
    test::PressEnter(f->ImNumber1[15]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[17]);
    test::PressEnter(f->ImNumber1[17]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[18]);
    // 84 bytes hold 42 full-width characters at two bytes each, which is the figure the label
    // gives.
    EXPECT_EQ(f->reasonLimits().bytesPerLine, 84);
    EXPECT_EQ(f->LabelMoji->text(), "※１行に全角４２文字、４行まで");
    // Qt ignores click() on a disabled button, so no screen may have been asked for.
    f->MenuTab[5]->click();
    EXPECT_TRUE(m_opened.isEmpty());
    f->close();
    flushDeletes();

    // 227 has to be reset explicitly, otherwise the value stored for the first half would still
    // apply to the form opened next.
    storeSettings({{116, 1}, {212, -1}, {227, 0}});
    f = open("B");
    EXPECT_TRUE(f->MenuTab[5]->isEnabled());
    EXPECT_TRUE(f->ImNumber1[17]->isEnabled());
    EXPECT_FALSE(f->ImNumber1[17]->isReadOnly());
    EXPECT_TRUE(f->Check1->isEnabled());
    EXPECT_TRUE(f->SSCommand2[6]->isHidden());
    EXPECT_FALSE(f->tool("ID_地域格差補正")->isVisible());
}

TEST_F(SI_07Test, AScreenTabSavesOnceAndOpensTheOtherScreenOnTheSameLot) {
    RecordingSI_07 *f = open("B");
    f->calls.clear();
    f->MenuTab[2]->click(); // this screen's own tab
    // The tab of the screen already shown must neither open nor save anything; the single "save
    // B0" below belongs to the next click.
    EXPECT_TRUE(m_opened.isEmpty());
    f->MenuTab[0]->click();
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    ASSERT_EQ(m_opened, QStringList({"SI_05"}));
    EXPECT_EQ(m_openedArgs[0].toList().value(0).toString(), "B");
    // Going straight to another screen must not bring up the menu on the way, unlike the return
    // command.
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_07Test, TheScreenTabsAndTheOwnSection) {
    const char *tabs[] = {"１.取引事例", "２.収益還元法", "３.原価法", "４.規(比)準", "５.標準価格・鑑定評価額",
                          "６.要因別格差率", "７.価格一覧表", "８.一括表示"};
    storeSettings({{617, 1}});
    RecordingSI_07 *f = open("B");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f->MenuTab[size_t(i)]->text(), tabs[i]) << i;
    ASSERT_EQ(f->TabTitle.size(), 1u);
    EXPECT_EQ(f->TabTitle[0]->text(), "１．算　　　定");
    // There is just one section, so clicking its title leaves section 0 current and in the
    // highlight colour.
    f->TabTitle[0]->click();
    EXPECT_EQ(f->currentSection(), 0);
    EXPECT_TRUE(f->TabTitle[0]->styleSheet().contains("#efb516")) << f->TabTitle[0]->styleSheet().toStdString();
    EXPECT_TRUE(f->lotList().FontBold(3, 1)); // a top-level lot in bold
    EXPECT_FALSE(f->lotList().FontBold(3, 2));
    EXPECT_EQ(f->screen().screenKey.shikuNo, titleInfo().gdShikuNo);
    EXPECT_EQ(f->screen().screenKey.shiku, titleInfo().gszCityName);

    // Leaving by a tab in red hands the lot list to the next screen unless the screens are kept in memory.
    for (const char *cache : {"0", "1"}) {
        WriteIni("SI_MENU1", "cache", QString(), cache);
        // The recorded openings are cleared for each pass because the checks below read the first
        // entry.
        m_opened.clear();
        m_openedArgs.clear();
        f = open("B");
        f->ClickLotList(1, 1); // a mark only this screen's list has
        f->MenuTab[1]->click();
        EXPECT_EQ(f->MenuTab[1]->styleSheet(), "color: rgb(192, 0, 0); border: none;");
        flushDeletes();
        ASSERT_EQ(m_opened, QStringList({"SI_06"}));
        const QVariantList args = m_openedArgs[0].toList();
        // Plays the part of the next screen by passing on the five arguments recorded for it: lot
        // number, two numbers and two integers.
        RecordingSI_07 *next = new RecordingSI_07(m_calls);
        next->setAttribute(Qt::WA_DeleteOnClose);
        next->Disp(args.value(0).toString(), args.value(1).toDouble(), args.value(2).toDouble(), args.value(3).toInt(),
                   args.value(4).toInt());
        // With cache "0" the mark set on row 1 arrives in the new form's list; with "1" the new
        // form builds its own list and the cell is empty.
        EXPECT_EQ(next->lotList().GetText(1, 1), cache == QString("0") ? "1" : "") << cache;
        next->close();
        flushDeletes();
    }
}

TEST_F(SI_07Test, DataCopySettingsMarksAndTheEndsOfTheList) {
    m_available << "SI_DAT_COPY";
    RecordingSI_07 *f = open("B");
    f->DoToolCommand("ID_データ複写");
    ASSERT_EQ(m_opened, QStringList({"SI_DAT_COPY"}));
    const QVariantList args = m_openedArgs[0].toList();
    EXPECT_EQ(args.value(0).toString(), "原価法");
    EXPECT_EQ(args.value(1).toInt(), 2);
    EXPECT_EQ(args.value(2).toInt(), 0);

    f->DoToolCommand("ID_全ON");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(f->lotList().GetText(1, row), "1") << row;
    f->DoToolCommand("ID_全OFF");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(f->lotList().GetText(1, row), "0") << row;

    // The settings dialog on the cost page; its OK reloads the lot after saving it.
    int page = -1;
    // The settings command does not return until its dialog closes, so the timer is queued first
    // and fires inside the dialog's own event loop. Without it the test would hang there.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<SI_SET_1 *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        page = d->HyokaSettei();
        d->CsCmdOK->click();
    });
    f->calls.clear();
    f->DoToolCommand("ID_設定事項");
    // The initial -1 would still be here if the timer had never found the dialog.
    EXPECT_EQ(page, 6);
    // The save comes first so that entries on the screen survive the reload that brings in the new
    // settings.
    EXPECT_EQ(f->calls, QStringList({"save B0", "load B0"}));

    // From B this reaches C, the last row; the log is cleared afterwards, so the next step has to
    // leave it empty.
    f->DoToolCommand("ID_次の宅地");
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最後のデータです。");
        f->DoToolCommand("ID_次の宅地");
        EXPECT_TRUE(boxes.allAnswered());
    }
    // At the end of the list only the message appears: no save and no reload of the lot that
    // stays.
    EXPECT_TRUE(f->calls.isEmpty());
    // Two steps back, from C over B to A, so that the button then stands at the other end of the
    // list.
    f->DoToolCommand("ID_前の宅地");
    f->DoToolCommand("ID_前の宅地");
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最初のデータです。");
        f->SSCommand1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->calls.isEmpty());
}

TEST_F(SI_07Test, TheDisplayModesWidenOnePaneOrGoBackToTheStandardWidths) {
    RecordingSI_07 *f = open("B");
    // A splitter gives real pane widths only once it has been shown and laid out, so the form is
    // shown and events run before the first measurement.
    f->show();
    QCoreApplication::processEvents();
    const int total = f->SSSplitter1->sizes().value(0) + f->SSSplitter1->sizes().value(1);
    f->DoToolCommand("ID_左最大表示");
    EXPECT_GT(f->SSSplitter1->sizes().value(0), f->SSSplitter1->sizes().value(1));
    f->DoToolCommand("ID_右最大表示");
    EXPECT_GT(f->SSSplitter1->sizes().value(1), f->SSSplitter1->sizes().value(0));
    f->DoToolCommand("ID_標準表示");
    // 1440 twips make an inch, so 3240 twips are 2.25 inches, or 216 pixels at 96 dots per inch.
    // One pixel of rounding is allowed.
    EXPECT_NEAR(f->SSSplitter1->sizes().value(0), TwipsToPixels(3240), 1);
    // The modes only move the divider; the sum of both panes must stay what it was at the start.
    EXPECT_EQ(f->SSSplitter1->sizes().value(0) + f->SSSplitter1->sizes().value(1), total);
}

TEST_F(SI_07Test, TheFarmlandStyleTypesTheAreaDifferenceTheOthersShowItInRed) {
    RecordingSI_07 *f = open("B");
    // By default the area difference is shown in red because it is taken over from the correction
    // screen; the farmland style below turns it into a normal black input.
    EXPECT_EQ(f->screen().controls.colour({"ImNumber1", 17}, CardBuffer::ColourRole::Value), QColor(192, 0, 0));
    EXPECT_FALSE(f->SSCommand2[6]->isHidden());
    f->close();
    flushDeletes();
    storeSettings({{282, -1}}); // 2027農地様式
    f = open("B");
    EXPECT_TRUE(f->ImNumber1[17]->isEnabled());
    EXPECT_EQ(f->screen().controls.colour({"ImNumber1", 17}, CardBuffer::ColourRole::Value), QColor(0, 0, 0));
    EXPECT_TRUE(f->Check1->isEnabled());
    EXPECT_TRUE(f->SSCommand2[6]->isHidden());
    EXPECT_FALSE(f->tool("ID_地域格差補正")->isVisible());
}

TEST_F(SI_07Test, ARightClickCopiesTheRecordAndLeavingKeepsTheLayout) {
    putCost(lot("A"), {{"算定方法", 1}, {"理由", "A の理由"}});
    RecordingSI_07 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "1行目のデータを 3行目に複写しても良いですか？");
        // The argument is the target row: the record shown, on row 1, goes to row 3, which is lot
        // C.
        f->Pus_SI_Copy(3);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(cost(lot("C"), "理由").toString(), "A の理由");
    // The copy writes to C's record while the screen stays on A.
    EXPECT_EQ(f->ImText1[0]->text(), "A");

    // Losing activation lets the case list go.
    addCase("造成", 1, {{0, 10000}});
    f->SSCommand2[0]->click();
    ASSERT_EQ(f->pickMode(), SI_07::PickMode::DevelopmentCase);
    // Sent directly, because the loss of activation would otherwise depend on the window system of
    // the machine running the tests.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(f, &deactivate);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->pickMode(), SI_07::PickMode::None);

    // Leaving cleans nothing up in the work folder.
    QFile left(LotFilePath("left.txt"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    f->close();
    flushDeletes();
    EXPECT_TRUE(QFile::exists(LotFilePath("left.txt")));
    // Column count and pane width are written on close, so they are read only after the form has
    // gone.
    EXPECT_EQ(ReadIni("Hyoka", "ssHyotaku_MaxCols"), "15");
    EXPECT_FALSE(ReadIni("Hyoka", "SptPanesWidth:SSSplitter1:0", WindowPosFile()).isEmpty());
}

TEST_F(SI_07Test, AScreenClearIsStoredWhenTheLotIsLeft) {
    putCost(lot("A"), {{"算定方法", 1}, {"熟成度修正", 110}, {"理由", "前の理由"}, {"目標価格", 5000}});
    RecordingSI_07 *f = open("A");
    // A stored method of 1 checks button 0, and further down 3 checks button 2: the index is the
    // stored value less one, and a stored 0 matches no button.
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_EQ(f->Reason->toPlainText(), "前の理由");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
    }
    EXPECT_EQ(f->Reason->toPlainText(), "前の理由");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
    }
    EXPECT_EQ(cost(lot("A"), "理由").toString(), "前の理由"); // nothing saved yet
    // Moving on saves the lot being left, and that is what carries the emptied boxes into the
    // file.
    f->DoToolCommand("ID_次の宅地");
    EXPECT_EQ(cost(lot("A"), "理由").toString(), "");
    EXPECT_EQ(cost(lot("A"), "算定方法").toDouble(), 0);
    EXPECT_EQ(cost(lot("A"), "目標価格").toDouble(), 0);
}

TEST_F(SI_07Test, BulkNotApplicableGivesEveryMarkedLotTheShownReasonAndNoCase) {
    addCase("造成", 1, {{0, 10000}, {15, 80}});
    // All three lots start with method 1 and an adopted case, so the checks at the end can tell a
    // real change from a record that was empty anyway.
    for (const char *no : {"A", "B", "C"})
        putCost(lot(no), {{"算定方法", 1}, {"管理", "造成"}, {"番号", 1}});
    RecordingSI_07 *f = open("A");
    EXPECT_GT(f->screen().number(20), 0);
    {
        // The command checks in a fixed order: a reason must be present, then at least one mark,
        // and only then does it ask for confirmation. Each block below satisfies one more
        // condition.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "不適用理由が入力されていません。");
        f->DoToolCommand("ID_一括不適用");
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->screen().setText(2, "造成事例なし");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "不適用にしたい宅地にチェックをつけてください。");
        f->DoToolCommand("ID_一括不適用");
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->DoToolCommand("ID_全ON");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "一括不適用にします。");
        f->DoToolCommand("ID_一括不適用");
    }
    // After Cancel the stored method is still 1, so nothing may be written before the question is
    // answered.
    EXPECT_EQ(cost(lot("B"), "算定方法").toDouble(), 1);
    {
        MsgBoxResponder boxes;
        // The question is answered first and the closing message second, in the order they come
        // up.
        boxes.answer(vbOK, "一括不適用にします。").answer(vbOK, "処理は終了しました。");
        f->DoToolCommand("ID_一括不適用");
        EXPECT_TRUE(boxes.allAnswered());
    }
    for (const char *no : {"A", "B", "C"}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(cost(lot(no), "算定方法").toDouble(), 3);
        EXPECT_EQ(cost(lot(no), "理由").toString(), "造成事例なし");
        EXPECT_EQ(cost(lot(no), "管理").toString(), "");
        // Without an adopted case there is nothing to calculate from, so the stored price falls to
        // 0.
        EXPECT_EQ(cost(lot(no), "積算価格").toDouble(), 0);
    }
    // The marks are used up by the run, so repeating the command would not catch the same lots
    // again.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(f->lotList().GetText(1, row), "0");
    EXPECT_EQ(f->ImText1[0]->text(), "A"); // the shown lot again, reloaded
    EXPECT_TRUE(f->Option1[2]->isChecked());
}

TEST_F(SI_07Test, ClearingTheMarkedLotsStoresThemEmptiedAndReturnsToTheLotShown) {
    putCost(lot("B"), {{"算定方法", 1}, {"理由", "B の理由"}});
    putCost(lot("C"), {{"算定方法", 2}, {"理由", "C の理由"}});
    RecordingSI_07 *f = open("C");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "クリアするデータに印をつけてください！");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->ClickLotList(1, 2);
    // The entry mark is set by hand to show that clearing a record also removes it from column 5
    // of the list.
    f->lotList().SetText(5, 2, "●");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついているデータをクリアします。").answer(vbOK, "1件のデータをクリアしました。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(cost(lot("B"), "理由").toString(), "");
    // C is the lot on the screen but carries no mark, so its record has to come through untouched.
    EXPECT_EQ(cost(lot("C"), "理由").toString(), "C の理由");
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    EXPECT_EQ(f->lotList().GetText(5, 2), "");
    EXPECT_EQ(f->ImText1[0]->text(), "C");
    EXPECT_EQ(f->lotList().ActiveRow(), 3);
}

TEST_F(SI_07Test, PickListLinesPlaceEachFieldAtItsBytes) {
    struct Case {
        QString caseNo;
        double v4, v5;
        QString kanri1;
        double kanri2;
    };
    // The cases cover a normal line, an empty case number with zeros, and fields too long for
    // their place. The third case number has 16 full-width characters, 32 bytes for a field of 20,
    // and must be cut so the later fields do not move.
    for (const Case &c : {Case{"No.1", 3, 1500, "造成", 12}, Case{"", 0, 0, "ABC", 0},
                          Case{"とても長い事例番号のテキストです", 123, 1234567, "全角の管理番号", 999999}}) {
        const QString line = DevelopmentCaseListLine(c.caseNo, c.v4, c.v5, c.kanri1, c.kanri2, "所在");
        SCOPED_TRACE(line.toStdString());
        // Positions count bytes from 1 and a full-width character takes two, so the dash fills
        // bytes 23 and 24. The separators have to stay put because the key is read back out of the
        // line by position.
        EXPECT_EQ(MidB_Ansi(line, 23, 2), "－");
        EXPECT_EQ(MidB_Ansi(line, 31, 2), "（");
        EXPECT_EQ(MidB_Ansi(line, 73, 2), "－");
        EXPECT_EQ(MidB_Ansi(line, 81, 2), "）");
        EXPECT_TRUE(line.endsWith("所在"));
        QString kanri1;
        // Starts at -1 so that a returned 0, as in the second case, proves the value was really
        // written.
        double kanri2 = -1;
        DevelopmentCaseKeyOfLine(line, kanri1, kanri2);
        EXPECT_EQ(kanri1, c.kanri1);
        EXPECT_EQ(kanri2, c.kanri2);
    }
    // 30 characters are 32 bytes here: 20 for the case number, " 3" in 21 and 22, the dash in 23
    // and 24, "  1500" in 25 to 30 and the bracket in 31 and 32.
    EXPECT_EQ(DevelopmentCaseListLine("No.1", 3, 1500, "造成", 12, "X").left(30),
              QString("No.1                ") + " 3－  1500（");
}

TEST_F(SI_07Test, ChoosingACaseFromThePickListAdoptsItAndLeavesNotComputable) {
    RecordingSI_07 *f = open("B");
    {
        MsgBoxResponder boxes; // a missing case file: an empty list and no message
        f->SSCommand2[0]->click();
        EXPECT_EQ(f->pickMode(), SI_07::PickMode::DevelopmentCase);
        EXPECT_EQ(f->pickList()->ListCount(), 0);
    }
    // The cases are added in reverse, so finding Z-1 on top shows that the list is sorted and does
    // not follow the order of entry.
    addListedCase("造成", 2, "Z-2", 4, 300);
    addListedCase("あ造成", 1, "Z-1", 5, 200);
    f->OptionClick(2);
    EXPECT_TRUE(f->MsgPanel0->isVisibleTo(f)); // 算定不可能 without a reason
    f->SSCommand2[0]->click();
    ASSERT_EQ(f->pickList()->ListCount(), 2);
    EXPECT_TRUE(f->pickList()->ListItem(0).startsWith("Z-1"));
    // Item 1 is Z-2, whose key is 造成 with number 2; both parts must reach the shared context and
    // the boxes.
    f->pickList()->ListEnter(f->pickList()->ListItem(1));
    EXPECT_EQ(approachContext().gszZ01Kanri1, "造成");
    EXPECT_EQ(approachContext().gdZ01Kanri2, 2);
    EXPECT_EQ(f->ImText1[1]->text(), "造成");
    // Adopting a case switches the method from "not computable" back to the first one, since the
    // price can now be worked out.
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_FALSE(f->Option1[2]->isChecked());
    // The breakdown is the case's: read, not typed over, and the focus goes to its first figure.
    for (int i = 3; i <= 16; ++i) {
        EXPECT_TRUE(f->ImNumber1[size_t(i)]->isEnabled()) << i;
        EXPECT_TRUE(f->ImNumber1[size_t(i)]->isReadOnly()) << i;
    }
    EXPECT_EQ(f->focusWidget(), f->ImNumber1[3]);
    EXPECT_EQ(f->screen().number(3), 10000);
    // The case's figure of 10000 is divided by its 80 percent: 10000 / 0.80 = 12500.
    EXPECT_EQ(f->screen().number(20), 12500);
    EXPECT_FALSE(hasRow("SI_07.MDB", lot("B"))); // choosing does not save

    // A file without cases tells so.
    Database db;
    ASSERT_TRUE(DB_Open(db, casePath()));
    // The file remains but holds no cases, which calls for a message; the missing file at the
    // start of the test gave an empty list without one.
    db.Execute("DELETE FROM 造成１");
    DB_Close(db);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "造成事例マスタデータが存在しません！");
    f->SSCommand2[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(f->pickList()->isVisible());
}

// A case file that cannot be read is told as such, not as a master without cases, and shows no list.
TEST_F(SI_07Test, AnUnreadableCaseFileIsToldNotCalledEmpty) {
    RecordingSI_07 *f = open("B");
    addListedCase("造成", 2, "Z-2", 4, 300);
    {
        // The block closes the file, and so writes it out, before the screen tries to open it.
        QFile file(casePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ｴﾗｰ番号：");
    f->SSCommand2[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(f->pickList()->isVisible());
}

TEST_F(SI_07Test, ClearingTheCaseAsksAndKeepsMethodTargetAndReason) {
    addCase("造成", 1, {{0, 10000}, {15, 80}});
    putCost(lot("B"),
            {{"算定方法", 1}, {"管理", "造成"}, {"番号", 1}, {"目標価格", 9000}, {"理由", "理由"}, {"地域格差", 90}});
    RecordingSI_07 *f = open("B");
    ASSERT_EQ(f->ImText1[1]->text(), "造成");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "造成事例をクリアしても良いですか？");
        f->SSCommand2[3]->click();
    }
    EXPECT_EQ(f->ImText1[1]->text(), "造成");
    // After Cancel the correction of 90 is still there, so the reset to 100 below can only come
    // from the confirmed clear.
    EXPECT_EQ(f->screen().number(17), 90);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "造成事例をクリアしても良いですか？");
        f->SSCommand2[3]->click();
    }
    EXPECT_EQ(f->ImText1[1]->text(), "");
    EXPECT_EQ(f->screen().number(3), 0);
    EXPECT_TRUE(f->ImNumber1[3]->isEnabled());
    // A percentage goes back to 100, which changes nothing in a product, whereas the breakdown
    // figures go back to 0.
    EXPECT_EQ(f->screen().number(17), 100);
    EXPECT_EQ(f->screen().number(20), 0);
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_EQ(f->screen().controls.number("ImNumber2", 1), 9000);
    EXPECT_EQ(f->Reason->toPlainText(), "理由");
}

TEST_F(SI_07Test, TheCaseMasterOpensOnlyOnAnAdoptedCaseAfterSavingAndComesBackToTheLot) {
    m_available << "SI_Z01";
    addCase("造成", 1, {{0, 10000}, {15, 80}});
    RecordingSI_07 *f = open("B");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "先に事例を代入してください。");
        f->SSCommand2[7]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(m_opened.isEmpty());
    // The key is put straight into the boxes; that counts as an adopted case, with no choice from
    // the list needed.
    f->screen().setText(1, "造成");
    f->screen().setNumber(2, 1);
    f->calls.clear();
    f->SSCommand2[7]->click();
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    EXPECT_EQ(m_opened, QStringList({"SI_Z01"}));
    EXPECT_EQ(menuContext().giReturnScreen, 15);
    EXPECT_EQ(approachContext().gszZ01Kanri1, "造成");
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
    EXPECT_EQ(FindLoadedForm("SI_07"), nullptr);

    // The master changed the case meanwhile; the screen comes back on B with the new values.
    Database db;
    ASSERT_TRUE(DB_Open(db, casePath()));
    // Value number 0 on page 5 is the figure shown in box 3, so that is where the new 20000 has to
    // appear.
    db.Execute("UPDATE 造成２ SET 値 = 20000 WHERE 頁番号 = 5 AND 値番号 = 0");
    DB_Close(db);
    RecordingSI_07 *g = new RecordingSI_07(m_calls);
    // With no arguments the screen has to find the lot on its own from the remembered key, which
    // still points to B.
    g->Disp(QVariantList{});
    EXPECT_EQ(g->ImText1[0]->text(), "B");
    EXPECT_EQ(g->ImText1[1]->text(), "造成");
    EXPECT_EQ(g->screen().number(3), 20000);
}

TEST_F(SI_07Test, EnterOrderSkipsTheComputedPrices) {
    // Enter passes over boxes 6, 10, 14 and 16, which hold calculated figures, so 5 leads to 7 and
    // 15 to 17. ImText1 2 is the reason box, the end of the chain, and leads back to itself.
    const std::pair<CardAddress, CardAddress> table[] = {
        {{"ImText1", 0}, {"ImNumber1", 0}},     {{"ImNumber1", 1}, {"ImText1", 1}},
        {{"ImText1", 1}, {"ImNumber1", 2}},     {{"ImNumber1", 2}, {"ImNumber1", 3}},
        {{"ImNumber1", 5}, {"ImNumber1", 7}},   {{"ImNumber1", 9}, {"ImNumber1", 11}},
        {{"ImNumber1", 13}, {"ImNumber1", 15}}, {{"ImNumber1", 15}, {"ImNumber1", 17}},
        {{"ImNumber1", 17}, {"ImNumber1", 18}}, {{"ImNumber1", 19}, {"ImText1", 2}},
        {{"ImNumber1", 20}, {"ImText1", 2}},    {{"ImText1", 2}, {"ImText1", 2}},
    };
    for (const auto &[from, to] : table)
        EXPECT_EQ(CostEnterNext(from.array, from.index), to) << from.array.toStdString() << from.index;

    RecordingSI_07 *f = open("B");
    // Needed for the focus checks below, as QApplication knows a focus widget only in an active
    // window.
    QApplication::setActiveWindow(f);
    f->ImNumber1[11]->setFocus();
    test::TypeInto(f->ImNumber1[11], "1000");
    test::PressEnter(f->ImNumber1[11]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[12]);
    f->ImNumber1[13]->setFocus();
    test::TypeInto(f->ImNumber1[13], "105");
    test::PressEnter(f->ImNumber1[13]); // computes on the way
    // 1000 in box 11 taken at the 105 percent of box 13 gives 1000 * 1.05 = 1050.
    EXPECT_EQ(f->screen().number(14), 1050);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[15]);
    // The keypad plus moves on like Enter, but only from a box with a value: box 15 holds 0 and
    // keeps the focus, while box 19 with 110 lets it go.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, "+");
    QCoreApplication::sendEvent(f->ImNumber1[15], &plus); // 0: stays
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[15]);
    f->ImNumber1[19]->setFocus();
    test::TypeInto(f->ImNumber1[19], "110");
    QCoreApplication::sendEvent(f->ImNumber1[19], &plus);
    EXPECT_EQ(QApplication::focusWidget(), f->Reason);
    test::PressEnter(f->Reason);
    EXPECT_EQ(QApplication::focusWidget(), f->Reason);

    // The cost price is the calculation's: it takes the focus but no typing.
    const double cost = f->screen().number(20);
    f->ImNumber1[20]->setFocus();
    EXPECT_TRUE(f->ImNumber1[20]->isReadOnly());
    test::TypeInto(f->ImNumber1[20], "999");
    EXPECT_EQ(f->ImNumber1[20]->text().contains("999"), false);
    EXPECT_DOUBLE_EQ(f->screen().number(20), cost);
    test::PressEnter(f->ImNumber1[20]);
    EXPECT_EQ(QApplication::focusWidget(), f->Reason);
}

TEST_F(SI_07Test, TheReasonBoxFollowsTheFontAndStyleLimits) {
    storeSettings({{212, -1}});
    RecordingSI_07 *f = open("B");
    EXPECT_EQ(f->reasonLimits().maxLength, 180);
    EXPECT_EQ(f->LabelMoji->text(), "※１行に全角１８文字、５行まで");
    // Six lines of ten characters are 120 bytes of text, well below the limit of 180, so only the
    // limit of five lines is broken.
    QStringList lines(6, QString(10, QChar(0x3042)));
    f->screen().setText(2, lines.join("\r\n"));
    f->ReasonChanged();
    EXPECT_TRUE(f->MsgPanel1->isVisibleTo(f));
    EXPECT_EQ(f->MsgPanel1->text(), "行数がオーバーしています。");

    f->FontCheck->click();
    // The larger box doubles the total from 180 to 360, while a line still takes 36 bytes.
    EXPECT_EQ(f->reasonLimits().maxLength, 360);
    EXPECT_EQ(f->screen().controls.number("MOJI", 0), 36);
    f->close();
    flushDeletes();
    EXPECT_EQ(ReadIni("SI_07", "FontCheck"), "1");

    // Typing past the box's length is refused.
    f = open("B");
    EXPECT_TRUE(f->FontCheck->isChecked());
    // The stored choice came back checked; switching it off restores the limit of 180 that the
    // rest of the test relies on.
    f->FontCheck->click();
    f->screen().setText(2, QString());
    // 90 full-width characters are exactly 180 bytes, the longest text still taken; the 91st makes
    // 182 and the whole change is refused.
    f->Reason->setPlainText(QString(90, QChar(0x3042)));
    EXPECT_EQ(f->screen().text(2), QString(90, QChar(0x3042)));
    // Removes any earlier tip, so the text read below must come from this refusal.
    QToolTip::hideText();
    f->Reason->setPlainText(QString(91, QChar(0x3042)));
    EXPECT_EQ(f->screen().text(2), QString(90, QChar(0x3042)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("全角90文字（半角180文字）までしか入力できません。"));
    QTextCursor at = f->Reason->textCursor();
    // Placed inside the text because a caret at the end could not show whether the refusal moves
    // it.
    at.setPosition(30);
    f->Reason->setTextCursor(at);
    f->Reason->insertPlainText("い");
    EXPECT_EQ(f->Reason->textCursor().position(), 30); // the caret stays where the key was refused
}

TEST_F(SI_07Test, TheReasonLimitsByFontAndStyleAndTheLengthWarning) {
    struct Row {
        bool large;
        int style;
        CostReasonLimits limits;
    };
    const char *narrow = "※１行に全角１８文字、５行まで";
    const char *wide = "※１行に全角４２文字、４行まで";
    // The total is mostly bytes per line times lines, 36 * 5 = 180 and 84 * 4 = 336; the large
    // narrow box is the exception with 360.
    const Row rows[] = {{false, 0, {36, 5, 180, narrow, 3360, 1035, 9}},
                        {false, 6, {84, 4, 336, wide, 7740, 870, 9}},
                        {true, 5, {36, 5, 360, narrow, 4440, 1275, 11}},
                        {true, 7, {84, 4, 336, wide, 10200, 1050, 11}}};
    for (const Row &r : rows) {
        const CostReasonLimits got = CostReasonLimitsFor(r.style, r.large);
        // The labels are C strings, which would compare by address inside a tuple, so both sides
        // are turned into QString first.
        EXPECT_EQ(std::tuple(got.bytesPerLine, got.lines, got.maxLength, QString::fromUtf8(got.label), got.widthTwips,
                             got.heightTwips, got.fontSize),
                  std::tuple(r.limits.bytesPerLine, r.limits.lines, r.limits.maxLength, QString::fromUtf8(r.limits.label),
                             r.limits.widthTwips, r.limits.heightTwips, r.limits.fontSize))
            << r.style << r.large;
    }

    storeSettings({{212, -1}});
    RecordingSI_07 *f = open("B");
    f->show();
    EXPECT_EQ(f->Reason->size(), QSize(TwipsToPixels(3360), TwipsToPixels(1035)));
    // Set through the screen's controls, past the check on typing, the way an overlong stored
    // record arrives. 182 bytes against 180 trigger the length warning.
    f->screen().setText(2, QString(91, QChar(0x3042))); // stored longer than the box takes
    f->ReasonChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->MsgPanel1->text(), "文字数がオーバーしています。");
    EXPECT_TRUE(f->MsgPanel1->isVisible());
    // The warning sits at the height of the limits label.
    EXPECT_EQ(f->MsgPanel1->mapTo(f, QPoint(0, 0)).y(), f->LabelMoji->mapTo(f, QPoint(0, 0)).y());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "文章をクリアしても良いですか？");
        f->SSCommand2[2]->click();
    }
    EXPECT_EQ(f->screen().text(2).size(), 91);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "文章をクリアしても良いですか？");
        f->SSCommand2[2]->click();
    }
    EXPECT_EQ(f->screen().text(2), "");
    EXPECT_FALSE(f->MsgPanel1->isVisible());
    EXPECT_FALSE(f->SI_ListInNo(3).isValid());
    EXPECT_EQ(f->mst_name(0), LotFilePath("SI_04.MDB"));
    EXPECT_EQ(f->mst_name(1), "");
}

TEST_F(SI_07Test, TheCaseListEndsOnFocusAndTheCaseColumnIsReplacedOrCleared) {
    addListedCase("造成", 2, "Z-2", 4, 300);
    RecordingSI_07 *f = open("B");
    QApplication::setActiveWindow(f);
    f->SSCommand2[0]->click();
    EXPECT_EQ(f->pickList()->ListBackColor(), qRgb(0, 128, 128));
    // A list box given the requested size serves as the measure; the real one may be larger but
    // not smaller.
    frmListBox asked;
    asked.ScreenWidth(nullptr, 7300);
    asked.ScreenHeight(nullptr, 4000);
    EXPECT_GE(f->pickList()->Width(), asked.Width());
    EXPECT_GE(f->pickList()->Height(), asked.Height());
    // Opening the list can take activation away from the form, so it is made active again before
    // the focus is moved.
    QApplication::setActiveWindow(f);
    f->ImNumber1[19]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f->pickMode(), SI_07::PickMode::None);
    EXPECT_FALSE(f->pickList()->isVisible());

    // The correction grids are shared outside the form, which is why the test can plant text in
    // column 28 and watch the screen remove it.
    GridModel &factor = CurrentCorrection().factor;
    factor.SetText(28, 5, "前の事例の条件");
    f->SSCommand2[0]->click();
    f->pickList()->ListEnter(f->pickList()->ListItem(0));
    // Conditions noted for the previous case must not be carried over to the newly adopted one.
    EXPECT_EQ(factor.GetText(28, 5), "");
    factor.SetText(28, 5, "入力した条件");
    f->screen().setChecked("Check1", 0, true);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "造成事例をクリアしても良いですか？");
        f->SSCommand2[3]->click();
    }
    EXPECT_EQ(factor.GetText(28, 5), "");
    EXPECT_FALSE(f->Check1->isChecked());

    // A case gone from the file since the list was read: no key, the breakdown stays locked as it was.
    f->screen().setNumber(3, 777);
    f->SSCommand2[0]->click();
    // The line is copied while the case still exists; choosing it after the deletion plays a list
    // that has gone stale.
    const QString line = f->pickList()->ListItem(0);
    deleteCase("造成", 2);
    f->pickList()->ListEnter(line);
    EXPECT_EQ(f->ImText1[1]->text(), "");
    EXPECT_TRUE(f->ImNumber1[3]->isReadOnly());
    EXPECT_TRUE(f->ImNumber1[3]->isEnabled());
    // 777 was typed in beforehand, so finding it again shows that the failed choice left the
    // figures alone.
    EXPECT_EQ(f->screen().number(3), 777);

    f->Option1[3]->click();
    EXPECT_EQ(f->Option1[3]->styleSheet(), "color: #ffffff;background-color: #c00000;");
    EXPECT_EQ(f->Option1[0]->styleSheet(), "color: #000000;background-color: #f3f3f3;");
}

TEST_F(SI_07Test, TheAreaMarkEmptiesTheAreaDifference) {
    storeSettings({{116, 1}});
    RecordingSI_07 *f = open("B");
    f->screen().setNumber(17, 95);
    // The mark sets the difference to 0, and taking it off gives the neutral 100, not the 95
    // entered before.
    f->Check1->click();
    EXPECT_EQ(f->screen().number(17), 0);
    EXPECT_TRUE(f->Check1->isChecked());
    f->Check1->click();
    EXPECT_EQ(f->screen().number(17), 100);
}

TEST_F(SI_07Test, TheMenuOpensTheScreenByName) {
    RegisterSI_07();
    EXPECT_TRUE(DispFormByName("SI_07", {QString(), 0.0, 0.0, 0, 0}));
    auto *f = qobject_cast<SI_07 *>(FindLoadedForm("SI_07"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    // An empty factory takes the place of the real one so that the name does not stay bound to
    // this screen for tests that follow.
    RegisterFormFactory("SI_07", {});
}

TEST_F(SI_07Test, LeavingForPrintOrTheRegisterSavesFirstAndPassesTheLot) {
    m_available << "SI_prn_01"
                << "SI_02";
    // One way of leaving: the action, the screen it should ask for and the position of the lot
    // number among that screen's arguments.
    struct Leave {
        std::function<void(SI_07 *)> run;
        const char *screen;
        int lotArg;
    };
    const Leave leaves[] = {{[](SI_07 *f) { f->DoToolCommand("ID_印刷"); }, "SI_prn_01", 1},
                            {[](SI_07 *f) { f->SSCommand1[2]->click(); }, "SI_02", 1}};
    for (const Leave &l : leaves) {
        m_opened.clear();
        m_openedArgs.clear();
        RecordingSI_07 *f = open("C");
        f->calls.clear();
        l.run(f);
        ASSERT_EQ(m_opened, QStringList({l.screen}));
        // The register screen loads the lot only for a calling form; the print dialog takes the name.
        const QVariant caller = m_openedArgs[0].toList().value(0);
        if (l.screen == QStringLiteral("SI_02"))
            EXPECT_EQ(qobject_cast<QWidget *>(caller.value<QObject *>()), static_cast<QWidget *>(f));
        else
            EXPECT_EQ(caller.toString(), "SI_07");
        // The form is released here at the latest, so the comparison with the calling form has to
        // come before this line.
        flushDeletes();
        EXPECT_EQ(m_calls, QStringList({"save C0"}));
        EXPECT_EQ(m_openedArgs[0].toList().value(l.lotArg).toString(), "C");
        EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
    }
}

TEST_F(SI_07Test, TheAreaDifferenceCorrectionGetsTheCaseAndDisablesTheScreen) {
    m_available << "SI_HOSEI";
    RecordingSI_07 *f = open("B");
    EXPECT_TRUE(f->tool("ID_地域格差補正")->isEnabled());
    f->screen().setText(1, "造成");
    f->screen().setNumber(2, 3);
    f->screen().setNumber(16, 12000);
    f->screen().setNumber(18, 12500);
    f->screen().controls.setNumber("ImNumber2", 0, 96.5);
    CorrectionScreen &h = CurrentCorrection();
    // Leftover text in the shared grid; it has to disappear, since the case handed over has no
    // raw-land cost.
    h.factor.SetText(28, 5, "残り");
    f->SSCommand2[6]->click();
    // The case goes into row 1: key in columns 1 and 2, box 16 in column 3, box 18 in column 5 and
    // the target difference in column 10.
    const GridModel &cases = h.cases[CorrectionScreen::kCostList];
    EXPECT_EQ(cases.GetText(1, 1), "造成");
    EXPECT_EQ(cases.GetText(2, 1), "3");
    EXPECT_EQ(cases.GetText(3, 1), "12000");
    EXPECT_EQ(cases.GetText(5, 1), "12500");
    EXPECT_EQ(cases.GetText(10, 1), "96.5");
    EXPECT_EQ(h.factor.GetText(28, kAreaMarkRow), "0");
    EXPECT_EQ(h.factor.GetText(28, 5), ""); // no raw-land cost: the case's conditions go
    // The form stays open but disabled, so its figures cannot change while the correction screen
    // works on them.
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(m_opened, QStringList({"SI_HOSEI"}));
    EXPECT_EQ(m_openedArgs[0].toList().value(1).toInt(), 2);
    EXPECT_TRUE(m_openedArgs[0].toList().value(2).toBool()); // B is a top-level lot
}

TEST_F(SI_07Test, TheEntryMarkShowsInTheLotListWhenReleased) {
    RecordingSI_07 *f = open("B");
    for (const char *mark : {"●", ""}) {
        // click() changes the mark, and the key release that follows prompts the list to show it.
        // The release does not toggle a second time, as Qt acts on it only while the button is
        // held down.
        f->Check2->click();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(f->Check2, &release);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->lotList().GetText(5, 2), mark);
    }
}

TEST_F(SI_07Test, TheSentencePickerReceivesTheReasonBoxAndWritesBackIntoIt) {
    putCost(lot("A"), {{"算定方法", 1}, {"理由", "前の理由"}});
    m_available << "SI_BUN2";
    RecordingSI_07 *f = open("A");
    SentencePickRequest seen;
    // Replaces the picker screen: the request is copied for the checks below and a sentence is
    // handed back at once, before the opening call returns.
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        m_opened << r.screen;
        seen = sentencePickRequest();
        return HandSentenceToCaller(seen, QStringLiteral("選んだ理由"));
    });
    f->SSCommand2Click(1);
    ASSERT_EQ(m_opened, QStringList({"SI_BUN2"}));
    EXPECT_EQ(seen.gvBun2Master, "sibn_011");
    EXPECT_EQ(seen.goBun2Caller.data(), f);
    // Index 2 is the reason's text box, which tells the picker where its sentence has to go.
    EXPECT_EQ(seen.giBun2Index, 2);
    EXPECT_EQ(seen.giBun2MaxLen, f->reasonLimits().maxLength);
    EXPECT_EQ(seen.gszBun2Text, "前の理由");
    EXPECT_GT(seen.gsngBun2Width, 0);
    EXPECT_EQ(f->Reason->toPlainText(), "選んだ理由");
    f->DoToolCommand("ID_次の宅地");
    // The picked text is stored like typed text, when the lot is left.
    EXPECT_EQ(cost(lot("A"), "理由").toString(), "選んだ理由");
}

// The target difference follows whichever of its inputs comes last: the target price typed first, the cost
// price computed after it; a box left by a click counts as entered.
TEST_F(SI_07Test, TheTargetDifferenceFollowsTheCostPriceAndTheTargetPrice) {
    RecordingSI_07 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window()); // focus changes reach the inputs
    f->ImNumber2[1]->setFocus();
    test::TypeInto(f->ImNumber2[1], "130000");
    test::PressEnter(f->ImNumber2[1]);
    // The difference needs both prices; with only the target of 130000 entered it stays 0.
    EXPECT_EQ(f->screen().controls.number("ImNumber2", 0), 0); // no cost price yet
    f->ImNumber1[3]->setFocus();
    test::TypeInto(f->ImNumber1[3], "121000");
    test::PressEnter(f->ImNumber1[3]);
    EXPECT_EQ(f->screen().number(20), 121000);
    // 121000 / 130000 is 93.08 percent, shown with one decimal as 93.1, although the target was
    // entered before the cost price.
    EXPECT_EQ(f->ImNumber2[0]->text(), "93.1");

    f->ImNumber2[1]->setFocus();
    test::TypeInto(f->ImNumber2[1], "110000");
    // Moving the focus without Enter must take the typed value as well: 121000 / 110000 gives 110
    // percent.
    f->ImNumber1[7]->setFocus(); // left by a click elsewhere
    EXPECT_EQ(f->ImNumber2[0]->text(), "110");
    f->SSCommand1[1]->click(); // next: saved
    EXPECT_EQ(cost(lot("A"), "目標格差").toDouble(), 110);
    EXPECT_EQ(cost(lot("A"), "目標価格").toDouble(), 110000);
    f->close();
}

// "標準宅地調書へ" closes this screen once the register is up; the register's 戻る comes back to it on the lot.
TEST_F(SI_07Test, TheRegisterGoesBackToThisScreenOnTheLotShown) {
    m_available << "SI_02";
    // Gives B a register record, so the register has something to load for the lot it is handed.
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"地積", 100}});
    RecordingSI_07 *f = open("B");
    test::RegisterRoundTrip().expectBackTo([&] { f->SSCommand1[2]->click(); }, "B", "SI_07");
}

} // namespace
} // namespace doza
