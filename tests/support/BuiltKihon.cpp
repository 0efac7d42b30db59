/*
 * Takes the built tree's location from the compile-time DOZA_BUILT_KIHON and copies its Kihon
 * subfolder from there.
 */
#include "support/BuiltKihon.h"

#include "support/TestEnv.h"

namespace doza::test {

QString BuiltKihonRoot() { return QStringLiteral(DOZA_BUILT_KIHON); }

void CopyBuiltKihon(const QString &programFolder) {
    CopyTree(BuiltKihonRoot() + "/Kihon", programFolder + "/Kihon");
}

} // namespace doza::test
