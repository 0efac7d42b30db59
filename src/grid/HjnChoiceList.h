#pragma once
// The headings of a comparison-table item as a pick list: the rows "行番号|行タイトル" of the item in the work
// folder's "SI_HJN.MDB", with the table key left in the shared pick-list state for the comparison-table
// editor ("マスタ表示").
#include <QString>

namespace doza {

class PickListTarget;

// The condition group ("街路条件" … "画地条件") of a factor item, empty for a name of none.
QString HjnConditionGroup(const QString &itemName);

// Does nothing (true) for an item of no condition group. A missing "SI_HJN.MDB" shows "対象のファイルが存在し
// ません！" and hides the list (true). Otherwise the list is cleared ("比準表項目"); false when the table has no
// such item, else the headings are listed and true.
bool Get_HjnChoiceList(PickListTarget &list, const QString &youtoKuiki, const QString &itemName);

} // namespace doza
