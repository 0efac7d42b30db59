/*
 * Turns entries of the program's ini file into addresses that callers can use directly. Most
 * getters go through setting(), which trims the entry, falls back to a default and adds a scheme;
 * asBase() then ensures a final slash where paths are appended. The other functions check an
 * address or build a route query, and read no settings.
 */
#include "platform/net/WebServers.h"

#include <QUrl>

#include "platform/ini/PrivateProfile.h"
#include "platform/instance/ProgramFolder.h"

namespace doza {

namespace {

QString setting(const char *key, const char *defaultValue) {
    QString v = GetPrivateProfileString(QString::fromLatin1(kWebServersSection), QString::fromLatin1(key), QString(),
                                        1024, AppPath() + QStringLiteral("/Vovov.ini"))
                    .trimmed();
    if (v.isEmpty())
        v = QString::fromLatin1(defaultValue);
    if (!v.contains(QStringLiteral("://")))
        v.prepend(QStringLiteral("https://"));
    return v;
}

QString asBase(QString address) {
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

} // namespace

QString MakerServerAddress() {
    return asBase(setting("MakerServer", "https://www.example.com/"));
}

QString MakerHomePageAddress() {
    return setting("MakerHomePage", "https://www.example.com/");
}

QString CaselibServerAddress() {
    return asBase(setting("CaselibServer", "https://caselib.example.com/"));
}

QString RouteMapAddress() {
    QString address = setting("RouteMap", "https://maps.example.com/maps");
    // Removes every trailing slash, not just one: "maps//" ends as "maps".
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString MapServerAddress() {
    const QString v = GetPrivateProfileString(QString::fromLatin1(kWebServersSection), QStringLiteral("MapServer"),
                                              QString(), 1024, AppPath() + QStringLiteral("/Vovov.ini"))
                          .trimmed();
    return v.isEmpty() ? QString() : asBase(setting("MapServer", ""));
}

QString MapTileAddress() {
    // Bypasses setting(), so apart from trimming the template comes back as written, with no
    // scheme or slash added.
    return GetPrivateProfileString(QString::fromLatin1(kWebServersSection), QStringLiteral("MapTiles"), QString(),
                                   1024, AppPath() + QStringLiteral("/Vovov.ini"))
        .trimmed();
}

QString MapAttributionAddress() {
    return asBase(setting("MapAttribution", "https://mapdata.example.com/"));
}

bool IsWebAddress(const QString &address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Only a trimmed copy is checked; the caller's text keeps its outer spaces.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString EncodeUriComponent(const QString &text) {
    // Escaping keeps typed text inside one query parameter: "A&B 1" becomes "A%26B%201", so the
    // ampersand cannot start another parameter.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!~*'()")));
}

QString RouteMapUrl(const QString &routePage, const QString &start, const QString &destination) {
    return routePage + QStringLiteral("?hl=ja&dirflg=d&saddr=") + EncodeUriComponent(start) +
           QStringLiteral("&daddr=") + EncodeUriComponent(destination);
}

} // namespace doza
