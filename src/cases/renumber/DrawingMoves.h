#pragma once
// The drawing files a renumbering run renames. Nothing in the work folder changes during the run: each drawing
// waits in the run folder under its new name (a second link to it), and the files take their new names only inside
// the databases' commit, as moves the unit's commit record decides. So a run that fails or is killed leaves every
// name the old records point at holding its drawing, and once the record is on disk every new name holds its own.
#include <QString>
#include <vector>

#include "platform/db/DbUnitCommit.h"

namespace doza {

class DrawingMoves {
public:
    // `stageFolder`: the run folder, which exists, where the drawings wait.
    explicit DrawingMoves(QString stageFolder);

    // The rename of one drawing file: false when either path has an empty file name or the old path is not a file
    // (nor the new name of an earlier rename of the run); true, nothing done, for two equal paths; otherwise true
    // when the drawing waits for its new name. A file already under the new name is replaced at the commit.
    bool Rename(const QString &oldPath, const QString &newPath);

    // The moves for the commit: the waiting drawings take their new names (a file they replace goes to the trash,
    // an old name of the run is removed), then the old names no rename took over are removed.
    UnitFileMoves Moves() const;

private:
    struct Step {
        QString oldPath;         // resolved
        QString newPath;         // as given
        QString incoming;        // the waiting link, empty for a change of letter case
        QString existing;        // the file under the new name (perhaps in another letter case), empty when none
        bool asideIsOld = false; // the replaced file is an earlier step's old name: removed, not trashed
        bool oldTaken = false;   // a later step replaces this old name: it is not removed on its own
    };
    QString folder(const char *what, int n) const;

    QString m_stage;
    std::vector<Step> m_steps;
};

// The rename of algorithm "Henkan_MapFile": the drawing at oldPath takes newPath through the run's moves.
bool Henkan_MapFile(DrawingMoves &moves, const QString &oldPath, const QString &newPath);

} // namespace doza
