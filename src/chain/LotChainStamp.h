#pragma once
// Whether a lot's check chain would find anything to do: its inputs unchanged since its last run. The inputs
// are taken whole: every write through the database layer (any screen, import or batch, any file), the files of
// the work folder and of the case folder as they lie (a file copied in, restored or written by another process),
// the settings record and the title figures in memory. Any of them moved and every lot runs again.
#include "lots/LotKey.h"

namespace doza {

// True when the lot's chain ran (and was committed) since the inputs last moved.
bool LotChainUpToDate(const LotKey &key);
// The lot's chain has just run and its writes are committed: it is up to date with the inputs as they are now.
void NoteLotChainRun(const LotKey &key);

} // namespace doza
