#include "publicfmt/PubRun.h"

#include <cerrno>

#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"

namespace doza {

KeyWalk WalkCaseKeys(const std::vector<PubCaseKey> &keys, const PubRunHooks &hooks, const QString &what,
                     const std::function<bool(const PubCaseKey &)> &handle) {
    const int total = int(keys.size());
    int done = 0;
    for (const PubCaseKey &k : keys) {
        if (hooks.aborted())
            return KeyWalk::Stopped;
        if (hooks.status)
            hooks.status(U("ただいま、") + what + k.kanri1 + U("－") + VbFormat(k.kanri2, "######") + U("作成中・・"));
        if (!handle(k))
            return KeyWalk::Failed;
        if (hooks.progress)
            hooks.progress(++done, total);
        if (hooks.untick)
            hooks.untick(k.row);
    }
    return KeyWalk::Done;
}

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

bool AskFileErrorRetry(int number, const QString &title, bool questionIcon) {
    Beep();
    const QString what = number == 71 ? U("ディスクがセットされていません！")
                                      : U("エラー番号") + U(" ") + QString::number(number) + U("が発生しました。");
    return MsgBox(what + U(" 継続しますか？"), vbOKCancel | (questionIcon ? vbQuestion : 0), title) == vbOK;
}

} // namespace doza
