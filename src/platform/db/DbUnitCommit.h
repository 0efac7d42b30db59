#pragma once
// Several files committed as one unit, each on its own connection.
//
// Each file's commit keeps its rollback journal valid (the engine's last step, clearing the journal's header, is
// held back), so until the unit is complete every committed file can still be rolled back. Once all have
// committed, a commit record beside the first changed file names the journals; writing it is the unit's commit point,
// then the journals are cleared and the record removed. A marker beside every changed file, written just before the
// record, points at it, so the next open of any of them finds an interrupted unit: with the record the journals are
// cleared (all files new), without it the engine rolls each file back from its journal when it opens it (all files
// old). A unit that changed only one file needs neither.
#include <functional>
#include <vector>


namespace doza {

class Database;

// Commits the outermost transaction of every database (each open read-write, depth 1) as one unit. When a commit
// or the record fails, every file is rolled back (those already committed are reopened, which rolls them back
// from their journals) and the error is thrown; the handles stay open.
void CommitAsOneUnit(const std::vector<Database *> &dbs);

// Tests: called at the two moments a kill decides on (after each file's held commit, with its position; after the
// commit record is on disk, with the number of files), so a test can stop the process exactly there.
enum class UnitCommitStage { FileCommitted, RecordWritten };
void SetUnitCommitObserver(std::function<void(UnitCommitStage, size_t)> observer);

} // namespace doza
