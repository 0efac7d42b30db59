#include "exchange/report/ReportColumns.h"

namespace doza {

const ReportColumnList &ReportColumnTable() {
    static const ReportColumnList table = [] {
        ReportColumnList t;
        t.reserve(3757);
        AddCoverColumns(t);
        AddLotColumns(t);
        AddComparisonColumns(t);
        AddCostColumns(t);
        AddPointColumns(t);
        AddDeterminationColumns(t);
        AddIncomeColumns(t);
        AddIncomeExpenseColumns(t);
        return t;
    }();
    return table;
}

} // namespace doza
