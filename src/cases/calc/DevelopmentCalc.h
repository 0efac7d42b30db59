#pragma once
// The recalculation of the land-development case card: the standardized cost grids, the correction page and
// the land's cost price per ㎡ by the cost approach of a development.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// The cost grids of page 4: direct construction costs, indirect construction costs, incidental costs.
QString DevelopmentCostGrid(int index);

// Recomputes every derived value of the card from its inputs; `cardName` is "SI_Z01".
void Keisan_Card_Z01(CardBuffer &card, const QString &cardName = QStringLiteral("SI_Z01"));

} // namespace doza
