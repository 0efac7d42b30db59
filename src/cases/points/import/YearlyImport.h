#pragma once
// The points of one price year from the yearly point file of a kind ("simt_" + era mark + two-digit era year
// + "_K.MDB" or "_C.MDB" in the choice-master folder, read only): listing them and importing the ticked rows
// with price, address, land area, surroundings and coordinates, the factor items by the overwrite choice.
#include <QString>

#include "cases/points/import/KoukiImport.h"

namespace doza {

class GridModel;

// The era mark of the price date and the era year as two digits ("R06"); empty for an invalid date.
QString YearlyFileStem(const PointImportConditions &conditions);
// "simt_" + stem + "_K.MDB" ("公示地") or "_C.MDB" ("基準地") in the choice-master folder; empty for another
// kind.
QString YearlyFilePath(const QString &stem, const QString &kind);
// stem + "地価公示" or "地価調査".
QString YearlyTableName(const QString &stem, const QString &kind);

// Lists the file of the conditions' year (limited to the work file's prefecture when it has one) and hands
// the file stem back through stem, also when the file is missing. Returns the rows listed, -1 when it
// stopped before listing (the user has been told).
int Yearly_ListPoints(GridModel &list, const PointImportConditions &conditions, QString &stem);

// What the import button does: asks whether to go on (No: nothing happens), checks the file of the stem (the
// last listing's; missing: told, nothing done), asks once whether to clear the time correction, imports the
// ticked rows through the card and ends with "処理は終了しました". With keepItems ("価格・所在のみ上書きし、
// 官報内容は上書きしない") an existing point whose location and residential address equal the file's keeps
// its item rows.
PointImportTally Yearly_Import(const GridModel &list, const QString &stem, const QString &kind, bool keepItems,
                               PointCard &card, const PointImportProgress &progress = {});

} // namespace doza
