#pragma once
// The transaction-case search of the engine as parts the selection dialog's own search reuses: the query
// and tests of the 取引宅地 condition grid, and the case values its rows compute.
#include <QString>

#include "cases/search/CaseSearch.h"

namespace doza {

class CaseListRow;
class CaseReader;

// The 取引宅地 conditions over the given tables (selected fields, groups, municipality and range rows, the
// computed rows 6, 8 and 12). The caller sets the filler and any further test.
CaseSearchPlan TransactionSearchPlan(const QString &header, const QString &values, const QString &codes);

// Land area by 規模区分 (1: V(1,8), 2: V(1,9), else 0) less V(1,10).
double TransactionLandArea(CaseReader &c);
// Survey date as searched: year T(1,5) + V(1,5) ("0000" without V(1,5)), "/mm/dd" ("00" for a missing part).
QString TransactionSurveyDateKey(CaseReader &c);
// Survey date as listed: the era date converted, or "" when T(1,5) is 0 or the date is incomplete.
QString TransactionSurveyDateText(CaseReader &c);

// The columns of a transaction list row that take values of the case's correction page (page 5 for a
// prospective lot, else page 4): the estimated, transaction and corrected prices, the circumstance, monthly-rate,
// time and built-on corrections (the last emptied for a prospective lot), the standardization, and the road
// price, the price level and their ratio.
struct TransactionPriceCols {
    int estimated, price, corrected;
    int circumstance, monthlyRate, timeRate, builtOn, standardization;
    int roadPrice, level, ratio;
};
void WriteTransactionPrices(CaseListRow &row, CaseReader &c, const TransactionPriceCols &cols);

} // namespace doza
