/*
 * Converts pictures and PDF first pages to JPEG or bitmap files and turns pictures grey in place.
 * Both operations read the whole input, lay it on white where it has an alpha channel and write
 * through save, which replaces the target only once the new file is complete.
 */
#include "platform/image/PictureConvert.h"
#include "platform/image/PictureRead.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>

#include "platform/image/PdfModule.h"
#include "platform/modules/ProgramModule.h"

namespace doza {

namespace {

constexpr int kJpegQuality = 90;

// An unreadable file gives empty bytes, which later end as a null image and a false result.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// JPEG and bitmaps have no transparency: what was transparent becomes white, as on paper.
QImage onWhite(const QImage &image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    // The resolution is carried over because a new image starts with a default one, which would
    // change the printed size.
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

bool save(const QImage &image, const QString &path, const char *format) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int quality = qstrcmp(format, "jpeg") == 0 ? kJpegQuality : -1;
    if (!image.save(&file, format, quality)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QImage RenderPdfFirstPage(const QString &path, double dpi) {
    // The function is looked up once, at the first call; when it is not found, every later call
    // returns a null image too.
    static const auto draw =
        reinterpret_cast<DozaPdfFirstPageFn>(ProgramModuleFunction(kDozaPdfModule, kDozaPdfFirstPage));
    QImage image;
    if (!draw || !draw(path, dpi, image))
        return {};
    return image;
}

bool ConvertPictureFile(const QString &source, const QString &target, int mode) {
    const char *format = nullptr;
    switch (mode) {
    case 1:
    case 4:
    case 5:
    case 6:
        format = "jpeg";
        break;
    case 2:
    case 3:
        format = "bmp";
        break;
    default:
        return false;
    }
    const QByteArray data = readAll(source);
    // The content decides, not the mode: a file starting with "%PDF" is drawn in modes 1 to 6, at
    // the default 200 dpi.
    QImage image = data.startsWith("%PDF") ? RenderPdfFirstPage(source) : ReadPictureData(data);
    if (image.isNull())
        return false;
    return save(onWhite(image), target, format);
}

bool GrayPictureFile(const QString &path) {
    QByteArray format;
    const QImage image = ReadPictureData(readAll(path), &format);
    if (image.isNull())
        return false;
    const QImage gray = onWhite(image).convertToFormat(QImage::Format_Grayscale8);
    // A picture read from any other format, such as GIF, is written as a bitmap under its old
    // name.
    const QByteArray writeAs = format == "jpeg" || format == "png" || format == "tiff" ? format : QByteArray("bmp");
    return save(gray, path, writeAs.constData());
}

} // namespace doza
