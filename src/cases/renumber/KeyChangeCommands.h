#pragma once
// What the renumbering screen does to its grid: the row-mark rule, the fill commands (replace, prefix, copy,
// clear), the row buttons, the automatic renumbering down a column and the Enter walk. Each changes grid
// cells only; the questions and messages go through MsgBox.
#include <QString>

#include "grid/GridTypes.h"

namespace doza {

class GridModel;

// A cell's number: the leading number of its text, 0 for an empty text.
double KeyCellNumber(const GridModel &grid, int col, int row);
// True when the row has a new key or a new case number entered.
bool KeyChangeRowHasEntry(const GridModel &grid, int row);
// Shirushi_Set: the mark becomes "1" for a row with an entry, else empty; rows outside 1..MaxRows ignored.
void KeyChangeMarkRow(GridModel &grid, int row);
// "全ON" / "全OFF": every row's mark "1" or "0".
void KeyChangeSetAllMarks(GridModel &grid, bool on);

// "変更後の内容を一括クリア", after its question: marks and new cells of every row emptied.
void KeyChangeClearAll(GridModel &grid);
// "置換" of 管理番号: rows whose current 管理１ is `from` get the new key (`to`, their current 管理２).
void KeyChangeReplaceKey(GridModel &grid, const QString &from, const QString &to);
// "置換" of 事例番号: rows whose current case-number text is `from` get (`to`, their current number part).
void KeyChangeReplaceCase(GridModel &grid, const QString &from, const QString &to);
// "追加": the prefix before the current 管理１ and/or case-number text of every row.
void KeyChangePrefix(GridModel &grid, const QString &prefix, bool key, bool caseNumber);

// The commands on marked rows: "事例番号→管理番号", "印→複写" (the case numbers too when `caseNumbers`) and
// "印消去". Each tells when no row is marked and asks before it changes anything.
void KeyChangeCaseToKey(GridModel &grid);
void KeyChangeMarkedCopy(GridModel &grid, bool caseNumbers);
void KeyChangeMarkedClear(GridModel &grid);

// The row buttons: "→" copies the current key (and, when `caseNumbers`, the current case number) into the
// new cells; "消去" empties the row's new cells.
void KeyChangeCopyRow(GridModel &grid, int row, bool caseNumbers);
void KeyChangeClearRow(GridModel &grid, int row);

// "自動的に番号を振りなおす" over the selected block: refused over several columns, asked, then the rows below
// the first take the first row's number + 1, + 2 … while it stays at most 999999.
void KeyChangeRenumberDown(GridModel &grid, const GridBlock &selection);

// "コピーした内容を貼り付け" of a text that is not empty: within one row every selected cell takes a text without
// a line break, else the block is pasted there; over several rows the text is pasted on each row's part.
void KeyChangePasteText(GridModel &grid, const GridBlock &selection, const QString &text);

// The cell Enter moves to: along the new cells 7 to 10, then column 7 of the next row; elsewhere the same.
GridBlock KeyChangeEnterStep(int col, int row);

} // namespace doza
