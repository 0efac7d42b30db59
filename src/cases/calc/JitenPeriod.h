#pragma once
// What a case card hands to the shared dialogs it opens: the time-correction period (the period values of
// common/TimeCorrection.h) and the caller name, which names the screen and page that receive the result
// ("SI_S02_8", "SI_S05", "SI_Z01_1", "SI_Z01_5_1", …). The card sets both right before it shows the dialog.
#include <QString>

#include "common/TimeCorrection.h"

namespace doza {

QString &gszCallerName();

} // namespace doza
