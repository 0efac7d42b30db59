#include "grid/GridPictures.h"

namespace doza {

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kLight = qRgb(192, 192, 192);
const QRgb kDark = qRgb(128, 128, 128);
const QRgb kRed = qRgb(255, 0, 0);

// The sunken box: light grey face, dark grey outer and inner top and left edges, white outer bottom and
// right edges.
void drawBox(QImage &img, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QRgb c = kLight;
            if (x == w - 1 || y == h - 1)
                c = kWhite;
            else if (x == 0 || y == 0 || x == 1 || y == 1)
                c = kDark;
            img.setPixel(x0 + x, y0 + y, c);
        }
    }
}

QImage checkOff() {
    QImage img(14, 13, QImage::Format_RGB888);
    img.fill(kWhite);
    drawBox(img, 0, 0, 14, 13);
    return img;
}

QImage checkOn() {
    QImage img(15, 14, QImage::Format_RGB888);
    img.fill(kWhite);
    drawBox(img, 0, 1, 14, 13);
    // The tick, two pixels thick: down from (3, 7) to (6, 10), then up to the top right corner.
    auto dot = [&](int x, int y) {
        if (x >= 0 && x < img.width() && y >= 0 && y < img.height())
            img.setPixel(x, y, kRed);
    };
    for (int i = 0; i <= 3; ++i) {
        dot(3 + i, 7 + i);
        dot(3 + i, 8 + i);
    }
    for (int i = 0; i <= 8; ++i) {
        const int x = 6 + i;
        const int y = 10 - (i * 10) / 8;
        dot(x, y);
        dot(x, y + 1);
    }
    return img;
}

} // namespace

QImage LoadBitmapResource(const QString &name) {
    if (name.compare(QLatin1String("BMP_CHECK_ON"), Qt::CaseInsensitive) == 0)
        return checkOn();
    if (name.compare(QLatin1String("BMP_CHECK_OFF"), Qt::CaseInsensitive) == 0)
        return checkOff();
    return QImage();
}

} // namespace doza
