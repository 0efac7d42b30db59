#pragma once
// Runs a step whose failure the caller passes over: the services it calls have told the user.
#include <QString>

#include "common/StepLog.h"

namespace doza {

template <class F> void ignoringErrors(F &&f) {
    try {
        f();
    } catch (...) {
    }
}

// The same for a named step of a print run: a failure is recorded as a skipped step (StepLog). False when the
// step failed.
template <class F> bool ignoringErrors(const QString &step, F &&f) {
    try {
        f();
        return true;
    } catch (...) {
        RecordSkippedStep(step, CurrentErrorText());
        return false;
    }
}

} // namespace doza
