/*
 * Loads a picture file, lays any transparency over black and writes it again in a named format.
 * ConvImage_ConvertFile runs the whole path and reports failures to the user, while the load and
 * save functions beneath it show no message and signal failure by a null image or false.
 */
#include "maps/ImageConvert.h"
#include "platform/image/PictureRead.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <cstdlib>

#include "platform/msgbox/MsgBox.h"

namespace doza {

// Only the three-letter names match: "jpg" gives "jpeg", but "JPEG" or ".jpg" falls through to
// "bmp".
QByteArray ConvImage_Encoder(const QString &format) {
    const QString f = format.toUpper();
    if (f == QLatin1String("JPG"))
        return "jpeg";
    if (f == QLatin1String("GIF"))
        return "gif";
    if (f == QLatin1String("TIF"))
        return "tiff";
    if (f == QLatin1String("PNG"))
        return "png";
    return "bmp";
}

int ConvImage_JpegQuality(long quality) {
    // The sign is dropped before the limit is applied: -80 gives 80 and -150 gives 100.
    const long q = std::labs(quality);
    return q > 100 ? 100 : int(q);
}

bool ConvImage_IsFile(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QImage ConvImage_LoadFile(const QString &path) {
    QImage image = ReadPictureFile(path);
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    // A bitmap has no transparency: what is transparent comes out black.
    QImage flat(image.size(), QImage::Format_RGB32);
    // A new QImage does not take over the resolution of the source, so it is copied; otherwise the
    // physical size of the picture would change.
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(Qt::black);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    // The painter must let go of the image before it is returned.
    painter.end();
    return flat;
}

bool ConvImage_SaveImage(const QImage &image, const QString &path, const QString &format, long quality) {
    if (image.isNull() || path.isEmpty())
        return false;
    const QByteArray encoder = ConvImage_Encoder(format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, encoder);
    if (encoder == "jpeg")
        writer.setQuality(ConvImage_JpegQuality(quality));
    // The data has gone to a temporary file so far. Only commit puts it in the place of the
    // target, so cancelling here keeps the former file.
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A source that exists but cannot be read gives a null image, which the save refuses, so it ends
// in the same message as a failed write.
bool ConvImage_ConvertFile(const QString &source, const QString &target, const QString &format, long quality) {
    if (!ConvImage_IsFile(source)) {
        MsgBox(QStringLiteral("指定された画像ファイルが存在しません。"), vbCritical);
        return false;
    }
    // The whole picture is read before the save, so a file can be re-saved over itself.
    if (!ConvImage_SaveImage(ConvImage_LoadFile(source), target, format, quality)) {
        MsgBox(QStringLiteral("画像の保存に失敗しました。"), vbCritical);
        return false;
    }
    return true;
}

} // namespace doza
