#pragma once
// Lock-key states for the status panels that show them.
#include <optional>

namespace doza {

// Num Lock as the X server's keyboard reports it; none where the platform cannot tell (offscreen, Wayland).
std::optional<bool> NumLockOn();

} // namespace doza
