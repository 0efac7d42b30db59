#include "handover/tokyo/import/TokyoItemImport.h"
#include "grid/ClaSpread.h"
#include "platform/text/VbText.h"

namespace doza {

QString TokyoCellText(const TokyoItemImport &in, int row, int formatColumn) {
    return in.grid.CellValue(formatColumn + 2, row).toString();
}

double TokyoCellNumber(const TokyoItemImport &in, int row, int formatColumn) {
    return Val(TokyoCellText(in, row, formatColumn).remove(u','));
}

} // namespace doza
