#pragma once
// Runs of columns that the data lists repeat in the same order, beside those of the search lists.
#include <array>

#include "cases/search/CaseListLayout.h"

namespace doza {

// The hidden sort keys by management number, by case number and by place.
inline constexpr std::array<ListColumn, 3> kListSortKeys{kListSortKanri, kListSortJirei, kListSortPlace};
// The case number half of the key: 事例 with its number and the appraiser.
inline constexpr std::array<ListColumn, 3> kListCaseAppraiser{kListCase, kListNumber, kListAppraiser};

} // namespace doza
