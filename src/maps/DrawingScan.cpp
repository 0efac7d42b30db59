/*
 * Runs a scan with the stored settings and hands the images to a callback, and saves a drawing as
 * bitmap or JPEG. DrawingScan_Acquire checks the settings, opens the device, selects the source
 * and acquires, in that order.
 */
#include "maps/DrawingScan.h"

#include "common/IniFiles.h"
#include "maps/ImageConvert.h"
#include "maps/ScanSettings.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/scan/ScanDevice.h"

namespace doza {

namespace {

ScanBeep g_beep;

// Calling an empty std::function throws, so no installed sound means silence.
void beep() {
    if (g_beep)
        g_beep();
}

} // namespace

bool GetType_BMP() {
    return ScannerSavesBmp();
}

// The previous function is handed back so that a caller can put it back later.
ScanBeep SetDrawingScanBeep(ScanBeep beep) {
    ScanBeep old = std::move(g_beep);
    g_beep = std::move(beep);
    return old;
}

bool DrawingScan_Acquire(QWidget *owner, const std::function<bool(const QImage &)> &deliver) {
    Q_UNUSED(owner);
    const ScanSettings settings = ScanSettings_Read();
    if (settings.source.isEmpty()) {
        MsgBox(QStringLiteral(
                   "TWAINソースが設定されていません。メニューバー　－『スキャナ設定』より設定を行ってください。"),
               vbInformation);
        return false;
    }
    std::unique_ptr<ScanDevice> device = NewScanDevice();
    // Opening the stored source is where a missing scanner shows here, so both count as the start failing.
    if (!device || !device->open() || !device->selectSource(settings.source)) {
        // The device may already be open when selecting the source fails, so it is closed here as
        // well.
        if (device)
            device->close();
        MsgBox(QStringLiteral("ｽｷｬﾅの初期化に失敗しました。再度実行してみてください。"), vbInformation);
        return false;
    }
    const ScanParams params = ScanSettings_Params(settings);
    bool ok = false;
    {
        // The inner block ends the hourglass before any failure message appears.
        HourglassCursor hourglass;
        // An empty deliver accepts each image.
        ok = device->acquire(params, [&deliver](const QImage &image) { return !deliver || deliver(image); });
    }
    // The error is read before close(), while it still belongs to the acquisition.
    const int error = device->lastError();
    device->close();
    if (ok)
        return true;
    beep();
    if (error == kScanErrorNoMemory)
        MsgBox(QStringLiteral("メモリが足りません。"));
    else
        MsgBox(QStringLiteral("画像の取込に失敗しました。ErrNo = ") + QString::number(error));
    return false;
}

bool DrawingScan_SaveImage(const QImage &image, const QString &path) {
    if (GetType_BMP())
        return ConvImage_SaveImage(image, path, QStringLiteral("BMP"), 100);
    return ConvImage_SaveImage(image, path, QStringLiteral("JPG"), 100);
}

} // namespace doza
