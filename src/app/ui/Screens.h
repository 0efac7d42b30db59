#pragma once
// Every screen of the program, registered under the name the menus, lists and dialogs open it by.

namespace doza {

void RegisterScreens();

// Gives the settings dialogs the web-map switch, the edition and the overwrite question (part of
// RegisterScreens).
void InstallSettingsDialogHooks();

} // namespace doza
