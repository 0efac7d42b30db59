#pragma once
// The transaction card's buttons that reach outside the card: the sentence library of a text box, the route
// to a named place on the web map and the nearest-place search.
#include <QWidget>
#include <vector>

namespace doza {

class SI_T01;

// Puts the buttons on the card's pages (bodies of pages 1 to 5).
void AddCardLookupButtons(SI_T01 &form, const std::vector<QWidget *> &pageBodies);
// The sentence library of button CSCmd_T01_<page>(index), shown modally.
void OpenCardSentences(SI_T01 &form, int page, int index);
// The nearest-place search behind cmdPointMap(index).
void SearchCardNearest(SI_T01 &form, int index);

} // namespace doza
