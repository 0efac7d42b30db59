#pragma once
// Pictures for the tests of picture pages: a JPEG carrying an orientation tag as cameras write it, and the
// box a picture of one colour takes on a painted page.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace doza::test {

// The picture as a JPEG whose EXIF block says how to turn it (1 as stored, 6 a quarter turn clockwise, ...).
inline QByteArray JpegWithOrientation(const QImage &image, quint16 orientation) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    // APP1 "Exif": a big-endian TIFF header and one directory entry, 0x0112 Orientation, SHORT, 1 value.
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif.append(char(orientation >> 8)).append(char(orientation & 0xFF)).append("\0\0\0\0\0\0", 6);
    const int length = int(exif.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A red disc of 300 × 300 pixels on white whose file records 300 dpi across and 100 dpi down: a page that
// sized pictures by their resolutions would draw it as an ellipse.
inline QImage RedDiscUnequalResolutions() {
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(QRect(0, 0, 300, 300));
    }
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(3937);
    return image;
}

// The smallest rectangle of the pixels near the colour.
inline QRect ColouredBox(const QImage &image, QColor colour, int tolerance = 60) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace doza::test
