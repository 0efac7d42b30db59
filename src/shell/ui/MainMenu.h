#pragma once
// The way back from a screen to the main menu of the open work file. The menu screen installs how it is
// shown; until then each call only makes a new form of the one registered as "SI_MENU1".
#include <functional>

namespace doza {

using MainMenuShower = std::function<void()>;
// Installs how the menu is shown; returns the previous way.
MainMenuShower SetMainMenuShower(MainMenuShower shower);

// Shows the main menu (loading it when needed).
void ShowMainMenu();

} // namespace doza
