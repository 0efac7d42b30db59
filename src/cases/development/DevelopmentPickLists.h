#pragma once
// The floating pick list of the land-development case card: which input opens which master, what a choice
// writes (the name, the code beside it) and where the focus goes afterwards. The card keeps its list section
// (1 to 4; 0 none) and per section the owner: a text input's index, 100 + index for a number input of
// section 1, 101 to 103 for column 1 of the cost grids, 29 for the postcode search.
#include <QString>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"
#include "cases/development/DevelopmentEntryRules.h"

namespace doza {

// The list an input or grid cell opens; none for one without a list.
std::optional<CardListRequest> Z01ListFor(const CardBuffer &card, const CardAddress &input);

// What the screen does with the list when an input or grid cell gets the focus.
enum class Z01ListAction {
    Keep, // the list already serves this input: leave it as it is
    Hide, // the list hidden, no input owns it (the hide step)
    Show, // the hide step, then the list of `request` placed beside the input and shown
    None, // not a control of the card's lists: nothing changes
};
struct Z01ListFocusResult {
    Z01ListAction action = Z01ListAction::None;
    std::optional<CardListRequest> request;
};
Z01ListFocusResult Z01ListFocus(const CardBuffer &card, CardListOwner &owner, const CardAddress &input);

// Enter in 郵便検索 ImT_Z01_1(29): the postcode list is the card's (section 1, owner 29).
void Z01PostcodeOwner(CardListOwner &owner);

// Where the focus goes after a choice; `grid` true: it stays in the grid.
struct Z01ListEnterResult {
    CardAddress focus{QString(), -1};
    bool grid = false;
};
// Writes the chosen line (trailing blanks already removed) into the input the owner names; `activeRow` is the
// active row of the cost grid the list serves. Leaves owner.tab at 0; a choice for no known owner writes
// nothing.
Z01ListEnterResult Z01ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, int activeRow,
                                const Z01EntryHooks &hooks);

// --- re-open request ---

enum class Z01Reopen {
    None,
    Refill,        // show the input's list again (Z01ListFor)
    Register,      // the typed text went into the input's phrase master; refill and show the list
    RefillIfShown, // refill the list when it is visible
    OpenList,      // the number was set to 0: set up the input's list again and show it
    Calculator,    // the time-correction calculator of page 1 (Z01_SetTimeCorrectionPeriod row 0)
};
// The re-open request (a double-click) of an input or a cost grid cell.
Z01Reopen Z01Reopened(CardBuffer &card, const CardAddress &input, const Z01EntryHooks &hooks = {});

} // namespace doza
