/*
 * Runs one lot through open, activate and close on a local screen record; closing does nothing
 * after a refused activation.
 */
#include "determination/IndividualityBatch.h"

#include "determination/IndividualityScreen.h"

namespace doza {

void RunIndividualityBatch(IndividualityOpener &opener) {
    IndividualityScreen screen;
    OpenIndividualityScreen(screen, &opener);
    ActivateIndividualityScreen(screen);
    CloseIndividualityScreen(screen);
}

} // namespace doza
