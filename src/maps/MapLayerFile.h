#pragma once
// KML 2.2 layer files written from the layer list, their saved copies and the value formatters of the loaders.
#include <QString>
#include <stdexcept>

namespace doza {

struct MapSession;

// A layer file that could not be written; number and description as the error box shows them.
class MapLayerFileError : public std::runtime_error {
public:
    MapLayerFileError(long number, const QString &description);
    long number;
    QString description;
};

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

// main key + "_" + layer + ".xml", with "/", "\\", ":" and control characters made "_": the key is a record's
// free text and must not reach another folder.
QString LayerFileName(const QString &mainKey, const QString &layer);
// The program's "Map" folder + folder + "/" + LayerFileName.
QString LayerFilePath(const QString &folder, const QString &mainKey, const QString &layer);
// "SaveXml/" + the open work file's number as four digits.
QString SavedLayerFolder();
// The description and the coordinates text of the first Placemark of a Folder whose id is `id`, matched by
// local element names. False when the file is missing, cannot be parsed or has no such Placemark.
bool ReadSavedPlacemark(const QString &path, const QString &id, QString &description, QString &coordinates);

} // namespace doza
