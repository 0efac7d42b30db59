#include "handover/set/HandoverContext.h"

#include <QFileInfo>

#include "common/ArchiveVolumes.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/archive/ZipArchive.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

QString HandoverContext::StagingFolder() const {
    return AddBackslash(programFolder) + QStringLiteral("ZIP");
}

QString HandoverContext::DrawingWorkFolder() const {
    return AddBackslash(programFolder) + QStringLiteral("TMP");
}

void HandoverContext::Status(const QString &text) const {
    if (status)
        status(text);
}

void HandoverContext::Meter(int value, int maximum) const {
    if (meter)
        meter(value, maximum);
}

QString SetFileBase(double shikuNo) {
    return QStringLiteral("%1").arg(static_cast<qlonglong>(shikuNo), 3, 10, QLatin1Char('0'));
}

bool PrepareStagingFolder(const HandoverContext &ctx) {
    const QString folder = ctx.StagingFolder();
    if (IsDirectory(folder)) {
        // Files left in it would be packed with the next kind: a folder that cannot be emptied stops the run.
        const int r = ShellDelete(AddBackslash(folder) + QStringLiteral("*.*"), kShellDeleteFlags);
        if (r == kShellOk || r == kShellFileNotFound)
            return true;
    } else if (MakeFolderTree(folder)) {
        return true;
    }
    MsgBox(QStringLiteral("作業フォルダが作成できないので作業を続行できません。"), vbOKOnly | vbCritical);
    return false;
}

namespace {

// The error number the retry prompt shows for a refusal a retry may mend: 52 for a source that is gone (the
// disc taken out), the others fixed so that a kind the reader gains does not move them.
int unpackErrorNumber(ZipErrorKind kind) {
    switch (kind) {
    case ZipErrorKind::NotFound:
        return 52;
    case ZipErrorKind::Io:
        return 6;
    case ZipErrorKind::NoRoom:
        return 8;
    default:
        return 2;
    }
}

// Only what may change while the prompt stands: a disc put back, a file freed, room made on the disk. Damage,
// a password other than the configured one, a method the reader lacks or a name outside the folder stay as
// they are, and OK would only ask again.
bool retryMayMend(ZipErrorKind kind) {
    return kind == ZipErrorKind::NotFound || kind == ZipErrorKind::Io || kind == ZipErrorKind::NoRoom;
}

} // namespace

bool UnpackSetArchive(const HandoverContext &ctx, const QString &baseName, bool emptyFirst) {
    const QString archive = AddBackslash(ctx.sourceFolder) + baseName + QStringLiteral(".zip");
    if (!FileExists(archive)) {
        MsgBox(QStringLiteral("指定先には[") + archive +
                   QStringLiteral("]が存在しません。『参照』ﾎﾞﾀﾝを押して読込元を指定してください。"),
               vbOKOnly | vbExclamation);
        return false;
    }
    const QString folder = ctx.StagingFolder();
    if (emptyFirst)
        ShellDelete(AddBackslash(folder) + QStringLiteral("*.*"), kShellDeleteFlags);
    for (;;) {
        const ZipResult r = ExtractZipArchive(archive, folder, DbPassword2());
        if (r.ok())
            return true;
        if (!retryMayMend(r.kind)) {
            const QString why = r.kind == ZipErrorKind::Damaged ? QStringLiteral("]は壊れているため読み込めません。")
                                                                : QStringLiteral("]は読み込めません。\r\n") +
                                                                      r.message.section(QLatin1Char('\n'), 0, 0);
            MsgBox(QStringLiteral("[") + NativeSeparators(archive) + why, vbOKOnly | vbExclamation);
            return false;
        }
        const int number = unpackErrorNumber(r.kind);
        // The short form without the description (the drawing steps' short form puts a blank after 番号).
        const QString text = number == 52 || number == 71 ? QStringLiteral("ディスクがセットされていません！")
                                                          : QStringLiteral("エラー番号") + QString::number(number) +
                                                                QStringLiteral("が発生しました。");
        if (MsgBox(text + QStringLiteral(" 継続しますか？"), vbOKCancel | vbQuestion,
                   QStringLiteral("オープンエラー")) != vbOK)
            throw HandoverGivenUp();
    }
}

QString StagedTextName(const HandoverContext &ctx, const QString &stagedPath) {
    const QFileInfo staged(stagedPath);
    const QString source = AddBackslash(ctx.sourceFolder);
    if (ctx.oldScreen || !ctx.zipRestore)
        return NativeSeparators(ResolvePath(source + staged.fileName()));
    return NativeSeparators(ResolvePath(source + staged.completeBaseName() + QStringLiteral(".zip"))) +
           QStringLiteral("」の「") + staged.fileName();
}

QString SourceNamedFault(const HandoverContext &ctx, QString fault, const QString &stagedPath) {
    return fault.replace(NativeSeparators(stagedPath), StagedTextName(ctx, stagedPath));
}

QString RestoreDelimiter(const HandoverContext &ctx) {
    return !ctx.oldScreen && ctx.zipRestore ? QStringLiteral("|") : QStringLiteral(",");
}

PnoteLink &Pnote() {
    static PnoteLink link;
    return link;
}

} // namespace doza
