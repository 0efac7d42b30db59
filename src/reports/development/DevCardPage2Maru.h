#pragma once
// Page 2 of the development case card in the circle-marked style (○付け様式): the plain page's costs and fields,
// with a circle around the pre-printed choice of each coded condition instead of its text.
#include <QStringList>

#include "reports/development/DevCardPage1.h"

namespace doza {

inline constexpr const char *kDevPage2MaruForm = "QvCrd_Z1_2_A4M_2021.crf";

void PRN_01_5(const DevCardPageCall &call);
// Hides the 78 choice objects of the form.
void PRN_01_5_Cla(ReportPage &page);
QStringList DevCardPage2MaruNames();
QStringList DevCardPage2MaruCircles();

} // namespace doza
