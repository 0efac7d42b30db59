#include "handover/prefecture/ui/PrefWorkbookModes.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"

namespace doza {

// Each mode's module installs its grid, reader and store here.
void InstallPrefImportModes() {
    InstallPrefWorkbookModes();
}

} // namespace doza
