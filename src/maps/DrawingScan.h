#pragma once
// Scanning a drawing with the stored scanner settings ([スキャナ設定] of "Vovov.ini"), and the file a scanned
// or pasted drawing is saved as.
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace doza {

// The pixel-type rule of the scanner settings: true (save as a bitmap) when ピクセルタイプ is empty, 0 or 2.
bool GetType_BMP();

// Scans with the stored settings; each delivered image goes to deliver (false from it stops). False when no
// source is set, the scanner cannot be reached or the acquisition failed, its message already shown.
bool DrawingScan_Acquire(QWidget *owner, const std::function<bool(const QImage &)> &deliver);

// Saves a scanned or pasted drawing under the path: a bitmap when GetType_BMP(), else JPEG of quality 100,
// whatever the name's extension. True when saved.
bool DrawingScan_SaveImage(const QImage &image, const QString &path);

// The beep of the scan messages; the user interface installs the sound. Returns the previous one.
using ScanBeep = std::function<void()>;
ScanBeep SetDrawingScanBeep(ScanBeep beep);

} // namespace doza
