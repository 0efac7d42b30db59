/*
 * Sizes and fills the code master editors and holds the questions they share. LayOutMasterEditor
 * builds the splitter, measures toolbar and list, sizes the window and then divides its width
 * through FitMasterList. The grid helpers treat the data as plain rows of texts: ReadCodeGridRows
 * and WriteCodeGridRows are the two halves that SortCodeGrid works through. Column 0 and row 0
 * hold headings, so data starts at 1 in the grid and at 0 in CodeGridRows.
 */
#include "settings/ui/MasterEditorLayout.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Paths.h"
#include "controls/ListPlacement.h"
#include "controls/FileDialogs.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kEditorHeight = 640;
constexpr double kCodeRowHeight = 12;
// Room the grid keeps at least beside the list.
constexpr int kMinGridWidth = 360;

// The toolbar's width with its hidden tools shown as well.
int fullToolBarWidth(const QToolBar *bar) {
    // The bar's size hint leaves out hidden actions, so the width of their widgets and one spacing
    // apiece are added to it.
    int width = bar->sizeHint().width();
    const int spacing = bar->layout() ? bar->layout()->spacing() : 0;
    for (QAction *a : bar->actions()) {
        if (a->isVisible())
            continue;
        if (const QWidget *w = bar->widgetForAction(a))
            width += w->sizeHint().width() + spacing;
    }
    return width;
}

} // namespace

QSize MasterEditorSize(const QWidget *editor, const QToolBar *bar, const QRect &available, int contentWidth) {
    int margins = 0;
    if (const QLayout *layout = editor->layout()) {
        const QMargins m = layout->contentsMargins();
        margins = m.left() + m.right();
    }
    const int width = std::max(fullToolBarWidth(bar), contentWidth) + margins;
    // The screen has the last word: a toolbar of 1200 on a free width of 1024 gives 1024, and a
    // free height below 640 lowers the window too.
    return {std::min(width, available.width()), std::min(kEditorHeight, available.height())};
}

QRect AvailableScreenArea(const QWidget *widget) {
    const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FitMasterList(QSplitter *splitter, SpreadWidget *list, int editorWidth) {
    WidenColumnsToContent(list);
    // With an editor width of 1000 and columns of 700 the list gets 640, which leaves the grid its
    // 360. Below 360 the list gets 0 and the grid all of it.
    const int listWidth = std::min(SpreadFullWidth(list), std::max(editorWidth - kMinGridWidth, 0));
    splitter->setSizes({listWidth, std::max(editorWidth - listWidth, 0)});
}

void LayOutMasterEditor(QWidget *editor, QToolBar *bar, SpreadWidget *list, QWidget *pane, int paneWidth) {
    auto *splitter = new QSplitter(editor);
    splitter->addWidget(list);
    splitter->addWidget(pane);
    // The pane takes the extra width when the window grows; the list keeps its own.
    splitter->setStretchFactor(1, 1);
    auto *top = new QVBoxLayout(editor);
    top->addWidget(bar);
    top->addWidget(splitter, 1);
    // Style and font have to be applied before the size hints are read, or the measured widths
    // would belong to another look.
    editor->ensurePolished();
    int content = 0;
    // Without a pane width the toolbar alone decides how wide the window wants to be.
    if (paneWidth > 0) {
        WidenColumnsToContent(list);
        content = SpreadFullWidth(list) + splitter->handleWidth() + paneWidth;
    }
    editor->resize(MasterEditorSize(editor, bar, AvailableScreenArea(editor), content));
    // The splitter's own width: sizes that add up to more are scaled down, the grid's with the list's.
    const QMargins m = top->contentsMargins();
    FitMasterList(splitter, list, editor->width() - m.left() - m.right() - splitter->handleWidth());
}

void OnMasterRowChosen(GridModel *list, QObject *context, const std::function<void(int row)> &chosen) {
    // Heard at once for the user's moves too: a later, queued notice would take the list back to a row
    // already left when two moves come before the queue runs.
    QObject::connect(list, &GridModel::activeCellChanged, context, [chosen](int, int row) { chosen(row); });
}

void SetupCodeGrid(GridModel *g, const std::vector<LotCodeEditorColumn> &cols, int rows) {
    g->SetMaxCols(int(cols.size()));
    g->SetMaxRows(rows);
    g->ClearText(GridBlock(1, 1, g->MaxCols(), rows));
    // Columns hidden for the master shown before come back first; the loop hides those of the new
    // one.
    g->SetColHidden(-1, false);
    // Settings per column, so that inserted rows take them too.
    for (int c = 1; c <= int(cols.size()); ++c) {
        const LotCodeEditorColumn &col = cols[size_t(c - 1)];
        const GridBlock column(c, -1);
        g->SetText(c, 0, QString::fromUtf16(col.heading));
        g->SetCellType(column, c == 1 ? kCellTypeInteger : kCellTypeEdit);
        g->SetTypeMaxEditLen(column, col.bytes);
        if (c == 1) {
            g->SetTypeFloatMin(column, 0);
            g->SetTypeFloatMax(column, 99999);
        } else {
            g->SetTypeEditMultiLine(column, false);
            // Length is counted in bytes here, so a double-byte character uses up more of
            // col.bytes than a Latin one.
            g->SetTypeMaxEditLenInBytes(column, true);
        }
        g->SetColWidth(c, col.width);
        if (col.hidden)
            g->SetColHidden(c, true);
    }
    g->SetRowHeight(-1, kCodeRowHeight);
}

CodeGridRows ReadCodeGridRows(const GridModel *g) {
    CodeGridRows rows;
    rows.reserve(g->MaxRows());
    for (int r = 1; r <= g->MaxRows(); ++r) {
        QStringList cells;
        for (int c = 1; c <= g->MaxCols(); ++c)
            cells << g->GetText(c, r);
        // Grid row 1 becomes rows[0] and column 1 becomes its first cell; the headings are not
        // read.
        rows << cells;
    }
    return rows;
}

void WriteCodeGridRows(GridModel *g, const CodeGridRows &rows) {
    g->SetReDraw(false);
    g->ClearText(GridBlock(1, 1, g->MaxCols(), g->MaxRows()));
    // What does not fit is dropped: 120 rows written to a grid of 100 lose the last 20. Fewer rows
    // than the grid has leave the rest empty, since all cells were cleared before.
    for (int r = 1; r <= std::min(int(rows.size()), g->MaxRows()); ++r) {
        for (int c = 1; c <= std::min(int(rows[r - 1].size()), g->MaxCols()); ++c) {
            if (!rows[r - 1][c - 1].isEmpty())
                g->SetText(c, r, rows[r - 1][c - 1]);
        }
    }
    g->SetReDraw(true);
}

void InsertCodeGridRowAsked(GridModel *g) {
    const int row = g->ActiveRow();
    if (row < 1)
        return;
    if (MsgBox(VbFormat(row, QStringLiteral("###")) + QStringLiteral("行目に行を挿入しても良いですか？"),
               vbQuestion | vbOKCancel) != vbOK)
        return;
    g->InsertRows(row);
    g->SetRowHeight(-1, kCodeRowHeight);
}

void DeleteCodeGridRowsAsked(GridModel *g, const QString &question) {
    if (MsgBox(question, vbQuestion | vbOKCancel) != vbOK)
        return;
    const GridBlock sel = g->SelBlock();
    // A block whose rows are below 1, such as whole columns, stands for rows 1 to the last. The
    // question comes first, so a refusal leaves the grid alone.
    const int first = sel.row < 1 ? 1 : sel.row;
    const int last = sel.row2 < 1 ? g->MaxRows() : std::min(sel.row2, g->MaxRows());
    g->SetReDraw(false);
    // Goes from the bottom up, since a deletion moves the rows below it: for rows 3 to 5 it
    // deletes 5, 4 and 3, and the numbers still to come stay right.
    for (int r = last; r >= first; --r)
        g->DeleteRows(r);
    g->SetReDraw(true);
    g->SetRowHeight(-1, kCodeRowHeight);
}

void ToggleRangeMode(SpreadWidget *grid) {
    GridModel *g = grid->grid();
    g->SetProtect(!g->Protect());
    // Editing comes back with AllEditTriggers, whatever set of triggers the grid had before.
    grid->setEditTriggers(grid->editTriggers() == QAbstractItemView::NoEditTriggers
                              ? QAbstractItemView::AllEditTriggers
                              : QAbstractItemView::NoEditTriggers);
}

void SortCodeGrid(GridModel *g, int last, const std::vector<CodeRowSortKey> &keys) {
    // The sort works on a copy of the texts and writes them back, so cell types and row heights
    // stay with their position.
    CodeGridRows rows = ReadCodeGridRows(g);
    SortCodeRows(rows, 1, last, keys);
    WriteCodeGridRows(g, rows);
}

void ClearSubcommitteesAsked(GridModel *g, int column) {
    if (MsgBox(QStringLiteral("分科会をクリアします。\r\nよろしいですか？"),
               vbQuestion | vbOKCancel | vbDefaultButton2) != vbOK)
        return;
    g->ClearText(GridBlock(column, 1, column, g->MaxRows()));
    MsgBox(QStringLiteral("完了しました！"), vbInformation);
}

bool AskBaseReload() {
    return MsgBox(QStringLiteral("基本マスタから読み込みます。\r\nよろしいですか？"), vbQuestion | vbOKCancel) == vbOK;
}

bool MovePickListPage(QListWidget *list, int keyCode) {
    constexpr int kPage = 20;
    // Both keys count as handled even when the list is empty, so the caller does not pass them on.
    if (keyCode != 33 && keyCode != 34)
        return false;
    const int count = list->count();
    if (count == 0)
        return true;
    if (keyCode == 33)
        list->setCurrentRow(std::min(list->currentRow() + kPage, count - 1));
    else
        list->setCurrentRow(std::max(list->currentRow() - kPage, 0));
    return true;
}

void ShowPickListBeside(QListWidget *list, QWidget *codeField, int widthTwips, int right, int top, int height) {
    // Where the screen puts it, unless that covers the code field or another input; else beside the field.
    QWidget *screen = codeField->window();
    // The left edge is worked out from the right one: right 9000 and width 3000 twips start the
    // list at 6000.
    PlaceOwnList(list, codeField,
                 QRect(screen->mapToGlobal(QPoint(TwipsToPixels(right - widthTwips), TwipsToPixels(top))),
                       QSize(TwipsToPixels(widthTwips), TwipsToPixels(height))));
    list->show();
    list->raise();
}

bool AskSiblingImport(const QString &folder, int prefCode, const QString &source) {
    if (folder.isEmpty()) {
        MsgBox(QStringLiteral("鑑定評価システムのフォルダ【\\Vestrel\\RoDezava】を指定してください。"));
        return false;
    }
    if (prefCode == 0) {
        MsgBox(QStringLiteral("県コードを入力してください。"), vbExclamation);
        return false;
    }
    // Two digits with a leading zero, so 5 is shown as 05.
    const QString pref = QStringLiteral("%1").arg(prefCode, 2, 10, QLatin1Char('0'));
    if (!FileExists(source)) {
        MsgBox(QStringLiteral("県ｺｰﾄﾞ") + pref + QStringLiteral("番の県別データは存在しませんでした。"));
        return false;
    }
    return MsgBox(QStringLiteral("県ｺｰﾄﾞ") + pref + QStringLiteral("番の県別データを取込んでも良いですか"),
                  vbQuestion | vbYesNo) == vbYes;
}

} // namespace doza
