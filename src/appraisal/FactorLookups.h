#pragma once
// Lookups between the factor items of the comparison tables and the register: which comparison item a
// factor-item set links to a register item, and the headings of the comparison table of an item as a choice
// list. They work on the open work file's folder and the settings' adopted comparison-table name.
#include <QString>

namespace doza {

class ListBoxOwner;
class PickListTarget;

// "SI_HJN.MDB" of the work folder.
QString ComparisonTablePath();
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
// The name of the commercial-district area item under the work file's report style: "地域の種別(商)" for the
// styles 3 and 6, "営業の種別(商)" for the others.
QString Get_ChiikiShubetsuName();
// The item name with either stored form of the commercial-district item replaced by Get_ChiikiShubetsuName.
QString ChiikiShubetsuOfStyle(const QString &name);

} // namespace doza
