#pragma once
// What the map window reads from and hands back to the case cards, the point card, the case selection
// dialog and the case data list.
namespace doza {

void RegisterCaseMapCallers();

} // namespace doza
