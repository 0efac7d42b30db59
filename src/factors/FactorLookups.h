#pragma once
// Lookups between the factor items of the comparison tables and the register: which comparison item a
// factor-item set links to a register item, and the headings of the comparison table of an item as a choice
// list. They work on the open work file's folder and the settings' adopted comparison-table name.
#include <QString>
#include <vector>

namespace doza {

class ListBoxOwner;
class PickListTarget;

// The name the commercial-district item stands under: "地域の種別(商)" under the report styles 3 and 6,
// "営業の種別(商)" under the others. Readers of stored sets replace either form by it.
QString Get_ChiikiShubetsuName();
// "SI_YOU_4.MDB" (group evaluation, or the report styles 3 and 6) or "SI_YOU_1.MDB" in the work folder.
QString Get_YouinDbPath();
// The comparison item the factor-item set links to the register item name for the 用途区域; empty when the
// name is no factor item, the set file is missing or holds no such row.
QString Get_YouinKomokuName(const QString &youtoKuiki, const QString &name);
// Fills the list with the headings of the item's comparison table ("  1|title" per titled row) and leaves the
// table's key in the pick-list values (kind 4). True when answered (filled, nothing to do for a name without a
// condition group, or SI_HJN.MDB missing: said, list hidden); false when the table has no such item, the list
// emptied, so that the caller fills it from the item's master.
bool Get_HjnChoiceList(PickListTarget &window, const QString &youtoKuiki, const QString &name);
bool Get_HjnChoiceList(ListBoxOwner &owner, const QString &youtoKuiki, const QString &name);
// The item name with either stored form of the commercial-district item replaced by Get_ChiikiShubetsuName.
QString ChiikiShubetsuOfStyle(const QString &name);

// Reads the "SI_YOU_1.MDB" set (用途区域, 書式名) of the work folder into the four arrays, positions 0 to the
// row count (row 0's 要因項目); the count, or 0 with the arrays untouched when a key part is empty, the file is
// missing or the set does not exist.
int LoadAry_YOU_1(const QString &youtoKuiki, const QString &shoshikiName, std::vector<QString> &joken,
                  std::vector<QString> &youinKomoku, std::vector<QString> &hyotakuKomoku,
                  std::vector<QString> &hijunHouhou);

} // namespace doza
