#pragma once
// Repeated groups of the column table: one row table under a name prefix, or as numbered rows.
#include "exchange/report/ReportColumnRows.h"

#include <span>

namespace doza {

// Appends the rows in order, each named prefix + row name + suffix.
void AppendReportColumns(ReportColumnList &columns, std::span<const ReportColumnRow> rows, const QString &prefix,
                         const QString &suffix = {});

// For n = 1 to `count`, the rows with n appended in ASCII digits.
void AppendNumberedRows(ReportColumnList &columns, std::span<const ReportColumnRow> rows, int count,
                        const QString &prefix = {});

} // namespace doza
