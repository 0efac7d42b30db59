#pragma once
// Slot marks of the layer list and adoption from the map into the calling screen's slots.
#include <QString>

namespace doza {

struct MapSession;

// Restores the marks from the caller's slots after a list load.
void Jirei_SelectMark(MapSession &s);
// The pending slot mark of a slot tool put on a chosen row after row 1 (from ShowListRow).
void Adopt_ApplyPendingMark(MapSession &s, int row);
// A click on item `index` of the pop-up menu 採用.
void Menu01_01_Click(MapSession &s, int index);
void Adopt_FromMenu(MapSession &s, int index, int row, const QString &formerMark);

// The fourth slot's mark: "ｄ" under the four-case setting, else "予1".
QString Adopt_FourthMark();
// The slot tools of the menu 事例選択(&J): sets the pending mark; false for any other tool.
bool Adopt_SetPendingMark(MapSession &s, const QString &toolId);
// ID_公基地採用: the active row marked "公" or "基" (list only).
void Adopt_MarkPublishedPoint(MapSession &s);
// The case selection dialog's candidate list: the mark moved to the row of the key.
void Adopt_MarkCallerList(MapSession &s, const QString &mark, const QString &kanri1, double kanri2);
// SI_08: the official or benchmark block emptied and recalculated.
void Adopt_ClearKouji(MapSession &s);
void Adopt_ClearKijun(MapSession &s);

} // namespace doza
