#pragma once
// "並替" of the renumbering screen: the nine sort items, the choice kept in "QvSystem.ini" of the program
// folder under "Sort(KAN_JireiKeyChange)", and the sort of the grid by it.
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/SortKeys.h"

namespace doza {

class GridModel;

// The items in the dialog's order.
QStringList KeyChangeSortItems();
// The grid column an item sorts, 0 for another name.
int KeyChangeSortColumn(const QString &item);
QString KeyChangeSortIniFile();

// The dialog: takes the items and the saved keys and gives the chosen keys, or false on cancel.
using KeyChangeSortDialog = std::function<bool(const QStringList &items, std::vector<SortKeyName> &keys)>;
// Narabikae: the saved keys to the dialog; on OK the choice is saved and every row sorted by it. False when
// the dialog was cancelled (the saved choice and the grid stay as they were).
bool KeyChangeNarabikae(GridModel &grid, const KeyChangeSortDialog &dialog);

} // namespace doza
