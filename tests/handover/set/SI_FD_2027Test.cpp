/*
 * Drives the current hand-over screen and its older counterpart by clicking their buttons and
 * reading back their grids, labels, settings and files. The fixture swaps the folder dialog for a
 * handler that answers with folderAnswer, and puts the former one back afterwards. Message boxes
 * get their answers beforehand through MsgBoxResponder. Actions on a modal dialog are queued with
 * test::whenShown before the click that opens it, because that click returns only once the dialog
 * has closed. Source sets are built as text by fdScreenRegisterText and must be on disk before a
 * screen lists them.
 */
#include <gtest/gtest.h>

#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "appraisal/memo/ui/SI_03.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "handover/set/HandoverRuns.h"
#include "handover/set/PnoteTransfer.h"
#include "handover/set/ui/SI_FD_2027.h"
#include "handover/set/ui/SI_FD_2027_PNOTE.h"
#include "handover/set/ui/SI_FD_H27.h"
#include "lots/LotKey.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/RegisterDb.h"
#include "support/LayoutCheck.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/WhenShown.h"

namespace doza {
namespace {

// A comma-separated register text of the hand-over set with one lot per number.
QByteArray fdScreenRegisterText(const QStringList &lots) {
    // The first line holds the format name and the number of lots, so two lots give "H27",2 and
    // then the lot lines.
    QString text = U("\"H27\",") + QString::number(lots.size()) + U("\r\n");
    for (const QString &lot : lots) {
        QStringList f;
        // Every item starts as 0, and only the municipality (index 1) and the lot number (index 3)
        // are then filled in. Their quotes belong to the item text, since join() adds nothing but
        // commas.
        for (int i = 1; i <= 163; ++i)
            f << U("0");
        f[1] = U("\"東町\"");
        f[3] = U("\"") + lot + U("\"");
        text += f.join(u',') + U("\r\n");
    }
    // The result is bytes in code page 932. ASCII parts such as the format name can still be
    // replaced in it byte by byte, which the test of the old screen does.
    return ToCp932(text);
}

class SI_FD_2027Test : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // Whatever screens an earlier test registered, the memo screen closes here without showing the menu.
        m_memoReturn = std::exchange(ReturnToMenu(U("SI_03")), {});
        QDir().mkpath(path("src"));
        // An empty folderAnswer stands for a cancelled dialog. The start folder is recorded before
        // the answer is looked at, so cancelled dialogs leave an entry in dialogStarts too. The
        // returned former handler is kept for TearDown.
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            dialogStarts << r.startFolder;
            if (folderAnswer.isEmpty())
                return std::nullopt;
            return folderAnswer;
        });
    }
    // The order matters: screens are unloaded and pending events handled while the memo screen's
    // return entry is still empty, so a memo screen closing here cannot call the function that is
    // put back afterwards. The base environment goes last.
    void TearDown() override {
        SetFileDialogHandler(m_dialogs);
        UnloadAllForms();
        QCoreApplication::processEvents();
        ReturnToMenu(U("SI_03")) = std::move(m_memoReturn);
        LotTestEnv::TearDown();
    }
    // Adds one lot of 東町, number 7, with both sub-numbers 0. The register is created on the first
    // call and reused by later ones. seiri goes into 整理番号, which decides the order in the list.
    void addLot(const QString &lotNo, double seiri) {
        const QString p = LotFilePath(RegisterDbFileName(7));
        if (!FileExists(p)) {
            Database db;
            CreateDb_H(1, p, db, RegisterDbFileName(7), false);
        }
        const LotKey key{7, U("東町"), lotNo, 0, 0};
        test::InsertRow(RegisterDbFileName(7), "主テーブル", {{"整理番号", seiri}}, &key);
    }
    // The screen deletes itself on closing, so the returned pointer must not be used after close()
    // or after a button that closes it. The responder is in place only while Prepare runs, so a
    // test sets up its own for later boxes.
    template <class Screen> Screen *opened() {
        auto *s = new Screen;
        s->setAttribute(Qt::WA_DeleteOnClose);
        MsgBoxResponder none;
        s->Prepare();
        return s;
    }
    // Gives one character per row from the tick column, top to bottom: three rows with only the
    // second ticked read "010", and an empty grid gives an empty string.
    static QString ticks(const GridModel &g) {
        QString t;
        for (int r = 1; r <= g.MaxRows(); ++r)
            t += g.GetText(1, r) == u"1" ? u'1' : u'0';
        return t;
    }

    QString folderAnswer;
    // One entry per folder dialog opened, in order. An empty entry means the dialog was given no
    // start folder.
    QStringList dialogStarts;

private:
    FileDialogHandler m_dialogs;
    std::function<void()> m_memoReturn;
};

TEST_F(SI_FD_2027Test, OpensOnTheSettingsAndTheRegisterAndWritesThemOnClosing) {
    WriteIni(U("FD"), U("Path"), QString(), path("src"));
    WriteIni(U("SI_FD_2027"), U("Opt"), QString(), U("1"));
    // B goes in first but with the higher 整理番号, so finding A in row 1 below shows that the list
    // does not simply follow the order of insertion.
    addLot(U("B"), 2);
    addLot(U("A"), 1);
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    EXPECT_EQ(screen->FD_Path[0]->text(), path("src"));
    EXPECT_EQ(screen->FD_Path[1]->text(), path("src")); // Path1 falls back to Path
    EXPECT_EQ(screen->ImNumber1_0->text(), U("7"));
    EXPECT_EQ(screen->ImText1_0->text(), U("東町"));
    EXPECT_TRUE(screen->Opt[1]->isChecked());
    EXPECT_TRUE(screen->Opt2[0]->isChecked());
    // Panel 1 makes a set and panel 0 reads one back. The screen opens on panel 1.
    EXPECT_FALSE(screen->SSPanel1[1]->isHidden());
    EXPECT_TRUE(screen->SSPanel1[0]->isHidden());
    EXPECT_TRUE(screen->Check1[0]->isChecked() && screen->Check1[1]->isChecked() && !screen->Check1[2]->isChecked());
    ASSERT_EQ(screen->createGrid.MaxRows(), 2);
    EXPECT_EQ(screen->createGrid.GetText(3, 1), U("A"));
    // The context points at the screen's own grids, so a run works on the same rows and ticks that
    // the user sees. With Opt[1] chosen the restore reads plain text files, hence zipRestore is
    // false.
    HandoverContext &ctx = screen->context();
    EXPECT_EQ(ctx.createList, &screen->createGrid);
    EXPECT_EQ(ctx.restoreList, &screen->restoreGrid);
    EXPECT_FALSE(ctx.zipRestore);
    EXPECT_EQ(ctx.StagingFolder(), AddBackslash(programFolder()) + U("ZIP"));

    // Both values differ from what was loaded, so finding them in the settings after the screen
    // has closed shows that closing wrote them.
    screen->FD_Path[1]->setText(path("dest"));
    screen->Opt[0]->setChecked(true);
    screen->show();
    screen->tool(U("ID_戻る"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadIni(U("FD"), U("Path1")), path("dest"));
    EXPECT_EQ(ReadIni(U("SI_FD_2027"), U("Opt")), U("0"));

    // The old screen shows the same folders and leaves "Opt" alone.
    WriteIni(U("SI_FD_2027"), U("Opt"), QString(), U("1"));
    SI_FD_H27 *old = opened<SI_FD_H27>();
    EXPECT_EQ(old->FD_Path[1]->text(), path("dest"));
    EXPECT_EQ(old->createGrid.MaxCols(), 15);
    // A button that a screen does not have leaves a null entry in CSCmdBtn1, so code shared by
    // both screens has to check an index before using it.
    EXPECT_EQ(old->CSCmdBtn1[12], nullptr);
    old->close();
    EXPECT_EQ(ReadIni(U("SI_FD_2027"), U("Opt")), U("1"));
}

TEST_F(SI_FD_2027Test, KindsFollowTheirTickingRules) {
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    SI_FD_H27 *old = opened<SI_FD_H27>();
    // Create mode: the register kind stays ticked on the 2027 screen only.
    screen->Check1[0]->click();
    EXPECT_TRUE(screen->Check1[0]->isChecked());
    old->Check1[0]->click();
    EXPECT_FALSE(old->Check1[0]->isChecked());
    // Kind 4 relies on the register kind, so ticking it brings back the tick that was just
    // removed.
    old->Check1[4]->click();
    EXPECT_TRUE(old->Check1[0]->isChecked());
    // Restore mode: it can be unticked, and 現況図 ticks it again.
    screen->ssCmdMenu[0]->click();
    screen->Check1[0]->click();
    EXPECT_FALSE(screen->Check1[0]->isChecked());
    screen->Check1[4]->click();
    EXPECT_TRUE(screen->Check1[0]->isChecked());
    // Without the memo kind the time corrections are hidden in both lists.
    screen->Check1[1]->click();
    // These columns sit one place lower in the restore list than in the create list: 10 and 15
    // here are 9 and 14 there. Column 16 is not tied to the memo kind and stays visible.
    EXPECT_TRUE(screen->createGrid.ColHidden(10) && screen->createGrid.ColHidden(15));
    EXPECT_FALSE(screen->createGrid.ColHidden(16));
    EXPECT_TRUE(screen->restoreGrid.ColHidden(9) && screen->restoreGrid.ColHidden(14));
    screen->Check1[1]->click();
    EXPECT_FALSE(screen->createGrid.ColHidden(10));
    EXPECT_FALSE(screen->restoreGrid.ColHidden(9));
}

TEST_F(SI_FD_2027Test, TickButtonsAndShiftRange) {
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    GridModel &create = screen->createGrid;
    GridModel &restore = screen->restoreGrid;
    // Blank rows are enough here, because the tick buttons work on the grids alone and need no
    // register behind them.
    create.SetMaxRows(3);
    restore.SetMaxRows(3);
    // These cells decide what buttons 12 and 13 tick: create column 16 is filled only in row 2,
    // giving "010", and restore column 15 only in row 3, giving "001".
    create.SetText(16, 2, U("1000"));
    restore.SetText(15, 3, U("1"));
    // The steps build on each other. Button 9 ticks all rows and button 10 clears them, so the
    // single tick after button 12 is one it set itself.
    const std::pair<int, const char *> steps[] = {{9, "111"}, {10, "000"}, {12, "010"}};
    for (const auto &[button, expected] : steps) {
        screen->CSCmdBtn1[size_t(button)]->click();
        EXPECT_EQ(ticks(create), U(expected)) << button;
    }
    const std::pair<int, const char *> restoreSteps[] = {{6, "111"}, {7, "000"}, {13, "001"}};
    for (const auto &[button, expected] : restoreSteps) {
        screen->CSCmdBtn1[size_t(button)]->click();
        EXPECT_EQ(ticks(restore), U(expected)) << button;
    }
    // A click on a tick toggles it; the other cells are not edited by hand.
    EXPECT_TRUE(restore.setData(restore.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // Model indexes count from 0 and take the row first, while GetText counts from 1 and takes the
    // column first. Row 1 was unticked after button 13, so the toggle gives 1.
    EXPECT_EQ(restore.GetText(1, 1), U("1"));
    EXPECT_FALSE(restore.IsEditable(2, 1));
    // Shift with the tick column active ticks from the row left to the row entered.
    TickRows(restore, 2, 0);
    // Moving the active cell from row 1 to row 3 within column 1 leaves both ends of the range
    // with the grid. Shift then ticks rows 1 to 3, including row 2, which was never entered.
    restore.SetActiveCellFromView(1, 1);
    restore.SetActiveCellFromView(1, 3);
    EXPECT_FALSE(screen->ListMouseUp(1, false));
    EXPECT_TRUE(screen->ListMouseUp(1, true));
    EXPECT_EQ(ticks(restore), U("111"));
    restore.SetActiveCellFromView(2, 1);
    EXPECT_FALSE(screen->ListMouseUp(1, true)); // not in the tick column
}

TEST_F(SI_FD_2027Test, RestorePanelListsTheSetAndTheOptionListsAgain) {
    WriteIni(U("FD"), U("Path"), QString(), path("src"));
    WriteIni(U("SI_FD_2027"), U("Opt"), QString(), U("1"));
    // The file name starts with the municipality number padded to three digits, so number 7 is
    // looked for as 007_h.txt.
    writeFile(U("src/007_h.txt"), fdScreenRegisterText({U("A"), U("B")}));
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    EXPECT_EQ(screen->restoreGrid.MaxRows(), 0);
    {
        MsgBoxResponder boxes;
        screen->ssCmdMenu[0]->click();
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_FALSE(screen->SSPanel1[0]->isHidden());
    ASSERT_EQ(screen->restoreGrid.MaxRows(), 2);
    EXPECT_EQ(screen->restoreGrid.GetText(2, 2), U("B"));
    // On this screen newly listed lots arrive ticked, while the old screen lists them unticked, as
    // the end of this test shows.
    EXPECT_EQ(ticks(screen->restoreGrid), U("11"));
    {
        MsgBoxResponder boxes;
        // Opt[0] reads a zip instead of the text file. The src folder holds no 007_h.zip, so the
        // new listing reports that and leaves the list empty instead of keeping the two earlier
        // rows.
        boxes.answer(vbOK, U("007_h.zip]が存在しません。"));
        screen->Opt[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(screen->restoreGrid.MaxRows(), 0);

    // The old screen lists only on 表示.
    SI_FD_H27 *old = opened<SI_FD_H27>();
    old->ssCmdMenu[0]->click();
    EXPECT_EQ(old->restoreGrid.MaxRows(), 0);
    old->CSCmdBtn1[2]->click();
    ASSERT_EQ(old->restoreGrid.MaxRows(), 2);
    EXPECT_EQ(ticks(old->restoreGrid), U("00"));
}

TEST_F(SI_FD_2027Test, ChoosingTheSourceFolderListsTheSet) {
    // The set lies only in the folder that will be chosen, so a listed row can only come from
    // there and not from src.
    writeFile(U("other/007_h.txt"), fdScreenRegisterText({U("C")}));
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    screen->Opt[1]->setChecked(true);
    screen->ssCmdMenu[0]->click();
    folderAnswer = path("other");
    screen->FD_Path[0]->setText(path("src"));
    // Button 5 browses for FD_Path[0] and button 4 for FD_Path[1]. The typed src exists, so it
    // becomes the dialog's start folder.
    screen->CSCmdBtn1[5]->click();
    EXPECT_EQ(dialogStarts, QStringList({path("src")}));
    EXPECT_EQ(screen->FD_Path[0]->text(), path("other"));
    ASSERT_EQ(screen->restoreGrid.MaxRows(), 1);
    // A cancelled choice keeps the input; a typed folder that does not exist opens the browser without a start.
    folderAnswer.clear();
    screen->FD_Path[1]->setText(path("nowhere"));
    screen->CSCmdBtn1[4]->click();
    EXPECT_EQ(screen->FD_Path[1]->text(), path("nowhere"));
    EXPECT_EQ(dialogStarts.last(), QString());
}

TEST_F(SI_FD_2027Test, RunChecksSpeakThroughTheScreenAndRestoreCleansTheMemoScreen) {
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    {
        MsgBoxResponder boxes;
        // Both lists are still empty, so each run stops at its own check. The answers stand in the
        // order of the clicks on buttons 0, 1, 3 and 8.
        boxes.answer(vbOK, U("複写したい標準宅地を選択して下さい！"))
            .answer(vbOK, U("取り込みたい標準宅地を選択して下さい！"))
            .answer(vbOK, U("転送したい標準宅地を選択して下さい！"))
            .answer(vbOK, U("データが存在しません！"));
        for (int b : {0, 1, 3, 8})
            screen->CSCmdBtn1[size_t(b)]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    auto *memo = new SI_03;
    memo->setAttribute(Qt::WA_DeleteOnClose);
    // Set by hand so that the 0 expected after the import can only come from the import itself.
    memo->editor().state().gbMemoDirty = 1;
    writeFile(U("src/007_h.txt"), fdScreenRegisterText({U("A")}));
    screen->FD_Path[0]->setText(path("src"));
    screen->Opt[1]->setChecked(true);
    screen->ssCmdMenu[0]->click();
    ASSERT_EQ(screen->restoreGrid.MaxRows(), 1);
    MsgBoxResponder boxes;
    // The memo kind is ticked by default but src holds only the register text, so the run reports
    // the missing memo prices of 東町 and still carries on to the end.
    boxes.answer(vbOK, U("データを取込します。"))
        .answer(vbOK, U("東町のメモ価格のデータは存在しませんでした。"))
        .answer(vbOK, U("取込を完了しました！"));
    screen->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(memo->editor().state().gbMemoDirty, 0);
    EXPECT_EQ(screen->Text1->text(), U("処理は終了しました。"));
}

TEST_F(SI_FD_2027Test, ModeColoursAndTheMemoProgramDialogsAnswers) {
    addLot(U("A"), 1);
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    screen->show();
    const auto chosen = [&](int i) { return screen->ssCmdMenu[size_t(i)]->styleSheet(); };
    EXPECT_TRUE(chosen(1).contains(U("rgb(239, 181, 22)")) && chosen(1).contains(U("rgb(48, 2, 3)")));
    EXPECT_TRUE(chosen(0).contains(U("rgb(224, 224, 224)")));
    screen->ssCmdMenu[0]->click();
    EXPECT_TRUE(chosen(0).contains(U("rgb(239, 181, 22)")) && chosen(1).contains(U("rgb(224, 224, 224)")));
    screen->ssCmdMenu[1]->click();

    // Transfer: confirmed in the dialog, then No to the question: nothing is sent and nothing is said.
    screen->CSCmdBtn1[9]->click();
    // The dialog is confirmed with its button 1. The question that follows is a message box of its
    // own and is answered below.
    test::whenShown<SI_FD_2027_PNOTE>([](SI_FD_2027_PNOTE *d) { d->CSCmdBtn1[1]->click(); });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("メモ価格集計システムに転送しても良いですか?"));
        screen->CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
        // One call in all means that no closing message followed the No.
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    // The dialog's confirmation stays at -1 although the transfer was declined afterwards, so this
    // value alone does not say that anything was sent.
    EXPECT_EQ(Pnote().gbPnoteOk, -1);
    // Yes: the ticked lots go into the chosen data set and the end is said.
    QDir().mkpath(path("pnote/data/0001"));
    // Number 1 stands for the folder data/0001 made just above. The transfer writes the register
    // of municipality 7 into it, which the file check below looks for.
    test::whenShown<SI_FD_2027_PNOTE>([this](SI_FD_2027_PNOTE *d) {
        d->PNOTE_Path->setText(path("pnote"));
        d->PNOTE_File->setText(U("1"));
        d->CSCmdBtn1[1]->click();
    });
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("メモ価格集計システムに転送しても良いですか?")).answer(vbOK, U("転送終了しました。"));
        screen->CSCmdBtn1[3]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(FileExists(PnoteDataSetFile(path("pnote"), 1, 7, U("_H.MDB"))));
    // Import: the dialog closed without an answer keeps the screen; an answered one closes it.
    test::whenShown<SI_FD_2027_PNOTE>([](SI_FD_2027_PNOTE *d) { d->CSCmdBtn1[0]->click(); });
    screen->CSCmdBtn1[11]->click();
    EXPECT_TRUE(screen->isVisible());
    // No import runs here. The answer is set to -1 by hand, the value a confirmed dialog leaves,
    // and accept() ends the dialog.
    test::whenShown<SI_FD_2027_PNOTE>([](SI_FD_2027_PNOTE *d) {
        Pnote().gbPnoteOk = -1;
        d->accept();
    });
    screen->CSCmdBtn1[11]->click();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(SI_FD_2027Test, ReadingWithoutAMunicipalityNumberPutsTheFocusOnIt) {
    // The file is named for number 0, which the screen is set to below. Listing works with that
    // number, and only the import refuses it.
    writeFile(U("src/000_h.txt"), fdScreenRegisterText({U("A")}));
    SI_FD_2027 *screen = opened<SI_FD_2027>();
    screen->show();
    screen->ImNumber1_0->setText(U("0"));
    screen->Check1[1]->click(); // the register kind alone
    screen->FD_Path[0]->setText(path("src"));
    screen->Opt[1]->setChecked(true);
    screen->ssCmdMenu[0]->click();
    ASSERT_EQ(screen->restoreGrid.MaxRows(), 1);
    // The focus is first put on another field, so that finding it on the number afterwards proves
    // the refusal moved it.
    screen->FD_Path[0]->setFocus();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("データを取込します。")).answer(vbOK, U("市区町村を選択して下さい！"));
    screen->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(screen->focusWidget(), screen->ImNumber1_0);
    // The check comes before anything is written: no register for number 0 is left behind.
    EXPECT_FALSE(FileExists(LotFilePath(RegisterDbFileName(0))));
}

TEST_F(SI_FD_2027Test, OldScreenTakesTheVariantOfTheFileItReads) {
    QByteArray text = fdScreenRegisterText({U("A")});
    // Both replacements are plain ASCII and fit the encoded bytes. Cutting three of the 163 items
    // leaves 160, and the heading line ends in ,1 and so is not touched by the second one.
    text.replace("\"H27\"", "\"H24\"");
    text.replace(",0,0,0\r\n", "\r\n"); // 160 items
    writeFile(U("src/007_h.txt"), text);
    SI_FD_H27 *old = opened<SI_FD_H27>();
    old->Check1[1]->click(); // the register kind alone
    old->FD_Path[0]->setText(path("src"));
    old->ssCmdMenu[0]->click();
    old->CSCmdBtn1[2]->click();
    ASSERT_EQ(old->restoreGrid.MaxRows(), 1);
    // Listing leaves the variant as it was. Only the import further down switches to Opt[1],
    // following the format named in the file.
    EXPECT_TRUE(old->Opt[0]->isChecked());
    // The old screen lists lots unticked, so they must be ticked before the import has anything to
    // take.
    old->CSCmdBtn1[6]->click();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("から取込します。")).answer(vbOK, U("取込を完了しました！"));
    old->CSCmdBtn1[1]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(old->Opt[1]->isChecked());
}

TEST_F(SI_FD_2027Test, OpensByNameWithTheCaller) {
    RegisterSI_FD_2027();
    RegisterSI_FD_H27();
    // A caller passed as an object is known by its object name, and one passed as text by the text
    // itself. Both have to end up in callerName.
    QWidget caller;
    caller.setObjectName(U("SI_03"));
    struct Opener {
        QString screen;
        QVariant arg;
        QString caller;
    };
    const Opener openers[] = {
        {U("SI_FD_2027"), QVariant::fromValue<QObject *>(&caller), U("SI_03")},
        {U("SI_FD_2027"), U("SI_MENU1"), U("SI_MENU1")},
        {U("SI_FD_H27"), U("SI_MENU1"), U("SI_MENU1")},
    };
    for (const Opener &o : openers) {
        const QString &name = o.screen;
        SCOPED_TRACE(name.toStdString());
        QString seen;
        // Leaving with 戻る inside the callback lets the opening call return, so callerName is
        // copied out while the screen still exists.
        test::whenShown<HandoverScreen>([&](HandoverScreen *s) {
            seen = s->callerName;
            s->tool(U("ID_戻る"))->trigger();
        });
        QWidget *form = NewFormInstance(name);
        ASSERT_NE(form, nullptr);
        MsgBoxResponder none;
        EXPECT_TRUE(InvokeDisp(form, {o.arg}));
        EXPECT_EQ(seen, o.caller);
        // Two of the openers use the same name, so the form is unloaded before the next pass asks
        // for a new one.
        UnloadFormSafe(FindLoadedForm(name));
        QCoreApplication::processEvents();
    }
}

TEST_F(SI_FD_2027Test, NothingIsCutOrOverlappedInEitherPanel) {
    addLot(U("A"), 1);
    HandoverScreen *screens[] = {opened<SI_FD_2027>(), opened<SI_FD_H27>()};
    for (HandoverScreen *s : screens) {
        // boundedTo only ever shrinks: a screen smaller than the reference size keeps its own
        // size.
        s->resize(s->size().boundedTo(test::kLayoutScreen));
        s->show();
        for (int panel : {1, 0}) {
            s->ssCmdMenu_Click(panel);
            // Showing and hiding panels takes effect through events, so these run before positions
            // are measured.
            QCoreApplication::processEvents();
            for (const test::LayoutIssue &issue : test::CheckLayout(s, test::LayoutRules::All))
                ADD_FAILURE() << issue.describe().toStdString();
        }
        s->close();
    }
}

} // namespace
} // namespace doza
