#pragma once
// Report forms of a test's own, written into the program's form folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "reports/output/PrintJob.h"

namespace doza::test {

inline void WriteReportForm(const QString &name, const QByteArray &text) {
    QFile f(ReportFormPath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace doza::test
