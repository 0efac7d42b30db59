#pragma once
// The public-format runs talk to their wizards through the shared run hooks.
#include "shell/RunHooks.h"

namespace doza {

using PubRunHooks = RunHooks;

} // namespace doza
