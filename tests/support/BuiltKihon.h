#pragma once
// The template tree "Kihon" as the first start builds it. Building it takes long, so it is built once per
// test run and copied into each program folder that needs it.
#include <QString>

namespace doza::test {

// The folder holding the built "Kihon" (built on the first call).
QString BuiltKihonRoot();
// Copies the built tree into programFolder/Kihon.
void CopyBuiltKihon(const QString &programFolder);

} // namespace doza::test
