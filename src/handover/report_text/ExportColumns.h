#pragma once
// The column groups of one exported appraisal report: each reads its lot's rows from the open work file and
// writes the record's columns by name. A lot without a row in a group's table leaves that group's columns at
// their cleared values. Each group may throw; the run catches per group, so the next group still runs.
#include <QString>
#include <QVariant>

#include "lots/LotKey.h"

namespace doza {

class ClsTVovovFmt2024;
class Recordset;

// Title page, report conditions and cover items.
void FillTitleCoverColumns(ClsTVovovFmt2024 &rec, const LotKey &key);
// The register record of the lot.
void FillRegisterColumns(ClsTVovovFmt2024 &rec, const LotKey &key);
// The five case slots, their adopted transaction cases, the area-factor breakdowns and the comparison price.
void FillSalesComparisonColumns(ClsTVovovFmt2024 &rec, const LotKey &key);
void FillCostColumns(ClsTVovovFmt2024 &rec, const LotKey &key);
void FillPublishedPointColumns(ClsTVovovFmt2024 &rec, const LotKey &key);
// The decision record and the individuality rows.
void FillDecisionColumns(ClsTVovovFmt2024 &rec, const LotKey &key);
// The income approach with its direct-method case.
void FillIncomeColumns(ClsTVovovFmt2024 &rec, const LotKey &key);

} // namespace doza
