#include "maps/ui/MapPrint.h"

#include <QPainter>
#include <QPrinter>

#include "common/PrinterSettings.h"
#include "controls/PagePrinter.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

QPageSize paperOf(const QString &paper) {
    if (paper == u"A3")
        return QPageSize(QPageSize::A3);
    if (paper == u"B4")
        return QPageSize(QPageSize::JisB4);
    return QPageSize(QPageSize::A4);
}

// The paper source of a bin number as the print settings keep it (the original platform's numbers).
QPrinter::PaperSource sourceOfBin(int bin) {
    switch (bin) {
    case 14:
        return QPrinter::Cassette;
    case 15:
        return QPrinter::FormSource;
    case 256:
        return QPrinter::CustomSource;
    default:
        return static_cast<QPrinter::PaperSource>(bin - 1);
    }
}

} // namespace

bool MapImage_Print(const QImage &image, const QString &formName) {
    if (image.isNull()) {
        MsgBox(QStringLiteral("地図の画像を作れませんでした。"), vbExclamation);
        return false;
    }
    QString paper;
    int scale = 100;
    double shiftX = 0, shiftY = 0;
    LoadPrinterSettings(formName, paper, scale, shiftX, shiftY);
    QString error;
    std::unique_ptr<QPrinter> printer = OpenReportPrinter(printerSettings().gszOutPrinterName, &error);
    if (!printer) {
        MsgBox(error, vbExclamation);
        return false;
    }
    printer->setPageSize(paperOf(paper));
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const int bin = printerSettings().giPaperBin;
    if (bin > 0 && bin <= 256)
        printer->setPaperSource(sourceOfBin(bin));
    QPainter painter;
    if (!painter.begin(printer.get())) {
        MsgBox(QStringLiteral("印刷を開始できませんでした。\r\nプリンタの状態を確かめてください。"), vbExclamation);
        return false;
    }
    const QRectF sheet = printer->paperRect(QPrinter::DevicePixel);
    const double dotsPerMm = printer->resolution() / 25.4;
    const QRectF target(shiftX * dotsPerMm, shiftY * dotsPerMm, sheet.width(), sheet.height());
    painter.drawImage(target, image);
    const bool ok = painter.end() && printer->printerState() != QPrinter::Error;
    if (!ok)
        MsgBox(QStringLiteral("印刷の途中でプリンタへ送れなくなりました。"), vbExclamation);
    return ok;
}

} // namespace doza
