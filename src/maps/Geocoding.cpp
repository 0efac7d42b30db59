/*
 * Turns an address into the short form sent to the map service, asks for its coordinates, and
 * encodes or decodes URI text. Map_MakeAddress joins the names with a location or a housing
 * address, passes the result through Shozai_FirstLot and then Map_CutAza, and so yields a text fit
 * for Map_Geocode. Map_Geocode hands its results back through its reference parameters. The
 * functions here keep no state of their own between calls.
 */
#include "maps/Geocoding.h"

#include <QStringDecoder>
#include <QVariant>

#include "common/AddressText.h"
#include "maps/MapCoords.h"
#include "maps/MapServices.h"
#include "platform/net/WebServers.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbVariant.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

QString withoutLeadingAza(QString text) {
    if (text.startsWith(U("字")))
        text.remove(0, 1);
    return text;
}

} // namespace

QString Map_CutAza(const QString &text) {
    const QString aza = U("字");
    // The search starts behind 大字 so that its own 字 is not taken for the section. In 大字中字原12 it
    // starts at position 2, finds 字 at 3, cuts 字原 and gives 大字中12.
    const qsizetype oaza = text.indexOf(U("大字"));
    const qsizetype at = text.indexOf(aza, oaza >= 0 ? oaza + 2 : 0);
    if (at < 0)
        return text;
    // In these words 字 belongs to the word and opens no section, so one of them anywhere in the
    // text leaves it whole.
    for (const char *word : {"文字", "万字", "阿字", "十字", "和字", "八分字"})
        if (text.contains(U(word)))
            return text;
    // Each character is narrowed on its own: a voiced kana narrows to two characters, so positions in the
    // narrowed whole would not be those of the text and would cut into the lot number.
    qsizetype end = at;
    const auto isDigit = [](QChar c) {
        const QString n = ToNarrow(QString(c));
        return !n.isEmpty() && n.front().isDigit();
    };
    // Without a digit behind 字 the loop runs to the end, and everything from 字 on is cut.
    while (end < text.size() && !isDigit(text.at(end)))
        ++end;
    const QString section = text.mid(at, end - at);
    QString out = text;
    out.remove(section);
    return Trim(out);
}

QString Map_MakeAddress(const QString &prefecture, const QString &municipality, const QString &location,
                        const QString &housing) {
    // The location may repeat the names that are put in front of it further down. With 東京都 and
    // 新宿区, 新宿区西新宿1-2 is reduced to 西新宿1-2, so no name stands twice.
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
    // A location equal to its own town part adds no lot number, so the housing address is
    // preferred to it. Without a housing address only the two names remain.
    if (!l.isEmpty() && l != AddressTownPart(l))
        address = prefecture + municipality + l;
    else if (!h.isEmpty())
        address = prefecture + municipality + h;
    else
        address = prefecture + municipality + housing;
    return Map_CutAza(Shozai_FirstLot(address));
}

bool Map_Geocode(const QString &address, QString &latitude, QString &longitude, QString &status) {
    // Emptied before the first return, so a caller never reads values of an earlier request after
    // a false result.
    latitude.clear();
    longitude.clear();
    status.clear();
    if (Trim(address).isEmpty())
        return false;
    bool answered = false;
    if (!Map_AddressToLatLon(address, latitude, longitude, status, answered))
        return false;
    if (!answered) {
        // No page is no answer: the caller keeps what the record holds rather than storing zeros.
        latitude.clear();
        longitude.clear();
        status = Map_StatusMessage(QString());
        Map_PaceAfter(status);
        return false;
    }
    // Pacing comes after an answered request too, whether or not the address was found.
    Map_PaceAfter(status);
    // Not found and outside Japan both read "0"; a "ZERO_RESULTS" answer is final.
    latitude = CStr(Map_CheckLat(Nz_Num(QVariant(latitude))));
    longitude = CStr(Map_CheckLon(Nz_Num(QVariant(longitude))));
    return true;
}

QString Map_EncodeURI(const QString &text) {
    return EncodeUriComponent(text);
}

QString Map_DecodeURI(const QString &text) {
    const auto hex = [](QChar c) {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        return -1;
    };
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char('%')) {
            out += text.at(i++);
            continue;
        }
        // One run of escapes is one piece of UTF-8.
        QByteArray bytes;
        while (i < text.size() && text.at(i) == QLatin1Char('%')) {
            // Both hex digits must lie inside the text: in "%4" the index 0 + 2 is not below the
            // size 2, so the escape counts as broken. The second digit is read only when the first
            // was valid.
            const int hi = i + 2 < text.size() ? hex(text.at(i + 1)) : -1;
            const int lo = hi >= 0 ? hex(text.at(i + 2)) : -1;
            if (lo < 0)
                throw MapConversionError("URI の形式が正しくありません。");
            bytes += char(hi * 16 + lo);
            i += 3;
        }
        // Stateless makes a character cut off at the end of the run an error instead of bytes held
        // back for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoding happens in this conversion to QString, so hasError has a meaning only after
        // it. "%E5%AD%97" is gathered into three bytes and becomes the single character 字.
        const QString piece = utf8(bytes);
        if (utf8.hasError())
            throw MapConversionError("URI の形式が正しくありません。");
        out += piece;
    }
    return out;
}

} // namespace doza
