#pragma once
// The lot key of a point of the Tokyo common file: ward number + 100, ward name + "区", ward name, use number,
// standard-lot number, read from format columns 1 to 4 of a grid row (grid column = format column + 2); and the
// reading of a row's cell by its format column.
#include <QString>
#include <optional>

#include "lots/LotKey.h"

namespace doza {

class ClaSpread;

// The cell of format column `formatColumn` of a grid row as text, and Val of that text ("," is not dropped).
QString TokyoFormatCellText(ClaSpread &grid, int row, int formatColumn);
double TokyoFormatCellVal(ClaSpread &grid, int row, int formatColumn);

// The key of the ward name and the numbers as the file gives them.
LotKey TokyoLotKey(const QString &wardName, double wardNo, double useNo, double lotNo);
// The key of a grid row; nothing when its 区番号 is not above 0 or its 区名 is empty.
std::optional<LotKey> TokyoRowKey(ClaSpread &grid, int row);
// The ward's register: "SI_" + 市区町村№ as three digits + "_H.MDB".
QString TokyoRegisterFile(double shikuNo);

} // namespace doza
