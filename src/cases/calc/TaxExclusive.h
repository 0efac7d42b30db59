#pragma once
// The tax-exclusive price "税抜価格計算": a price that includes consumption tax divided by (1 + rate / 100),
// truncated or rounded half away from zero to whole yen, and the dialog's remembered rate and rounding.
#include <QString>

namespace doza {

double TaxExclusivePrice(double inclusive, double ratePercent, bool truncate);

// Section "frmDlgTax" of "Vovov.ini" in the program folder.
struct TaxDialogOptions {
    double rate = 10;     // "ImNumber1(1)"; a stored 0 or empty value gives 10
    bool truncate = true; // "Option1(0)" 切り捨て on, else "Option1(1)" 四捨五入
};
TaxDialogOptions LoadTaxDialogOptions();
void SaveTaxDialogOptions(const TaxDialogOptions &options);

} // namespace doza
