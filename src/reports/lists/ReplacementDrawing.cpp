/*
 * Holds the rules by which the replacement forms turn point and lot data into printed values: the
 * corrected price, the full-width point number and the lot number spread over four page fields.
 * The price and the point number depend on their arguments alone. The lot number routine also
 * reads the global settings and writes straight into the page it is given.
 */
#include "reports/lists/ReplacementForms.h"

#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

const QString kWideHyphen = QStringLiteral("－");
const QString kSpacedHyphen = QStringLiteral(" － ");

QString WideNumber(double value) {
    return ToWide(VbFormat(value, QStringLiteral("#")));
}

} // namespace

double CorrectedPointPrice(double price, double timeRate, double standardizationRate) {
    // The time rate multiplies and the standardization rate divides: 123000 with 98.5 and 102
    // gives 118779.4, which is rounded to 119000.
    const double time = timeRate != 0 ? timeRate / 100 : 1;
    const double standardization = standardizationRate != 0 ? 100 / standardizationRate : 1;
    return RoundValue(price * time * standardization, 3, 0, 0);
}

// 5 and 3 give "５－３", and 5 with 0 keeps its hyphen as "５－". A lone second number 3 gives "－３"
// after a name and "３" without one.
QString PointNumberText(const QString &name, double number1, double number2) {
    if (number1 != 0)
        return WideNumber(number1) + kWideHyphen + (number2 != 0 ? WideNumber(number2) : QString());
    if (number2 == 0)
        return {};
    return (name.isEmpty() ? QString() : kWideHyphen) + WideNumber(number2);
}

void PutReplacementLotNumber(ReportPage &page, const QString &lotNumberText, double number1, double number2,
                             const QString &suffix, const std::optional<QString> &override) {
    const SettingsRecord &s = gtSettings();
    const auto set = [&](int part, const QString &text) {
        SetObjText(page, QStringLiteral("宅地%1-").arg(part) + suffix, text);
    };
    // This setting wins over the override. The text alone is used, padded on the left to ten
    // characters, so "12" gets eight blanks in front.
    if (s.LotNumberAutoAlign == 1) {
        set(4, (QString(10, u' ') + lotNumberText).right(10));
        return;
    }
    if (override) {
        set(4, *override);
        return;
    }
    const bool hasText = !RTrimBlanks(lotNumberText).isEmpty();
    if (hasText && number1 != 0 && number2 != 0) {
        set(1, lotNumberText);
        set(2, CStr(number1));
        set(3, kSpacedHyphen + VbFormat(number2, QStringLiteral("######")));
        return;
    }
    // Some part is missing here. A second number of 0 is printed as " － 0" if LotNumberZeroFill is
    // 1 and left out otherwise; a second number standing alone falls through to field 4.
    if (hasText || number1 != 0 || number2 == 0) {
        set(1, lotNumberText);
        if (number1 != 0)
            set(2, CStr(number1));
        if (number2 == 0 && s.LotNumberZeroFill != 1)
            return;
        set(3, kSpacedHyphen + VbFormat(number2, QStringLiteral("#####0")));
        return;
    }
    set(4, ToWide(VbFormat(number2, QStringLiteral("######"))));
}

} // namespace doza
