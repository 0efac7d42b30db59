/*
 * Carries report records between text files and a grid, one line per row, with the record object
 * as the buffer in between. The public functions are thin entries to shared helpers, where a flag
 * chooses between the two line formats for reading and for writing. Loading appends a row after
 * each line read, and saving refills the record from each chosen row, so the record's former
 * values are lost in both directions.
 */
#include "grid/ReportTextGrid.h"

#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/RecordGridCells.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

int gridCol(const ClsTVovovFmt2024 &rec, int position) {
    return position + rec.StartColNo() - 1;
}

// Unless `everyZero` is set, a numeric zero in an "Integer" column with TypeSign 2 is skipped and
// its cell stays as the new row had it. Zeros in other columns are written.
void putRow(const ClsTVovovFmt2024 &rec, ClaSpread &spd, int row, bool everyZero) {
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        const ColumnDef &c = rec.Column(i);
        if (!everyZero && c.TypeSign == 2 && c.FieldType == QLatin1String("Integer") && c.Value.isValid() &&
            c.Value.typeId() != QMetaType::QString && c.Value.toDouble() == 0)
            continue;
        // The lot is stored as the file carries it, decimals included.
        PutRecordCell(spd, gridCol(rec, i), row, c);
    }
}

// The end of the file is tested before reading, so -2 tells the caller only that no line was left.
// Either negative code from the reader itself after that test counts as a failed read and becomes
// -1.
qint16 readRow(ClsTVovovFmt2024 &rec, ClaSpread &spd, bool defSpread, bool commaLines) {
    if (rec.FileEOFText())
        return -2;
    const qint16 r = commaLines ? rec.FileReadExJIREI() : rec.FileReadEx();
    if (r == -1 || r == -2)
        return -1;
    // The row is added only after the line was read, so a failed read leaves no empty row behind.
    spd.InsertRow(-3, 1);
    const int row = spd.Spd->MaxRows();
    if (defSpread)
        spd.CellValue(1, row, row);
    // The format flag doubles as `everyZero`: rows from comma lines show their zeros, rows from
    // "|" lines leave out those that putRow skips.
    putRow(rec, spd, row, commaLines);
    return 0;
}

bool fileToGrid(ClsTVovovFmt2024 &rec, ClaSpread &spd, const QString &path, bool defSpread, bool commaLines) {
    if (!rec.FileReadOpenText(path))
        return false;
    bool ok = true;
    {
        // The inner block ends this object's life before the file is closed.
        GridRedrawOff quiet(spd.Spd);
        spd.Spd->SetMaxRows(0);
        // A line that cannot be read stops the load as a failure: the lines behind it are not listed.
        while (ok && !rec.FileEOFText())
            ok = readRow(rec, spd, defSpread, commaLines) == 0;
    }
    rec.FileCloseText();
    return ok;
}

bool gridToFile(ClsTVovovFmt2024 &rec, ClaSpread &spd, const QString &path, int chkCol, bool commaLines) {
    if (!rec.FileWriteOpenText(path, true))
        return false;
    bool ok = true;
    // The first failed write ends the loop, and the whole file is then cancelled rather than kept
    // with the rows written so far.
    for (int row = 1; row <= spd.Spd->MaxRows() && ok; ++row) {
        // Column 0 turns the filter off. Otherwise a row is left out when its cell text reads as
        // the number 0, which includes an empty cell.
        if (chkCol != 0 && Val(spd.CellValue(chkCol, row).toString()) == 0)
            continue;
        SpreadToObj(rec, spd, row);
        ok = (commaLines ? rec.FileWrite_JireiH23(true) : rec.FileWrite(true)) == 0;
    }
    if (!ok) {
        rec.FileCancelText();
        return false;
    }
    return rec.FileCloseText();
}

} // namespace

bool InitSpread(const ClsTVovovFmt2024 &rec, ClaSpread &spd, bool bDefSpread) {
    try {
        SetupRecordGridFrame(spd, rec.DataCnt(), rec.StartColNo(), bDefSpread, QStringLiteral(u"印"));
        if (bDefSpread)
            spd.ColWidth(2, 3);
        for (int i = 1; i <= rec.DataCnt(); ++i) {
            const ColumnDef &c = rec.Column(i);
            const int col = gridCol(rec, i);
            if (c.FieldType == QLatin1String("String") || c.FieldType == QLatin1String("Memo")) {
                // The limit passed is twice the column's Length, since a full-width character
                // takes two bytes in Shift-JIS: a Length of 10 gives 20. The last argument is true
                // for "Memo" columns only.
                spd.SetupCellTypeEdit(col, -1, 0, c.Length * 2, 6, 1, c.FieldType == QLatin1String("Memo"));
                // Counted in Shift-JIS bytes, as the file keeps the text.
                spd.Spd->SetTypeMaxEditLenInBytes(GridBlock(col, kGridAll), true);
            } else
                spd.SetupCellTypeFloat(col, -1, 1, c.MaxValue, c.MinValue, RecordCellPlaces(c), false, false);
            spd.CellText(col, 0, QString::number(i) + QStringLiteral(u"：") + c.ColTitle);
            spd.SetupCellMaxWidth(col, 0, -1);
        }
        spd.RowHeight(0, 30);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool SpreadToObj(ClsTVovovFmt2024 &rec, ClaSpread &spd, int nRow) {
    // Clearing comes before the row check, so a row outside the grid yields a cleared record and
    // still returns true.
    rec.ClearData();
    if (!spd.Spd || nRow < 1 || nRow > spd.Spd->MaxRows())
        return true;
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        // The try block sits inside the loop so that one unreadable cell does not stop the columns
        // after it.
        try {
            ColumnDef &c = rec.Column(i);
            // A number cell gives the number read from its text, an empty one 0.
            c.Value = RecordCellValue(spd, gridCol(rec, i), nRow, c);
        } catch (const std::exception &) {
            // a cell that cannot be read keeps the cleared value
        }
    }
    return true;
}

bool ObjToSpread(const ClsTVovovFmt2024 &rec, ClaSpread &spd) {
    spd.InsertRow(-3, 1);
    // The appended row is now the last one, so MaxRows gives its number. Zeros are treated as for
    // "|" lines.
    putRow(rec, spd, spd.Spd->MaxRows(), false);
    return true;
}

bool File2Spread(ClsTVovovFmt2024 &rec, ClaSpread &spd, const QString &szFullPath, bool bDefSpread) {
    return fileToGrid(rec, spd, szFullPath, bDefSpread, false);
}

bool FileSpreadToKyo(ClsTVovovFmt2024 &rec, ClaSpread &spd, const QString &szFullPath, bool bDefSpread) {
    return fileToGrid(rec, spd, szFullPath, bDefSpread, true);
}

qint16 FileReadSpread(ClsTVovovFmt2024 &rec, ClaSpread &spd, bool bDefSpread) {
    return readRow(rec, spd, bDefSpread, false);
}

bool Spread2File(ClsTVovovFmt2024 &rec, ClaSpread &spd, const QString &szFullPath, int lnChkCol) {
    return gridToFile(rec, spd, szFullPath, lnChkCol, false);
}

bool Spread2File_Jirei(ClsTVovovFmt2024 &rec, ClaSpread &spd, const QString &szFullPath) {
    // Tick column 0 means no filter, so every row is written.
    return gridToFile(rec, spd, szFullPath, 0, true);
}

bool EraseRin(ClsTVovovFmt2024 &rec, const QStringList &forestFileNames) {
    if (rec.TextFileName().isEmpty() || !forestFileNames.contains(rec.TextFileName(), Qt::CaseInsensitive))
        return false;
    // Column 4 is handled for every layout and the switch adds to it: layout 3 gives columns 4, 73
    // and 74, an unlisted layout column 4 alone.
    std::vector<int> columns{4};
    switch (rec.LayoutNo()) {
    case 1:
        columns.push_back(9);
        break;
    case 2:
        columns.push_back(11);
        break;
    case 3:
        columns.insert(columns.end(), {73, 74});
        break;
    default:
        break;
    }
    for (int position : columns) {
        // Every occurrence of the mark in the text is removed, not just the first.
        const QVariant value = rec.COLDATA(position);
        // A number column has no mark to lose.
        if (value.typeId() == QMetaType::QString)
            rec.SetCOLDATA(position, value.toString().remove(QStringLiteral(u"(林)")));
    }
    // True tells that the file is one of those named, even when no column held the mark.
    return true;
}

} // namespace doza
