#pragma once
// 様式３ of the 2009 form set: the published points, the determination of the standard price and the appraised
// value with their sentences, and the lot's individuality rate with its breakdown.
#include "reports/appraisal/PageDrawers.h"
#include "reports/pages/H21Frame.h"

#include <QString>

namespace doza {

// "F-3-6.crf" for the Yokohama print style, "F-3-2.crf" for the summary style 2027rivuvi, else "F-3.crf".
QString H21_Form3File(int summaryStyle, int printStyle);
void H21_Form3(const PageDrawCall &call);

// The blocks the page draws (page kind 3).
void H21_SentenceBlock(const H21Page &p);
// The tax bureau's factor differences (summary style 2027rivuvi).
void H21_TaxBureauFactorBlock(const H21Page &p);
// The lot's individual factors with their rates, then the fraction mark.
void H21_FactorListBlock(const H21Page &p);

// Installs "H21_Form3" where no drawer of that name is installed yet.
void InstallH21Form3();

} // namespace doza
