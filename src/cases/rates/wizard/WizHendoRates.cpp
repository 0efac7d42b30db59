// The rates of one case from the fluctuation-rate masters, as the master screen computes them when opened for a
// case without being shown. A run reads the area list and each area's file once: the masters do not change
// while it lasts.
#include <map>
#include <memory>

#include "cases/rates/FluctuationMaster.h"
#include "cases/rates/wizard/WizHendoRun.h"

namespace doza::wizhendo {

namespace {

struct RunMasters {
    bool listed = false;
    std::vector<RateArea> areas;
    struct Read {
        RateLoadStatus status;
        RateMaster master;
    };
    std::map<QString, Read> files; // by area key
};

} // namespace

CaseRateCalc MasterRateCalc() {
    auto cache = std::make_shared<RunMasters>();
    return [cache](const QString &jisCode, const QString &areaName) {
        CaseRates r;
        if (!cache->listed) {
            cache->listed = true;
            cache->areas = ListRateAreas();
        }
        if (cache->areas.empty()) {
            r.errMsg = QStringLiteral("地域名が存在しません！");
            return r;
        }
        int index = (jisCode.isEmpty() && areaName.isEmpty()) ? -1 : FindRateArea(cache->areas, jisCode, areaName);
        if (index < 0)
            index = 0;
        const RateArea &area = cache->areas[size_t(index)];
        r.chiikiName = area.areaName;
        auto it = cache->files.find(area.key());
        if (it == cache->files.end()) {
            RunMasters::Read read;
            read.status = ReadRateMaster(RateMasterPath(area.jisCode(), area.areaName), read.master);
            it = cache->files.emplace(area.key(), std::move(read)).first;
        }
        if (it->second.status != RateLoadStatus::Loaded) {
            r.errMsg = RateLoadMessage(it->second.status, area.key());
            return r;
        }
        const RateCaseDates dates = RateCaseDates::FromPeriod(timeCorrectionPeriod());
        std::vector<RatePeriod> rows = it->second.master.rows;
        ChainRatePeriods(rows, 0, 1, dates);
        const RateTotals totals = ComputeRates(rows, dates);
        r.hendoRitu = totals.hendoRitu;
        r.jitenRitu = totals.jitenRitu;
        r.errMsg = totals.errMsg;
        r.ok = r.errMsg.isEmpty();
        return r;
    };
}

} // namespace doza::wizhendo
