#pragma once
// What the lower folders call back into from above, installed once at start-up (and by the test and bench
// programs): the lot check chain for the lot floor; for the storage floor the factor-set defaults and the settings
// reload of the template refresh, the appraiser clean-up of the master refresh and the station sync of the
// work-folder upgrade.

namespace doza {

void InstallCoreServices();

} // namespace doza
