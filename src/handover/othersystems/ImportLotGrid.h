#pragma once
// The lot grid of the other systems' import screens: twelve columns, a tick in the first, and the lot key a
// ticked row is imported under.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

namespace import_grid {
enum Col : int {
    Tick = 1,  // 印
    Shiku,     // 市区町村
    SeiriNo,   // 整理番号
    LotNo,     // 標準宅地
    LotNo1,    // 番
    LotNo2,    // 号
    Abbrev,    // 略称
    Use,       // 用途
    Group,     // 分科会
    Appraiser, // 担当鑑定士
    Location,  // 所在及び地番
    CityCode,  // 市ｺｰﾄﾞ
    Count = CityCode
};
} // namespace import_grid

// Captions, widths and cell types of the twelve columns; only the tick may be changed by the user.
void SetupImportLotGrid(GridModel &grid);

// The key of a grid row: 市区町村№ from 市ｺｰﾄﾞ, 標準宅地番号 from 標準宅地 (blanks at the end removed), 番号１
// and ２ from 番 and 号 (leading numbers, an empty cell 0); 市区町村 from its column only when asked
// (right-trimmed), else empty.
LotKey ImportRowKey(const GridModel &grid, int row, bool withShiku);

// The status line while a lot is imported: "ただいま、" + 標準宅地番号 + 番号１ + "－" + 番号２ + "作成中・・",
// the two numbers formatted "######" (0 shows as nothing).
QString ImportStatusText(const LotKey &key);

// Why a ticked lot was not written: the row has no municipality number, or the file no longer holds the lot.
QString LeftOutReason(bool noMunicipality, const QString &file);

} // namespace doza
