#pragma once
// A case card's list as the user reads it and picks from it: the captions and cells of its shown columns, and a
// click on a row.
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QStringList>

#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "support/WidgetKeys.h"

namespace doza::test {

// The captions (row 0) or the trimmed display texts of a row, of the shown columns left to right.
inline QStringList ShownListCells(const GridModel &g, int row) {
    QStringList cells;
    for (int c = 1; c <= g.MaxCols(); ++c)
        if (!g.ColHidden(c))
            cells << (row == 0 ? g.GetText(c, 0) : g.DisplayText(c, row).trimmed());
    return cells;
}

// A click on a cell of the list (a column right of the frozen ones), then the events it leaves behind.
inline void ClickListCell(SpreadWidget *list, int col, int row) {
    const QRect cell = list->visualRect(list->model()->index(row - 1, col - 1));
    ClickAsUser(list->viewport(), QRectF(cell).center());
    QCoreApplication::processEvents();
}

} // namespace doza::test
