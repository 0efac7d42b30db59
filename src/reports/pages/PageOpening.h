#pragma once
// How the pages of a report print call open.
#include <QString>

#include "reports/appraisal/PageDrawers.h"
#include "reports/output/PrintJob.h"

namespace doza {

// The form, the call's mode and duplex, a job begun when none is open, and the paper the calling dialog's
// printer settings name (the report print dialog's when the call has no dialog).
OpenPageArgs PageOpenArgs(const PageDrawCall &call, const QString &formPath);

} // namespace doza
