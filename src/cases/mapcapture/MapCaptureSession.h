#pragma once
// The map capture windows without their widgets: the one point they show (a case of the case-site drawing
// screen, or the point the nearest-point search is placing), its loading, geocoding and write-back, the scale
// in force and what the window hands back. The layer list and property grid are the map window's (MapSession),
// so the layer writer, the saved positions and the label ticks of the map serve here too.
#include <QImage>
#include <QString>
#include <functional>

#include "maps/MapCaptureResult.h"
#include "maps/MapSession.h"

namespace doza {

inline const QString kCaptureSearchLayer = QStringLiteral("最寄検索");
inline const QString kCaptureIcon = QStringLiteral("./Image/キャプチャー.png");
inline const QString kCaptureFailedMessage =
    QStringLiteral("エラーが発生したので処理を中断しました。再表示を押してください。");

// What the nearest-point search hands over of the point it places, and takes back.
struct CaptureSearchInputs {
    QString address;
    double prefecture = 0;
    double municipality = 0;
    double latitude = 0;
    double longitude = 0;
};

struct MapCaptureSession {
    MapCaptureSession();

    MapSession map; // list row 1 is the point; map.caller the calling screen's form name
    bool large = false; // FrmMapCaptureL
    QString kanri1;
    double kanri2 = 0;
    QString fid;  // "SI_T01.MDB", "SI_S05.MDB", "SI_Z01.MDB"
    QString fnm1; // header table
    QString fnm2; // value table
    int jireiFlag = 0;

    bool firstLoad = true;
    double scale = 0; // scale denominator in force
    MapCaptureResult result;

    // The search point's inputs on the calling form, and its write-back (caller frmPointMap1).
    std::function<CaptureSearchInputs()> readSearch;
    std::function<void(double lat, double lon)> writeSearch;
    // The window's capture of the page for a capture ID; true when the image was saved.
    std::function<bool(const QString &kindId)> capture;
    // lblZuMessage(0) and (1): the saved captures' paths.
    QString zuMessage[2];

    bool SearchCaller() const { return !large && map.caller == u"frmPointMap1"; }
    bool CaseCaller() const { return map.caller == u"KAN_MAP"; }
    // The point's layer: 取引事例 for a case, 最寄検索 for a search point.
    QString PointLayer() const;
};

// "Map/index_capture.html" of the program folder.
QString Capture_PagePath();
// Writes the label-item defaults of the capture windows into "Map/FrmMapDisp.ini" when it is missing.
void Capture_EnsureLabelFile();

// Fills the point from the case database or the caller's inputs, then restores a saved position. False after
// a database error (its box shown); a missing file or case leaves the list empty and is no failure.
bool Capture_LoadPoint(MapCaptureSession &c);
// The marker id of list row `row` (key 1 alone when key 2 is empty or 0).
QString Capture_MarkerId(const MapCaptureSession &c, int row);
// Geocodes the point when it has an address and neither coordinate. False when the call itself failed.
bool Capture_Geocode(MapCaptureSession &c);
// Writes the row's coordinates back: into existing value rows of the case, or onto the calling form.
bool Capture_SavePosition(MapCaptureSession &c, int row);

// The point layer into Map/Xml (emptied first) and its page-relative name; empty when no file was written.
// Errors are thrown (MapLayerFileError).
QString Capture_WriteWorkLayer(MapCaptureSession &c);
// ID_XML保存: 対象地, 取引事例 and (FrmMapCapture) 最寄検索 into Map/SaveXml/NNNN.
bool Capture_SaveXml(MapCaptureSession &c);

} // namespace doza
