#pragma once
// The factor pages of the 2009 form set: the breakdown "要因別内訳" ("F_11.crf"), a parent lot beside its child
// lots column by column, and the summary "要因別総括表" ("F_12.crf"), one row per child lot. Both draw their
// texts at fixed places on the form and may take several pages for one parent; they only read.
#include "lots/LotKey.h"
#include "reports/appraisal/PageDrawers.h"

namespace doza {

// The drawer "H21_FactorBreakdown": the pages of the report lot when the work folder has "SI_11.MDB".
void H21_FactorBreakdown(const PageDrawCall &call);
// Every breakdown page of the parent lot: one or three children a page, the parent in column 0 of each.
void H21_FactorBreakdownPage(const PageDrawCall &call, const LotKey &parent);

// The drawer "H21_FactorSummary": the pages of the report lot when "総括表を印刷する" is on and the work folder
// has "SI_11.MDB".
void H21_FactorSummary(const PageDrawCall &call);
// Every summary page of the parent lot: one or eight children a page.
void H21_FactorSummaryPage(const PageDrawCall &call, const LotKey &parent);

// Installs "H21_FactorBreakdown" and "H21_FactorSummary" where no drawer of that name is installed yet.
void InstallH21FactorPages();

} // namespace doza
