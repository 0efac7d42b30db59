#include "cases/CardBuffer.h"
#include "common/StepLog.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

// Page 1: the case, the building, the contract, the street, traffic and environment, the site and the zoning.
void S02_PRN_01_1(const S02PageCall &call) {
    StepScope scope(QStringLiteral("PRN_01_1"));
    std::unique_ptr<ReportPage> page = OpenS02Page(call, kS02Page1Form, 500);
    if (!page)
        return;
    DrawS02SecretMark(*page, *call.options);
    SetDefaultFont(*page);
    if (call.options->SSCheck8)
        DrawS02Key(*page, *call.card, 100);
    DrawS02Page1Items(*page, call, false);
    CloseCardPage(page, call.mode);
}

} // namespace doza
