#pragma once
// Backup sets of work folders and master folders: one folder packed into one LZH archive, written to a chosen
// folder as volume "<base>.000" with the list file "<base>.LST". The restore is in WorkSetRestore.h.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "cases/drawingbackup/DrawingBackupSet.h"

namespace doza {

// One backup set: its identifier, the name the dialog shows, the folder backed up or restored into (ending in
// "/"; empty for "ALL"), the suffix of the archive base name, and whether it is a work-file row's set.
struct WorkSet {
    QString id;
    QString shownName;
    QString folder;
    QString suffix;
    bool rowSet = false;
};

// The set of an identifier; `row` is the active row of the work-file list (for "SI_FILE"). None for an
// identifier the dialog does not know.
std::optional<WorkSet> FindWorkSet(const QString &id, int row);
// The members of "ALL", in their order.
const QStringList &AllMasterSetIds();

// The edition prefix ("Qv_Vovov_2027", or "Qv_Vovov_2024" for data of the previous edition) and the suffix.
QString WorkSetBaseName(const QString &suffix, bool previousEdition);
// The four lines of the list file (CR LF after each) for that many volumes.
QString WorkSetListFileText(int volumeCount);

// The file patterns of the archive for the listed names: with skipImages, one "*.<ext>" per distinct extension
// in listing order other than BMP, TIF, JPG and JPEG ("*." for names without one); "*.*" otherwise and when
// nothing is left.
QStringList WorkSetPatterns(const QStringList &names, bool skipImages);

// Whether an archive of that size goes onto a destination with that many free bytes: at most 90 % of them; a
// destination whose free space reads 0 counts as large enough.
bool WorkSetFitsDestination(qint64 archiveBytes, double freeBytes);

// What a long step tells its screen: the status line, the meter and the hourglass.
struct WorkSetProgress : DrawingProgress {
    std::function<void(bool on)> wait;
    void setWait(bool on) const {
        if (wait)
            wait(on);
    }
};

// The names of an archive's files for the closing message: one a line, several a line once there are many, so
// that a whole work folder's set stays on the screen. Nothing is left out.
QString ArchivedFileList(const QStringList &names);

// Runs a file step until it gives 0; an error number asks the "オープンエラー" question (OK repeats, Cancel
// gives false).
bool GuardedFileStep(const std::function<int()> &step);

struct WorkSetBackupJob {
    QString setFolder;   // ends in "/"
    QString baseName;
    QString destination; // the folder the volume and the list file go to
    bool skipImages = false;
    bool member = false; // one set of "ALL": missing folders end it silently, success shows nothing
};
enum class WorkSetBackupResult {
    Done,    // volume and list file in the destination; `output` names every file packed (ArchivedFileList)
    Failed,  // a file could not be packed or the volume did not read back whole: "バックアップに失敗しました。"
             // with the reason and the file shown (members too); the earlier backup stays
    Stopped, // a check, a question or a file step ended it (message shown where one is due); the earlier backup
             // stays
};
// Packs the set folder's files (not its subfolders), a chunk at a time, into an unnamed file of the set folder
// and copies it to the destination as "<base>.000", which shows there only once it is whole and every entry
// has been read back against its CRC; "<base>.LST" follows. A stop or a kill at any point leaves the earlier
// backup of the base name whole or the new one, and no temporary file. Outside "ALL", a backup of the base
// name already on the destination is replaced only after the overwrite question (ConfirmOverwrite). The set
// folder is cleaned afterwards (CleanWorkFolder, staging folders included).
WorkSetBackupResult BackupWorkSet(const WorkSetBackupJob &job, const WorkSetProgress &progress,
                                  QString *output = nullptr);

} // namespace doza
