/*
 * Turns a staging folder into one password-protected zip and copies it to a destination, and moves
 * the drawing work folder into and out of a drawing backup. Packing checks its inputs first,
 * builds the archive inside the staging folder, then copies that file, with a retry prompt around
 * the zip step and each copy. The drawing functions hold no archive logic: they pass the set name,
 * folders and options to the drawing backup's pack and unpack calls. Status and meter output goes
 * through the context, which the callbacks handed to the pack call refer to.
 */
#include "handover/set/HandoverPacking.h"

#include <memory>

#include "cases/drawingbackup/DrawingStaging.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/ZipCommands.h"
#include "handover/set/HandoverContext.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The archiver reports no number of its own; a failing pack or copy counts as a file access error.
constexpr int kPackFileError = 75;

// The packing's retry prompt: the short form, without the description.
bool packRetry(int error) {
    const QString text = error == 71 || error == 52 ? U("ディスクがセットされていません！")
                                                    : U("エラー番号") + QString::number(error) + U("が発生しました。");
    // True means the caller's loop runs the failed step again; Cancel ends the whole packing with
    // false.
    return MsgBox(text + U(" 継続しますか？"), vbOKCancel | vbQuestion, U("オープンエラー")) == vbOK;
}

// Serves both a missing staging folder and an archive that is absent after zipping, so the path
// shown tells the two apart.
void packMissingMessage(const QString &path) {
    MsgBox(U("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。") + QStringLiteral("\r\n") +
               U("画面を閉じてﾊﾞｯｸｱｯﾌﾟする行を選択しなおしてください。") + QStringLiteral("\r\n") + U("【Path】： ") +
               path,
           vbOKOnly | vbExclamation);
}

} // namespace

// The callbacks hold the context by reference, so it must outlive the returned object and every
// copy of it.
DrawingProgress HandoverProgress(const HandoverContext &ctx) {
    DrawingProgress progress;
    progress.status = [&ctx](const QString &text) { ctx.Status(text); };
    // The drawing steps may leave the maximum as it is (below 0); the screen's meter takes both each time.
    auto maximum = std::make_shared<int>(0);
    // The maximum sits behind a shared pointer, so copies of this callback keep using the same
    // one. Calls (0, 12) and then (5, -1) reach the screen as (0, 12) and (5, 12).
    progress.meter = [&ctx, maximum](int value, int max) {
        if (max >= 0)
            *maximum = max;
        ctx.Meter(value, *maximum);
    };
    return progress;
}

bool PackHandOverSet(const HandoverContext &ctx, const QString &stagingFolder, const QString &destFolder,
                     const QString &baseName, int copies) {
    if (baseName.isEmpty()) {
        MsgBox(U("バックアップ名が指定されていません！"), vbOKOnly | vbCritical);
        return false;
    }
    if (Trim(destFolder).isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"), vbOKOnly | vbExclamation);
        return false;
    }
    const QString staging = AddBackslash(stagingFolder);
    const QString dest = AddBackslash(destFolder);
    if (!FolderExists(staging)) {
        packMissingMessage(staging);
        return false;
    }
    const QString archive = staging + baseName + QStringLiteral(".zip");
    // The archive lies in the folder being packed, so one left from an earlier run would itself
    // match the "*" pattern below.
    if (FileExists(archive))
        ShellDelete(archive, kShellDeleteFlags);

    ctx.Status(U("ただ今、ファイルを圧縮中・・・"));
    ctx.Status(QString());
    while (!Zip_Create(staging + QStringLiteral("*"), archive, DbPassword2())) {
        if (!packRetry(kPackFileError))
            return false;
    }
    // A successful return from the archiver is not enough: the copy loop needs the file itself.
    if (!FileExists(archive)) {
        packMissingMessage(archive);
        return false;
    }
    // With copies 0 the loop still runs once and the meter goes from 0 of 1 to 1 of 1.
    const int count = copies < 1 ? 1 : copies;
    ctx.Meter(0, count);
    for (int i = 1; i <= count; ++i) {
        HourglassCursor hourglass;
        ctx.Status(QString::number(count) + U("枚中 ") + QString::number(i) + U(" 枚目を ") + dest +
                   U(" にｺﾋﾟｰしています．．．"));
        const QString target = dest + baseName + QStringLiteral(".zip");
        // The delete is inside the loop, so a retry also clears whatever a failed copy left under
        // the target name.
        for (;;) {
            if (FileExists(target))
                ShellDelete(target, kShellDeleteFlags);
            if (CopyFileShell(archive, target))
                break;
            // Cancel here leaves the copies already made, and the archive in the staging folder,
            // where they are.
            if (!packRetry(kPackFileError)) {
                ctx.Status(QString());
                return false;
            }
        }
        ctx.Meter(i, count);
    }
    ctx.Status(QString());
    return true;
}

DrawingPackResult PackPictureArchive(const HandoverContext &ctx, const QString &sourceFolder,
                                     const QString &destFolder) {
    // RestorePictureArchive looks for the list file under this same constant, so both must keep
    // using one name.
    return PackDrawingBackup(HandoverProgress(ctx), sourceFolder, destFolder, QString::fromUtf16(kLotDrawingSetName));
}

bool RestorePictureArchive(const HandoverContext &, const QString &sourceFolder, const QString &targetFolder,
                           bool askEveryVolume, bool askForVolumes) {
    // The three checks run before the unpack request is built, so a refusal leaves the target
    // folder untouched.
    if (Trim(sourceFolder).isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"), vbOKOnly | vbExclamation);
        return false;
    }
    const QString source = AddBackslash(sourceFolder);
    if (!FolderExists(source)) {
        MsgBox(U("指定先にはファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"),
               vbOKOnly | vbExclamation);
        return false;
    }
    const QString setName = QString::fromUtf16(kLotDrawingSetName);
    if (!FileExists(source + setName + QStringLiteral(".LST"))) {
        MsgBox(source + U("には現況図のバックアップファイルは存在しないか、１枚目のディスクではありません！"),
               vbOKOnly | vbExclamation);
        return false;
    }
    DrawingUnpackRequest request;
    request.backupFolder = sourceFolder;
    request.stagingFolder = targetFolder;
    request.setNames = {setName};
    request.askEveryVolume = askEveryVolume;
    request.askForVolumes = askForVolumes;
    request.reportMissingFolder = true;
    request.longRetryForm = true;
    return UnpackDrawingSet(nullptr, request);
}

bool LOAD_DATA_pic(const HandoverContext &ctx) {
    if (ctx.oldScreen) {
        // Returns quietly; without this test the blank folder would bring up
        // RestorePictureArchive's message.
        if (ctx.sourceFolder.isEmpty())
            return false;
        return RestorePictureArchive(ctx, ctx.sourceFolder, ctx.DrawingWorkFolder(), true, true);
    }
    // The set's volumes were unpacked together into the staging folder: no disc to ask for.
    return RestorePictureArchive(ctx, ctx.StagingFolder(), ctx.DrawingWorkFolder(), false, false);
}

} // namespace doza
