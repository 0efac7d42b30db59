#pragma once
// The fluctuation-rate button of a transaction card's time-adjustment page: the rate master opened for the
// card's case, and its rates taken into the page.
class QWidget;

namespace doza {

class CardBuffer;

// Sets the period (the transaction date to the work file's price point), opens the rate master in case mode for
// the card's municipality and the area remembered for the case the card holds (the screen key), and on
// 事例カードへ代入 takes the average monthly rate into item 3 of the page (4 or 5) and, when the time-correction
// rate is entered by hand, the time-correction rate into item 4; the area is remembered for that case. False
// when the user left without assigning.
bool TakeRatesFromMaster(QWidget *parent, CardBuffer &card, int page);

} // namespace doza
