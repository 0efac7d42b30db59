/*
 * Exercises ImageCutModel without showing a view. Each test loads an image, sets DPI and a frame
 * size in millimetres, then places a frame and checks the rectangle or the cut pixels. Steps
 * within a test share one model, so later expectations rest on state left by earlier calls.
 */
#include <gtest/gtest.h>

#include "controls/ImageCutView.h"

namespace doza {
namespace image_cut_view_test {

// Blue stays 7, so no pixel is white and any white in a cut must be fill.
QImage marked(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    return image;
}

TEST(ImageCutModelTest, FrameOfTheRealSizeCentredOnTheClick) {
    ImageCutModel m;
    m.setImage(marked(2000, 1500));
    m.setDpi(200);
    m.setFrameSizeMm(145, 100);
    const QRect f = m.placeFrame(QPointF(1000, 800));
    // Edges are rounded, not the size: 100 mm is 787.4 pixels, but edges 406.3 and 1193.7 become
    // 406 and 1194, so the height is 788.
    EXPECT_EQ(f, QRect(QPoint(429, 406), QSize(1142, 788)));
    EXPECT_EQ(m.cornerCount(), 4);
    // At 25.4 DPI a millimetre is a pixel: edges on the half go to the even number.
    m.setDpi(25.4);
    m.setFrameSizeMm(3, 3);
    // Edges 8.5 and 11.5 become 8 and 12; around 11, 9.5 and 12.5 become 10 and 12.
    EXPECT_EQ(m.placeFrame(QPointF(10, 10)), QRect(QPoint(8, 8), QSize(4, 4)));
    EXPECT_EQ(m.placeFrame(QPointF(11, 11)), QRect(QPoint(10, 10), QSize(2, 2)));
    // No size, no frame to cut.
    m.setFrameSizeMm(0, 0);
    EXPECT_TRUE(m.placeFrame(QPointF(50, 50)).isEmpty());
    EXPECT_TRUE(m.cut().isNull());
}

TEST(ImageCutModelTest, FrameMovesStayInsideThePicture) {
    ImageCutModel m;
    m.setImage(marked(2000, 1500));
    m.setDpi(200);
    m.setFrameSizeMm(145, 100);
    m.placeFrame(QPointF(1000, 800));
    EXPECT_EQ(m.moveFrame(QPoint(-1000, 10)).topLeft(), QPoint(0, 416));
    EXPECT_EQ(m.moveFrame(QPoint(5000, 5000)), QRect(QPoint(858, 712), QSize(1142, 788)));
    // A frame larger than the picture keeps covering it.
    m.setImage(marked(500, 500));
    // The frame outlives the image change; its left edge may now range from -642 to 0, so 958 is
    // held at 0.
    EXPECT_EQ(m.moveFrame(QPoint(100, 100)).topLeft(), QPoint(0, 0));
    EXPECT_EQ(m.moveFrame(QPoint(-5000, -5000)).topLeft(), QPoint(500 - 1142, 500 - 788));
}

TEST(ImageCutModelTest, CutIsExactlyTheFrameWithWhiteOutsideTheAreaAndThePicture) {
    const QImage image = marked(600, 400);
    ImageCutModel m;
    m.setImage(image);
    m.setDpi(25.4);
    m.setFrameSizeMm(100, 50);
    m.placeFrame(QPointF(300, 200));
    const QImage piece = m.cut();
    ASSERT_EQ(piece.size(), QSize(100, 50));
    EXPECT_EQ(piece.pixel(0, 0), image.pixel(250, 175));
    EXPECT_EQ(piece.pixel(99, 49), image.pixel(349, 224));
    // Half off the picture.
    m.placeFrame(QPointF(590, 10));
    const QImage edge = m.cut();
    ASSERT_EQ(edge.size(), QSize(100, 50));
    // The frame starts at (540, -15): row 25 is picture row 10, and column 99 is 639, past the
    // width of 600.
    EXPECT_EQ(edge.pixel(0, 25), image.pixel(540, 10));
    EXPECT_EQ(edge.pixel(99, 25), qRgb(255, 255, 255));
    EXPECT_EQ(edge.pixel(0, 0), qRgb(255, 255, 255));
    // Four points that are no rectangle: white outside the area.
    QImage black(20, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    m.setImage(black);
    m.setCorners({QPoint(10, 0), QPoint(20, 10), QPoint(10, 20), QPoint(0, 10)});
    const QImage diamond = m.cut();
    ASSERT_EQ(diamond.size(), QSize(20, 20));
    EXPECT_EQ(diamond.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(diamond.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(diamond.pixel(18, 18), qRgb(255, 255, 255));
    m.clear();
    EXPECT_TRUE(m.cut().isNull());
}

} // namespace image_cut_view_test
} // namespace doza
