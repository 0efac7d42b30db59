#pragma once
// 様式２ of the 2009 form set (標準宅地価格査定の内訳（その１）): the lot header, the sales-comparison, income and
// cost sections and the prices they lead to.
#include "reports/appraisal/PageDrawers.h"

#include <QString>

namespace doza {

// The form file of 様式２: the print style decides first (Yokohama, rur), then the summary style (Tokyo).
QString H21_Form2File(int summaryStyle, int printStyle);
void H21_Form2(const PageDrawCall &call);

// Installs the drawer "H21_Form2" unless one of that name is installed.
void InstallH21Form2();

} // namespace doza
