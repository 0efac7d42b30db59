#pragma once
// What the register screen's source files share.
#include "common/IgnoringErrors.h"
#include "lots/RegisterStore.h"

namespace doza::si02 {

// The working record the screen's inputs are bound to.
inline RegisterRecord &record() {
    return registerEntry().inputs;
}

} // namespace doza::si02
