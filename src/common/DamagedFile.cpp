#include "common/DamagedFile.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/db/DbError.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

bool IsDamagedFileError(long number) {
    return number == dberr::Damaged || number == dberr::Unrecognised;
}

QString DamagedFileMessage(const QStringList &paths) {
    if (paths.size() == 1)
        return QStringLiteral("ファイル「") + paths[0] + QStringLiteral("」が壊れているため、開けませんでした。") +
               kCrLf + QStringLiteral("バックアップしてある「") + PathNamePart(paths[0]) +
               QStringLiteral("」をこの場所に戻してください。");
    QString text = QStringLiteral("次のファイルが壊れているため、開けませんでした。") + kCrLf + kCrLf;
    for (const QString &path : paths)
        text += QStringLiteral("「") + path + QStringLiteral("」") + kCrLf;
    return text + kCrLf + QStringLiteral("バックアップしてある同じ名前のファイルをこの場所に戻してください。");
}

void ReportDamagedFiles(const QStringList &paths) {
    if (!paths.isEmpty())
        MsgBox(DamagedFileMessage(paths), vbExclamation);
}

QStringList DamagedDatabasesOf(const QString &folder) {
    QStringList damaged;
    const QString dir = AddBackslash(folder);
    for (const QString &name : DirEntries(dir + QStringLiteral("*.mdb"))) {
        if (name.left(3).compare(QLatin1String("BAK"), Qt::CaseInsensitive) == 0)
            continue;
        if (DB_IsDamaged(dir + name))
            damaged << ResolvePath(dir + name);
    }
    return damaged;
}

} // namespace doza
