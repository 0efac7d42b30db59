// The rates of one case from the fluctuation-rate masters, as the master screen computes them when opened for a
// case without being shown. A run keeps one set of masters: they do not change while it lasts.
#include <memory>

#include "cases/rates/FluctuationMaster.h"
#include "cases/rates/wizard/WizHendoRun.h"

namespace doza::wizhendo {

CaseRateCalc MasterRateCalc() {
    auto masters = std::make_shared<RateMasterSet>();
    return [masters](const QString &jisCode, const QString &areaName) {
        const RateResult m =
            masters->Compute(jisCode, areaName, RateCaseDates::FromPeriod(timeCorrectionPeriod()));
        CaseRates r;
        r.ok = m.ok;
        r.hendoRitu = m.hendoRitu;
        r.jitenRitu = m.jitenRitu;
        r.errMsg = m.errMsg;
        r.chiikiName = m.areaName;
        return r;
    };
}

} // namespace doza::wizhendo
