#pragma once
// The column tables of the public-evaluation record layouts.
#include <span>

namespace doza {

struct PubFmtColumnDef {
    const char16_t *colName;
    const char16_t *longName;
    const char *fieldType;
    int length;
    int padType;
    int naviNo;
    int signRule; // 2 for text columns
    int smallNum;
    const char *maxValue;
};

std::span<const PubFmtColumnDef> PubFmtLayout0(); // transaction cases, 292 columns
std::span<const PubFmtColumnDef> PubFmtLayout1(); // rental cases, 130 columns
std::span<const PubFmtColumnDef> PubFmtLayout2(); // viewing history, 12 columns

} // namespace doza
