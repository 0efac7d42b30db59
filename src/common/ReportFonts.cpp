#include "common/ReportFonts.h"

namespace doza {

QString ReportFontFamily(const QString &name) {
    if (name.contains(QStringLiteral("明朝")) || name.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive))
        return QStringLiteral("IPAexMincho");
    if (name.contains(QStringLiteral("ゴシック")) || name.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive))
        return QStringLiteral("IPAexGothic");
    return name;
}

} // namespace doza
