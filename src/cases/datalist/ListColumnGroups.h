#pragma once
// Runs of columns that the data lists repeat in the same order (beside those of the search lists), and a layout
// built of columns and such runs.
#include <array>
#include <cstddef>
#include <type_traits>

#include "cases/search/CaseListLayout.h"

namespace doza {

// The hidden sort keys by management number, by case number and by place.
inline constexpr std::array<ListColumn, 3> kListSortKeys{kListSortKanri, kListSortJirei, kListSortPlace};
// The case number half of the key: 事例 with its number and the appraiser.
inline constexpr std::array<ListColumn, 3> kListCaseAppraiser{kListCase, kListNumber, kListAppraiser};

namespace listcolumns {
template <class Part> struct PartSize : std::integral_constant<std::size_t, 1> {};
template <std::size_t N> struct PartSize<std::array<ListColumn, N>> : std::integral_constant<std::size_t, N> {};
} // namespace listcolumns

// One layout of single columns and runs of columns, in their order.
template <class... Parts> constexpr auto ListColumns(const Parts &...parts) {
    std::array<ListColumn, (listcolumns::PartSize<Parts>::value + ...)> all{};
    std::size_t i = 0;
    const auto put = [&](const auto &part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, ListColumn>)
            all[i++] = part;
        else
            for (const ListColumn &c : part)
                all[i++] = c;
    };
    (put(parts), ...);
    return all;
}

} // namespace doza
