#pragma once
// Drawing backup sets: one LZH archive of the staging folder (the drawing text and the pictures it names),
// cut into numbered volumes ("<set>.000", ".001" …) beside a four-line list file ("<set>.LST") whose fourth
// line gives the number of volumes. Packing writes a set into a target folder, volume by volume, asking
// for the next medium (a folder stands for a disk here) before every volume after the first.
#include <memory>

#include "platform/fs/Trash.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace doza {

inline constexpr const char16_t *kLotDrawingSetName = u"Qv_Si_Pic_Bk";
inline constexpr const char16_t *kGenericCaseDrawingSetName = u"Qv_SI_MAP_Bk";

// The program folder's staging folders, without a trailing separator.
QString DrawingStagingFolder(); // "TMP"
QString DrawingSafetyFolder();  // "restbak"

// Removes everything in a staging folder for good: what lies there are the program's own copies, whose
// originals stay in the work folder or the backup folder. True when nothing is left.
bool ClearDrawingStaging(const QString &folder);
// Moves everything of one staging folder into another (emptied first: its content goes to the trash as one
// folder, or where the trash cannot take it is removed for good); true when all of it moved. The folder moves
// whole where it can, an empty one of the same mode taking its place; else entry by entry.
bool MoveDrawingStaging(const QString &from, const QString &to);

// Empties a staging folder into the desktop trash (removed for good where the trash cannot take it); true when
// nothing is left.
bool TrashDrawingStaging(const QString &folder);
// Makes the staging folder ready: an existing one is emptied into the trash, a missing one made. False
// after "作業フォルダ(\tmp)が作成できないので作業を続行できません。" when it cannot be.
bool PrepareDrawingStaging();

// The set name of a case kind ("取引(宅地・見込地)" → "Qv_SI_MAPT01_Bk"), trailing blanks of the kind dropped;
// empty for a text that is no kind.
QString CaseDrawingSetName(const QString &kindText);

// What a long step tells its screen: the status line and the meter (value, maximum; a maximum below 0
// leaves the maximum as it is). Either may be empty.
struct DrawingProgress {
    QWidget *owner = nullptr;
    std::function<void(const QString &)> status;
    std::function<void(int value, int maximum)> meter;
    void show(const QString &text) const {
        if (status)
            status(text);
    }
    void setMeter(int value, int maximum = -1) const {
        if (meter)
            meter(value, maximum);
    }
};

// The four lines of the list file (CR LF after each) for a set of that many volumes.
QString DrawingListFileText(int volumeCount);
// The same lines with another "FileType" (the master archives' list file).
QString ArchiveListFileText(int volumeCount, const QString &fileType);

// The volume count of a list file: the whole number after the first "=" of line 4 (leading blanks
// ignored). None when line 4 holds no "="; error 62 in *error when the file has fewer than four lines,
// 53 when it cannot be read.
std::optional<int> ReadDrawingVolumeCount(const QString &listFile, int *error = nullptr);

// Name of volume k (1-based): the set name, "." and k - 1 as three digits.
QString DrawingVolumeName(const QString &setName, int k);
// A set's volumes as the user knows them, for messages: the folder (with its separator) and the first
// volume's name, "～" and the last's when there are more.
QString DrawingVolumesShown(const QString &folder, const QString &setName, int count);

// Joins volumes 1..count of the folder in number order into the file `archive`; false when a volume is
// missing or a write fails (nothing is left at `archive` then).
bool JoinDrawingVolumes(const QString &folder, const QString &setName, int count, const QString &archive);

enum class DrawingPackResult {
    Done,      // every volume and the list file written, the archive whole
    Failed,    // volumes written, but the archive could not be made whole ("バックアップに失敗しました。")
    Stopped,   // a stop of the pack step (no target, no archive, a cancelled medium prompt), message shown
};

// Packs the staging folder into `<set>.lzh`, cuts it into volumes sized at 0.9 times the free bytes of the
// target folder's drive and copies them with the list file into the target folder; see the header comment.
DrawingPackResult PackDrawingBackup(const DrawingProgress &progress, const QString &stagingFolder,
                                    const QString &targetFolder, const QString &setName);

// Tests: the free bytes of the drive that holds a path (empty = the disk's own figure). Returns the previous.
using DrawingDiskFree = std::function<double(const QString &path)>;
DrawingDiskFree SetDrawingDiskFreeForTests(DrawingDiskFree probe);
double DrawingDiskFreeOf(const QString &path);

// The retry prompt of the drawing steps, titled "オープンエラー": true when the user chose OK (repeat the step).
// Short form: "ディスクがセットされていません！" for errors 71 and 52, else "エラー番号 <n>が発生しました。".
// Long form: that text for error 71 only, else with two line breaks, "エラー内容：", the description and two
// line breaks. Both end with " 継続しますか？". An empty title is "オープンエラー".
bool DrawingRetryPrompt(int error, const QString &description, bool longForm, int icon,
                        const QString &title = QString());

// Copies pictures into one folder, which is listed once: names are matched there without regard to
// letter case (an existing "A.BMP" receives "a.bmp") and a replaced file goes to the trash first (or where
// place() is told). The new one is a second link to the source where the file system allows it (the program
// never writes a picture in place), else a copy that appears under its name only when whole. Copies are not
// synced one by one (a flush per picture costs more than the copy): call sync() once after the last.
class DrawingFolderCopier {
public:
    // `mayLink`: the copies may be second links of their sources (staging only: a picture restored into the
    // work folder must be a file of its own, not share its content with a staged copy).
    explicit DrawingFolderCopier(const QString &folder, bool mayLink = false);
    // The path a name has in the folder (the spelling already there, else the name as given).
    QString pathOf(const QString &name) const;
    bool exists(const QString &name) const;
    // False when the source is missing or the copy failed (the old file then stays where it was, or in the
    // trash when only the write failed).
    bool copy(const QString &sourcePath, const QString &name);
    // As copy, telling a missing source from a failure, with a choice for a file already under the name: to the
    // trash (as copy), kept at keepPath (Kept: the old file lies there now; keepPath names a free entry of a
    // folder on the same file system), or overwritten (a file this run itself made).
    enum class OldFile { ToTrash, Keep, Overwrite };
    enum class Placed { Done, Kept, NoSource, Failed };
    Placed place(const QString &sourcePath, const QString &name, OldFile old, const QString &keepPath = QString());
    // As place with OldFile::Keep, but the source file itself takes the name (renamed, no second file made) where
    // it can: a plain file of one link on the folder's file system. *movedFrom is then the path it left (for
    // moveBack), else empty (it was copied).
    Placed move(const QString &sourcePath, const QString &name, const QString &keepPath, QString *movedFrom);
    // Undoes a move: the file under `target` goes back to `movedFrom`, and the old file kept at keepPath (empty:
    // there was none) takes the name again. False when the moved file could not go back.
    static bool moveBack(const QString &target, const QString &keepPath, const QString &movedFrom);
    // Flushes the folder's file system to disk; false when that failed.
    bool sync() const;

private:
    QString m_folder;
    bool m_mayLink = false;
    QHash<QString, QString> m_names; // case-folded name -> name on disk
    std::unique_ptr<TrashBatch> m_trash;
};

// A stored picture name that may be copied: a plain file name (no folder part, no ".." and no wildcard).
bool IsPlainDrawingName(const QString &name);

// The lines that name the drawings a run left behind (missing, or not a plain name), for the end of its closing
// message: the first ten and the count of the rest. Empty when none was left behind.
QString DrawingsLeftBehindText(const QStringList &names, const QString &verb);

} // namespace doza
