#pragma once
// Page 1 of the development case card in the circle-marked style (○付け様式): the form prints the choice words of
// the land type, the contract parties and the circumstances, and the page shows the circle of the case's choice.
#include <QStringList>

#include "reports/development/DevCardPage1.h"

namespace doza {

inline constexpr const char *kDevPage1MaruForm = "QvCrd_Z1_1_A4M_H28KO.crf";

void PRN_01_4(const DevCardPageCall &call);
// Hides every circle of the form, so that only the case's choices show.
void PRN_01_4_Cla(ReportPage &page);
QStringList DevCardPage1MaruNames();
// The 32 circles PRN_01_4_Cla hides.
QStringList DevCardPage1MaruCircles();

} // namespace doza
