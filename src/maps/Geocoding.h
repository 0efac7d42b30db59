#pragma once
// Geocoding of an address through the map server: the short address the service finds best (prefecture,
// municipality, town and first lot number, without the 字 section) and the request itself.
#include <QString>

namespace doza {

// The address to geocode from the prefecture and municipality names, a location with its lot number and a
// housing address; the location wins when it carries more than its town part. Empty only when all are empty.
QString Map_MakeAddress(const QString &prefecture, const QString &municipality, const QString &location,
                        const QString &housing);
// The text without its 字 section (from 字, or the 字 after 大字, up to the first digit).
QString Map_CutAza(const QString &text);
// Asks the map server for the address, paced like every map request: true with latitude and longitude as
// texts (decimal degrees), "0" for a point not found or outside Japan's box; false with both empty when the
// address is empty, no map server is configured or the server gave no page (status "サーバエラー"). `status`
// is the service's word as the user reads it.
bool Map_Geocode(const QString &address, QString &latitude, QString &longitude, QString &status);

// encodeURIComponent and decodeURIComponent of ECMAScript; a text that cannot be decoded (a broken escape,
// bytes that are not UTF-8) throws MapConversionError.
QString Map_EncodeURI(const QString &text);
QString Map_DecodeURI(const QString &text);

} // namespace doza
