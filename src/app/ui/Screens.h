#pragma once
// Every screen of the program, registered under the name the menus, lists and dialogs open it by.

namespace doza {

void RegisterScreens();

} // namespace doza
