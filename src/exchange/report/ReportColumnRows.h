#pragma once
// The rows of the column table as the block files write them down, and how they become column settings.
#include <cstddef>

#include "exchange/report/ReportColumns.h"

namespace doza {

struct ReportColumnRow {
    const char16_t *name;
    const char *fieldType;
    int length;
    int typeSign;
    const char *maxValue;
    const char *minValue;
    int naviNo;
    bool zeroFill;
};

void AppendReportColumns(ReportColumnList &columns, const ReportColumnRow *rows, std::size_t count);

template <std::size_t N> void AppendReportColumns(ReportColumnList &columns, const ReportColumnRow (&rows)[N]) {
    AppendReportColumns(columns, rows, N);
}

// Text columns named prefix + first … prefix + last (ASCII digits), each `length` wide.
void AppendNumberedTextColumns(ReportColumnList &columns, const QString &prefix, int first, int last, int length);

} // namespace doza
