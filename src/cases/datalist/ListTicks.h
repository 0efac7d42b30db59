#pragma once
// The tick column 印 and the row keys of a list sheet, and the question and tally of a batch over the ticked
// rows: what the list state itself uses of the list's operations.
#include <QString>

namespace doza {

class DataListState;
class GridModel;
struct BatchTally;
struct ListRowKey;
enum class RowOutcome;

namespace datalist {

bool IsTicked(const GridModel &sheet, int row);
void SetTick(GridModel &sheet, int row, bool on);
// The key of a row of any list sheet of the state's kind (cases: columns 2 and 3; points: 2 to 5).
ListRowKey SheetRowKey(const DataListState &state, const GridModel &sheet, int row);

// CheckCancel's question "処理を中止します。よろしいですか？" (Yes/No, question icon): true for Yes.
bool ConfirmStop();
// "（変更 n 件、スキップ n 件、失敗 n 件）"; empty when a run that was not stopped skipped and failed nothing
// (its own end message says all), so that a stop always tells how far it got.
QString TallyLine(const BatchTally &tally);
// One more changed, skipped or failed row.
void CountOutcome(BatchTally &tally, RowOutcome outcome);

} // namespace datalist
} // namespace doza
