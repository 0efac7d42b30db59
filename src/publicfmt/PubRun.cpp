#include "publicfmt/PubRun.h"

#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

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

} // namespace doza
