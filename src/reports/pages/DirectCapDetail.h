#pragma once
// The adopted direct-method income case of SI_S01.MDB printed on 補足3 (building, rents, gross income and, in
// the 2027rivuvi style, the rent cases) and 補足4 (expenses, yields, building investment, the income price).
#include "reports/pages/PageFrame.h"

namespace doza {

class Recordset;

// Where the direct-method sheets are written. The case cards draw the same two sheets as the report pages.
struct DirectSheetOut {
    ReportPage *page = nullptr;
    SheetRef sheet;
    int mode = 0;
    bool stepEachField = false;    // each field a step of its own: a failing one is skipped and recorded
    bool slashUnlessFalse = false; // 地域スラッシュ: only a stored False prints the area factor
};
// The header row of 直接法１ (sought) and the value table 直接法２ of the case.
void FillDirectIncomeSheet(const DirectSheetOut &out, Recordset &header, Recordset &values, const QString &kanri1,
                           double kanri2);
void FillDirectExpenseSheet(const DirectSheetOut &out, Recordset &header, Recordset &values, const QString &kanri1,
                            double kanri2);

// Writes the case's fields for the page kind (補足3 or 補足4); nothing for a missing database or case.
void H24_DirectCapDetail(PageContext &ctx, const QString &kanri1, double kanri2);

} // namespace doza
