#include "lots/RegisterStore.h"

namespace doza {

RegisterEntry &registerEntry() {
    static RegisterEntry entry;
    return entry;
}

void ResetRegisterEntry() { registerEntry() = RegisterEntry{}; }

} // namespace doza
