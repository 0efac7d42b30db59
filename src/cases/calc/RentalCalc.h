#pragma once
// The recalculation of the rental case card: amounts per ㎡ of the contract area, the correction page, and
// the two candidates that link the paid and the effective rent through the yield on deposits and the
// amortisation of key money.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// `page` names the page whose edit started the pass ("SI_S05", "SI_S05_3"); the pass does not depend on it.
void Keisan_Card_S05(CardBuffer &card, const QString &page = QStringLiteral("SI_S05"));

} // namespace doza
