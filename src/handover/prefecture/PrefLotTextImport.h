#pragma once
// The prefecture's 標準宅地.txt (207 columns) read into the import screen's grid and its ticked lots stored into
// the register, the price comparison and the lot order of the open work file, one lot at a time as one unit.
#include <QString>
#include <functional>

#include "handover/prefecture/PrefTextImports.h"

namespace doza {

class Database;
class GridModel;
class LotTransaction;
struct LotKey;

// Grid column c holds file column c - 1; column 1 is the tick.
inline constexpr int kTakuchiGridColumns = 208;

// Replaces the grid's rows with the lots of the file, unticked; a line ends at CR LF or at a lone CR. Lines of
// another field count and repeated heading lines are passed over. False after the failure message (a file that
// cannot be read, one holding a NUL, bytes that are no CP932 text or a UTF-8 text, an empty file, a heading
// line that is not 207 columns); the rows read before it stay. `skipped` counts the lines of another field
// count.
bool ReadTakuchiText(GridModel &grid, const QString &path, PrefSkippedLines *skipped = nullptr);

// Stores the ticked rows and tells the outcome. Ticked rows without a lot number, with one too long for the files
// or with one that another ticked row repeats are refused before anything is written. A failure ends the run:
// the lots stored before it stay stored, the lot being stored is left as it was. The completion names the lines
// the reading passed over (`skipped`).
void ImportTakuchiText(GridModel &grid, const PrefSkippedLines &skipped = {});

// a ÷ b × 100 to one decimal, half away from zero; 0 when a or b is 0.
double ChangeRate(double a, double b);

// The work folder's file in the lot's save, made by its creator when missing; null when the opener refused it (it
// has told the user).
Database *OpenWorkDbInSave(LotTransaction &tx, const QString &fileName,
                           const std::function<void(long, const QString &, Database &)> &create);

// A lot new to the lot tree (主テーブル of SI_04.MDB) becomes the last parent lot; a known lot keeps its place.
// True when the row was added.
bool AppendParentLot(Database &treeDb, const LotKey &key);

} // namespace doza
