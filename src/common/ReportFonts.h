#pragma once
// The fonts the printed pages name, and the installed faces that stand for them.
#include <QString>

namespace doza {

// The installed face that stands for a report font name ("ＭＳ 明朝" → IPAex Mincho, "ＭＳ ゴシック" → IPAex
// Gothic); other names are used as they stand. It installs the fallbacks (InstallFontFallbacks) where the
// application has not: the Noto CJK face of each kind draws what IPAex lacks (JIS X 0213 and beyond, 𠮷 of a name).
QString ReportFontFamily(const QString &name);

// Makes each IPAex face fall back on its Noto CJK face, and the Japanese of the platform's default face (screens
// without a face of their own) be drawn in IPAex Gothic, as before any other CJK face was installed. Run once,
// as the application starts; later calls do nothing.
void InstallFontFallbacks();

// The face that draws, for an IPAex face, the characters it lacks; empty for any other family.
QString ReportFallbackFamily(const QString &family);

} // namespace doza
