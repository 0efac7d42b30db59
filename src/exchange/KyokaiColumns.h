#pragma once
// The column tables of the four association files (10, 20, 30, 40), in file order.
#include <span>

namespace doza {

struct KyokaiColumnRow {
    const char16_t *colName;
    bool text; // "String", else "Long"
    int length;
    int sign;
    const char *maxValue;
    const char *minValue;
    int smallNum;
    bool zeroPad;
};

// Empty for another layout number.
std::span<const KyokaiColumnRow> KyokaiColumnRows(int layout);

} // namespace doza
