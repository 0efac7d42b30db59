#pragma once
// How the pages of a report print call open.
#include <QString>
#include <memory>

#include "reports/appraisal/PageDrawers.h"
#include "reports/output/PrintJob.h"

namespace doza {

// The form, the call's mode and duplex, a job begun when none is open, and the paper the calling dialog's
// printer settings name (the report print dialog's when the call has no dialog).
OpenPageArgs PageOpenArgs(const PageDrawCall &call, const QString &formPath);

// A page of the form opened for the dialog: the paper of its print settings, the job begun by the first page and
// the page font set to `fontSize`; none when the page does not open.
std::unique_ptr<ReportPage> OpenDialogFormPage(const QString &formPath, const QString &dialog, int mode, int offsetX,
                                               int offsetY, int fontSize);

} // namespace doza
