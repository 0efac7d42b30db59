/*
 * Checks the conversion of picture files from one format to another, working on real files in the
 * folder that the fixture's base class provides. A generated picture is saved, converted through
 * ConvImage_ConvertFile, and then judged by the content of the result, never by its extension. The
 * two choices behind a conversion, encoder name and JPEG quality, are also tested alone as plain
 * functions. Failing conversions must show one critical box and leave an existing target
 * untouched.
 */
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "common/Paths.h"
#include "maps/ImageConvert.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class ImageConvertTest : public test::TestEnv {
protected:
    // A gradient, so that JPEG qualities give different files.
    QString picture(const QString &name, const char *format) {
        QImage image(64, 48, QImage::Format_RGB32);
        // The factors keep red and green within a byte: 63 * 4 = 252 and 47 * 5 = 235. Blue
        // reaches 63 * 47 = 2961, so it is wrapped by the modulo.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        const QString p = path(name);
        EXPECT_TRUE(image.save(p, format));
        return p;
    }
    QByteArray head(const QString &p) {
        // A file that cannot be opened gives an empty array, which then fails the header
        // comparison instead of stopping the test.
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    }
};

bool IsTiff(const QByteArray &h) {
    // The length is given because both signatures contain a zero byte; without it "MM\0*" would
    // end after two bytes.
    return h == QByteArray("II*\0", 4) || h == QByteArray("MM\0*", 4);
}

// Case does not matter, but the spelling does: "Tif" selects tiff, while "TIFF" and "JPEG" are not
// recognised and fall back to bmp, as an empty text does.
TEST(ImageConvertChoiceTest, FormatTextsAndQualities) {
    const struct {
        const char *format, *encoder;
    } formats[] = {{"JPG", "jpeg"}, {"jpg", "jpeg"}, {"JPEG", "bmp"}, {"gif", "gif"}, {"Tif", "tiff"},
                   {"TIFF", "bmp"}, {"png", "png"},  {"", "bmp"},     {"BMP", "bmp"}};
    for (const auto &f : formats)
        EXPECT_EQ(ConvImage_Encoder(U(f.format)), QByteArray(f.encoder)) << f.format;
    // A negative quality loses its sign (-40 becomes 40) and a value above 100 is cut to 100.
    const struct {
        long given;
        int used;
    } qualities[] = {{150, 100}, {-40, 40}, {100, 100}, {0, 0}, {15, 15}};
    for (const auto &q : qualities)
        EXPECT_EQ(ConvImage_JpegQuality(q.given), q.used) << q.given;
}

TEST_F(ImageConvertTest, EachFormatIsWrittenAndReadsBackWhateverTheExtension) {
    const QString source = picture(U("src.png"), "PNG");
    const struct {
        const char *format;
        int kind; // ImageFileKind; 0 for TIFF, told by its own header
    } cases[] = {{"BMP", 1}, {"jpg", 3}, {"PNG", 4}, {"TIF", 0}, {"other", 1}};
    for (const auto &c : cases) {
        MsgBoxResponder none; // any message box fails the case
        // Every target ends in .bmp, so a conversion that chose its format from the name would
        // fail all but the BMP cases.
        const QString target = path(U("out-") + U(c.format) + U(".bmp"));
        ASSERT_TRUE(ConvImage_ConvertFile(source, target, U(c.format), 80)) << c.format;
        EXPECT_TRUE(none.calls().empty());
        EXPECT_EQ(ImageFileKind(target), c.kind) << c.format;
        if (c.kind == 0)
            EXPECT_TRUE(IsTiff(head(target))) << "TIFF plugin (qt6-image-formats-plugins) missing?";
        const QImage back = ConvImage_LoadFile(target);
        EXPECT_EQ(back.size(), QSize(64, 48)) << c.format;
    }
}

TEST_F(ImageConvertTest, FileIsReSavedOverItselfAsJpeg) {
    const QString file = picture(U("中央3-01.bmp"), "BMP");
    ASSERT_EQ(ImageFileKind(file), 1);
    const qint64 before = QFileInfo(file).size();
    // Source and target are the same path, so the picture must be fully read before the file is
    // replaced.
    ASSERT_TRUE(ConvImage_ConvertFile(file, file, U("JPG"), 15));
    EXPECT_EQ(ImageFileKind(file), 3);
    EXPECT_LT(QFileInfo(file).size(), before);
    // The JPEG under the ".bmp" name is read by its content and converts on.
    ASSERT_TRUE(ConvImage_ConvertFile(file, file, U("PNG"), 0));
    EXPECT_EQ(ImageFileKind(file), 4);
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), QStringList{U("中央3-01.bmp")}); // no temporary left
}

TEST_F(ImageConvertTest, QualityBeyondTheRangeIsClampedNotRejected) {
    const QString source = picture(U("src.png"), "PNG");
    // Whole encoded files are compared, which works because equal pixels and equal quality give
    // equal bytes.
    auto bytes = [&](long quality) {
        const QString target = path(U("q%1.jpg").arg(quality));
        EXPECT_TRUE(ConvImage_ConvertFile(source, target, U("JPG"), quality));
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(bytes(150), bytes(100));
    EXPECT_EQ(bytes(-40), bytes(40));
    // Without this check the two equalities above would also hold if the quality were ignored or
    // nothing could be read.
    EXPECT_NE(bytes(40), bytes(100));
}

TEST_F(ImageConvertTest, FailuresAreReportedAndLeaveTheTargetAsItWas) {
    const QString good = picture(U("good.png"), "PNG");
    // The PNG signature is valid and only the data after it is junk, so the failure comes from
    // decoding, not from a missing file.
    writeFile(U("damaged.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x'));
    // An ordinary file used as a folder in "a-file/out.bmp", a path that cannot be created.
    writeFile(U("a-file"), "not a folder");
    writeFile(U("kept.bmp"), "old content");
    const struct {
        const char *source, *target, *format, *message;
    } cases[] = {
        {"nothing-here.png", "kept.bmp", "BMP", "指定された画像ファイルが存在しません。"},
        {"", "kept.bmp", "BMP", "指定された画像ファイルが存在しません。"},
        {"damaged.png", "kept.bmp", "BMP", "画像の保存に失敗しました。"},
        {"good.png", "kept.bmp", "GIF", "画像の保存に失敗しました。"}, // no GIF encoder here
        {"good.png", "a-file/out.bmp", "BMP", "画像の保存に失敗しました。"},
    };
    for (const auto &c : cases) {
        MsgBoxResponder answers;
        answers.answer(vbOK, U(c.message));
        // An empty name is passed on as it is; joined with path() it would name the test folder
        // instead.
        const QString source = *c.source ? path(U(c.source)) : QString();
        EXPECT_FALSE(ConvImage_ConvertFile(source, path(U(c.target)), U(c.format), 50)) << c.source << c.format;
        ASSERT_EQ(answers.calls().size(), 1u) << c.source << c.format;
        EXPECT_EQ(answers.calls()[0].prompt, U(c.message));
        EXPECT_EQ(answers.calls()[0].buttons & vbCritical, vbCritical);
        EXPECT_EQ(readFile(U("kept.bmp")), QByteArray("old content"));
    }
    EXPECT_FALSE(ConvImage_IsFile(path(QString())));
    EXPECT_TRUE(ConvImage_IsFile(good));
}

} // namespace
