#pragma once
// The appraisal-report record in a grid: the layout made from its column table, one grid row per lot, and
// the copies between a row and the record. Record columns start at the record's StartColNo; with the default
// layout grid column 1 holds the hidden initial row number and column 2 the tick.
#include <QString>
#include <QStringList>

namespace doza {

class ClaSpread;
class ClsTVovovFmt2024;

bool InitSpread(const ClsTVovovFmt2024 &rec, ClaSpread &obSpd, bool bDefSpread);
// ClearData, then every column from its cell in row nRow (a cell that cannot be read keeps the cleared value).
bool SpreadToObj(ClsTVovovFmt2024 &rec, ClaSpread &obSpd, int nRow);
// A new last row holding every column's value.
bool ObjToSpread(const ClsTVovovFmt2024 &rec, ClaSpread &obSpd);

// Whole files: every line of the file as a new last row (with its number in column 1 under the default
// layout), "|" lines or, for FileSpreadToKyo, comma lines. False when the file cannot be opened or a line
// cannot be read (the rows before it stay).
bool File2Spread(ClsTVovovFmt2024 &rec, ClaSpread &obSpd, const QString &szFullPath, bool bDefSpread);
bool FileSpreadToKyo(ClsTVovovFmt2024 &rec, ClaSpread &obSpd, const QString &szFullPath, bool bDefSpread);
// One line of the open file as a new last row: 0 added, -2 the file was at its end, -1 the read failed.
qint16 FileReadSpread(ClsTVovovFmt2024 &rec, ClaSpread &obSpd, bool bDefSpread);
// The rows whose cell in lnChkCol is ticked (every row for 0) written as "|" lines to a new file, no header.
bool Spread2File(ClsTVovovFmt2024 &rec, ClaSpread &obSpd, const QString &szFullPath, int lnChkCol);
// Every row as comma lines.
bool Spread2File_Jirei(ClsTVovovFmt2024 &rec, ClaSpread &obSpd, const QString &szFullPath);

// Removes the forest-land mark "(林)" from the text of column 4, and of the column its layout adds (layout 1:
// column 9, 2: column 11, 3: columns 73 and 74), when the record's file is one of the forest-land files named
// (the name compared without regard to letter case). True when the file is one of them.
bool EraseRin(ClsTVovovFmt2024 &rec, const QStringList &forestFileNames);

} // namespace doza
