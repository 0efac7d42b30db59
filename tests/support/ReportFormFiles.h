#pragma once
// Report forms of a test's own, written into the program's form folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "reports/output/PrintJob.h"
#include "reports/output/ReportForm.h"

namespace doza::test {

inline void WriteReportForm(const QString &name, const QByteArray &text) {
    QFile f(ReportFormPath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A form of the program's form folder as it is shipped; an empty form (and a failure) when it cannot be read.
inline ReportForm ShippedForm(const QString &name) {
    QString error;
    std::optional<ReportForm> form = LoadReportForm(ReportFormPath(name), &error);
    EXPECT_TRUE(form) << name.toStdString() << ": " << error.toStdString();
    return form ? std::move(*form) : ReportForm{};
}

} // namespace doza::test
