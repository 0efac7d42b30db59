#pragma once
// The difference between an adopted case and a child lot derived through the parent for one factor row of
// the area-factor correction grid: the case against the parent (the parent's approach record) and the parent
// against the child (the parent/child grid SI_14.MDB, or the factor-difference rates SI_11.MDB), shown by the
// dialog SI_HOSEI_OYAKO.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

struct ParentChildDerivation {
    bool filled = false; // false: the dialog stays empty
    QString itemName;
    double parentChild = 0; // 親と子の格差
    double caseParent = 0;  // 事例地と親の格差
    double caseChild = 0;   // 事例地と子の格差
};

// The source caption under 親と子の格差: "親子格差一覧" under group evaluation, else "要因別格差率".
QString ParentChildSourceCaption();

// The values for the lot, the first column of the case block (4, 8, ... 36) and the grid row of the
// correction grid; the mode follows the settings (group evaluation: OyakoKakusa_SI_14, else
// OyakoKakusa_SI_11).
ParentChildDerivation DeriveCaseChildDifference(const GridModel &grid, const LotKey &key, int blockCol, int row);
ParentChildDerivation OyakoKakusa_SI_14(const GridModel &grid, const LotKey &key, int blockCol, int row);
ParentChildDerivation OyakoKakusa_SI_11(const GridModel &grid, const LotKey &key, int blockCol, int row);

} // namespace doza
