/*
 * Prints a small one-colour picture through MapImage_Print into a PDF file and reads the page size
 * back from the text of that PDF. The fixture redirects the printer output to map.pdf before each
 * test and puts the earlier target back afterwards, so the tests judge a print by that one file.
 */
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "common/PrinterSettings.h"
#include "controls/PagePrinter.h"
#include "maps/ui/MapPrint.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

QString u8(const char *s) {
    return QString::fromUtf8(s);
}

class MapPrintTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        m_previous = SetPrinterOutputFile(pdf());
    }
    void TearDown() override {
        SetPrinterOutputFile(m_previous);
        TestEnv::TearDown();
    }
    QString pdf() const { return path(u8("map.pdf")); }
    // Width and height of the first page in points.
    QSizeF pageSize() const {
        QFile f(pdf());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The first box that starts at 0 0 counts. A file that does not open or holds no such box
        // gives the invalid default size of -1 by -1, which fails the size checks.
        static const QRegularExpression box(u8("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        const auto m = box.match(QString::fromLatin1(f.readAll()));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
    static QImage picture() {
        QImage image(160, 90, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    }

private:
    QString m_previous;
};

TEST_F(MapPrintTest, ThePaperOfTheSettingsInLandscape) {
    const struct {
        const char *paper;
        // Landscape, so the long edge is the width: A3 has 420 mm / 25.4 * 72 = 1190.55 points. B5
        // is expected on a page of A4 size.
        double width, height; // points
    } papers[] = {{"A3", 1190.55, 841.89}, {"B4", 1031.81, 728.5}, {"A4", 841.89, 595.28}, {"B5", 841.89, 595.28}};
    for (const auto &p : papers) {
        SavePrinterSettings(u8("FrmMapDisp"), u8(p.paper), 100, 10, 5);
        // Without this, a print that writes nothing could pass on the page left by the paper
        // before it.
        QFile::remove(pdf());
        ASSERT_TRUE(MapImage_Print(picture())) << p.paper;
        const QSizeF size = pageSize();
        EXPECT_NEAR(size.width(), p.width, 1.0) << p.paper;
        EXPECT_NEAR(size.height(), p.height, 1.0) << p.paper;
    }
}

TEST_F(MapPrintTest, AnEmptyPagePicturePrintsNothing) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, u8("地図の画像"));
    EXPECT_FALSE(MapImage_Print(QImage()));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
