#pragma once
// The drawing files a renumbering run renames, held back until its databases are committed: the file under its new
// name is a second link to the drawing, and a file already under that name is moved into the run folder. So until
// Commit every name the old records point at still holds its drawing, and Undo puts the folder back as it was; a run
// that is killed leaves the old names in place (the new names are extra links, the replaced files in the run folder).
#include <QString>
#include <vector>

namespace doza {

class DrawingRenames {
public:
    // `stageFolder`: the run folder, which exists, where the replaced files wait.
    explicit DrawingRenames(QString stageFolder);
    ~DrawingRenames(); // undoes what was not committed
    DrawingRenames(const DrawingRenames &) = delete;
    DrawingRenames &operator=(const DrawingRenames &) = delete;

    // The rename of one drawing file: false when either path has an empty file name or the old path is not a file;
    // true, nothing done, for two equal paths; otherwise a file at the new path is put aside (to the trash at
    // Commit) and the drawing takes the new name; true when it did.
    bool Rename(const QString &oldPath, const QString &newPath);

    // After the databases committed: the old names are removed and the replaced files go to the trash. Failures are
    // passed over (the records already name the new files).
    void Commit();
    // Removes the new names and puts the replaced files back.
    void Undo();

    // The files still waiting in the run folder (tests).
    int PendingCount() const { return int(m_steps.size()); }

private:
    struct Step {
        QString oldPath;         // resolved; removed at Commit
        QString newPath;         // the link made, or the target of a change of letter case
        QString asidePath;       // the replaced file in the run folder, empty when none
        QString asideFrom;       // where it stood
        bool caseOnly = false;   // the same file under a name differing in letter case: renamed at Commit
        bool asideIsOld = false; // the replaced file was an earlier step's old name: removed, not trashed
        bool oldTaken = false;   // a later step put this old name aside: Commit leaves the name alone
    };
    QString aside(const QString &path);

    QString m_stage;
    std::vector<Step> m_steps;
    int m_asideCount = 0;
};

// The rename of algorithm "Henkan_MapFile": the drawing at oldPath takes newPath through the run's renames.
bool Henkan_MapFile(DrawingRenames &renames, const QString &oldPath, const QString &newPath);

} // namespace doza
