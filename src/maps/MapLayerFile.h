#pragma once
// KML 2.2 layer files written from the layer list, their saved copies and the value formatters of the loaders.
#include <QString>

namespace doza {

struct MapSession;

// Writes the layer's file into the folder below "Map" ("Xml" or the save folder) when the list has a row of
// the layer; `jsPath` gets the page's relative path, empty when nothing was written. Errors are thrown.
bool fCreateXml(MapSession &s, const QString &folder, const QString &layer, const QString &icon, QString &jsPath,
                int firstRow = 0);
// ID_XML保存.
bool fSaveXml(MapSession &s);
// The saved-coordinates pass of the load dispatcher over every list row.
void Map_RestoreSavedCoordinates(MapSession &s);

QString fStringNumberFormat(const QString &value, const QString &format);
QString fStringCurrencyFormat(const QString &value, const QString &unit = QString());

} // namespace doza
