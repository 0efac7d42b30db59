#include "common/ReportFonts.h"

#include <QFont>

namespace doza {

namespace {

const QString kMincho = QStringLiteral("IPAexMincho"), kGothic = QStringLiteral("IPAexGothic");

} // namespace

// Named as substitutes, the faces come first in the fallbacks of every font of the family (screen, printer
// and PDF alike); fontconfig's own order would draw a Mincho text's missing characters in a gothic face, and
// a default face's Japanese in the CJK face it ranks first, whose taller lines change the screens' layouts.
void InstallFontFallbacks() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const QString &family : {kMincho, kGothic})
        QFont::insertSubstitution(family, ReportFallbackFamily(family));
    const QString system = QFont().family();
    if (!system.isEmpty() && system.compare(kGothic, Qt::CaseInsensitive) != 0 &&
        system.compare(kMincho, Qt::CaseInsensitive) != 0)
        QFont::insertSubstitution(system, kGothic);
}

QString ReportFallbackFamily(const QString &family) {
    if (family.compare(kMincho, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Noto Serif CJK JP");
    if (family.compare(kGothic, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Noto Sans CJK JP");
    return {};
}

QString ReportFontFamily(const QString &name) {
    InstallFontFallbacks();
    if (name.contains(QStringLiteral("明朝")) || name.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive))
        return kMincho;
    if (name.contains(QStringLiteral("ゴシック")) || name.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive))
        return kGothic;
    return name;
}

} // namespace doza
