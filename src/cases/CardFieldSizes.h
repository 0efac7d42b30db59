#pragma once
// What the stored text field of a card input holds, so that the card takes no longer text than its save can
// write.
#include "cases/CardBuffer.h"

class QString;

namespace doza {

class GridModel;

// The characters of the text field (of the kind's header or correction table, a grid text cell's too) that
// keeps input `a`; 0 when none of a set size keeps it (a memo, a value row, a code, an input not stored).
int CardTextFieldChars(const CardKind &kind, const CardAddress &a);

// The cells of the card's grid `name` that the card keeps as text take no more than their fields hold: their
// edit length is lowered to the field's, never raised.
void LimitCardGridTexts(GridModel &grid, const CardKind &kind, const QString &name);

} // namespace doza
