#include "common/PrintFormat.h"

#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QString tidyPoint(QString text) {
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    return text;
}

} // namespace

QString FormatPrintNum(double value, const QString &format, int keepZero) {
    QString pattern = format;
    const qsizetype slash = pattern.indexOf(u'/');
    if (slash >= 0) {
        if (value == 0)
            return QStringLiteral("／  ");
        pattern[slash] = u'0';
    }
    if (pattern.contains(u'0') && keepZero == 0 && value == 0)
        return QString();
    return tidyPoint(VbFormat(value, pattern));
}

QString FormatDecimalText(double value, int twoPlaces) {
    if (value == 0)
        return QString();
    return tidyPoint(
        VbFormat(value, twoPlaces == 1 ? QStringLiteral("###,###,###.0#") : QStringLiteral("###,###,###.##")));
}

namespace {

QString areaByDecimals(double area, bool noDecimals) {
    if (noDecimals)
        return FormatDecimalText(area, 0);
    return VbFormat(area, QStringLiteral("###,###,##0.00"));
}

} // namespace

QString AreaText(double area) {
    return areaByDecimals(area, gtSettings().AreaNoDecimals == 1);
}

QString AreaText(QVariant &area) {
    const QString text = AreaText(Nz_Num(area));
    area = text;
    return text;
}

QString AreaText2(double area) {
    return areaByDecimals(area, gtSettings().SubjectScaleNoDecimals == 1);
}

QString AreaText2(QVariant &area) {
    const QString text = AreaText2(Nz_Num(area));
    area = text;
    return text;
}

} // namespace doza
