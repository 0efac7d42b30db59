// Lists 1 to 3 build no page until their own builders come; this file goes when they do.
#include "reports/checks/CheckListFrame.h"

namespace doza {

bool MakeList_SameCaseStandardization(CheckListRun &) {
    return true;
}

bool MakeList_AreaFactorRepresentative(CheckListRun &) {
    return true;
}

bool MakeList_AreaFactorDesignated(CheckListRun &) {
    return true;
}

} // namespace doza
