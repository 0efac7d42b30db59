#pragma once
// The price check: the price list of every lot (BuildReviewList) ordered parent by parent, and the check that
// recomputes each row's area difference, standard price, individuality rate, price per ㎡ and total under the
// current settings, reporting every stored figure that differs and marking its cell. Nothing is stored.
#include "appraisal/checks/CheckRun.h"

namespace doza {

class GridModel;

// Cyan: the back colour of a cell whose stored figure differs.
inline constexpr long kPriceCheckMark = 0xFFFF00; // BGR of red 0, green 255, blue 255
// Messages beyond this number of one check are dropped.
inline constexpr int kPriceCheckMessageRows = 500;

// Sorts every row of the price list by the order key (column 13) as text: each parent followed by its
// children in 位置 order.
void SortPriceList(GridModel &list);
// Writes into column 14 of each child row the standard price of the last parent row above it (0 above every
// parent).
void FillParentPrices(GridModel &list);

// Runs the check over every row of the list into the check list (its rows 1 to 500 emptied first) and gives
// the number of rows checked.
int RunPriceCheck(GridModel &list, GridModel &messages, const CheckProgress &progress);

} // namespace doza
