#pragma once
// The floating pick list of the indirect-method case card: which list an input or a grid cell opens, what a
// chosen line writes (name, code, the inputs that follow) and where the focus goes then, and what the re-open
// request (a double-click) does to an input. Pages: 1 (ImT_S02_1, ImN_S02_1), 2 (ImT_S02_2), 3 (ImT_S02_3), 4
// (ImT_S02_4 and the gross-income grid), 6 (ImT_S02_6), 8 (the correction grid). Owner indexes: a text
// input's index, 100 + index for ImN_S02_1, 28 for the postcode search, 101/102 for grid columns 1/2.
#include <QString>
#include <QStringList>
#include <optional>

#include "cases/CardBuffer.h"
#include "cases/CardPickList.h"
#include "cases/indirect/IndirectEntryRules.h"

namespace doza {

// The list page of an input or grid cell; 0 for a control without one.
int S02ListPage(const CardAddress &input);
// The owner index of an input on its page; -1 for one that opens no list.
int S02ListOwnerIndex(const CardAddress &input);

// What the focus on an input does to the list.
enum class S02FocusList {
    Keep, // ImN_S02_5, ImN_S02_7, ImN_S02_8, ImT_S02_7 and other controls: the list stays as it is
    Hide, // the inputs without a list of their own: the hide step only
    Open, // an input of a list page: set up its list (S02ListFor)
};
S02FocusList S02FocusAction(const CardAddress &input);

// The list of a text or number input; none for an input without a list.
std::optional<CardListRequest> S02ListFor(const CardBuffer &card, const CardAddress &input);

// The list of a grid cell being entered: column 2 of the gross-income grid (four fixed rows), columns 1 (six
// fixed conditions) and 2 (the content master of the row's condition) of the correction grid. `show` false:
// the target is set but no list shows (column 2 under an unknown condition).
struct S02GridList {
    int page = 0;
    int target = -1;
    bool show = false;
    QStringList fixedRows;                        // filled as given, else from `request`
    CardListRequest request;                      // master, type 7 and width 30 of a content list
    int top = 0, left = 0, height = 0, width = 0; // twips
};
// The list of the cell (grid name, column, row) the user moves to; none for a cell without one (the hide step
// still runs for any column of 1 or more).
std::optional<S02GridList> S02GridListFor(const CardBuffer &card, const CardAddress &cell);

// What the screen does after a chosen line was written.
struct S02ListEnterResult {
    CardAddress focus{QString(), -1}; // the focus goes here; an empty array: it stays
    bool editCell = false;            // the focus cell of a grid, in edit mode
};
// Writes the chosen line (trailing blanks removed) into the input `owner` names; `activeRow` is the active row
// of the page's grid. Leaves owner.tab at 0; a page or target without a row writes nothing.
S02ListEnterResult S02ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, int activeRow = 0,
                                const S02EntryHooks &hooks = {});

// The re-open request of an input, after the rule has changed the record.
enum class S02Reopen {
    None,
    Hide,           // the hide step (the number inputs of sections 2, 3, 5 and 7)
    Refill,         // show the list again with the current request
    Register,       // the typed text went into the free-text master of `request`; refill and show it
    Reenter,        // when the list is visible, set up the input's list again
    EnterAndRefill, // set up the input's list, then refill and show it
};
struct S02ReopenResult {
    S02Reopen action = S02Reopen::None;
    std::optional<CardListRequest> request;
};
S02ReopenResult S02Reopened(CardBuffer &card, const CardAddress &input, const S02EntryHooks &hooks = {});

} // namespace doza
