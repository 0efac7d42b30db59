/*
 * Builds a point's lot key from a grid row: cells are read as text two grid columns to the right
 * of their format column, numbers go through Val, and a row without a usable ward gives no key.
 */
#include "handover/tokyo/TokyoKey.h"

#include "grid/ClaSpread.h"
#include "platform/text/VbText.h"

namespace doza {

QString TokyoFormatCellText(ClaSpread &grid, int row, int formatColumn) {
    return grid.CellValue(formatColumn + 2, row).toString();
}

double TokyoFormatCellVal(ClaSpread &grid, int row, int formatColumn) {
    return Val(TokyoFormatCellText(grid, row, formatColumn));
}

LotKey TokyoLotKey(const QString &wardName, double wardNo, double useNo, double lotNo) {
    // Ward number 13 with the name 渋谷 gives 113, 渋谷区 and 渋谷, followed by the use and lot numbers.
    return LotKey{wardNo + 100, wardName + QStringLiteral(u"区"), wardName, useNo, lotNo};
}

std::optional<LotKey> TokyoRowKey(ClaSpread &grid, int row) {
    const double wardNo = TokyoFormatCellVal(grid, row, 2);
    const QString wardName = TokyoFormatCellText(grid, row, 1).trimmed();
    if (wardNo <= 0 || wardName.isEmpty())
        return std::nullopt;
    return TokyoLotKey(wardName, wardNo, TokyoFormatCellVal(grid, row, 3), TokyoFormatCellVal(grid, row, 4));
}

QString TokyoRegisterFile(double shikuNo) {
    return QStringLiteral("SI_%1_H.MDB").arg(qint64(shikuNo), 3, 10, QChar(u'0'));
}

} // namespace doza
