#pragma once
// Held by a batch run over many cases (gvBatchMode 1, a card loaded or saved per case): the case files and the
// sheets beside them stay open from one card to the next and each file's layout is checked once, not per card.
// Every card save is still its own unit; the files close when the run ends.
#include "platform/db/Database.h"
#include "storage/CaseTableMigrations.h"

namespace doza {

class CardBatchRun {
    DbKeepOpenScope keepFilesOpen_;
    CaseLayoutCheckScope checkLayoutsOnce_;
};

} // namespace doza
