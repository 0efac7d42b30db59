#pragma once
// The first layout of the two master editors: the tools their toolbars open with, a window wide enough for
// every tool of its toolbar, and the list of masters beside the grid as wide as its columns.
#include <QRect>
#include <QSize>
#include <functional>

#include "controls/ToolBars.h"
#include "settings/CodeMasterEditor.h"

class QLineEdit;
class QListWidget;
class QObject;
class QSplitter;
class QToolBar;
class QWidget;

namespace doza {

class GridModel;
class SpreadWidget;

// The first tools of both editors' toolbars, before their own.
inline constexpr ToolDef kMasterGridTools[] = {
    {"ID_戻る", "戻る"},     {"ID_全印On", "全印On"}, {"ID_全印Off", "全印Off"},
    {"ID_行挿入", "行挿入"}, {"ID_行削除", "行削除"}, {"ID_範囲指定ﾓｰﾄﾞ", "範囲指定モード"},
};

// The editor's first size within the area given (the screen's free area): as wide as the toolbar with
// every tool shown, also those its current master hides, or as `contentWidth` when that is wider, and a fixed
// height.
QSize MasterEditorSize(const QWidget *editor, const QToolBar *bar, const QRect &available, int contentWidth = 0);
// The free area of the screen the widget is on.
QRect AvailableScreenArea(const QWidget *widget);
// Gives the list in the splitter's first pane the width of its columns, the grid beside it the rest.
void FitMasterList(QSplitter *splitter, SpreadWidget *list, int editorWidth);

// Lays an editor out: its toolbar over a splitter of the master list and the pane beside it, the window wide
// enough for every tool (so that none ends up behind the toolbar's overflow) and for the list as wide as its
// columns beside `paneWidth` (what the pane needs to show its widest master whole), as far as the screen allows.
void LayOutMasterEditor(QWidget *editor, QToolBar *bar, SpreadWidget *list, QWidget *pane, int paneWidth = 0);

// Calls `chosen` with the row of the master list that becomes active, whether the program sets it or the user
// moves there (click, keys or drag).
void OnMasterRowChosen(GridModel *list, QObject *context, const std::function<void(int row)> &chosen);
// Lays the code editors' grid out for a master's columns: column 1 a code of 0 to 99999, the others
// single-line texts; hidden columns hidden; every data row 12 high. Empties the grid.
void SetupCodeGrid(GridModel *grid, const std::vector<LotCodeEditorColumn> &columns, int rows);
// The grid as rows of cell texts, and the reverse.
CodeGridRows ReadCodeGridRows(const GridModel *grid);
void WriteCodeGridRows(GridModel *grid, const CodeGridRows &rows);
// Asks, then inserts an empty row at the active row (the last row drops out).
void InsertCodeGridRowAsked(GridModel *grid);
// Asks `question`, then deletes the rows of the selected block, the active row when none is selected
// (empty rows come in at the end).
void DeleteCodeGridRowsAsked(GridModel *grid, const QString &question);

// 範囲指定モード: switches the grid between typing straight into the active cell and selecting blocks.
void ToggleRangeMode(SpreadWidget *grid);
// Sorts the grid's rows 1 to last by the keys.
void SortCodeGrid(GridModel *grid, int last, const std::vector<CodeRowSortKey> &keys);
// 分科会クリア: asks (Cancel the default), empties the column in every row and says it is done.
void ClearSubcommitteesAsked(GridModel *grid, int column);
// The question before a master is read again from the basic master.
bool AskBaseReload();

// The floating prefecture list: Page Up (33) moves its selection 20 rows towards the end, Page Down (34) 20
// towards the start; other keys do nothing. False when the key is not one of the two.
bool MovePickListPage(QListWidget *list, int keyCode);
// Shows the list of `codeField` `widthTwips` wide, `top` twips from the top of its screen with its right edge at
// `right` twips and `height` high, where that covers neither the field nor another input; else beside the field.
void ShowPickListBeside(QListWidget *list, QWidget *codeField, int widthTwips, int right, int top, int height);
// The checks and the question before a prefecture's list is taken over from the appraisal system: an empty
// folder, a prefecture of 0 and a missing source are said and give false; otherwise the Yes/No answer.
bool AskSiblingImport(const QString &folder, int prefCode, const QString &source);

} // namespace doza
