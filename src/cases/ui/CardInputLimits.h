#pragma once
// A case card's text inputs take no longer text than the fields that keep them: the save of a card never fails on
// a text the card took.
#include "cases/CardBuffer.h"

class QLineEdit;

namespace doza {

class CardFormBinder;

// Input `a` of the card takes at most what its stored field holds, and `byteLimit` bytes where the card gives
// one (0: none); a limit the box already has stays where it is tighter.
void LimitCardInput(QLineEdit *box, const CardKind &kind, const CardAddress &a, int byteLimit = 0);
// The same for every text input the binder holds, and for the stored text cells of its grids.
void LimitCardInputs(const CardFormBinder &binder, const CardKind &kind);

} // namespace doza
