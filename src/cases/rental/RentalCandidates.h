#pragma once
// The rents of the rental case card: the recalculation with the correction sheet's results, putting a
// candidate rent into the card (asked by the user or silently for the batch commands), and the
// time-correction candidate of the sheet with the period handed to the rate table.
#include <QString>

#include "cases/CardBuffer.h"

namespace doza {

// Keisan_Card_S05, then the results of the correction sheet.
void S05Recalc(CardBuffer &card, const QString &page = QStringLiteral("SI_S05"));
// Label2_S05_3(0) and (1): the effective and the paid rent per ㎡ after the three corrections ("#,###").
void S05_SheetLabels(CardBuffer &card);

// "支払賃料候補値代入" puts candidate 26 into 月額支払賃料, "支払実質候補値代入" candidate 27 into 月額実質賃料 (and
// its per-㎡ value); `ask` asks first. Any other kind writes nothing. The card is recalculated unless the user said No.
// False when nothing was written.
bool DainyuChinKoho(CardBuffer &card, const QString &kind, bool ask);
// The same without a question, for the batch commands of the case data list.
void SetChinKoho(CardBuffer &card, const QString &kind);

// The time-correction candidate with the card's setting 時点修正率の計算（賃貸事例）; nothing while a case loads.
void S05TimeRecompute(CardBuffer &card);
// Only the candidate label (re-display, stepping between cases).
void S05TimeLabel(CardBuffer &card);
// Whether 時点修正 is shown in red: the setting computes it.
bool S05TimeCorrectionComputed();
// The period and the caller name "SI_S05" for the rate table (★): from the lease date to the price point.
void S05SetTimePeriod(CardBuffer &card);

} // namespace doza
