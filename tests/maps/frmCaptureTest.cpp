#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "maps/DrawingLots.h"
#include "maps/FakeSlotHost.h"
#include "maps/ui/frmCapture.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

namespace doza {
namespace frm_capture_test {

// Each pixel tells where it lies.
QImage marked(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return image;
}

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class frmCaptureTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        GaikyoIni_WriteDefaults(path(QStringLiteral("GaikyoPic.ini")));
        snapshot = marked(800, 600);
        old = frmCapture::SetScreenSource([this] { return ++grabs, snapshot; });
        main.resize(200, 100);
        main.show();
    }
    void TearDown() override {
        frmCapture::SetScreenSource(std::move(old));
        TestEnv::TearDown();
    }
    QImage snapshot;
    int grabs = 0;
    frmCapture::ScreenSource old;
    QWidget main;
    test::FakeSlotHost host;
};

TEST(CaptureLayoutTest, SectionsByFormatAndSlot) {
    struct Case {
        int format, slot;
        const char *section;
    } cases[] = {
        {1, 0, "標準宅地調書その２"},
        {2, 3, "現況写真"},
        {4, 0, "現況写真"},
        {3, 0, "標準位置図１"},
        {3, 1, "標準位置図２"},
        {5, 2, "位置図・公図"},
        {7, 0, "位置図・公図"},
        {6, 0, "その他３－１"},
        {6, 3, "その他３－２"},
        {0, 0, ""},
        {8, 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaptureSection(c.format, c.slot), QString::fromUtf8(c.section)) << c.format << "/" << c.slot;
}

TEST_F(frmCaptureTest, SizesFromTheLayoutFileOrTheStandardOnes) {
    const CaptureSize two = CaptureSizeOf(CaptureSection(3, 1));
    EXPECT_EQ(two.width, 332);
    EXPECT_EQ(two.height, 214);
    WriteIni(QStringLiteral("現況写真"), QStringLiteral("WIDTH"), path(QStringLiteral("GaikyoPic.ini")),
             QStringLiteral("100"));
    EXPECT_EQ(CaptureSizeOf(QStringLiteral("現況写真")).width, 100);
    QFile::remove(path(QStringLiteral("GaikyoPic.ini")));
    const CaptureSize standard = CaptureSizeOf(QStringLiteral("標準宅地調書その２"));
    EXPECT_EQ(standard.width, 370);
    EXPECT_EQ(standard.halfHeight, 120);
}

TEST_F(frmCaptureTest, PieceAroundThePointAndWhiteWhereTheFrameLeavesTheScreen) {
    const CaptureSize size{370, 240, 185, 120};
    const QImage piece = CapturePiece(snapshot, QPoint(400, 300), size);
    EXPECT_EQ(piece.size(), QSize(370, 240));
    EXPECT_EQ(piece.pixel(0, 0), snapshot.pixel(215, 180));
    EXPECT_EQ(piece.pixel(369, 239), snapshot.pixel(584, 419));
    const QImage edge = CapturePiece(snapshot, QPoint(10, 590), size);
    EXPECT_EQ(edge.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(edge.pixel(175, 0), snapshot.pixel(0, 470));
    EXPECT_EQ(edge.pixel(175, 239), qRgb(255, 255, 255));
}

TEST_F(frmCaptureTest, ReleaseHandsThePieceToTheSlotAndLeavesNoTemporaryFile) {
    frmCapture capture;
    test::whenShown<frmCapture>([](frmCapture *w) {
        mouse(w, QEvent::MouseButtonPress, QPoint(300, 200), Qt::LeftButton);
        EXPECT_EQ(w->frameRect(), QRect(115, 80, 370, 240));
        mouse(w, QEvent::MouseMove, QPoint(420, 330), Qt::LeftButton);
        EXPECT_EQ(w->frameRect(), QRect(235, 210, 370, 240));
        mouse(w, QEvent::MouseButtonRelease, QPoint(400, 300), Qt::NoButton);
    });
    capture.Disp(&main, &host, 1, 2);
    ASSERT_EQ(host.files.size(), 1u);
    const auto &handed = host.files[0];
    EXPECT_EQ(handed.slot, 2);
    EXPECT_EQ(handed.file, path(QStringLiteral("Tmp/001-中央3-01.bmp")));
    EXPECT_EQ(handed.kind, 1); // a bitmap
    ASSERT_EQ(handed.image.size(), QSize(370, 240));
    EXPECT_EQ(handed.image.pixel(0, 0), snapshot.pixel(215, 180));
    EXPECT_EQ(handed.image.pixel(369, 239), snapshot.pixel(584, 419));
    EXPECT_TRUE(QDir(path(QStringLiteral("Tmp"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(trashedNames().contains(QStringLiteral("001-中央3-01.bmp")));
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(host.clips.empty());
}

// The drawing screen opens the window on the heap, to free itself when it closes.
TEST_F(frmCaptureTest, WindowThatFreesItselfOnCloseLivesUntilThePieceIsHandedBack) {
    for (const bool release : {true, false}) {
        QPointer<frmCapture> capture = new frmCapture;
        capture->setAttribute(Qt::WA_DeleteOnClose);
        test::whenShown<frmCapture>([release](frmCapture *w) {
            mouse(w, QEvent::MouseButtonPress, QPoint(400, 300), Qt::LeftButton);
            if (release) {
                mouse(w, QEvent::MouseButtonRelease, QPoint(400, 300), Qt::NoButton);
            } else {
                QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &esc);
            }
        });
        capture->Disp(&main, &host, 1, 0);
        ASSERT_FALSE(capture.isNull()) << release; // still there for the rest of the capture
        EXPECT_EQ(capture->captured(), release);
        EXPECT_FALSE(capture->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(capture.isNull()) << release;
        EXPECT_FALSE(main.isMinimized());
    }
    ASSERT_EQ(host.files.size(), 1u);
    EXPECT_EQ(host.files[0].image.size(), QSize(370, 240));
    EXPECT_EQ(host.files[0].image.pixel(0, 0), snapshot.pixel(215, 180));
}

TEST_F(frmCaptureTest, EscapeSetsNothingAndBringsTheMainWindowBack) {
    frmCapture capture;
    test::whenShown<frmCapture>([](frmCapture *w) {
        mouse(w, QEvent::MouseButtonPress, QPoint(300, 200), Qt::LeftButton);
        QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &esc);
    });
    capture.Disp(&main, &host, 3, 1);
    EXPECT_TRUE(host.files.empty());
    EXPECT_FALSE(capture.captured());
    EXPECT_FALSE(QDir(path(QStringLiteral("Tmp"))).exists());
    EXPECT_FALSE(main.isMinimized());
}

TEST_F(frmCaptureTest, FormatWithoutLayoutOrScreenThatCannotBeTakenIsRefused) {
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("画面キャプチャの枠がありません"));
        frmCapture capture;
        capture.Disp(&main, &host, 9, 0);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(grabs, 0);
    }
    frmCapture::SetScreenSource([] { return QImage(); });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("画面を取り込めませんでした。"));
    frmCapture capture;
    capture.Disp(&main, &host, 1, 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(host.files.empty());
    EXPECT_FALSE(main.isMinimized());
}

} // namespace frm_capture_test
} // namespace doza
