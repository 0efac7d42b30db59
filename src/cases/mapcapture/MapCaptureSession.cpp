/*
 * Keeps the single point of the map capture windows as a row of the map's list grid and moves it
 * between its sources and the map. Capture_LoadPoint fills the row from the case database or from
 * the caller's readSearch and has to come first, because geocoding and saving read that row.
 * Capture_Geocode places a point that has no coordinates and passes it to Capture_SavePosition,
 * where the row's layer name decides whether the database or writeSearch receives it. The two
 * layer writers then turn the map's state into files for the page or for keeping.
 */
#include "cases/mapcapture/MapCaptureSession.h"

#include <QDir>
#include <QFile>
#include <QVariant>

#include "common/AddressText.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "maps/Geocoding.h"
#include "maps/MapCaseRowsCommon.h"
#include "maps/MapCoords.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapErrors.h"
#include "maps/MapGeocodePass.h"
#include "maps/MapJs.h"
#include "maps/MapLayerFile.h"
#include "maps/MapServices.h"
#include "maps/MapWindowFiles.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// The lot number parts of a case point; the other columns are the map list's.
constexpr int kColLotPlace = 50; // 所在地番
constexpr int kColLotNumber = 51; // 地番

// The tables whose 地番 column is read. loadCasePoint asks twice: once before touching the column,
// once to fill the two lot cells, which it leaves alone for other tables.
bool lotTable(const QString &table) {
    return table == u"取引宅地１" || table == u"取引林地１";
}

bool housingTable(const QString &table) {
    return table == u"取引宅地１" || table == u"賃貸事例１";
}

// A table name from the caller goes into SQL between brackets; one that could leave them is refused.
QString bracketed(const QString &table) {
    if (table.isEmpty() || table.contains(u'[') || table.contains(u']'))
        throw DbError(3078, QStringLiteral("テーブル名が正しくありません。") + table);
    return u'[' + table + u']';
}

QString caseDbPath(const MapCaptureSession &c) {
    // Drops the first three characters of the file name: "SI_T01.MDB" becomes "T01.MDB". A name of
    // three characters or fewer gives an empty path, which callers take as "no database" and not
    // as an error.
    return c.fid.size() > 3 ? JireiDB_Path(c.fid.mid(3)) : QString();
}

QString cell(const MapCaptureSession &c, int row, int col) {
    return GetGridText(c.map.list, row, col);
}

double number(const QString &text) {
    return Nz_Num(QVariant(text));
}

// Zero stands for "no coordinate" throughout, so it becomes an empty cell rather than the text
// "0".
QString coordinateText(double v) {
    return v == 0 ? QString() : CStr(v);
}

// Adds the case as a list row, joining the header record with the numbered entries of the value
// table. A missing file or record returns true with no row added, so callers must look at the row
// count as well as the result.
bool loadCasePoint(MapCaptureSession &c) {
    const QString path = caseDbPath(c);
    if (path.isEmpty() || !FileExists(path))
        return true;
    GridModel &list = c.map.list;
    return MapWithDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE 管理１ = ? AND 管理２ = ?").arg(bracketed(c.fnm1)),
                                        RecordsetType::Snapshot, {c.kanri1, c.kanri2});
        if (rs.IsEOF())
            return true;
        // Trailing blanks go before place and lot are joined into one location text, otherwise a
        // padded place would leave a gap in the address that is geocoded.
        const QString place = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("所在地番"))));
        const QString lot = lotTable(c.fnm1) ? RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("地番")))) : QString();
        const QString housing = housingTable(c.fnm1) ? RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("住居表示")))) : QString();
        rs.Close();

        const int r = AppendListRow(list);
        SetGridText(list, r, MapCol::kLayer, kLayerTransaction);
        SetGridText(list, r, MapCol::kKey1, c.kanri1);
        SetGridText(list, r, MapCol::kKey2, CStr(c.kanri2));
        SetGridText(list, r, MapCol::kLocation, place + lot);
        SetGridText(list, r, MapCol::kHousing, housing);
        if (lotTable(c.fnm1)) {
            SetGridText(list, r, kColLotPlace, place);
            SetGridText(list, r, kColLotNumber, lot);
        }
        // On page 3 entry 25 is the latitude and entry 24 the longitude, the same numbers
        // Capture_SavePosition writes; the two places must change together. Page 1 entries 2 and 3
        // give the prefecture and the municipality.
        MapCaseValues v;
        v.Read(db, c.fnm2, c.kanri1, c.kanri2);
        MapSetRowCoordinates(list, r, v.NonZeroText(3, 25), v.NonZeroText(3, 24));
        return MapSetRowPlace(list, r, v.Num(1, 2), v.Num(1, 3), CStr(v.Num(1, 3)));
    });
}

// Adds the search point from the calling form's present inputs. Zero coordinates are stored as
// empty cells, which leaves the row open to geocoding.
bool loadSearchPoint(MapCaptureSession &c) {
    if (!c.readSearch)
        return true;
    const CaptureSearchInputs in = c.readSearch();
    GridModel &list = c.map.list;
    const int r = AppendListRow(list);
    SetGridText(list, r, MapCol::kLayer, kCaptureSearchLayer);
    SetGridText(list, r, MapCol::kLocation, in.address);
    MapSetRowCoordinates(list, r, coordinateText(in.latitude), coordinateText(in.longitude));
    return MapSetRowPlace(list, r, in.prefecture, in.municipality, CStr(in.municipality));
}

} // namespace

MapCaptureSession::MapCaptureSession() {
    map.pageSize = 30;
}

QString MapCaptureSession::PointLayer() const {
    return SearchCaller() ? kCaptureSearchLayer : kLayerTransaction;
}

QString Capture_PagePath() {
    return Map_Folder() + QStringLiteral("/index_capture.html");
}

// Acts only when the file is missing altogether, so label choices already stored there are not
// overwritten. An existing file that lacks one of these keys is left as it is.
void Capture_EnsureLabelFile() {
    const QString file = Map_WindowIniPath();
    if (FileExists(file))
        return;
    MakeFolderTree(Map_Folder());
    for (const char *key : {"002", "003", "013"})
        WriteIni(kLayerTarget, QString::fromLatin1(key), file, QStringLiteral("1"));
    for (const char *key : {"002", "003", "017"})
        WriteIni(kLayerTransaction, QString::fromLatin1(key), file, QStringLiteral("1"));
}

bool Capture_LoadPoint(MapCaptureSession &c) {
    // Both loaders append, so the list is emptied first; a second load would otherwise leave two
    // points.
    c.map.list.SetMaxRows(0);
    return MapGuarded([&] {
        bool ok = true;
        if (c.CaseCaller())
            ok = loadCasePoint(c);
        else if (c.SearchCaller())
            ok = loadSearchPoint(c);
        if (ok && c.map.list.MaxRows() > 0) {
            // Capture_SavePosition falls back to the active row when it gets no row number, so the
            // point is made active here. Restoring needs the row in place and therefore comes
            // last.
            c.map.list.SetActiveCell(1, 1);
            Map_RestoreSavedCoordinates(c.map);
        }
        return ok;
    });
}

QString Capture_MarkerId(const MapCaptureSession &c, int row) {
    return RowMarkerId(c.map.list, row);
}

bool Capture_Geocode(MapCaptureSession &c) {
    GridModel &list = c.map.list;
    for (int r = 1; r <= list.MaxRows(); ++r) {
        if (list.RowHidden(r))
            continue;
        const QString pref = cell(c, r, MapCol::kPrefName);
        const QString city = cell(c, r, MapCol::kCityName);
        const QString location = cell(c, r, MapCol::kLocation);
        const QString housing = cell(c, r, MapCol::kHousing);
        const QString firstLot = Shozai_FirstLot(location);
        // The housing address takes precedence, then the first lot, then prefecture and city
        // alone. `base` only tells whether there is an address to ask for; the first question is
        // built by Map_MakeAddress, and `byLot` is kept for a second one.
        const QString byHousing = housing.isEmpty() ? QString() : pref + city + housing;
        const QString byLot = firstLot.isEmpty() ? QString() : pref + city + firstLot;
        const QString base = !byHousing.isEmpty() ? byHousing : !byLot.isEmpty() ? byLot : pref + city;
        // Taken over before the skip below, so a point that already has coordinates still reaches
        // the window's result without a request.
        c.result.pu_lat = number(cell(c, r, MapCol::kLat));
        c.result.pu_lon = number(cell(c, r, MapCol::kLon));
        if (base.isEmpty() || c.result.pu_lat != 0 || c.result.pu_lon != 0)
            continue;
        // No server is reported on the status line but is no failure: the caller gets true and the
        // point stays unplaced.
        if (MapServerAddress().isEmpty()) {
            c.map.SetMessage(QStringLiteral("地図サーバが設定されていないので、緯度経度を取得できません。"));
            return true;
        }
        QString ask = Map_MakeAddress(pref, city, location, housing);
        // Only the other statuses use up repeats, so `secondAsk` is what ends the loop on
        // ZERO_RESULTS: the first one switches to the lot address, the second gives up. An OK ends
        // it even when the coordinates are empty.
        bool secondAsk = false;
        // A service that keeps refusing or limiting is asked a few times more; the point then stays unplaced.
        for (int repeats = 0; repeats <= kMapGeocodeRepeats;) {
            QString lat, lon, status;
            if (!Map_AddressToLatLon(ask, lat, lon, status)) {
                c.map.SetMessage(status);
                return false;
            }
            if (status == u"OK") {
                if (!lat.isEmpty() && !lon.isEmpty()) {
                    const double la = Map_CheckLat(number(lat));
                    const double lo = Map_CheckLon(number(lon));
                    c.result.pu_lat = la;
                    c.result.pu_lon = lo;
                    MapSetRowCoordinates(list, r, coordinateText(la), coordinateText(lo));
                    if (!Capture_SavePosition(c, r))
                        return false;
                }
                Map_Sleep(100);
                break;
            }
            if (status == u"ZERO_RESULTS") {
                if (!secondAsk && !byLot.isEmpty()) {
                    secondAsk = true;
                    ask = byLot;
                    continue;
                }
                Map_Sleep(100);
                break;
            }
            Map_PaceAfter(status);
            ++repeats;
        }
    }
    return true;
}

// A row below 1 means the active row. A row outside the list, a different layer or a missing
// database file counts as nothing to save and returns true; false comes from the guarded database
// work.
bool Capture_SavePosition(MapCaptureSession &c, int row) {
    GridModel &list = c.map.list;
    if (row < 1)
        row = list.ActiveRow();
    if (row < 1 || row > list.MaxRows())
        return true;
    const double lat = number(cell(c, row, MapCol::kLat));
    const double lon = number(cell(c, row, MapCol::kLon));
    const QString layer = cell(c, row, MapCol::kLayer);
    if (layer == kCaptureSearchLayer) {
        if (c.writeSearch)
            c.writeSearch(lat, lon);
        return true;
    }
    if (layer != kLayerTransaction)
        return true;
    const QString path = caseDbPath(c);
    if (path.isEmpty() || !FileExists(path))
        return true;
    return MapGuarded([&] {
        return MapWithDatabase(path, [&](Database &db) {
            // Only rows the card has are changed: the card decides which value rows exist.
            const QString sql = QStringLiteral("UPDATE %1 SET 値=? WHERE 管理１=? AND 管理２=? AND 頁番号=3 AND 値番号=?")
                                    .arg(bracketed(c.fnm2));
            // The value number is the last parameter: 24 takes the longitude, 25 the latitude.
            // Where the case has no such row the UPDATE matches nothing and adds nothing.
            db.Execute(sql, {lon, c.kanri1, c.kanri2, 24});
            db.Execute(sql, {lat, c.kanri1, c.kanri2, 25});
            return true;
        });
    });
}

QString Capture_WriteWorkLayer(MapCaptureSession &c) {
    const QString folder = Map_Folder() + QStringLiteral("/Xml");
    if (!FolderExists(folder) && !MakeFolderTree(folder))
        throw MapLayerFileError(76, QStringLiteral("パスが見つかりません。") + folder);
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString file = dir.filePath(name);
        // Windows refuses to delete a read-only file, so write permission is added first. A file
        // that still can't be removed stops the work before a new layer is written beside it.
        QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
        if (!QFile::remove(file))
            throw MapLayerFileError(70, QStringLiteral("書き込みできません。") + file);
    }
    c.map.mainKey.clear();
    c.map.pageSize = c.large ? 30 : MapPageSize();
    QString js;
    if (c.CaseCaller())
        fCreateXml(c.map, QStringLiteral("Xml"), kLayerTransaction, kCaptureIcon, js);
    else if (c.SearchCaller())
        fCreateXml(c.map, QStringLiteral("Xml"), kCaptureSearchLayer, kCaptureIcon, js);
    return js;
}

// Unlike Capture_WriteWorkLayer, this shows its errors itself and returns false. MapLayerFileError
// is caught first to keep its own number; other exceptions are shown as error 5.
bool Capture_SaveXml(MapCaptureSession &c) {
    try {
        const QString folder = SavedLayerFolder();
        const QString full = Map_Folder() + u'/' + folder;
        if (!FolderExists(full) && !MakeFolderTree(full))
            throw MapLayerFileError(76, QStringLiteral("パスが見つかりません。") + full);
        c.map.mainKey.clear();
        c.map.pageSize = c.large ? 30 : MapPageSize();
        QString js;
        fCreateXml(c.map, folder, kLayerTarget, kCaptureIcon, js);
        fCreateXml(c.map, folder, kLayerTransaction, kCaptureIcon, js);
        if (!c.large)
            fCreateXml(c.map, folder, kCaptureSearchLayer, kCaptureIcon, js);
        return true;
    } catch (const MapLayerFileError &e) {
        ShowErrorBox(e.number, e.description);
    } catch (const std::exception &e) {
        ShowErrorBox(5, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace doza
