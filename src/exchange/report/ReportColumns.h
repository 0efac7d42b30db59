#pragma once
// The column table of the appraisal-report text record: one row per column, in file order. The blocks are
// appended one after another; each adds a fixed number of columns (cover 46, lot 124, comparison 2,460,
// cost 30, points 804, determination 100, income 147, income expenses 46: 3,757 in all). Rows of repeated
// groups (the case slots and their numbered rows) are generated, with the names exactly as the format has them.
#include <QString>
#include <vector>

namespace doza {

struct ReportColumnSpec {
    QString name;      // the column's name, the key of lookups by name
    QString fieldType; // "String", "Memo", "Long", "Integer" or "Currency"
    int length = 0;    // characters of a text column, 0 for numbers
    int typeSign = 2;  // 0 negative written as 0, 1 unchanged, 2 zero written empty (every text column)
    QString maxValue;  // grid limits, as text
    QString minValue;
    int naviNo = 0;    // code list the column's codes come from, 0 none
    bool zeroFill = false; // a code text written zero-padded to `length` digits
};
using ReportColumnList = std::vector<ReportColumnSpec>;

// Each appends its block to the end of `columns`.
void AddCoverColumns(ReportColumnList &columns);          // 1–46
void AddLotColumns(ReportColumnList &columns);            // 47–170
void AddComparisonColumns(ReportColumnList &columns);     // 171–2630
void AddCostColumns(ReportColumnList &columns);           // 2631–2660
void AddPointColumns(ReportColumnList &columns);          // 2661–3464
void AddDeterminationColumns(ReportColumnList &columns);  // 3465–3564
void AddIncomeColumns(ReportColumnList &columns);         // 3565–3711
void AddIncomeExpenseColumns(ReportColumnList &columns);  // 3712–3757

// The whole table, the eight blocks in order; built once and shared.
const ReportColumnList &ReportColumnTable();

} // namespace doza
