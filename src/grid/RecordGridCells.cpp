/*
 * Holds the cell rules that several record grids share: the leading default columns, the decimals
 * of number cells, and the copy of one value in or out. Layout code and PutRecordCell both ask
 * RecordCellPlaces, so a cell is widened only when its value needs more decimals than its column
 * already has.
 */
#include "grid/RecordGridCells.h"

#include <algorithm>
#include <cmath>

#include "exchange/report/ColumnDef.h"
#include "grid/ClaSpread.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The decimals of a number as the files write it (up to 15 significant digits); 0 for a whole number.
int decimalsOf(const QVariant &value) {
    if (!value.isValid())
        return 0;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || v == std::floor(v))
        return 0;
    // For 12.345 the text has 6 characters with the point at index 2, which gives 6 - 2 - 1 = 3
    // decimals. Text in exponent form counts as 0.
    const QString text = QString::number(v, 'g', 15);
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0 || text.contains(u'e'))
        return 0;
    return int(text.size() - dot - 1);
}

} // namespace

void SetupRecordGridFrame(ClaSpread &spd, int dataCount, int startCol, bool defaultColumns, const QString &tickTitle) {
    spd.Spd->SetMaxRows(0);
    spd.Spd->SetMaxCols(dataCount + startCol - 1);
    if (!defaultColumns)
        return;
    spd.SetupCellTypeFloat(1, -1, 1, QStringLiteral("9999"), QStringLiteral("0"), 0, false, false);
    spd.CellText(1, 0, QStringLiteral(u"初期行番号"));
    spd.CellHidden(1, -4, true);
    spd.SetupCellTypeCheck(2, -1, true, QString());
    spd.CellText(2, 0, tickTitle);
}

int RecordCellPlaces(const ColumnDef &c) {
    // An upper limit of "9999.99" has 2 decimals, so a SmallNum of 0 gives 2 and a SmallNum of 3
    // gives 3.
    const qsizetype dot = c.MaxValue.indexOf(u'.');
    return std::max<int>(c.SmallNum, dot < 0 ? 0 : int(c.MaxValue.size() - dot - 1));
}

void PutRecordCell(ClaSpread &spd, int col, int row, const ColumnDef &c) {
    try {
        if (!c.isText()) {
            const int needed = decimalsOf(c.Value);
            // Only this one cell is widened, and before the value goes in; the rest of the column
            // keeps its setting.
            if (needed > RecordCellPlaces(c))
                spd.Spd->SetTypeFloatDecimalPlaces(GridBlock(col, row), needed);
        }
        spd.CellValue(col, row, c.Value);
    } catch (const std::exception &) {
        // a cell that cannot be written stays empty
    }
}

QVariant RecordCellValue(ClaSpread &spd, int col, int row, const ColumnDef &c) {
    const QVariant v = spd.CellValue(col, row);
    return (!c.isText() && v.typeId() == QMetaType::QString) ? QVariant(Val(v.toString())) : v;
}

} // namespace doza
