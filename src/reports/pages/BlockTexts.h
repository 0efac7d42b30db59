#pragma once
// What several report blocks print alike: the slash mark, a correction rate, and the dialog's Yokohama layout.
#include <QString>

#include "reports/pages/PageFrame.h"

namespace doza {

// True when the report print dialog calls with "様式2、様式3、様式4は、横浜市様式（2024仕様）にする" ticked.
bool YokohamaLayoutOn(const PageDrawCall &call);
bool YokohamaLayoutOn(const PageContext &ctx);
// " ／ ", or " － " under "ｽﾗｯｼｭ記号を－にする(標準:／)".
QString SlashMarkText();
// A correction: plainly one-decimal when asked for (0 too), else without a needless decimal and 0 blank.
QString CorrectionRateText(double value, bool oneDecimal);

} // namespace doza
