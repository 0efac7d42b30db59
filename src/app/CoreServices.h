#pragma once
// What the lower folders call back into from above, installed once at start-up (and by the test and bench
// programs): the lot check chain for the lot floor, the factor-set defaults for the template refresh.

namespace doza {

void InstallCoreServices();

} // namespace doza
