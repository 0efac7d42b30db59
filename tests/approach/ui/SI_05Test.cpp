#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "shell/AppContext.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/SalesScreenTables.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_05.h"
#include "approach/ui/SI_05_JireiSaiyo.h"
#include "cases/select/CaseSelection.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotFixture.h"
#include "lots/LotNavigation.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/MemoPriceDbs.h"
#include "storage/SettingsDb.h"
#include "support/WidgetKeys.h"
#include "storage/RegisterDb.h"
#include "common/DbOpener.h"
#include "storage/TransactionCaseDb.h"
#include "support/RegisterRoundTrip.h"

namespace doza {
namespace si_05_test {

// The screen with its record operations counted: the records themselves are another part of the program.
class RecordingSI_05 : public SI_05 {
public:
    // Kept outside the form, so it can be read after the form is gone.
    explicit RecordingSI_05(QStringList &log) : calls(log) {}
    QStringList &calls;
    bool failLoad = false;
    double loadedPrice = -1; // a load puts this comparison price in when not negative
    QStringList prices;      // lot and comparison price of every save
    void sync() { syncFromRecord(); }

protected:
    bool loadRecord() override {
        calls << QStringLiteral("load ") + screen().KeyFromBoxes().lotNo + QString::number(screen().number(0));
        const bool ok = SI_05::loadRecord() && !failLoad;
        if (loadedPrice >= 0)
            screen().setNumber(45, loadedPrice);
        return ok;
    }
    bool saveRecord() override {
        prices << screen().screenKey.lotNo + QString::number(screen().number(45));
        calls << QStringLiteral("save ") + screen().screenKey.lotNo + QString::number(screen().screenKey.lotNo1);
        return SI_05::saveRecord();
    }
};

// The map window as the screen sees it: asked to refresh after the record it shows was saved.
class FakeMap : public QWidget {
    Q_OBJECT
public:
    explicit FakeMap(QStringList &log) : calls(log) {}
    Q_INVOKABLE void RefreshData() { calls << QStringLiteral("map"); }
    QStringList &calls;
};

class SI_05Test : public test::ApproachScreenFixture<> {
protected:
    // storeSettings items: 617 group evaluation, 190 the child keeps its own reason text.
    RecordingSI_05 *open(const QString &lotNo = QString(), double no1 = 0) {
        m_calls.clear();
        auto *f = new RecordingSI_05(m_calls);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(lotNo, no1, 0, 0, 0);
        return f;
    }
    static QStringList saves(const QStringList &calls) { return calls.filter(QStringLiteral("save")); }
};

TEST_F(SI_05Test, OpensOnTheFirstLotAndSavesBeforeEverySwitchAndOnClose) {
    storeSettings({{617, 1}});
    RecordingSI_05 *f = open();
    EXPECT_EQ(f->lotList().MaxRows(), 4);
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    EXPECT_EQ(f->calls, QStringList({"load A0"}));
    EXPECT_TRUE(f->ImNumber1[2]->isEnabled());

    f->calls.clear();
    f->ShowLotRow(2); // child A-1
    EXPECT_EQ(f->calls, QStringList({"save A0", "load A1"}));
    EXPECT_FALSE(f->ImNumber1[2]->isEnabled());
    EXPECT_FALSE(f->ImText1[13]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[0]->isEnabled());
    EXPECT_FALSE(f->Reason->isEnabled());
    EXPECT_TRUE(f->ImNumber1[45]->isEnabled()); // the comparison price stays
    EXPECT_FALSE(f->tool("ID_画面クリア")->isEnabled());

    f->calls.clear();
    f->ShowLotRow(4); // B, top level again
    EXPECT_EQ(f->calls, QStringList({"save A1", "load B0"}));
    EXPECT_TRUE(f->ImNumber1[2]->isEnabled());
    EXPECT_TRUE(f->Reason->isEnabled());
    EXPECT_EQ(ScreenKeys("SI_05").value("標準宅地番号").toString(), "B");

    f->calls.clear();
    f->close();
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr); // the main menu returns
    EXPECT_EQ(approachContext().giApproachClosed, 1);
}

TEST_F(SI_05Test, OpeningOnAChildLotLocksItsCasesAndColoursTheParents) {
    storeSettings({{617, 1}, {190, 1}});
    RecordingSI_05 *f = open("A", 2);
    EXPECT_EQ(f->lotList().ActiveRow(), 3);
    EXPECT_FALSE(f->ImText1[1]->isEnabled());
    EXPECT_TRUE(f->Reason->isEnabled()); // the child keeps its own reason text
    EXPECT_TRUE(f->Label_OyakoBun->isVisibleTo(f));
    EXPECT_EQ(f->Label_OyakoBun->text(), "親の文章を複写しない");
    EXPECT_EQ(f->lotList().ForeColor(6, 1), 128); // dark red, top level
    EXPECT_TRUE(f->lotList().FontBold(6, 4));
    EXPECT_NE(f->lotList().ForeColor(6, 2), 128);
}

TEST_F(SI_05Test, ALotThatCannotBeLoadedClosesTheScreenAndTheMenuReturns) {
    for (const char *lot : {"B", ""}) { // the lot asked for, the first lot of the list
        auto *f = new RecordingSI_05(m_calls);
        f->failLoad = true;
        QPointer<RecordingSI_05> guard(f);
        f->Disp(lot, 0, 0, 0, 0);
        flushDeletes();
        EXPECT_TRUE(guard.isNull()) << lot;
        EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr) << lot;
        EXPECT_TRUE(saves(m_calls).isEmpty()) << lot; // nothing is written over the lot that was not read
        EXPECT_EQ(approachContext().giApproachClosed, 1) << lot;
        UnloadFormSafe(FindLoadedForm("SI_MENU1"));
        m_calls.clear();
    }
}

TEST_F(SI_05Test, PreviousAndNextStopAtTheEndsOfTheListWithoutSaving) {
    RecordingSI_05 *f = open("B");
    ASSERT_EQ(f->lotList().MaxRows(), 2); // parents only
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最後のデータです。");
        f->SSCommand1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->calls.isEmpty());
    f->SSCommand1[0]->click();
    EXPECT_EQ(f->calls, QStringList({"save B0", "load A0"}));
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "最初のデータです。");
        f->DoToolCommand("ID_前の宅地");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->calls.isEmpty());
}

TEST_F(SI_05Test, AScreenTabSavesOnceAndOpensTheOtherScreenOnTheLot) {
    RecordingSI_05 *f = open("B");
    f->calls.clear();
    f->MenuTab[2]->click();
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    ASSERT_EQ(m_opened, QStringList({"SI_07"}));
    EXPECT_EQ(m_openedArgs[0].toList().value(0).toString(), "B");
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);

    RecordingSI_05 *g = open("A");
    g->MenuTab[0]->click(); // only the first section
    EXPECT_EQ(g->currentSection(), 0);
    EXPECT_EQ(m_opened.size(), 1);
}

TEST_F(SI_05Test, CopyingTheRecordOntoAnotherRowAsksAndRestoresTheRowColours) {
    RecordingSI_05 *f = open("A");
    const long before = f->lotList().BackColor(3, 2);
    f->calls.clear();
    f->Pus_SI_Copy(1); // the active row itself
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "1行目のデータを 2行目に複写しても良いですか？");
        f->Pus_SI_Copy(2);
    }
    EXPECT_TRUE(f->calls.isEmpty());
    EXPECT_EQ(f->lotList().BackColor(3, 2), before);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        f->Pus_SI_Copy(2);
    }
    EXPECT_EQ(f->calls, QStringList({"save A0", "save B0", "load A0"}));
    EXPECT_EQ(f->screen().screenKey.lotNo, "A");
    EXPECT_EQ(f->lotList().BackColor(3, 2), before);
}

TEST_F(SI_05Test, EnterOrderFollowsTheSlotsAndSkipsTheEstimatedPrice) {
    struct Case {
        bool fromNumber;
        int index;
        double value;
        SalesFocus::Kind kind;
        int to;
    };
    const Case cases[] = {
        {false, 0, 0, SalesFocus::Number, 0},   {false, 10, 0, SalesFocus::None, 0},
        {false, 13, 0, SalesFocus::Number, 54}, {true, 5, 0, SalesFocus::Text, 3},
        {true, 5, 2, SalesFocus::Number, 6},    {true, 12, 0, SalesFocus::Number, 14},
        {true, 43, 0, SalesFocus::Text, 13},    {true, 45, 0, SalesFocus::Number, 46},
        {true, 46, 0, SalesFocus::Text, 11},    {true, 48, 5, SalesFocus::Number, 64},
        {true, 59, 0, SalesFocus::Number, 45},  {true, 73, 0, SalesFocus::Text, 16},
        {true, 77, 0, SalesFocus::None, 0},     {true, 2, 0, SalesFocus::Number, 3},
    };
    for (const Case &c : cases) {
        const SalesFocus to = SalesEnterNext(c.fromNumber, c.index, c.value);
        EXPECT_EQ(to.kind, c.kind) << c.index;
        if (c.kind != SalesFocus::None)
            EXPECT_EQ(to.index, c.to) << c.index;
    }
    EXPECT_TRUE(SalesEnterRecomputes(13));
    EXPECT_FALSE(SalesEnterRecomputes(16));
    EXPECT_FALSE(SalesEnterRecomputes(78));
}

// A number box reached by Enter or by a click takes its whole text, so that typing replaces the value.
TEST_F(SI_05Test, ANumberBoxSelectsItsWholeTextOnEntry) {
    RecordingSI_05 *f = open("A");
    QApplication::setActiveWindow(f);
    f->screen().setNumber(8, 100000);
    f->screen().setNumber(9, 95);
    f->sync();
    f->ImNumber1[8]->setFocus();
    test::PressEnter(f->ImNumber1[8]);
    ASSERT_EQ(QApplication::focusWidget(), f->ImNumber1[9]);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ImNumber1[9]->selectedText(), f->ImNumber1[9]->text());
    EXPECT_FALSE(f->ImNumber1[9]->text().isEmpty());

    f->screen().controls.setNumber(QStringLiteral("ImNumber2"), 0, 120000);
    f->sync();
    test::ClickAsUser(f->ImNumber2[0]);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ImNumber2[0]->selectedText(), f->ImNumber2[0]->text());
    EXPECT_FALSE(f->ImNumber2[0]->text().isEmpty());
}

// A case with a circumstance correction shows its box light red; none (100 or 0) shows it plain again.
TEST_F(SI_05Test, ACircumstanceCorrectionShowsItsBoxLightRed) {
    RecordingSI_05 *f = open("A");
    QApplication::setActiveWindow(f);
    QLineEdit *box = f->ImNumber1[9]; // case a's 事情補正
    test::TypeInto(f->ImNumber1[8], QStringLiteral("100000"));
    test::PressEnter(f->ImNumber1[8]);
    for (const auto &[points, red] : {std::pair{"95", true}, {"100", false}, {"105", true}, {"0", false}}) {
        box->setFocus();
        test::TypeInto(box, QString::fromLatin1(points));
        test::PressEnter(box);
        EXPECT_EQ(box->styleSheet().contains(QStringLiteral("background-color: #ffc0c0")), red) << points;
    }
}

TEST_F(SI_05Test, TheEnterKeyMovesThroughTheBoxesOfTheScreen) {
    RecordingSI_05 *f = open("A");
    QApplication::setActiveWindow(f);
    f->ImNumber1[45]->setFocus();
    test::PressEnter(f->ImNumber1[45]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[46]);
    // Passing through the empty spare slot 1 leaves it empty.
    test::PressEnter(f->ImNumber1[46]);
    EXPECT_EQ(f->screen().text(11), "");
    EXPECT_EQ(f->screen().number(46), 0);
    EXPECT_EQ(f->ImNumber1[46]->text(), "");
    // Entering an era box without a name puts today's era in once the slot holds a case.
    f->screen().setNumber(70, 250000); // spare 1's price
    f->NumberFocused(46);
    EXPECT_FALSE(f->screen().text(11).isEmpty());
    f->screen().setText(11, "平成");
    f->NumberFocused(46);
    EXPECT_EQ(f->screen().text(11), "平成");
    f->Reason->setFocus();
    test::PressEnter(f->Reason);
    EXPECT_EQ(QApplication::focusWidget(), f->Reason);
}

TEST_F(SI_05Test, MarksEmptyTheirValueOnlyForTheFirstThreeSlots) {
    storeSettings({{116, 1}}); // the area difference is typed here: the area marks are enabled
    RecordingSI_05 *f = open("A");
    f->screen().setNumber(14, 95);
    f->screen().setNumber(70, 100000); // slot 4 holds a case, so the calculation keeps its values
    f->screen().setNumber(71, 90);
    f->Check1[1]->click();
    EXPECT_EQ(f->screen().number(14), 0);
    EXPECT_EQ(f->ImNumber1[14]->text(), "");
    f->Check1[7]->click();
    EXPECT_EQ(f->screen().number(71), 90);
    f->Check1[1]->click(); // unticked: the value stays 0
    f->screen().setNumber(11, 97);
    f->screen().loading = 1; // a load sets the marks without recomputing
    f->Check1Click(0);
    EXPECT_EQ(f->screen().number(11), 97);
}

TEST_F(SI_05Test, ClearingOneSlotAsksAndLeavesTheOtherSlots) {
    RecordingSI_05 *f = open("A");
    ApproachScreen &s = f->screen();
    s.setText(14, "T");
    s.setNumber(66, 5);
    s.setNumber(48, 3);
    s.setText(13, "U");
    s.controls.setEnabled({"ImNumber1", 48}, false);
    f->sync();
    GridModel &factor = CurrentCorrection().factor;
    factor.SetText(20, 10, "x"); // spare 2 is group 5
    factor.SetText(16, 10, "y"); // spare 1 is group 4
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "予備2の事例をクリアしても良いですか？");
        f->SSCommand2[14]->click();
    }
    EXPECT_EQ(s.number(66), 5);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        f->SSCommand2[14]->click();
    }
    EXPECT_EQ(s.number(66), 0);
    EXPECT_EQ(s.text(14), "");
    EXPECT_EQ(s.text(13), "U");
    EXPECT_EQ(factor.GetText(20, 10), "");
    EXPECT_EQ(factor.GetText(16, 10), "y");
}

// Runs `act` on the swap dialog once it is up.
void whenSwapDialog(std::function<void(SI_05_JireiSaiyo *)> act, int turns = 500) {
    QTimer::singleShot(0, [act, turns] {
        if (auto *d = qobject_cast<SI_05_JireiSaiyo *>(QApplication::activeModalWidget()))
            return act(d);
        if (turns > 0)
            whenSwapDialog(act, turns - 1);
        else
            ADD_FAILURE() << "the swap dialog did not open";
    });
}

TEST_F(SI_05Test, TheSwapDialogExchangesTwoColumnsAndRefusesAnIncompleteChoice) {
    RecordingSI_05 *f = open("A");
    ApproachScreen &s = f->screen();
    s.setText(1, "A-case");
    s.setText(16, "Y2-case");
    CurrentCorrection().factor.SetText(4, 10, "a");
    CurrentCorrection().factor.SetText(20, 10, "y");
    f->sync();
    ASSERT_TRUE(f->SSCommand2[16]->isEnabled());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "移行先を選択してください。");
        whenSwapDialog([](SI_05_JireiSaiyo *d) {
            d->cboFrom->setCurrentText("ａ事例");
            d->OkClicked(); // no target yet: the dialog stays
            d->cboTo->setCurrentText("予備2");
            d->OkClicked();
        });
        f->SSCommand2[16]->click();
    }
    EXPECT_EQ(s.text(1), "Y2-case");
    EXPECT_EQ(s.text(16), "A-case");
    EXPECT_EQ(CurrentCorrection().factor.GetText(4, 10), "y");
    EXPECT_EQ(CurrentCorrection().factor.GetText(20, 10), "a");
    whenSwapDialog([](SI_05_JireiSaiyo *d) {
        d->cboFrom->setCurrentText("ａ事例");
        d->cboTo->setCurrentText("予備2");
        d->reject();
    });
    f->SSCommand2[16]->click();
    EXPECT_EQ(s.text(1), "Y2-case");
}

TEST_F(SI_05Test, TheCaseMasterOpensOnlyOnAFilledSlotAndComesBackByName) {
    RecordingSI_05 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "先に事例を代入してください。");
        f->SSCommand2[7]->click();
    }
    EXPECT_TRUE(m_opened.isEmpty());
    m_available << "SI_T01";
    f->screen().setNumber(16, 12); // slot b: number without 管理 counts as filled
    f->calls.clear();
    f->SSCommand2[8]->click();
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save A0"}));
    EXPECT_EQ(m_opened, QStringList({"SI_T01"}));
    EXPECT_EQ(ScreenKeys("SI_T01").value("管理２").toDouble(), 12);
    EXPECT_EQ(menuContext().giReturnScreen, 13);
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_05Test, ClearingTheMarkedLotsClearsParentsOnlyAndReturnsToTheLotShown) {
    storeSettings({{617, 1}});
    RecordingSI_05 *f = open("B");
    GridModel &list = f->lotList();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "クリアするデータに印をつけてください！");
        f->DoToolCommand("ID_印欄一括画面クリア");
    }
    f->ClickLotList(1, 1); // A
    f->ClickLotList(1, 2); // A-1, a child
    list.SetText(kLotColEntered, 2, "●");
    f->screen().setNumber(8, 1000);
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついているデータをクリアします。").answer(vbOK, "2件のデータをクリアしました。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->calls, QStringList({"save B0", "load A0", "save A0", "load B0"}));
    EXPECT_EQ(list.GetText(1, 1), "0");
    EXPECT_EQ(list.GetText(1, 2), "0");
    EXPECT_EQ(list.GetText(kLotColEntered, 2), "");
    EXPECT_EQ(list.ActiveRow(), 4);
    EXPECT_EQ(f->ImText1[0]->text(), "B");
}

TEST_F(SI_05Test, AMissingMemoPriceFileChangesNoLot) {
    RecordingSI_05 *f = open("A");
    f->DoToolCommand("ID_全ON");
    f->calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "比準価格に取り込みます").answer(vbOK, "メモ価格ファイルが存在しません。");
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->calls, QStringList({"save A0"}));
    EXPECT_EQ(f->lotList().ActiveRow(), 1);
    f->DoToolCommand("ID_全OFF");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "データが選択されていません！");
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(boxes.allAnswered());
    }
}

TEST_F(SI_05Test, AMemoPriceFileThatCannotBeReadStopsTheImportWithoutReportingIt) {
    RecordingSI_05 *f = open("A");
    {
        QFile memo(LotFilePath(MemoPriceDbFileName(7, MemoPriceDb::M)));
        ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
        memo.write("not a database");
    }
    f->DoToolCommand("ID_全ON");
    {
        // The lot's load and the import both meet the file; no count follows.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "比準価格に取り込みます").answer(vbOK, "3343").answer(vbOK, "3343");
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->lotList().GetText(1, 1), "1"); // still marked: nothing taken
    EXPECT_EQ(f->lotList().GetText(1, 2), "1");
}

TEST_F(SI_05Test, TheLayoutBindsWeightsAndWarningsToTheirOwnSlots) {
    RecordingSI_05 *f = open("A");
    // The caption above each weight box names the group the box stores.
    for (const auto &[index, caption] : {std::pair{76, "参考加重割合"}, {77, "比較加重割合"}}) {
        QWidget *box = f->ImNumber1[size_t(index)];
        int row = -1, col = -1, rs = 0, cs = 0;
        QGridLayout *owner = nullptr;
        for (QGridLayout *g : box->parentWidget()->findChildren<QGridLayout *>()) {
            const int at = g->indexOf(box);
            if (at >= 0) {
                g->getItemPosition(at, &row, &col, &rs, &cs);
                owner = g;
            }
        }
        ASSERT_NE(owner, nullptr);
        auto *label = qobject_cast<QLabel *>(owner->itemAtPosition(row - 1, col)->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
    }
    // MsgWareki(n) is the warning of slot n.
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(f->findChild<QLabel *>(QStringLiteral("MsgWareki_%1").arg(n)), nullptr) << n;
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("MsgWareki_0")), nullptr);
}

TEST_F(SI_05Test, TheReasonBoxWarnsAboutItsLimitsAndTakesPriceSymbolsOnlyWithTheFocus) {
    RecordingSI_05 *f = open("A");
    f->activateWindow();
    // The box takes 468 bytes; typing or pasting past them is refused, the caret where it was.
    f->Reason->setPlainText(QString(233, QChar(u'あ')) + QStringLiteral("ab"));
    EXPECT_EQ(f->screen().text(10).size(), 235);
    EXPECT_FALSE(f->MsgPanel0->isVisibleTo(f));
    QTextCursor at = f->Reason->textCursor();
    at.setPosition(10);
    f->Reason->setTextCursor(at);
    f->Reason->insertPlainText(QStringLiteral("い"));
    EXPECT_EQ(f->Reason->toPlainText(), QString(233, QChar(u'あ')) + QStringLiteral("ab"));
    EXPECT_EQ(f->Reason->textCursor().position(), 10);
    f->Reason->setPlainText(QString(235, QChar(u'あ'))); // 470 bytes pasted over the text
    EXPECT_EQ(f->screen().text(10).size(), 235);
    EXPECT_TRUE(f->screen().text(10).endsWith(QStringLiteral("ab")));
    // A longer text stored before stays as it is and is warned about.
    f->screen().setText(10, QString(235, QChar(u'あ')));
    f->ReasonChanged();
    EXPECT_TRUE(f->MsgPanel0->isVisibleTo(f));
    EXPECT_EQ(f->MsgPanel0->text(), "文字数がオーバーしています。");
    f->Reason->setPlainText("1\n2\n3\n4\n5\n6\n7");
    EXPECT_EQ(f->MsgPanel0->text(), "行数がオーバーしています。");
    f->Reason->setPlainText("ok");
    EXPECT_FALSE(f->MsgPanel0->isVisibleTo(f));

    f->ImNumber1[45]->setFocus();
    f->NumberFocused(45);
    f->DoToolCommand("ID_比準価格");
    EXPECT_EQ(f->screen().text(10), "ok");
    f->Reason->setFocus();
    f->TextFocused(10);
    f->Reason->moveCursor(QTextCursor::End);
    f->DoToolCommand("ID_比準価格");
    EXPECT_EQ(f->screen().text(10), "ok＄Ｊ");
}

TEST_F(SI_05Test, ClosingRemovesOnlyTheStagingFilesAndKeepsTheTraceLog) {
    RecordingSI_05 *f = open("A");
    const QString work = LotWorkFolder();
    for (const char *name : {"SI_HJN.TXT", "si_you_2.zip", "mine.txt", "list.csv"}) {
        QFile file(work + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(AppPath() + "/TMP");
    QFile tmp(AppPath() + "/TMP/x.lst");
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.close();
    f->close();
    flushDeletes();
    EXPECT_FALSE(QFile::exists(work + "/SI_HJN.TXT"));
    EXPECT_FALSE(QFile::exists(work + "/si_you_2.zip"));
    EXPECT_TRUE(QFile::exists(work + "/mine.txt"));
    EXPECT_TRUE(QFile::exists(work + "/list.csv"));
    EXPECT_TRUE(QFile::exists(TraceLogPath()));
    EXPECT_FALSE(QFile::exists(AppPath() + "/TMP/x.lst"));
    EXPECT_EQ(ReadIni("SI_05", "FontCheck"), "0");
}

TEST_F(SI_05Test, TheTakeOverKeepsAnUnchangedCaseAndClearsChangedOrEmptiedSlotsWithoutAsking) {
    RecordingSI_05 *f = open("A");
    ApproachScreen &s = f->screen();
    s.setText(1, "X");
    s.setNumber(2, 1); // a holds X-1
    s.setText(4, "Y");
    s.setNumber(16, 2); // b holds Y-2
    s.setText(7, "Z");
    s.setNumber(30, 3); // c holds Z-3
    GridModel &factor = CurrentCorrection().factor;
    for (int group = 1; group <= 3; ++group)
        factor.SetText(4 * group, 10, "kept");
    CaseSelection &state = f->caseSelect()->state();
    state.slots[0] = CaseSlot{"X", 1};
    state.slots[1] = CaseSlot{"W", 9};
    state.slots[2] = CaseSlot{};
    MsgBoxResponder boxes; // no question may come
    f->TakeOverSelectedCases();
    EXPECT_EQ(s.text(1), "X");
    EXPECT_EQ(factor.GetText(4, 10), "kept");
    EXPECT_EQ(s.text(4), ""); // cleared before the new case is fetched
    EXPECT_EQ(factor.GetText(8, 10), "");
    EXPECT_EQ(s.number(30), 0);
    EXPECT_EQ(factor.GetText(12, 10), "");
    EXPECT_EQ(approachContext().gszT01Kanri1, "W");
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(SI_05Test, TheAreaDifferenceCorrectionGetsTheSlotsAndDisablesTheScreen) {
    m_available << "SI_HOSEI";
    RecordingSI_05 *f = open("A");
    ApproachScreen &s = f->screen();
    s.setText(1, "X");
    s.setNumber(8, 50000); // a's price
    s.setNumber(14, 95);
    s.setChecked("Check1", 3, true); // b's area mark; b has no price
    s.setNumber(45, 48000);
    GridModel &factor = CurrentCorrection().factor;
    factor.SetText(8, 20, "b's condition");
    factor.SetText(4, 20, "a's condition");
    f->SSCommand2[5]->click();
    const GridModel &cases = CurrentCorrection().cases[CorrectionScreen::kSalesList];
    EXPECT_EQ(cases.GetText(1, 1), "X");
    EXPECT_EQ(Val(cases.GetText(3, 1)), 50000);
    EXPECT_EQ(Val(cases.GetText(9, 1)), 95);
    EXPECT_EQ(factor.GetText(8, kAreaMarkRow), "1");
    EXPECT_EQ(factor.GetText(4, kAreaMarkRow), "0");
    EXPECT_EQ(factor.GetText(8, 20), ""); // no price: its factor columns emptied
    EXPECT_EQ(factor.GetText(4, 20), "a's condition");
    EXPECT_EQ(CurrentCorrection().controls.number("ImNumber1", 0), 48000);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(m_opened, QStringList({"SI_HOSEI"}));
}

TEST_F(SI_05Test, PlusInALocationBoxRegistersTheTypedNameUnderItsNumber) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    const QString master = EnsureLotMaster(3);
    RecordingSI_05 *f = open("A");
    QApplication::setActiveWindow(f);
    f->ImNumber1[3]->setFocus();
    f->NumberFocused(3);
    EXPECT_EQ(f->listOwner(), 3);
    f->NumberPlusKey(3); // 0: nothing
    EXPECT_EQ(f->registrationBox(), -1);
    f->screen().setNumber(3, 7);
    f->NumberPlusKey(3);
    EXPECT_EQ(f->registrationBox(), 3);
    EXPECT_EQ(QApplication::focusWidget(), f->ImText1[2]);
    f->screen().setText(2, "新町");
    f->TextLostFocus(2);
    EXPECT_EQ(LotMaster_Lookup(master, 7), "新町");
    EXPECT_EQ(f->registrationBox(), -1);

    f->Check2->click();
    f->Check2Released();
    EXPECT_EQ(f->lotList().GetText(kLotColEntered, 1), "●");
}

// A slot holding a case shows the case's location: its location number offers no list that would change it.
TEST_F(SI_05Test, ALockedLocationTakesNoPickFromTheLocationList) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(path("master"));
    const QString master = EnsureLotMaster(3);
    LotMaster_AddItem(master, 7, "新町");
    RecordingSI_05 *f = open("A");
    QApplication::setActiveWindow(f);
    ApproachScreen &s = f->screen();
    s.setText(2, "東町一丁目1");
    s.controls.setReadOnly({"ImText1", 2}, true); // as the fetch of a case leaves it
    f->ImNumber1[3]->setFocus();
    f->NumberFocused(3);
    EXPECT_EQ(f->listOwner(), -1);
    f->pr_fmListBox_ListEnter("7|新町");
    f->screen().setNumber(3, 7);
    f->NumberPlusKey(3);
    EXPECT_EQ(f->registrationBox(), -1); // nor a name registered from it
    f->TextLostFocus(2);
    EXPECT_EQ(s.text(2), "東町一丁目1");
    EXPECT_EQ(LotMaster_Lookup(master, 7), "新町");

    s.controls.setReadOnly({"ImText1", 2}, false); // a slot typed by hand takes the pick
    f->ImNumber1[3]->setFocus();
    f->NumberFocused(3);
    EXPECT_EQ(f->listOwner(), 3);
    f->pr_fmListBox_ListEnter("7|新町");
    EXPECT_EQ(s.text(2), "新町");
    EXPECT_EQ(s.number(3), 7);
}

TEST_F(SI_05Test, TheMenuOpensTheScreenByNameOnTheFirstLot) {
    RegisterSI_05();
    EXPECT_TRUE(DispFormByName("SI_05", {QString(), 0.0, 0.0, 0, 0}));
    auto *f = qobject_cast<SI_05 *>(FindLoadedForm("SI_05"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    EXPECT_EQ(approachContext().goSi05, &f->screen());
    RegisterFormFactory("SI_05", {});
}

TEST_F(SI_05Test, TheMemoPriceImportTakesTheStandardPriceOfEveryMarkedLotFound) {
    put(MemoPriceDbFileName(7, MemoPriceDb::M),
        [](long n, const QString &p, Database &db) {
            CreateDb_M(n, p, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
        },
        lot("A"), {{"今回標準価格A", 45000}});
    RecordingSI_05 *f = open("A");
    f->loadedPrice = 100;
    f->DoToolCommand("ID_全ON");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "比準価格に取り込みます").answer(vbOK, "2件のメモ価格データを取り込みました！");
        f->DoToolCommand("ID_メモ価格取込");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(f->prices.contains("A45000"));
    EXPECT_EQ(f->prices.last(), "B100"); // B is not in the memo file: its price stays
    EXPECT_EQ(f->lotList().GetText(1, 1), "0");
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    EXPECT_EQ(f->ImText1[0]->text(), "B"); // the last lot imported stays shown
}

TEST_F(SI_05Test, TheUsersMoveInTheLotListSwitchesTheLotAndAClickOnColumnOneTogglesTheMark) {
    RecordingSI_05 *f = open("A");
    f->calls.clear();
    f->lotList().SetActiveCellFromView(3, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->calls, QStringList({"save A0", "load B0"}));
    EXPECT_EQ(f->lotList().ActiveCol(), 1);
    f->ClickLotList(1, 1);
    EXPECT_EQ(f->lotList().GetText(1, 1), "1");
    f->ClickLotList(1, 1);
    EXPECT_EQ(f->lotList().GetText(1, 1), "0");
    f->ClickLotList(2, 1); // another column: no mark
    EXPECT_EQ(f->lotList().GetText(1, 1), "0");
}

TEST_F(SI_05Test, TheReasonLimitsFollowTheReportFormatAndTheFontOption) {
    struct Case {
        int format;
        bool large;
        int bytes, lines, width;
        const char *label;
    };
    const Case cases[] = {
        {0, false, 36, 10, 3375, "※１行に全角１８文字、１０行まで"},
        {5, true, 36, 10, 4425, "※１行に全角１８文字、１０行まで"},
        {3, false, 78, 6, 7110, "※１行に全角３９文字、６行まで"},
        {7, true, 78, 6, 9510, "※１行に全角３９文字、６行まで"},
    };
    for (const Case &c : cases) {
        const ReasonLimits l = SalesReasonLimits(c.format, c.large);
        EXPECT_EQ(l.bytesPerLine, c.bytes) << c.format;
        EXPECT_EQ(l.lines, c.lines) << c.format;
        EXPECT_EQ(l.maxLength, c.bytes * c.lines) << c.format;
        EXPECT_EQ(l.widthTwips, c.width) << c.format;
        EXPECT_EQ(QString::fromUtf8(l.label), QString::fromUtf8(c.label)) << c.format;
    }
    RecordingSI_05 *f = open("A");
    EXPECT_EQ(f->Reason->font().pointSize(), 9);
    f->FontCheck->click();
    EXPECT_EQ(f->Reason->font().pointSize(), 11);
    EXPECT_EQ(f->screen().controls.number("MOJI", 0), 78);
    f->close();
    flushDeletes();
    EXPECT_EQ(ReadIni("SI_05", "FontCheck"), "1");
    RecordingSI_05 *g = open("A");
    EXPECT_TRUE(g->FontCheck->isChecked());
    EXPECT_EQ(g->Reason->font().pointSize(), 11);
}

// "標準宅地調書へ" closes this screen once the register is up; the register's 戻る comes back to it on the lot.
TEST_F(SI_05Test, TheRegisterGoesBackToThisScreenOnTheLotShown) {
    m_available << "SI_02";
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"地積", 100}});
    RecordingSI_05 *f = open("B");
    test::RegisterRoundTrip().expectBackTo([&] { f->SSCommand1[2]->click(); }, "B", "SI_05");
}

// A case key typed into a slot and entered on its 番号 takes the case as the selection would; a key that names no
// case, or a case another slot holds, is named and the slot keeps its own; an emptied key is the slot's clear.
TEST_F(SI_05Test, ACaseKeyTypedIntoASlotTakesTheCase) {
    {
        Database db;
        Create_TorihikiDB("SI_T01", LotFilePath("SI_T01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
        Recordset h = db.OpenRecordset("取引宅地１", RecordsetType::Table);
        for (double no : {1.0, 2.0}) {
            h.AddNew();
            h.SetValue("管理１", "東町");
            h.SetValue("管理２", no);
            h.SetValue("所在地番", QString("東町一丁目%1").arg(no));
            h.Update();
        }
        h.Close();
        Recordset v = db.OpenRecordset("取引宅地２", RecordsetType::Table);
        v.AddNew();
        v.SetValue("管理１", "東町");
        v.SetValue("管理２", 1.0);
        v.SetValue("頁番号", 4);
        v.SetValue("値番号", 1);
        v.SetValue("値", 88000);
        v.Update();
        v.Close();
        DB_Close(db);
    }
    RecordingSI_05 *f = open("A");
    f->show();
    QApplication::setActiveWindow(f->window());
    ApproachScreen &s = f->screen();
    const auto typeKey = [&](int text, int number, const QString &k1, const QString &k2) {
        f->ImText1[size_t(text)]->setFocus(Qt::MouseFocusReason);
        test::TypeInto(f->ImText1[size_t(text)], k1);
        test::PressEnter(f->ImText1[size_t(text)]);
        test::TypeInto(f->ImNumber1[size_t(number)], k2);
        test::PressEnter(f->ImNumber1[size_t(number)]);
    };
    {
        MsgBoxResponder boxes; // no question for a case found
        typeKey(1, 2, "東町", "1");
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_EQ(s.text(2), "東町一丁目1"); // the case's location
    EXPECT_EQ(s.number(8), 88000);
    EXPECT_FALSE(f->ImNumber1[8]->isEnabled() && !f->ImNumber1[8]->isReadOnly()); // the case's values are locked
    // Read-only, not disabled: Enter from the location number goes on to the case's area and through its
    // figures, which take no typing; the building mark alone is disabled.
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[3]);
    EXPECT_FALSE(f->ImNumber1[3]->isReadOnly());
    for (int i : {4, 5, 8, 12, 13})
        EXPECT_TRUE(f->ImNumber1[size_t(i)]->isEnabled() && f->ImNumber1[size_t(i)]->isReadOnly()) << i;
    EXPECT_TRUE(f->ImText1[2]->isEnabled() && f->ImText1[2]->isReadOnly());
    EXPECT_FALSE(f->Check1[0]->isEnabled());
    test::PressEnter(f->ImNumber1[3]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImText1[2]);
    test::PressEnter(f->ImText1[2]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[4]);
    test::PressEnter(f->ImNumber1[4]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[5]);
    test::TypeInto(f->ImNumber1[8], "1");
    EXPECT_EQ(s.number(8), 88000);

    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "取引事例「東町 9」は登録されていません。Ａの事例は変えていません。");
        typeKey(1, 2, "東町", "9");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.text(1), "東町");
    EXPECT_EQ(s.number(2), 1);
    EXPECT_EQ(f->ImNumber1[2]->text(), "1");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "取引事例「東町 1」は既にＡの事例です。Ｂの事例は変えていません。");
        typeKey(4, 16, "東町", "1");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.text(4), "");
    EXPECT_EQ(s.number(16), 0);

    typeKey(4, 16, "東町", "2");
    EXPECT_EQ(s.text(5), "東町一丁目2");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "Ｂの事例をクリアしても良いですか？");
        typeKey(4, 16, "", "");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.number(16), 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "Ｂの事例をクリアしても良いですか？");
        typeKey(4, 16, "", "");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.text(5), "");
    f->SSCommand1[1]->click(); // next: saved
    EXPECT_EQ(get("SI_05.MDB", lot("A"), "管理1").toString(), "東町");
    EXPECT_EQ(get("SI_05.MDB", lot("A"), "番号1").toDouble(), 1);
    // A case file that cannot be read is told by the error box, not as a case that is not registered.
    {
        QFile damaged(LotFilePath("SI_T01.MDB"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a database");
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "SI_T01.MDB");
        typeKey(4, 16, "東町", "2");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    EXPECT_EQ(s.text(4), "");
    EXPECT_EQ(s.number(16), 0);
    f->close();
}

// The day's trace file starts anew with the opening and takes its marks in order.
TEST_F(SI_05Test, OpeningWritesItsTraceMarksIntoANewFile) {
    {
        QFile old(TraceLogPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale\r\n");
    }
    RecordingSI_05 *f = open("A");
    QFile log(TraceLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(log.readAll());
    EXPECT_FALSE(text.contains("stale"));
    qsizetype at = 0;
    for (const char *mark : {"SI_05 Disp 1 Start", "SI_05 Disp 2", "SI_05 Disp 3", "SI_05 Disp 4",
                             "SI_05 Disp 52-1", "SI_05 Disp 52-3", "SI_05 Disp 6", "SI_05 Disp 7", "SI_05 Disp 8",
                             "SI_05 Disp 9 End "}) {
        const qsizetype next = text.indexOf(QString::fromUtf8(mark), at);
        EXPECT_GE(next, at) << mark;
        at = std::max(at, next);
    }
    f->close();
}

// Where the area difference is typed: on this screen (no area list, or the farmland style) or on the correction
// screen; the 2027rivuvi style has no factor-difference tab.
TEST_F(SI_05Test, TheSettingsChooseWhereTheAreaDifferenceIsTyped) {
    struct Case {
        std::vector<std::pair<int, double>> settings;
        bool typed;
        bool factorTab;
    };
    const Case cases[] = {{{}, false, true}, {{{116, 1}}, true, true}, {{{282, -1}}, true, true},
                          {{{227, -1}}, false, false}};
    for (const Case &c : cases) {
        QFile::remove(LotFilePath("SI_SET_1.MDB"));
        for (const auto &item : c.settings)
            storeSettings({item});
        RecordingSI_05 *f = open("A");
        const CardBuffer &b = f->screen().controls;
        const int row = int(&c - cases);
        EXPECT_EQ(b.visible({"SSCommand2", 5}), !c.typed) << row;
        EXPECT_EQ(f->tool("ID_地域格差補正")->isVisible(), !c.typed) << row;
        // Read-only, not disabled, when the correction screen fills them: Enter stops on them.
        for (int i : {14, 28, 42}) {
            EXPECT_TRUE(f->ImNumber1[size_t(i)]->isEnabled()) << row << " " << i;
            EXPECT_EQ(f->ImNumber1[size_t(i)]->isReadOnly(), !c.typed) << row << " " << i;
        }
        QApplication::setActiveWindow(f);
        f->ImNumber1[26]->setFocus();
        test::PressEnter(f->ImNumber1[26]);
        EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[28]) << row;
        if (!c.typed) {
            const double before = f->screen().number(28);
            test::TypeInto(f->ImNumber1[28], "7");
            EXPECT_DOUBLE_EQ(f->screen().number(28), before) << row;
        }
        for (int i : {1, 3, 5, 7, 9})
            EXPECT_EQ(f->Check1[size_t(i)]->isEnabled(), c.typed) << row << " " << i;
        for (int i : {14, 28, 42, 71, 59})
            EXPECT_EQ(b.colour({"ImNumber1", i}, CardBuffer::ColourRole::Value),
                      c.typed ? QColor(0, 0, 0) : QColor(192, 0, 0))
                << row << " " << i;
        EXPECT_EQ(f->MenuTab[5]->isEnabled(), c.factorTab) << row;
        f->close();
        flushDeletes();
        UnloadFormSafe(FindLoadedForm("SI_MENU1"));
    }
}

// Releasing the input-complete box marks the shown lot's row; a section title takes the current section's colours.
TEST_F(SI_05Test, TheInputCompleteBoxMarksItsRowAndTheSectionTitlesShowTheCurrentOne) {
    RecordingSI_05 *f = open("B");
    const int row = f->lotList().ActiveRow();
    ASSERT_EQ(row, 2); // parents only
    f->Check2->click();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(f->Check2, &release);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->lotList().GetText(kLotColEntered, row), "●");
    EXPECT_EQ(f->lotList().GetText(kLotColEntered, 1), "");
    f->Check2->click();
    QApplication::sendEvent(f->Check2, &release);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->lotList().GetText(kLotColEntered, row), "");

    f->TabTitle[1]->click();
    EXPECT_EQ(f->currentSection(), 1);
    EXPECT_TRUE(f->TabTitle[1]->styleSheet().contains("#efb516")) << f->TabTitle[1]->styleSheet().toStdString();
    EXPECT_TRUE(f->TabTitle[1]->styleSheet().contains("bold"));
    EXPECT_TRUE(f->TabTitle[0]->styleSheet().contains("#e0e0e0"));
    f->close();
}

// The display modes share the width between the lot list and the record; the list's column widths come back with
// the next opening.
TEST_F(SI_05Test, DisplayModesAndTheLotListColumnsKeptBetweenOpenings) {
    RecordingSI_05 *f = open("A");
    f->resize(1200, 900);
    // The widened pane takes the inner width less 200 twips, as far as its neighbour's smallest width allows.
    const int inner = f->width() - TwipsToPixels(200);
    const auto widened = [&](int pane) {
        const QList<int> sizes = f->SSSplitter1->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const int least = f->SSSplitter1->widget(1 - pane)->minimumSizeHint().width();
        return std::pair{sizes.value(pane), std::min(inner, total - least)};
    };
    f->DoToolCommand("ID_左最大表示");
    auto [left, leftWanted] = widened(0);
    EXPECT_EQ(left, leftWanted);
    f->DoToolCommand("ID_右最大表示");
    auto [right, rightWanted] = widened(1);
    EXPECT_EQ(right, rightWanted);
    f->DoToolCommand("ID_標準表示");
    EXPECT_EQ(f->SSSplitter1->sizes().value(0), TwipsToPixels(3240));
    f->lotList().SetColWidth(6, 17);
    f->close();
    flushDeletes();
    RecordingSI_05 *g = open("A");
    EXPECT_EQ(g->lotList().ColWidth(6), 17);
    // 標準表示 fills the main window again after the user made the window smaller.
    QMdiArea area;
    QMdiSubWindow *frame = area.addSubWindow(g);
    area.show();
    frame->showNormal();
    ASSERT_FALSE(frame->isMaximized());
    g->DoToolCommand("ID_標準表示");
    EXPECT_TRUE(frame->isMaximized());
    g->close();
}

// An open map window follows the shown lot: the lot is saved before the map reads it; the window closes with the
// screen. The map tool needs the map functions on.
TEST_F(SI_05Test, AnOpenMapFollowsTheShownLotAndClosesWithTheScreen) {
    m_available << "FrmMapDisp";
    appContext().gszMapSwitch = "On";
    RecordingSI_05 *f = open("A");
    EXPECT_TRUE(f->tool("ID_採用事例地図")->isEnabled());
    QPointer<FakeMap> map = new FakeMap(m_calls);
    RegisterLoadedForm(map, "FrmMapDisp");
    f->calls.clear();
    f->ShowLotRow(2);
    EXPECT_EQ(f->calls, QStringList({"save A0", "load B0", "save B0", "map"}));
    f->close();
    flushDeletes();
    EXPECT_EQ(FindLoadedForm("FrmMapDisp"), nullptr);
    delete map.data();
    UnloadFormSafe(FindLoadedForm("SI_MENU1"));

    appContext().gszMapSwitch.clear();
    RecordingSI_05 *g = open("A");
    EXPECT_FALSE(g->tool("ID_採用事例地図")->isEnabled());
    g->close();
}

// A work file without lots.
class SI_05EmptyTest : public SI_05Test {
protected:
    void addLots() override {}
};

TEST_F(SI_05EmptyTest, WithoutLotsTheScreenOpensEmptyUnlockedAndStoresNothing) {
    RecordingSI_05 *f = open();
    EXPECT_EQ(f->lotList().MaxRows(), 0);
    EXPECT_TRUE(f->calls.isEmpty());
    EXPECT_TRUE(f->ImText1[0]->text().isEmpty());
    EXPECT_TRUE(f->ImNumber1[2]->isEnabled());
    f->close();
    flushDeletes();
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_05.MDB")));
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
}

// A right click on another row of the lot list, as the mouse gives it (the press, then the menu event), offers the
// copy onto that row and leaves the shown lot where it is.
TEST_F(SI_05Test, ARightClickOnAnotherRowOffersTheCopyWithoutSwitchingTheLot) {
    RecordingSI_05 *f = open("A");
    f->resize(1200, 900);
    f->show();
    QCoreApplication::processEvents();
    f->calls.clear();
    const QRect second = f->ssHyotaku->visualRect(f->ssHyotaku->model()->index(1, 2));
    QWidget *viewport = f->ssHyotaku->viewport();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "1行目のデータを 2行目に複写しても良いですか？");
        QMouseEvent press(QEvent::MouseButtonPress, second.center(), viewport->mapToGlobal(second.center()),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, second.center(), viewport->mapToGlobal(second.center()));
        QApplication::sendEvent(viewport, &menu);
        QMouseEvent release(QEvent::MouseButtonRelease, second.center(), viewport->mapToGlobal(second.center()),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->lotList().ActiveRow(), 1);
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    EXPECT_TRUE(f->calls.isEmpty());
    f->close();
}

// The lot list's pane width is kept on closing and comes back with the next display's first activation.
TEST_F(SI_05Test, TheLotListPaneWidthComesBackOnTheFirstActivation) {
    RecordingSI_05 *f = open("A");
    f->resize(1200, 900);
    f->show();
    f->SSSplitter1->setSizes({400, 800});
    const int kept = f->SSSplitter1->sizes().value(0);
    f->close();
    flushDeletes();
    UnloadFormSafe(FindLoadedForm("SI_MENU1"));
    RecordingSI_05 *g = open("A");
    g->resize(1200, 900);
    EXPECT_NE(g->SSSplitter1->sizes().value(0), kept);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(g, &activate);
    EXPECT_NEAR(g->SSSplitter1->sizes().value(0), kept, 1);
    g->SSSplitter1->setSizes({300, 900});
    QApplication::sendEvent(g, &activate); // only the first activation restores
    EXPECT_NEAR(g->SSSplitter1->sizes().value(0), 300, 1);
    g->close();
}

} // namespace si_05_test
} // namespace doza

#include "SI_05Test.moc"
