#pragma once
// The checks and confirmation questions of the bulk-conversion dialogs, apart from their forms, so that the
// batch commands and the tests see exactly what the user is asked.
#include <QString>

#include "cases/convert/ConvertDialogs.h"

namespace doza {

// KAN_JITENCNV: the summary asked before the recalculation.
QString TimeRateQuestion(const TimeRateChoice &choice);
// KAN_TUKIRITU: the price point asked before the monthly rates are recomputed (the month is not shown).
QString PricePointQuestion(const PricePointChoice &choice);

// KAN_YEAR / KAN_YEAR_KJN: mode 1 is the full date (year, month, day), any other mode the year alone.
inline bool IsFullDateMode(int mode) {
    return mode == 1;
}
// The title followed by "は省略できません。" when the era, the year or (full date) the month or day is missing;
// the title followed by "が正しくありません。" when they give no date of the era (令和-3年13月45日); the empty
// text when the inputs pass.
QString YearCheckMessage(const QString &title, int mode, const YearChoice &choice);
QString YearQuestion(const QString &title, int mode, const YearChoice &choice);
QString PointYearQuestion();

// KAN_BUNKAKAI: the item text the captions and messages are built from.
QString CommitteeItemText();
QString CommitteeCheckMessage(const CommitteeChoice &choice);
QString CommitteeQuestion(const CommitteeChoice &choice);

QString TatetukeQuestion();
QString ScaleQuestion();
QString ValueConversionQuestion();
// KAN_SHUBETU: asked (OK/Cancel) when a row has no new land type, then the Yes/No confirmation.
QString LandTypeClearQuestion();
QString LandTypeQuestion();

} // namespace doza
