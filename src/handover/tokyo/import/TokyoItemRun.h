#pragma once
// The run of the appraisal-item import over the ticked rows of the import grid, and the settings check after it.
#include <QString>
#include <functional>

#include "handover/tokyo/import/TokyoItemImport.h"

namespace doza {

struct TokyoItemRunResult {
    int stored = 0;       // points stored whole
    int notStored = 0;    // points a refused file kept out (the opener told the user)
    bool stopped = false; // a failure ended the run (the standard error box told the user)
};

// Per ticked row of an appraisal point (種類区分 4, 区番号 above 0, 区名 not empty) the six steps in their
// order inside one save of the point, then the settings check and the completion message. `progress` gets the
// number of points done and the ticked rows' count.
TokyoItemRunResult Import_Run(TokyoItemImport &in, const std::function<void(int done, int total)> &progress = {});

// The work file's settings use the Tokyo Bureau's report style: made with that preset when the work file has
// none, otherwise only an information message when they use another style.
void Import_CheckTokyoSettings(const TokyoItemImport &in);

} // namespace doza
