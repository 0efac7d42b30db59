#include "exchange/report/ReportColumnGroups.h"

namespace doza {

void AppendReportColumns(ReportColumnList &columns, std::span<const ReportColumnRow> rows, const QString &prefix,
                         const QString &suffix)
{
    const std::size_t first = columns.size();
    AppendReportColumns(columns, rows.data(), rows.size());
    for (std::size_t i = first; i < columns.size(); ++i)
        columns[i].name = prefix + columns[i].name + suffix;
}

void AppendNumberedRows(ReportColumnList &columns, std::span<const ReportColumnRow> rows, int count,
                        const QString &prefix)
{
    for (int n = 1; n <= count; ++n)
        AppendReportColumns(columns, rows, prefix, QString::number(n));
}

} // namespace doza
