#pragma once
// The rows of the correction-rate lists: the import of the assigned lots of "SI_OPT_13.MDB" and the
// calculation of a row's standardization rate, time-correction rate and corrected prices.
#include <QString>

#include "reports/lists/RateListStore.h"

namespace doza {

class GridModel;

// keisan1 (official list) and keisan2 (benchmark list) for one row.
void keisan1(GridModel &list, int row);
void keisan2(GridModel &list, int row);
void RecalcRateRow(GridModel &list, RateListKind kind, int row);

// Get_Data: imports the assigned lots of the kind (公示地: kinds 1 and 3; 基準地: kind 2); reports by message
// boxes.
void Get_Data(GridModel &list, RateListKind kind);
// Rows by column 2, 3 and 4 ascending; free rows go last.
void SortRateList(GridModel &list);
// The import button: the question, the import on Yes, and the sort whatever the answer.
void ImportRateList(GridModel &list, RateListKind kind);

QString RateListKindName(RateListKind kind);

} // namespace doza
