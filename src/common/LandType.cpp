/*
 * Names and checks land-kind codes, and works out the floor-area ratio that follows from zoning
 * and road width. KijunYousekiRitu gives the ratio as a number and YousekiKouhoText as a text with
 * its formula; both use computeRatio, so their figures agree. Both take the width by reference,
 * and a width raised to 4 m stays raised in the caller's variable.
 */
#include "common/LandType.h"

#include <QStringList>

#include "common/Rounding.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

struct ShubetuEntry {
    const char *code;
    const char *name;
};

// Codes are matched as exact text, so " 14" or "014" finds no name.
constexpr ShubetuEntry kShubetu[] = {
    {"14", "住宅地（混在）"},     {"15", "住宅地（農家）"}, {"16", "住宅地（別荘その他）"}, {"24", "商業地（準高度）"},
    {"25", "商業地（普通）"},     {"26", "商業地（近隣）"}, {"27", "商業地（路線）"},       {"31", "工業地（工場）"},
    {"35", "工業地（流通業務）"}, {"41", "宅地見込地"},     {"42", "宅地見込地（森林）"},   {"51", "林地"},
    {"52", "現況林地"},           {"0", "その他"},
};

// Codes kept for land that is not building land.
bool isNonBuildingCode(const QString &code) {
    return code == QLatin1String("41") || code == QLatin1String("42") || code == QLatin1String("51") ||
           code == QLatin1String("52");
}

struct RatioParts {
    double multiplier = 0.6;
    double ratio = 0;
};

// Multiplier and computed ratio; a road narrower than 4 m counts as 4 m, and the caller keeps that width.
RatioParts computeRatio(const QString &zoning, double &width) {
    RatioParts p;
    // The zoning must equal a listed name in full-width form once outer blanks are gone; other
    // texts, the empty one included, get 0.6.
    p.multiplier = IsResidentialZoning(Trim(zoning)) ? 0.4 : 0.6;
    // A width of 0 is left alone and leads to the ratio 0.
    if (width > 0 && width < 4)
        width = 4;
    // Residential zoning at 3.5 m: the width becomes 4, and 4 × 0.4 × 100 gives 160.
    p.ratio = RoundValue(width * p.multiplier * 100, 1, 0);
    return p;
}

} // namespace

bool IsResidentialZoning(const QString &zoning) {
    static const QStringList kResidential = {
        QStringLiteral("１低専"), QStringLiteral("２低専"), QStringLiteral("１中専"), QStringLiteral("２中専"),
        QStringLiteral("１住居"), QStringLiteral("２住居"), QStringLiteral("準住居"), QStringLiteral("１住専"),
        QStringLiteral("２住専"), QStringLiteral("住居"),
    };
    return kResidential.contains(zoning);
}

QString ShubetuName(const QString &code) {
    for (const ShubetuEntry &e : kShubetu) {
        if (code == QLatin1String(e.code))
            return QString::fromUtf8(e.name);
    }
    return QString();
}

int Shubetu_Check(const QString &code, const QString &kindName) {
    const QString c = Trim(code);
    if (c.isEmpty())
        return -3;
    const double value = Val(c);
    // Found before the kinds are tested but returned last, so a code the kind forbids gives -2.
    // For 取引宅地, "25" gives -1, "42" gives -2 and "41" gives 0.
    const bool old = value >= 11 && value <= 35;
    if (kindName == QStringLiteral("取引宅地")) {
        if (c == QLatin1String("42") || c == QLatin1String("51") || c == QLatin1String("52"))
            return -2;
    } else if (kindName == QStringLiteral("取引林地")) {
        // Forest deals turn the test round and return at once, so "25" gives -2 here and never -1.
        return isNonBuildingCode(c) ? 0 : -2;
    } else if (kindName == QStringLiteral("賃貸") || kindName == QStringLiteral("造成")) {
        if (isNonBuildingCode(c))
            return -2;
    }
    return old ? -1 : 0;
}

QString Shubetu_CheckMessage(int result) {
    switch (result) {
    case -1:
        return QStringLiteral("土地の種別に古いコードが入っています。");
    case -2:
        return QStringLiteral("土地の種別にこの事例では使えないコードです。");
    case -3:
        return QStringLiteral("土地の種別が選択されていません。");
    default:
        return QString();
    }
}

double KijunYousekiRitu(const QString &zoning, double &width, double designatedRatio) {
    if (Trim(zoning).isEmpty() && width == 0)
        return 0;
    const RatioParts p = computeRatio(zoning, width);
    // A designated ratio of 0 means none is set; otherwise the lower one wins. Residential zoning
    // at 6 m computes 240, so a designated 200 gives 200, while a designated 300 leaves 240.
    if (designatedRatio != 0 && p.ratio > designatedRatio)
        return designatedRatio;
    return p.ratio;
}

QString YousekiKouhoText(const QString &zoning, double &width, double designatedRatio) {
    if (Trim(zoning).isEmpty() && width == 0)
        return QString();
    const RatioParts p = computeRatio(zoning, width);
    const QString formula = zoning + VbFormat(width, QStringLiteral("##0.0")) + QStringLiteral("m×") +
                            CStr(p.multiplier) + QStringLiteral("×100");
    QString text;
    if (p.ratio != 0)
        text = QStringLiteral("(候補= ") + VbFormat(p.ratio, QStringLiteral("####")) + QStringLiteral("％)") + formula;
    // Replaces the text above instead of adding to it. １住居 at 6 m with 200 designated gives "(候補=
    // 200％)指定容積率優先＜１住居6.0m×0.4×100＝240".
    if (designatedRatio != 0 && designatedRatio < p.ratio)
        text = QStringLiteral("(候補= ") + VbFormat(designatedRatio, QStringLiteral("####")) +
               QStringLiteral("％)指定容積率優先＜") + formula + QStringLiteral("＝") + CStr(p.ratio);
    return text;
}

} // namespace doza
