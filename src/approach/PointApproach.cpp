#include "approach/PointApproach.h"

namespace doza {

bool Load_SI_08(ApproachScreen &) {
    return true;
}
void Save_SI_08(ApproachScreen &) {}
void Clear_SI_08(ApproachScreen &, int) {}
void Keisan_SI_08(ApproachScreen &) {}
void MokuhyoKakusa_SI_08(ApproachScreen &) {}

} // namespace doza
