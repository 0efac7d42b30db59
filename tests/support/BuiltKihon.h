#pragma once
// The template tree "Kihon" as the first start builds it. Building it takes long, so the build makes it once
// (tests/tools/kihon_builder) and the tests copy it into each program folder that needs it.
#include <QString>

namespace doza::test {

// The folder holding the built "Kihon", in the build tree: read it, never write to it.
QString BuiltKihonRoot();
// Copies the built tree into programFolder/Kihon.
void CopyBuiltKihon(const QString &programFolder);

} // namespace doza::test
