#pragma once
// List 4 of the review: the case slots whose recorded time-correction rate differs from the rate worked out
// again from the case's date, its monthly rate and the work file's price point.
#include <QString>

#include "reports/checks/CheckListFrame.h"

namespace doza {

inline constexpr int kCaseTimeCorrectionRowsPerPage = 35;

// Creates the list's work table (T_WORK or T_ERR) in the open work database.
void CreateCaseTimeCorrectionWorkTable(Database &work, const QString &table);
// Fills T_WORK with one row per used slot of the taking-part lots, then copies it into T_ERR.
void CollectCaseTimeCorrectionRows(Database &work);
void BuildCaseTimeCorrectionList(CheckListRun &run);

} // namespace doza
