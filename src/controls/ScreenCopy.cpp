/*
 * Prints a picture of a window or a screen on A4, and switches the printer that the reports use.
 * PrintScreenCopy takes the picture first, so without one no printer is opened; then it opens the
 * printer, sets the page and begins painting. Places and sizes are worked out in twips and become
 * device dots only at the draw. MakeDefaultPrinter writes the printer name in the shared settings
 * that PrintScreenCopy reads.
 */
#include "controls/ScreenCopy.h"

#include "common/PrinterSettings.h"
#include "controls/PagePrinter.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace doza {

namespace {

constexpr int kCorner = 567; // 1 cm
constexpr int kBorders = 1134;

// Any control of a form will do for the window copy, as window() climbs to its top-level window.
// The screen copy takes the screen the window is on, or the primary one. A null pixmap means that
// there was nothing to copy.
QPixmap TakeCopy(QWidget *window, bool activeWindowOnly) {
    if (activeWindowOnly)
        return window ? window->window()->grab() : QPixmap();
    QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0) : QPixmap();
}

} // namespace

QRect ScreenCopyRect(QSize picture, QSize sheet) {
    double w = picture.width(), h = picture.height();
    const double roomW = sheet.width() - kBorders, roomH = sheet.height() - kBorders;
    // On a sheet of 11900 × 16840 the room is 10766 × 15706, so a picture of 21532 × 10000 is
    // halved to 10766 × 5000. An empty picture skips the division, and a small one is not
    // enlarged.
    if (w > 0 && h > 0 && (h > roomH || w > roomW)) {
        const double f = std::min(roomH / h, roomW / w);
        w = std::nearbyint(w * f);
        h = std::nearbyint(h * f);
    }
    return QRect(kCorner, kCorner, int(w), int(h));
}

void PrintScreenCopy(QWidget *window, bool activeWindowOnly, bool landscape) {
    // The question that asked for the copy is gone from the screen once its events have run.
    QCoreApplication::processEvents();
    const QPixmap copy = TakeCopy(window, activeWindowOnly);
    if (copy.isNull())
        return;
    QString error;
    std::unique_ptr<Printer> printer = OpenReportPrinter(printerSettings().gszOutPrinterName, &error);
    if (!printer) {
        MsgBox(error, vbExclamation);
        return;
    }
    QPagedPaintDevice &device = printer->device();
    // Size and orientation have to be set before painting begins, to hold for the first page.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setDuplex(PrinterDuplex::None);
    QPainter painter;
    if (!painter.begin(&device)) {
        MsgBox(QStringLiteral("印刷を開始できませんでした。\r\nプリンタの状態を確かめてください。"), vbExclamation);
        return;
    }
    // A point is 20 twips: 595 × 842 points make 11900 × 16840.
    const QSizeF sheetPoints = device.pageLayout().fullRect(QPageLayout::Point).size();
    const QSize sheet(int(std::lround(sheetPoints.width() * 20)), int(std::lround(sheetPoints.height() * 20)));
    // Device-independent pixels keep the print the same size on a scaled display: 1600 pixels
    // grabbed at a ratio of 2 count as 800.
    const QSizeF shown = copy.deviceIndependentSize() * kTwipsPerPixel;
    const QRect at = ScreenCopyRect(QSize(int(std::lround(shown.width())), int(std::lround(shown.height()))), sheet);
    // An inch has 1440 twips, so at 600 dots per inch the 567 twips of the corner become 236.25
    // dots.
    const double perTwip = printer->resolution() / 1440.0;
    painter.drawPixmap(QRectF(at.x() * perTwip, at.y() * perTwip, at.width() * perTwip, at.height() * perTwip), copy,
                       QRectF(copy.rect()));
    painter.end();
}

int MakeDefaultPrinter(const QString &deviceName) {
    if (deviceName.isEmpty())
        return 0;
    if (!InstalledPrinterNames().contains(deviceName)) {
        MsgBox(deviceName + QStringLiteral("プリンタが存在しません！"), vbCritical);
        return 0;
    }
    // The printer the user's other programs print on too; where that choice cannot be written, the user hears
    // of it and the report keeps the printer it had.
    if (!SetUserDefaultPrinter(deviceName)) {
        MsgBox(deviceName + QStringLiteral("を通常使うプリンタにできませんでした。"), vbExclamation);
        return 0;
    }
    printerSettings().gszOutPrinterName = deviceName;
    return -1;
}

} // namespace doza
