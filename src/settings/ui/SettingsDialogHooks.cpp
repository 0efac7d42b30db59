/*
 * Holds the one set of hooks, created empty at the first call and shared by reference.
 */
#include "settings/ui/SettingsDialogHooks.h"

namespace doza {

SettingsDialogHooks &settingsDialogHooks() {
    static SettingsDialogHooks hooks;
    return hooks;
}

} // namespace doza
