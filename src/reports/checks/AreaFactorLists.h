#pragma once
// Review check lists 2 and 3: the lots of the work file that adopt the same transaction case and compare it
// with the same official (list 2) or benchmark point (list 3), grouped, with the case-to-point ratios of the
// area index and its five conditions and a mark where their spread passes the review screen's limits.
#include <QString>

#include "reports/checks/CheckListFrame.h"

namespace doza {

class GridModel;

// Lines of a page of "SI_Chk_2.crf" and "SI_Chk_3.crf"; a group is begun only on the first 17.
inline constexpr int kAreaFactorLinesPerPage = 20;
inline constexpr int kAreaFactorLastHeadLine = 17;
inline constexpr int kAreaFactorColumns = 27;

// The mark of one ratio column (10 to 15) of the scratch grid over its rows: "" none, "○" above limit ①
// when the ratio reverses between the lots, "◎" above both limits when it reverses, "△" above limit ②
// when it does not. Limits in percent.
QString JudgeAreaFactorColumn(const GridModel &scratch, int column, double limit1, double limit2);

// The ratio as the scratch grid keeps it: four decimals, then "###,##0.00" with halves away from zero.
QString AreaFactorRatioText(double ratio);

} // namespace doza
