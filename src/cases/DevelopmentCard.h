#pragma once
// The land-development case card (造成, SI_Z01.MDB of the work folder): its item map, its clear and its session.
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"

namespace doza {

const CardKind &DevelopmentCardKind();

// Returns the card to its empty state; the key inputs, the enabled state of the time correction and the grids'
// header texts stay. The three time corrections of page 5 become 100 and "0.公開" is selected.
void ClearDevelopmentCard(CardBuffer &card);

// The load and save protocol of the card. A load shows the stored values without recomputing them and enables
// page 1's time correction only while page 5's is 0; a save with page 5's time correction set stores it as page
// 1's and recomputes the card before writing. A key without a case answered Yes keeps the whole card.
CaseCardSession &developmentCardSession();

// Page 1's time correction is enabled only while page 5's is 0: with page 5's set, the save stores that one as
// page 1's, so what is typed on page 1 would not be kept.
void Z01_FollowTimeCorrection(CardBuffer &card);

} // namespace doza
