/*
 * Drives the disc import wizard through its own widgets, against master databases built in a test
 * folder and disc archives written by the disc fixture. A run begins in the fixture's prepare,
 * which opens the wizard, fills in folder and password and goes to the last step; a click on CmdOK
 * then starts the import. The answers to message boxes must be in place before that click, because
 * the run asks its questions while the click is still being handled. Results are read back from
 * the databases with SQL, from the message texts and from the widgets.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CaseCodeMasters.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "settings/discimport/DiscFixture.h"
#include "settings/ui/KAN_WizMST1.h"
#include "support/TestEnv.h"
#include "support/ListCover.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

using test::ColumnValues;
using test::InsertRows;

// Keeps the case masters and lot codes in the test's own folder and holds the helpers that open
// the wizard and read its results. Every reader and prepare work with prefecture 13.
class CdWizard : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The folders are set first, since the master created and filled below lies under them.
        folders().gszCaseMasterPath = path("MST");
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotCodePath);
        kan_mst1_init(2, 0);
        // The name of 13 is stored with a trailing blank, so the first test can tell the name
        // field, which shows it trimmed, from the pick list, which keeps the blank.
        InsertRows(CaseMasterPath(2, 0), "INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)",
                   {{12.0, 12.0, U("千葉県")}, {13.0, 13.0, U("東京都 ")}, {14.0, 14.0, U("神奈川県")}});
    }
    QString disc() const { return path("DATA/Data13"); }
    QVariantList caseColumn(int no, const char *sql) const { return ColumnValues(CaseMasterPath(no, 13), U(sql)); }
    QVariantList lotColumn(const char *file, const char *sql) const {
        return ColumnValues(path(QStringLiteral("CODE_SI/") + U(file)), U(sql));
    }
    // Gives the indexes of the ticked kind boxes in ascending order, so the result compares
    // directly with a list such as {0, 1, 2, 5, 6}. An index without a box is passed over.
    static QList<int> ticked(const KAN_WizMST1 &w) {
        QList<int> out;
        for (int i = 0; i < 7; ++i)
            if (w.Check1[i] && w.Check1[i]->isChecked())
                out << i;
        return out;
    }
    // Opened for Tokyo on the last step with the disc folder, ready to start.
    void prepare(KAN_WizMST1 &w, int kind = 0) {
        // Open comes before the fields are filled, so the folder and password set here are the
        // ones standing when the run starts. Steps count from 0, which makes 2 the last of the
        // three.
        w.Open(13, kind);
        w.show();
        w.ImTxtPath->setText(disc());
        w.imTextPass->setText(U(test::kDiscPassword));
        w.Wiz_Step(2);
    }
};

TEST_F(CdWizard, KindsStepsAndThePrefectureAsOpened) {
    // Kinds 3, 4 and 5 tick the one box at kind minus 3, so kind 4 gives box 1; 0 and 7 tick the
    // same five boxes.
    const struct {
        int kind;
        QList<int> boxes;
    } cases[] = {{3, {0}}, {4, {1}}, {5, {2}}, {0, {0, 1, 2, 5, 6}}, {7, {0, 1, 2, 5, 6}}};
    for (const auto &c : cases) {
        KAN_WizMST1 w;
        w.Open(13, c.kind);
        EXPECT_EQ(ticked(w), c.boxes) << c.kind;
    }
    KAN_WizMST1 w;
    w.Open(13, 4);
    w.show();
    EXPECT_EQ(w.ImNumber1_0->text(), "13");
    EXPECT_EQ(w.ImText1_0->text(), U("東京都"));
    EXPECT_EQ(w.windowTitle(), U("ＣＤ取込ウィザード　 Step 1/3"));
    EXPECT_FALSE(w.CmdBack->isEnabled());
    // CurrentStep counts from 0 and the window title from 1: two clicks lead to step 2, shown as
    // 3/3, where there is no further step and CmdNext is off.
    w.CmdNext->click();
    w.CmdNext->click();
    EXPECT_EQ(w.CurrentStep(), 2);
    EXPECT_FALSE(w.CmdNext->isEnabled());
    EXPECT_TRUE(w.PanWiz[2]->isVisible());
    EXPECT_FALSE(w.PanWiz[0]->isVisible());
    EXPECT_EQ(w.windowTitle(), U("ＣＤ取込ウィザード　 Step 3/3"));

    // From the menu without a prefecture in the general settings: Fukuoka.
    KAN_WizMST1 menu;
    // Prefecture 0 falls back to 40. The seeded master has no row for 40, so the name has to be
    // found without it.
    menu.Open(0, 0);
    menu.show();
    EXPECT_EQ(menu.ImNumber1_0->text(), "40");
    EXPECT_EQ(menu.ImText1_0->text(), U("福岡県"));
    // The pick list of the prefecture master; a double-click takes its entry.
    menu.ImNumber1_GotFocus();
    ASSERT_EQ(menu.List1->count(), 3);
    // The code is padded to three places before the bar, and the entries follow the master's rows:
    // index 0 is 12, 1 is 13 and 2 is 14.
    EXPECT_EQ(menu.List1->item(1)->text(), U(" 13|東京都 "));
    // The double-click handler gets no argument and takes the current row, so the row must be
    // chosen first.
    menu.List1->setCurrentRow(2);
    menu.List1_DblClick();
    EXPECT_EQ(menu.ImNumber1_0->text(), "14");
    EXPECT_EQ(menu.ImText1_0->text(), U("神奈川県"));
}

TEST_F(CdWizard, StartChecksBringTheFailingStepBack) {
    // This file exists, so its case fails for not being a folder and not for a missing path.
    writeFile("DATA/file.txt", "x");
    const struct {
        const char *what;
        QString pref, folder;
        bool anyKind;
        int step;
        const char *message;
    } cases[] = {
        {"no prefecture", "0", disc(), true, 0, "県コードが選択されていません。"},
        {"no kind", "13", disc(), false, 0, "種類が選択されていません。"},
        {"no folder", "13", "", true, 1, "読み込み元のファイルが指定されていません。"},
        {"a file", "13", path("DATA/file.txt"), true, 1, "読み込み元のファイルが指定されていません。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        KAN_WizMST1 w;
        // Each case starts from a wizard that is ready to run and then spoils one value, so the
        // message can have one cause only. The changes must follow prepare, which sets prefecture,
        // folder and box itself.
        prepare(w, 3);
        w.ImNumber1_0->setText(c.pref);
        w.ImTxtPath->setText(c.folder);
        w.Check1[0]->setChecked(c.anyKind);
        MsgBoxResponder answers;
        // No answer is queued for the start question: the checks have to end the click before it
        // is asked.
        answers.answer(vbOK, U(c.message));
        w.CmdOK->click();
        EXPECT_EQ(w.CurrentStep(), c.step);
        EXPECT_TRUE(answers.allAnswered());
    }
}

// Every kind in one run: the case masters with their number mirrors and the standard-site code masters. The
// folder is kept in the profile when the wizard closes.
TEST_F(CdWizard, ARunWritesEveryTickedMaster) {
    test::WriteDisc(disc());
    // A code met twice: the later record stays.
    test::WriteDiscArchive(disc(), 4, test::DiscAppraisers() + ToCp932(U("202,13,2,スズキ,鈴木二,,,,,,,,,\r\n")));
    kan_mst1_init(4, 13);
    // The row with code 999 stands for earlier contents. The import replaces the master's rows, so
    // the query for codes further down finds 201 and 202 but no 999.
    InsertRows(CaseMasterPath(4, 13), "INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)", {{999.0, U("旧")}});
    KAN_WizMST1 w;
    prepare(w);
    MsgBoxResponder answers;
    // Two boxes for five kinds: a failing kind would show a message of its own between them and
    // find no answer here.
    answers.answer(vbOK, U("読込を開始します。よろしいですか？")).answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(caseColumn(3, "SELECT 内容 FROM マスタ WHERE コード IS NOT NULL ORDER BY 行番号"),
              (QVariantList{U("区"), U("区"), U("東京都")}));
    // Three rows carry a code, yet the master holds 200; the remaining rows are written too,
    // without a code.
    EXPECT_EQ(caseColumn(3, "SELECT COUNT(*) FROM マスタ"), QVariantList{200});
    EXPECT_EQ(caseColumn(6, "SELECT 内容 FROM マスタ WHERE 行番号 <= 3 ORDER BY 行番号"),
              (QVariantList{U("千代田標"), U("中央標"), U("東京")}));
    EXPECT_EQ(caseColumn(7, "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList{U("千代田基")});
    // The disc holds 202 twice, but the master has one row for it, with the name 鈴木二 from the
    // later line.
    EXPECT_EQ(caseColumn(4, "SELECT コード FROM マスタ ORDER BY コード"), (QVariantList{201, 202}));
    EXPECT_EQ(caseColumn(4, "SELECT 評価員 FROM マスタ WHERE コード = 202"), QVariantList{U("鈴木二")});
    EXPECT_EQ(caseColumn(5, "SELECT 内容 FROM マスタ WHERE 行番号 <= 2 ORDER BY 行番号"),
              (QVariantList{U("第1分科会"), U("第2分科会")}));
    EXPECT_EQ(lotColumn("sicd_313.MDB", "SELECT 項目２ FROM 主テーブル WHERE 行番号 = 2"), QVariantList{U("中央区")});
    EXPECT_EQ(lotColumn("sicd_413.MDB", "SELECT 項目８ FROM 主テーブル WHERE コード = 201"), QVariantList{U("自宅")});
    w.close();
    EXPECT_EQ(ReadIni("KAN_WizMST1", "Path"), disc());
}

// A kind that fails leaves its master as it was and the run goes on; a disc of another prefecture is
// refused kind by kind.
TEST_F(CdWizard, AFailingKindKeepsItsMasterAndTheRunGoesOn) {
    test::WriteDisc(disc());
    // The last line breaks off after three fields, so reading it runs past the end of the file and
    // brings the second message below.
    test::WriteDiscArchive(disc(), 4, test::DiscAppraisers() + "203,13,1");
    // The record carries prefecture 14 while the wizard is open for 13; the refusal names the
    // wizard's prefecture.
    test::WriteDiscArchive(disc(), 5, ToCp932(U("14,1,x,神奈川\r\n")));
    kan_mst1_init(4, 13);
    InsertRows(CaseMasterPath(4, 13), "INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)", {{999.0, U("旧")}});
    KAN_WizMST1 w;
    prepare(w);
    // With boxes 5 and 6 off, kinds 0, 1 and 2 remain: the first succeeds, the other two show one
    // message each between the opening question and the closing message.
    w.Check1[5]->setChecked(false);
    w.Check1[6]->setChecked(false);
    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込を開始します。"))
        .answer(vbOK, U("ファイルの終わりを超えて"))
        .answer(vbOK, U("このFD・CDは、東京都ではありません！"))
        .answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(caseColumn(3, "SELECT COUNT(*) FROM マスタ WHERE コード IS NOT NULL"), QVariantList{3});
    // The complete records ahead of the broken line must not reach the master either; the old row
    // is still the only one.
    EXPECT_EQ(caseColumn(4, "SELECT 評価員 FROM マスタ"), QVariantList{U("旧")});
    // A refused kind does not even create its master file.
    EXPECT_FALSE(QFileInfo::exists(path("MST/mst_005_13.MDB")));
}

// 中止 pressed while the run goes asks at the next kind; Yes ends the run there, No goes on.
TEST_F(CdWizard, AStopRequestEndsTheRunAfterTheQuestion) {
    test::WriteDisc(disc());
    // Yes has to come first: the run answered with No writes mst_003_13.MDB, and that file would
    // still be there when the Yes run expects none.
    for (const int answer : {vbYes, vbNo}) {
        KAN_WizMST1 w;
        prepare(w);
        QStringList prompts;
        // The handler presses the stop button from inside the start question, so the request is
        // already waiting when the first kind comes up. That is why Yes leaves no master at all.
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            prompts << call.prompt;
            if (call.prompt.startsWith(U("読込を開始します。")))
                w.cmdBreak->click();
            return call.prompt.startsWith(U("処理を中止します。")) ? answer : int(vbOK);
        });
        w.CmdOK->click();
        // The handler refers to w and prompts, so it is taken out before they go out of scope.
        SetMsgBoxHandler(previous);
        // Three boxes in both cases: after No the request is spent, and the question is not
        // repeated at the later kinds.
        EXPECT_EQ(prompts.size(), 3);
        EXPECT_EQ(prompts.value(1), U("処理を中止します。よろしいですか？"));
        EXPECT_EQ(prompts.value(2), answer == vbYes ? U("処理を中止しました。") : U("完了しました。"));
        EXPECT_EQ(QFileInfo::exists(path("MST/mst_003_13.MDB")), answer == vbNo);
        EXPECT_TRUE(w.CmdOK->isVisibleTo(&w));
    }
}

// Cancel at the run's question reads nothing and still closes with 完了しました。; the status field and the
// archive label follow the run; a kind box, the name field or the folder field taking the focus hides the
// prefecture pick; the window opens at 9145 x 8160 twips with the twelve instruction lines.
TEST_F(CdWizard, TheRunsQuestionTheStatusAndThePickListsHiding) {
    test::WriteDisc(disc());
    {
        KAN_WizMST1 w;
        prepare(w, 3);
        MsgBoxResponder answers;
        answers.answer(vbCancel, U("読込を開始します。よろしいですか？")).answer(vbOK, U("完了しました。"));
        w.CmdOK->click();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_FALSE(QFileInfo::exists(path("MST/mst_003_13.MDB")));
        // The closing message is the same after Cancel as after a full run; the empty status field
        // is what tells them apart.
        EXPECT_TRUE(w.ImText2_1->text().isEmpty());
    }
    KAN_WizMST1 w;
    prepare(w, 3);
    EXPECT_EQ(w.size(), QSize(TwipsToPixels(9145), TwipsToPixels(8160)));
    EXPECT_EQ(w.lblGuide->text().count(U("\r\n")), 12);
    EXPECT_TRUE(w.lblGuide->text().startsWith(U("国土交通省から配布される点検支援システムのＣＤが必要です。\r\n")));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込を開始します。よろしいですか？")).answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(w.ImText2_1->text(), U("終了しました！"));
    EXPECT_TRUE(w.Label1_0->text().startsWith(U("読込ファイル名：[")));
    EXPECT_TRUE(w.Label1_0->text().endsWith(U("]")));

    // The prefecture field and its list belong to the first step, so that step has to be shown
    // before the list can count as visible.
    w.Wiz_Step(0);
    for (QWidget *other : {static_cast<QWidget *>(w.Check1[1]), static_cast<QWidget *>(w.ImText1_0)}) {
        w.ImNumber1_0->setFocus();
        w.ImNumber1_GotFocus();
        ASSERT_TRUE(w.List1->isVisible());
        test::ExpectOwnListClearOf(w.List1, w.ImNumber1_0);
        // The focus event is sent straight to the widget, so the check does not depend on the
        // window being active or on the widget being able to take the focus.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(other, &in);
        EXPECT_FALSE(w.List1->isVisible()) << other->objectName().toStdString();
    }
    w.ImNumber1_GotFocus();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(w.ImTxtPath, &in);
    EXPECT_FALSE(w.List1->isVisible());
}

// A disc list longer than the master's grid is written whole: the 51st and 52nd sections are not dropped.
TEST_F(CdWizard, ADiscListLongerThanTheGridIsWrittenWhole) {
    QString sections;
    for (int n = 1; n <= 52; ++n)
        sections += QStringLiteral("13,%1,x,第%1分科会\r\n").arg(n);
    // Only this archive is written. Kind 5 ticks box 2 alone, so the run needs no other.
    test::WriteDiscArchive(disc(), 5, ToCp932(sections));
    KAN_WizMST1 w;
    prepare(w, 5);
    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込を開始します。よろしいですか？")).answer(vbOK, U("完了しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(caseColumn(5, "SELECT COUNT(*) FROM マスタ WHERE 内容 <> ''"), QVariantList{52});
    // Row 52 holding the 52nd section shows that the order is kept beyond the grid's end, which
    // the count alone would not.
    EXPECT_EQ(caseColumn(5, "SELECT 内容 FROM マスタ WHERE 行番号 = 52"), QVariantList{U("第52分科会")});
}

} // namespace
} // namespace doza
