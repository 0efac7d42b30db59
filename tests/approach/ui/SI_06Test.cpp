/*
 * Drives the income screen through its own widgets and commands, then checks the boxes, the stored
 * records and the screens it opens. A counting subclass writes loads and saves into the fixture's
 * log, so a test can prove that a save came before a load or that nothing was stored. Most tests
 * store settings or records first, open the screen on a lot, click or type, and read the result
 * back from the screen or the file. The screen deletes itself on closing, so after flushDeletes
 * only the fixture's own log and lists may be read. Message boxes are answered in advance by a
 * MsgBoxResponder that lives just as long as its block.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTextCursor>
#include <QSize>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/CaseDbLocation.h"
#include "support/NoiseFile.h"
#include <tuple>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/IncomeFixture.h"
#include "approach/CorrectionGrid.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "approach/ui/SI_06.h"
#include "approach/ui/SI_06_Internal.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "lots/SentencePickRequest.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotNavigation.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/IncomeApproachDb.h"
#include "storage/SettingsDb.h"
#include "support/WidgetKeys.h"
#include "storage/RegisterDb.h"
#include "support/RegisterRoundTrip.h"

namespace doza {
namespace si_06_test {

const QString N1 = QStringLiteral("ImNumber1");
// Names the control array for lookups through the screen's controls, where a box is found by array
// name and index rather than by its widget pointer.
const QString N2 = QStringLiteral("ImNumber2");
const QString Opt = QStringLiteral("Option1");

// The screen with its saves counted.
class CountingSI_06 : public SI_06 {
public:
    // Keeps a reference, not a copy: the log has to outlive the screen, and entries written while
    // the screen closes can still be read after it is gone.
    explicit CountingSI_06(QStringList &log) : calls(log) {}
    QStringList &calls;

protected:
    // The entry is written before the base class loads, so the boxes still name the lot being
    // asked for: lot "B" with a first number of 0 gives "load B0".
    bool loadRecord() override {
        calls << QStringLiteral("load ") + screen().KeyFromBoxes().lotNo + QString::number(screen().number(0));
        return SI_06::loadRecord();
    }
    // Takes the key from screenKey and not from the boxes, because on a switch the boxes may
    // already name the next lot while the record to save belongs to the one being left.
    bool saveRecord() override {
        calls << QStringLiteral("save ") + screen().screenKey.lotNo + QString::number(screen().screenKey.lotNo1);
        return SI_06::saveRecord();
    }
};

// Adds to the shared fixture the income record file and an opener that returns the counting
// screen.
class SI_06Test : public test::ApproachScreenFixture<test::IncomeFixture> {
protected:
    // storeSettings: options are stored as ticked items.
    void putIncome(const LotKey &key, const QVariantMap &values) { put("SI_06.MDB", CreateDb_SI_06, key, values); }
    // Reads the field from the file, not from the screen, so it tells whether a value was really
    // saved.
    QVariant stored(const LotKey &key, const QString &field) { return get("SI_06.MDB", key, field); }

    // Clears the log before the screen exists, so the log starts with this opening's own load;
    // tests that only care about later steps clear it again. An empty lot opens on the first one
    // in the list. The pointer is good until the screen is closed and the deferred deletion has
    // run.
    CountingSI_06 *open(const QString &lotNo = QString(), double no1 = 0) {
        m_calls.clear();
        auto *f = new CountingSI_06(m_calls);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp(lotNo, no1, 0, 0, 0);
        return f;
    }
    static bool enabled(SI_06 *f, const QString &array, int index) {
        return f->screen().controls.enabled({array, index});
    }
};

// With the children listed the four rows are A, its child lots 1 and 2, and B, so row 4 is B here.
// Without that setting B is row 2, as later tests use it.
TEST_F(SI_06Test, OpensOnTheFirstLotSavesOnEverySwitchAndReturnsToTheMenu) {
    storeSettings({{617, 1}}); // group evaluation: the children are listed
    putIncome(lot("A"), {{"理由", "旧"}, {"算定方法", 1}});
    CountingSI_06 *f = open();
    EXPECT_EQ(f->windowTitle(), "収益還元法");
    EXPECT_EQ(f->lotList().MaxRows(), 4);
    EXPECT_EQ(f->ImText1[0]->text(), "A");
    EXPECT_EQ(f->Reason->toPlainText(), "旧");
    EXPECT_TRUE(f->Option1[0]->isChecked());
    // White on dark red marks the chosen method; the other options are black on light grey.
    EXPECT_EQ(f->Option1[0]->styleSheet(), "color: #ffffff;background-color: #c00000;");

    f->Reason->setPlainText("新");
    f->calls.clear();
    f->ShowLotRow(4);
    // The order matters: the typed reason is in the boxes only, and loading B before saving A
    // would lose it.
    EXPECT_EQ(f->calls, QStringList({"save A0", "load B0"}));
    EXPECT_EQ(stored(lot("A"), "理由").toString(), "新");

    f->calls.clear();
    f->DoToolCommand("ID_戻る");
    flushDeletes();
    // Read through the fixture's m_calls, since leaving the screen has deleted f and with it the
    // reference f->calls.
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    EXPECT_NE(FindLoadedForm("SI_MENU1"), nullptr);
    EXPECT_EQ(approachContext().giApproachClosed, 1);
}

// The tab of the screen already showing must do nothing, neither save nor open. The other tab
// saves the lot, opens the sales comparison and leaves without bringing up the menu.
TEST_F(SI_06Test, TabOneIsThisScreenAndTabZeroLeavesForTheSalesComparison) {
    CountingSI_06 *f = open("B");
    f->calls.clear();
    f->MenuTab[1]->click();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(f->calls.isEmpty());
    f->MenuTab[0]->click();
    flushDeletes();
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    EXPECT_EQ(m_opened, QStringList({"SI_05"}));
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

// Two bars side by side: the buttons in their order, then "全般" with the commands over the marked lots.
TEST_F(SI_06Test, TheButtonBarAndTheBarGeneralHoldTheirToolsInOrder) {
    CountingSI_06 *f = open("B");
    // iconText() falls back to the action's text with "..." taken out when no icon text was set,
    // so the dots expected below in 一括算定不可能... hold only while that tool has its own icon text.
    const auto captions = [](const QToolBar *bar) {
        QStringList out;
        for (const QAction *a : bar->actions())
            out << a->iconText();
        return out;
    };
    ASSERT_EQ(f->findChildren<QToolBar *>().size(), 2);
    const QToolBar *buttons = f->findChild<QToolBar *>("SSActiveToolBars1");
    const QToolBar *general = f->findChild<QToolBar *>("SSActiveToolBars1_1");
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(captions(buttons), QStringList({"左最大表示", "標準表示", "右最大表示", "前の宅地", "次の宅地",
                                              "データ複写", "印欄一括画面クリア", "全OFF", "全ON", "地域格差補正"}));
    EXPECT_EQ(general->windowTitle(), "全般");
    EXPECT_EQ(captions(general), QStringList({"直接法一括採用", "一括算定不可能...", "同一採用賃貸事例"}));
    f->close();
}

// Both child lots lose the indirect entry and the indirect option. An indirect child (method 2)
// has all four options locked as well, while a direct one (method 1) keeps the other three open.
TEST_F(SI_06Test, AChildLotLocksTheIndirectEntryAndTheOptionsByItsMethod) {
    storeSettings({{617, 1}});
    putIncome(lot("A", 1), {{"算定方法", 2}}); // indirect
    putIncome(lot("A", 2), {{"算定方法", 1}}); // direct
    CountingSI_06 *f = open("A", 1);
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(f->Option1[size_t(i)]->isEnabled()) << i;
    EXPECT_FALSE(f->SSCommand2[1]->isEnabled());
    EXPECT_FALSE(f->ImText1[2]->isEnabled());
    EXPECT_FALSE(f->ImNumber1[12]->isEnabled());
    EXPECT_TRUE(f->ImText1[1]->isEnabled()); // the direct case stays
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "複写しても良いですか？");
        // Copying loads the child again, and loading sets the boxes anew, so the two checks that
        // follow make sure the child's locks are put back afterwards.
        f->Pus_SI_Copy(4); // reloads the child in place
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(f->ImText1[2]->isEnabled());
    EXPECT_FALSE(f->ImNumber1[12]->isEnabled());

    f->ShowLotRow(3);
    EXPECT_TRUE(f->Option1[0]->isEnabled());
    EXPECT_FALSE(f->Option1[1]->isEnabled());
    EXPECT_TRUE(f->Option1[2]->isEnabled());
    EXPECT_TRUE(f->Option1[3]->isEnabled());
    EXPECT_FALSE(f->ImNumber1[13]->isEnabled());

    // The same widgets serve each lot, so a lock set for a child has to be lifted again when a
    // top-level lot is shown.
    f->ShowLotRow(4); // top level again
    EXPECT_TRUE(f->Option1[1]->isEnabled());
    EXPECT_TRUE(f->ImNumber1[13]->isEnabled());
}

TEST_F(SI_06Test, SettingsChooseTheFarmPanelTheTypedAreaDifferenceAndTheAreaCaution) {
    storeSettings({{282, -1}, {202, -1}}); // the farmland style, area basis 0
    CountingSI_06 *f = open("B");
    EXPECT_TRUE(f->SSPanel1->isVisibleTo(f));
    EXPECT_FALSE(f->Option1[1]->isVisibleTo(f));
    EXPECT_TRUE(f->ImNumber1[19]->isEnabled());
    EXPECT_FALSE(f->ImNumber1[19]->isReadOnly());
    EXPECT_TRUE(f->Check1->isEnabled());
    EXPECT_FALSE(f->SSCommand2[6]->isVisibleTo(f));
    EXPECT_EQ(f->Label2_0->text(), "地積");
    EXPECT_TRUE(f->MsgPanel[2]->isVisibleTo(f));
    EXPECT_TRUE(f->MsgPanel[2]->text().startsWith("(注意) 地積の設定が地積に設定されています。\r\n"));
    EXPECT_EQ(f->LabelMoji->text(), "※１行に全角４２文字、４行まで");
    // The limit is counted in bytes: 42 full-width characters of 2 bytes each make 84 for a line,
    // and four such lines make 336.
    EXPECT_EQ(f->screen().controls.number("MOJI", 0), 84);
}

TEST_F(SI_06Test, TheDefaultStyleUsesTheCorrectionScreenForTheAreaDifference) {
    storeSettings({{212, -1}, {203, -1}}); // an H21 style, area basis 1
    CountingSI_06 *f = open("B");
    EXPECT_FALSE(f->SSPanel1->isVisibleTo(f));
    EXPECT_TRUE(f->Option1[1]->isVisibleTo(f));
    // The area difference from the correction screen is read-only, not disabled: Enter from 18 stops on it.
    EXPECT_TRUE(f->ImNumber1[19]->isEnabled());
    EXPECT_TRUE(f->ImNumber1[19]->isReadOnly());
    EXPECT_FALSE(f->Check1->isEnabled());
    // focusWidget() gives a widget only while its window is the active one, so the window is
    // activated before any focus is checked.
    QApplication::setActiveWindow(f);
    f->ImNumber1[18]->setFocus();
    test::PressEnter(f->ImNumber1[18]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[19]);
    // The value is kept before typing because the point is that it doesn't change, whatever the
    // correction screen's figure happens to be.
    const double areaDifference = f->screen().number(19);
    test::TypeInto(f->ImNumber1[19], "7");
    EXPECT_DOUBLE_EQ(f->screen().number(19), areaDifference);
    EXPECT_EQ(f->Label2_0->text(), "標準的画地の地積");
    EXPECT_FALSE(f->MsgPanel[2]->isVisibleTo(f));

    // Eleven lines under an H21 style: the line warning.
    QStringList lines;
    for (int i = 0; i < 11; ++i)
        lines << "あ";
    // Eleven characters are 22 bytes, far below the 360 that an H21 style allows, so only the
    // number of lines can bring up the warning.
    f->Reason->setPlainText(lines.join("\n"));
    EXPECT_TRUE(f->MsgPanel[1]->isVisibleTo(f));
    EXPECT_EQ(f->MsgPanel[1]->text(), "行数がオーバーしています。");
    f->Reason->setPlainText("あ");
    EXPECT_FALSE(f->MsgPanel[1]->isVisibleTo(f));
}

// The note depends on the option and the text together: 算定不可能 asks for a reason when there is
// none, and 斜線印刷 says that a reason is not needed when there is one. It has to follow a change of
// either.
TEST_F(SI_06Test, TheMethodNoteFollowsTheOptionAndTheReason) {
    CountingSI_06 *f = open("B");
    f->Option1[2]->click(); // 算定不可能 without a reason
    EXPECT_TRUE(f->MsgPanel[0]->isVisibleTo(f));
    EXPECT_EQ(f->MsgPanel[0]->text(), "↓算定方法が【算定不可能】で文章が未入力です。");
    EXPECT_TRUE(f->Option1[2]->isChecked());
    EXPECT_FALSE(f->Option1[0]->isChecked());
    f->Reason->setPlainText("\n");
    EXPECT_TRUE(f->MsgPanel[0]->isVisibleTo(f)); // a line break alone is no reason
    f->Reason->setPlainText("理由");
    EXPECT_FALSE(f->MsgPanel[0]->isVisibleTo(f));
    f->Option1[3]->click();
    EXPECT_EQ(f->MsgPanel[0]->text(), "↓算定方法が【斜線印刷】の場合、文章入力は不要です。");
    EXPECT_TRUE(f->MsgPanel[0]->isVisibleTo(f));
}

// Only a case linked to a different lot from the one shown brings up the question. Cancel has to
// leave the boxes, the option and the buttons as they were.
TEST_F(SI_06Test, TheDirectCaseListAdoptsOnlyAfterTheLotQuestion) {
    addCase("SI_S01", "Ｂ", 0, {{{1, 4}, 0}, {{1, 5}, 0}, {{6, 10}, 90000}});
    addCase("SI_S01", "Ａ", 7, {{{1, 4}, 0}, {{1, 5}, 0}, {{6, 0}, 700000}});
    linkDirectCase("Ａ", "A");
    CountingSI_06 *f = open("B");
    f->SSCommand2[0]->click();
    ASSERT_EQ(f->listOwner(), SI_06::ListOwner::DirectCases);
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 2);
    const QString rowA = list->item(0)->text();
    // The lot is filled up to 20 bytes, its first number takes 4 columns and the second 6, both
    // blank for 0. The case key is filled up to 40 bytes: the full-width Ａ is 2 bytes, so 38
    // spaces follow.
    EXPECT_EQ(rowA, QString("A") + QString(19, ' ') + "    －      （Ａ" + QString(38, ' ') + "－     7）");

    // The case of lot A on lot B: Cancel adopts nothing.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "マスタの宅地番号と、今作業中の宅地の番号が違いますが、読込みますか？");
        f->pr_fmListBox_ListEnter(rowA);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->ImText1[1]->text(), "");
    EXPECT_FALSE(f->Option1[0]->isChecked());
    // The button for a new case is open only while no direct case is adopted. The edit and clear
    // buttons are the reverse, and the adoption below turns all three round.
    EXPECT_TRUE(f->SSCommand2[9]->isEnabled());

    f->SSCommand2[0]->click(); // the pick list is let go after every choice
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        f->pr_fmListBox_ListEnter(rowA);
    }
    EXPECT_EQ(f->ImText1[1]->text(), "Ａ");
    EXPECT_EQ(f->ImNumber1[2]->text(), "7");
    EXPECT_TRUE(f->Option1[0]->isChecked());
    EXPECT_EQ(f->screen().number(3), 700000); // the card's gross income
    EXPECT_FALSE(f->SSCommand2[9]->isEnabled());
    EXPECT_TRUE(f->SSCommand2[7]->isEnabled());
    EXPECT_TRUE(f->SSCommand2[2]->isEnabled());
    // Adopting a direct case writes the record at once, without waiting for a switch of lots.
    // Adopting an indirect case does not, as a later test checks.
    EXPECT_EQ(stored(lot("B"), "直管理").toString(), "Ａ"); // saved on adoption
}

// Two different states: without the file the list just comes up empty and no box is shown, but a
// file whose table holds no case is reported and leaves the list without an owner.
TEST_F(SI_06Test, AnEmptyCaseFileSaysSoAndAMissingOneListsNothing) {
    CountingSI_06 *f = open("B");
    {
        MsgBoxResponder boxes; // no box for a missing file
        f->SSCommand2[1]->click();
    }
    EXPECT_EQ(f->pickList()->List1()->count(), 0);
    // Adding a case creates the file with its tables, and deleting the row afterwards leaves a
    // readable file without cases. The database is closed again before the screen opens it.
    addCase("SI_S02", "X", 1, {});
    Database db;
    ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S02.MDB")));
    db.Execute("DELETE FROM 間接法１");
    DB_Close(db);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "収益事例カード（間接法）マスタデータが存在しません！");
    f->SSCommand2[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->listOwner(), SI_06::ListOwner::None);
}

// A case file that cannot be read is told as such, not as a master without cases.
TEST_F(SI_06Test, AnUnreadableCaseFileIsToldNotCalledEmpty) {
    CountingSI_06 *f = open("B");
    {
        // The block ends before the click so that the QFile is closed and its buffered text has
        // reached the disk when the screen tries to read it.
        QFile file(LotFilePath("SI_S02.MDB"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ｴﾗｰ番号：");
    f->SSCommand2[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(f->pickList()->isVisible());
    f->close();
}

// The lot starts on the direct method with rates 5.2, 1.1 and 4.1. The case brings its own 6.0,
// 1.5 and 4.5, and clearing the case later leaves these in place rather than going back to the
// earlier ones.
TEST_F(SI_06Test, AnIndirectCaseSwitchesTheMethodAndClearingItKeepsTheRates) {
    addCase("SI_S02", "I-1", 2,
            {{{8, 0}, 4321}, {{8, 2}, 4191}, {{8, 3}, 98}, {{5, 0}, 6.0}, {{5, 4}, 1.5}, {{7, 8}, 4.5}}, "西町1-2");
    putIncome(lot("B"), {{"算定方法", 1}, {"r", 5.2}, {"G", 1.1}, {"還元利回り", 4.1}});
    CountingSI_06 *f = open("B");
    f->SSCommand2[1]->click();
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 1);
    // Passing the row's text to the handler stands for choosing it in the list; the screen has to
    // find the case from that text.
    f->pr_fmListBox_ListEnter(list->item(0)->text());
    ApproachScreen &s = f->screen();
    EXPECT_TRUE(f->Option1[1]->isChecked());
    EXPECT_FALSE(f->Option1[0]->isChecked());
    EXPECT_EQ(s.text(2), "I-1");
    EXPECT_EQ(s.number(13), 4321);
    EXPECT_EQ(s.number(21), 6.0);
    EXPECT_EQ(s.number(22), 1.5);
    EXPECT_EQ(s.number(23), 4.5);
    EXPECT_TRUE(f->SSCommand2[8]->isEnabled());
    EXPECT_TRUE(f->SSCommand2[3]->isEnabled());

    // These are target entries and the area mark, which the case did not fill. They are set by
    // hand to show that clearing the case takes them away too.
    s.controls.setNumber(N2, 0, 105);
    s.controls.setNumber(N2, 1, 88000);
    s.setChecked("Check1", 0, true);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "間接法のデータをクリアしても良いですか？");
        f->SSCommand2[3]->click();
    }
    EXPECT_EQ(s.text(2), "I-1");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        f->SSCommand2[3]->click();
    }
    EXPECT_EQ(s.text(2), "");
    EXPECT_EQ(s.text(3), "");
    EXPECT_EQ(s.number(13), 0);
    EXPECT_EQ(s.controls.number(N2, 0), 0);
    EXPECT_EQ(s.controls.number(N2, 1), 0);
    EXPECT_FALSE(f->Check1->isChecked());
    // The rates are not part of what is cleared, so the case's values stay for the next
    // calculation.
    EXPECT_EQ(s.number(21), 6.0);
    EXPECT_EQ(s.number(22), 1.5);
    EXPECT_EQ(s.number(23), 4.5);
    EXPECT_FALSE(f->SSCommand2[8]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[3]->isEnabled());
}

TEST_F(SI_06Test, TheCaseAreaShowsItsCaptionsTipsAndNotes) {
    CountingSI_06 *f = open("B");
    // Each row holds the button's index, its caption and its tip; a null caption means that the
    // text of that button is not checked.
    const std::tuple<int, const char *, const char *> buttons[] = {
        {0, "呼出", "直接法マスタ一覧を表示します。"},   {1, "呼出", "間接法マスタ一覧を表示します。"},
        {2, nullptr, "直接法データをクリアします。"},    {3, nullptr, "間接法データをクリアします。"},
        {4, "クリア", "文章をクリアします。"},           {5, "マスタ", "文章マスタを表示します。"},
        {6, "地域格差補正", "地域格差を一覧で入力します。"}, {7, "編集", "直接法のマスタを表示します。"},
        {8, "編集", "間接法のマスタを表示します。"},     {9, "新規", "直接法のマスタを表示します。"}};
    for (const auto &[i, caption, tip] : buttons) {
        if (caption)
            EXPECT_EQ(f->SSCommand2[i]->text(), caption) << i;
        EXPECT_EQ(f->SSCommand2[i]->toolTip(), tip) << i;
    }
    EXPECT_EQ(f->Label3->text(), "※新書式では、「間接法」はありません。");
    // A case key reads 管理１ "－" 管理２.
    f->show();
    QCoreApplication::processEvents();
    // Pairs the key's text box with its number box: text 1 with number 2 for the direct case, text
    // 2 with number 11 for the indirect one.
    for (const auto &[key, no] : {std::pair{1, 2}, std::pair{2, 11}}) {
        // Positions are compared after show() and processEvents(), because the layout must have
        // settled and isVisible() is false for a label in a window not yet shown. The dash has to
        // lie between the two boxes and touch a strip as high as the key box.
        const QRect k = f->ImText1[size_t(key)]->geometry(), n = f->ImNumber1[size_t(no)]->geometry();
        bool dash = false;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->text() == "－" && l->isVisible() && l->geometry().left() >= k.right() &&
                l->geometry().right() <= n.left() && l->geometry().intersects(QRect(k.left(), k.top(), 10000, k.height())))
                dash = true;
        EXPECT_TRUE(dash) << key;
    }
    // The text is already there while the panel is hidden, so a test of the note has to look at
    // its visibility as well as its words.
    EXPECT_EQ(f->MsgPanel[0]->text(), "↓算定方法が【非適用】で文章が未入力です。");
    EXPECT_FALSE(f->MsgPanel[0]->isVisibleTo(f));
    f->Option1[1]->click();
    EXPECT_EQ(f->Option1[1]->styleSheet(), "color: #ffffff;background-color: #c00000;");
    for (int i : {0, 2, 3})
        EXPECT_EQ(f->Option1[size_t(i)]->styleSheet(), "color: #000000;background-color: #f3f3f3;") << i;
}

// The first 20 bytes name the linked lot (direct) or the case number (indirect), then page 1 values 4 and 5, the
// key and the use (direct) or the location (indirect); the list is teal and 9000 × 4000 twips.
TEST_F(SI_06Test, CaseListRowsPlaceEachPartAtItsBytes) {
    addCase("SI_S01", "住宅１２", 3, {{{1, 4}, 12}, {{1, 5}, 3}});
    linkDirectCase("住宅１２", "住宅");
    Database db;
    ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S01.MDB")));
    // Written by SQL because the helper that adds a case takes only its key, its numbered values
    // and an optional location, not the use.
    db.Execute("UPDATE 直接法１ SET 用途１ = '共同住宅'");
    DB_Close(db);
    addCase("SI_S02", "I", 21, {{{1, 4}, 5}, {{1, 5}, 123456}});
    ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S02.MDB")));
    db.Execute("UPDATE 間接法１ SET 事例番号 = '間-1', 所在地番 = '東町1-2'");
    DB_Close(db);

    CountingSI_06 *f = open("住宅", 12);
    f->SSCommand2[0]->click();
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 1);
    // 住宅 is 4 bytes, so 16 spaces fill the 20; 12 stands right-aligned in 4 columns and 3 in 6.
    // The key 住宅１２ is 8 bytes and takes 32 spaces up to 40.
    EXPECT_EQ(list->item(0)->text(), QString("住宅") + QString(16, ' ') + "  12－     3（住宅１２" + QString(32, ' ') +
                                         "－     3）共同住宅");
    EXPECT_EQ(f->pickList()->ListBackColor(), qRgb(0, 128, 128));
    frmListBox asked; // a list given the size the case lists ask for; a filled one may grow for its rows
    asked.ScreenWidth(nullptr, 9000);
    asked.ScreenHeight(nullptr, 4000);
    EXPECT_GE(f->pickList()->Width(), asked.Width());
    EXPECT_GE(f->pickList()->Height(), asked.Height());
    f->SSCommand2[1]->click();
    // The same list widget serves both masters, so the pointer taken from the direct list now
    // shows the indirect rows.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(),
              QString("間-1") + QString(16, ' ') + "   5－123456（I" + QString(39, ' ') + "－    21）東町1-2");

    // An empty direct file says so and lets the list go.
    ASSERT_TRUE(DB_Open(db, LotFilePath("SI_S01.MDB")));
    db.Execute("DELETE FROM 直接法１");
    DB_Close(db);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "収益事例カード（直接法）マスタデータが存在しません！");
    f->SSCommand2[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(f->listOwner(), SI_06::ListOwner::None);
}

// Both case lists come in the file's own key order (the collation folds width and case, and reads no number).
TEST_F(SI_06Test, CaseListsFollowTheKeyOrderOfTheFile) {
    // Added out of order on purpose, so that a list in order of entry would fail. 住宅１０ comes
    // before 住宅2 because the characters 1 and 2 are compared, not 10 and 2; the second key does
    // sort as a number, so c-1 precedes c-2.
    const std::pair<const char *, double> stored[] = {{"b", 1}, {"Ａ", 1}, {"c", 2}, {"住宅１０", 1}, {"c", 1}, {"住宅2", 1}};
    for (const auto &[k1, k2] : stored) {
        addCase("SI_S01", k1, k2, {});
        addCase("SI_S02", k1, k2, {});
    }
    const QStringList expected = {"Ａ-1", "b-1", "c-1", "c-2", "住宅１０-1", "住宅2-1"};
    CountingSI_06 *f = open("B");
    for (int button : {0, 1}) {
        f->SSCommand2[button]->click();
        QListWidget *list = f->pickList()->List1();
        QStringList keys;
        for (int i = 0; i < list->count(); ++i) {
            const QString row = list->item(i)->text();
            // The row has an earlier dash between the lot's two numbers, so the search for the
            // key's dash starts at the opening bracket.
            const qsizetype open = row.indexOf(u'（');
            const qsizetype dash = row.indexOf(u'－', open);
            // Both halves are trimmed of their filling, so a row showing "（c", spaces, "－     2）"
            // becomes "c-2".
            keys << row.mid(open + 1, dash - open - 1).trimmed() + "-" +
                        row.mid(dash + 1, row.indexOf(u'）', dash) - dash - 1).trimmed();
        }
        EXPECT_EQ(keys, expected) << button;
    }
}

// The whole chain of the direct calculation goes with the case: its key, its number and the
// figures 3 to 10 and 25. The rates 21 to 23 stay.
TEST_F(SI_06Test, ClearingTheDirectCaseZeroesItsChainAndKeepsTheRates) {
    putIncome(lot("B"), {{"算定方法", 1}, {"直管理", "D"}, {"直番号", 4}, {"r", 5.2}, {"G", 1.1}, {"還元利回り", 4.1}});
    CountingSI_06 *f = open("B");
    ApproachScreen &s = f->screen();
    // Gives each figure a value of its own, 103 to 110, so that the zeros after clearing cannot be
    // leftovers of an empty record.
    for (int i = 3; i <= 10; ++i)
        s.setNumber(i, 100 + i);
    s.setNumber(25, 9000000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "直接法のデータをクリアしても良いですか？");
        f->SSCommand2[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(s.text(1), "D");
    EXPECT_EQ(s.number(3), 103);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        f->SSCommand2[2]->click();
    }
    EXPECT_EQ(s.text(1), "");
    for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 10, 25})
        EXPECT_EQ(s.number(i), 0) << i;
    EXPECT_EQ(s.number(21), 5.2);
    EXPECT_EQ(s.number(22), 1.1);
    EXPECT_EQ(s.number(23), 4.1);
    EXPECT_TRUE(f->SSCommand2[9]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[7]->isEnabled());
    EXPECT_FALSE(f->SSCommand2[2]->isEnabled());
    EXPECT_TRUE(f->ImNumber1[3]->isEnabled()); // unlocked for typing
}

// The lot is saved before the master opens, and the master learns from the shared keys which case
// to show and from the menu context where to return.
TEST_F(SI_06Test, EditOpensTheMasterOnTheAdoptedCaseAfterSaving) {
    m_available << "SI_S01" << "SI_S02";
    struct Edit {
        int button;
        const char *master;
        qint16 menuNo;
    };
    for (const Edit &e : {Edit{7, "SI_S01", 6}, Edit{8, "SI_S02", 7}}) {
        putIncome(lot("B"), {{"直管理", "D"}, {"直番号", 4}, {"間管理", "I"}, {"間番号", 2}});
        // The list of opened screens grows over the rounds, so it is emptied before each one.
        m_opened.clear();
        CountingSI_06 *f = open("B");
        f->calls.clear();
        f->SSCommand2[e.button]->click();
        flushDeletes();
        EXPECT_EQ(m_opened, QStringList({e.master})) << e.button;
        EXPECT_EQ(m_calls, QStringList({"save B0"}));
        EXPECT_EQ(ScreenKeys(e.master).value("管理１").toString(), e.button == 7 ? "D" : "I");
        EXPECT_EQ(ScreenKeys(e.master).value("管理２").toDouble(), e.button == 7 ? 4 : 2);
        EXPECT_EQ(menuContext().giMenuScreenNo, e.menuNo);
        EXPECT_EQ(menuContext().giReturnScreen, 14);
        EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
    }
    // The master coming back opens this screen on the lot it left.
    auto *back = new CountingSI_06(m_calls);
    back->setAttribute(Qt::WA_DeleteOnClose);
    // The empty argument list names no lot, so the screen has to take B from what was kept when it
    // was left.
    back->Disp(QVariantList{});
    EXPECT_EQ(back->ImText1[0]->text(), "B");
    EXPECT_EQ(back->ImText1[2]->text(), "I");
}

// The correction screen works on shared grids: the case's figures are placed in its list and the
// area mark in its factor grid before it opens, and this screen stays disabled meanwhile.
TEST_F(SI_06Test, TheAreaDifferenceCorrectionGetsTheIndirectCase) {
    m_available << "SI_HOSEI";
    putIncome(lot("B"), {{"算定方法", 2}, {"間管理", "I"}, {"間番号", 2}});
    CountingSI_06 *f = open("B");
    ApproachScreen &s = f->screen();
    // Each number must arrive in its own column of row 1, and the distinct values show any mix-up:
    // boxes 15 to 20 go to columns 3 to 8 and box 23 to column 15.
    const std::pair<int, double> numbers[] = {{15, 4191}, {16, 98}, {17, 101.5}, {18, 97},
                                              {19, 103}, {20, 4000}, {23, 4.5}};
    for (const auto &[i, v] : numbers)
        s.setNumber(i, v);
    // The net income of 0 is what makes the conditions in column 25 go below; column 27 is filled
    // as well to show that other columns are left alone.
    s.setNumber(13, 0);
    s.controls.setNumber("ImNumber2", 0, 96.5);
    CorrectionScreen &h = CurrentCorrection();
    h.factor.SetText(25, 5, "残り");
    h.factor.SetText(27, 5, "他の列");
    f->SSCommand2[6]->click();
    const GridModel &cases = h.cases[CorrectionScreen::kIncomeList];
    const std::pair<int, const char *> cells[] = {{1, "I"},  {2, "2"},    {3, "4191"}, {4, "98"},  {5, "101.5"},
                                                  {6, "97"}, {7, "103"},  {8, "4000"}, {13, "96.5"}, {15, "4.5"}};
    for (const auto &[col, text] : cells)
        EXPECT_EQ(cases.GetText(col, 1), text) << col;
    EXPECT_EQ(h.factor.GetText(24, kAreaMarkRow), "0");
    EXPECT_EQ(h.factor.GetText(25, 5), ""); // no net income: the case's conditions go
    EXPECT_EQ(h.factor.GetText(27, 5), "他の列");
    EXPECT_FALSE(f->isEnabled());
    ASSERT_EQ(m_opened, QStringList({"SI_HOSEI"}));
    EXPECT_EQ(m_openedArgs[0].toList().value(1).toInt(), 1);
    EXPECT_TRUE(m_openedArgs[0].toList().value(2).toBool()); // B is a top-level lot
}

// The adopted case's inputs are locked (disabled here), so the focus the adoption asks for cannot go there.
TEST_F(SI_06Test, APricedMethodNeedsNoReason) {
    addCase("SI_S01", "Ｂ", 0, {{{1, 4}, 0}, {{1, 5}, 0}, {{6, 0}, 700000}});
    linkDirectCase("Ｂ", "B");
    addCase("SI_S02", "I-1", 2, {{{8, 0}, 4321}});
    putIncome(lot("B"), {{"理由", "文章"}});
    CountingSI_06 *f = open("B");
    f->SSCommand2[0]->click();
    f->pr_fmListBox_ListEnter(f->pickList()->List1()->item(0)->text()); // B's own case: no question
    EXPECT_TRUE(f->ImNumber1[3]->isReadOnly());
    // A note that the reason is not needed depends on an income value other than 0, so one is set
    // by hand, and DispLabelShuekiBun is then called to work out the note.
    f->screen().setNumber(24, 50000);
    f->DispLabelShuekiBun();
    EXPECT_EQ(f->MsgPanel[0]->text(), "↓算定方法が【直接法】の場合、文章入力は不要です。");
    EXPECT_TRUE(f->screen().controls.visible({"MsgPanel", 0}));

    f->SSCommand2[1]->click();
    f->pr_fmListBox_ListEnter(f->pickList()->List1()->item(0)->text());
    EXPECT_TRUE(f->Option1[1]->isChecked());
    f->screen().setNumber(24, 50000);
    f->DispLabelShuekiBun();
    EXPECT_EQ(f->MsgPanel[0]->text(), "↓算定方法が【間接法】の場合、文章入力は不要です。");
    f->screen().setNumber(24, 0); // no income value: no note
    f->DispLabelShuekiBun();
    EXPECT_FALSE(f->screen().controls.visible({"MsgPanel", 0}));
}

TEST_F(SI_06Test, TheReasonBoxStopsAtItsLengthAndItsButtonsClearOrPick) {
    storeSettings({{212, -1}}); // an H21 style: 360 bytes
    m_available << "SI_BUN2";
    CountingSI_06 *f = open("B");
    // Each character takes 2 bytes, so 180 of them fill the 360 exactly and are accepted. One more
    // makes 362, and the whole change is refused in the box as well as in the screen's value.
    f->Reason->setPlainText(QString(180, QChar(0x3042)));
    EXPECT_EQ(f->screen().text(4), QString(180, QChar(0x3042)));
    f->Reason->setPlainText(QString(181, QChar(0x3042)));
    EXPECT_EQ(f->screen().text(4), QString(180, QChar(0x3042)));
    EXPECT_EQ(f->Reason->toPlainText(), QString(180, QChar(0x3042)));
    // A key refused in the middle leaves the caret where it was typed.
    QTextCursor at = f->Reason->textCursor();
    at.setPosition(50);
    // With the text already full, this insertion has to be undone; putting the old text back would
    // by itself move the caret, so the position is checked too.
    f->Reason->setTextCursor(at);
    f->Reason->insertPlainText("い");
    EXPECT_EQ(f->Reason->toPlainText(), QString(180, QChar(0x3042)));
    EXPECT_EQ(f->Reason->textCursor().position(), 50);
    // A longer stored text stays and is only warned about.
    f->screen().setText(4, QString(181, QChar(0x3042)));
    // Checks a text that did not come through the box: here the limit must not cut anything, or
    // opening a lot with a long stored reason would lose its end.
    f->ReasonChanged();
    EXPECT_EQ(f->MsgPanel[1]->text(), "文字数がオーバーしています。");
    EXPECT_TRUE(f->MsgPanel[1]->isVisibleTo(f));

    SentencePickRequest seen;
    // Takes the place of the fixture's opener for the rest of the test. It notes the request as
    // the sentence screen would see it and hands a sentence back while the click is still being
    // handled.
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        m_opened << r.screen;
        seen = sentencePickRequest();
        return HandSentenceToCaller(seen, QStringLiteral("選んだ理由"));
    });
    f->SSCommand2[5]->click();
    EXPECT_EQ(seen.gvBun2Master, "sibn_010");
    EXPECT_EQ(seen.giBun2Index, 4);
    EXPECT_EQ(seen.giBun2MaxLen, 360);
    EXPECT_EQ(f->Reason->toPlainText(), "選んだ理由");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "文章をクリアしても良いですか？");
        f->SSCommand2[4]->click();
    }
    EXPECT_EQ(f->screen().text(4), "選んだ理由");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "文章をクリアしても良いですか？");
        f->SSCommand2[4]->click();
    }
    EXPECT_EQ(f->screen().text(4), "");
    EXPECT_EQ(f->Reason->toPlainText(), "");

    // The font option applies at once and is read again at the next opening.
    EXPECT_EQ(f->Reason->size(), QSize(TwipsToPixels(3360), TwipsToPixels(1935)));
    f->FontCheck->click();
    EXPECT_EQ(f->Reason->size(), QSize(TwipsToPixels(4410), TwipsToPixels(2385)));
    EXPECT_EQ(f->Reason->font().pointSize(), 11);
    f->close();
    flushDeletes();
    // The deferred deletion has run by now, so this is a new screen and its size can only come
    // from the stored option.
    f = open("B");
    EXPECT_EQ(f->Reason->size(), QSize(TwipsToPixels(4410), TwipsToPixels(2385)));
}

TEST_F(SI_06Test, TheAreaMarkTheTargetEnterAndThePlusKey) {
    storeSettings({{282, -1}}); // the area difference typed on this screen
    CountingSI_06 *f = open("B");
    QApplication::setActiveWindow(f);
    ApproachScreen &s = f->screen();
    s.setNumber(19, 95);
    // Ticking the area mark takes the typed area difference of 95 back to 0.
    f->Check1->click();
    EXPECT_EQ(s.number(19), 0);

    // Enter in the target price works out the target difference from the indirect case's price and stays.
    s.setNumber(13, 1000);
    s.setNumber(14, 1);
    s.setNumber(21, 5); // 1000 / 5 % = 20000
    f->ImNumber2[1]->setFocus();
    test::TypeInto(f->ImNumber2[1], "40000");
    test::PressEnter(f->ImNumber2[1]);
    // The case's price of 20000 over the target of 40000 gives 50 percent.
    EXPECT_EQ(s.controls.number("ImNumber2", 0), 50);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber2[1]);

    // "+" moves on only from a value that is not 0, and does not recompute on the way.
    f->ImNumber1[4]->setFocus();
    test::PressKey(f->ImNumber1[4], Qt::Key_Plus);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[4]);
    // With these values a recalculation would fill box 5, so the 0 found there shows that "+" only
    // moves on. The focus skips 5 and lands on 6, the same box that follows 4 on Enter.
    s.setNumber(3, 1000);
    s.setNumber(4, 200);
    f->NumberPlusKey(4);
    EXPECT_EQ(s.number(5), 0); // not recomputed
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[6]);
}

TEST_F(SI_06Test, APickedLocationFillsCodeAndTextAndMovesOn) {
    const QString master = EnsureLotMaster(3);
    ASSERT_TRUE(LotMaster_AddItem(master, 5, "西町"));
    ASSERT_TRUE(LotMaster_AddItem(master, 6, "東町"));
    CountingSI_06 *f = open("B");
    QApplication::setActiveWindow(f);
    // The list is as wide as the location text plus 800 twips, or 3200 beside a text of 3201 twips or more;
    // it grows for its title, never shrinks.
    auto askedFor = [](int width, int height) {
        // Sizes a second list by the same requests and compares with that, so the test does not
        // depend on how the list turns twips into its own outer size.
        frmListBox reference;
        reference.ScreenWidth(nullptr, width);
        reference.ScreenHeight(nullptr, height);
        return QSize(reference.Width(), reference.Height());
    };
    f->ImText1[3]->setFixedWidth(200); // 3000 twips
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    // The text box of 3000 twips plus 800 asks for 3800.
    EXPECT_EQ(QSize(f->pickList()->Width(), f->pickList()->Height()), askedFor(3800, 5000));
    // Focus in another text box lets the list go, so that the next entry into the code box opens
    // it anew with the new width.
    f->ImText1[2]->setFocus();
    f->TextFocused(2);
    f->ImText1[3]->setFixedWidth(300); // 4500 twips
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    EXPECT_GE(f->pickList()->Width(), askedFor(3200, 5000).width());
    // At 4500 twips the text is over the limit, so the fixed 3200 applies. The title may widen the
    // list somewhat, which is why a range is checked and not one width.
    EXPECT_LT(f->pickList()->Width(), askedFor(3800, 5000).width());
    f->ImNumber1[12]->setFocus();
    // Called directly because the box already has the focus here, and setFocus() on such a box
    // sends no new focus event.
    f->NumberFocused(12);
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 2);
    f->pr_fmListBox_ListEnter(list->item(1)->text());
    EXPECT_EQ(f->screen().number(12), 6);
    EXPECT_EQ(f->screen().text(3), "東町");
    EXPECT_EQ(QApplication::focusWidget(), f->ImText1[3]);

    // Page keys in the input move the open list's selection by up to 25 rows.
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    list->setCurrentRow(0);
    // A step of up to 25 rows stops at the ends, so with two rows Page Down lands on the last and
    // Page Up on the first.
    test::PressKey(f->ImNumber1[12], Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), 1);
    test::PressKey(f->ImNumber1[12], Qt::Key_PageUp);
    EXPECT_EQ(list->currentRow(), 0);
    // Focus on a target input lets the list go.
    f->ImNumber2[0]->setFocus();
    EXPECT_FALSE(f->pickList()->isVisible());
}

// A location master that cannot be read is told; the code and the text stay as they were, and no list shows.
TEST_F(SI_06Test, AnUnreadableLocationMasterIsToldAndKeepsTheLocation) {
    const QString master = EnsureLotMaster(3);
    // An ASSERT inside a lambda leaves the lambda only, not the test; the row counts and values
    // checked after filling catch a failure here.
    const auto fill = [&] {
        ASSERT_TRUE(LotMaster_AddItem(master, 5, "西町"));
        ASSERT_TRUE(LotMaster_AddItem(master, 6, "東町"));
    };
    const auto damage = [&] {
        QFile file(master);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    };
    fill();
    CountingSI_06 *f = open("B");
    QApplication::setActiveWindow(f);
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    QListWidget *list = f->pickList()->List1();
    ASSERT_EQ(list->count(), 2);
    f->pr_fmListBox_ListEnter(list->item(0)->text());
    ASSERT_EQ(f->screen().text(3), "西町");
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    // The second row is read while the master is still whole. Choosing it later needs the master
    // again for the text, and that lookup is the one that has to fail.
    const QString second = list->item(1)->text();
    damage();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->pr_fmListBox_ListEnter(second);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Code and text change together or not at all: a new code 6 beside the old text 西町 would be a
    // wrong pair.
    EXPECT_EQ(f->screen().number(12), 5);
    EXPECT_EQ(f->screen().text(3), "西町");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->ImNumber1[12]->setFocus();
        f->NumberFocused(12);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_FALSE(f->pickList()->isVisible());

    // A new code armed for registration while the list showed: the master that cannot take it says so.
    QFile::remove(master);
    EnsureLotMaster(3);
    fill();
    f->ImText1[2]->setFocus();
    f->TextFocused(2);
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    ASSERT_TRUE(f->pickList()->isVisible());
    // 9 is not among the codes 5 and 6, so "+" arms its registration. The master is damaged only
    // after that, which makes the storing fail and not the lookup.
    f->screen().setNumber(12, 9);
    f->NumberPlusKey(12);
    ASSERT_EQ(f->registrationBox(), 12);
    damage();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ｴﾗｰ番号：");
        f->screen().setText(3, "北町");
        f->TextLostFocus(3);
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->close();
}

// A different indirect case replaces the case's conditions in the correction grid; the same one again keeps them.
TEST_F(SI_06Test, AnotherIndirectCaseClearsItsCorrectionColumnTheSameOneKeepsIt) {
    addCase("SI_S02", "I-1", 2, {{{8, 0}, 4321}});
    CountingSI_06 *f = open("B");
    // The grid belongs to the shared correction data, not to this screen, so conditions written
    // here would still be there when another case is adopted.
    GridModel &factor = CurrentCorrection().factor;
    factor.SetText(24, 5, "前の事例");
    f->SSCommand2[1]->click();
    f->pr_fmListBox_ListEnter(f->pickList()->List1()->item(0)->text());
    EXPECT_EQ(factor.GetText(24, 5), "");
    // Typed after the adoption: choosing I-1 again must not be taken for a new case, or the user's
    // conditions would be lost.
    factor.SetText(24, 5, "入力した条件");
    f->SSCommand2[1]->click();
    f->pr_fmListBox_ListEnter(f->pickList()->List1()->item(0)->text());
    EXPECT_EQ(factor.GetText(24, 5), "入力した条件");
    EXPECT_FALSE(hasRow("SI_06.MDB", lot("B"))); // nothing saved
    // Clearing the indirect case empties its correction column.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "間接法のデータをクリアしても良いですか？");
        f->SSCommand2[3]->click();
    }
    EXPECT_EQ(factor.GetText(24, 5), "");
}

// The direct list refreshes the method note as it opens.
TEST_F(SI_06Test, TheDirectListRefreshesTheMethodNote) {
    addCase("SI_S01", "Ｂ", 0, {{{1, 4}, 0}, {{1, 5}, 0}});
    CountingSI_06 *f = open("B");
    f->Option1[2]->click(); // 算定不可能 without a reason: the note
    // Hides the note behind the screen's back, so that its return can only come from the command
    // that refreshes it.
    f->screen().controls.setVisible({"MsgPanel", 0}, false);
    f->SSCommand2[1]->click(); // the indirect list leaves the note alone
    EXPECT_FALSE(f->screen().controls.visible({"MsgPanel", 0}));
    f->SSCommand2[0]->click();
    EXPECT_TRUE(f->screen().controls.visible({"MsgPanel", 0}));
    EXPECT_TRUE(f->MsgPanel[0]->isVisibleTo(f));
}

TEST_F(SI_06Test, ABulkCommandKeepsTheLockOfAnAdoptedIndirectCase) {
    addCase("SI_S02", "I-1", 2, {{{8, 0}, 4321}});
    putIncome(lot("B"), {{"算定方法", 2}, {"間管理", "I-1"}, {"間番号", 2}});
    CountingSI_06 *f = open("B");
    ASSERT_EQ(f->screen().text(2), "I-1");
    ASSERT_TRUE(f->ImNumber1[13]->isReadOnly());
    f->DoToolCommand("ID_全ON");
    {
        MsgBoxResponder boxes;
        // B is marked, yet the second box asks for marks: no direct case is found for the lot,
        // none is adopted, and that message stands for this result too.
        boxes.answer(vbOK, "直接法を採用します").answer(vbOK, "対象のデータに印を付けてください。");
        f->DoToolCommand("ID_直接法一括採用");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->ImText1[0]->text(), "B");
    // The command goes through the marked lots and ends on B again, so the lock of the indirect
    // case has to be in force after that.
    EXPECT_TRUE(f->ImNumber1[13]->isReadOnly());
}

// An adopted case's figures are read-only, not disabled: Enter walks through them and typing changes nothing.
TEST_F(SI_06Test, EnterWalksThroughTheFiguresOfAnAdoptedCase) {
    addCase("SI_S01", "D-1", 1, {{{6, 0}, 1000000}, {{6, 1}, 300000}});
    addCase("SI_S02", "I-1", 2, {{{8, 0}, 4321}, {{8, 1}, 0.97}});
    // The lot holds both cases. The figures of the direct one are locked too, although the chosen
    // method is the indirect one.
    putIncome(lot("B"), {{"算定方法", 2}, {"直管理", "D-1"}, {"直番号", 1}, {"間管理", "I-1"}, {"間番号", 2}});
    MsgBoxResponder boxes;
    CountingSI_06 *f = open("B");
    QApplication::setActiveWindow(f);
    ASSERT_EQ(f->screen().text(2), "I-1");
    for (int i : {3, 4, 10, 13, 14, 18, 21, 23})
        EXPECT_TRUE(f->ImNumber1[size_t(i)]->isEnabled() && f->ImNumber1[size_t(i)]->isReadOnly()) << i;
    EXPECT_TRUE(f->ImText1[3]->isEnabled() && f->ImText1[3]->isReadOnly());
    f->ImNumber1[3]->setFocus();
    test::PressEnter(f->ImNumber1[3]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[4]);
    test::PressEnter(f->ImNumber1[12]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImText1[3]);
    f->ImNumber1[13]->setFocus();
    test::PressEnter(f->ImNumber1[13]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[14]);
    test::TypeInto(f->ImNumber1[14], "5");
    // 0.97 is the case's own value, read from its master, and typing 5 must leave it.
    EXPECT_DOUBLE_EQ(f->screen().number(14), 0.97);
    f->close();
}

TEST_F(SI_06Test, CaseMastersNeedACaseAndTheNewCaseKeyIsTheLotInFullWidth) {
    struct Key {
        const char *lot;
        double no1, no2;
        const char *kanri1;
        double kanri2;
    };
    // The first number joins the lot in full-width digits, so 12 gives 住宅１２, and 0 adds nothing.
    // The lot's own letters stay as they are: A with 5 gives A５. The second number becomes the
    // second key.
    const Key keys[] = {{"住宅", 12, 3, "住宅１２", 3}, {"住宅", 0, 0, "住宅", 0}, {"A", 5, 0, "A５", 0}};
    for (const Key &k : keys) {
        QString k1;
        // Starts at -1 so that a key of 0 can be told from one never written.
        double k2 = -1;
        NewDirectCaseKey(k.lot, k.no1, k.no2, k1, k2);
        EXPECT_EQ(k1, k.kanri1);
        EXPECT_EQ(k2, k.kanri2);
    }

    m_available << "SI_S01";
    CountingSI_06 *f = open("B");
    f->screen().setText(1, "");
    // Without a case the edit button is disabled. It is enabled and its handler called directly to
    // reach the check behind it, which has to stop the opening by itself.
    f->screen().controls.setEnabled({"SSCommand2", 7}, true);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "先に事例を代入してください。");
        f->OpenCaseMaster(7);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(m_opened.isEmpty());

    // A new case for B while B's case exists: Cancel stays.
    addCase("SI_S01", "B", 0, {});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "[B－0は既に存在します。\r\n新規作成してもよろしいですか？");
        f->SSCommand2[9]->click();
        ASSERT_EQ(boxes.calls().size(), 1u);
        // Cancel is the default button, so a hasty Enter does not start a second case under an
        // existing key.
        EXPECT_EQ(boxes.calls()[0].buttons, vbQuestion | vbOKCancel | vbDefaultButton2);
    }
    EXPECT_TRUE(m_opened.isEmpty());
    m_calls.clear();
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        f->SSCommand2[9]->click();
    }
    flushDeletes();
    EXPECT_EQ(m_opened, QStringList({"SI_S01"}));
    EXPECT_EQ(m_calls, QStringList({"save B0"}));
    EXPECT_EQ(menuContext().giReturnScreen, 14);
    EXPECT_EQ(menuContext().giMenuScreenNo, 6);
    // A new case is opened with a blank 管理１, whereas the edit button hands over the adopted case's
    // key.
    EXPECT_EQ(ScreenKeys("SI_S01").value("管理１").toString(), "");
    EXPECT_EQ(FindLoadedForm("SI_MENU1"), nullptr);
}

TEST_F(SI_06Test, ScreenClearLeavesTheStoredRecordUntilTheNextSave) {
    putIncome(lot("A"), {{"収益価格", 50000}, {"算定方法", 1}, {"理由", "x"}});
    CountingSI_06 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "画面をクリアしても良いですか？");
        f->DoToolCommand("ID_画面クリア");
    }
    // A value of 0 shows as an empty box.
    EXPECT_EQ(f->ImNumber1[24]->text(), "");
    EXPECT_EQ(f->ImText1[0]->text(), "A"); // the lot stays
    EXPECT_EQ(stored(lot("A"), "収益価格").toDouble(), 50000);
    // Switching to B saves A as it now stands, and only then does the cleared state replace the
    // stored 50000 and the reason.
    f->ShowLotRow(2);
    EXPECT_EQ(stored(lot("A"), "収益価格").toDouble(), 0);
    EXPECT_EQ(stored(lot("A"), "理由").toString(), "");
}

TEST_F(SI_06Test, NotComputableForMarkedLotsNeedsAReasonAndAMark) {
    putIncome(lot("B"), {{"直管理", "D"}, {"直番号", 1}, {"算定方法", 1}, {"収益価格", 1000}});
    CountingSI_06 *f = open("A");
    f->SetAllMarks(true);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "不適用理由が入力されていません。");
        f->DoToolCommand("ID_一括算定不可能");
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The refusal comes before any lot is touched: the mark stays for another try and B keeps its
    // method 1.
    EXPECT_EQ(f->lotList().GetText(1, 2), "1");
    EXPECT_EQ(stored(lot("B"), "算定方法").toDouble(), 1);

    f->SetAllMarks(false);
    f->Reason->setPlainText("賃貸市場がない");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "対象のデータに印をつけてください！");
        f->DoToolCommand("ID_一括算定不可能");
    }
    f->ClickLotList(1, 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "全て算定不可能にします。").answer(vbOK, "処理は終了しました。");
        f->DoToolCommand("ID_一括算定不可能");
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The stored method is the option's index plus one, so 3 is the third option, 算定不可能. The lot's
    // direct case and income value go, and the reason is the one typed on the screen, which shows
    // A.
    EXPECT_EQ(stored(lot("B"), "算定方法").toDouble(), 3);
    EXPECT_EQ(stored(lot("B"), "直管理").toString(), "");
    EXPECT_EQ(stored(lot("B"), "理由").toString(), "賃貸市場がない");
    EXPECT_EQ(stored(lot("B"), "収益価格").toDouble(), 0);
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    EXPECT_EQ(f->ImText1[0]->text(), "A"); // back on the lot shown before
}

TEST_F(SI_06Test, AdoptingDirectCasesUnticksEveryMarkedRowAndCountsTheAdopted) {
    folders().giJireiStoreMode = 3;
    addCase("SI_S01", "ＤＢ", 1, {{{1, 4}, 0}, {{1, 5}, 0}, {{6, 0}, 800000}});
    linkDirectCase("ＤＢ", "B");
    QString k1;
    double k2 = 0;
    // The lot is matched by all three parts of its key: B with 0 and 0 finds the linked case, B
    // with 1 does not, and an empty lot finds none.
    ASSERT_TRUE(FindDirectCaseForLot("B", 0, 0, k1, k2));
    EXPECT_EQ(k1, "ＤＢ");
    EXPECT_FALSE(FindDirectCaseForLot("B", 1, 0, k1, k2));
    EXPECT_FALSE(FindDirectCaseForLot("", 0, 0, k1, k2));

    CountingSI_06 *f = open("A");
    f->ClickLotList(1, 1);
    f->ClickLotList(1, 2);
    // Puts a mark in column 5 by hand, to show that the command empties this cell of an adopted
    // lot besides unticking column 1.
    f->lotList().SetText(5, 2, "●");
    {
        MsgBoxResponder boxes;
        // Two rows are marked, but only B has a linked case. A is unticked without being counted
        // or changed, which gives the 1 in the message.
        boxes.answer(vbOK, "印のついているデータに直接法を採用します。").answer(vbOK, "1件のデータを処理しました。");
        f->DoToolCommand("ID_直接法一括採用");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(f->lotList().GetText(1, 1), "0");
    EXPECT_EQ(f->lotList().GetText(1, 2), "0");
    EXPECT_EQ(f->lotList().GetText(5, 2), "");
    EXPECT_EQ(stored(lot("B"), "直管理").toString(), "ＤＢ");
    EXPECT_EQ(stored(lot("B"), "算定方法").toDouble(), 1);
    EXPECT_EQ(stored(lot("B"), "直総収益").toDouble(), 800000);
    EXPECT_EQ(stored(lot("A"), "直管理").toString(), "");
}

TEST_F(SI_06Test, AdoptingDirectCasesFromAnUnreadableCaseFileIsToldOnce) {
    folders().giJireiStoreMode = 3;
    ASSERT_TRUE(test::WriteNoiseFile(JireiDB_Path(U("S01.MDB"))));
    CountingSI_06 *f = open("A");
    f->ClickLotList(1, 1);
    f->ClickLotList(1, 2);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "印のついているデータに直接法を採用します。")
        .answer(vbOK, "S01.MDB") // for the two lots, once
        .answer(vbOK, "対象のデータに印を付けてください。");
    f->DoToolCommand("ID_直接法一括採用");
    EXPECT_TRUE(boxes.allAnswered());
    // The exact count of three makes sure that the error is not shown again for the second lot.
    EXPECT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(stored(lot("B"), "直管理").toString(), "");
}

TEST_F(SI_06Test, ClearingMarkedLotsStoresThemCleared) {
    putIncome(lot("B"), {{"収益価格", 1000}, {"算定方法", 1}});
    CountingSI_06 *f = open("A");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "クリアするデータに印をつけてください！");
        f->DoToolCommand("ID_印欄一括画面クリア");
    }
    f->ClickLotList(1, 2);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印のついているデータをクリアします。").answer(vbOK, "1件のデータをクリアしました。");
        f->DoToolCommand("ID_印欄一括画面クリア");
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(stored(lot("B"), "収益価格").toDouble(), 0);
    EXPECT_EQ(stored(lot("B"), "算定方法").toDouble(), 0);
    // The command has gone to B to clear it; the list has to end up on the row that was shown
    // before.
    EXPECT_EQ(f->lotList().ActiveRow(), 1);
}

TEST_F(SI_06Test, EnterOrderAndReasonLimits) {
    using namespace si06;
    // The flag tells which array comes next: true for the number boxes, false for the text boxes.
    // So 1 leads to text 1, and text 1 leads on to number 2. An index of -1 means that there is no
    // next box.
    const std::pair<int, FocusTarget> numbers[] = {
        {0, {true, 1}},   {1, {false, 1}},  {2, {true, 3}},   {4, {true, 6}},   {6, {true, 8}},   {8, {true, 21}},
        {19, {true, 21}}, {12, {false, 3}}, {14, {true, 16}}, {22, {true, 24}}, {27, {true, 29}}, {30, {true, 33}},
        {24, {true, -1}}, {25, {true, -1}}, {34, {true, -1}}, {35, {true, -1}}};
    for (const auto &[from, to] : numbers) {
        const FocusTarget got = NextAfterNumber(from);
        EXPECT_EQ(got.index, to.index) << from;
        // Without a next box the flag means nothing, so it is compared only for a real index.
        if (to.index >= 0)
            EXPECT_EQ(got.number, to.number) << from;
    }
    const std::pair<int, int> texts[] = {{0, 0}, {1, 2}, {2, 11}, {3, 13}, {4, -1}};
    for (const auto &[from, to] : texts)
        EXPECT_EQ(NextAfterText(from).index, to) << from;

    // Bytes per line times lines gives the limit for the whole text: 360 for these styles with the
    // font option off, 336 for the others with it on.
    for (int style : {0, 1, 2, 4, 5})
        EXPECT_EQ(ReasonLimitsFor(style, false).bytesPerLine * ReasonLimitsFor(style, false).lines, 360) << style;
    for (int style : {3, 6, 7})
        EXPECT_EQ(ReasonLimitsFor(style, true).bytesPerLine * ReasonLimitsFor(style, true).lines, 336) << style;
    EXPECT_EQ(ReasonLimitsFor(0, true).widthTwips, 4410);
    EXPECT_EQ(ReasonLimitsFor(7, false).heightTwips, 855);
}

TEST_F(SI_06Test, TheEnterKeyRecomputesAndMovesThroughTheScreen) {
    CountingSI_06 *f = open("B");
    QApplication::setActiveWindow(f);
    f->ImNumber1[4]->setFocus();
    test::PressEnter(f->ImNumber1[4]);
    // Enter moves on from an empty box too, unlike "+", which stays where the value is 0.
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[6]);
    f->ImText1[2]->setFocus();
    test::PressEnter(f->ImText1[2]);
    EXPECT_EQ(QApplication::focusWidget(), f->ImNumber1[11]);
    f->Reason->setFocus();
    test::PressEnter(f->Reason);
    EXPECT_EQ(QApplication::focusWidget(), f->Reason);
}

TEST_F(SI_06Test, TheLocationCodeTakesItsTextFromTheMasterAndRegistersANewOne) {
    const QString master = EnsureLotMaster(3);
    ASSERT_TRUE(LotMaster_AddItem(master, 5, "西町"));
    CountingSI_06 *f = open("B");
    QApplication::setActiveWindow(f);
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    ASSERT_EQ(f->listOwner(), SI_06::ListOwner::LocationCode);
    // The box shows its list whenever it gets the focus, also after the user closed it.
    ASSERT_TRUE(f->pickList()->isVisible());
    f->pickList()->hide();
    f->NumberFocused(12);
    EXPECT_TRUE(f->pickList()->isVisible());
    f->ImNumber1[12]->setText("5");
    // setText() does not emit textEdited, which Qt keeps for changes made by the user, so the
    // signal is sent by hand to make the screen take the 5 as typed.
    Q_EMIT f->ImNumber1[12]->textEdited("5");
    f->NumberEnter(12);
    EXPECT_EQ(f->screen().text(3), "西町");

    // "+" with a new code arms the registration; leaving the text stores it.
    f->ImNumber1[12]->setFocus();
    f->NumberFocused(12);
    // Registration takes two steps: "+" on an unknown code remembers the box, here 12, and leaving
    // the location text writes code and text to the master and resets the remembered box to -1.
    f->screen().setNumber(12, 9);
    f->NumberPlusKey(12);
    EXPECT_EQ(f->registrationBox(), 12);
    f->screen().setText(3, "北町");
    f->TextLostFocus(3);
    EXPECT_EQ(f->registrationBox(), -1);
    EXPECT_EQ(LotMaster_Lookup(master, 9), "北町");
}

// "標準宅地調書へ" closes this screen once the register is up; the register's 戻る comes back to it on the lot.
TEST_F(SI_06Test, TheRegisterGoesBackToThisScreenOnTheLotShown) {
    m_available << "SI_02";
    // Gives the register a record for B before the trip, as the helper follows the way there and
    // back on that lot.
    put(RegisterDbFileName(7), CreateRegister, lot("B"), {{"地積", 100}});
    CountingSI_06 *f = open("B");
    test::RegisterRoundTrip().expectBackTo([&] { f->SSCommand1[2]->click(); }, "B", "SI_06");
}

} // namespace si_06_test
} // namespace doza
