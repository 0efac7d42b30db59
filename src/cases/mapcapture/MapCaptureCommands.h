#pragma once
// What the map capture windows do on their page: the reload of the point and its layer, the property grid,
// the marker events, the scales, the toolbar commands and the saving of a captured image.
#include <QImage>
#include <QList>
#include <QString>

namespace doza {

struct MapCaptureSession;

struct CaptureScale {
    int button;     // Command2 index
    QString toolId; // "ID_ﾚﾍﾞﾙ１" …
    QString caption;
    int zoom;
    int denominator;
};
const QList<CaptureScale> &CaptureScales();

inline const QString kCaptureLocationId = QStringLiteral("ID_位置図Capture");
inline const QString kCaptureTopographicId = QStringLiteral("ID_地形図Capture");

// The reload: geocoding, label and line styles, the work layer on the page, the marker events and the
// property grid. On failure the status line says so.
bool Capture_Reload(MapCaptureSession &c);
// A completed document: only the map page counts; its reload's result.
bool Capture_DocumentComplete(MapCaptureSession &c, const QString &url);
// After the first completed reload: centre on the point and apply the 1/7000 scale.
void Capture_FirstView(MapCaptureSession &c);

// Fills and shows the property grid for list row `row` and highlights its marker.
bool Capture_ShowProperties(MapCaptureSession &c, int row);
// The document's click (SELECT_MARKER) or mouse-up (MOVE_MARKER); ignored while busy.
bool Capture_MarkerEvent(MapCaptureSession &c, bool mouseUp);

// Command2(index): 0 only moves to the point; 1 to 6 the scales.
bool Capture_ScaleButton(MapCaptureSession &c, int index);
// One tool ID's command; true when it succeeded or the ID has none.
bool Capture_Command(MapCaptureSession &c, const QString &id);
// The click of a tool: ignored while busy, else the command under the busy flag.
bool Capture_ToolClick(MapCaptureSession &c, const QString &id);

// Saves a captured page image as "Tmp_位置図.bmp" or "Tmp_地形図.bmp" in the case folder (grey when the
// scanner settings say so) and records the capture. The saved file's path, empty when nothing was saved.
QString Capture_SaveImage(MapCaptureSession &c, const QImage &image, const QString &kindId);
// The status caption of the quality label from the scanner settings; hidden when 圧縮 is not "1".
bool Capture_QualityCaption(QString &caption);

} // namespace doza
