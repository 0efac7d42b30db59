#include "handover/prefecture/ui/SI_IMP_XLS.h"

#include "handover/prefecture/ui/PrefTextImportModes.h"

namespace doza {

// Each mode's module installs its grid, reader and store here.
void InstallPrefImportModes() {
    InstallPrefTextImports();
}

} // namespace doza
