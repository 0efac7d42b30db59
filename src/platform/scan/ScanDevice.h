#pragma once
// The scanner behind one small interface: the SANE library in the program, a fake device in tests. A device is
// opened, its sources listed and one chosen, then an acquisition with the settings delivers one image per page.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace doza {

// Settings of one acquisition, in the units the drawing settings use (the frame in inches, centimetres or
// pixels). A negative value means "leave the device's own setting".
struct ScanParams {
    int uiMode = -1;    // 0 shown (multifunction), 1 shown and closed after, 2 hidden
    int pixelType = -1; // 0 black and white, 1 grey, 2 RGB, 3 palette
    int bitDepth = 0;
    int units = -1; // 0 inches, 1 centimetres, 5 pixels; -1: no frame is set
    double left = 0, top = 0, right = 0, bottom = 0;
    int xResolution = 0, yResolution = 0;
    double xScaling = 1.0, yScaling = 1.0;
    int feeder = 0; // 0 flatbed, 1 feeder one side, 2 feeder both sides
    int brightness = 0, contrast = 0, highlight = 0, threshold = 0, shadow = 0;
    double gamma = 0;
    int modeSwitch = 0;
};

// Error numbers of a device: 7 when the memory for an image could not be had; the SANE layer's others are
// 1000 + the SANE status.
inline constexpr int kScanErrorNoMemory = 7;
inline constexpr int kScanErrorSaneBase = 1000;

class ScanDevice {
public:
    virtual ~ScanDevice() = default;
    // Connects to the scanner layer; false when it cannot start.
    virtual bool open() = 0;
    // The sources as one text: the current source, then each source followed by "," ("a,a,b,"); empty when
    // there are none or the list failed.
    virtual QString sourcesText() = 0;
    // Chooses the source by name; false when it cannot be reached.
    virtual bool selectSource(const QString &name) = 0;
    // Scans with the settings; each page goes to deliver as it comes (false from it stops). False on failure,
    // lastError() then tells why.
    virtual bool acquire(const ScanParams &params, const std::function<bool(const QImage &)> &deliver) = 0;
    virtual int lastError() const = 0;
    virtual void close() = 0;
};

// A new device of the installed kind (the SANE layer, or one that finds no scanner when the program was built
// without it).
std::unique_ptr<ScanDevice> NewScanDevice();

// Tests put a fake behind NewScanDevice; an empty factory brings the real one back. Returns the previous one.
using ScanDeviceFactory = std::function<std::unique_ptr<ScanDevice>()>;
ScanDeviceFactory SetScanDeviceFactory(ScanDeviceFactory factory);

} // namespace doza
