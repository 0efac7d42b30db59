#pragma once
// The indirect-method case card (income cases valued through a rented building, SI_S02.MDB of the work folder):
// its item map, its clear and its load and save protocol.
#include <QString>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"

namespace doza {

const CardKind &IndirectCardKind();

// Returns the card to its empty state; the key inputs and the key globals keep their values. 規模区分 becomes
// 実測, no 宅地区分 is selected, and the two rate inputs of page 8 read 100.
void ClearIndirectCard(CardBuffer &card);

// The load and save protocol of the card. A key that is not stored is asked about with Yes and No only, in
// batch runs too; Yes keeps the whole shown card for the new key, which reaches the database with the next save.
// The load shows the stored values as they are, without recomputing; a save stores the card recomputed
// (Keisan_Card_S02).
CaseCardSession &indirectCardSession();

} // namespace doza
