#pragma once
// What the map window reads from and hands back to the register screen and the register list.
namespace doza {

void RegisterLotMapCallers();

} // namespace doza
