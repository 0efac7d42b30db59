#pragma once
// The runs of the drawing backup and restore screens: writing the marked lots or cases of the caller's
// list into a backup set, listing a set unpacked into the staging folder, and writing its marked records
// with their pictures into the open work file.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "cases/drawingbackup/DrawingBackupText.h"

namespace doza {

class GridModel;

enum class DrawingSetKind { Lots, Cases };

// Where the drawings of the open work file lie: the lot work folder (GenkyoMap.mdb) or the case folder of
// storage mode 3 (SI_MAP.MDB), with a trailing separator.
QString DrawingWorkFolder(DrawingSetKind kind);
QString DrawingDatabasePath(DrawingSetKind kind);

// The caller's list: lots in columns 3 (mark) and 4 to 8 (市区町村№, 市区町村, 標準宅地番号, 番号１, 番号２);
// cases in columns 1 (mark), 2 (管理１) and 3 (管理２), of the kind text given.
struct DrawingBackupOutcome {
    bool packed = false;  // the pack step ran
    int done = 0;         // marked rows done
    DrawingPackResult pack = DrawingPackResult::Stopped;
};
DrawingBackupOutcome BackUpMarkedDrawings(DrawingSetKind kind, GridModel &callerList, const QString &kindText,
                                          const DrawingProgress &progress, const QString &targetFolder);

// The set name and the drawing text a restore reads for the kind text (cases).
QString DrawingRestoreTextPath(DrawingSetKind kind);

// The records of the staged drawing text for the candidate grid; false after the message when there is no
// text (missingName: the municipality name the lot message begins with) or it cannot be read. keepBlanks: the
// values as read, trailing blanks included.
bool ReadStagedDrawings(DrawingSetKind kind, const QString &missingName, DrawingText &text, bool keepBlanks = false);

// Writes the records whose entry of `marked` is set (index r - 1 for grid row r) into the work file, with
// their pictures. Everything is checked before anything changes; a failure puts back every record and file
// the run had changed. rowDone is called for each restored row after the run succeeded. The number of
// rows restored (0 after a failure or a stop).
int RestoreMarkedDrawings(DrawingSetKind kind, const std::vector<bool> &marked, const DrawingProgress &progress,
                          const std::function<void(int row)> &rowDone);
// The same for records already read (a hand-over set's drawing list): marked rows beyond the records are passed
// over, and nothing marked restores nothing without a message.
int RestoreDrawingRecords(DrawingSetKind kind, const DrawingText &text, const std::vector<bool> &marked,
                          const DrawingProgress &progress, const std::function<void(int row)> &rowDone);

} // namespace doza
