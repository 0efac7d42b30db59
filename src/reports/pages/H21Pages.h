#pragma once
// The page drawers of the 2009 form set that the report print run calls by name ("H21_Form1", ...).
#include "reports/appraisal/PageDrawers.h"

namespace doza {

// The form file of 様式１ for the summary and print styles; "" for the styles without one (1, 2, 6, 7).
QString H21_Form1File(int summaryStyle, int printStyle);
// 様式１ of the lot, then on the printer the child summary pages of a parent.
void H21_Form1(const PageDrawCall &call);

// Installs the drawers where none of that name is installed yet.
void InstallH21Pages();

} // namespace doza
