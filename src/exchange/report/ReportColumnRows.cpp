#include "exchange/report/ReportColumnRows.h"

namespace doza {

void AppendReportColumns(ReportColumnList &columns, const ReportColumnRow *rows, std::size_t count) {
    columns.reserve(columns.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        const ReportColumnRow &r = rows[i];
        ReportColumnSpec c;
        c.name = QString::fromUtf16(r.name);
        c.fieldType = QString::fromLatin1(r.fieldType);
        c.length = r.length;
        c.typeSign = r.typeSign;
        c.maxValue = QString::fromLatin1(r.maxValue);
        c.minValue = QString::fromLatin1(r.minValue);
        c.naviNo = r.naviNo;
        c.zeroFill = r.zeroFill;
        columns.push_back(std::move(c));
    }
}

void AppendNumberedTextColumns(ReportColumnList &columns, const QString &prefix, int first, int last, int length) {
    for (int n = first; n <= last; ++n) {
        ReportColumnSpec c;
        c.name = prefix + QString::number(n);
        c.fieldType = QStringLiteral("String");
        c.length = length;
        c.typeSign = 2;
        columns.push_back(std::move(c));
    }
}

} // namespace doza
