#pragma once
// Checks on the pages a print run left on the recording back end.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <vector>

#include "reports/output/PrintJob.h"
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

// A fresh print job whose printer and preview pages are recorded.
inline void StartRecordingPages() {
    ResetPrintJob();
    ClearRecordedJobs();
    RecordPrinterAndPreview();
}

// No job, no page sinks, nothing recorded.
inline void StopRecordingPages() {
    ResetPrintJob();
    for (int m : {kPrintPrinter, kPrintPreview, kPrintPdf})
        SetPageSinkFactory(m, {});
    ClearRecordedJobs();
}

// Ends a preview job left open, checks what was recorded (by default: only the forms' own fields filled) and
// hands over every page, job after job.
inline std::vector<ReportPage> TakeRecordedPages(void (*check)() = ExpectOnlyFormFieldsFilled) {
    if (printJob().jobOpen)
        EndPrintJob(kPrintPreview);
    if (check)
        check();
    std::vector<ReportPage> pages;
    for (const RecordedJob &job : recordedJobs())
        for (const ReportPage &p : job.pages)
            pages.push_back(p);
    ClearRecordedJobs();
    return pages;
}

// The text and the visibility of an object the page must have.
inline QString FieldText(const ReportPage &page, const QString &name) {
    const ReportObject *o = page.object(name);
    EXPECT_TRUE(o) << name.toStdString();
    return o ? o->text : QString();
}
inline bool FieldVisible(const ReportPage &page, const QString &name) {
    const ReportObject *o = page.object(name);
    EXPECT_TRUE(o) << name.toStdString();
    return o && o->visible;
}

} // namespace doza::test
