#pragma once
// The city appraisal-report list "評価書": one row per parent lot with the items of its appraisal report (summary
// figures, the three transaction cases, the income and cost approaches, the published point and the decision),
// the sentence macros of its report texts replaced and the rated individuality factors appended.
#include <initializer_list>
#include <vector>

#include "handover/citylists/CityListDefs.h"

namespace doza {

CityListDef HyoukashoDef(const CityListSession &s);
// False when it refused for a missing database.
bool Hyoukasho(CityListSession &s);

// ---- shared with the large-factory list ----

// si04m with the tables left-joined on the lot key, then its parent row (si04m_1) and the city master.
QString CityParentListFrom(std::initializer_list<const char *> tables);
// The official point's value when its price 公価格１ is not 0, else the benchmark point's when 基価格１ is not 0,
// else the fallback.
QString CityByPoint(const QString &official, const QString &benchmark, const QString &fallback);
// That choice over the field 公 or 基 + suffix of si08m, else 0.
QString CityPointValue(const char *suffix);
// The eleven working columns both lists query after their own: the lot key of si04m, the corrected prices of
// cases 1 to 3, the average and the comparison price of si05m, and si12m's use zone.
void AddCityWorkingColumns(std::vector<CityColumn> &columns);

} // namespace doza
