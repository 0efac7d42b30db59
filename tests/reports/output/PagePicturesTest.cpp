// Picture objects as the pages paint them (the one painter of the printer, the preview and the PDF): the whole
// picture, undistorted, centred in the object's frame and turned as its orientation tag says, whatever
// resolution the file records; the PDF rendered again with pdftoppm shows the same.
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "reports/output/PagePainter.h"
#include "reports/output/PdfSink.h"
#include "support/TestEnv.h"
#include "support/TestPictures.h"

namespace doza::test {
namespace {

// A page of 4000 × 2000 (1/100 mm) with one picture object.
ReportPage PicturePage(const QString &file, QRect frame) {
    ReportForm form;
    form.width = 4000;
    form.height = 2000;
    form.layers.push_back(ReportLayer{kFirstLayer});
    ReportObject o;
    o.kind = ReportObjectKind::Picture;
    o.layer = kFirstLayer;
    o.startX = frame.left();
    o.startY = frame.top();
    o.endX = frame.left() + frame.width();
    o.endY = frame.top() + frame.height();
    o.pictureFile = file;
    form.objects.push_back(o);
    return ReportPage(form);
}

// Painted at 1 pixel for 10 units.
QImage Painted(const ReportPage &page) {
    QImage sheet(400, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    PaintReportPage(p, page, 0.1);
    return sheet;
}

void ExpectNear(const QRect &r, const QRect &expected, const char *what) {
    EXPECT_NEAR(r.left(), expected.left(), 2) << what;
    EXPECT_NEAR(r.top(), expected.top(), 2) << what;
    EXPECT_NEAR(r.width(), expected.width(), 3) << what;
    EXPECT_NEAR(r.height(), expected.height(), 3) << what;
}

class PagePicturesTest : public TestEnv {
protected:
    // A 300 × 300 red disc whose file records 300 dpi across and 100 dpi down.
    QString disc() {
        const QString file = path(QStringLiteral("disc.png"));
        EXPECT_TRUE(RedDiscUnequalResolutions().save(file));
        return file;
    }
    // A photograph stored as 400 × 300, red on its left half, blue on its right, tagged to be turned a quarter
    // clockwise: drawn 300 × 400, red above, blue below.
    QString turnedPhoto() {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::blue);
        {
            QPainter p(&image);
            p.fillRect(QRect(0, 0, 200, 300), Qt::red);
        }
        const QString file = path(QStringLiteral("photo.jpg"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpegWithOrientation(image, 6));
        return file;
    }
};

TEST_F(PagePicturesTest, APictureKeepsItsProportionsInAFrameOfAnotherShape) {
    // A wide frame of 196 × 109.6 mm, as the rental card's position map: the disc stays round, in the middle.
    const QImage sheet = Painted(PicturePage(disc(), QRect(0, 0, 1960, 1096)));
    ExpectNear(ColouredBox(sheet, Qt::red), QRect(43, 0, 110, 110), "disc");
    EXPECT_EQ(ReportPictureSize(disc()), QSize(300, 300));
}

TEST_F(PagePicturesTest, APhotographIsDrawnAndMeasuredAsItsOrientationTagTurnsIt) {
    const QString photo = turnedPhoto();
    EXPECT_EQ(ReportPictureSize(photo), QSize(300, 400));
    const QImage sheet = Painted(PicturePage(photo, QRect(0, 0, 1000, 1000)));
    ExpectNear(ColouredBox(sheet, Qt::red), QRect(12, 0, 75, 50), "upper half");
    ExpectNear(ColouredBox(sheet, Qt::blue), QRect(12, 50, 75, 50), "lower half");

    // The PDF shows the same.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler's tools are not installed";
    const QString pdf = path(QStringLiteral("page.pdf"));
    PdfSink sink(pdf);
    ASSERT_TRUE(sink.begin());
    sink.addPage(PicturePage(photo, QRect(0, 0, 1000, 1000)));
    sink.addPage(PicturePage(disc(), QRect(0, 0, 1960, 1096)));
    ASSERT_TRUE(sink.end()) << sink.error().toStdString();
    QProcess r;
    // 254 dpi: 1 pixel for 10 units, as above
    r.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"), pdf,
                                         path(QStringLiteral("page"))});
    ASSERT_TRUE(r.waitForFinished(60000));
    const QImage first(path(QStringLiteral("page-1.png"))), second(path(QStringLiteral("page-2.png")));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    ExpectNear(ColouredBox(first, Qt::red), QRect(12, 0, 75, 50), "PDF upper half");
    ExpectNear(ColouredBox(first, Qt::blue), QRect(12, 50, 75, 50), "PDF lower half");
    ExpectNear(ColouredBox(second, Qt::red), QRect(43, 0, 110, 110), "PDF disc");
}

} // namespace
} // namespace doza::test
