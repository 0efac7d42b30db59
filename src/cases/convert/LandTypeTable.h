#pragma once
// The replacement table of land types that KAN_SHUBETU shows: one row per old land-type name found among the
// ticked cases whose code is not valid for the kind, the new name the user picks from the current land-type
// list (kind 106 of the unified code lists: "CODE_106.MDB" of the unified code folder, or the built-in list
// when that file is missing), and the choices remembered per old name in "Vovov.ini".
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "cases/convert/ConvertDialogs.h"

namespace doza {

class ClsUniCode2011;
class GridModel;

struct LandTypeRow {
    QString oldCode; // column 1: the code stored in the case, as text (empty without a code row)
    QString oldName; // column 2 "旧コード"
    QString newName; // column 3 "新コード"
};

// 値番号 of the land-type code row in the kind's value table ３ (0 for a kind without one).
int LandTypeValueNumber(const QString &kindName);

// The table from the ticked rows of the case list (column 1 印, column 2 管理１, column 3 管理２), sorted by
// the old code; empty when the case database is missing. New names come from the remembered choice of the
// old name, else the name of the old code. Database failures reach the caller.
std::vector<LandTypeRow> BuildLandTypeRows(const QString &caseDbPath, const QString &kindName, const GridModel &list);

// The current land types (the names of kind 106), in the order of the list.
QStringList CurrentLandTypeNames(const ClsUniCode2011 &codes);
// The items of the new-name drop-down: an empty item, then the current land types, tab-separated.
QString LandTypeComboItems(const ClsUniCode2011 &codes);
// The code of a land-type name in the current list (its name or either short form, half-width blanks around
// the name ignored), as text: "" for an empty name, "0" for a name the list lacks.
QString LandTypeCodeOf(const ClsUniCode2011 &codes, const QString &name);

// GetRow: the number (from 1) of the first row whose old code is `oldCode`; 0 when none.
int LandTypeRowOf(const std::vector<LandTypeRow> &rows, const QString &oldCode);
// What the batch reads per old code: the new name and its code of the first row carrying that old code.
std::map<QString, LandTypeReplacement> LandTypeReplacements(const std::vector<LandTypeRow> &rows,
                                                            const ClsUniCode2011 &codes);
// True when some row has no new name (it will be cleared).
bool LandTypeRowsClear(const std::vector<LandTypeRow> &rows);
// Remembers the new name of every row with an old name (the empty choice included).
void RememberLandTypeChoices(const std::vector<LandTypeRow> &rows);

} // namespace doza
