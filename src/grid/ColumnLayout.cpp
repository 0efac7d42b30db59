/*
 * Saves a grid's column widths and hidden flags to an ini section and restores them, and sets,
 * inverts and reads the ticks of a check-box column. Saving and loading share layoutKey, so both
 * sides must keep the same key names and the same "flag,width" value.
 */
#include "grid/ColumnLayout.h"

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The word is tested before the number because Val reads "True" as 0. Any number other than 0
// counts as true, -1 included.
bool readsTrue(const QString &text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    return Val(t) != 0;
}

QString layoutKey(const QString &prefix, const char *name) {
    return prefix.isEmpty() ? QString::fromLatin1(name) : prefix + QLatin1Char('_') + QString::fromLatin1(name);
}

} // namespace

void Grid_SaveColumns(GridModel &grid, const QString &section, const QString &keyPrefix, int firstCol,
                      const QString &file) {
    const int count = grid.MaxCols();
    // Stored so that Grid_LoadColumns can tell whether the layout still fits the grid.
    WriteIni(section, layoutKey(keyPrefix, "MaxCols"), file, QString::number(count));
    for (int i = firstCol; i <= count; ++i) {
        // Moves the grid's current cell along the caption row; it is not put back afterwards.
        grid.Col = i;
        grid.Row = 0;
        // A hidden column 12 wide is stored as "1,12".
        const QString value = (grid.ColHidden(i) ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(",") +
                              CStr(grid.ColWidth(i));
        WriteIni(section, layoutKey(keyPrefix, "Col") + QString::number(i), file, value);
    }
}

void Grid_LoadColumns(GridModel &grid, const QString &section, const QString &keyPrefix, int firstCol,
                      const QString &file) {
    const double saved = Val(ReadIni(section, layoutKey(keyPrefix, "MaxCols"), file));
    const int count = grid.MaxCols();
    // Entries are keyed by column position, so with another number of columns the widths could
    // land on the wrong ones; the grid then keeps its present layout.
    if (saved != count)
        return;
    for (int i = firstCol; i <= count; ++i) {
        const QString value = ReadIni(section, layoutKey(keyPrefix, "Col") + QString::number(i), file);
        if (value.isEmpty())
            continue;
        // Splitting a text that is not empty gives at least one part, so at(0) is valid; a value
        // without a comma sets only the hidden flag.
        const QStringList parts = value.split(u',');
        grid.SetColHidden(i, parts.at(0) == QLatin1String("1"));
        if (parts.size() > 1)
            grid.SetColWidth(i, Val(parts.at(1)));
    }
}

void Grid_CheckColumn(GridModel &grid, int action, int column) {
    const int rows = grid.MaxRows();
    switch (action) {
    case 1:
        for (int r = 1; r <= rows; ++r)
            if (!grid.RowHidden(r))
                grid.SetValue(GridBlock(column, r), QStringLiteral("1"));
        break;
    case 2:
        grid.SetValue(GridBlock(column, kGridAll), QStringLiteral("0"));
        break;
    case 3:
        // Each row's new value depends on its own old one, so this cannot be a single block write
        // like the clearing above.
        for (int r = 1; r <= rows; ++r)
            grid.SetValue(GridBlock(column, r),
                          readsTrue(grid.GetText(column, r)) ? QStringLiteral("0") : QStringLiteral("1"));
        break;
    default:
        break;
    }
}

bool IsListRowTicked(const GridModel &list, int row, int column) {
    return Val(list.GetText(column, row)) != 0;
}

// Hidden rows are included when ticked. The numbers are positions at the time of the call, so
// deleting rows from the top down would shift the later ones.
std::vector<int> TickedRows(const GridModel &list, int column) {
    std::vector<int> rows;
    for (int row = 1; row <= list.MaxRows(); ++row)
        if (IsListRowTicked(list, row, column))
            rows.push_back(row);
    return rows;
}

} // namespace doza
