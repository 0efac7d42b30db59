#include "settings/discimport/DiscArchives.h"

#include "common/ArchiveVolumes.h"
#include "common/Paths.h"
#include "common/ZipCommands.h"
#include "platform/archive/LzhArchive.h"
#include "platform/archive/ZipArchive.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

struct DiscKindDef {
    int kind;
    const char16_t *base;
    const char16_t *missing;
};

constexpr DiscKindDef kKinds[] = {
    {kDiscMunicipalities, u"SIKUCHOU.", u"に市区町村データが存在しません！"},
    {kDiscAppraisers, u"Hyoukain.", u"に評価員データが存在しません！"},
    {kDiscSections, u"Bunkakai.", u"に分科会データが存在しません！"},
};

const DiscKindDef *def(int kind) {
    for (const DiscKindDef &d : kKinds)
        if (d.kind == kind)
            return &d;
    return nullptr;
}

} // namespace

bool IsDiscKind(int kind) {
    return def(kind) != nullptr;
}

QString DiscArchiveName(int kind, bool zip) {
    const DiscKindDef *d = def(kind);
    if (!d)
        return QString();
    return QString::fromUtf16(d->base) + (zip ? QStringLiteral("ZIP") : QStringLiteral("LZH"));
}

QString DiscTextName(const QString &archiveName) {
    const qsizetype dot = archiveName.indexOf(u'.');
    return (dot < 0 ? archiveName : archiveName.left(dot)) + QStringLiteral(".TXT");
}

QString DiscMissingMessage(int kind) {
    const DiscKindDef *d = def(kind);
    return d ? QString::fromUtf16(d->missing) : QString();
}

QString DiscWorkFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("TMP/KAN_MST0");
}

bool DiscExtract(const QString &archivePath, bool zip, const QString &password) {
    const QString failed = QStringLiteral("ﾌｧｲﾙの解凍に失敗しました。");
    // The folder is emptied first, so that the text found afterwards can only come from this archive.
    const QString folder = DiscWorkFolder();
    if (!PrepareWorkFolder(folder)) {
        MsgBox(failed, vbCritical);
        return false;
    }
    const QString pw = Trim(password);
    ZipResult r = zip ? ExtractZipArchive(archivePath, folder, pw) : ExtractLzhArchive(archivePath, folder);
    // The reader refuses clear entries under a password; an unzip given one for a clear archive unpacks it.
    // A retry refused for want of a password says less than the first refusal (which may name damage too).
    if (zip && !pw.isEmpty() && r.kind == ZipErrorKind::WrongPassword) {
        ZipResult clear = ExtractZipArchive(archivePath, folder, QString());
        if (clear.kind != ZipErrorKind::WrongPassword)
            r = std::move(clear);
    }
    if (!r.ok())
        MsgBox(ArchiveFailureText(failed, archivePath, r), vbCritical);
    return r.ok();
}

} // namespace doza
