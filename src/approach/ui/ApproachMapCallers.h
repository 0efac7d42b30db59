#pragma once
// What the map window reads from and hands back to the sales-comparison screen and the published-point screen.
namespace doza {

void RegisterApproachMapCallers();

} // namespace doza
