#pragma once
// Review check list 1: the transaction cases that the lots of the work file adopt with differing
// circumstance, time, building-on-land or standardization corrections, one row per lot and slot.
#include "reports/checks/CheckListFrame.h"

namespace doza {

// Rows of a page of "SI_Chk_1.crf".
inline constexpr int kSameCaseLinesPerPage = 40;

} // namespace doza
