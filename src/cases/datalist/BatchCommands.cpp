/*
 * Registers the list's batch commands by calling the four group registrations in turn.
 */
#include "cases/datalist/BatchCommands.h"

#include "cases/datalist/BatchCases.h"

namespace doza {

void RegisterBatchCommands() {
    batch::RegisterFieldCommands();
    batch::RegisterTimeCommands();
    batch::RegisterDeleteCommands();
    batch::RegisterAreaCommands();
}

} // namespace doza
