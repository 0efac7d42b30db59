#pragma once
// The fonts the printed pages name, and the installed faces that stand for them.
#include <QString>

namespace doza {

// The installed face that stands for a report font name ("ＭＳ 明朝" → IPAex Mincho, "ＭＳ ゴシック" → IPAex
// Gothic); other names are used as they stand.
QString ReportFontFamily(const QString &name);

} // namespace doza
