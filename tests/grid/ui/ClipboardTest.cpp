/*
 * Runs copy, cut and paste on line edits, on a grid and on the editor open in a cell, checking the
 * clipboard and the target after the calls. The steps in a test build on each other: each starts
 * from the clipboard, selection and texts the earlier ones left.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "grid/ClaSpread.h"
#include "grid/ui/Clipboard.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;

namespace {

class ClipboardOps : public ::testing::Test {
protected:
    void SetUp() override {
        widget.resize(500, 300);
        widget.show();
        grid = widget.grid();
        grid->SetMaxCols(3);
        grid->SetMaxRows(3);
        // Each text is row-column while SetText takes the column first, so "2-1" sits in column 1
        // of row 2. An expected text thus names the cell it was copied from.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                grid->SetText(c, r, QStringLiteral("%1-%2").arg(r).arg(c));
        // The clipboard belongs to the whole application and outlives a test. The test of pasting
        // without text relies on it being empty here.
        QGuiApplication::clipboard()->clear();
    }
    QString clip() const { return QGuiApplication::clipboard()->text(); }

    SpreadWidget widget;
    GridModel *grid = nullptr;
};

} // namespace

TEST_F(ClipboardOps, TextBoxesCopyCutAndPasteTheirSelection) {
    QLineEdit box("hello world");
    box.setSelection(6, 5);
    Clip_Copy(&box);
    EXPECT_EQ(clip(), "world");
    Clip_Cut(&box);
    EXPECT_EQ(box.text(), "hello ");
    EXPECT_EQ(clip(), "world");

    QLineEdit other("abc");
    other.setSelection(1, 1);
    Clip_Paste(&other);
    EXPECT_EQ(other.text(), "aworldc");

    // Without a selection: copy leaves the clipboard empty, cut changes nothing.
    other.deselect();
    Clip_Copy(&other);
    EXPECT_EQ(clip(), "");
    QGuiApplication::clipboard()->setText("keep");
    Clip_Cut(&other);
    EXPECT_EQ(clip(), "keep");
    EXPECT_EQ(other.text(), "aworldc");
    Clip_Copy(nullptr);
    EXPECT_EQ(clip(), "keep");
}

TEST_F(ClipboardOps, GridBlocksWholeRowsAndColumns) {
    // The view counts rows and columns from 0, GetText from 1, so row 1 here is the row of the
    // "2-" texts. Cells are parted by tabs and each row, even the last, ends in CR LF. The
    // viewport and the widget both work as the target.
    widget.selectRow(1);
    Clip_Copy(widget.viewport());
    EXPECT_EQ(clip(), "2-1\t2-2\t2-3\r\n");
    widget.selectColumn(2);
    Clip_Copy(&widget);
    EXPECT_EQ(clip(), "1-3\r\n2-3\r\n3-3\r\n");

    // Cut does nothing in a grid.
    Clip_Cut(&widget);
    EXPECT_EQ(clip(), "1-3\r\n2-3\r\n3-3\r\n");
    EXPECT_EQ(grid->GetText(3, 1), "1-3");

    // Paste into the selected column: the copied column comes back shifted into column 1.
    widget.selectColumn(0);
    Clip_Paste(&widget);
    EXPECT_EQ(grid->GetText(1, 1), "1-3");
    EXPECT_EQ(grid->GetText(1, 3), "3-3");

    // One cell takes the whole text from there on; locked cells keep their values.
    QGuiApplication::clipboard()->setText("a\tb\r\nc\td\r\n");
    grid->SetLock(GridBlock(3, 3), true);
    // index(1, 1) is the cell GetText calls (2, 2). The 2 by 2 text covers columns 2 and 3 of rows
    // 2 and 3, so "d" falls on the locked cell (3, 3) and is dropped.
    widget.setCurrentIndex(grid->index(1, 1));
    Clip_Paste(&widget);
    EXPECT_EQ(grid->GetText(2, 2), "a");
    EXPECT_EQ(grid->GetText(3, 2), "b");
    EXPECT_EQ(grid->GetText(2, 3), "c");
    EXPECT_EQ(grid->GetText(3, 3), "3-3");
}

TEST_F(ClipboardOps, PasteWithoutTextTellsTheUser) {
    MsgBoxResponder boxes;
    // The answer is set up before the paste because the box is raised inside Clip_Paste.
    boxes.answer(vbOK, "データの型が一致しません！");
    Clip_Paste(&widget);
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
    EXPECT_EQ(grid->GetText(1, 1), "1-1");
}

TEST_F(ClipboardOps, WhileACellIsEditedTheEditorsTextIsUsed) {
    widget.setCurrentIndex(grid->index(0, 0));
    widget.edit(grid->index(0, 0));
    auto *editor = qobject_cast<QLineEdit *>(widget.activeEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText("abcdef");
    editor->setSelection(2, 2);
    Clip_Copy(editor);
    EXPECT_EQ(clip(), "cd");
    QGuiApplication::clipboard()->setText("XY");
    editor->setSelection(0, 1);
    Clip_Paste(editor);
    EXPECT_EQ(editor->text(), "XYbcdef");
    EXPECT_EQ(grid->GetText(1, 1), "1-1"); // the cell changes when the edit ends
}
