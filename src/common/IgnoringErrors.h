#pragma once
// Runs a step whose failure the caller passes over: the services it calls have told the user. What is passed
// over is written to the trace file, so that a support call can still find it.
#include <QString>

#include "common/StepLog.h"

namespace doza {

template <class F> void ignoringErrors(F &&f) {
    try {
        f();
    } catch (...) {
        TraceIgnoredError(QString());
    }
}

// The same for a named step of a print run: a failure is recorded as a skipped step (StepLog). False when the
// step failed.
template <class F> bool ignoringErrors(const QString &step, F &&f) {
    try {
        f();
        return true;
    } catch (...) {
        const QString reason = CurrentErrorText();
        RecordSkippedStep(step, reason);
        TraceIgnoredError(step + QStringLiteral(": ") + reason);
        return false;
    }
}

} // namespace doza
