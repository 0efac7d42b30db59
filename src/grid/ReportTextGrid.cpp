#include "grid/ReportTextGrid.h"

#include <algorithm>
#include <cmath>

#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The decimals a number cell keeps: those of its upper limit when more than SmallNum (which is 0 throughout
// this format), so that an area or a distance does not lose its decimals on its way through the grid.
int places(const ColumnDef &c) {
    const qsizetype dot = c.MaxValue.indexOf(u'.');
    return std::max<int>(c.SmallNum, dot < 0 ? 0 : int(c.MaxValue.size() - dot - 1));
}

int gridCol(const ClsTVovovFmt2024 &rec, int position) {
    return position + rec.StartColNo() - 1;
}

// The decimals of a number as the file writes it (up to 15 significant digits); 0 for a whole number.
int decimalsOf(const QVariant &value) {
    if (!value.isValid())
        return 0;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || v == std::floor(v))
        return 0;
    const QString text = QString::number(v, 'g', 15);
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0 || text.contains(u'e'))
        return 0;
    return int(text.size() - dot - 1);
}

void putRow(const ClsTVovovFmt2024 &rec, ClaSpread &spd, int row, bool everyZero) {
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        const ColumnDef &c = rec.Column(i);
        try {
            if (!everyZero && c.TypeSign == 2 && c.FieldType == QLatin1String("Integer") && c.Value.isValid() &&
                c.Value.typeId() != QMetaType::QString && c.Value.toDouble() == 0)
                continue;
            // A value with more decimals than the column shows (the coordinates of a "Long" column) keeps them in
            // its own cell, so that the lot is stored as the file carries it.
            if (!c.isText()) {
                const int needed = decimalsOf(c.Value);
                if (needed > places(c))
                    spd.Spd->SetTypeFloatDecimalPlaces(GridBlock(gridCol(rec, i), row), needed);
            }
            spd.CellValue(gridCol(rec, i), row, c.Value);
        } catch (const std::exception &) {
            // a cell that cannot be written stays empty
        }
    }
}

qint16 readRow(ClsTVovovFmt2024 &rec, ClaSpread &spd, bool defSpread, bool commaLines) {
    if (rec.FileEOFText())
        return -2;
    const qint16 r = commaLines ? rec.FileReadExJIREI() : rec.FileReadEx();
    if (r == -1 || r == -2)
        return -1;
    spd.InsertRow(-3, 1);
    const int row = spd.Spd->MaxRows();
    if (defSpread)
        spd.CellValue(1, row, row);
    putRow(rec, spd, row, commaLines);
    return 0;
}

bool fileToGrid(ClsTVovovFmt2024 &rec, ClaSpread &spd, const QString &path, bool defSpread, bool commaLines) {
    if (!rec.FileReadOpenText(path))
        return false;
    bool ok = true;
    {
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
    for (int row = 1; row <= spd.Spd->MaxRows() && ok; ++row) {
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
        GridModel *g = spd.Spd;
        g->SetMaxRows(0);
        g->SetMaxCols(rec.DataCnt() + rec.StartColNo() - 1);
        if (bDefSpread) {
            spd.SetupCellTypeFloat(1, -1, 1, QStringLiteral("9999"), QStringLiteral("0"), 0, false, false);
            spd.CellText(1, 0, QStringLiteral(u"初期行番号"));
            spd.CellHidden(1, -4, true);
            spd.SetupCellTypeCheck(2, -1, true, QString());
            spd.CellText(2, 0, QStringLiteral(u"印"));
            spd.ColWidth(2, 3);
        }
        for (int i = 1; i <= rec.DataCnt(); ++i) {
            const ColumnDef &c = rec.Column(i);
            const int col = gridCol(rec, i);
            if (c.FieldType == QLatin1String("String") || c.FieldType == QLatin1String("Memo"))
                spd.SetupCellTypeEdit(col, -1, 0, c.Length * 2, 6, 1, c.FieldType == QLatin1String("Memo"));
            else
                spd.SetupCellTypeFloat(col, -1, 1, c.MaxValue, c.MinValue, places(c), false, false);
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
    rec.ClearData();
    if (!spd.Spd || nRow < 1 || nRow > spd.Spd->MaxRows())
        return true;
    for (int i = 1; i <= rec.DataCnt(); ++i) {
        try {
            ColumnDef &c = rec.Column(i);
            const QVariant v = spd.CellValue(gridCol(rec, i), nRow);
            // A number cell gives the number read from its text, an empty one 0.
            c.Value = (!c.isText() && v.typeId() == QMetaType::QString) ? QVariant(Val(v.toString())) : v;
        } catch (const std::exception &) {
            // a cell that cannot be read keeps the cleared value
        }
    }
    return true;
}

bool ObjToSpread(const ClsTVovovFmt2024 &rec, ClaSpread &spd) {
    spd.InsertRow(-3, 1);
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
    return gridToFile(rec, spd, szFullPath, 0, true);
}

} // namespace doza
