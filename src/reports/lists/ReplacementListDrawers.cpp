/*
 * Defines drawers with empty bodies: a call returns at once and puts nothing on a page.
 */
#include "reports/lists/ReplacementForms.h"

namespace doza {

void Opt05_PointCorrectionPage(const ReplacementOptions &, const ReplacementLot &, int) {}

void Opt05_MinistryPointList(const ReplacementOptions &, const QString &, int) {}

void Opt05_CorrectionRateList(const ReplacementOptions &, int, int) {}

} // namespace doza
