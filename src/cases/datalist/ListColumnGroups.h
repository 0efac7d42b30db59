#pragma once
// Runs of columns that the case lists repeat in the same order, and a layout built of columns and such runs.
#include <array>
#include <cstddef>
#include <type_traits>

#include "cases/search/CaseListLayout.h"

namespace doza {

// The nearest station and bus stop, each with its road distance.
inline constexpr std::array<ListColumn, 4> kListNearest{kListStation, kListDistance, kListBusStop, kListDistance};
// The hidden sort keys by management number, by case number and by place.
inline constexpr std::array<ListColumn, 3> kListSortKeys{kListSortKanri, kListSortJirei, kListSortPlace};
// The corrections every case with a price time shows first: circumstances, monthly rate, time correction.
inline constexpr std::array<ListColumn, 3> kListCorrections{PercentColumn(u"事情補正"), RateColumn(u"月率変動率"),
                                                            PercentColumn(u"時点修正率")};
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
