#include "handover/set/HandoverKinds.h"

#include "handover/set/HandoverContext.h"

namespace doza {

void PN_02_OUT(HandoverContext &) {}

void PN_03_OUT(HandoverContext &) {}

void PN_02_IN(HandoverContext &) {}

void PN_03_IN(HandoverContext &) {}

} // namespace doza
