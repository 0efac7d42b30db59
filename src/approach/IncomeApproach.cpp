#include "approach/IncomeApproach.h"

namespace doza {

bool Load_SI_06(ApproachScreen &) {
    return true;
}
void Save_SI_06(ApproachScreen &) {}
void Clear_SI_06(ApproachScreen &, int) {}
void Keisan_SI_06(ApproachScreen &) {}
void MokuhyoKakusa_SI_06(ApproachScreen &) {}
void GetCase_SI_06_S01(ApproachScreen &, const QString &, double) {}
void GetCase_SI_06_S02(ApproachScreen &, const QString &, double) {}

} // namespace doza
