#pragma once
// The association record in a grid: the layout made from its column table, one grid row per line of a file, and
// every row back as a line of a new file. Record columns start at the record's StartColNo; with the default
// layout grid column 1 holds the hidden initial row number and column 2 the hidden delete tick.
#include <QString>

namespace doza {

class ClaSpread;
class ClsKyokaiFmt;

// False when a step fails.
bool InitSpread(const ClsKyokaiFmt &rec, ClaSpread &obSpd, bool bDefSpread);
// Every line of the file as a new row (with its number in column 1 under the default layout), the grid emptied
// first. A line of another field count shows the fields it has, the other cells as cleared. False when the file
// cannot be opened or a line cannot be read (the rows before it stay).
bool File2Spread(ClsKyokaiFmt &rec, ClaSpread &obSpd, const QString &szFullPath, bool bDefSpread);
// Every row, whatever its delete tick, as one line of a new file (no header line), the cells taken as they stand.
// False when the file cannot be opened or could not take its place; a file that failed is not left behind.
bool Spread2File(ClsKyokaiFmt &rec, ClaSpread &obSpd, const QString &szFullPath);

} // namespace doza
