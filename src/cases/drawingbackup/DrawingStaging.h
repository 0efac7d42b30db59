#pragma once
// Staging of backups into plain files before a restore lists them: the drawing backup sets (volumes copied
// from the backup folder, joined and unpacked into the staging folder, the staging folder's earlier content
// kept in "restbak"), the ZIP archives of the master restore ("ZIP") and the PDF folder of a case archive.
#include <QString>
#include <QStringList>

class QWidget;

namespace doza {

// Unpacks the case drawing set of the kind text ("取引(宅地・見込地)" …; the generic set "Qv_SI_MAP_Bk" when
// the folder has no list file of the kind's set, or for any other text) from the backup folder into the
// staging folder. The volumes are copied without a question; one that is missing goes to the retry prompt.
// False when it stopped (its message shown; a missing backup folder stops silently); true once the
// extraction was tried.
bool UnpackDrawingVolumes(QWidget *owner, const QString &backupFolder, const QString &stagingFolder,
                          const QString &kindText);

// How a drawing screen unpacks: the set names tried in order, when to ask for the media, and the messages.
struct DrawingUnpackRequest {
    QString backupFolder;
    QString stagingFolder;
    QStringList setNames;             // the first whose list file exists is read
    bool askEveryVolume = false;      // also for volume 1
    bool askForVolumes = true;        // false: the volumes lie together (a staging folder), no medium is asked for
    bool reportMissingFolder = false; // a message for a backup folder that does not exist (else silent)
    bool longRetryForm = false;       // the retry prompt with the error description
};
bool UnpackDrawingSet(QWidget *owner, const DrawingUnpackRequest &request);

// The first of "SI_MAP.txt", "KO_MAP.txt", "CO_MAP.txt", "CRD_MAP.txt" present in the folder, as a full
// path; empty when none is.
QString GetRestName(const QString &folder);

// Extracts the ZIP archive into the staging folder with the archive password of the settings (emptied
// first). False, without a message, for an empty path; false after "指定先にはファイルが存在しません。…" when
// no file is there; false with a beep after the archive (as `shownName` when the path is a joined set) and the
// reader's message when the extraction failed.
bool PrepareZipSource(QWidget *owner, const QString &archivePath, const QString &stagingFolder,
                      const QString &shownName = QString());

// Copies the folder "PDF" of the source folder into the folder named like the archive without its
// extension, beside it (emptied first, or made). The target, or empty when there was no "PDF" folder or
// the copy failed (after "PDFフォルダが作成できないので作業を続行できません。" when it could not be made).
QString RestorePdfFolder(QWidget *owner, const QString &sourceFolder, const QString &archivePath);

} // namespace doza
