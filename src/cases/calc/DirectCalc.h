#pragma once
// The recalculation of the direct-method income card: the rent comparison and the paid/effective rent
// conversion, the floor breakdown and the gross income, the building's share of the net income, the
// expenses, the land's income and its income price by direct capitalisation, and the price line.
#include <QString>

#include "cases/CardBuffer.h"
#include "cases/calc/DirectChecks.h"

namespace doza {

// Recomputes every derived value of the card. While `loading` (a case is being put on the card) the checks
// and the standard-floor transfer are left out. `page` names the page whose edit started the pass ("SI_S01",
// "SI_S01_3"); the pass does not depend on it.
void Keisan_Card_S01(CardBuffer &card, bool loading, StandardFloorRow standardFloorRow,
                     const QString &page = QStringLiteral("SI_S01"));

// The paid rent that matches the standard floor's effective rent, and the effective rent back from the
// entered paid rent, through the yield on deposits and the amortisation of key money.
void Keisan_JituChin_S01(CardBuffer &card);

// Carries the standard floor's deposit and key-money months from the breakdown into the rent page when the
// paid rent they give differs from the entered one, and reconverts the rents.
void Keisan_KijunKai_S01(CardBuffer &card);

} // namespace doza
