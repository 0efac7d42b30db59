/*
 * Turns print settings and dialog choices into the layout answer and the wording that report
 * blocks share.
 */
#include "reports/pages/BlockTexts.h"

#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "common/SettingsRecord.h"

namespace doza {

bool YokohamaLayoutOn(const PageDrawCall &call) {
    const ReportPrintOptions *o = call.options;
    // Null options or another calling form count as off; the form name is tested first, so
    // Check(10) is read for the print dialog alone.
    return o && o->formName == QLatin1String(kReportPrintForm) && o->Check(10) == 1;
}

bool YokohamaLayoutOn(const PageContext &ctx) {
    return YokohamaLayoutOn(ctx.call);
}

QString SlashMarkText() {
    return gtSettings().SlashAsDash == 1 ? QStringLiteral(" － ") : QStringLiteral(" ／ ");
}

QString CorrectionRateText(double value, bool oneDecimal) {
    return oneDecimal ? VbFormat(value, QStringLiteral("0.0")) : FormatPrintNum(value, QStringLiteral("#.#"));
}

} // namespace doza
