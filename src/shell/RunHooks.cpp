/*
 * Turns platform file errors into the numbers shown to the user, asks whether to repeat a failed
 * step, and checks a copy's destination. DestinationFolderError uses FileErrorNumber for most
 * lookup failures, and its result can be passed on to AskFileErrorRetry.
 */
#include "shell/RunHooks.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"

namespace doza {

int FileErrorNumber(int platformErrno) {
    switch (platformErrno) {
    case ENAMETOOLONG:
    case EINVAL:
        return 52;
    case ENOENT:
        return 53;
    case EIO:
        return 57;
    case EEXIST:
        return 58;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 61;
    case ENXIO:
    case EBUSY:
        return 68;
    case EACCES:
    case EPERM:
    case EROFS:
        return 70;
    case ENOMEDIUM:
    case ENODEV:
        return 71;
    case ENOTDIR:
        return 76;
    default:
        return 75;
    }
}

bool AskFileErrorRetry(int number, const QString &title, bool questionIcon, bool blankBeforeNumber) {
    Beep();
    const QString what = number == 71 ? U("ディスクがセットされていません！")
                                      : U("エラー番号") + (blankBeforeNumber ? U(" ") : QString()) +
                                            QString::number(number) + U("が発生しました。");
    return MsgBox(what + U(" 継続しますか？"), vbOKCancel | (questionIcon ? vbQuestion : 0), title) == vbOK;
}

int DestinationFolderError(const QString &destination) {
    const QString folder = ResolvePath(NativeSeparators(destination));
    struct stat st {};
    // An empty path is caught first, so stat is not called for it and errno would hold an
    // unrelated value; ENOENT stands in for it below.
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &st) != 0) {
        const int e = folder.isEmpty() ? ENOENT : errno;
        // A missing folder gives 71 here, not the 53 or 76 of FileErrorNumber; EACCES, for
        // instance, still gives 70.
        return e == ENOENT || e == ENOTDIR ? 71 : FileErrorNumber(e);
    }
    // Something that exists but is no folder, such as a plain file, counts as missing too.
    return S_ISDIR(st.st_mode) ? 0 : 71;
}

} // namespace doza
