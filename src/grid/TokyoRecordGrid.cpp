// The Tokyo common record in a grid: the layout made from its column table and a whole file loaded into it.
#include "exchange/tokyo/TokyoColumns.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/RecordGridCells.h"

namespace doza {

namespace {

constexpr long kShadedColor = 16638689;   // RGB(225, 226, 253)
constexpr long kWithheldColor = 12632256; // RGB(192, 192, 192)

} // namespace

bool ClsTokyoFmt2027::InitSpread(ClaSpread &spd, bool fixedColumns) const {
    try {
        SetupRecordGridFrame(spd, DataCnt(), startColNo_, fixedColumns, QStringLiteral(u"印"));
        const auto rows = TokyoColumnRows();
        for (int i = 1; i <= DataCnt(); ++i) {
            const ColumnDef &c = Column(i);
            const int col = i + startColNo_ - 1;
            if (c.isText())
                spd.SetupCellTypeEdit(col, -1, 0, c.Length * 2, 6, 1, false);
            else
                spd.SetupCellTypeFloat(col, -1, 1, c.MaxValue, c.MinValue, c.SmallNum, false, false);
            const QString title = QString::number(i) + QStringLiteral(u"：") + c.ColTitle;
            spd.SetupCellTypeButton(col, 0, true, title);
            spd.CellText(col, 0, title);
            spd.SetupCellMaxWidth(col, 0, -1);
            const unsigned flags = rows[size_t(i - 1)].flags;
            if (flags & (tokyo_flags::kL | tokyo_flags::kS))
                spd.CellBackColor(col, -1, kShadedColor);
            if (flags & tokyo_flags::kL)
                spd.CellLock(col, -1, true);
            if (c.NullPut)
                spd.CellForeColor(col, -1, kWithheldColor);
        }
        spd.RowHeight(0, 30);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool ClsTokyoFmt2027::FileSpreadToKyo(ClaSpread &spd, const QString &path, bool rowNumbers) {
    if (!FileReadOpenText(path))
        return false;
    bool ok = true;
    try {
        GridRedrawOff quiet(spd.Spd);
        spd.Spd->SetMaxRows(0);
        // A number of the file keeps what its column does not show, so that the lot is taken as the file
        // carries it.
        for (int i = 1; i <= DataCnt(); ++i)
            if (!Column(i).isText())
                spd.Spd->SetTypeFloatKeepsDigits(GridBlock(i + startColNo_ - 1, kGridAll), true);
        for (;;) {
            // A line that cannot be read assigns nothing: its row must not repeat the line before.
            ClearData();
            const qint16 r = FileReadExJIREI();
            if (r == -2)
                break;
            spd.InsertRow(-3, 1);
            const int row = spd.Spd->MaxRows();
            if (rowNumbers)
                spd.CellValue(1, row, row);
            for (int i = 1; i <= DataCnt(); ++i)
                spd.CellValue(i + startColNo_ - 1, row, Column(i).Value);
            // A broken line is kept as a row; an unreadable file would give the same failure for ever.
            if (r == -1 && file_.ReadError()) {
                ok = false;
                break;
            }
            if (r == -1 && file_.AtEnd())
                break;
        }
    } catch (const std::exception &) {
        ok = false;
    }
    FileCloseText();
    return ok;
}

} // namespace doza
