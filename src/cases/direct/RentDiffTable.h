#pragma once
// The rent-case difference table (賃貸事例格差計算表) of the direct-method card: compares the card's rental
// cases ａ, ｂ, ｃ with the planned building factor by factor and writes their trial rents back into the card.
#include <functional>

class QWidget;

namespace doza {

class CardBuffer;

// The opener: shows the table modally over `owner` on the direct-method card `directCard`; returns when it
// has closed (the card recomputes its page 2 afterwards).
using RentDiffTableOpener = std::function<void(QWidget *owner, CardBuffer &directCard)>;
void SetRentDiffTableOpener(RentDiffTableOpener opener);
// Runs the opener; does nothing when none is set.
void OpenRentDiffTable(QWidget *owner, CardBuffer &directCard);

} // namespace doza
