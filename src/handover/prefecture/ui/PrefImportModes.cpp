#include "handover/prefecture/ui/PrefLotTextMode.h"
#include "handover/prefecture/ui/PrefTextImportModes.h"
#include "handover/prefecture/ui/PrefWorkbookModes.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"

namespace doza {

// Each mode's module installs its grid, reader and store here.
void InstallPrefImportModes() {
    InstallPrefWorkbookModes();      // 0, 1
    InstallPrefTextImports();        // 2, 3, 4
    InstallPrefLotTextImport();      // 5
}

} // namespace doza
