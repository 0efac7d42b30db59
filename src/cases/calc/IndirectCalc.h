#pragma once
// The recalculation of the indirect-method income card: the rent breakdown and gross income, the building's
// share of the net income, the expenses, the land's net income and income price, and the correction page.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// `page` names the page whose edit started the pass ("SI_S02", "SI_S02_4", "SI_S02_8"); the pass does not
// depend on it.
void Keisan_Card_S02(CardBuffer &card, const QString &page = QStringLiteral("SI_S02"));

// The income price line below the card (Label5): the land's income price and the same per ㎡ of page 7.
QString IndirectIncomePriceLine(const CardBuffer &card);

} // namespace doza
