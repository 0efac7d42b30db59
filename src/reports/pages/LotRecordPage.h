#pragma once
// 様式4 of the current form set: the standard-lot record (標準宅地調書) of one lot, its register items as the
// register screen stored them, on a report form or on the record sheet of the lot's workbook. The report print
// dialog draws it for "様式４(標宅)" and "H21標準宅地調書", the record print dialog for its one page.
#include <QString>

#include "reports/appraisal/PageDrawers.h"

namespace doza {

// The page variant by print style, the report dialog's Yokohama 2024 option and the circled-form setting.
struct LotRecordVariant {
    QString formFile;         // in "Zav_U8"
    QString sheet;            // print mode 3
    bool marks = false;       // circled choices instead of texts
    bool heightMarks = false; // the height items as marks too (the circled form only)
};
LotRecordVariant LotRecordVariantOf(int printStyleNo, bool yokohama2024, int circledForm);

// Draws one record page of the call's lot.
void H24_Form4(const PageDrawCall &call);
// Draws the record page of the print style: 2027rivuvi様式 and 2027標準様式 this page, 2021農地様式 the
// farmland page, any other style the record page of the 2009 form set (the drawer "H21_LotRecordPage" when
// one is installed).
void PrintLotRecordPage(const PageDrawCall &call);
// The Visible value of a distance mark.
bool H24_IsNonZero(double value);

// Installs "H24_Form4", "H24_Form4_Nouchi" and "PrintLotRecordPage" in the print run.
void InstallLotRecordPages();

} // namespace doza
