/*
 * Carries association records between a text file and a grid, with the record object as the buffer
 * for one line at a time. The layout is built column by column from the record's column table, and
 * both copy directions use the same position-to-column mapping, so a grid must be set up with the
 * same start column that the copies use. Exceptions derived from std::exception inside the try
 * blocks become a false return.
 */
#include "grid/KyokaiFmtGrid.h"

#include "exchange/KyokaiFmt.h"
#include "grid/ClaSpread.h"
#include "grid/RecordGridCells.h"

namespace doza {

namespace {

// Positions count from 1: with a start column of 3, position 1 lands in grid column 3 and position
// 5 in column 7.
int gridCol(const ClsKyokaiFmt &rec, int position) {
    return position + rec.StartColNo() - 1;
}

} // namespace

bool InitSpread(const ClsKyokaiFmt &rec, ClaSpread &spd, bool bDefSpread) {
    try {
        SetupRecordGridFrame(spd, rec.DataCnt(), rec.StartColNo(), bDefSpread, QStringLiteral(u"削除"));
        // The row code -4 leaves the row axis alone, so only column 2 is hidden.
        if (bDefSpread)
            spd.CellHidden(2, -4, true);
        int i = 0;
        for (const ColumnDef &c : rec.Columns()) {
            const int col = gridCol(rec, ++i);
            if (c.isText())
                spd.SetupCellTypeEdit(col, -1, 0, c.Length, 6, 1, false);
            else
                spd.SetupCellTypeFloat(col, -1, 1, c.MaxValue, c.MinValue, RecordCellPlaces(c), false, false);
            spd.CellText(col, 0, c.ColTitle);
            spd.SetupCellMaxWidth(col, 0, -1);
        }
        spd.RowHeight(0, 30);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool File2Spread(ClsKyokaiFmt &rec, ClaSpread &spd, const QString &szFullPath, bool bDefSpread) {
    if (!rec.FileReadOpenText(szFullPath))
        return false;
    bool ok = true;
    try {
        GridRedrawOff quiet(spd.Spd);
        spd.Spd->SetMaxRows(0);
        while (ok && !rec.FileEOFText()) {
            // A short line leaves the columns it lacks as cleared, not as the line before had them.
            rec.ClearData();
            const qint32 r = rec.FileReadEx();
            // The end reported by the reader itself finishes the load as a success, unlike -1.
            if (r == -2)
                break;
            // A line that cannot be read would show the line before: the load stops there as a failure.
            if (r == -1) {
                ok = false;
                break;
            }
            spd.InsertRow(-3, 1);
            const int row = spd.Spd->MaxRows();
            if (bDefSpread)
                spd.CellValue(1, row, row);
            int i = 0;
            for (const ColumnDef &c : rec.Columns())
                PutRecordCell(spd, gridCol(rec, ++i), row, c);
        }
    } catch (const std::exception &) {
        ok = false;
    }
    // Reached after a normal end, an unreadable line and a caught exception alike, so the file
    // opened above is closed on each of these paths.
    rec.FileCloseText();
    return ok;
}

bool Spread2File(ClsKyokaiFmt &rec, ClaSpread &spd, const QString &szFullPath) {
    if (!rec.FileWriteOpenText(szFullPath, true))
        return false;
    try {
        for (int row = 1; row <= spd.Spd->MaxRows(); ++row) {
            for (int i = 1; i <= rec.DataCnt(); ++i)
                rec.SetValueAsIs(i, spd.CellValue(gridCol(rec, i), row));
            rec.FileWrite();
        }
    } catch (const std::exception &) {
        // Cancelling instead of closing keeps a half-written file from taking its place.
        rec.FileCancelText();
        return false;
    }
    return rec.FileCloseText();
}

} // namespace doza
