#pragma once
// Compact rows of the appraisal-report column table, and the append step every block repeats.
#include "exchange/report/ReportColumns.h"

#include <span>

namespace doza {

struct ReportColumnRow {
    const char16_t *name; // the whole name, or the item text of a repeated group
    const char *fieldType;
    int length;
    int typeSign;
    const char *maxValue;
    const char *minValue;
    int naviNo;
    bool zeroFill;
};

// Appends one column named `name` with the settings of `row`.
void AppendReportColumn(ReportColumnList &columns, const QString &name, const ReportColumnRow &row);

// Appends the rows in order, each named prefix + row name + suffix.
void AppendReportColumns(ReportColumnList &columns, std::span<const ReportColumnRow> rows,
                         const QString &prefix = {}, const QString &suffix = {});

// A numbered group: for n = 1 to `count`, the rows with n appended in ASCII digits.
void AppendNumberedRows(ReportColumnList &columns, std::span<const ReportColumnRow> rows, int count,
                        const QString &prefix = {});

} // namespace doza
