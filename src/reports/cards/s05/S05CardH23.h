#pragma once
// The rental case card of the H23 own style (the dialog's PRN_01_3): its items joined into phrases, and on
// request the chain of the case's corrections in place of the remarks.
#include "reports/cards/s05/S05CardCall.h"

namespace doza {

inline constexpr const char *kS05H23CardForm = "QvCRD_S5_3_A4T_H30CO.crf";
inline constexpr const char *kS05H23SheetForm = "QvCRD_S5_3_A3T_H30CO.CRF";

void S05_PRN_01_3(const S05DrawCall &call);

} // namespace doza
