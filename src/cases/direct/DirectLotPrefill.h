#pragma once
// A new direct-method case for a standard lot: the price date and prefecture of the work file's title and the
// lot number, appraiser, subcommittee and municipality of the lot's register record, with the case key the
// lot gives.
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "lots/LotKey.h"

namespace doza {

// Fills the card for `lot` (SI_01.MDB title record, then the register record of SI_nnn_H.MDB). When the
// register record is found the new key goes into the key inputs and is returned; without it (or without the
// title) those items stay as they were, without a message.
std::optional<CaseKey> S01_LotPrefill(CardBuffer &card, const LotKey &lot);

} // namespace doza
