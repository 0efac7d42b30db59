#pragma once
// The column table of the Tokyo common standard-lot file: 790 rows in file order.
#include <span>

namespace doza {

namespace tokyo_flags {
inline constexpr unsigned kD = 1;  // an item of the Bureau's distributed file
inline constexpr unsigned kL = 2;  // shaded and locked in the grids
inline constexpr unsigned kS = 4;  // shaded, open
inline constexpr unsigned kN = 8;  // NullPut: withheld on output, grey in the grids
inline constexpr unsigned kE = 16; // always written as a bare empty field
} // namespace tokyo_flags

struct TokyoColumnRow {
    const char *fieldName;
    const char16_t *colName;
    bool text; // "String", else "Long"
    int length;
    int length2;
    int smallNum;
    const char *minValue;
    const char *maxValue;
    int typeSign;
    unsigned flags;
    const char16_t *gridTitle; // null: the name
    const char16_t *longName;  // null: "[" + name + "]"
};

std::span<const TokyoColumnRow> TokyoColumnRows();

inline constexpr int kTokyoColumnCount = 790;

} // namespace doza
