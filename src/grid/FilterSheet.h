#pragma once
// The condition grid of the filter dialog without its window: one row per column of a ClsFilter (name and
// type hidden, the title, up to three value cells, the match kind), the match kind following the values
// the user types, clearing rows, and writing the values back into the filter.
#include <functional>

#include "grid/ClaSpread.h"
#include "grid/ClsFilter.h"

namespace doza {

// The column whose rows only ever match and that the clear buttons leave alone.
inline const QString kFilterCityColumn = QStringLiteral("F_KEN_NAME");

class FilterSheet {
public:
    // Binds the wrapper to the grid for the sheet's life.
    explicit FilterSheet(GridModel *grid);
    ~FilterSheet();

    ClaSpread &Spread() { return m_spread; }

    // Seven columns and one row per filter column, values and match kinds from the filter.
    void Fill(const ClsFilter &filter);
    // After the user changed a cell: the row's match kind follows its values. A changed value of the
    // F_KEN_NAME row goes straight into the filter; reload (when given) then renews the filter's lists and
    // the grid is filled again.
    void UserChanged(int col, int row, ClsFilter &filter, const std::function<void(ClsFilter &)> &reload);
    // Empties the value cells and the match kind of the row (every row with -1), except the F_KEN_NAME row.
    void ClearRow(int row);
    // Values and match kinds into the filter, by the type of each row.
    void WriteBack(ClsFilter &filter);

private:
    void setupRow(int row, const FilterColumn &c);
    void greyLabel(int col, int row, const QString &text);
    bool isLabel(int col, int row);

    ClaSpread m_spread;
};

} // namespace doza
