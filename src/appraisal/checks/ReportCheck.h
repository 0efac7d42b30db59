#pragma once
// The report check over the lots of the open work file: the list of lots to tick, and the run of the lot
// check chain over the ticked ones into one message list. The run rewrites each lot's approach records and
// price-summary row from the current case cards.
#include <QString>

#include "appraisal/checks/CheckRun.h"

namespace doza {

class GridModel;
struct LotKey;

namespace report_check {
enum Col : int { Tick = 1, LotNo = 2, LotNo1 = 3, LotNo2 = 4, CityNo = 5, City = 6, Count = 6 };
}

enum class ReportCheckList {
    Listed,      // the list holds the lots (possibly none when every row lacks a number)
    NoFile,      // the lot setting is missing: the list stays empty, the screen stays
    NoRows,      // the lot setting holds no row to list: the screen closes
    OpenRefused, // the opener has told the user
};

// Fills the lot grid from the lot setting "SI_04.MDB" in 位置 order: the parents, or every lot when the group
// valuation is on. Shows the messages of a missing or empty lot setting.
ReportCheckList LoadReportCheckLots(GridModel &lots);

// One lot through the chain in its fixed order, every step reporting into `messages` (SI_UT_001 vaSpread2);
// the lot's writes are saved together.
void CheckLotReports(GridModel &messages, const QString &label, const LotKey &key);

// Empties the messages, runs every ticked row from the top (its tick consumed) and gives the number of lots
// checked; the closing count message is the caller's.
int RunReportCheck(GridModel &lots, GridModel &messages, const CheckProgress &progress);

// A row's tick: "1" ticked.
bool IsRowTicked(const GridModel &grid, int col, int row);
void ToggleRowTick(GridModel &grid, int col, int row);
void SetAllTicks(GridModel &grid, int col, bool on);

} // namespace doza
