#pragma once
// Whether a grid shows every visible column whole inside its viewport, without a scroll to the right.
#include <QHeaderView>
#include <QScrollBar>

#include "grid/ui/SpreadWidget.h"

namespace doza::test {

inline bool ColumnsInView(const SpreadWidget *view) {
    for (int c = view->horizontalHeader()->count() - 1; c >= 0; --c) {
        if (!view->isColumnHidden(c))
            return view->horizontalScrollBar()->value() == 0 &&
                   view->columnViewportPosition(c) + view->columnWidth(c) <= view->viewport()->width();
    }
    return true;
}

} // namespace doza::test
