#pragma once
// What the stored text field of a card input holds, so that the card takes no longer text than its save can
// write.
#include "cases/CardBuffer.h"

namespace doza {

// The characters of the text field (of the kind's header or correction table, a grid text cell's too) that
// keeps input `a`; 0 when none of a set size keeps it (a memo, a value row, a code, an input not stored).
int CardTextFieldChars(const CardKind &kind, const CardAddress &a);

} // namespace doza
