#include "exchange/report/ReportColumnRows.h"

namespace doza {

void AppendReportColumn(ReportColumnList &columns, const QString &name, const ReportColumnRow &row)
{
    ReportColumnSpec column;
    column.name = name;
    column.fieldType = QString::fromLatin1(row.fieldType);
    column.length = row.length;
    column.typeSign = row.typeSign;
    column.maxValue = QString::fromLatin1(row.maxValue);
    column.minValue = QString::fromLatin1(row.minValue);
    column.naviNo = row.naviNo;
    column.zeroFill = row.zeroFill;
    columns.push_back(std::move(column));
}

void AppendReportColumns(ReportColumnList &columns, std::span<const ReportColumnRow> rows, const QString &prefix,
                         const QString &suffix)
{
    for (const ReportColumnRow &row : rows)
        AppendReportColumn(columns, prefix + QString::fromUtf16(row.name) + suffix, row);
}

void AppendNumberedRows(ReportColumnList &columns, std::span<const ReportColumnRow> rows, int count,
                        const QString &prefix)
{
    for (int n = 1; n <= count; ++n)
        AppendReportColumns(columns, rows, prefix, QString::number(n));
}

} // namespace doza
