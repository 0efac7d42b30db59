#pragma once
// What the runs of the public-format wizards share beside the run hooks: the ticked keys of a case list and the
// writers' loop over them.
#include <QString>

#include <functional>
#include <vector>

#include "shell/RunHooks.h"

namespace doza {

using PubRunHooks = RunHooks;

// A ticked row of a wizard's case list.
struct PubCaseKey {
    int row = 0; // the wizard's list row (passed to hooks.untick)
    QString kanri1;
    double kanri2 = 0;
};

enum class KeyWalk { Done, Stopped, Failed };
// The writers' loop over the ticked keys: before each key the stop is asked (a confirmed stop ends the walk), the
// status shows "ただいま、" + what + 管理１ + "－" + 管理２ + "作成中・・", `handle` writes the key (false ends the walk
// as failed), then the meter advances and the row loses its tick.
KeyWalk WalkCaseKeys(const std::vector<PubCaseKey> &keys, const PubRunHooks &hooks, const QString &what,
                     const std::function<bool(const PubCaseKey &)> &handle);

} // namespace doza
