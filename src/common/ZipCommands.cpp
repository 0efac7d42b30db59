#include "common/ZipCommands.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/archive/ZipArchive.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

bool Zip_Extract(const QString &outputFolder, const QString &archivePath, const QString &password) {
    if (archivePath.isEmpty() || !FileExists(archivePath))
        return false;
    const ZipResult result = ExtractZipArchive(archivePath, outputFolder, password);
    if (!result.ok()) {
        MsgBox(result.message, vbOKOnly);
        return false;
    }
    return true;
}

bool PrepareWorkFolder(const QString &folder) {
    const QString path = folder.isEmpty() ? AddBackslash(AppPath()) + QStringLiteral("TMP") : folder;
    if (FolderExists(path)) {
        ShellDelete(AddBackslash(path) + QStringLiteral("*.*"), kShellDeleteFlags);
        return true;
    }
    if (!MakeFolderTree(path)) {
        MsgBox(QStringLiteral("作業フォルダ[") + path + QStringLiteral("]が作成できないので作業を続行できません。"),
               vbCritical);
        return false;
    }
    return true;
}

} // namespace doza
