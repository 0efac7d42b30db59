#pragma once
// The cells of a record class's grid view, shared by the record classes that show their columns in a grid.
#include <QVariant>

#include <QString>

namespace doza {

class ClaSpread;
struct ColumnDef;

// An empty grid of the record's columns from startCol on; with the default columns, column 1 the hidden number
// column "初期行番号" (the row's number when it was loaded) and column 2 a tick column titled `tickTitle`.
void SetupRecordGridFrame(ClaSpread &spd, int dataCount, int startCol, bool defaultColumns, const QString &tickTitle);

// The decimals a number cell keeps: those of the column's upper limit when more than SmallNum, so that an area or
// a distance does not lose its decimals on its way through the grid.
int RecordCellPlaces(const ColumnDef &c);
// The column's value into its cell; a number with more decimals than the cell shows (the coordinates of a "Long"
// column) keeps them in its own cell. A cell that cannot be written stays empty.
void PutRecordCell(ClaSpread &spd, int col, int row, const ColumnDef &c);
// A cell's value for a record column: a number column's text cell read as the number it begins with.
QVariant RecordCellValue(ClaSpread &spd, int col, int row, const ColumnDef &c);

} // namespace doza
