#pragma once
// Checks on the pages a print run left on the recording back end.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "reports/output/RecordingSink.h"

namespace doza::test {

// Every field a drawer filled must be an object of its page's form: a misspelt name prints nothing.
inline void ExpectOnlyFormFieldsFilled() {
    for (const RecordedJob &job : recordedJobs())
        for (const ReportPage &page : job.pages)
            for (const QString &name : page.unknownNames())
                ADD_FAILURE() << QFileInfo(page.path()).fileName().toStdString() << " has no field \""
                              << name.toStdString() << "\"";
}

} // namespace doza::test
