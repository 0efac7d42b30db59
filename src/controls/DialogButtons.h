#pragma once
// Enter in a dialog's input belongs to the input: a button is pressed by Enter from an input only where a form
// declares it the default button. Enter on a button that has the focus presses that button, on every screen.

namespace doza {

// From now on every dialog shown (message boxes apart) has its buttons' automatic default switched off,
// except a button set as the default, and Enter presses the command button that has the focus.
void InstallNoAutoDefaultButtons();

} // namespace doza
