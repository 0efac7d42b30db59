#include "handover/set/HandoverArchive.h"

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/ZipCommands.h"
#include "handover/set/HandoverContext.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

void PackHandOverSet(const HandoverContext &ctx, const QString &stagingFolder, const QString &destFolder,
                     const QString &baseName, int copies) {
    if (baseName.isEmpty()) {
        MsgBox(QStringLiteral("バックアップ名が指定されていません！"), vbOKOnly | vbCritical);
        return;
    }
    const QString staging = AddBackslash(stagingFolder);
    const QString dest = AddBackslash(destFolder);
    const auto missing = [](const QString &path) {
        MsgBox(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ対象ﾌｧｲﾙが存在しません。\r\n画面を閉じてﾊﾞｯｸｱｯﾌﾟする行を選択しなおしてください。"
                              "\r\n【Path】： ") +
                   path,
               vbOKOnly | vbExclamation);
    };
    if (dest.isEmpty()) {
        MsgBox(QStringLiteral("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"), vbOKOnly | vbExclamation);
        return;
    }
    if (!FolderExists(staging)) {
        missing(staging);
        return;
    }
    const QString archive = staging + baseName + QStringLiteral(".zip");
    KillIfExists(archive);
    if (!Zip_Create(staging + QStringLiteral("*"), archive, DbPassword2()))
        return;
    if (!FileExists(archive)) {
        missing(archive);
        return;
    }
    const int n = copies < 1 ? 1 : copies;
    ctx.Meter(0, n);
    for (int i = 1; i <= n; ++i) {
        ctx.Status(QStringLiteral("1枚中 1 枚目を ") + dest + QStringLiteral(" にｺﾋﾟｰしています．．．"));
        KillIfExists(dest + baseName + QStringLiteral(".zip"));
        CopyFileShell(archive, dest);
        ctx.Meter(i, n);
    }
    ctx.Status(QString());
}

} // namespace doza
