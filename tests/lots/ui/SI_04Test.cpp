/*
 * Works the parent and child lot form as a user would, through its tabs, buttons, toolbar commands
 * and grid signals. Two unset lots, A and B, are put in the register, and Disp loads them. Ticking
 * and pasting, or the bulk command, turns them into parents, and cutting gives them back. Each
 * step is checked in up to three places that must agree: the parent rows in SI_04.MDB, the count
 * on the tab, and the grid text. Answers to message boxes are queued before the command that asks.
 */
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "lots/RegisterTestEnv.h"
#include "lots/ui/SI_04.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class SI_04Test : public test::RegisterTestEnv {
protected:
    // The base fixture must run first, as makeRegister works in its environment. Both rows are
    // inserted without a parent, which is why the tab starts at two unset lots.
    void SetUp() override {
        RegisterTestEnv::SetUp();
        Database db = makeRegister();
        for (const char *lot : {"A", "B"})
            db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号) VALUES (7, '東町', ?)"), {U(lot)});
    }
    void TearDown() override {
        // The menu callback is static and may hold a reference to a local of the test body, which
        // is gone by now. It is cleared before the forms are unloaded, so that unloading can't
        // call it.
        SI_04::SetReturnToMenu({});
        UnloadAllForms();
        RegisterTestEnv::TearDown();
    }
    // Counts from the database through its own connection, so it shows what was saved and not what
    // the grid displays. Count(*) gives one row even for an empty table, so no end check is
    // needed.
    int parents() {
        Database db = Database::OpenDatabase(LotFilePath("SI_04.MDB"));
        Recordset rs = db.OpenRecordset(U("SELECT Count(*) FROM 主テーブル WHERE 親 = 1"), RecordsetType::Snapshot);
        return rs.Value(0).toInt();
    }
};

TEST_F(SI_04Test, TicksOnTheUnsetTabAndPastesThemAsParentsFromTheToolbar) {
    int menuShown = 0;
    SI_04::SetReturnToMenu([&] { ++menuShown; });
    auto *form = new SI_04;
    // The form deletes itself when closed, so it must live on the heap and must not be deleted by
    // the test as well.
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    form->Disp();
    EXPECT_EQ(form->SSCommand1[1]->text(), U("　　宅地選択 [未設定:2件]"));
    EXPECT_TRUE(form->SSPanel1[0]->isVisible());

    form->SSCommand1[1]->click();
    EXPECT_TRUE(form->SSPanel1[1]->isVisible());
    // This button ticks the unset lots; the tick is the text "1" in column 1. GetText takes the
    // column first, so (1, 2) is the second lot.
    form->CSCmdBtn1[1]->click();
    EXPECT_EQ(form->editor().unset().GetText(1, 2), QStringLiteral("1"));

    // Column 2 is the parent column. Both ticked lots are pasted from this one cell, so the
    // parents go from 0 to 2 and the unset count from 2 to 0.
    form->editor().tree().SetActiveCell(2, 1);
    boxes.answer(vbOK, U("ここに、選択している親の宅地を貼り付けても良いですか？"));
    form->tool(U("ID_宅地貼り付け"))->trigger();
    EXPECT_EQ(parents(), 2);
    EXPECT_EQ(form->SSCommand1[1]->text(), U("　　宅地選択 [未設定:0件]"));

    // Nothing is typed into the tree.
    boxes.answer(vbOK, U("手入力は出来ません！"));
    form->editor().tree().SetTextFromUser(3, 1, QStringLiteral("X"));
    EXPECT_TRUE(form->editor().tree().GetText(3, 1).isEmpty());

    // Going back may close and so delete the form; nothing after this uses the pointer.
    form->tool(U("ID_戻る"))->trigger();
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(SI_04Test, CutsFromTheToolbarGiveTheLotsBackAndRecountTheTab) {
    auto *form = new SI_04;
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    form->Disp();
    boxes.answer(vbYes, U("全ての宅地を[主たる標準宅地]へ設定します。"));
    form->tool(U("ID_主たる標準宅地一括設定"))->trigger();
    ASSERT_EQ(parents(), 2);
    EXPECT_EQ(form->SSCommand1[1]->text(), U("　　宅地選択 [未設定:0件]"));

    // A single cell: its own question, painted while it is up.
    form->editor().tree().SetActiveCell(2, 1);
    boxes.answer(vbOK, U("この宅地を切り取っても良いですか？"));
    form->tool(U("ID_宅地切り取り"))->trigger();
    EXPECT_EQ(parents(), 1);
    EXPECT_EQ(form->SSCommand1[1]->text(), U("　　宅地選択 [未設定:1件]"));
    // A was cut from row 1 and the remaining parent moved up into its place, so the tree keeps no
    // gap.
    EXPECT_EQ(form->editor().tree().GetText(2, 1), U("B"));

    // A selected block takes the block's question instead.
    form->editor().tree().SelectBlock(GridBlock(1, 1, 3, 2)); // as the pointer does
    boxes.answer(vbOK, U("範囲指定にかかわる親子を切り取っても良いですか？"));
    form->tool(U("ID_宅地切り取り"))->trigger();
    EXPECT_EQ(parents(), 0);
    EXPECT_EQ(form->SSCommand1[1]->text(), U("　　宅地選択 [未設定:2件]"));

    // Outside the lot columns the command only beeps.
    form->editor().tree().SetActiveCell(1, 1);
    // Column 1 is the use column. No answer is queued for this command, since no question belongs
    // to it.
    form->tool(U("ID_宅地切り取り"))->trigger();
    EXPECT_TRUE(boxes.allAnswered());
}

// The use column is wide enough for the uses it shows; the command's name stands in the note's blank.
TEST_F(SI_04Test, UseColumnFitsItsTextsAndTheNoteNamesTheCommandInItsBlank) {
    {
        // The uses are set before the form exists, and the block ends this connection's life
        // before Disp reads the register.
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        db.Execute(U("UPDATE 主テーブル SET 用途区分 = '住宅地区'"));
    }
    auto *form = new SI_04;
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    form->Disp();
    EXPECT_DOUBLE_EQ(form->editor().tree().ColWidth(1), 4.75); // no parent yet
    boxes.answer(vbYes, U("全ての宅地を[主たる標準宅地]へ設定します。"));
    form->tool(U("ID_主たる標準宅地一括設定"))->trigger();
    EXPECT_EQ(form->editor().tree().GetText(1, 1), U("住宅地区"));
    // Once a use is shown, the width must reach the widest text in the column plus 2, where the
    // empty tree had a fixed 4.75.
    EXPECT_GE(form->editor().tree().ColWidth(1), form->editor().tree().MaxTextCellWidth(1, 1) + 2);

    auto *note = form->findChild<QLabel *>(QStringLiteral("Label1_2"));
    auto *name = form->findChild<QLabel *>(QStringLiteral("Label1_5"));
    ASSERT_TRUE(note && name);
    EXPECT_EQ(note->text(),
              U("※標準宅地調書の宅地を一括設定する場合は、　　　　　　　　　　　　　　を押下してください。"));
    // Being a child of the note, the name has an x counted from the note's left edge. Only so can
    // it be compared with text widths measured from the start of the note's text.
    EXPECT_EQ(name->parentWidget(), note);
    const QFontMetrics metrics(note->font());
    const int gapStart = metrics.horizontalAdvance(U("※標準宅地調書の宅地を一括設定する場合は、"));
    // The blank is 14 full-width spaces (U+3000), measured in the note's own font. The name must
    // start no earlier than the blank and may pass its end by 2 pixels at most.
    const int gapEnd = gapStart + metrics.horizontalAdvance(QString(14, QChar(0x3000)));
    EXPECT_GE(name->x(), gapStart);
    EXPECT_LE(name->x() + name->width(), gapEnd + 2);
    form->close();
    EXPECT_TRUE(boxes.allAnswered());
}

// The headings the grids show: named where the columns are named, empty where they are not, never the letters
// of the columns; also for a ward whose register is missing, after the title changed to it.
TEST_F(SI_04Test, TheGridsShowTheirOwnHeadingsAndNoColumnLetters) {
    const auto heads = [](const GridModel &g) {
        QStringList out;
        // Model columns count from 0 and ColHidden from 1, hence the c + 1 in the test below.
        for (int c = 0; c < g.columnCount(); ++c)
            if (!g.ColHidden(c + 1)) // the unset lots' own key parts 1 and 2 stand hidden beside them
                out << g.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    };
    const QStringList unset{QString(), U("整理番号"), U("標準宅地"), QString(), QString(), U("用途"), U("所在地"), U("所有者"), U("並替キー")};
    {
        auto *form = new SI_04;
        form->setAttribute(Qt::WA_DeleteOnClose);
        MsgBoxResponder boxes;
        form->Disp();
        EXPECT_EQ(heads(form->editor().unset()), unset);
        // Only the first three headings are compared, as the tree may have more child columns
        // here. With the register missing, the whole list is compared and has just these three.
        EXPECT_EQ(heads(form->editor().tree()).mid(0, 3), (QStringList{U("用途 区分"), U("主たる標準宅地"), U("子 1")}));
        form->close();
    }
    // The fixture made a register for number 7 only, so 8 has none. The title must change before
    // Disp, which looks for the register and puts the city name in its message.
    titleInfo().gdShikuNo = 8;
    titleInfo().gszCityName = U("西町");
    auto *form = new SI_04;
    form->setAttribute(Qt::WA_DeleteOnClose);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("西町の標準宅地調書は存在しません！"));
    form->Disp();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(heads(form->editor().tree()), (QStringList{U("用途 区分"), U("主たる標準宅地"), U("子 1")}));
    EXPECT_EQ(form->editor().tree().MaxRows(), 0);
    EXPECT_EQ(heads(form->editor().unset()), unset);
    form->close();
}

// The group note follows the parent/child difference setting; the chosen tab is orange with dark red bold text,
// the other grey; 全OFF unticks every unset lot; the popup opens on the lot columns only.
TEST_F(SI_04Test, GroupNoteTabColoursUntickAllAndThePopupsColumns) {
    for (const int mode : {0, 1}) {
        // The setting is global and is set before each form is made, so each pass sees a fresh
        // form under one value.
        gtSettings().GroupEvaluation = mode;
        auto *form = new SI_04;
        form->setAttribute(Qt::WA_DeleteOnClose);
        MsgBoxResponder boxes;
        form->Disp();
        EXPECT_EQ(form->Label1_3->isVisible(), mode == 1) << mode;
        EXPECT_TRUE(FormFrame(form)->isMaximized());
        EXPECT_EQ(form->editor().tree().ActiveCol(), 2);
        EXPECT_EQ(form->editor().tree().ActiveRow(), 1);
        if (mode == 1) {
            form->SSCommand1[1]->click();
            EXPECT_TRUE(form->SSCommand1[1]->styleSheet().contains(QStringLiteral("rgb(239, 181, 22)")));
            EXPECT_TRUE(form->SSCommand1[1]->styleSheet().contains(QStringLiteral("rgb(48, 2, 3)")));
            EXPECT_TRUE(form->SSCommand1[0]->styleSheet().contains(QStringLiteral("rgb(224, 224, 224)")));
            EXPECT_FALSE(form->SSPanel1[0]->isVisible());
            form->CSCmdBtn1[1]->click();
            // The lots were ticked by the click just before; without that, the zeros would also be
            // there if this button did nothing.
            form->CSCmdBtn1[2]->click();
            for (int r = 1; r <= 2; ++r)
                EXPECT_EQ(form->editor().unset().GetText(1, r), QStringLiteral("0")) << r;
            // The signal is sent by hand with column 3, row 2. A click there turns the tick in
            // column 1 of the same row, so it goes 0, 1 and back to 0.
            Q_EMIT form->vaSpread1->Click(3, 2);
            EXPECT_EQ(form->editor().unset().GetText(1, 2), QStringLiteral("1"));
            Q_EMIT form->vaSpread1->Click(3, 2);
            EXPECT_EQ(form->editor().unset().GetText(1, 2), QStringLiteral("0"));
            form->SSCommand1[0]->click();
            Q_EMIT form->vaSpread2->RightClick(1, 1, QPoint(10, 10));
            EXPECT_FALSE(form->popup->isVisible());
            // A right click on a lot column also moves the active cell there, so the popup's
            // commands act on the cell under the pointer; column 1 gave no popup.
            Q_EMIT form->vaSpread2->RightClick(3, 1, QPoint(10, 10));
            EXPECT_TRUE(form->popup->isVisible());
            EXPECT_EQ(form->editor().tree().ActiveCol(), 3);
            form->popup->hide();
        }
        form->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
}

} // namespace
} // namespace doza
