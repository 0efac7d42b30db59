#pragma once
// The case list beside the transaction card and the screen rules that need no widgets: the list's columns,
// the search by management number that fills it, the row of a key, and the card's state checks.
#include <QString>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

namespace doza {

class GridModel;

// The card's case list: the data list's transaction layout (`ZpfSetupSpd_T01`) with column 2 16 characters
// wide, only columns 2 to 7 visible ("管　理", "番号", "事例区分", "事　例", "番号", "評価員名"), every column locked.
void SetupTransactionCaseList(GridModel &grid);

// Fills the list with the cases whose 管理１ equals `keyText` (every case when it is empty), in 管理１, 管理２
// order. A missing file leaves the list empty.
void KanriBangou_Kensaku(const QString &path, const QString &keyText, GridModel &grid);

// Fills the list by a list mode of the data list ("検索方法"): "0" and "1" by management number (`keyText`),
// "2" the extraction conditions of `conditions` (the engine's 取引宅地 condition grid), "3" the cases whose
// land-type code is not valid for 取引宅地, "4" duplicates by location, price, areas and transaction date, "5"
// by 所在地番 and 地番, "6" by 公簿 and 実測 area, "7" the cases the lots of the work folder adopt. False for any
// other mode: the list stays as it was. Modes 2 and 3 say "対象データが存在しません！" when nothing is found.
bool FillTransactionCaseList(const QString &path, const QString &mode, const QString &keyText,
                             const GridModel &conditions, GridModel &grid);

// The case of a list row (columns 2 and 3), and the first row showing a key (0 when none).
CaseKey TransactionListRowKey(const GridModel &grid, int row);
int FindTransactionListRow(const GridModel &grid, const CaseKey &key);

// The list mode the data list last used ("検索方法" of section "取引宅地_検索" in the program's Vovov.ini).
QString TransactionListModeSetting();

// ZpfCheckMapBtnEnable: the map can be shown for the card (web maps on, a key, and coordinates or a
// prefecture with an address).
bool TransactionMapAvailable(const CardBuffer &card, const QString &mapSwitch);

} // namespace doza
