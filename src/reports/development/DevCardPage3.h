#pragma once
// Page 3 of the development case card (事例位置図): the case header, the location, the location and topographic
// drawings with their scales and credit lines, and the remarks.
#include <QStringList>

#include "reports/development/DevCardPage1.h"

namespace doza {

inline constexpr const char *kDevPage3Form = "QvCrd_Z1_3_A4T_H27KO.crf";

void PRN_01_3(const DevCardPageCall &call);
QStringList DevCardPage3Names();

} // namespace doza
