#include "handover/set/HandoverKinds.h"

#include "handover/set/HandoverContext.h"

namespace doza {

void SI_03_copy(HandoverContext &, double, const QString &) {}

void SI_03_copy_txt(HandoverContext &, double, const QString &) {}

void SI_03_rest(HandoverContext &, double, const QString &) {}

void SI_03_rest_txt(HandoverContext &, double, const QString &) {}

void SI_03s_copy(HandoverContext &, double, const QString &) {}

void SI_03s_copy_txt(HandoverContext &, double, const QString &) {}

void SI_03s_rest(HandoverContext &, double, const QString &) {}

void SI_03s_rest_txt(HandoverContext &, double, const QString &) {}

void SI_03k_copy(HandoverContext &, double, const QString &) {}

void SI_03k_copy_txt(HandoverContext &, double, const QString &) {}

void SI_03k_rest(HandoverContext &, double, const QString &) {}

void SI_03k_rest_txt(HandoverContext &, double, const QString &) {}

} // namespace doza
