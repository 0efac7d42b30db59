#pragma once
// Page 2 of the development case card in the plain style (付帯費用の内訳～): the incidental costs, the cost summary
// down to the cost price, and the street, traffic, environment, site and zoning conditions. The parts both styles
// share are here too; the ○ style adds its circles (DevCardPage2Maru).
#include <QStringList>

#include "reports/development/DevCardPage1.h"

namespace doza {

inline constexpr const char *kDevPage2Form = "QvCrd_Z1_2_A4T_H30CO.crf";

void PRN_01_2(const DevCardPageCall &call);

// What both styles fill alike: the management number, the incidental costs, the cost summary and the plain
// condition fields.
void FillDevPage2Shared(ReportPage &page, const DevCardPageCall &call);
QStringList DevPage2SharedNames();
QStringList DevCardPage2Names();

// A text longer than 54 Shift-JIS bytes is written in the narrow font (265 × 300), which stays the page's font
// unless `resetFont`.
bool DevNeedsNarrowFont(const QString &text);
void PutDevLongText(ReportPage &page, const QString &field, const QString &text, bool resetFont);

} // namespace doza
