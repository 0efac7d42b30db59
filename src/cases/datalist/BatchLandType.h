#pragma once
// The land-type check and change of the case data list: ticking the cases whose land type carries no valid code,
// replacing those land types through the replacement dialog, and the building-on-land reduction of the listed
// 貸家建付地 cases.
#include <QString>

#include "cases/datalist/DataListState.h"

namespace doza {

class Database;

namespace batch {

// The land-type code of a stored case as the checks read it: the code row of the kind's slot as text, empty when
// the row is missing or the case's 土地の種別 is blank.
QString StoredLandTypeCode(Database &db, const ListKind &kind, const CaseKey &key);

// Jirei_MarkBadShubetu: ticks the first list row of every case of invalid land type; the count, after its
// message. Nothing is ticked when the case file is missing.
int Jirei_MarkBadShubetu(DataListState &state);
// Shubetu_BulkReplace: lists the cases of invalid land type, asks, and replaces their land type and code.
void Shubetu_BulkReplace(DataListState &state);
// Tatetuke_BulkConvert: the 建付減価 and its strike-out of every 貸家建付地 row by the dialog's rule.
void Tatetuke_BulkConvert(DataListState &state);

void RegisterLandTypeCommands();

} // namespace batch
} // namespace doza
