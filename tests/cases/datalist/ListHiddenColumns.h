#pragma once
// The columns a list's layout hides, as the list tests of every kind compare them.
#include <set>

#include "grid/GridModel.h"

namespace doza::test {

inline std::set<int> HiddenColumns(const GridModel &g) {
    std::set<int> out;
    for (int c = 1; c <= g.MaxCols(); ++c)
        if (g.ColHidden(c))
            out.insert(c);
    return out;
}

} // namespace doza::test
