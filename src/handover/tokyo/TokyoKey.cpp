#include "handover/tokyo/TokyoKey.h"

#include "grid/ClaSpread.h"
#include "platform/text/VbText.h"

namespace doza {

LotKey TokyoLotKey(const QString &wardName, double wardNo, double useNo, double lotNo) {
    return LotKey{wardNo + 100, wardName + QStringLiteral(u"区"), wardName, useNo, lotNo};
}

std::optional<LotKey> TokyoRowKey(ClaSpread &grid, int row) {
    const double wardNo = Val(grid.CellValue(4, row).toString());
    const QString wardName = grid.CellValue(3, row).toString().trimmed();
    if (wardNo <= 0 || wardName.isEmpty())
        return std::nullopt;
    return TokyoLotKey(wardName, wardNo, Val(grid.CellValue(5, row).toString()),
                       Val(grid.CellValue(6, row).toString()));
}

QString TokyoRegisterFile(double shikuNo) {
    return QStringLiteral("SI_%1_H.MDB").arg(qint64(shikuNo), 3, 10, QChar(u'0'));
}

} // namespace doza
