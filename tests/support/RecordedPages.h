#pragma once
// Checks on the pages a print run left on the recording back end.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <vector>

#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "support/PageCells.h"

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

// What every recorded page must hold, whatever the test asks of it: no rule through a caption or a value, no
// caption over another or under a value, every text the drawer drew inside one cell of the rules, and no text
// past the paper (the form's own place and its layers' shifts; an offset the user sets for a printer is theirs).
inline void ExpectPageDrawnClean(const ReportPage &page) {
    const std::string form = QFileInfo(page.path()).fileName().toStdString();
    for (const QString &why : CaptionsOverRules(page))
        ADD_FAILURE() << form << ": " << why.toStdString();
    for (const QString &v : ValuesOverCaptions(page))
        ADD_FAILURE() << form << ": value/caption 「" << v.toStdString() << "」 printed over each other";
    const QRectF paper(0, 0, page.form().width, page.form().height);
    for (const PaintedText &t : PaintedTexts(page)) {
        if (t.text.trimmed().isEmpty())
            continue;
        if (t.value && t.name.isEmpty() && !Holds(CellAround(page, t.rect.center()), t.rect))
            ADD_FAILURE() << form << ": drawn 「" << t.text.toStdString() << "」 runs over a rule";
        if (!Holds(paper, t.rect))
            ADD_FAILURE() << form << ": 「" << t.text.toStdString() << "」 is painted past the paper at x "
                          << t.rect.left() << ", y " << t.rect.top();
    }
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
        for (const ReportPage &p : job.pages) {
            ExpectPageDrawnClean(p);
            pages.push_back(p);
        }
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
