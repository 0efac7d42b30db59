#pragma once
// The rental-case search of the engine as parts the selection dialog's own search reuses: the query and tests
// of the 賃貸 condition grid and the case values its rows compute.
#include <QString>

#include "cases/search/CaseDates.h"
#include "cases/search/CaseSearch.h"

namespace doza {

class CaseReader;
class GridModel;

// The 賃貸 conditions added to a plan that names the tables and condition columns (selected fields, groups,
// municipality and range rows, the computed date rows 7, 13 and 27), with the floor rows 10 to 12 of
// `conditions` as the further test. The caller sets the filler; a caller adding a test of its own keeps the
// floor test by calling the plan's accept first.
CaseSearchPlan RentalSearchPlan(CaseSearchPlan plan, const GridModel &conditions);

// The dates of a rental case: survey date (era offset T(1,5), V(1,5)-(1,7)), rental date (T(1,17),
// V(1,11)-(1,13)) and construction date (T(2,4), V(2,3), V(2,4), no day).
inline constexpr CaseDateItems kRentalSurveyDate = kSurveyDate;
inline constexpr CaseDateItems kRentalDate{u"賃貸和暦", 17, 11, 12, 13};
inline constexpr CaseDateItems kRentalBuiltDate{u"建築和暦", 4, 3, 4, -1, 2};

// A floor as the search compares it: the floor text followed by the number as a whole number, nothing for 0.
QString RentalFloorText(const QString &text, double number);

} // namespace doza
