#pragma once
// The one place where an entry taken from the floating pick list reaches the transaction case card: the name
// and code are cut out of the chosen line, written into the input that opened the list (its code into the
// card's codes), the recomputations of the item follow, and the screen is told where the focus goes next.
#include <QString>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"
#include "cases/transaction/EntryRules.h"

namespace doza {

// Which input opened the pick list: the page (1 to 5, 0 = none) and per page the owner index (a text input's
// index, 100 + index for a number input of page 1, 101 and 102 for columns 1 and 2 of the grid of pages 4
// and 5; -1 = none).
using T01ListOwner = CardListOwner;

// What the screen does after an entry was written.
struct T01ListEnterResult {
    // Run the Enter-key step of this input (an empty array: none).
    CardAddress enterFrom{QString(), -1};
    // Or give the focus to this input directly (an empty array: none).
    CardAddress focus{QString(), -1};
};

// Writes the chosen line into the input that `owner` names; `activeRow` is the active row of the grid of
// pages 4 and 5. Leaves owner.tab at 0.
T01ListEnterResult T01ListEnter(CardBuffer &card, T01ListOwner &owner, const QString &line, int activeRow = 0,
                                const T01EntryHooks &hooks = {});

// The place part of a postal-search line (from its eighth byte) into the text input, asking
// "所在を上書きしますか？" first when the input holds text; "以下に掲載がない場合" and an empty part write nothing.
void Shozai_SetFromList(CardBuffer &card, const CardAddress &input, const QString &line,
                        const T01EntryHooks &hooks = {});

} // namespace doza
