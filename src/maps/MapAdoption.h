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

} // namespace doza
