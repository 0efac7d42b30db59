#include "maps/Geocoding.h"

#include <QUrl>

#include "common/AddressText.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebServers.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}

QString withoutLeadingAza(QString text) {
    if (text.startsWith(U("字")))
        text.remove(0, 1);
    return text;
}

} // namespace

QString Map_CutAza(const QString &text) {
    const QString aza = U("字");
    const qsizetype oaza = text.indexOf(U("大字"));
    const qsizetype at = text.indexOf(aza, oaza >= 0 ? oaza + 2 : 0);
    if (at < 0)
        return text;
    for (const char *word : {"文字", "万字", "阿字", "十字", "和字", "八分字"})
        if (text.contains(U(word)))
            return text;
    // Positions are counted in the narrowed text, which keeps one character per character here.
    const QString narrow = ToNarrow(text);
    qsizetype end = at;
    while (end < narrow.size() && !narrow.at(end).isDigit())
        ++end;
    const QString section = text.mid(at, end - at);
    QString out = text;
    out.remove(section);
    return Trim(out);
}

QString Map_MakeAddress(const QString &prefecture, const QString &municipality, const QString &location,
                        const QString &housing) {
    QString l = location;
    if (!l.isEmpty()) {
        if (!prefecture.isEmpty())
            l.remove(prefecture);
        if (!municipality.isEmpty())
            l.remove(municipality);
    }
    l = withoutLeadingAza(l);
    const QString h = withoutLeadingAza(housing);
    QString address;
    if (!l.isEmpty() && l != AddressTownPart(l))
        address = prefecture + municipality + l;
    else if (!h.isEmpty())
        address = prefecture + municipality + h;
    else
        address = prefecture + municipality + housing;
    return Map_CutAza(Shozai_FirstLot(address));
}

bool Map_Geocode(const QString &address, QString &latitude, QString &longitude, QString &status) {
    latitude.clear();
    longitude.clear();
    status.clear();
    const QString trimmed = Trim(address);
    if (trimmed.isEmpty())
        return false;
    const QString base = MapServerAddress();
    if (base.isEmpty()) {
        status = QStringLiteral("no map server");
        return false;
    }
    const QUrl url(base + QStringLiteral("~jirei/ZENRIN/index.php?add=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(trimmed, "!~*'()")));
    const HttpResponse answer = Http().get(url, HttpRequestOptions{});
    if (!answer.ok || answer.status != 200) {
        status = answer.error.isEmpty() ? QStringLiteral("HTTP %1").arg(answer.status) : answer.error;
        return false;
    }
    const QStringList parts = QString::fromUtf8(answer.body).trimmed().split(QLatin1Char(','));
    if (parts.size() < 2 || !IsNumeric(parts[0].trimmed()) || !IsNumeric(parts[1].trimmed())) {
        status = QStringLiteral("not found");
        return false;
    }
    latitude = parts[0].trimmed();
    longitude = parts[1].trimmed();
    status = QStringLiteral("OK");
    return true;
}

} // namespace doza
