#pragma once
// The rental case card (賃貸事例, SI_S05.MDB of the work folder): its item map, its clear and its session.
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"

namespace doza {

const CardKind &RentalCardKind();

// Returns the card to its empty state; the key inputs and the drawing scales keep their values.
void ClearRentalCard(CardBuffer &card);

// The load and save protocol of the rental card. A new case keeps everything the card shows, its
// identification included, until the next save stores it under the new key.
CaseCardSession &rentalCardSession();

} // namespace doza
