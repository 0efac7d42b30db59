#pragma once
// The scanner device over the SANE library (a device that finds no scanner when the build has no SANE).
#include "platform/scan/ScanDevice.h"

namespace doza {

std::unique_ptr<ScanDevice> NewSaneDevice();

// The frame of the settings in millimetres from the top-left corner (what SANE takes): inches, centimetres or
// pixels at the resolution. False when the settings carry no frame.
bool SaneFrameMm(const ScanParams &params, double &left, double &top, double &right, double &bottom);

// The picture of one SANE frame: format 0 grey (depth 1, 8 or 16), 1 RGB (depth 8 or 16); lines of
// bytesPerLine bytes. 1-bit data has 1 for black. A null image for what cannot be read.
QImage SaneFrameImage(int format, int depth, int pixelsPerLine, int bytesPerLine, const QByteArray &data);

} // namespace doza
