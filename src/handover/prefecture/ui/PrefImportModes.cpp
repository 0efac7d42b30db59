#include "handover/prefecture/ui/SI_IMP_XLS.h"

#include "handover/prefecture/ui/PrefLotTextMode.h"

namespace doza {

// Each mode's module installs its grid, reader and store here.
void InstallPrefImportModes() {
    InstallPrefLotTextImport();
}

} // namespace doza
