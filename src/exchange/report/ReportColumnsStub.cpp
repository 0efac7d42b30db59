// TEMPORARY: empty blocks standing in for the columns 171–3757 until their files arrive. Drop this file then.
#include "exchange/report/ReportColumns.h"

namespace doza {

void AddComparisonColumns(ReportColumnList &) {}
void AddCostColumns(ReportColumnList &) {}
void AddPointColumns(ReportColumnList &) {}
void AddDeterminationColumns(ReportColumnList &) {}
void AddIncomeColumns(ReportColumnList &) {}
void AddIncomeExpenseColumns(ReportColumnList &) {}

} // namespace doza
