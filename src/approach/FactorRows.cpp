#include "approach/FactorRows.h"

namespace doza {

int Set_Hosei_Komoku(const QString &, const QString &, GridModel &) {
    return 0;
}

void Set_Hosei_KakutiComboList(ApproachScreen &, CorrectionScreen &) {}

} // namespace doza
