#pragma once
// The batch commands of the case data list's toolbar (field changes, time adjustment, deletion, area and unit
// price changes), registered with the list under their tool IDs.

namespace doza {

// Registers every batch command under its tool ID (RegisterListCommand). The fluctuation-rate wizard's
// ID_月率変動率一括代入 is not among them.
void RegisterBatchCommands();

} // namespace doza
