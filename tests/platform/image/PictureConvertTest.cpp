#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/image/PictureConvert.h"

using namespace doza;

namespace {

QByteArray head(const QString &path, int n) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// A one-page PDF with its left half black.
void writePdf(const QString &path) {
    QPdfWriter pdf(path);
    pdf.setResolution(72);
    QPainter painter(&pdf);
    painter.fillRect(QRect(0, 0, pdf.width() / 2, pdf.height()), Qt::black);
}

} // namespace

TEST(PictureConvert, PdfFirstPageBecomesJpeg) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("map.pdf");
    writePdf(pdf);
    const QImage page = RenderPdfFirstPage(pdf, 72);
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(qGray(page.pixel(10, page.height() / 2)), 40);
    EXPECT_GT(qGray(page.pixel(page.width() - 10, page.height() / 2)), 215);

    ASSERT_TRUE(ConvertPictureFile(pdf, dir.filePath("map.jpg"), 6));
    EXPECT_EQ(head(dir.filePath("map.jpg"), 3), QByteArray("\xFF\xD8\xFF"));

    QFile broken(dir.filePath("broken.pdf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("%PDF-1.4\ngarbage");
    broken.close();
    EXPECT_TRUE(RenderPdfFirstPage(broken.fileName()).isNull());
    EXPECT_FALSE(ConvertPictureFile(broken.fileName(), dir.filePath("broken.jpg"), 6));
    EXPECT_FALSE(QFile::exists(dir.filePath("broken.jpg")));
}

TEST(PictureConvert, TransparencyTurnsWhite) {
    QTemporaryDir dir;
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ASSERT_TRUE(clear.save(dir.filePath("c.png")));
    ASSERT_TRUE(ConvertPictureFile(dir.filePath("c.png"), dir.filePath("c.bmp"), 2));
    EXPECT_EQ(QImage(dir.filePath("c.bmp")).pixel(1, 1), qRgb(255, 255, 255));
}

TEST(PictureConvert, GreyInPlaceKeepsTheFormat) {
    QTemporaryDir dir;
    QImage colour(6, 6, QImage::Format_RGB32);
    colour.fill(QColor(200, 30, 30));
    struct Case {
        const char *name;
        const char *format;
        QByteArray magic;
    } cases[] = {{"a.jpg", "JPEG", "\xFF\xD8"}, {"b.bmp", "BMP", "BM"}, {"c.bmp", "PNG", "\x89P"}};
    for (const Case &c : cases) {
        const QString file = dir.filePath(c.name);
        ASSERT_TRUE(colour.save(file, c.format));
        ASSERT_TRUE(GrayPictureFile(file)) << c.name;
        EXPECT_EQ(head(file, 2), c.magic) << c.name;
        const QRgb p = QImage(file).pixel(3, 3);
        EXPECT_LE(std::abs(qRed(p) - qBlue(p)), 2) << c.name;
        EXPECT_LE(std::abs(qRed(p) - qGreen(p)), 2) << c.name;
    }

    QFile junk(dir.filePath("junk.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_FALSE(GrayPictureFile(junk.fileName()));
    EXPECT_EQ(head(junk.fileName(), 13), QByteArray("not a picture"));
}
