#include "approach/CostApproach.h"

namespace doza {

bool Load_SI_07(ApproachScreen &) {
    return true;
}
void Save_SI_07(ApproachScreen &) {}
void Clear_SI_07(ApproachScreen &, int) {}
void Keisan_SI_07(ApproachScreen &) {}
void MokuhyoKakusa_SI_07(ApproachScreen &) {}
void GetCase_SI_07(ApproachScreen &, const QString &, double) {}
void LotRecalc_SI_07(const CheckSink *, const QString &, const LotKey &) {}

} // namespace doza
