#pragma once
// The clean-ups of the preparation of a new valuation year: the adopted transaction cases of ticked lots taken
// out of their sales-comparison records with everything derived from them, and the entry-done marks of every
// evaluation screen cleared for all lots.
#include <QString>

namespace doza {

class GridModel;

// Empties the lot's five case slots, averages, checks and weights in "SI_05.MDB" (copied on to its child lots
// under the group evaluation) and deletes its grid cells there, in one transaction. False when the work folder
// has no "SI_05.MDB"; true otherwise, also for a lot without a row.
bool ClearLotCaseSelections(double cityNo, const QString &city, const QString &lotNo, double no1, double no2);

// "採用取引事例クリア": the ticked rows of the wizard's register grid (tick in column 1), each lot as its row shows
// it, after the question; cleared rows lose their tick.
void ClearCheckedCaseSelections(GridModel &grid);

// "入力済み印一括クリア": 入力済 1 becomes 0 in 主テーブル of SI_05 to SI_09, after the question.
void ClearAllInputMarks();

} // namespace doza
