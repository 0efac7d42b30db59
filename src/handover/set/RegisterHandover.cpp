#include "handover/set/HandoverKinds.h"

#include "handover/set/HandoverContext.h"

namespace doza {

void SI_02h_copy(HandoverContext &, double, const QString &) {}

void SI_02h_copy_txt(HandoverContext &, double, const QString &) {}

void SI_02h_rest(HandoverContext &, double &, QString &) {}

void SI_02h_rest_txt(HandoverContext &, double &, QString &) {}

QString Ger_FileVer(const HandoverContext &, const QString &) {
    return {};
}

} // namespace doza
