/*
 * Computes a price without tax from its arguments alone, and stores the dialog's rate and rounding
 * choice in one ini section under the same keys for loading and saving.
 */
#include "cases/calc/TaxExclusive.h"

#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("frmDlgTax");

} // namespace

double TaxExclusivePrice(double inclusive, double ratePercent, bool truncate) {
    // A rate of -100 makes the divisor 0 and gives 0 instead of a division by zero. At 10 percent,
    // 1005 / 1.1 = 913.63..., which is 913 truncated and 914 rounded.
    const double divisor = 1 + ratePercent / 100;
    if (divisor == 0)
        return 0;
    return RoundValue(inclusive / divisor, truncate ? 2 : 1, 0);
}

TaxDialogOptions LoadTaxDialogOptions() {
    TaxDialogOptions options;
    if (const double rate = Nz_Num(ReadIni(kSection, QStringLiteral("ImNumber1(1)"))); rate != 0)
        options.rate = rate;
    // The two options are one group: switching one on switches the other off, switching it off does not.
    bool truncate = true, round = false;
    const auto truth = [](const QString &t) { return t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; };
    if (const QString t = ReadIni(kSection, QStringLiteral("Option1(0)")); !t.isEmpty()) {
        truncate = truth(t);
        round = round && !truncate;
    }
    // Read second, so it prevails: if both entries are True, rounding wins. If neither is True,
    // the result is rounding as well.
    if (const QString t = ReadIni(kSection, QStringLiteral("Option1(1)")); !t.isEmpty()) {
        round = truth(t);
        truncate = truncate && !round;
    }
    options.truncate = truncate;
    return options;
}

void SaveTaxDialogOptions(const TaxDialogOptions &options) {
    const auto truth = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    // The two options are saved as opposites, so loading them restores the same choice.
    WriteIni(kSection, QStringLiteral("ImNumber1(1)"), QString(), CStr(options.rate));
    WriteIni(kSection, QStringLiteral("Option1(0)"), QString(), truth(options.truncate));
    WriteIni(kSection, QStringLiteral("Option1(1)"), QString(), truth(!options.truncate));
}

} // namespace doza
