#pragma once
// Runs a step whose failure the caller passes over: the services it calls have told the user.

namespace doza {

template <class F> void ignoringErrors(F &&f) {
    try {
        f();
    } catch (...) {
    }
}

} // namespace doza
