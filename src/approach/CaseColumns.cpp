#include "approach/CaseColumns.h"

namespace doza {

StraightFlags Get_ChokusenFlags(const LotKey &) {
    return {};
}
void LoadHosei_Hyotaku(CorrectionScreen &, const QString &, double, double) {}
void LoadHosei_T01(CorrectionScreen &, const QString &, double, int, const StraightFlags &, int) {}
void LoadHosei_S02(CorrectionScreen &, const QString &, double, const StraightFlags &, int) {}
void LoadHosei_Z01(CorrectionScreen &, const QString &, double, const StraightFlags &, int) {}
void LoadHosei_KJN(CorrectionScreen &, int, double, const QString &, double, double) {}

} // namespace doza
