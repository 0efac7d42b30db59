/*
 * Turns a cell's text into a number, commas dropped first: "1,234" reads as 1234, not 1.
 */
#include "grid/ClaSpread.h"
#include "handover/tokyo/import/TokyoItemImport.h"
#include "platform/text/VbText.h"

namespace doza {

double TokyoCellNumber(const TokyoItemImport &in, int row, int formatColumn) {
    return Val(TokyoFormatCellText(in.grid, row, formatColumn).remove(u','));
}

} // namespace doza
