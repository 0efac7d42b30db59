/*
 * Builds the request text for the map server, sends it, and turns the comma-separated answer into
 * coordinates, distances or nearest points. The three request functions share fetchBody, set a raw
 * status word and report through `sent` whether a map server was configured. The public wrappers
 * then replace that word with the user's message, or with the no-server status. The Wait variants
 * pass the resulting status to Map_PaceAfter before they return. The timeout and the pacer are
 * shared by the whole file and read afresh at each use, so a change takes hold with the next
 * request or pause.
 */
#include "maps/MapServices.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTextDocumentFragment>
#include <QThread>
#include <QUrl>
#include <algorithm>

#include "common/Rounding.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebServers.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// kOk and kZero must pass through Map_StatusMessage unchanged, because Map_PaceAfter compares the
// already translated status with them.
const QString kOk = QStringLiteral("OK");
const QString kZero = QStringLiteral("ZERO_RESULTS");
const QString kInvalid = QStringLiteral("INVALID_REQUEST");

int g_timeoutMs = 20000;
MapPacer g_pacer;

// The answer as a page would show it: the text of the body, or nothing when the server did not answer in
// time or answered with an error page. Sent is false when no map server is configured, answered when a page
// came.
QString fetchBody(const QString &request, bool &sent, bool *answered = nullptr) {
    const QString base = MapServerAddress();
    sent = !base.isEmpty();
    // Set before the first early return, so a caller reads false for a missing server as well as
    // for a failed request.
    if (answered)
        *answered = false;
    if (!sent)
        return {};
    QString rel = request;
    // The base address and the request are simply joined, so leading slashes are dropped here to
    // avoid doubling them.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    HttpRequestOptions o;
    o.totalTimeoutMs = g_timeoutMs;
    // The partial limits are cut to the total: with a total of 5000 ms, neither connecting nor
    // idling may be given more than 5000 ms.
    o.connectTimeoutMs = std::min(o.connectTimeoutMs, g_timeoutMs);
    o.idleTimeoutMs = std::min(o.idleTimeoutMs, g_timeoutMs);
    const HttpResponse r = Http().get(QUrl(base + rel, QUrl::TolerantMode), o);
    // A status outside 200 to 299 counts as no page, and its body is dropped. The callers then
    // parse an empty text, which all three classify as ZERO_RESULTS.
    if (!r.ok || r.status < 200 || r.status > 299)
        return {};
    if (answered)
        *answered = true;
    // UTF-8 is tried first. Bytes that do not decode leave a replacement character, and then the
    // whole body is decoded again as code page 932; the two encodings are never mixed within one
    // answer.
    QString text = QString::fromUtf8(r.body);
    if (text.contains(QChar::ReplacementCharacter))
        text = FromCp932(r.body);
    // A byte order mark left here would become part of the first field.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A page in markup answers with the text of its body, as a browser shows it: the blanks and line breaks
    // around the markup collapse away.
    if (text.contains(QLatin1Char('<')))
        text = QTextDocumentFragment::fromHtml(text).toPlainText().trimmed();
    return text;
}

// A trailing line break of the page is not part of the answer.
QString answerText(const QString &body) {
    return body.trimmed();
}

// The error answer is the exact text: only the page's line breaks around it are dropped, so "address error " is
// an answer without coordinates, not the service's error.
bool isAddressError(const QString &body) {
    qsizetype first = 0;
    qsizetype last = body.size();
    auto lineBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    // The bound on both loops matters for a body made only of line breaks: `first` reaches `last`
    // and an empty text is compared, which is not the error.
    while (first < last && lineBreak(body.at(first)))
        ++first;
    while (last > first && lineBreak(body.at(last - 1)))
        --last;
    return QStringView(body).mid(first, last - first) == QLatin1String("address error");
}

// The number the text begins with; a comma ends it (an answer's fields are split at commas, so a comma is never a
// thousands separator here).
double leadingNumber(const QString &text) {
    return Val(text);
}

// The strict conversion of a field; a field that does not convert keeps the default.
void convertInto(const QString &field, double &target) {
    if (const std::optional<double> v = CDblText(field))
        target = *v;
}

// The client's three requests; the status is the service's word.
void geocodeRequest(const QString &address, QString &lat, QString &lon, QString &status, bool &sent,
                    bool &answered) {
    status.clear();
    // The address is percent-encoded here, unlike the queries of the other two requests, which are
    // sent as their builders made them.
    const QString body =
        fetchBody(QLatin1String(kMapGeocodePath) + EncodeUriComponent(Trim(address)), sent, &answered);
    if (isAddressError(body)) {
        status = kInvalid;
    } else {
        const QString t = answerText(body);
        const qsizetype comma = t.indexOf(QLatin1Char(','));
        // Both halves must be numeric. "35.5,139.7" gives latitude "35.5" and longitude "139.7";
        // "35.5," or an empty body ends as ZERO_RESULTS.
        if (comma >= 0 && IsNumeric(t.left(comma)) && IsNumeric(t.mid(comma + 1))) {
            lat = t.left(comma);
            lon = t.mid(comma + 1);
            status = kOk;
        } else {
            status = kZero;
        }
    }
    // Any failure overwrites both coordinates with "0", so values the caller held before do not
    // survive a failed request.
    if (status != kOk) {
        lat = QStringLiteral("0");
        lon = QStringLiteral("0");
    }
}

void distanceRequest(const QString &request, double &straight, double &road, QString &status, bool &sent) {
    status.clear();
    // Zeroed before sending, so every early return leaves 0 for both distances.
    straight = 0;
    road = 0;
    const QString body = fetchBody(request, sent);
    if (isAddressError(body)) {
        status = kInvalid;
        return;
    }
    const QString t = answerText(body);
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma < 0) {
        status = kZero;
        return;
    }
    // The first comma separates the two values: "1200,1530" gives straight 1200 and road 1530.
    straight = leadingNumber(t.left(comma));
    road = leadingNumber(t.mid(comma + 1));
    status = kOk;
}

// Splits a station field into name and line at the full-width parentheses. "東京(山手線)" is widened
// first and gives name "東京" and line "山手線". Without an opening parenthesis the whole text is the
// name and the line is left as it was.
void fillStation(NearPoint &p, const QString &field) {
    // Widening comes before the removal and the search, because both look only for full-width
    // characters; half-width blanks and parentheses are caught this way too.
    QString text = ToWide(field);
    text.remove(QStringLiteral("　"));
    const qsizetype open = text.indexOf(QStringLiteral("（"));
    if (open < 0) {
        p.name = text;
        return;
    }
    p.name = text.left(open);
    const qsizetype close = text.indexOf(QStringLiteral("）"), open + 1);
    // When the closing parenthesis is missing, the rest of the text is taken as the line.
    p.line = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
}

void searchRequest(int kind, const QString &query, QString &status, QList<NearPoint> &points, bool &sent) {
    status.clear();
    points.clear();
    const bool busStops = kind == 1;
    // Fields per point: a bus stop record has 5, a station or facility record 8. The kind must
    // therefore match the query's keys.
    const int size = busStops ? 5 : 8;
    const QString body =
        fetchBody(QLatin1String(busStops ? kMapBusStopPath : kMapLandmarkPath) + Trim(query), sent);
    if (isAddressError(body)) {
        status = kInvalid;
        return;
    }
    const QStringList f = body.split(QLatin1Char(','));
    // The field count must be a whole multiple of the record size: 16 fields make two stations, 15
    // make none. An empty body splits into one empty field and so also ends here as ZERO_RESULTS.
    if (f.size() % size != 0) {
        status = kZero;
        return;
    }
    for (qsizetype i = 0; i + size <= f.size(); i += size) {
        NearPoint p;
        if (busStops) {
            p.kind = QStringLiteral("バス停");
            p.name = f[i];
            p.latitude = leadingNumber(f[i + 1]);
            p.longitude = leadingNumber(f[i + 2]);
            p.straight = RoundTwoDigits(leadingNumber(f[i + 3]));
            p.road = RoundTwoDigits(leadingNumber(f[i + 4]));
        } else {
            if (kind == 0) {
                p.kind = QStringLiteral("駅");
                fillStation(p, f[i + 2]);
            } else {
                p.kind = f[i];
                p.line = f[i + 1];
                p.name = f[i + 2];
            }
            p.address = f[i + 3];
            // A coordinate that does not convert stays at the 0 NearPoint starts with; the point
            // is still added to the list.
            convertInto(f[i + 4], p.latitude);
            convertInto(f[i + 5], p.longitude);
            p.straight = RoundTwoDigits(leadingNumber(f[i + 6]));
            p.road = RoundTwoDigits(leadingNumber(f[i + 7]));
        }
        points.append(p);
    }
    status = kOk;
}

} // namespace

// Puts back the defaults of NearPoint; a field added to the struct has to be added here too.
void Map_ClearPoint(NearPoint &p) {
    p.kind.clear();
    p.line.clear();
    p.name.clear();
    p.address.clear();
    p.latitude = 0;
    p.longitude = 0;
    p.straight = 0;
    p.road = 0;
}

QString Map_RouteKeys(const MapRouteOptions &o) {
    if (!o.byCar)
        return QStringLiteral("&rtype=walk&psc=%1").arg(o.psc);
    // chg is the reverse of its option: noTollRoads gives chg=0. With tolls allowed, dtf 1 and
    // straight roads preferred, the result is "&rtype=car&chg=1&dtf=1&str=1".
    return QStringLiteral("&rtype=car&chg=%1&dtf=%2&str=%3")
        .arg(o.noTollRoads ? 0 : 1)
        .arg(o.dtf)
        .arg(o.preferStraight ? 1 : 0);
}

// Trailing zeros are kept: 35.5 becomes "35.5000000".
QString Map_Fixed7(double degrees) {
    return VbFormat(degrees, QStringLiteral("0.0000000"));
}

QString Map_DistanceRequest(double lat1, double lon1, double lat2, double lon2, const MapRouteOptions &o) {
    return QLatin1String(kMapDistancePath) + QStringLiteral("zoomLv=12&lon1=") + Map_Fixed7(lon1) +
           QStringLiteral("&lat1=") + Map_Fixed7(lat1) + QStringLiteral("&lon2=") + Map_Fixed7(lon2) +
           QStringLiteral("&lat2=") + Map_Fixed7(lat2) + QStringLiteral("&jpnflg=0") + Map_RouteKeys(o);
}

// Gives the query without a service path; searchRequest puts the path in front according to its
// kind. The radius is formatted without decimals.
QString Map_SearchQuery(double lat, double lon, double radiusMetres, const MapRouteOptions &o,
                        const QString &kindKeys) {
    return QStringLiteral("lon=") + Map_Fixed7(lon) + QStringLiteral("&lat=") + Map_Fixed7(lat) +
           QStringLiteral("&jpnflg=0&radius=") + VbFormat(radiusMetres, QStringLiteral("0")) + Map_RouteKeys(o) +
           kindKeys;
}

QString Map_BusStopKeys(double prefectureCode) {
    return QStringLiteral("&prefno=") + CStr(prefectureCode);
}

QString Map_FacilityKeys(const QString &facility) {
    static const QList<std::pair<QString, QString>> pairs = {
        {QStringLiteral("役所"), QStringLiteral("&gmcd=00160&gcd=00120")},
        {QStringLiteral("高速ＩＣ"), QStringLiteral("&gmcd=00110&gcd=00220")},
        {QStringLiteral("小学校・中学校"), QStringLiteral("&gmcd=00250&gcd=00160,00150")},
        {QStringLiteral("百貨店"), QStringLiteral("&gmcd=00140&gcd=00110")},
        {QStringLiteral("スーパー"), QStringLiteral("&gmcd=00140&gcd=00170")},
        {QStringLiteral("郵便局"), QStringLiteral("&gmcd=00170&gcd=00130")},
    };
    // The name must match exactly, full-width letters included; another spelling gets the empty
    // text and adds no keys to the query.
    for (const auto &[name, keys] : pairs)
        if (name == facility)
            return keys;
    return {};
}

// Apply this once per request: its own messages are not known words, so "リクエストエラー" passed in again
// would come out as "サーバエラー".
QString Map_StatusMessage(const QString &word) {
    if (word == kOk || word == kZero || word == QStringLiteral("OVER_QUERY_LIMIT"))
        return word;
    if (word == QStringLiteral("REQUEST_DENIED"))
        return QStringLiteral("ジオコーダの利用が許可されていない");
    if (word == kInvalid)
        return QStringLiteral("リクエストエラー");
    return QStringLiteral("サーバエラー");
}

QString Map_NoServerStatus() {
    return QStringLiteral("地図サーバが設定されていません");
}

bool Map_AddressToLatLon(const QString &address, QString &latitude, QString &longitude, QString &status) {
    bool answered = false;
    return Map_AddressToLatLon(address, latitude, longitude, status, answered);
}

bool Map_AddressToLatLon(const QString &address, QString &latitude, QString &longitude, QString &status,
                         bool &answered) {
    bool sent = false;
    geocodeRequest(address, latitude, longitude, status, sent, answered);
    // geocodeRequest has already set "0" for both coordinates at this point; clearing them tells a
    // request that was never sent from one that failed.
    if (!sent) {
        latitude.clear();
        longitude.clear();
        status = Map_NoServerStatus();
        return false;
    }
    status = Map_StatusMessage(status);
    return true;
}

bool Map_GetRouteDistance(const QString &request, double &straight, double &road, QString &status) {
    bool sent = false;
    distanceRequest(request, straight, road, status, sent);
    if (!sent) {
        status = Map_NoServerStatus();
        return false;
    }
    status = Map_StatusMessage(status);
    return true;
}

bool Map_SearchNear(int kind, const QString &query, QString &status, QList<NearPoint> &points) {
    bool sent = false;
    searchRequest(kind, query, status, points, sent);
    if (!sent) {
        status = Map_NoServerStatus();
        return false;
    }
    status = Map_StatusMessage(status);
    return true;
}

// Returns true in every case. A failed request shows only in the two distances, which are then 0.
bool Map_GetRouteDistanceWait(const QString &request, double &straight, double &road) {
    QString status;
    if (Map_GetRouteDistance(request, straight, road, status))
        Map_PaceAfter(status);
    return true;
}

bool Map_SearchNearWait(int kind, const QString &query, QList<NearPoint> &points) {
    QString status;
    if (Map_SearchNear(kind, query, status, points))
        Map_PaceAfter(status);
    return true;
}

void Map_PaceAfter(const QString &status) {
    if (status == kOk) {
        Map_Sleep(100);
    } else if (status == kZero) {
        // the next request may follow at once
    } else if (status == QStringLiteral("OVER_QUERY_LIMIT")) {
        // 31 rounds of 200 ms make 6.2 seconds. The wait is cut into slices so that pending events
        // are handled in between.
        for (int i = 0; i < 31; ++i) {
            Map_Sleep(200);
            Map_DoEvents();
        }
    } else {
        Map_DoEvents();
    }
}

// Replaces both members together, but each is tested on its own when used: a pacer with only
// `sleep` set still pumps through Qt.
void SetMapPacer(MapPacer pacer) {
    g_pacer = std::move(pacer);
}

void Map_Sleep(int ms) {
    if (g_pacer.sleep) {
        g_pacer.sleep(ms);
        return;
    }
    // The test also keeps a negative value from turning into a huge unsigned wait.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void Map_DoEvents() {
    if (g_pacer.pump) {
        g_pacer.pump();
        return;
    }
    // User input stays queued until a later event round, so a click cannot start another command
    // in the middle of a wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int MapRequestTimeoutMs() {
    return g_timeoutMs;
}

void SetMapRequestTimeoutMs(int ms) {
    // At least 1 ms, so 0 or a negative value never reaches the request options.
    g_timeoutMs = std::max(1, ms);
}

} // namespace doza
