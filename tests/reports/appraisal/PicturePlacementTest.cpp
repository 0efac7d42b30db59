/*
 * Checks the arithmetic that fits a picture into a frame, and the step that applies it to a
 * picture field of a report page. The arithmetic is tested with plain numbers. For the placement,
 * a page with a single square field and a record with a single path are built in memory and real
 * files are written to the work folder. After the call, the field's frame and file name show what
 * was done.
 */
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "exchange/DrawingRecords.h"
#include "reports/appraisal/PicturePlacement.h"
#include "reports/output/ReportForm.h"
#include "storage/FolderSettings.h"
#include "support/LotTestEnv.h"
#include "support/TestPictures.h"

using namespace doza;

namespace {

TEST(PictureFit, KeepsTheWholePictureInsideAndCentresIt) {
    const struct {
        PictureFrame frame;
        // Width divided by height of the picture.
        double ratio;
        // The limiting side follows from comparing this ratio with the frame's, not from the
        // picture's orientation. A 1.5 picture in a 4000 × 1000 frame is landscape but limited by
        // the height: it becomes 1500 wide and starts at (4000 - 1500) / 2 = 1250.
        PictureFrame expected;
    } cases[] = {
        {{0, 0, 1000, 1000}, 400.0 / 300.0, {0, 125, 1000, 750}}, // landscape: full width, down 125
        {{0, 0, 1000, 1000}, 300.0 / 400.0, {125, 0, 750, 1000}}, // portrait: full height, right 125
        {{100, 200, 2000, 1000}, 2.0, {100, 200, 2000, 1000}},    // same ratio as the frame
        {{100, 200, 2000, 1000}, 1.0, {600, 200, 1000, 1000}},    // square in a wide frame
        {{0, 0, 4000, 1000}, 1.5, {1250, 0, 1500, 1000}},         // landscape in a wider frame
        {{0, 0, 1000, 4000}, 0.5, {0, 1000, 1000, 2000}},         // portrait in a taller frame
        {{50, 50, 1000, 1000}, 1.0, {50, 50, 1000, 1000}},        // square in a square
    };
    for (const auto &c : cases) {
        const PictureFrame f = FitPictureFrame(c.frame, c.ratio);
        EXPECT_EQ(f.left, c.expected.left) << c.ratio;
        EXPECT_EQ(f.top, c.expected.top) << c.ratio;
        EXPECT_EQ(f.width, c.expected.width) << c.ratio;
        EXPECT_EQ(f.height, c.expected.height) << c.ratio;
        EXPECT_LE(f.width, c.frame.width);
        EXPECT_LE(f.height, c.frame.height);
    }
}

class PicturePlacementTest : public test::LotTestEnv {
protected:
    // The field is a square of 1000 units at (1000, 2000). A 4:3 picture thus becomes 750 high
    // with 125 free above and below, and a 3:4 picture 750 wide with 125 at each side.
    ReportPage page() const {
        ReportForm form;
        ReportObject o;
        o.kind = ReportObjectKind::Picture;
        o.name = QStringLiteral("画像1");
        o.startX = 1000;
        o.startY = 2000;
        o.endX = 2000;
        o.endY = 3000;
        form.objects.push_back(o);
        return ReportPage(form);
    }
    // The path always goes into the column of picture 1, so the tests place number 1 to reach it.
    ClsTHyotaku record(const QString &stored) const {
        ClsTHyotaku r;
        r.SetCOLDATA(QStringLiteral("[画像ﾊﾟｽ1"), stored);
        return r;
    }
};

TEST_F(PicturePlacementTest, FitsTheFileNamedRelativeToTheWorkFolder) {
    QDir().mkpath(WorkFolderPath() + QStringLiteral("A1"));
    ASSERT_TRUE(QImage(400, 300, QImage::Format_RGB32).save(WorkFolderPath() + QStringLiteral("A1/写真.png")));
    ReportPage p = page();
    // The record stores a backslash, but the field must end up with the cleaned path of the file
    // in the work folder.
    PlacePicture(p, record(QStringLiteral("A1\\写真.png")), 1);
    const ReportObject *o = p.object(QStringLiteral("画像1"));
    EXPECT_EQ(o->pictureFile, QDir::cleanPath(WorkFolderPath() + QStringLiteral("A1/写真.png")));
    EXPECT_EQ(o->startX, 1000);
    EXPECT_EQ(o->startY, 2125);
    EXPECT_EQ(o->width(), 1000);
    EXPECT_EQ(o->height(), 750);
}

TEST_F(PicturePlacementTest, APhotographIsFittedAsItsOrientationTagTurnsIt) {
    QDir().mkpath(WorkFolderPath());
    // Stored 400 × 300; tags 6 and 8 turn it a quarter either way, 3 half a turn.
    const QImage stored(400, 300, QImage::Format_RGB32);
    // Tags 6 and 8 swap the sides, so 400 × 300 counts as 300 × 400 and starts at 1000 + 125 =
    // 1125 from the left. Half a turn leaves the ratio, and with it the frame, as for tag 1.
    const struct {
        quint16 orientation;
        int left, top, width, height;
    } cases[] = {{1, 1000, 2125, 1000, 750}, {6, 1125, 2000, 750, 1000}, {8, 1125, 2000, 750, 1000},
                 {3, 1000, 2125, 1000, 750}};
    for (const auto &c : cases) {
        const QString name = QStringLiteral("写真%1.jpg").arg(c.orientation);
        QFile f(WorkFolderPath() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::JpegWithOrientation(stored, c.orientation));
        // Closing flushes the buffered bytes; the picture has to be complete on disk before it is
        // placed.
        f.close();
        ReportPage p = page();
        PlacePicture(p, record(name), 1);
        const ReportObject *o = p.object(QStringLiteral("画像1"));
        EXPECT_EQ(o->startX, c.left) << c.orientation;
        EXPECT_EQ(o->startY, c.top) << c.orientation;
        EXPECT_EQ(o->width(), c.width) << c.orientation;
        EXPECT_EQ(o->height(), c.height) << c.orientation;
    }
}

TEST_F(PicturePlacementTest, UnreadablePicturesKeepTheDesignedFrame) {
    QDir().mkpath(WorkFolderPath());
    QFile bad(WorkFolderPath() + QStringLiteral("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    // One name has no file, one file is no image, and one path leads out of the work folder.
    for (const char *stored : {"missing.png", "bad.png", "..\\..\\outside.png"}) {
        // A new page for each name, so that a frame moved by one case cannot affect the next.
        ReportPage p = page();
        PlacePicture(p, record(QString::fromUtf8(stored)), 1);
        const ReportObject *o = p.object(QStringLiteral("画像1"));
        EXPECT_EQ(o->startX, 1000) << stored;
        EXPECT_EQ(o->startY, 2000) << stored;
        EXPECT_EQ(o->width(), 1000) << stored;
        EXPECT_EQ(o->height(), 1000) << stored;
    }
    // A missing file is still named on the field; a path out of the work folder never is.
    ReportPage p = page();
    PlacePicture(p, record(QStringLiteral("missing.png")), 1);
    EXPECT_TRUE(p.object(QStringLiteral("画像1"))->pictureFile.endsWith(QStringLiteral("missing.png")));
    // The page is used a second time on purpose: the name left by the first call shows that a
    // refused path neither replaces nor clears the field.
    PlacePicture(p, record(QStringLiteral("../x.png")), 1);
    EXPECT_TRUE(p.object(QStringLiteral("画像1"))->pictureFile.endsWith(QStringLiteral("missing.png")));
    // A page without the field is left alone.
    PlacePicture(p, record(QStringLiteral("missing.png")), 2);
}

} // namespace
