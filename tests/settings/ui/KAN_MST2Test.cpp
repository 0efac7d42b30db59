/*
 * Exercises the text master screen through its own boxes, grids and tool actions, then reads the
 * databases back to see what was stored. The fixture points the case master folder into the test's
 * own path and registers the screen's form factory. A test opens the screen at a list row, fills
 * the text box (ImText1) and the kana box (ImText2), and lets Enter, a change of master or closing
 * store the entry. CaseTextEntries reads the result independently of the screen. Where a call
 * blocks on a modal window or message box, the reaction has to be queued before that call.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include "controls/InputLimit.h"

#include "cases/convert/ui/KAN_DLG_KANA.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/KanaCaptureEdit.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/textmasters/CaseTextMasters.h"
#include "settings/ui/BackupDialogStandIn.h"
#include "settings/ui/KAN_MST2.h"
#include "settings/ui/frmListBox.h"
#include "settings/ui/kan_mcopy.h"
#include "support/ColumnsInView.h"
#include "support/LayoutCheck.h"
#include "support/TestEnv.h"
#include "support/WidgetKeys.h"

using namespace doza;

namespace {

// The master list numbers its rows from 1 and the masters behind them from 8, so row r shows
// master r + 7: row 7 is master 14, row 15 is 22, row 97 is 104. The tests pass rows to Open and
// master numbers to the CaseText functions.
class TextMasterScreen : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        RegisterKAN_MST2();
    }
    // The registration made in SetUp is replaced by null so that this factory does not stay behind
    // for whatever runs next in the same process.
    void TearDown() override {
        RegisterFormFactory(QStringLiteral("KAN_MST2"), nullptr);
        TestEnv::TearDown();
    }
    // Replaces the whole content of the box and sends one Return press. sendEvent delivers
    // synchronously, so the screen has handled the key when this returns. The cast is unchecked:
    // box must really be a QLineEdit.
    static void enter(QWidget *box, const QString &text) {
        static_cast<QLineEdit *>(box)->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
    // Reads what the entry grid shows, top to bottom. Column 1 is the mark, 2 the text and 3 the
    // kana; row 0 holds the headings, so the loop starts at 1.
    static QStringList column(const KAN_MST2 &screen, int col) {
        QStringList out;
        const GridModel *g = screen.vaSpread2()->grid();
        for (int r = 1; r <= g->MaxRows(); ++r)
            out << g->GetText(col, r);
        return out;
    }
    // Reads the entries from the database rather than the grid, in the order CaseTextEntries gives
    // them. An entry without kana keeps its bar, as in "品川|".
    static QStringList stored(int no) {
        QStringList out;
        for (const CaseTextEntry &e : CaseTextEntries(no))
            out << e.text + u'|' + e.kana;
        return out;
    }
    // Runs `inside` on the text master screen once the caller has opened it modally, then closes it.
    static void whenOpened(std::function<void(KAN_MST2 &)> inside) {
        // The zero timer fires only when an event loop runs, which is the loop of the modal screen
        // the caller opens next; so this must be called before the blocking call. The function is
        // captured by value because whenOpened has returned by then. A failed ASSERT leaves only
        // the lambda, not the test.
        QTimer::singleShot(0, [inside] {
            auto *screen = qobject_cast<KAN_MST2 *>(QApplication::activeModalWidget());
            ASSERT_NE(screen, nullptr);
            inside(*screen);
            screen->ToolClick(QStringLiteral("ID_戻る"));
        });
    }
};

} // namespace

TEST_F(TextMasterScreen, OpensAtTheRowOfAMasterAndLaysItsBoxesOut) {
    struct Case {
        int row;
        int master;
        const char *textLabel;
        bool kana;
    };
    // Rows 0, 213 and 90 have no master to open and fall back to master 8, the first row. The
    // others open their own: 7 gives 14, 97 gives 104, 203 gives 210.
    for (const Case &c :
         {Case{0, 8, "登録内容", false}, Case{213, 8, "登録内容", false}, Case{90, 8, "登録内容", false},
          Case{7, 14, "登録内容", true}, Case{97, 104, "置換前カナ", true}, Case{203, 210, "登録内容", true}}) {
        SCOPED_TRACE(c.row);
        KAN_MST2 screen;
        screen.Open(c.row);
        EXPECT_EQ(screen.CurrentMaster(), c.master);
        // Inverse of the row rule: master 104 must sit on row 97, and the fallback cases on row 8
        // - 7 = 1.
        EXPECT_EQ(screen.vaSpread1()->grid()->ActiveRow(), c.master - 7);
        const QString file = CaseTextMasterPath(c.master);
        // Nothing has been saved for this master here, so opening it must be what creates its
        // file.
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(screen.windowTitle(), QStringLiteral("事例マスタメンテナンス [") + file + QStringLiteral("]"));
        EXPECT_EQ(screen.TextLabel()->text(), QString::fromUtf8(c.textLabel));
        // isHidden reads the box's own hidden flag, so it gives an answer even though the screen
        // has not been shown in this loop.
        EXPECT_EQ(screen.ImText2()->isHidden(), !c.kana);
        EXPECT_EQ(screen.vaSpread2()->grid()->MaxCols(), c.kana ? 3 : 2);
        EXPECT_EQ(screen.vaSpread2()->grid()->MaxRows(), 0);
        // Fetching readings is offered where there is a kana box, except for master 104, whose
        // entries are replacement pairs and not names with a reading.
        EXPECT_EQ(screen.Tool(QStringLiteral("ID_所在ｶﾅ取得"))->isVisible(), c.kana && c.master != 104);
        // The length limit of the text box is set anew for each master, from the width in its
        // definition.
        const auto *limit = qobject_cast<const TextLimitValidator *>(screen.ImText1()->validator());
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(limit->limit().chars, CaseTextMaster(c.master)->width);
    }
    // The kana box stands above the text, except for the replacement pairs.
    KAN_MST2 screen;
    // The positions compared below are only settled once the screen is shown and its pending
    // layout events have run.
    screen.show();
    screen.Open(7);
    QApplication::processEvents();
    EXPECT_LT(screen.ImText2()->y(), screen.ImText1()->y());
    EXPECT_EQ(screen.KanaLabel()->text(), QStringLiteral("カナ"));
    // Moving the active cell is enough to change the master; no click or tool action is involved.
    screen.vaSpread1()->grid()->SetActiveCell(2, 97);
    QApplication::processEvents();
    EXPECT_EQ(screen.CurrentMaster(), 104);
    EXPECT_GT(screen.ImText2()->y(), screen.ImText1()->y());
    EXPECT_EQ(screen.vaSpread2()->grid()->GetText(3, 0), QStringLiteral("置換後カナ"));
    // Both rows are hidden, yet the loop above opened 203 and fell back from 90. Being hidden
    // therefore does not by itself keep a row from being opened.
    EXPECT_TRUE(screen.vaSpread1()->grid()->RowHidden(203));
    EXPECT_TRUE(screen.vaSpread1()->grid()->RowHidden(90));
}

// Follows one screen through the three moments at which the boxes are stored: Enter, moving to
// another master, and closing. The grid is checked along the way and the database at the end, when
// the screen is gone.
TEST_F(TextMasterScreen, EntriesAreStoredFromTheBoxesOnEnterOnLeavingAndOnClosing) {
    {
        KAN_MST2 screen;
        screen.Open(7); // 所在及び地番
        // The kana goes in first because Enter in either box stores both together and empties the
        // text box.
        screen.ImText2()->setText(QStringLiteral("ﾁｭｳｵｳ"));
        enter(screen.ImText1(), QStringLiteral("中央1-1"));
        EXPECT_EQ(column(screen, 2), QStringList{QStringLiteral("中央1-1")});
        EXPECT_EQ(column(screen, 3), QStringList{QStringLiteral("ﾁｭｳｵｳ")});
        EXPECT_TRUE(screen.ImText1()->text().isEmpty());
        // A text of blanks only is not stored, so the grid stays at one row.
        enter(screen.ImText1(), QStringLiteral("   "));
        EXPECT_EQ(column(screen, 2).size(), 1);

        // A click on a row takes it into the boxes; a changed text is another entry, a new kana the same one.
        screen.ItemClick(2, 1, false);
        EXPECT_EQ(screen.ImText2()->text(), QStringLiteral("ﾁｭｳｵｳ"));
        screen.ImText2()->setText(QStringLiteral("ﾁｭｳｵｳﾁｮｳ"));
        // Enter in the kana box stores too. The text is unchanged, so the existing row gets the
        // new kana and no second row appears.
        enter(screen.ImText2(), screen.ImText2()->text());
        EXPECT_EQ(column(screen, 3), QStringList{QStringLiteral("ﾁｭｳｵｳﾁｮｳ")});
        // The boxes have to be filled again from the row, since the Enter before emptied the text.
        // The kana taken over here is what 中央1-2 is later stored with.
        screen.ItemClick(2, 1, false);
        enter(screen.ImText1(), QStringLiteral("中央1-2"));
        EXPECT_EQ(column(screen, 2).size(), 2);
        // Typing into the grid stores nothing.
        screen.vaSpread2()->grid()->SetTextFromUser(2, 1, QStringLiteral("typed"));

        // Left in the boxes without Enter, so that the row change below is the only thing that can
        // store it. It must go to master 14, the one being left, and not to 22.
        screen.ImText1()->setText(QStringLiteral("新町"));
        screen.ImText2()->setText(QStringLiteral("ｼﾝﾏﾁ"));
        screen.vaSpread1()->grid()->SetActiveCell(2, 15); // 最寄駅名
        EXPECT_EQ(screen.CurrentMaster(), 22);
        EXPECT_TRUE(screen.ImText1()->text().isEmpty());
        screen.ImText1()->setText(QStringLiteral("品川"));
        screen.ToolClick(QStringLiteral("ID_戻る"));
    }
    // 新町 was entered last but comes first: the order fits the kana, ｼﾝﾏﾁ before ﾁｭｳｵｳﾁｮｳ, and not
    // the order of entry. The "typed" put into the grid is absent.
    EXPECT_EQ(stored(14), (QStringList{QStringLiteral("新町|ｼﾝﾏﾁ"), QStringLiteral("中央1-1|ﾁｭｳｵｳﾁｮｳ"),
                                       QStringLiteral("中央1-2|ﾁｭｳｵｳﾁｮｳ")}));
    EXPECT_EQ(stored(22), QStringList{QStringLiteral("品川|")});
    KAN_MST2 again;
    again.Open(15);
    EXPECT_EQ(column(again, 2), QStringList{QStringLiteral("品川")});
    EXPECT_EQ(again.vaSpread2()->grid()->ActiveRow(), 1);
}

TEST_F(TextMasterScreen, ShiftClickMarksForwardRangesAndMarkedEntriesAreDeletedAfterAYes) {
    // Two-digit numbers keep the names in numeric order when sorted as text, so row n holds 店舗0n
    // up to row 9 and 店舗10 is row 10.
    for (int i = 1; i <= 10; ++i)
        SaveCaseTextEntry(8, QStringLiteral("店舗%1").arg(i, 2, 10, QLatin1Char('0')), QString());
    KAN_MST2 screen;
    screen.Open(1);
    GridModel *g = screen.vaSpread2()->grid();
    auto marked = [&] {
        QList<int> rows;
        for (int r = 1; r <= g->MaxRows(); ++r)
            if (g->GetText(1, r) == QStringLiteral("1"))
                rows << r;
        return rows;
    };
    // Does what a mouse click amounts to, in this order: the cell becomes active, then the screen
    // is told of the click and whether Shift was held.
    auto click = [&](int row, bool shift) {
        g->SetActiveCell(1, row);
        screen.ItemClick(1, row, shift);
    };
    click(5, false);
    // The range runs from the row clicked before, 5, down to this one, both ends included. The
    // boxes then hold the entry of the row clicked last.
    click(9, true);
    EXPECT_EQ(marked(), (QList<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(screen.ImText1()->text(), QStringLiteral("店舗09"));
    screen.CSCmdBtn1(1)->click();
    EXPECT_TRUE(marked().isEmpty());
    // Two plain clicks mark row 9 and unmark it again. What remains is row 9 as the starting point
    // for the Shift click that follows.
    click(9, false);
    click(9, false);
    click(5, true); // upwards: only the clicked row toggles
    EXPECT_EQ(marked(), (QList<int>{5}));

    click(6, false);
    MsgBoxResponder answers;
    // Answers are queued before the tool action because the question is asked and answered inside
    // that call.
    answers.answer(vbNo, "印欄にチェックの入っている内容を削除しても良いですか？");
    screen.ToolClick(QStringLiteral("ID_行削除"));
    // After a No both the marks and all ten entries are still there, so the same rows can be
    // deleted by the second attempt.
    EXPECT_EQ(marked(), (QList<int>{5, 6}));
    EXPECT_EQ(CaseTextEntries(8).size(), 10u);
    answers.answer(vbYes, "削除しても良いですか？");
    screen.ToolClick(QStringLiteral("ID_行削除"));
    EXPECT_EQ(CaseTextEntries(8).size(), 8u);
    EXPECT_EQ(g->MaxRows(), 8);
    // With rows 5 and 6 gone the later entries move up by two, which puts 店舗07 on row 5.
    EXPECT_EQ(g->GetText(2, 5), QStringLiteral("店舗07"));
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(TextMasterScreen, BackupStagesTheMarkedMastersAfterSavingThePendingEntry) {
    // Declared before the screen, so it outlives it and can record each opening of the backup
    // dialog together with the files staged for it.
    test::BackupDialogRecorder dialog;
    SaveCaseTextEntry(14, QStringLiteral("本町"), QString());
    KAN_MST2 screen;
    screen.Open(15);
    ASSERT_TRUE(screen.Tool(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"))->isEnabled());
    // Marks rows 7, 15 and 16, that is masters 14, 22 and 23. Master 14 has a file from the entry
    // saved above and 22 because the screen is open on it; 23 has none.
    screen.ListClick(1, 7);
    screen.ListClick(1, 15);
    screen.ListClick(1, 16); // 最寄りバス停: never saved, so nothing to stage
    // Not confirmed with Enter: the backup itself has to store it first, or the staged copy would
    // lack the entry on screen.
    screen.ImText1()->setText(QStringLiteral("目黒"));
    screen.ToolClick(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"));
    ASSERT_EQ(dialog.calls().size(), 1);
    EXPECT_EQ(dialog.calls()[0], (QVariantList{QStringLiteral("バックアップ"), QStringLiteral("MST_BK"), -1}));
    EXPECT_EQ(dialog.staged()[0], (QStringList{QStringLiteral("mst_014.MDB"), QStringLiteral("mst_022.MDB")}));
    EXPECT_EQ(column(screen, 2), QStringList{QStringLiteral("目黒")});

    screen.ToolClick(QStringLiteral("ID_全印Off"));
    MsgBoxResponder answers;
    // With no marks left the screen asks whether to take all masters. Cancel must end there, so
    // the number of dialog calls stays at one.
    answers.answer(vbCancel, "印がついていません。全てをバックアップしますか？");
    screen.ToolClick(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"));
    EXPECT_EQ(dialog.calls().size(), 1);
    // Restoring uses the same dialog with other arguments, and asks nothing about marks: no
    // further answer is queued.
    screen.ToolClick(QStringLiteral("ID_復元"));
    ASSERT_EQ(dialog.calls().size(), 2);
    EXPECT_EQ(dialog.calls()[1], (QVariantList{QStringLiteral("復 元"), QStringLiteral("MST"), 0}));
    EXPECT_TRUE(answers.allAnswered());
}

// A reading typed, converted and confirmed through the input method.
static void typeConverted(QWidget *box, const QString &reading, const QString &text) {
    // The first two events only change the text being composed, and the commit puts the final text
    // into the box. The reading is visible in the first event alone, so a box that wants it must
    // pick it up before the conversion.
    QInputMethodEvent typing(reading, {});
    QApplication::sendEvent(box, &typing);
    QInputMethodEvent converted(text, {});
    QApplication::sendEvent(box, &converted);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

TEST_F(TextMasterScreen, ReadingsOfConfirmedTextFollowTheMastersKanaWidth) {
    struct Case {
        int row;
        const char16_t *kana;
    };
    // Covers the three kinds of master: 14 takes the reading in half-width katakana, 22 in full
    // width, and 104 takes none because its second box is the replacement, not a reading.
    for (const Case &c : {Case{7, u"ﾁｭｳｵｳ"}, Case{15, u"チュウオウ"}, Case{97, u""}}) {
        SCOPED_TRACE(c.row);
        KAN_MST2 screen;
        screen.Open(c.row);
        typeConverted(screen.ImText1(), QStringLiteral("ちゅうおう"), QStringLiteral("中央"));
        EXPECT_EQ(screen.ImText1()->text(), QStringLiteral("中央"));
        EXPECT_EQ(screen.ImText2()->text(), QString::fromUtf16(c.kana));
        // Gives the kana box some content first; for row 97 it is still empty here and the check
        // below would prove nothing. Clearing the text must clear the kana for every one of these
        // masters.
        screen.ImText2()->setText(QStringLiteral("x"));
        screen.ImText1()->clear();
        EXPECT_TRUE(screen.ImText2()->text().isEmpty());
    }
}

// A reading that would take the kana box past its 100 characters stays out with the note: the entry is stored with
// the kana the box holds.
TEST_F(TextMasterScreen, AReadingPastTheKanaBoxStaysOut) {
    KAN_MST2 screen;
    screen.Open(7); // master 014, half-width readings
    // A tooltip appears only over a visible widget, so the note could not be checked on a screen
    // that was never shown.
    screen.show();
    // The reading becomes ﾁｭｳｵｳ, five characters in half width, and 98 + 5 = 103 is past 100. It
    // is left out whole, not cut to the two characters that would still fit.
    const QString kana(98, QChar(u'ｱ'));
    screen.ImText2()->setText(kana);
    typeConverted(screen.ImText1(), QStringLiteral("ちゅうおう"), QStringLiteral("中央"));
    EXPECT_EQ(screen.ImText1()->text(), QStringLiteral("中央"));
    EXPECT_EQ(screen.ImText2()->text(), kana);
    // An invisible tooltip counts as an empty string, so the test also fails when the note was
    // never shown.
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
              QStringLiteral("読みがカナの長さ（100文字まで）を超えるため、カナを入れていません。"));
    test::PressEnter(screen.ImText1());
    const std::vector<CaseTextEntry> entries = CaseTextEntries(14);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (CaseTextEntry{QStringLiteral("中央"), kana}));
}

// The kana box takes what is typed in full-width katakana, as the input method switched to that mode gives it,
// and so does the text box of the replacement pairs; the text box of the other masters keeps what is typed.
TEST_F(TextMasterScreen, KanaBoxesTakeFullWidthKatakana) {
    // Row 7 is included although its captured readings are half width: what is typed into the kana
    // box directly becomes full width there as well.
    for (const auto &[row, pairs] : {std::pair{7, false}, {15, false}, {97, true}}) {
        SCOPED_TRACE(row);
        KAN_MST2 screen;
        screen.Open(row);
        test::CommitInto(screen.ImText2(), QStringLiteral("ちゅうおう"));
        EXPECT_EQ(screen.ImText2()->text(), QStringLiteral("チュウオウ"));
        // Inserts after チュ. The half-width ｶﾞ is two characters and becomes the single ガ, so the
        // cursor must end at 2 + 1 = 3, counted in converted text.
        screen.ImText2()->setCursorPosition(2);
        test::CommitInto(screen.ImText2(), QStringLiteral("ｶﾞ"));
        EXPECT_EQ(screen.ImText2()->text(), QStringLiteral("チュガウオウ"));
        EXPECT_EQ(screen.ImText2()->cursorPosition(), 3);
        test::CommitInto(screen.ImText1(), QStringLiteral("ちゅう"));
        EXPECT_EQ(screen.ImText1()->text(), pairs ? QStringLiteral("チュウ") : QStringLiteral("ちゅう"));
    }
}

// カナ取得 on the screen: the dictionary's readings stored for the marked rows; a cancelled fetch keeps the entry
// being typed in the boxes.
TEST_F(TextMasterScreen, KanaFetchStoresTheDictionarysReadings) {
    SaveCaseTextEntry(22, QStringLiteral("西新宿"), QString());
    // Starts with a kana that differs from the dictionary's, to show that the fetch overwrites an
    // existing reading and does not only fill empty ones.
    SaveCaseTextEntry(22, QStringLiteral("霞ヶ関"), QStringLiteral("カスミ"));
    KAN_MST2 screen;
    screen.Open(15);
    GridModel *g = screen.vaSpread2()->grid();
    ASSERT_EQ(g->MaxRows(), 2);
    // Marks both rows by writing "1" into the mark column directly, without the clicks that would
    // also load a row into the boxes.
    g->SetText(1, 1, QStringLiteral("1"));
    g->SetText(1, 2, QStringLiteral("1"));
    screen.ImText1()->setText(QStringLiteral("丸の内"));
    MsgBoxResponder answers;
    answers.answer(vbCancel, "選択した行のカナを取得します。");
    screen.ToolClick(QStringLiteral("ID_所在ｶﾅ取得"));
    EXPECT_EQ(screen.ImText1()->text(), QStringLiteral("丸の内"));
    answers.answer(vbOK, "選択した行のカナを取得します。");
    answers.answer(vbOK, "2件のデータを取得しました！");
    screen.ToolClick(QStringLiteral("ID_所在ｶﾅ取得"));
    EXPECT_TRUE(screen.ImText1()->text().isEmpty());
    EXPECT_TRUE(answers.allAnswered());
    QStringList stored;
    for (const auto &e : CaseTextEntries(22))
        stored << e.text + QLatin1Char('|') + e.kana;
    // 丸の内 is not among the entries: going through with the fetch emptied the box without storing
    // it. カスミガセキ stands before ニシシンジュク, in kana order.
    EXPECT_EQ(stored, (QStringList{QStringLiteral("霞ヶ関|カスミガセキ"), QStringLiteral("西新宿|ニシシンジュク")}));
}

TEST_F(TextMasterScreen, KanaReplacementDialogListsThePairsEditedThrough) {
    SaveCaseTextEntry(104, QStringLiteral("マチ"), QStringLiteral("チョウ"));
    KAN_DLG_KANA kana;
    ASSERT_TRUE(kana.SSCommand1->isEnabled());
    // Queued now, run when editMaster opens the screen. For the pairs the text box is the kana to
    // be replaced and the kana box its replacement, so this adds ムラ to ソン.
    whenOpened([](KAN_MST2 &screen) {
        EXPECT_EQ(screen.CurrentMaster(), 104);
        screen.ImText2()->setText(QStringLiteral("ソン"));
        enter(screen.ImText1(), QStringLiteral("ムラ"));
    });
    kana.CSCmdBtn1[1]->click(); // 全Ｏｆｆ: the refill ticks every row again
    kana.editMaster();
    const std::vector<KanaPattern> pairs = kana.patterns();
    // The pair that was there and the one just added, both ticked: ticks are not carried over from
    // before the editing.
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(pairs[0].ticked && pairs[1].ticked);
    EXPECT_EQ(pairs[0].before, QStringLiteral("マチ"));
    EXPECT_EQ(pairs[1].before, QStringLiteral("ムラ"));
    EXPECT_EQ(pairs[1].after, QStringLiteral("ソン"));
}

TEST_F(TextMasterScreen, PickListRefillsWithWhatTheScreenAdded) {
    SaveCaseTextEntry(22, QStringLiteral("大崎"), QStringLiteral("オオサキ"));
    frmListBox list;
    list.GET_MST(CaseTextMasterPath(22), 6, 20, QString(), true, 0);
    ASSERT_EQ(list.ListCount(), 1);
    // No Enter is sent, so the entry is stored by the closing that whenOpened does afterwards. The
    // click on cmdShowMst returns after that, with the list already refilled.
    whenOpened([](KAN_MST2 &screen) {
        EXPECT_EQ(screen.CurrentMaster(), 22);
        screen.ImText2()->setText(QStringLiteral("シナガワ"));
        screen.ImText1()->setText(QStringLiteral("品川"));
    });
    list.cmdShowMst()->click();
    EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(TextMasterScreen, CopyFromTheSiblingSystemShowsTheCopiedMasterAfterwards) {
    Registerkan_mcopy();
    const QString sibling = path("sibling");
    // The stub program file and the Path entry in the ini stand in for an installed sibling
    // system; the copy action is expected to be enabled with both in place.
    writeFile(QStringLiteral("sibling/RoDezava.exe"), "MZ");
    // SaveCaseTextEntry writes below the current master folder, so the folder is pointed at the
    // sibling for this one entry. It must be set back before the screen opens, or the screen would
    // work on the source of the copy.
    folders().gszCaseMasterPath = sibling + QStringLiteral("/mst");
    SaveCaseTextEntry(22, QStringLiteral("博多"), QStringLiteral("ハカタ"));
    folders().gszCaseMasterPath = path("MASTER");
    WriteIni(QStringLiteral("RoDezava"), QStringLiteral("Path"), QString(), sibling);

    KAN_MST2 screen;
    screen.Open(15);
    ASSERT_TRUE(screen.Tool(QStringLiteral("ID_鑑定評価システムよりデータ複写"))->isEnabled());
    screen.ImText1()->setText(QStringLiteral("天神"));
    MsgBoxResponder answers;
    answers.answer(vbOK, "より複写しても良いですか？");
    // Runs inside the modal copy dialog opened by the tool action below. Button 0 copies and asks
    // for the queued OK, button 1 closes and lets ToolClick return.
    QTimer::singleShot(0, [sibling] {
        auto *copy = qobject_cast<kan_mcopy *>(QApplication::activeModalWidget());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Pelmar_V1_Path()->text(), sibling);
        copy->CSCmdBtn1(0)->click();
        EXPECT_EQ(copy->Text1()->text(), QStringLiteral("複写しました！"));
        copy->CSCmdBtn1(1)->click();
    });
    screen.ToolClick(QStringLiteral("ID_鑑定評価システムよりデータ複写"));
    EXPECT_TRUE(answers.allAnswered());
    // Only the copied entry is listed; the 天神 left in the text box is not. The copy also reaches
    // master 219, which holds the same text without its kana.
    EXPECT_EQ(column(screen, 2), QStringList{QStringLiteral("博多")});
    EXPECT_EQ(stored(219), QStringList{QStringLiteral("博多|")});
    // The fixture's TearDown resets the factory of KAN_MST2 only, so this test resets its own.
    RegisterFormFactory(QStringLiteral("kan_mcopy"), nullptr);
}

TEST_F(TextMasterScreen, BothScreensFitTheScreenWithNothingCutOrCovered) {
    Registerkan_mcopy();
    // One row for each arrangement of the boxes: text alone, kana above the text, and the
    // replacement pairs with the kana box below.
    for (int row : {1, 7, 97}) {
        SCOPED_TRACE(row);
        KAN_MST2 screen;
        screen.Open(row);
        screen.show();
        QApplication::processEvents();
        for (const test::LayoutIssue &issue : test::CheckLayout(&screen))
            ADD_FAILURE() << issue.describe().toStdString();
        // The names of the masters and every column of the entries (the widest, master 14's, too) show whole.
        EXPECT_TRUE(test::ColumnsInView(screen.vaSpread1()));
        EXPECT_TRUE(test::ColumnsInView(screen.vaSpread2()));
        // Measures one long master name in the list's own font, so the check follows the font in
        // use instead of a fixed pixel width.
        EXPECT_GE(screen.vaSpread1()->columnWidth(1),
                  screen.vaSpread1()->fontMetrics().horizontalAdvance(QStringLiteral("最寄り商業施設(H23取引事例)")));
    }
    kan_mcopy copy;
    copy.Open();
    copy.show();
    QApplication::processEvents();
    for (const test::LayoutIssue &issue : test::CheckLayout(&copy))
        ADD_FAILURE() << issue.describe().toStdString();
    RegisterFormFactory(QStringLiteral("kan_mcopy"), nullptr);
}
