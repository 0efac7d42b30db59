#pragma once
// The direct-method case card (直接法, S01.MDB of the storage mode): its item map, the older layout that the
// hand-over wizard reads, the clear, and the load steps that link the card to its three rental cases and to
// the register record of its standard lot.
#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"

namespace doza {

const CardKind &DirectCardKind();
// The older layout of the same tables (fewer fields and values, the grid in 13 stored columns); load only:
// a save through it writes the current layout.
const CardKind &DirectCardOlderKind();

// Returns the card to its empty state: only the key stays; 宅地区分 一般(固定), the rental cases' ④時点修正 100.
void ClearDirectCard(CardBuffer &card);

// The standard-floor rent items ImN_S01_2(48) to (53) derived from the card again.
void DeriveStandardFloorItems(CardBuffer &card);

// Reads the rental cases a to c named on the card from the rental case database of the storage mode; a key
// without a case is reported and removed from the card.
void ReadLinkedRentalCases(CardBuffer &card);

// Takes the public-law items, ratios, lot size and position of the card's standard lot from its register
// record and locks the twelve linked inputs (cases/direct/LinkedRegister.h); without a record they are free
// and a card holding a case key shows MsgPanel_S01_1(0).
void SI_S01_GET_SI_02(CardBuffer &card);

// Label_KYouseki_S01_1 from the use district, road width and designated ratio; kept when there is no note.
void RefreshDirectRatioNote(CardBuffer &card);

// The load and save protocol of the direct-method card, and the wizard's load of the older layout (a session
// of its own: its callers set its key and database and save through directCardSession()).
CaseCardSession &directCardSession();
CaseCardSession &directCardOlderSession();

} // namespace doza
