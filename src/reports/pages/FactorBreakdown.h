#pragma once
// The factor breakdown page "要因別内訳" of a parent lot: its child lots beside it, column by column, with their
// area-factor conditions and rates, the individual factors and the prices. Without group valuation the page is
// drawn from the factor-difference rates (SI_11.MDB) on "QvSI_F-11.crf"; with it from the parent/child
// differences (SI_14.MDB) on "QvSI_F-14_A3.crf" (GroupBreakdown.h). The pages only read.
#include "lots/LotKey.h"
#include "reports/appraisal/PageDrawers.h"

namespace doza {

// The drawer "H24_FactorBreakdown": the page of the report lot from SI_14.MDB under the setting
// "2027グループ評価を用いて親子格差を行う", else from SI_11.MDB; nothing when that file is missing.
void H24_FactorBreakdown(const PageDrawCall &call);
// All pages of one parent lot from SI_11.MDB.
void H24_FactorBreakdownPage(const PageDrawCall &call, const LotKey &parent);

// Installs "H24_FactorBreakdown" in the print run.
void InstallFactorBreakdownPages();

} // namespace doza
