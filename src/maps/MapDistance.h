#pragma once
// Lines from the target lot to the cases and points the calling screen connects with it.
namespace doza {

struct MapSession;

// True when every line was drawn or there was nothing to draw.
bool Distance_DrawLines(MapSession &s);

} // namespace doza
