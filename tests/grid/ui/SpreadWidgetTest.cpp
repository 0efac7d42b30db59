#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <functional>
#include <QToolTip>
#include <gtest/gtest.h>

#include "controls/FocusOrder.h"
#include "grid/ClaSpread.h"
#include "grid/ui/SpanHeaderView.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/TextLiterals.h"
#include "support/GridTyping.h"
#include "support/WidgetKeys.h"
#include "support/WarningLog.h"

using namespace doza;

namespace {

void sendKey(QWidget *w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void click(QWidget *w, const QPoint &pos) {
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

class SpreadWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        widget.resize(700, 400);
        widget.show();
        grid = widget.grid();
        grid->SetMaxCols(5);
        grid->SetMaxRows(20);
        spread.StartObject(grid);
    }
    QModelIndex at(int col, int row) const { return grid->index(row - 1, col - 1); }

    SpreadWidget widget;
    GridModel *grid = nullptr;
    ClaSpread spread;
};

} // namespace

TEST_F(SpreadWidgetTest, TheViewFollowsTheModel) {
    spread.ColWidth(2, 12.5);
    spread.CellHidden(3, kGridLeave, true);
    spread.CellHidden(kGridLeave, 4, true);
    spread.RowHeight(0, 30);
    spread.RowHeight(kGridAll, 20);
    spread.CellValue(2, 0, "見出し");
    EXPECT_EQ(widget.columnWidth(1), SpreadWidget::WidthToPixels(12.5));
    EXPECT_TRUE(widget.isColumnHidden(2));
    EXPECT_TRUE(widget.isRowHidden(3));
    EXPECT_EQ(widget.horizontalHeader()->height(), SpreadWidget::HeightToPixels(30));
    EXPECT_EQ(widget.rowHeight(7), SpreadWidget::HeightToPixels(20));
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), "見出し");
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), "A");

    grid->SetColsFrozen(2);
    ASSERT_TRUE(widget.frozenView()->isVisible());
    EXPECT_FALSE(widget.frozenView()->isColumnHidden(0));
    EXPECT_FALSE(widget.frozenView()->isColumnHidden(1));
    EXPECT_TRUE(widget.frozenView()->isColumnHidden(3));
    EXPECT_TRUE(widget.frozenView()->isRowHidden(3));
    EXPECT_EQ(widget.frozenView()->width() - 2 * widget.frozenView()->frameWidth(),
              widget.columnWidth(0) + widget.columnWidth(1));
    // Its own heading is what shows over the frozen columns, not the scrolling one beneath it.
    const QPoint overFrozenHeading = widget.frozenView()->horizontalHeader()->mapTo(&widget, QPoint(2, 2));
    EXPECT_EQ(widget.childAt(overFrozenHeading), widget.frozenView()->horizontalHeader()->viewport());

    spread.AddCellSpan(1, 1, 2, 1);
    EXPECT_EQ(widget.columnSpan(0, 0), 2);
    spread.MoveActiveCell(4, 10);
    EXPECT_EQ(widget.currentIndex(), at(4, 10));
    grid->SetColsFrozen(0);
    EXPECT_FALSE(widget.frozenView()->isVisible());
}

TEST_F(SpreadWidgetTest, TheHeadingsKeepTheirSetSizes) {
    spread.ColWidth(0, 6);
    spread.RowHeight(0, 30);
    QCoreApplication::processEvents(); // the table lays itself out from the event loop
    QHeaderView *rows = widget.verticalHeader();
    EXPECT_EQ(rows->width(), SpreadWidget::WidthToPixels(6));
    EXPECT_EQ(rows->sizeHint().width(), SpreadWidget::WidthToPixels(6));
    EXPECT_EQ(widget.horizontalHeader()->sizeHint().height(), SpreadWidget::HeightToPixels(30));
    // The cells start beside the row heading and below the column heading.
    EXPECT_EQ(widget.viewport()->geometry().left() - widget.frameWidth(), SpreadWidget::WidthToPixels(6));
    EXPECT_EQ(widget.viewport()->geometry().top() - widget.frameWidth(), SpreadWidget::HeightToPixels(30));
    // Row captions still report their clicks, as the table's own heading did.
    EXPECT_TRUE(rows->sectionsClickable());
}

// A view made over a grid already filled (as a screen's list is) lays out its heading as one made first and
// filled after: the heading as tall as its row or its wrapped captions, the cells just below it in both views.
TEST(SpreadWidgetHeading, AViewOverAFilledGridPlacesItsHeadingAsTheCaptionsNeed) {
    struct Case {
        int rows;
        double headingHeight; // 0: the grid's own
        const char *caption;
        int pointSize;
    };
    const Case cases[] = {
        {0, 0, "", 9},
        {20, 0, "番号", 9},
        {300, 0, "番号", 9},
        {300, 30, "番号", 14},
        {300, 0, "担当不動産鑑定士の氏名と登録番号", 9},
        {300, 0, "担当不動産鑑定士の氏名と登録番号", 16},
        {50, 40, "担当不動産鑑定士の氏名と登録番号", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rows, %2 pt, %3").arg(c.rows).arg(c.pointSize).arg(c.caption).toStdString());
        GridModel grid;
        grid.SetMaxCols(5);
        grid.SetMaxRows(c.rows);
        grid.SetColWidth(3, 6);
        if (c.headingHeight > 0)
            grid.SetRowHeight(0, c.headingHeight);
        grid.SetText(3, 0, QString::fromUtf8(c.caption));
        grid.SetColsFrozen(1);
        QWidget form;
        QFont font = form.font();
        font.setPointSize(c.pointSize);
        form.setFont(font);
        form.resize(700, 400);
        auto *view = new SpreadWidget(&form, &grid);
        view->resize(700, 400);
        form.show();
        QCoreApplication::processEvents();

        auto *heading = qobject_cast<SpanHeaderView *>(view->horizontalHeader());
        ASSERT_NE(heading, nullptr);
        const int set = SpreadWidget::HeightToPixels(grid.RowHeight(0));
        const int expected = std::max(set, heading->wrappedHeight(set));
        EXPECT_EQ(heading->height(), expected);
        EXPECT_EQ(heading->sizeHint().height(), expected);
        EXPECT_EQ(view->viewport()->geometry().top() - view->frameWidth(), expected);
        QTableView *frozen = view->frozenView();
        EXPECT_EQ(frozen->horizontalHeader()->height(), expected);
        EXPECT_EQ(frozen->viewport()->geometry().top() - frozen->frameWidth(), expected);
    }
}

TEST_F(SpreadWidgetTest, TheCurrentCellNeverHidesUnderTheFrozenColumns) {
    grid->SetMaxCols(30);
    for (int c = 1; c <= 30; ++c)
        spread.ColWidth(c, 12);
    grid->SetColsFrozen(5);
    QApplication::processEvents();
    const auto frozenWidth = [&] { return widget.frozenView()->width() - 2 * widget.frozenView()->frameWidth(); };
    // Scrolled to the far right, then sent back to the first scrolling column by the program or a click.
    for (const int target : {6, 7, 12}) {
        SCOPED_TRACE(target);
        widget.horizontalScrollBar()->setValue(widget.horizontalScrollBar()->maximum());
        spread.MoveActiveCell(target, 3);
        QApplication::processEvents();
        EXPECT_GE(widget.visualRect(at(target, 3)).left(), frozenWidth() - 1);
        EXPECT_LE(widget.visualRect(at(target, 3)).right(), widget.viewport()->width());
    }
}

// A grid filled while its page is hidden, then shown (the page still at its first small size, laid out after):
// putting the cursor on a frozen column leaves the scrolling columns where they were.
TEST(SpreadWidgetFrozen, ACursorOnAFrozenColumnNeverScrollsTheOthersAway) {
    QWidget form;
    form.resize(700, 400);
    auto *page = new QWidget(&form);
    page->hide();
    auto *widget = new SpreadWidget(page);
    GridModel *grid = widget->grid();
    grid->SetMaxCols(12);
    for (int c = 1; c <= 12; ++c)
        grid->SetColWidth(c, 10);
    grid->SetColsFrozen(3);
    form.show();
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        grid->SetMaxRows(5 + pass);
        grid->SetActiveCell(1 + pass % 2, 1);
        page->show();
        page->setGeometry(0, 0, 700, 400);
        widget->setGeometry(0, 0, 700, 400);
        QApplication::processEvents();
        EXPECT_EQ(widget->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(widget->columnViewportPosition(3), 3 * SpreadWidget::WidthToPixels(10));
        page->hide();
        widget->resize(100, 30);
    }
}

TEST_F(SpreadWidgetTest, AHeaderSpanDrawsOneCaptionOverItsColumns) {
    grid->SetText(2, 0, "価格");
    grid->AddCellSpan(2, 0, 2, 5); // a header span is one row high whatever is asked
    ASSERT_EQ(grid->Spans().size(), 1u);
    EXPECT_EQ(grid->Spans()[0].rows, 1);
    EXPECT_EQ(widget.rowSpan(0, 1), 1); // no data cell is joined
    auto *header = qobject_cast<SpanHeaderView *>(widget.horizontalHeader());
    ASSERT_NE(header, nullptr);
    const QRect whole = header->paintedRect(1);
    EXPECT_EQ(header->paintedRect(2), whole);
    EXPECT_EQ(whole.width(), widget.columnWidth(1) + widget.columnWidth(2));
    EXPECT_EQ(header->paintedRect(3).width(), widget.columnWidth(3));
    // Row edits leave the captions alone; removing the span's first column removes the span.
    grid->InsertRows(1, 2);
    grid->DeleteRows(1, 1);
    EXPECT_EQ(header->paintedRect(2), whole);
    grid->DeleteCols(2, 1);
    EXPECT_TRUE(grid->Spans().empty());
    EXPECT_EQ(header->paintedRect(1).width(), widget.columnWidth(1));
}

// Rows that come in, between rows or at the end, show at the grid's height; the rows they move keep their own.
TEST_F(SpreadWidgetTest, RowsThatComeInShowAtTheGridsHeightAndMovedRowsKeepTheirOwn) {
    spread.RowHeight(kGridAll, 20);
    spread.CellHidden(kGridLeave, 4, true);
    grid->SetRowHeight(6, 30);
    grid->SetColsFrozen(1);
    grid->InsertRows(2, 3); // the hidden row is now 7, the tall one 9
    grid->SetMaxRows(30);
    for (QTableView *view : {static_cast<QTableView *>(&widget), widget.frozenView()})
        for (int r = 1; r <= 30; ++r) {
            const int height = r == 7 ? 0 : SpreadWidget::HeightToPixels(r == 9 ? 30 : 20); // hidden: no height
            EXPECT_EQ(view->rowHeight(r - 1), height) << r;
            EXPECT_EQ(view->isRowHidden(r - 1), r == 7) << r;
        }
}

TEST_F(SpreadWidgetTest, RedrawOffGathersTheChangesIntoOneRefresh) {
    int resets = 0;
    QObject::connect(grid, &QAbstractItemModel::modelReset, [&] { ++resets; });
    grid->SetReDraw(false);
    grid->SetMaxRows(0);
    for (int i = 1; i <= 2000; ++i) {
        spread.InsertRow(kGridLast, 1);
        spread.CellValue(1, kGridLast, QString::number(i));
    }
    spread.CellHidden(kGridLeave, 1500, true);
    spread.ColWidth(kGridAll, 6);
    QApplication::processEvents();
    EXPECT_EQ(resets, 0);
    grid->SetReDraw(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(widget.model()->rowCount(), 2000);
    EXPECT_TRUE(widget.isRowHidden(1499));
    EXPECT_FALSE(widget.isRowHidden(1498));
    EXPECT_EQ(widget.columnWidth(4), SpreadWidget::WidthToPixels(6));
    EXPECT_EQ(grid->data(at(1, 2000)).toString(), "2000");
}

TEST_F(SpreadWidgetTest, TypingInACellRaisesChangeAndEnterMovesTheCursor) {
    spread.SetupCellTypeFloat(1, kGridAll, 1, "999999", "-999999", 2, false, true);
    grid->SetEditEnterAction(kEnterDown);
    std::vector<std::pair<int, int>> changes;
    std::vector<bool> editModes;
    QObject::connect(grid, &GridModel::Change, [&](int c, int r) { changes.emplace_back(c, r); });
    QObject::connect(grid, &GridModel::EditModeChanged, [&](int, int, bool on) { editModes.push_back(on); });
    spread.MoveActiveCell(1, 1);
    widget.edit(at(1, 1));
    auto *editor = qobject_cast<QLineEdit *>(widget.activeEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(grid->EditMode());
    editor->setText("1234.5");
    sendKey(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->GetText(1, 1), "1234.5");
    EXPECT_EQ(grid->DisplayText(1, 1), "1,234.50");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(editModes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->ActiveRow(), 2);
    EXPECT_EQ(widget.currentIndex(), at(1, 2));

    // Enter outside the editor moves too; a hidden row is passed over.
    spread.CellHidden(kGridLeave, 3, true);
    sendKey(&widget, Qt::Key_Return);
    EXPECT_EQ(grid->ActiveRow(), 4);

    // Locked cells open no editor.
    spread.CellLock(2, 4, true);
    widget.edit(at(2, 4));
    EXPECT_EQ(widget.activeEditor(), nullptr);
}

// A limit set in bytes counts a full-width character as two, in one-line and multi-line editors alike; a limit
// in characters still counts characters. A conversion or paste past the limit is refused whole, never cut, and
// the editor says what the cell takes.
TEST_F(SpreadWidgetTest, ByteLimitedCellsCountFullWidthCharactersTwice) {
    grid->SetCellType(GridBlock(2, kGridAll, 3, kGridAll), kCellTypeEdit);
    grid->SetTypeMaxEditLen(GridBlock(2, kGridAll, 3, kGridAll), 4);
    grid->SetTypeMaxEditLenInBytes(GridBlock(2, kGridAll), true);
    const QString bytesNote = QStringLiteral("全角2文字（半角4文字）までしか入力できません。");
    const QString charsNote = QStringLiteral("4文字までしか入力できません。");
    struct Case {
        int col;
        bool typed; // keystroke by keystroke, else one confirmed conversion
        const char *input;
        const char *kept;
        bool noted;
    } cases[] = {
        {2, true, "住宅地区", "住宅", true},
        {2, true, "ab住宅", "ab住", true},
        {2, true, "ｱｲｳｴｵ", "ｱｲｳｴ", true}, // half-width katakana is one byte
        {2, false, "住宅地区", "", true},  // the conversion that would pass the limit is refused whole
        {2, false, "商業", "商業", false},
        {3, false, "住宅地区", "住宅地区", false},
        {3, false, "住宅地区等", "", true},
    };
    int row = 1;
    for (const Case &c : cases) {
        QToolTip::hideText();
        spread.MoveActiveCell(c.col, row);
        widget.edit(at(c.col, row));
        auto *editor = qobject_cast<QLineEdit *>(widget.activeEditor());
        ASSERT_NE(editor, nullptr);
        if (c.typed)
            test::TypeInto(editor, QString::fromUtf8(c.input));
        else
            test::CommitInto(editor, QString::fromUtf8(c.input));
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  c.noted ? (c.col == 2 ? bytesNote : charsNote) : QString())
            << c.input;
        test::PressEnter(editor);
        QApplication::processEvents();
        EXPECT_EQ(grid->GetText(c.col, row), QString::fromUtf8(c.kept)) << c.input;
        ++row;
    }

    grid->SetTypeEditMultiLine(GridBlock(2, kGridAll), true);
    spread.MoveActiveCell(2, row);
    widget.edit(at(2, row));
    auto *area = qobject_cast<QPlainTextEdit *>(widget.activeEditor());
    ASSERT_NE(area, nullptr);
    QToolTip::hideText();
    test::CommitInto(area, QStringLiteral("住宅地区"));
    EXPECT_EQ(area->toPlainText(), QString());
    EXPECT_EQ(QToolTip::text(), bytesNote);
    test::CommitInto(area, QStringLiteral("住宅"));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("住宅"));
}

// Typing on a cell replaces its value, in the multi-line cells as in the one-line ones.
TEST_F(SpreadWidgetTest, TypingOnACellReplacesItsValueInEveryEditCell) {
    grid->SetCellType(GridBlock(kGridAll, kGridAll), kCellTypeEdit);
    grid->SetTypeMaxEditLen(GridBlock(kGridAll, kGridAll), 200);
    grid->SetTypeEditMultiLine(GridBlock(2, kGridAll), true);
    for (int col : {1, 2}) {
        grid->SetText(col, 1, QStringLiteral("Suzuki"));
        widget.setFocus();
        spread.MoveActiveCell(col, 1);
        QApplication::processEvents();
        for (QChar c : QStringLiteral("Sato")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget.activeEditor() ? widget.activeEditor() : &widget, &key);
        }
        ASSERT_NE(widget.activeEditor(), nullptr) << col;
        QApplication::processEvents();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(widget.activeEditor(), &tab);
        QApplication::processEvents();
        EXPECT_FALSE(grid->EditMode()) << col;
        EXPECT_EQ(grid->GetText(col, 1), QStringLiteral("Sato")) << col;
    }
}

// Tab in a cell's multi-line editor moves on, as in the one-line editors: the text keeps no tab character.
TEST_F(SpreadWidgetTest, TabInAMultiLineCellMovesOnAndTypesNoTab) {
    grid->SetCellType(GridBlock(2, kGridAll), kCellTypeEdit);
    grid->SetTypeMaxEditLen(GridBlock(2, kGridAll), 200);
    grid->SetTypeEditMultiLine(GridBlock(2, kGridAll), true);
    spread.MoveActiveCell(2, 1);
    widget.edit(at(2, 1));
    auto *editor = qobject_cast<QPlainTextEdit *>(widget.activeEditor());
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setPlainText(QStringLiteral("角地"));
    editor->moveCursor(QTextCursor::End);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(editor, &tab);
    QApplication::processEvents();
    EXPECT_EQ(grid->GetText(2, 1), QStringLiteral("角地"));
    EXPECT_FALSE(grid->EditMode());
    EXPECT_NE(widget.currentIndex(), at(2, 1));
}

// Tab and Shift+Tab end the edit and move to the next (previous) cell without opening it: an arrow then moves
// the cell, and what is typed replaces the text of the cell it lands on.
TEST_F(SpreadWidgetTest, TabMovesOnWithoutEditingTheNextCell) {
    grid->SetText(2, 1, QStringLiteral("7"));
    grid->SetText(3, 1, QStringLiteral("9"));
    widget.setFocus();
    spread.MoveActiveCell(1, 1);
    widget.edit(at(1, 1));
    auto *editor = qobject_cast<QLineEdit *>(widget.activeEditor());
    ASSERT_NE(editor, nullptr);
    test::TypeInto(editor, QStringLiteral("R2"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    QApplication::processEvents();
    EXPECT_EQ(grid->GetText(1, 1), QStringLiteral("R2"));
    EXPECT_EQ(widget.currentIndex(), at(2, 1));
    EXPECT_EQ(widget.activeEditor(), nullptr);
    EXPECT_FALSE(grid->EditMode());
    sendKey(&widget, Qt::Key_Right);
    EXPECT_EQ(widget.currentIndex(), at(3, 1));
    QKeyEvent four(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    QApplication::sendEvent(&widget, &four);
    ASSERT_NE(widget.activeEditor(), nullptr);
    test::PressEnter(widget.activeEditor());
    QApplication::processEvents();
    EXPECT_EQ(grid->GetText(3, 1), QStringLiteral("4"));
    EXPECT_EQ(grid->GetText(2, 1), QStringLiteral("7"));

    widget.edit(at(3, 1));
    ASSERT_NE(widget.activeEditor(), nullptr);
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(widget.activeEditor(), &backtab);
    QApplication::processEvents();
    EXPECT_EQ(widget.currentIndex(), at(2, 1));
    EXPECT_EQ(widget.activeEditor(), nullptr);
}

TEST_F(SpreadWidgetTest, ClicksTickCheckBoxesAndPressButtons) {
    spread.SetupCellTypeCheck(1, kGridAll, true, QString());
    spread.SetupCellTypeButton(2, 1, true, "詳細");
    spread.CellLock(1, 3, true);
    std::vector<std::tuple<int, int, int>> clicked;
    QObject::connect(grid, &GridModel::ButtonClicked,
                     [&](int c, int r, int down) { clicked.emplace_back(c, r, down); });
    click(widget.viewport(), widget.visualRect(at(1, 2)).center());
    EXPECT_EQ(grid->GetText(1, 2), "1");
    click(widget.viewport(), widget.visualRect(at(2, 1)).center());
    click(widget.viewport(), widget.visualRect(at(1, 3)).center()); // locked: nothing
    EXPECT_EQ(grid->GetText(1, 3), "");
    EXPECT_EQ(clicked, (std::vector<std::tuple<int, int, int>>{{1, 2, 1}, {2, 1, 0}}));
}

TEST_F(SpreadWidgetTest, ScreenCanKeepTheCursorWhereItIs) {
    QObject::connect(grid, &GridModel::LeaveCell, [](int, int, int newCol, int, bool *cancel) {
        if (newCol == 3)
            *cancel = true;
    });
    spread.MoveActiveCell(1, 1);
    widget.setCurrentIndex(at(3, 5));
    QApplication::processEvents();
    EXPECT_EQ(grid->ActiveCol(), 1);
    EXPECT_EQ(widget.currentIndex(), at(1, 1));
    widget.setCurrentIndex(at(2, 5));
    EXPECT_EQ(grid->ActiveCol(), 2);
    EXPECT_EQ(grid->ActiveRow(), 5);
}

TEST_F(SpreadWidgetTest, ClicksKeysAndDragsAreHeardAsMovesAndKeepTheRangeTheyMake) {
    std::vector<std::pair<int, int>> moves;
    QObject::connect(grid, &GridModel::activeCellChanged, [&](int c, int r) { moves.emplace_back(c, r); });
    click(widget.viewport(), widget.visualRect(at(2, 3)).center());
    sendKey(&widget, Qt::Key_Down);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{2, 3}, {2, 4}}));
    EXPECT_EQ(grid->ActiveRow(), 4);

    // A screen that moves the cursor elsewhere while it hears the click is followed by the view.
    moves.clear();
    const auto redirect = QObject::connect(grid, &GridModel::activeCellChanged, [&](int c, int r) {
        if (c == 3)
            spread.MoveActiveCell(4, r);
    });
    click(widget.viewport(), widget.visualRect(at(3, 6)).center());
    QObject::disconnect(redirect);
    EXPECT_EQ(grid->ActiveCol(), 4);
    EXPECT_EQ(widget.currentIndex(), at(4, 6));

    // Dragging over rows 2–4 moves the cursor as it goes; hearing those moves does not drop the range.
    QWidget *const vp = widget.viewport();
    const QPoint from = widget.visualRect(at(1, 2)).center(), to = widget.visualRect(at(1, 4)).center();
    QMouseEvent press(QEvent::MouseButtonPress, from, vp->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, vp->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    EXPECT_EQ(grid->ActiveRow(), 4);
    EXPECT_TRUE(widget.selectionModel()->isSelected(at(1, 2)));
    EXPECT_TRUE(widget.selectionModel()->isSelected(at(1, 4)));
    const GridBlock b = grid->SelBlock();
    EXPECT_EQ(b.row, 2);
    EXPECT_EQ(b.row2, 4);
}

TEST_F(SpreadWidgetTest, SelectionIsKeptAsTheGridsBlock) {
    widget.selectRow(2);
    GridBlock b = grid->SelBlock();
    EXPECT_EQ(b.col, kGridAll);
    EXPECT_EQ(b.row, 3);
    widget.selectColumn(1);
    b = grid->SelBlock();
    EXPECT_EQ(b.col, 2);
    EXPECT_EQ(b.row, kGridAll);
    grid->SelectBlock(GridBlock(2, 2, 3, 4));
    EXPECT_TRUE(widget.selectionModel()->isSelected(at(3, 4)));
    EXPECT_FALSE(widget.selectionModel()->isSelected(at(1, 1)));
}

// A screen's member grid dies before the screen's child views do; a view also outlives a grid freed on its
// own. Neither view may touch the freed grid afterwards (the sanitizer run catches any read).
TEST(SpreadWidgetOwnership, AViewOutlivesTheGridItWasGiven) {
    struct Screen : QWidget {
        GridModel grid;
        SpreadWidget *view = nullptr;
        QLineEdit *editor = nullptr;
        Screen() {
            grid.SetMaxCols(3);
            grid.SetMaxRows(5);
            grid.SetColsFrozen(1);
            view = new SpreadWidget(this, &grid);
            view->resize(400, 200);
            view->edit(grid.index(1, 1)); // an open editor must not write back into the freed grid
            editor = qobject_cast<QLineEdit *>(view->activeEditor());
        }
    };
    auto *screen = new Screen;
    screen->show();
    ASSERT_NE(screen->editor, nullptr);
    screen->editor->setText("7");
    delete screen;

    auto grid = std::make_unique<GridModel>();
    grid->SetMaxCols(3);
    grid->SetMaxRows(5);
    SpreadWidget view(nullptr, grid.get());
    view.resize(400, 200);
    view.show();
    view.setCurrentIndex(grid->index(2, 2));
    grid.reset();
    EXPECT_EQ(view.grid(), nullptr);
    // The view still takes the user's input and paints, as an empty grid.
    sendKey(&view, Qt::Key_Return);
    view.resize(300, 150);
    view.horizontalHeader()->resizeSection(0, 50);
    QApplication::processEvents();
    EXPECT_FALSE(view.grab().isNull());
}

// A grid signals its changes while a view shows it: the count of views follows views made and freed.
TEST(SpreadWidgetOwnership, AGridThatOutlivesItsViewsStopsSignalling) {
    GridModel grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(2);
    int changes = 0;
    QObject::connect(&grid, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    auto settle = [&] {
        changes = 0;
        grid.SetText(1, 1, grid.GetText(1, 1) + "x");
        QApplication::processEvents();
        return changes;
    };
    auto first = std::make_unique<SpreadWidget>(nullptr, &grid);
    {
        SpreadWidget second(nullptr, &grid);
        EXPECT_EQ(settle(), 1);
    }
    EXPECT_EQ(settle(), 1);
    first.reset();
    EXPECT_EQ(settle(), 0);
    EXPECT_EQ(grid.GetText(1, 1), "xxx");
}

// A change of the grid that takes the edited cell away (a refresh, rows or columns removed by the cell's own change
// handler) ends the editor in its view: no editor is left to a cell that is gone, and the edit mode ends on its cell.
TEST_F(SpreadWidgetTest, AnEditorEndsWithItsCell) {
    grid->SetEditEnterAction(kEnterDown);
    struct Case {
        const char *name;
        std::function<void()> onChange;
    };
    const Case cases[] = {
        {"refresh",
         [&] {
             grid->SetReDraw(false);
             grid->SetReDraw(true);
         }},
        {"rows reloaded",
         [&] {
             grid->SetMaxRows(0);
             grid->SetMaxRows(20);
         }},
        {"columns removed",
         [&] {
             grid->SetMaxCols(0);
             grid->SetMaxCols(5);
         }},
    };
    const Case *running = nullptr;
    QObject::connect(grid, &GridModel::Change, [&](int, int) {
        if (running)
            running->onChange();
    });
    std::vector<std::tuple<int, int, bool>> editModes;
    QObject::connect(grid, &GridModel::EditModeChanged,
                     [&](int c, int r, bool on) { editModes.emplace_back(c, r, on); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::WarningLog log;
        editModes.clear();
        running = &c;
        spread.MoveActiveCell(1, 1);
        widget.edit(at(1, 1));
        QPointer<QWidget> editor = widget.activeEditor();
        ASSERT_NE(editor, nullptr);
        qobject_cast<QLineEdit *>(editor.data())->setText(QString::fromUtf8(c.name));
        sendKey(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        running = nullptr;
        EXPECT_TRUE(log.warnings.isEmpty()) << log.warnings.join(u'\n').toStdString();
        EXPECT_EQ(editor, nullptr);
        EXPECT_EQ(widget.activeEditor(), nullptr);
        EXPECT_EQ(editModes, (std::vector<std::tuple<int, int, bool>>{{1, 1, true}, {1, 1, false}}));
        EXPECT_FALSE(grid->EditMode());
        // The Enter that ended the edit moved on, and the view is out of its editing state: Enter on it moves too.
        EXPECT_EQ(grid->ActiveRow(), 2);
        sendKey(&widget, Qt::Key_Return);
        EXPECT_EQ(grid->ActiveRow(), 3);
        widget.edit(at(2, 2));
        EXPECT_NE(widget.activeEditor(), nullptr);
        sendKey(widget.activeEditor(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(widget.activeEditor(), nullptr);
    }
}

// A key typed on a frozen column's cell opens its editor in the frozen view, where the cell shows, not beneath it.
TEST_F(SpreadWidgetTest, AFrozenColumnsCellIsEditedWhereItShows) {
    test::WarningLog log;
    grid->SetEditEnterAction(kEnterDown);
    grid->SetColsFrozen(2);
    QApplication::processEvents();
    ASSERT_TRUE(widget.frozenView()->isVisible());
    spread.MoveActiveCell(1, 3);
    widget.setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(&widget, &key);
    auto *editor = qobject_cast<QLineEdit *>(widget.activeEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), widget.frozenView()->viewport());
    EXPECT_EQ(editor->text(), QStringLiteral("7"));
    sendKey(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid->GetText(1, 3), QStringLiteral("7"));
    EXPECT_EQ(grid->ActiveRow(), 4);
    EXPECT_EQ(widget.activeEditor(), nullptr);
    // Moving on while a frozen cell is edited commits it in its own view.
    spread.MoveActiveCell(2, 4);
    widget.edit(at(2, 4));
    qobject_cast<QLineEdit *>(widget.activeEditor())->setText(QStringLiteral("8"));
    spread.MoveActiveCell(4, 6);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid->GetText(2, 4), QStringLiteral("8"));
    EXPECT_EQ(widget.activeEditor(), nullptr);
    EXPECT_TRUE(log.warnings.isEmpty()) << log.warnings.join(u'\n').toStdString();
}

// A right click reports its cell on the frozen columns as on the others, so the screens' menus open there too.
TEST_F(SpreadWidgetTest, ARightClickOnAFrozenColumnReportsItsCell) {
    grid->SetColsFrozen(2);
    QApplication::processEvents();
    ASSERT_TRUE(widget.frozenView()->isVisible());
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&widget, &SpreadWidget::RightClick, [&](int col, int row, const QPoint &) {
        clicks.emplace_back(col, row);
    });
    const auto rightClick = [](QTableView *view, const QModelIndex &index) {
        const QPoint pos = view->visualRect(index).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &event);
    };
    rightClick(widget.frozenView(), at(1, 3));
    rightClick(&widget, at(4, 5));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 3}, {4, 5}}));
}

// The input method of a grid, however a screen switches it: closed, it stays closed on the view when the cursor
// moves and holds for the editors made in it, text cells' too; the user's 半角/全角 opens it there as it opens a
// closed input method, until the grid takes the focus again; opened by the screen, every editor takes it.
TEST(SpreadWidgetInputMethod, TheGridsSwitchHoldsForTheViewAndTheEditorsMadeInIt) {
    struct Screen {
        const char *how;
        std::function<void(SpreadWidget &, ClsIME &)> bind; // at the screen's load
        bool closesOnFocus;
    };
    const Screen screens[] = {
        {"closed when the focus comes into the view",
         [](SpreadWidget &view, ClsIME &ime) {
             ime.SetContext(&view);
             QObject::connect(qApp, &QApplication::focusChanged, &view, [&view, &ime](QWidget *old, QWidget *now) {
                 if (now == &view && !view.isAncestorOf(old))
                     ime.SetIMEMode(false);
             });
         },
         true},
        {"kept off within the grid", [](SpreadWidget &view, ClsIME &) { KeepInputMethodOffWithin(&view); }, true},
        {"closed once, then opened by the screen",
         [](SpreadWidget &view, ClsIME &ime) {
             ime.SetContext(&view);
             ime.SetIMEMode(false);
         },
         false}};
    enum Cell { Number = 1, Text, Letters, Word, Code };
    for (const Screen &screen : screens) {
        SCOPED_TRACE(screen.how);
        QWidget form;
        auto *before = new QLineEdit(&form);
        auto *view = new SpreadWidget(&form);
        view->move(0, 30);
        view->resize(500, 300);
        GridModel *g = view->grid();
        g->SetMaxCols(5);
        g->SetMaxRows(3);
        ClaSpread spread;
        spread.StartObject(g);
        spread.SetupCellTypeFloat(Number, kGridAll, 1, "999", "0", 1, false, false);
        spread.SetupCellTypeEdit(Text, kGridAll, 0, 20, 0, 1, false);
        spread.SetupCellTypeEdit(Letters, kGridAll, 0, 20, 2, 1, false);
        spread.SetupCellTypeComboBox(Word, kGridAll, true);
        spread.SetupCellTypeComboBox(Code, kGridAll, false);
        ClsIME ime;
        screen.bind(*view, ime);
        form.show();
        QApplication::setActiveWindow(&form);
        const auto enterGrid = [&] {
            before->setFocus();
            view->setFocus();
            QApplication::processEvents();
        };
        enterGrid();
        EXPECT_FALSE(view->testAttribute(Qt::WA_InputMethodEnabled));
        // Keys move the cursor over cells the view would take Japanese in.
        for (int col : {Text, Number, Text}) {
            g->SetActiveCell(col, 2);
            EXPECT_FALSE(view->testAttribute(Qt::WA_InputMethodEnabled)) << col;
        }
        const auto editorOf = [&](int col) -> QWidget * {
            g->SetActiveCell(col, 1);
            view->edit(g->index(0, col - 1));
            QWidget *editor = view->activeEditor();
            if (editor)
                editor->setFocus();
            QApplication::processEvents();
            return editor;
        };
        for (int col : {Number, Letters, Code, Word, Text}) {
            QWidget *editor = editorOf(col);
            ASSERT_NE(editor, nullptr) << col;
            EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled)) << col;
        }
        if (screen.closesOnFocus) {
            // 半角/全角 in the text cell opens it; it stays open over the grid's cells and editors.
            test::PressKey(view->activeEditor(), Qt::Key_Zenkaku_Hankaku);
            EXPECT_TRUE(view->activeEditor()->testAttribute(Qt::WA_InputMethodEnabled));
            EXPECT_TRUE(view->testAttribute(Qt::WA_InputMethodEnabled));
            QWidget *number = editorOf(Number);
            ASSERT_NE(number, nullptr);
            EXPECT_TRUE(number->testAttribute(Qt::WA_InputMethodEnabled));
            // The grid taking the focus again closes it.
            enterGrid();
            EXPECT_FALSE(view->testAttribute(Qt::WA_InputMethodEnabled));
            QWidget *text = editorOf(Text);
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->testAttribute(Qt::WA_InputMethodEnabled));
        } else {
            // Opened while a cell is edited: that editor and the view take it at once, later editors too.
            ime.SetIMEMode(true);
            EXPECT_TRUE(view->testAttribute(Qt::WA_InputMethodEnabled));
            EXPECT_TRUE(view->activeEditor()->testAttribute(Qt::WA_InputMethodEnabled));
            QWidget *number = editorOf(Number);
            ASSERT_NE(number, nullptr);
            EXPECT_TRUE(number->testAttribute(Qt::WA_InputMethodEnabled));
        }
        // An input outside the grid keeps its own.
        before->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(before->testAttribute(Qt::WA_InputMethodEnabled));
    }
}

// A pick from a combo cell's list ends the edit, opened from the grid (Alt+Down) or from the cell's own box: the
// value is the cell's, the next arrow moves the grid and the next digits go into the cell reached.
TEST_F(SpreadWidgetTest, APickFromAComboCellsListEndsTheEditAndTheGridTakesTheKeys) {
    enum Cell { Choice = 2, Number };
    spread.SetupCellTypeComboBox(Choice, kGridAll, false);
    grid->SetTypeComboBoxList(GridBlock(Choice, 1, Choice, 20), U("公開\t非公開"));
    spread.SetupCellTypeFloat(Number, kGridAll, 0, "999", "0", 1, false, false);
    QApplication::setActiveWindow(&widget);
    for (const bool fromTheBox : {false, true}) {
        SCOPED_TRACE(fromTheBox ? "the box's own list" : "Alt+Down on the grid");
        const int row = fromTheBox ? 5 : 2;
        grid->SetActiveCell(Choice, row);
        widget.setFocus();
        QComboBox *cb = nullptr;
        if (fromTheBox) {
            widget.edit(at(Choice, row));
            cb = qobject_cast<QComboBox *>(widget.activeEditor());
            ASSERT_NE(cb, nullptr);
            cb->setFocus();
            cb->showPopup();
        } else {
            QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
            QApplication::sendEvent(&widget, &altDown);
            cb = qobject_cast<QComboBox *>(widget.activeEditor());
            ASSERT_NE(cb, nullptr);
        }
        QApplication::processEvents();
        ASSERT_TRUE(cb->view()->isVisible());
        cb->view()->setCurrentIndex(cb->model()->index(1, 0));
        // Checked before the events run on: offscreen, the window activations that follow end any editor.
        sendKey(cb->view(), Qt::Key_Return);
        EXPECT_EQ(grid->GetText(Choice, row), U("非公開"));
        EXPECT_EQ(widget.activeEditor(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), &widget);
        // Down moves to the next row and leaves the value as picked.
        sendKey(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(grid->ActiveRow(), row + 1);
        EXPECT_EQ(grid->GetText(Choice, row), U("非公開"));
        // Right, then digits: they open the number cell and stand in it.
        sendKey(QApplication::focusWidget(), Qt::Key_Right);
        ASSERT_EQ(grid->ActiveCol(), int(Number));
        for (const char *digit : {"1", "0", "0"}) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, QString::fromLatin1(digit));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
        }
        sendKey(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(grid->GetText(Number, row + 1), U("100"));
    }
}

// An edit ended from outside the editor (a save ending it, a cursor move) takes only a text the cell would take
// whole: a number past the cell's range or a lone sign leaves the value it had; a whole number or an empty text
// goes in.
TEST_F(SpreadWidgetTest, AHalfTypedNumberIsNeverStoredWhenTheEditIsEndedFromOutside) {
    spread.SetupCellTypeFloat(1, kGridAll, 1, "100", "0", 2, false, true);
    spread.SetupCellTypeFloat(2, kGridAll, 1, "999", "-999", 0, false, true);
    struct Case {
        int col;
        const char *typed;
        const char *kept;
    } cases[] = {
        {1, "500", "5"}, {1, "100.5", "5"}, {2, "-", "5"}, {1, "50", "50"}, {2, "-12", "-12"}, {1, "", ""},
    };
    for (bool byMove : {false, true}) {
        int row = byMove ? 10 : 1;
        for (const Case &c : cases) {
            grid->SetText(c.col, row, "5");
            QLineEdit *e = test::TypeIntoCell(&widget, c.col, row, QString::fromUtf8(c.typed));
            ASSERT_NE(e, nullptr);
            if (*c.typed == 0)
                e->clear();
            if (byMove)
                widget.setCurrentIndex(at(4, row));
            else
                widget.EndEdit();
            QApplication::processEvents();
            EXPECT_EQ(widget.activeEditor(), nullptr);
            EXPECT_EQ(grid->GetText(c.col, row), QString::fromUtf8(c.kept)) << c.typed << (byMove ? " move" : " end");
            ++row;
        }
    }
}
