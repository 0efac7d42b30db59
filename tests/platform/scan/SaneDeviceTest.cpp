/*
 * Checks the SANE scanning code in three stages: converting a requested frame to millimetres,
 * turning raw scan lines into a QImage, and a whole scan through a device. The first two call free
 * functions with fixed numbers, while the last needs the SANE library and goes through open,
 * select, acquire and close in that order.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/scan/SaneDevice.h"
#include "support/ScopedEnvVar.h"

namespace doza {
namespace {

// Units 0 are inches, 1 centimetres and 5 pixels, which need the resolution: 1654 pixels at 200
// dpi give 1654 * 25.4 / 200, about 210 mm.
TEST(SaneDeviceTest, FrameInMillimetresFromEachUnit) {
    struct Case {
        int units;
        double right, bottom, wantRight, wantBottom;
    } cases[] = {
        {0, 8.267716, 11.692913, 8.267716 * 25.4, 11.692913 * 25.4},
        {1, 29.7, 42.0, 297.0, 420.0},
        {5, 1654.0, 2338.0, 1654.0 * 25.4 / 200, 2338.0 * 25.4 / 200},
    };
    for (const Case &c : cases) {
        ScanParams p;
        p.units = c.units;
        p.right = c.right;
        p.bottom = c.bottom;
        p.xResolution = p.yResolution = 200;
        // Left and top start at -1 so that the zeros expected below prove the call wrote them.
        double l = -1, t = -1, r = 0, b = 0;
        ASSERT_TRUE(SaneFrameMm(p, l, t, r, b)) << c.units;
        EXPECT_DOUBLE_EQ(l, 0.0);
        EXPECT_DOUBLE_EQ(t, 0.0);
        EXPECT_DOUBLE_EQ(r, c.wantRight) << c.units;
        EXPECT_DOUBLE_EQ(b, c.wantBottom) << c.units;
    }
    ScanParams none;
    double l, t, r, b;
    EXPECT_FALSE(SaneFrameMm(none, l, t, r, b));
    none.units = 5; // pixels without a resolution
    EXPECT_FALSE(SaneFrameMm(none, l, t, r, b));
}

TEST(SaneDeviceTest, FramesBecomePictures) {
    // 1-bit: SANE's 1 is black; lines padded to 2 bytes.
    const QImage mono = SaneFrameImage(0, 1, 10, 2, QByteArray("\x80\x00\x7F\xC0", 4));
    ASSERT_FALSE(mono.isNull());
    EXPECT_EQ(mono.size(), QSize(10, 2));
    // 0x80 has just its top bit set, so pixel 0 is black and pixel 1 white. In row 1, pixel 9 is
    // the second bit of 0xC0, and so black.
    EXPECT_EQ(mono.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(mono.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(mono.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(mono.pixel(9, 1), qRgb(0, 0, 0));

    const QImage rgb = SaneFrameImage(1, 8, 2, 6, QByteArray("\x10\x20\x30\x40\x50\x60", 6));
    ASSERT_FALSE(rgb.isNull());
    EXPECT_EQ(rgb.pixel(1, 0), qRgb(0x40, 0x50, 0x60));
    const QImage grey = SaneFrameImage(0, 8, 3, 4, QByteArray("\x00\x80\xFF\x00\x01\x02\x03\x00", 8));
    // The height comes from the data: 8 bytes in lines of 4 make 2 rows, and each line's fourth
    // byte is padding.
    EXPECT_EQ(grey.size(), QSize(3, 2));
    EXPECT_EQ(qGray(grey.pixel(2, 0)), 255);
    // What cannot be read: an unknown depth, lines too short, no data.
    EXPECT_TRUE(SaneFrameImage(1, 4, 2, 6, QByteArray(6, 0)).isNull());
    // Four RGB pixels need 12 bytes, but the line holds 6.
    EXPECT_TRUE(SaneFrameImage(1, 8, 4, 6, QByteArray(6, 0)).isNull());
    EXPECT_TRUE(SaneFrameImage(0, 8, 4, 4, QByteArray()).isNull());
}

// Through the library's own "test" scanner (it ships with the library); skipped where the build has no SANE.
TEST(SaneDeviceTest, ScansFromTheLibrarysTestScanner) {
    QTemporaryDir config;
    QFile dll(config.filePath(QStringLiteral("dll.conf")));
    ASSERT_TRUE(dll.open(QIODevice::WriteOnly));
    dll.write("test\n");
    dll.close();
    // Must be set before the device is opened, so that SANE reads this dll.conf and loads just the
    // test backend.
    const test::ScopedEnvVar onlyTheTestScanner("SANE_CONFIG_DIR", QFile::encodeName(config.path()));
    std::unique_ptr<ScanDevice> device = NewSaneDevice();
    ASSERT_TRUE(device->open());
    const QString sources = device->sourcesText();
    if (!sources.contains(QStringLiteral("test:0"))) {
        // GTEST_SKIP returns from the test, so the device has to be closed first.
        device->close();
        GTEST_SKIP() << "no SANE test scanner here";
    }
    EXPECT_FALSE(device->selectSource(QStringLiteral("absent:9")));
    ASSERT_TRUE(device->selectSource(QStringLiteral("test:0")));
    // Grey, black and white, palette colour.
    const std::pair<int, QImage::Format> kinds[] = {
        {1, QImage::Format_Grayscale8}, {0, QImage::Format_Mono}, {3, QImage::Format_Indexed8}};
    for (const auto &[pixelType, format] : kinds) {
        ScanParams p;
        p.pixelType = pixelType;
        // Depth is given per pixel: 1 bit for black and white, 24 for palette colour, 8 for grey.
        p.bitDepth = pixelType == 0 ? 1 : pixelType == 3 ? 24 : 8;
        p.xResolution = p.yResolution = 50;
        p.units = 1; // 10 × 15 cm, inside the test scanner's 200 mm bed
        p.right = 10.0;
        p.bottom = 15.0;
        int pages = 0;
        QImage got;
        EXPECT_TRUE(device->acquire(p, [&](const QImage &image) {
            ++pages;
            got = image;
            return true;
        })) << device->lastError();
        EXPECT_EQ(pages, 1) << pixelType;
        EXPECT_EQ(got.format(), format) << pixelType;
        // 100 mm at 50 dpi is about 197 pixels and 150 mm about 295; the tolerance of 2 allows for
        // rounding by the scanner.
        EXPECT_NEAR(got.width(), 100 / 25.4 * 50, 2) << pixelType;
        EXPECT_NEAR(got.height(), 150 / 25.4 * 50, 2) << pixelType;
        // QImage stores whole dots per metre, so 50 dpi (1968.5) is not held exactly and is
        // rounded after converting back.
        EXPECT_EQ(qRound(got.dotsPerMeterX() * 0.0254), 50) << pixelType;
    }
    device->close();
}

} // namespace
} // namespace doza
