/*
 * Reads pictures through QImageReader, with prepare giving each reader the same settings so that
 * images and reported sizes agree.
 */
#include "platform/image/PictureRead.h"

#include <QBuffer>
#include <QImageReader>

namespace doza {

namespace {

void prepare(QImageReader &reader) {
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
}

} // namespace

QImage ReadPictureFile(const QString &path) {
    QImageReader reader(path);
    prepare(reader);
    return reader.read();
}

QImage ReadPictureData(const QByteArray &data, QByteArray *format) {
    // Declared before the reader, which keeps a pointer to it and so must be destroyed first.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    prepare(reader);
    if (format)
        *format = reader.format();
    return reader.read();
}

QSize PictureFileSize(const QString &path) {
    QImageReader reader(path);
    prepare(reader);
    if (!reader.canRead())
        return {};
    // Turns of 90 and 270 degrees both carry the Rotate90 bit: a stored 4000x3000 becomes
    // 3000x4000, while a half turn or plain mirroring keeps the size.
    QSize size = reader.size();
    // The header gives the stored size; the picture shown is turned by its tag.
    if (size.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        size.transpose();
    return size;
}

} // namespace doza
