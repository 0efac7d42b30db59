// A photo whose file carries an orientation tag, read by every path that shows, converts or prints a drawing:
// each gives it turned upright, as the printed page shows it.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "cases/search/CasePictures.h"
#include "maps/ImageConvert.h"
#include "platform/image/PictureConvert.h"
#include "reports/output/PagePainter.h"
#include "support/TestPictures.h"

using namespace doza;

namespace {

// Stored 80 × 40, its left half blue: turned a quarter clockwise (tag 6) it stands 40 × 80, its top half blue.
QImage storedSideways() {
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

bool blue(QRgb c) { return qBlue(c) > 180 && qRed(c) < 80; }
bool red(QRgb c) { return qRed(c) > 180 && qBlue(c) < 80; }

void expectUpright(const QImage &image) {
    ASSERT_FALSE(image.isNull());
    ASSERT_LT(image.width(), image.height()) << image.width() << "x" << image.height();
    EXPECT_TRUE(blue(image.pixel(image.width() / 2, image.height() / 4)));
    EXPECT_TRUE(red(image.pixel(image.width() / 2, image.height() * 3 / 4)));
}

} // namespace

TEST(PictureOrientation, EveryReaderTurnsThePhotoAsItPrints) {
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    {
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::JpegWithOrientation(storedSideways(), 6));
    }
    const std::pair<const char *, std::function<QImage()>> readers[] = {
        {"the case card's drawing pane", [&] { return Jirei_DrawPicture(photo, 400, 400); }},
        {"the drawing screens' loader", [&] { return ConvImage_LoadFile(photo); }},
        {"a conversion to a bitmap",
         [&] {
             const QString bmp = dir.filePath(QStringLiteral("photo.bmp"));
             return ConvertPictureFile(photo, bmp, 2) ? QImage(bmp) : QImage();
         }},
    };
    for (const auto &[what, read] : readers) {
        SCOPED_TRACE(what);
        expectUpright(read());
    }
    EXPECT_EQ(ReportPictureSize(photo), QSize(40, 80));

    // Turned grey in place the file loses its tag: the picture is stored upright.
    ASSERT_TRUE(GrayPictureFile(photo));
    const QImage grey(photo);
    ASSERT_LT(grey.width(), grey.height());
    EXPECT_LT(qGray(grey.pixel(20, 20)), qGray(grey.pixel(20, 60))); // blue above red
}
