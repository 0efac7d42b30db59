#pragma once
// What the register screen's source files share.
#include "lots/RegisterStore.h"

namespace doza::si02 {

// The working record the screen's inputs are bound to.
inline RegisterRecord &record() {
    return registerEntry().inputs;
}

// Runs a step whose failure the screen passes over (the services have told the user).
template <class F> void ignoringErrors(F &&f) {
    try {
        f();
    } catch (...) {
    }
}

} // namespace doza::si02
