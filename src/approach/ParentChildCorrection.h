#pragma once
// A child lot's differences of each adopted case, derived through its parent: the parent's decided difference
// of the case for a factor, corrected by the child's own difference to the parent.
#include "lots/LotKey.h"

namespace doza {

struct CorrectionScreen;

// Fills the parent/child column (case label column + 3) of the case whose label column is `col` (4, 8, 12, 16,
// 20, 24, 28, 32 or 36) in the factor grid for the lot shown; any other column does nothing. Under group
// evaluation the child's differences come from the parent/child difference grid (Calc_OyakoKakusa_Group),
// otherwise from the factor-difference rates. A lot that is no child, a column without a case or a missing
// file leaves the column as it is.
void Calc_OyakoKakusa(CorrectionScreen &hosei, const LotKey &key, int col);
void Calc_OyakoKakusa_Group(CorrectionScreen &hosei, const LotKey &key, int col);

// The approach database whose grid cells hold the parent's decided differences of the case of a case label
// column (4 … 36); empty for any other column.
QString ApproachFileOfColumn(int col);

// ((100 + parent) / (100 + child) - 1) × 100 to a whole number; false when the child's difference is -100.
bool ParentChildDifference(double parent, double child, double &result);

} // namespace doza
