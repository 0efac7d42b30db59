#pragma once
// The fonts the printed pages name, and the installed faces that stand for them.
#include <QString>

namespace doza {

// The installed face that stands for a report font name ("ＭＳ 明朝" → IPAex Mincho, "ＭＳ ゴシック" → IPAex
// Gothic); other names are used as they stand. The first call makes each IPAex face fall back on the Noto CJK
// face of its kind, which draws what IPAex lacks (JIS X 0213 and the supplementary planes, 𠮷 of a name).
QString ReportFontFamily(const QString &name);

// The face that draws, for an IPAex face, the characters it lacks; empty for any other family.
QString ReportFallbackFamily(const QString &family);

} // namespace doza
