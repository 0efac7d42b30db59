/*
 * Turns backup media and archives into plain files on disk. A drawing set is found by its list
 * file, which gives the number of volumes; the staging folder is then cleared, the volumes are
 * copied in, joined into one .lzh file and extracted there. Steps that can fail on a medium run
 * inside a retry loop, and giving up at its prompt ends the whole unpacking. The ZIP and PDF
 * functions use the same folder helpers without that loop. Results pass to the callers as files in
 * the target folder, so a return value tells how far the work came, not what was found.
 */
#include "cases/drawingbackup/DrawingStaging.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/ZipCommands.h"
#include "platform/archive/LzhArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

// Empties a folder into the trash; true when nothing is left to remove.
bool emptyFolder(const QString &folder) {
    // A folder that holds nothing matching the pattern answers with "file not found", which counts
    // as emptied too.
    const int r = ShellDelete(AddBackslash(folder) + QStringLiteral("*.*"), kShellDeleteFlags);
    return r == kShellOk || r == kShellFileNotFound;
}

// Copies every file and folder of `source` into `target` (made when missing); false at the first failure.
bool copyTree(const QString &source, const QString &target) {
    // Made before the listing, so that an empty subfolder also arrives in the copy.
    if (!MakeFolderTree(target))
        return false;
    const QDir dir(source);
    // QDir leaves hidden entries out unless they are asked for.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString to = AddBackslash(target) + info.fileName();
        // Both branches are true on failure. A failure deep in the tree ends every level above it,
        // and what was copied by then stays in the target.
        if (info.isDir() ? !copyTree(info.filePath(), to) : !CopyFileSafe(info.filePath(), to))
            return false;
    }
    return true;
}

// Runs a step until it succeeds or the user gives up at the retry prompt.
template <class Step> bool retried(const DrawingUnpackRequest &request, int error, const QString &what, Step &&step) {
    // The whole step runs again after each prompt, so a step must bear being repeated after a
    // partial run. The error number only shapes the prompt; it is not taken from the step.
    while (!step()) {
        if (!DrawingRetryPrompt(error, what, request.longRetryForm, vbQuestion))
            return false;
    }
    return true;
}

} // namespace

bool UnpackDrawingSet(QWidget * /*owner*/, const DrawingUnpackRequest &request) {
    if (Trim(request.backupFolder).isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"), vbOKOnly | vbExclamation);
        return false;
    }
    const QString source = AddBackslash(request.backupFolder);
    const QString staging = AddBackslash(request.stagingFolder);
    if (!FolderExists(source)) {
        if (request.reportMissingFolder)
            MsgBox(U("指定先にはファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"),
                   vbOKOnly | vbExclamation);
        return false;
    }
    QString setName;
    // The order of the names decides: with list files for both the first and the second name, the
    // first is read. An empty name is skipped, as it would look for a file called just ".LST".
    for (const QString &name : request.setNames) {
        if (!name.isEmpty() && FileExists(source + name + QStringLiteral(".LST"))) {
            setName = name;
            break;
        }
    }
    // Serves two cases: no list file for the names, and a list file that was read without an error
    // but gave no count.
    const auto notFirstDisk = [&] {
        MsgBox(source + U("にはバックアップファイルは存在しないか、１枚目のディスクではありません！"),
               vbOKOnly | vbExclamation);
        return false;
    };
    if (setName.isEmpty())
        return notFirstDisk();

    std::optional<int> count;
    // The error is reset on each pass, so a retry is judged by its own reading alone. Error 62 is
    // Visual Basic's reading past the end of a file; other numbers are shown as a missing file.
    for (;;) {
        int error = 0;
        count = ReadDrawingVolumeCount(source + setName + QStringLiteral(".LST"), &error);
        if (error == 0)
            break;
        if (!DrawingRetryPrompt(error,
                                error == 62 ? U("ファイルの終わりを越えて読み込もうとしました。")
                                            : U("ファイルが見つかりません。"),
                                request.longRetryForm, vbQuestion))
            return false;
    }
    if (!count)
        return notFirstDisk();

    // The staging folder has to exist before its content can be moved, and the move has to come
    // before the first volume is copied, or the new volumes would be moved away with the old
    // files.
    const QString safety = DrawingSafetyFolder();
    if (!retried(request, 75, staging, [&] { return MakeFolderTree(staging); }))
        return false;
    // The staging folder's earlier content moves to the safety folder, which leaves the staging folder empty.
    if (!retried(request, 75, safety, [&] { return MoveDrawingStaging(staging, safety); }))
        return false;

    // Volumes count from 1. With a count of 3 and askEveryVolume off, the prompt comes for volumes
    // 2 and 3 only. Cancelling leaves the volumes copied so far in the staging folder.
    for (int k = 1; k <= *count; ++k) {
        if (request.askForVolumes && (k >= 2 || request.askEveryVolume) &&
            MsgBox(source + U("に ") + QString::number(k) + U("枚目のディスクをセットして[OK]をクリックして下さい。"),
                   vbOKCancel | vbInformation) != vbOK)
            return false;
        const QString volume = DrawingVolumeName(setName, k);
        if (!retried(request, 71, source + volume, [&] { return CopyFileSafe(source + volume, staging + volume); }))
            return false;
    }

    const QString archive = staging + setName + QStringLiteral(".lzh");
    if (FileExists(archive))
        ShellDelete(archive, kShellDeleteFlags);
    // A count of 0 has nothing to join; the copy loop did not run either, and the function still
    // ends with true.
    if (*count >= 1 &&
        !retried(request, 75, archive, [&] { return JoinDrawingVolumes(staging, setName, *count, archive); }))
        return false;
    // A failed extraction leaves nothing behind, so it shows itself as a missing drawing text.
    if (FileExists(archive))
        ExtractLzhArchive(archive, staging);
    return true;
}

bool UnpackDrawingVolumes(QWidget *owner, const QString &backupFolder, const QString &stagingFolder,
                          const QString &kindText) {
    DrawingUnpackRequest request;
    request.backupFolder = backupFolder;
    request.stagingFolder = stagingFolder;
    // The set of the kind comes first, so the generic one is read only when the first has no list
    // file.
    request.setNames = {CaseDrawingSetName(kindText), QString::fromUtf16(kGenericCaseDrawingSetName)};
    request.askForVolumes = false;
    // The restore screens' retry prompt names the error's description, and only error 71 as a missing disc.
    request.longRetryForm = true;
    return UnpackDrawingSet(owner, request);
}

QString GetRestName(const QString &folder) {
    for (const char *name : {"SI_MAP.txt", "KO_MAP.txt", "CO_MAP.txt", "CRD_MAP.txt"}) {
        const QString path = AddBackslash(folder) + QString::fromLatin1(name);
        if (IsFilePath(path))
            return path;
    }
    return QString();
}

bool PrepareZipSource(QWidget * /*owner*/, const QString &archivePath, const QString &stagingFolder,
                      const QString &shownName) {
    if (archivePath.isEmpty())
        return false;
    if (!IsFilePath(archivePath)) {
        MsgBox(U("指定先にはファイルが存在しません。『参照』ﾎﾞﾀﾝを押して読込元を指定してください。"),
               vbOKOnly | vbExclamation);
        return false;
    }
    const QString staging = AddBackslash(stagingFolder);
    // The earlier content goes to the trash here, not to the safety folder as for a drawing set.
    if (FolderExists(staging))
        emptyFolder(staging);
    if (!Zip_Extract(staging, archivePath, DbPassword2(), shownName)) {
        Beep();
        return false;
    }
    return true;
}

QString RestorePdfFolder(QWidget * /*owner*/, const QString &sourceFolder, const QString &archivePath) {
    const QString pdf = AddBackslash(sourceFolder) + QStringLiteral("PDF");
    if (!FolderExists(pdf))
        return QString();
    // An archive "case1.zip" gives the folder "case1" beside it. A path without an extension would
    // give the archive's own name, which a folder cannot take while the file is there, so that
    // case ends here.
    const QString target = RemoveExtension(archivePath);
    if (target.isEmpty() || target == archivePath)
        return QString();
    if (FolderExists(target)) {
        emptyFolder(target);
    } else if (!MakeFolderTree(target)) {
        MsgBox(U("PDFフォルダが作成できないので作業を続行できません。"), vbOKOnly | vbCritical);
        return QString();
    }
    // After a failed copy the answer is empty, though files copied before the failure remain in
    // the target.
    return copyTree(pdf, target) ? target : QString();
}

} // namespace doza
