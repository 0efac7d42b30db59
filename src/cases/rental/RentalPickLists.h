#pragma once
// The floating pick lists of the rental case card: which master each input of pages 1 and 2 opens, and what
// a chosen line writes into the card (the name, the code beside it, the rules that follow) and where the focus
// goes next.
#include <QString>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"
#include "cases/rental/RentalEntryRules.h"

namespace doza {

// The list of an input of pages 1 and 2; none for an input without a list (郵便検索 fills the list itself).
std::optional<CardListRequest> S05ListFor(const CardBuffer &card, const CardAddress &input);

// The page whose owner an input sets (1 or 2), 0 for any other control; the owner index of an input (its
// index, 100 + index for a number input), -1 for another control.
int S05InputPage(const CardAddress &input);
int S05ListOwnerIndex(const CardAddress &input);

// The owner that Enter in 郵便検索 sets before the postcode search fills the list.
void S05PostcodeOwner(CardListOwner &owner);

// Writes the chosen line into the input `owner` names and returns the input the focus moves to ({"", -1}:
// nothing was written). Leaves owner.tab at 0.
CardAddress S05ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, const S05EntryHooks &hooks = {});

} // namespace doza
