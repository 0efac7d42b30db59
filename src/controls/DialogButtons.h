#pragma once
// Enter in a dialog's input belongs to the input: a button is pressed by Enter only where a form declares
// it the default button.

namespace doza {

// From now on every dialog shown (message boxes apart) has its buttons' automatic default switched off,
// except a button set as the default.
void InstallNoAutoDefaultButtons();

} // namespace doza
