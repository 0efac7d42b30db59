#include "cases/renumber/KeyChangeKinds.h"

namespace doza {

// Stand-in until the run lands: nothing is changed.
bool RunCaseKeyRenumber(const KeyChangeRun &, GridModel &, int *converted) {
    if (converted)
        *converted = 0;
    return false;
}

} // namespace doza
