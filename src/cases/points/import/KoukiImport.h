#pragma once
// The points of the land-price data program's database ("Kouki.mdb", read only): listing the price table of
// a kind by municipality and price time, and importing the ticked rows into the point store with their price
// time, price and the area-factor items the source holds.
#include <QString>

#include "cases/points/PointCard.h"
#include "cases/points/import/PointImportList.h"
#include "cases/points/import/PointImportRules.h"

namespace doza {

class GridModel;

// The file label's first text.
QString KoukiFileHint();

// 0 the price table, 1 the factor table, 2 the other-items table of the kind; empty for another kind.
QString KoukiTableName(const QString &kind, int which);

// Lists the price table of the source under the conditions into the list (emptied first); the source is the
// file label's text. Tells the user when no file is named, it is missing, it cannot be read or nothing
// matches. Returns the rows listed, -1 when it stopped before listing.
int Kouki_ListPoints(GridModel &list, const QString &source, const PointImportConditions &conditions);

// Imports the ticked rows of the list from the source through the card (a card of the caller's; it holds
// the last point imported) and ends with "処理は終了しました". A row without a factor row is skipped.
PointImportTally Kouki_ImportTicked(const GridModel &list, const QString &source, const QString &kind, PointCard &card,
                                    const PointImportProgress &progress = {});

} // namespace doza
