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
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/DbHeldJournals.h"


namespace doza {

class Database;

// Commits the outermost transaction of every database (each open read-write, depth 1) as one unit. When a commit
// or the record fails, every file is rolled back (those already committed are reopened, which rolls them back
// from their journals) and the error is thrown; the handles stay open.
void CommitAsOneUnit(const std::vector<Database *> &dbs);

// The moves of a unit and the folder that holds the waiting files, removed once the unit is settled.
struct UnitFileMoves {
    std::vector<UnitFileMove> moves;
    QString stage;
    // What becomes of a set-aside file once the unit committed (removed when not given).
    std::function<void(const QString &)> discard;
};
// The same with the moves decided by the unit's commit record: a journal of them, beside the first file and
// named by every file's marker, is on disk before the first move. A failure puts them back before it is thrown; an
// interrupted unit's next open puts them back (before the commit point) or finishes them (after it).
void CommitAsOneUnit(const std::vector<Database *> &dbs, const UnitFileMoves &moves);

// Tests: called at the two moments a kill decides on (after each file's held commit, with its position; after the
// commit record is on disk, with the number of files), so a test can stop the process exactly there.
// With moves, also once they are all placed (with their number), before the first file's commit.
enum class UnitCommitStage { FileCommitted, RecordWritten, FilesMoved };
void SetUnitCommitObserver(std::function<void(UnitCommitStage, size_t)> observer);

} // namespace doza
