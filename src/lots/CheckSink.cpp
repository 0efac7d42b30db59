#include "lots/CheckSink.h"

#include "grid/GridModel.h"

namespace doza {

void AppendCheckMessage(const CheckSink *sink, const QString &text) {
    if (!sink || !sink->grid)
        return;
    try {
        GridModel &grid = *sink->grid;
        if (grid.MaxCols() < 1)
            grid.SetMaxCols(1);
        const int row = grid.MaxRows() + 1;
        grid.SetMaxRows(row);
        grid.SetText(1, row, text);
    } catch (...) {
        // a message that cannot be shown never stops the check
    }
}

} // namespace doza
