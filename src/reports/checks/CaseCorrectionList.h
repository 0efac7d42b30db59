#pragma once
// List 0 of the review: the case slots whose standardization correction or area difference lies outside the
// screen's limits, or whose case's floor-area ratio fits neither its use district nor its road width.
#include <QString>

#include "reports/checks/CheckListFrame.h"

namespace doza {

inline constexpr int kCaseCorrectionRowsPerPage = 35;

// The printed name of a two-digit use-district code ("無" for a code not listed).
QString UseDistrictName(const QString &code);
// The floor-area test of a case: the ratio is one of its district's designated ratios, or the road width
// (at least 4 m, below 12 m) times the district's factor times 100 reaches it.
bool FloorAreaRatioFits(double ratio, double roadWidth, const QString &code);

void BuildCaseCorrectionList(CheckListRun &run);

} // namespace doza
