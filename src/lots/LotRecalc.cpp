#include "lots/LotRecalc.h"

#include "lots/LotTransaction.h"
#include "grid/GridModel.h"
#include "lots/PriceSummary.h"

namespace doza {

void AppendCheckMessage(const CheckSink *sink, const QString &text) {
    if (!sink || !sink->grid)
        return;
    GridModel &grid = *sink->grid;
    const int row = grid.MaxRows() + 1;
    grid.SetMaxRows(row);
    grid.SetText(1, row, text);
}

void LotRecalcAll(const CheckSink *sink, const LotKey &key, int titleCheck) {
    Q_UNUSED(sink);
    Q_UNUSED(titleCheck);
    if (key.IsEmpty())
        return;
    LotTransaction save;
    // The approach records join this chain as they are built; the price summary closes it (the register's
    // name writes only the lot's key, so an evaluated lot always has its row).
    LotKey summaryKey = key;
    UpdateLotSummary(QStringLiteral("SI_02"), summaryKey, 0);
    save.Commit();
}

} // namespace doza
