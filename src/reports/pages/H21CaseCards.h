#pragma once
// The case cards a lot's 2009 report carries: its adopted transaction cases a to c ("H21取引事例①" .. "③"), the
// direct-method breakdown sheet ("H21直接法内訳表") and the indirect-method card and breakdown ("H21間接法カード",
// "H21間接法内訳表"). Each finds the adopted case, brings it onto its kind's card as the case screen would and lets
// the card printer of the kind draw its own pages. The card is left to reload from the database when shown.
#include "reports/appraisal/PageDrawers.h"

namespace doza {

void H21_TransCases(const PageDrawCall &call);
void H21_DirectSheet(const PageDrawCall &call);
void H21_IndirectCards(const PageDrawCall &call);

// Installs the three drawers where none of that name is installed yet.
void InstallH21CaseCards();

} // namespace doza
