#pragma once
// The point-map search window "frmPointMap1" shown modally for a position.
#include <optional>

#include "maps/PointSearch.h"

namespace doza {

// The row the user chose; nothing when the window was closed without a choice or cannot be made.
std::optional<PointSearchChoice> ShowPointSearch(const PointSearchQuery &query);

} // namespace doza
